// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileChooser.h"

#include "ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace FileChooser {

namespace {

// Gets one path from the user, to open or to save, through a modal QFileDialog, unless an
// installed hook answers in its place. When saving, a name without a suffix is completed from the
// chosen filter, first by the dialog and then once more on the path it returns. The hook is a
// single unlocked function shared by all callers, so set it and choose files on one thread.
Hook& hook()
{
    static Hook h;
    return h;
}

// The first "*.word" decides: "PNG image (*.png);;PDF document (*.pdf)" gives "png", while "*.*"
// gives the empty text.
QString firstSuffix(const QString& filter)
{
    static const QRegularExpression pattern(u"\\*\\.(\\w+)"_s);
    const auto match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool askReplace(QWidget* parent, const QString& path)
{
    return Messages::choose(parent,
               QCoreApplication::translate("FileChooser", "%1 already exists.\nDo you want to replace it?")
                   .arg(QDir::toNativeSeparators(path)),
               { { QMessageBox::Yes, QCoreApplication::translate("FileChooser", "&Yes") },
                   { QMessageBox::No, QCoreApplication::translate("FileChooser", "&No") } })
        == QMessageBox::Yes;
}

}

QString chooseFile(QWidget* parent, const Request& request)
{
    // The hook's answer is returned as it is: no suffix is added and no question about replacing
    // is asked.
    if (hook())
        return hook()(request);
    QFileDialog dialog(
        parent, Messages::title() + u" - "_s + request.caption, request.suggested, request.filter);
    dialog.setObjectName(u"fileChooser"_s);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString firstOfAll = firstSuffix(request.filter);
    if (request.save) {
        // Added inside the dialog, so that its question about replacing a file sees the whole name.
        dialog.setDefaultSuffix(firstOfAll);
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, firstOfAll](const QString& filter) {
                const QString suffix = firstSuffix(filter);
                dialog.setDefaultSuffix(suffix.isEmpty() ? firstOfAll : suffix);
            });
    }
    // Only a refused replacement comes round again, to the same dialog object.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        QString path = dialog.selectedFiles().constFirst();
        // Any suffix counts, so "list.v2" is returned unchanged even under a "*.pdf" filter.
        if (!request.save || !QFileInfo(path).suffix().isEmpty() || dialog.defaultSuffix().isEmpty())
            return path;
        // A dialog of the desktop may hand the name back bare, having asked about that name only.
        path += u'.' + dialog.defaultSuffix();
        if (!QFileInfo::exists(path) || askReplace(parent, path))
            return path;
    }
}

void setHook(Hook h)
{
    hook() = std::move(h);
}

}
