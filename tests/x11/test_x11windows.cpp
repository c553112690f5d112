// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of the real program opened and closed by keys on a real X display with a window manager.

#include "TestFolder.h"
#include "XSession.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11Windows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void dueWindowClosesOnEscape();

private:
    XSession m_x;
};

void TestX11Windows::initTestCase()
{
    if (const QString why = m_x.start(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestX11Windows::cleanup()
{
    m_x.screenshotOnFailure();
    m_x.endPrograms();
}

void TestX11Windows::dueWindowClosesOnEscape()
{
    TestFolder folder;
    for (const QString& day : { u"2026-11-02"_s, u"2026-11-09"_s, u"2026-11-16"_s, u"2026-11-23"_s })
        folder.addPurchase(day, u"Milk"_s, {}, 1, 1.0, 1.0);
    QVERIFY(m_x.startProgram(QStringLiteral(PROVENDO_PATH), { u"--folder"_s, folder.path() }));
    const QString main = m_x.waitForWindow(XSession::mainTitle);
    QVERIFY(!main.isEmpty());
    QTest::qWait(XSession::splashMs + XSession::settleMs);
    QVERIFY(m_x.activate(main));
    // Query > What's Due..., by its access keys.
    QVERIFY(m_x.key({ u"alt+q"_s }));
    QTest::qWait(XSession::settleMs / 2);
    QVERIFY(m_x.key({ u"d"_s }));
    // By the end of its title: xdotool's pattern would read the apostrophe's escape as an anchor.
    const QString due = m_x.waitForWindow(u"s Due"_s);
    QVERIFY(!due.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), due, 10000);
    QVERIFY(m_x.key({ u"Escape"_s }));
    // The window is gone and the main window has the keys again.
    QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), main, 10000);
    QVERIFY(m_x.waitForWindow(u"s Due"_s, 500).isEmpty());
}

QTEST_GUILESS_MAIN(TestX11Windows)
#include "test_x11windows.moc"
