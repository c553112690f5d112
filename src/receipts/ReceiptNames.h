// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The names a store prints on its receipts ("MLK 2% GAL") and the names and brands the user stores
// them under ("Milk", "Dairy Hill"), learned from the corrections made in the review. Kept in
// ReceiptNames.tsv beside the database (one "read name<TAB>name<TAB>brand" line each, the brand
// left off when there is none, UTF-8), so the database itself stays as it is.
class ReceiptNames {
public:
    static constexpr auto fileName = "ReceiptNames.tsv";

    explicit ReceiptNames(const QString& path)
        : m_path(path)
    {
    }

    // Reads the file; a missing file holds no names, a line without a tab is skipped. Throws
    // FileError when the file is there but cannot be read.
    void load();
    // Writes the file whole (a new file renamed over the old one). Throws FileError.
    void save() const;

    // The name learned for a read name, letter case and blanks aside.
    std::optional<QString> nameFor(const QString& readName) const;
    // The brand learned for a read name; empty when none was.
    QString brandFor(const QString& readName) const;
    // Learns (or relearns) a name and its brand; an empty read name or name is ignored.
    void remember(const QString& readName, const QString& name, const QString& brand = {});
    // Every learned name, each once, the most recently learned first.
    QStringList names() const;
    // Every learned brand, likewise.
    QStringList brands() const;
    bool isEmpty() const { return m_order.isEmpty(); }

private:
    static QString keyOf(const QString& readName);

    QString m_path;
    struct Learned {
        QString readName;
        QString name;
        QString brand;
    };
    QHash<QString, Learned> m_byKey;
    QStringList m_order; // keys, oldest first
};
