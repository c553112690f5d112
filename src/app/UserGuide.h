// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTextBrowser;

// The user guide: one short page on every command, in the language the program speaks, in a window
// of its own beside the main window. One window at a time: asking again brings it to the front.
class UserGuide : public QDialog {
    Q_OBJECT

public:
    // The sections a page opens the guide at.
    static QString sectionOfPage(int page);

    // Opens the guide (or brings it to the front) at section ("shopping"; empty: the top).
    static UserGuide* open(QWidget* parent, const QString& section);

    // The guide's resource in language ("de"), English where there is none.
    static QString source(const QString& language);

    QString section() const;

private:
    explicit UserGuide(QWidget* parent);
    void showSection(const QString& section);

    QTextBrowser* m_text = nullptr;
};
