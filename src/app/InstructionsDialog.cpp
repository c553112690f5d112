#include "app/InstructionsDialog.h"

#include "app/WindowPlacement.h"
#include "ui_InstructionsDialog.h"

using namespace Qt::StringLiterals;

InstructionsDialog::InstructionsDialog(const QString& helpText, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::InstructionsDialog>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    QFont font(u"MS Sans Serif"_s);
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    font.setBold(false);
    m_ui->Instructtxt->setFont(font);
    m_ui->Instructtxt->setPlainText(helpText);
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
