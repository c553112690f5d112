// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "HttpClient.h"
#include "app/MainForm.h"
#include "app/SharedDatabase.h"
#include "app/SingleCopy.h"
#include "app/Translations.h"
#include "app/UserGuide.h"
#include "phone/ListServer.h"
#include "reports/DueWindow.h"
#include "reports/ImportPreviewDialog.h"
#include "ui/FileChooser.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

using namespace Qt::StringLiterals;

// The program in the user's language: the translation chosen from the languages the desktop asks
// for, the window's texts in it, and access keys that stay unique in every language.
class TestTranslations : public WindowTestCase {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // a row in one language starts with the translators of the row before already gone.
    void init() { beginWindowTest(); }
    void cleanup()
    {
        // The hooks set in coreErrorsInTheLanguage capture that method's locals by reference. They
        // are dropped here rather than at its end, because a failed check returns early and would
        // leave them pointing at dead variables.
        FileChooser::setHook({});
        ImportPreviewDialog::setHook({});
        endWindowTest();
        // Qt announces a removed translator with a LanguageChange event, so the translators go
        // after endWindowTest has done its part.
        removeTranslators();
    }

    void languageChosen_data();
    void languageChosen();
    void windowInTheLanguage_data();
    void windowInTheLanguage();
    void accessKeysUnique_data();
    void accessKeysUnique();
    void messageInTheLanguage_data();
    void messageInTheLanguage();
    void dueWindowInTheLanguage_data();
    void dueWindowInTheLanguage();
    void serverDialogInTheLanguage_data();
    void serverDialogInTheLanguage();
    void guideOpensAtThePageInFront_data();
    void guideOpensAtThePageInFront();
    void commandLineInTheLanguage_data();
    void commandLineInTheLanguage();
    void startupMessageInTheLanguage_data();
    void startupMessageInTheLanguage();
    void coreErrorsInTheLanguage_data();
    void coreErrorsInTheLanguage();
    void phonePageInTheLanguage_data();
    void phonePageInTheLanguage();

private:
    // Finds the translators as children of the application object, which is also how
    // languageChosen counts them. A translator with another parent would be missed by both and
    // would leak into the next row.
    static void removeTranslators()
    {
        // findChildren returns a list of its own, so deleting the children while walking it does
        // not disturb the loop.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// The territory must not matter: de_AT gets "de" just as de_DE does. English expects an empty
// result because the texts in the source are English already, and a language without a translation
// ends up the same way, in English.
void TestTranslations::languageChosen_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("installed");
    QTest::newRow("German") << u"de_DE"_s << u"de"_s;
    QTest::newRow("Austrian German") << u"de_AT"_s << u"de"_s;
    QTest::newRow("French of Canada") << u"fr_CA"_s << u"fr"_s;
    QTest::newRow("Spanish of Mexico") << u"es_MX"_s << u"es"_s;
    QTest::newRow("English") << u"en_US"_s << QString();
    QTest::newRow("British English") << u"en_GB"_s << QString();
    QTest::newRow("a language we do not have") << u"ja_JP"_s << QString();
}

void TestTranslations::languageChosen()
{
    QFETCH(QString, locale);
    QFETCH(QString, installed);
    // The return value is the bare language code of what was installed, or an empty string when
    // nothing was.
    QCOMPARE(Translations::install(*qApp, QLocale(locale)), installed);
    // Qt's own buttons come in the same language, or not at all.
    const int translators = static_cast<int>(qApp->findChildren<QTranslator*>().size());
    // One translator holds the program's texts and one holds Qt's. "de_AT" must therefore leave 2
    // and "ja_JP" 0; a count of 1 would mean a window in two languages at once.
    QCOMPARE(translators, installed.isEmpty() ? 0 : 2);
}

// The expected texts include the "&" of the access key, so moving a key in a translation fails
// here even when the words stay the same. The menus are listed in the order of the menu bar.
void TestTranslations::windowInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("firstTab");
    QTest::addColumn<QString>("exitCommand");
    QTest::newRow("de") << u"de_DE"_s
                        << QStringList { u"&Datei"_s, u"Daten&sätze"_s, u"Ab&fragen"_s, u"&Anleitung"_s }
                        << u"Provendo-Einkäufe"_s << u"&Beenden"_s;
    QTest::newRow("fr") << u"fr_FR"_s
                        << QStringList { u"&Fichier"_s, u"&Enregistrements"_s, u"&Requêtes"_s,
                               u"&Instructions"_s }
                        << u"Achats Provendo"_s << u"&Quitter"_s;
    QTest::newRow("es") << u"es_ES"_s
                        << QStringList { u"&Archivo"_s, u"&Registros"_s, u"&Consultas"_s,
                               u"&Instrucciones"_s }
                        << u"Compras Provendo"_s << u"&Salir"_s;
    QTest::newRow("en") << u"en_US"_s
                        << QStringList { u"&File"_s, u"&Records"_s, u"&Query"_s, u"&Instructions"_s }
                        << u"Provendo Items"_s << u"&Exit"_s;
}

void TestTranslations::windowInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menus);
    QFETCH(QString, firstTab);
    QFETCH(QString, exitCommand);
    // Installed before openWindow, so that the window is built with the translators already in
    // place.
    Translations::install(*qApp, QLocale(locale));
    QVERIFY(openWindow());
    QStringList shown;
    for (QAction* action : m_form->menuBar()->actions()) {
        // An action without a menu is a command standing directly on the bar. It is left out,
        // since the expected list names only the menus that drop down.
        if (action->menu())
            shown << action->menu()->title();
    }
    QCOMPARE(shown, menus);
    // The tab widget and the command are looked up by object name, which is the same in each
    // language; only the text read from them is translated.
    QCOMPARE(child<QTabWidget>(u"SSTab1"_s)->tabText(0), firstTab);
    QCOMPARE(child<QAction>(u"mnuExit"_s)->text(), exitCommand);
}

// Beyond the fixed English row, the rows come from Translations::available(), so a translation
// added to that list is checked without a change here.
void TestTranslations::accessKeysUnique_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << u"en_US"_s;
    // The byte array behind constData() lives only to the end of this statement. That is enough,
    // because newRow makes its own copy of the name.
    for (const QString& language : Translations::available())
        QTest::newRow(language.toUtf8().constData()) << language;
}

namespace {
// Gives the access key of a text in lower case, since Alt+D and Alt+d are the same key, or a null
// QChar when the text has none.
QChar accessKey(const QString& text)
{
    // A doubled "&&" is a literal ampersand, so the search jumps over both characters. In "R&&D
    // &Log" the hit at 1 is followed by another "&", the search goes on from 3, finds the "&" at 5
    // and returns "l". An "&" at the very end has nothing after it and ends the loop.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text.at(at + 1) != u'&')
            return text.at(at + 1).toLower();
    }
    return {};
}
}

// Sorts the texts into groups whose access keys can be reached at the same time, then looks for a
// repeated key inside each group. The same key in two different menus or on two different pages is
// no clash.
void TestTranslations::accessKeysUnique()
{
    QFETCH(QString, locale);
    Translations::install(*qApp, QLocale(locale));
    QVERIFY(openWindow());
    // Within each menu, and among the menu bar's own commands.
    QMap<QString, QStringList> groups;
    // The entries of the bar form a group of their own, because their keys compete with each other
    // while no menu is open.
    for (QAction* action : m_form->menuBar()->actions())
        groups[u"menu bar"_s] << action->text();
    for (QAction* entry : m_form->menuBar()->actions()) {
        if (!entry->menu())
            continue;
        const QMenu* menu = entry->menu();
        for (QAction* action : menu->actions()) {
            // Separators are not commands and have no key to compare. Only the direct entries of a
            // menu are read here.
            if (!action->isSeparator())
                groups[menu->title()] << action->text();
        }
    }
    // Within each page, its buttons and labels.
    auto* tabs = child<QTabWidget>(u"SSTab1"_s);
    for (int page = 0; page < tabs->count(); ++page) {
        // findChildren searches the whole tree below the page, so buttons inside nested group
        // boxes or layouts' containers count too.
        for (QPushButton* button : tabs->widget(page)->findChildren<QPushButton*>())
            groups[tabs->tabText(page)] << button->text();
        for (QLabel* label : tabs->widget(page)->findChildren<QLabel*>()) {
            // Qt gives a label an access key only when it has a buddy to pass the focus to. An "&"
            // in a label without one is plain text and cannot clash.
            if (label->buddy())
                groups[tabs->tabText(page)] << label->text();
        }
    }
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        // Maps each key to the text that took it first, so that a failure can name both texts. In
        // the German bar "&Datei" takes "d" and "Daten&sätze" takes "s"; with "&Datensätze" the
        // second "d" would be found in the map and reported.
        QMap<QChar, QString> taken;
        for (const QString& text : group.value()) {
            const QChar key = accessKey(text);
            // Texts without an access key are allowed. Without this skip, two of them would share
            // the null key and be reported as a clash.
            if (key.isNull())
                continue;
            QVERIFY2(!taken.contains(key),
                qPrintable(
                    u"%1: \"%2\" and \"%3\" share Alt+%4"_s.arg(group.key(), taken.value(key), text, key)));
            taken.insert(key, text);
        }
    }
}

// The expected texts end with the space that separates them from the sum, so that space is checked
// as well.
void TestTranslations::messageInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");
    QTest::newRow("en") << u"en_US"_s << u"Total Cost of all items in the database: "_s;
    QTest::newRow("de") << u"de_DE"_s << u"Gesamtkosten aller Artikel in der Datenbank: "_s;
    QTest::newRow("fr") << u"fr_FR"_s << u"Coût total de tous les articles de la base : "_s;
    QTest::newRow("es") << u"es_ES"_s << u"Coste total de todos los artículos de la base de datos: "_s;
}

// The message in the language, the sum after it.
void TestTranslations::messageInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, message);
    Translations::install(*qApp, QLocale(locale));
    QVERIFY(openWindow());
    trigger(u"mnuTotalSpent"_s);
    // The box may appear only after the event loop has run, so the check is repeated until it
    // does. It also demands exactly one box.
    QTRY_COMPARE(boxTexts().size(), 1);
    // Only the beginning is compared, because the sum that follows depends on the fixture's data
    // and not on the translation.
    QVERIFY2(boxTexts().first().startsWith(message), qPrintable(boxTexts().first()));
}

// Each row takes one text from three different places: the window title, a table heading and a
// check box. The French text has a typographic apostrophe in "d’abord"; a straight one would not
// match.
void TestTranslations::dueWindowInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lastBought");
    QTest::addColumn<QString>("startNew");
    QTest::newRow("en") << u"en_US"_s << u"What's Due"_s << u"Last Bought"_s << u"Start a &new list first"_s;
    QTest::newRow("de") << u"de_DE"_s << u"Was ist fällig?"_s << u"Zuletzt gekauft"_s
                        << u"Zuerst eine &neue Liste beginnen"_s;
    QTest::newRow("fr") << u"fr_FR"_s << u"À acheter"_s << u"Dernier achat"_s
                        << u"Commencer une &nouvelle liste d’abord"_s;
    QTest::newRow("es") << u"es_ES"_s << u"Pendiente de compra"_s << u"Última compra"_s
                        << u"Empezar antes una &nueva lista"_s;
}

void TestTranslations::dueWindowInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, lastBought);
    QFETCH(QString, startNew);
    Translations::install(*qApp, QLocale(locale));
    QVERIFY(openWindow(shoppingPage));
    trigger(u"mnuDue"_s);
    DueWindow* window = nullptr;
    // The assignment inside the macro is intended: the search is repeated until the window exists,
    // and the pointer keeps the last result. The extra parentheses mark it as an assignment, not a
    // comparison.
    QTRY_VERIFY((window = m_form->findChild<DueWindow*>()));
    QCOMPARE(window->windowTitle(), title);
    auto* table = window->findChild<QTableWidget*>(u"dueTable"_s);
    QVERIFY(table);
    // Columns count from 0, so this is the heading of the fourth one. Moving the columns of the
    // table means changing this index.
    QCOMPARE(table->horizontalHeaderItem(3)->text(), lastBought);
    QStringList boxes;
    for (const QCheckBox* box : window->findChildren<QCheckBox*>())
        boxes << box->text();
    // Looks for the text among the window's check boxes without relying on their number or order.
    // The failure message lists what was there instead.
    QVERIFY2(boxes.contains(startNew), qPrintable(boxes.join(u" | "_s)));
    window->close();
}

// The labels stand in the order in which the dialog's children are found, and the whole list is
// compared, so an added, missing or reordered field fails as much as a wrong word.
void TestTranslations::serverDialogInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("en") << u"en_US"_s << u"Use Shared Database"_s
                        << QStringList { u"&Host:"_s, u"&Port:"_s, u"&Database:"_s, u"&User:"_s,
                               u"&TLS (sslmode):"_s };
    QTest::newRow("de") << u"de_DE"_s << u"Gemeinsame Datenbank verwenden"_s
                        << QStringList { u"&Host:"_s, u"&Port:"_s, u"&Datenbank:"_s, u"&Benutzer:"_s,
                               u"&TLS (sslmode):"_s };
    QTest::newRow("fr") << u"fr_FR"_s << u"Utiliser une base partagée"_s
                        << QStringList { u"&Hôte :"_s, u"&Port :"_s, u"&Base de données :"_s,
                               u"Utilisat&eur :"_s, u"&TLS (sslmode) :"_s };
    QTest::newRow("es") << u"es_ES"_s << u"Usar base de datos compartida"_s
                        << QStringList { u"&Servidor:"_s, u"&Puerto:"_s, u"&Base de datos:"_s, u"&Usuario:"_s,
                               u"&TLS (sslmode):"_s };
}

void TestTranslations::serverDialogInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    Translations::install(*qApp, QLocale(locale));
    // The dialog is built directly, with an empty address and without a main window, and is not
    // shown. Its texts must therefore be set by the time the constructor returns.
    const SharedDatabaseDialog dialog { ServerAddress() };
    QCOMPARE(dialog.windowTitle(), title);
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A buddy marks the label of an input field. Other labels, such as explanations, are not
        // part of the expected list.
        if (label->buddy())
            shown << label->text();
    }
    QCOMPARE(shown, labels);
}

// Pairs a page of the main window with the guide section that belongs to it. The section name is
// an identifier and the same in each language, while the heading is translated. The casts turn the
// page constants into the plain int the column is declared with.
void TestTranslations::guideOpensAtThePageInFront_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("heading");
    QTest::newRow("en, purchases") << u"en_US"_s << int(purchasesPage) << u"purchases"_s
                                   << u"Provendo Items: the purchase history"_s;
    QTest::newRow("de, list") << u"de_DE"_s << int(shoppingPage) << u"shopping"_s
                              << u"Provendo-Liste machen: die Einkaufsliste"_s;
    QTest::newRow("fr, coupons") << u"fr_FR"_s << int(couponsPage) << u"coupons"_s << u"Bons de réduction"_s;
    QTest::newRow("es, list") << u"es_ES"_s << int(shoppingPage) << u"shopping"_s
                              << u"Hacer la lista: la lista de la compra"_s;
}

void TestTranslations::guideOpensAtThePageInFront()
{
    QFETCH(QString, locale);
    QFETCH(int, page);
    QFETCH(QString, section);
    QFETCH(QString, heading);
    Translations::install(*qApp, QLocale(locale));
    QVERIFY(openWindow(page));
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    // A QPointer turns null when the object it points to is deleted, which the last check of this
    // test relies on.
    QPointer<UserGuide> guide;
    // Waits until the guide is visible and not merely created, because the positions measured
    // below need a text that has been laid out.
    QTRY_VERIFY((guide = m_form->findChild<UserGuide*>()) && guide->isVisible());
    QCOMPARE(guide->section(), section);
    auto* text = guide->findChild<QTextBrowser*>(u"userGuideText"_s);
    // The section's heading stands at the top of what is shown.
    const QTextCursor found = text->document()->find(heading, 0, QTextDocument::FindCaseSensitively);
    // A null cursor means the heading is not in the text. Measuring with it would give a position
    // that has nothing to do with the heading.
    QVERIFY2(!found.isNull(), qPrintable(heading));
    // The scrolling may come later than the window, hence the wait. The purchases section may need
    // no scrolling, so a value of 0 is accepted for that page only.
    QTRY_VERIFY(text->verticalScrollBar()->value() > 0 || page == purchasesPage);
    // cursorRect is relative to the visible part of the text, so 0 is its upper edge. With a
    // viewport 400 pixels high the heading must lie from 0 to 199; a negative value means it was
    // scrolled past.
    const QRect headingAt = text->cursorRect(found);
    QVERIFY2(headingAt.top() >= 0 && headingAt.top() < text->viewport()->height() / 2,
        qPrintable(u"the heading is at %1"_s.arg(headingAt.top())));
    // A second F1 brings the same window back rather than another.
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    QCOMPARE(m_form->findChildren<UserGuide*>().size(), 1);
    QTest::keyClick(guide, Qt::Key_Escape);
    // Escape must delete the guide, not just hide it: a hidden window would keep the pointer set
    // and let this wait run out.
    QTRY_VERIFY(!guide);
}

namespace {

// The real program with the desktop's language set to language, its settings in home.
std::unique_ptr<QProcess> runProgram(
    const QString& language, const QTemporaryDir& home, const QStringList& arguments)
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the program run on a machine without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"LANGUAGE"_s, language);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    // LC_ALL and LC_MESSAGES outrank LANG, so a value inherited from the shell that runs the tests
    // could override the language asked for here.
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LC_MESSAGES"_s);
    // Home, data and config all lead into the temporary directory, so that the program neither
    // reads nor changes the files of whoever runs the tests.
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    program->setProcessEnvironment(environment);
    // start returns at once. The caller has to wait for the process, and must keep home alive
    // until it has ended.
    program->start(QStringLiteral(PROVENDO_PATH), arguments);
    return program;
}

}

void TestTranslations::commandLineInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    // 0 stands for help that was asked for, 2 for a command line that was refused.
    // startupMessageInTheLanguage expects 1, for a command line that was understood but could not
    // be carried out.
    QTest::addColumn<int>("exitCode");
    // Lines the output holds, in the order given.
    QTest::addColumn<QStringList>("said");
    const QStringList help { u"--help"_s };
    QTest::newRow("en, --help")
        << u"en"_s << help << 0
        << QStringList { u"Usage: provendo [options]"_s,
               u"Provendo List keeps a household's purchase history"_s,
               u"--folder <dir>    Keep the data (Provendo2.mdb, the lists, the backups) in"_s,
               u"--restore <file>"_s, u"--database <url>"_s };
    QTest::newRow("de, --help") << u"de"_s << help << 0
                                << QStringList { u"Aufruf: provendo [Optionen]"_s,
                                       u"Provendo List führt die Einkaufsgeschichte eines Haushalts"_s,
                                       u"--folder <Ordner>"_s, u"Die Daten (Provendo2.mdb, die Listen, die"_s,
                                       u"--restore <Datei>"_s, u"--database <URL>"_s };
    QTest::newRow("fr, --help") << u"fr"_s << help << 0
                                << QStringList { u"Utilisation : provendo [options]"_s,
                                       u"Provendo List tient l’historique des achats d’un foyer"_s,
                                       u"--folder <dossier>"_s, u"Garder les données (Provendo2.mdb, les"_s,
                                       u"--restore <fichier>"_s, u"--database <url>"_s };
    QTest::newRow("es, --help") << u"es"_s << help << 0
                                << QStringList { u"Uso: provendo [opciones]"_s,
                                       u"Provendo List guarda el historial de compras de un hogar"_s,
                                       u"--folder <carpeta>"_s, u"Guardar los datos (Provendo2.mdb, las"_s,
                                       u"--restore <archivo>"_s, u"--database <url>"_s };
    QTest::newRow("de, an option it does not know")
        << u"de"_s << QStringList { u"--nonsense"_s } << 2
        << QStringList { u"provendo: Unbekannte Option 'nonsense'."_s, u"Siehe „provendo --help“."_s };
    QTest::newRow("fr, an argument it does not take")
        << u"fr"_s << QStringList { u"Provendo2.mdb"_s } << 2
        << QStringList { u"provendo: argument inattendu « Provendo2.mdb »"_s,
               u"Essayez « provendo --help »."_s };
    QTest::newRow("es, --folder without a folder")
        << u"es"_s << QStringList { u"--folder="_s } << 2
        << QStringList { u"provendo: --folder necesita una carpeta."_s };
    QTest::newRow("en, --database without an address")
        << u"en"_s << QStringList { u"--database"_s, u"nowhere"_s } << 2
        << QStringList { u"provendo: --database needs an address postgresql://user@host:port/name."_s };
}

// Answered before any window exists, in the language of the desktop.
void TestTranslations::commandLineInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    // Declared before the process, and so destroyed after it: when a check fails early, the
    // process is gone before its directories are removed.
    const QTemporaryDir home;
    const auto program = runProgram(language, home, arguments);
    QVERIFY(program->waitForFinished(20000));
    // After a crash the exit code has no meaning, so the way of ending is checked first.
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), exitCode);
    const QString out = QString::fromUtf8(program->readAllStandardOutput());
    const QString err = QString::fromUtf8(program->readAllStandardError());
    // Help on stdout, refusals on stderr.
    const QString& text = exitCode == 0 ? out : err;
    // The other stream must stay empty, so that help can be piped on without errors mixed in. The
    // failure message shows both.
    QVERIFY2((exitCode == 0 ? err : out).isEmpty(), qPrintable(out + err));
    qsizetype at = 0;
    for (const QString& line : said) {
        const qsizetype found = text.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(u"\"%1\" not in, or out of order in:\n%2"_s.arg(line, text)));
        at = found + line.size();
    }
}

// The texts begin in the middle of the sentence because the folder's path comes before them. The
// path differs from run to run and is checked separately.
void TestTranslations::startupMessageInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    QTest::newRow("en")
        << u"en"_s
        << u"so the backup was not restored. Close its window first, then restore the backup again."_s;
    QTest::newRow("de")
        << u"de"_s
        << u"geöffnet; die Sicherung wurde deshalb nicht wiederhergestellt. Schließen Sie zuerst sein "
           "Fenster und stellen Sie die Sicherung dann erneut wieder her."_s;
    QTest::newRow("fr")
        << u"fr"_s
        << u" ; la sauvegarde n’a donc pas été restaurée. Fermez d’abord sa fenêtre, puis restaurez de "
           "nouveau la sauvegarde."_s;
    QTest::newRow("es")
        << u"es"_s
        << u", así que la copia de seguridad no se ha restaurado. Cierre primero su ventana y vuelva a "
           "restaurar la copia."_s;
}

// A backup named on the command line while another copy holds the folder: said where the command
// was typed, in the desktop's language, and nothing restored.
void TestTranslations::startupMessageInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, said);
    // The test itself plays the other copy: it holds the folder while the started program tries to
    // get it.
    SingleCopy holder(m_folder->path());
    QCOMPARE(holder.acquire(), SingleCopy::Lock::Taken);
    holder.serve();
    TestFolder backup;
    // Taken once the folder is held, so that whatever holding it writes there is part of both
    // digests. An equal digest at the end shows that the restore changed nothing.
    const QString before = m_folder->digest();
    const QTemporaryDir home;
    const auto program = runProgram(
        language, home, { u"--folder"_s, m_folder->path(), u"--restore"_s, backup.databasePath() });
    QVERIFY(program->waitForFinished(20000));
    QCOMPARE(program->exitCode(), 1);
    const QString err = QString::fromUtf8(program->readAllStandardError());
    QVERIFY2(err.contains(said), qPrintable(err));
    // The message is expected to name the resolved path. A temporary directory reached through a
    // symbolic link would otherwise differ from the path the test knows.
    QVERIFY2(err.contains(QDir::toNativeSeparators(QFileInfo(m_folder->path()).canonicalFilePath())),
        qPrintable(err));
    QCOMPARE(m_folder->digest(), before);
}

void TestTranslations::coreErrorsInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // The refusal of a header without the store code, shown whole.
    QTest::addColumn<QString>("refused");
    // The preview's line for a row without one.
    QTest::addColumn<QString>("badRow");
    QTest::newRow("en")
        << u"en_US"_s
        << u"Nothing was imported.\n\nThe header of coupons.csv (line 1) needs the columns Item, Store "
           "and Expires; it has: Item, Expires."_s
        << u"Line 3: it has no store code; Value \"abc\" is not a number"_s;
    QTest::newRow("de")
        << u"de_DE"_s
        << u"Nichts wurde importiert.\n\nDie Kopfzeile von coupons.csv (Zeile 1) braucht die Spalten "
           "Item, Store und Expires; sie hat: Item, Expires."_s
        << u"Zeile 3: es fehlt der Ladencode; Value „abc“ ist keine Zahl"_s;
    QTest::newRow("fr")
        << u"fr_FR"_s
        << u"Rien n’a été importé.\n\nL’en-tête de coupons.csv (ligne 1) demande les colonnes Item, "
           "Store et Expires ; il a : Item, Expires."_s
        << u"Ligne 3 : il manque le code du magasin ; Value « abc » n’est pas un nombre"_s;
    QTest::newRow("es")
        << u"es_ES"_s
        << u"No se ha importado nada.\n\nLa cabecera de coupons.csv (línea 1) necesita las columnas "
           "Item, Store y Expires; tiene: Item, Expires."_s
        << u"Línea 3: falta el código de tienda; Value «abc» no es un número"_s;
}

// Errors made in the core reach the user in the language of the sentence around them.
void TestTranslations::coreErrorsInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, refused);
    QFETCH(QString, badRow);
    Translations::install(*qApp, QLocale(locale));
    QVERIFY(openWindow(couponsPage));
    const QString path = m_folder->filePath(u"coupons.csv"_s);
    // Answers the file dialog with the same path each time, so both imports below read whatever
    // was written there last.
    FileChooser::setHook([&](const FileChooser::Request&) { return path; });
    // Replaces the whole content and reports a short write as a failure. The file is closed when
    // the lambda ends, so the import that follows finds all of it on disk.
    const auto write = [&](const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };

    QVERIFY(write("Item,Expires\r\nTea,2027-03-01\r\n"));
    trigger(u"mnuImportCoupons"_s);
    QTRY_COMPARE(boxTexts().size(), 1);
    QCOMPARE(boxTexts().first(), refused);

    QVERIFY(write("Item,Store,Value,Expires\r\nTea,VCP,1,2027-03-01\r\nJam,,abc,2027-03-01\r\n"));
    QStringList listed;
    // Stands in for the user at the preview: it copies the list of bad rows and answers Rejected,
    // as if the import had been cancelled.
    ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
        const auto* bad = WindowTest::child<QListWidget>(dialog, u"importBadRows"_s);
        for (int i = 0; i < bad->count(); ++i)
            listed << bad->item(i)->text();
        return int(QDialog::Rejected);
    });
    trigger(u"mnuImportCoupons"_s);
    // Compared without waiting, so the preview must have been opened and answered within the
    // trigger. Exactly one entry is expected, so listing the Tea row as bad would fail too.
    QCOMPARE(listed, QStringList { badRow });
}

// The ">" and "<" around a text make sure that it is the whole content of an element and not part
// of a longer sentence. The data- attributes hold texts that are not shown as element content.
void TestTranslations::phonePageInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lang");
    // Texts the page shows, as index.html holds them.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("en") << u"en_US"_s << u"en"_s
                        << QStringList { u">The list has no items yet.<"_s, u">Total<"_s, u">Still to buy<"_s,
                               u"data-coupon=\"Coupon\""_s, u"data-each=\"each\""_s,
                               u"data-unreachable=\"The program cannot be reached.\""_s };
    QTest::newRow("de") << u"de_DE"_s << u"de"_s
                        << QStringList { u">Die Liste hat noch keine Artikel.<"_s, u">Summe<"_s,
                               u">Noch zu kaufen<"_s, u"data-coupon=\"Gutschein\""_s, u"data-qty=\"Menge\""_s,
                               u"data-each=\"pro Stück\""_s,
                               u"data-unreachable=\"Das Programm ist nicht erreichbar.\""_s };
    QTest::newRow("fr")
        << u"fr_FR"_s << u"fr"_s
        << QStringList { u">La liste n’a pas encore d’articles.<"_s, u">Reste à acheter<"_s,
               u"data-coupon=\"Bon\""_s,
               u"data-changed=\"La liste a changé ; elle est affichée telle qu’elle est maintenant.\""_s };
    QTest::newRow("es") << u"es_ES"_s << u"es"_s
                        << QStringList { u">La lista aún no tiene artículos.<"_s, u">Falta comprar<"_s,
                               u"data-coupon=\"Cupón\""_s,
                               u"data-unsent=\"La marca no ha llegado al programa.\""_s };
}

// The page's own texts in the program's language; what the list holds is the list's.
void TestTranslations::phonePageInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, lang);
    QFETCH(QStringList, shown);
    Translations::install(*qApp, QLocale(locale));
    ListServer server(m_folder->filePath(u"Provendo.txt"_s));
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const HttpReply page
        = HttpClient::get(quint16(server.pageUrl().port()), server.pageUrl().path().toLatin1());
    QCOMPARE(page.status, 200);
    const QString html = QString::fromUtf8(page.body);
    QVERIFY2(html.contains(u"<html lang=\"%1\">"_s.arg(lang)), qPrintable(html));
    for (const QString& text : shown)
        QVERIFY2(html.contains(text), qPrintable(u"%1 not in:\n%2"_s.arg(text, html)));
    // The English page is left out, since it rightly holds these texts. For the others this finds
    // a text that was left untranslated even if no row lists its translation.
    if (lang != u"en"_s) {
        // No fixed text left in English.
        for (const QString& english : { u">Still to buy<"_s, u">The list has no items yet.<"_s,
                 u"\"The tick did not reach the program.\""_s,
                 u"\"The list changed; it is shown as it is now.\""_s })
            QVERIFY2(!html.contains(english), qPrintable(english));
    }
    // The program's name and the page's structure stay as they are.
    QVERIFY(html.contains(u"<h1>Provendo List</h1>"_s));
    // The list element must arrive empty and under the same id in each language.
    QVERIFY(html.contains(u"<ul id=\"lines\"></ul>"_s));
}

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
