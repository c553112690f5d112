// SPDX-License-Identifier: GPL-3.0-or-later
// Dates typed into What's Due's "Due as of" with real keys: this program runs on the xcb platform
// against an X session of its own, the window is made active by the window manager, Alt+A takes the
// focus into the box through its label, and xdotool types the digits a key at a time.

#include "WindowTestCase.h"
#include "XSession.h"

#include "reports/DueWindow.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11Dates : public WindowTestCase {
    Q_OBJECT
public:
    TestX11Dates(XSession& x, QString notStarted)
        : m_x(x)
        , m_notStarted(std::move(notStarted))
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedAsOf_data();
    void typedAsOf();

private:
    XSession& m_x;
    QString m_notStarted;
};

void TestX11Dates::initTestCase()
{
    if (!m_notStarted.isEmpty())
        QSKIP(qPrintable(m_notStarted));
}

void TestX11Dates::init()
{
    // The clock stands at 15 March 1996; milk is bought every week.
    beginWindowTest();
    for (const QString& day : { u"1996-02-16"_s, u"1996-02-23"_s, u"1996-03-01"_s, u"1996-03-08"_s })
        m_folder->addPurchase(day, u"Milk"_s, QVariant(), 2, 1.99, 3.98);
}

void TestX11Dates::cleanup()
{
    m_x.screenshotOnFailure();
    endWindowTest();
}

void TestX11Dates::typedAsOf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("taken");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("backByAltA");
    const QDate kept(1996, 3, 15);
    const QString keeps = u"; the box keeps 3/15/1996."_s;
    QTest::newRow("30 February, back by Alt+A")
        << u"02301996"_s << kept << u"February has no day 30"_s + keeps << true;
    QTest::newRow("month 13, back after a pause")
        << u"13011996"_s << kept << u"There is no month 13"_s + keeps << false;
    QTest::newRow("29 February of a common year, back by Alt+A")
        << u"02291997"_s << kept << u"February 1997 has no day 29"_s + keeps << true;
    QTest::newRow("a date") << u"03081996"_s << QDate(1996, 3, 8) << QString() << false;
}

void TestX11Dates::typedAsOf()
{
    QFETCH(QString, typed);
    QFETCH(QDate, taken);
    QFETCH(QString, refusal);
    QFETCH(bool, backByAltA);
    QVERIFY(openWindow());
    trigger(u"mnuDue"_s);
    auto* window = m_form->findChild<DueWindow*>();
    QVERIFY(window);
    auto* date = WindowTest::child<QDateEdit>(*window, u"dueAsOf"_s);
    QTRY_VERIFY(date->isEnabled());
    QVERIFY(WindowTest::showActive(*window));
    QVERIFY(m_x.activate(QString::number(window->winId())));
    auto* why = WindowTest::child<QLabel>(*window, u"dueAsOfRefused"_s);

    QVERIFY(m_x.key({ u"alt+a"_s }));
    QTRY_VERIFY(date->hasFocus());
    QVERIFY(m_x.type(typed, 30));
    if (refusal.isEmpty()) {
        QTRY_COMPARE(date->date(), taken);
        QCOMPARE(why->text(), QString());
        return;
    }
    QTRY_COMPARE(why->text(), refusal);
    // Every key typed has come in: the box still holds the date it had, and shows it.
    QTest::qWait(500);
    QCOMPARE(date->date(), taken);
    QCOMPARE(date->text(), u"3/15/1996"_s);
    QVERIFY2(window->rows().size() == 1 && window->rows().first().lastBought == QDate(1996, 3, 8),
        "the rows stay as of the date kept");

    // Typed again as a person would once the message is read: the date is taken.
    if (backByAltA)
        QVERIFY(m_x.key({ u"alt+a"_s }));
    else
        QTest::qWait(1500);
    QVERIFY(m_x.type(u"03081996"_s, 30));
    QTRY_COMPARE(date->date(), QDate(1996, 3, 8));
    QCOMPARE(why->text(), QString());
}

int main(int argc, char* argv[])
{
    // The session comes first: the application connects to its display as it starts.
    XSession x;
    const QString notStarted = x.start();
    // Without one the tests are skipped, offscreen, so that the reason is told.
    qputenv("QT_QPA_PLATFORM", notStarted.isEmpty() ? "xcb" : "offscreen");
    if (notStarted.isEmpty())
        qputenv("DISPLAY", x.display().toLocal8Bit());
    QApplication app(argc, argv);
    TestX11Dates test(x, notStarted);
    return QTest::qExec(&test, argc, argv);
}

#include "test_x11dates.moc"
