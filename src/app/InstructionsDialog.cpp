// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstructionsDialog.h"

#include "ui/WindowLook.h"
#include "ui_InstructionsDialog.h"

using namespace Qt::StringLiterals;

InstructionsDialog::InstructionsDialog(const QString& helpText, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::InstructionsDialog>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    setFont(windowFont(u"MS Sans Serif"_s, 8.25, true));
    m_ui->Instructtxt->setFont(windowFont(u"MS Sans Serif"_s, 8.25, false));
    m_ui->Instructtxt->setPlainText(helpText);
    m_ui->Instructtxt->setAccessibleName(tr("Help of the page"));
    // The close box has the effect of the button: both just close.
    connect(m_ui->CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->CloseCmd->setFocus();
}

InstructionsDialog::~InstructionsDialog() = default;

void InstructionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not over the main window.
    centreOnScreen(this);
    m_ui->CloseCmd->setFocus();
}
