#include "app/Splash.h"

#include "app/Artwork.h"
#include "app/WindowPlacement.h"
#include "ui_Splash.h"

using namespace Qt::StringLiterals;

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::Splash>()),
      m_timer1(new QTimer(this))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(u"MS Sans Serif"_s);
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    setFixedSize(size());

    m_ui->Image1->setPixmap(Artwork::basket(m_ui->Image1->size()));
    centreOnScreen(this);
    m_ui->Label2->setText(u"Your kitchen's purchase history"_s);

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
