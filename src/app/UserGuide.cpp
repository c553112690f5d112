// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserGuide.h"

#include "app/Translations.h"
#include "ui/Messages.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Shows the user guide in a single dialog that reads its pages from the program's resources. A
// caller turns a page number into a section name and passes it to open(), which reuses the living
// dialog or makes one, then scrolls to the section's anchor. The language is looked up once, when
// the dialog is built, so a guide already open keeps its text.
static void initGuideResources()
{
    Q_INIT_RESOURCE(guide);
}

namespace {
// Becomes null by itself when the closed dialog is deleted, so the next open() builds a new one
// instead of using a dead pointer.
QPointer<UserGuide> shown;
}

QString UserGuide::sectionOfPage(int page)
{
    // Counted from 0: page 1 gives "shopping", while -1 or 3 gives an empty text, which
    // showSection() takes as the top.
    static const QStringList sections { u"purchases"_s, u"shopping"_s, u"coupons"_s };
    return page >= 0 && page < sections.size() ? sections.at(page) : QString();
}

QString UserGuide::source(const QString& language)
{
    initGuideResources();
    const QString translated = u":/guide/%1.html"_s.arg(language);
    return !language.isEmpty() && QFile::exists(translated) ? translated : u":/guide/en.html"_s;
}

UserGuide::UserGuide(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"userGuide"_s);
    setWindowTitle(tr("%1 User Guide").arg(Messages::title()));
    setAttribute(Qt::WA_DeleteOnClose);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(u"userGuideText"_s);
    m_text->setOpenExternalLinks(false);
    m_text->setAccessibleName(tr("User Guide"));
    m_text->setAccessibleDescription(tr("The guide to every command of the program"));
    // source() returns a file path such as ":/guide/de.html"; "qrc" in front makes it the URL form
    // the browser loads.
    m_text->setSource(QUrl(u"qrc"_s + source(Translations::current())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(640, 560);
}

UserGuide* UserGuide::open(QWidget* parent, const QString& section)
{
    // The parent counts only when the dialog is created; a later call with another parent leaves
    // it as it is.
    if (!shown)
        shown = new UserGuide(parent);
    shown->show();
    shown->raise();
    shown->activateWindow();
    shown->showSection(section);
    return shown;
}

void UserGuide::showSection(const QString& section)
{
    setProperty("section", section);
    const QString anchor = section.isEmpty() ? u"top"_s : section;
    m_text->scrollToAnchor(anchor);
    // Again once the window has its size: a first layout at another width puts the anchor elsewhere.
    QTimer::singleShot(0, this, [this, anchor] { m_text->scrollToAnchor(anchor); });
}

QString UserGuide::section() const
{
    return property("section").toString();
}
