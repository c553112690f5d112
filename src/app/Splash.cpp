// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Splash.h"

#include "app/Artwork.h"
#include "ui/WindowLook.h"
#include "ui_Splash.h"

using namespace Qt::StringLiterals;

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::Splash>())
    , m_timer1(new QTimer(this))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowFont(u"MS Sans Serif"_s, 8.25, true));
    m_ui->Label1->setFont(windowFont(u"Arial"_s, 18, true));
    setFixedSize(size());

    m_ui->Image1->setPixmap(Artwork::basket(m_ui->Image1->size()));
    m_ui->Image1->setAccessibleName(tr("A shopping basket"));
    centreOnScreen(this);
    m_ui->Label2->setText(tr("Plan it. Shop it. Save."));

    // Painted now: the main window is built before any event is processed.
    show();
    repaint();

    // A child of the window: it goes with it, so it ticks once.
    m_timer1->setObjectName(u"Timer1"_s);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &QWidget::close);
    m_timer1->start(shownMs);
}

Splash::~Splash() = default;
