// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class InstructionsDialog;
}

// The modal help window. It shows the text it is given; anything typed into it is dropped on close.
class InstructionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit InstructionsDialog(const QString& helpText, QWidget* parent = nullptr);
    ~InstructionsDialog() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const std::unique_ptr<Ui::InstructionsDialog> m_ui;
};
