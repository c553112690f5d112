// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class CsvImport;

// What an import would store: the first rows as they will go in, and every row that cannot be
// stored with its line and the reason. "Import" is offered only when every row can be stored.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const CsvImport& import, const QString& fileName, QWidget* parent = nullptr);

    static constexpr int previewRows = 20;

    // Runs the dialog, or the test hook in its place; QDialog::Accepted to import.
    int run();
    using Hook = std::function<int(ImportPreviewDialog&)>;
    static void setHook(Hook hook);
};
