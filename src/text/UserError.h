// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// A failure the user is told about: its description is the text shown, kept whole as a Qt string
// (what() is the same text in UTF-8, and ends at the first NUL a quoted text may hold). The
// database, file and print errors derive from it, so that one handler can show any of them.
class UserError : public std::runtime_error {
public:
    // A text quoted in a message, cut to its first 40 characters and "..." when longer.
    static QString quoted(const QString& text)
    {
        return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
    }

public:
    explicit UserError(const QString& description)
        : std::runtime_error(description.toStdString())
        , m_description(description)
    {
    }
    QString description() const { return m_description; }

private:
    QString m_description;
};
