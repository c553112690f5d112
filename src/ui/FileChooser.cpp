#include "ui/FileChooser.h"

#include "ui/Messages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace FileChooser {

namespace {

Hook& hook()
{
    static Hook h;
    return h;
}

QString firstSuffix(const QString& filter)
{
    static const QRegularExpression pattern(u"\\*\\.(\\w+)"_s);
    const auto match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

}

QString chooseFile(QWidget* parent, const Request& request)
{
    if (hook())
        return hook()(request);
    QString selectedFilter;
    const QString caption = Messages::title() + u" - "_s + request.caption;
    QString path = request.save
        ? QFileDialog::getSaveFileName(parent, caption, request.suggested, request.filter, &selectedFilter)
        : QFileDialog::getOpenFileName(parent, caption, request.suggested, request.filter, &selectedFilter);
    if (request.save && !path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        const QString suffix = firstSuffix(selectedFilter.isEmpty() ? request.filter : selectedFilter);
        if (!suffix.isEmpty())
            path += u'.' + suffix;
    }
    return path;
}

void setHook(Hook h)
{
    hook() = std::move(h);
}

}
