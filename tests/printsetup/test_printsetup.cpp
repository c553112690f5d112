// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoPrinters.h"
#include "TestFolder.h"
#include "WindowTest.h"

#include "app/MainForm.h"
#include "app/PrintSetup.h"
#include "printing/ListPrinting.h"
#include "printing/PrinterChoice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Print Setup's remembered choice, and the command on a system without printers.
class TestPrintSetup : public QObject {
    Q_OBJECT
public:
    // Runs once, before the first case, so what seeNoPrinters() arranges holds for the whole run.
    // The two cases that open the window still ask QPrinterInfo themselves and skip when it lists
    // a printer.
    TestPrintSetup() { seeNoPrinters(); }

private slots:
    void init();
    void cleanup();

    void choiceSurvivesRestart_data();
    void choiceSurvivesRestart();
    void unreadableChoiceFallsBack();
    void choiceWithoutPrinterIsNone();

    void setupWithoutPrinterSaysSo();
    void staleChoiceKeepsPdfFallback();

private:
    // The path combines the user scope folder that init() sets with the organisation and
    // application names. It can be asked for only between init() and cleanup(), since m_settings
    // is null outside a case.
    QString settingsFile() const { return m_settings->filePath(u"Provendo/Provendo List.conf"_s); }

    // Owns the settings folder of the running case. init() replaces it and cleanup() resets it,
    // which also deletes the folder with everything stored in it.
    std::unique_ptr<QTemporaryDir> m_settings;
};

void TestPrintSetup::init()
{
    // Never the user's own settings: each case starts from an empty folder of its own.
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    // Both formats are redirected, whichever one the settings are opened with. QSettings falls
    // back to the system scope for a missing key, so that scope gets a path of its own here;
    // otherwise a value stored for the whole machine could answer for an empty folder. The paths
    // apply to QSettings objects created afterwards, so this has to come before the first one.
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, m_settings->path());
        QSettings::setPath(format, QSettings::SystemScope, m_settings->filePath(u"system"_s));
    }
}

void TestPrintSetup::cleanup()
{
    // The hook set in setupWithoutPrinterSaysSo() captures a local counter by reference, so it
    // must not outlive its case. Qt Test calls cleanup() after a failed or skipped case too, which
    // an ending inside the case itself would miss.
    PrintSetup::setDialogHook({});
    ListPrinting::setPrinterFactory({});
    m_settings.reset();
}

void TestPrintSetup::choiceSurvivesRestart_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("copies");

    QTest::newRow("A4 portrait") << u"Kitchen"_s << QPageSize(QPageSize::A4) << QPageLayout::Portrait << 1;
    QTest::newRow("A5 landscape, 3 copies")
        << u"Office laser"_s << QPageSize(QPageSize::A5) << QPageLayout::Landscape << 3;
    QTest::newRow("US Letter") << u"HP_LaserJet"_s << QPageSize(QPageSize::Letter) << QPageLayout::Portrait
                               << 2;
    // A size of the printer's own, not one of Qt's.
    QTest::newRow("printer's own size")
        << u"Label printer"_s << QPageSize(QSizeF(62, 100), QPageSize::Millimeter, u"Label 62 mm"_s)
        << QPageLayout::Landscape << 1;
}

void TestPrintSetup::choiceSurvivesRestart()
{
    QFETCH(QString, printer);
    QFETCH(QPageSize, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, copies);

    PrinterChoice { printer, paper, orientation, copies }.remember();
    QVERIFY2(QFile::exists(settingsFile()), qPrintable(QDir(m_settings->path()).entryList().join(u' ')));

    // Read back from the file alone, as the next run does.
    const std::optional<PrinterChoice> back = PrinterChoice::remembered();
    // The checks below dereference the optional. QVERIFY returns from the case when it is empty,
    // so they are not reached then.
    QVERIFY(back);
    QCOMPARE(back->printerName, printer);
    QVERIFY(back->pageSize.isValid());
    QCOMPARE(back->pageSize.id(), paper.id());
    // The id does not tell one custom size from another, so the 62 x 100 mm label is recognised by
    // its measures. Each side may differ by less than 0.1 mm: a width of 61.95 passes, 61.8 does
    // not.
    const QSizeF got = back->pageSize.size(QPageSize::Millimeter);
    const QSizeF want = paper.size(QPageSize::Millimeter);
    QVERIFY2(qAbs(got.width() - want.width()) < 0.1 && qAbs(got.height() - want.height()) < 0.1,
        qPrintable(u"%1 x %2 mm"_s.arg(got.width()).arg(got.height())));
    QCOMPARE(back->orientation, orientation);
    QCOMPARE(back->copies, copies);
}

void TestPrintSetup::unreadableChoiceFallsBack()
{
    {
        // The inner block destroys the QFile, and so closes and flushes it, before remembered()
        // reads the same path.
        QFile file(settingsFile());
        // The settings folder starts empty, and opening a file for writing does not create the
        // directory above it.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name is good and every other part fails in its own way: a negative width, a height
        // that is no number, an unknown orientation and a count below one. The readable "A4" does
        // not rescue the paper, as the invalid page size below shows.
        file.write("[Printer]\nname=Kitchen\npaper=A4\npaperWidth=-5\npaperHeight=lots\npaperUnit=mm\n"
                   "orientation=sideways\ncopies=0\n");
    }
    const std::optional<PrinterChoice> back = PrinterChoice::remembered();
    QVERIFY(back);
    QCOMPARE(back->printerName, u"Kitchen"_s);
    // A paper that cannot be read is left to the printer; the rest falls back to one portrait copy.
    QVERIFY(!back->pageSize.isValid());
    QCOMPARE(back->orientation, QPageLayout::Portrait);
    QCOMPARE(back->copies, 1);
}

void TestPrintSetup::choiceWithoutPrinterIsNone()
{
    QVERIFY(!PrinterChoice::remembered());
    // A choice that names no printer is no choice.
    PrinterChoice { QString(), QPageSize(QPageSize::A4), QPageLayout::Portrait, 1 }.remember();
    QVERIFY(!PrinterChoice::remembered());
}

void TestPrintSetup::setupWithoutPrinterSaysSo()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this system has a printer");
    // Declared before the window, so it is destroyed after it and the folder outlives the form
    // that was opened on it.
    TestFolder folder;
    std::unique_ptr<MainForm> form;
    QVERIFY(WindowTest::openMainForm(form, folder));
    int dialogs = 0;
    // The hook would accept a dialog at once and count it. A count still at 0 after three triggers
    // shows that the command ended before reaching the dialog.
    PrintSetup::setDialogHook([&](QPrintDialog&) {
        ++dialogs;
        return int(QDialog::Accepted);
    });

    const MessageRecorder recorder;
    // Offered on every page, as both print commands use it.
    for (int page = 0; page < 3; ++page) {
        WindowTest::child<QTabWidget>(*form, u"SSTab1"_s)->setCurrentIndex(page);
        auto* setup = WindowTest::child<QAction>(*form, u"mnuPrintSetup"_s);
        QVERIFY(setup->isEnabled());
        setup->trigger();
    }
    QCOMPARE(dialogs, 0);
    QCOMPARE(recorder.boxes().size(), 3);
    for (const MessageRecorder::Box& box : recorder.boxes()) {
        QCOMPARE(box.title, u"Provendo List"_s);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(box.text.startsWith(u"No printer is installed on this system"_s), qPrintable(box.text));
        QVERIFY2(box.text.contains(u"PDF"_s), qPrintable(box.text));
    }
    QVERIFY(!PrinterChoice::remembered());
    QVERIFY(!QFile::exists(settingsFile()));
}

void TestPrintSetup::staleChoiceKeepsPdfFallback()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this system has a printer");
    // Chosen on a day the printer was there.
    PrinterChoice { u"Unplugged"_s, QPageSize(QPageSize::A5), QPageLayout::Landscape, 2 }.remember();

    TestFolder folder;
    // The list is written and closed before the window opens, so the form finds the complete text
    // on disk.
    QFile list(folder.filePath(u"Provendo.txt"_s));
    QVERIFY(list.open(QIODevice::WriteOnly));
    QVERIFY(list.write("Item                   Brand\r\n\r\nMilk\r\n") > 0);
    list.close();
    std::unique_ptr<MainForm> form;
    QVERIFY(WindowTest::openMainForm(form, folder));
    WindowTest::child<QTabWidget>(*form, u"SSTab1"_s)->setCurrentIndex(1);

    const MessageRecorder recorder;
    WindowTest::child<QAction>(*form, u"mnuPrintList"_s)->trigger();
    const QString pdf = folder.filePath(u"Provendo.pdf"_s);
    // Two boxes in a fixed order: the usual reminder about the printer, then the one naming the
    // PDF written in its place. The remembered "Unplugged" printer adds no box of its own.
    QCOMPARE(recorder.boxes().size(), 2);
    QCOMPARE(recorder.boxes().at(0).text, u"Make sure that your printer is ready."_s);
    QVERIFY2(recorder.boxes().at(1).text.contains(QDir::toNativeSeparators(pdf)),
        qPrintable(recorder.boxes().at(1).text));
    QVERIFY(QFile::exists(pdf));
    // The choice stays for when the printer is back.
    QCOMPARE(PrinterChoice::remembered()->printerName, u"Unplugged"_s);
}

QTEST_MAIN(TestPrintSetup)
#include "test_printsetup.moc"
