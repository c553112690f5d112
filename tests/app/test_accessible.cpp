// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppWindows.h"

#include "app/MainForm.h"
#include "app/Translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

using namespace Qt::StringLiterals;

// What a screen reader hears of the three pages, asked through Qt's accessibility interfaces.
class TestAccessible : public AppWindowsCase {
    Q_OBJECT

private slots:
    // Each test and each data row gets its own window setup here, so no row sees what another
    // typed or which page it left in front.
    void init() { beginWindowTest(); }
    void cleanup()
    {
        // Translators installed by a row outlive it on the application object. Taking them back
        // after each row keeps a German row from giving its texts to an English one that follows.
        endWindowTest();
        resetWindows();
    }

    void everyControlIsNamed();
    void namesAreTheLabels_data();
    void namesAreTheLabels();
    void listsAreDescribed();
    void windowControlsNamed_data();
    void windowControlsNamed();

private:
    // A combo box on Linux says its text as its name and is named by the label it is labelled by.
    static QString spoken(QWidget* widget, QAccessible::Text what = QAccessible::Name)
    {
        // The interface is what an assistive tool would be handed for the widget. When there is
        // none the empty string is returned, which the callers count as a missing name.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face)
            return {};
        if (what == QAccessible::Name && qobject_cast<QComboBox*>(widget)) {
            // The relation is followed from the combo box to the label that names it, and the
            // label's own accessible name is the answer. A box without a label yields an empty
            // string, so it is reported as unnamed and its current text is never taken for a name.
            const auto labels = face->relations(QAccessible::Label);
            return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
        }
        return face->text(what);
    }
};

// Walks everything inside the tab control, including the pages behind the front one, and gathers
// all the nameless controls before failing, so one run lists every name that is missing.
void TestAccessible::everyControlIsNamed()
{
    QVERIFY(openWindow());
    auto* tabs = child<QTabWidget>(u"SSTab1"_s);
    QStringList unnamed;
    int controls = 0;
    for (QWidget* widget : tabs->findChildren<QWidget*>()) {
        // The pack tags are labels that act as buttons, so they count as controls. They are
        // recognised by class name through the meta-object.
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
            || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QScrollBar*>(widget)
            || widget->inherits("ClickableLabel")
            || (qobject_cast<QAbstractItemView*>(widget) && !widget->objectName().isEmpty());
        // Parts of Qt's own controls (a combo box's line edit, a list's scroll bars) are not ours.
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
            continue;
        ++controls;
        if (spoken(widget).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    // Without a lower bound on the count, a search that matched nothing would leave the list of
    // unnamed controls empty and the test would pass.
    QVERIFY(controls > 40);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
}

// Each row gives a control and the exact name expected of it. A label's access key mark is dropped
// from the name while other punctuation such as a colon is kept.
void TestAccessible::namesAreTheLabels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("a field under its label") << u"en_US"_s << u"t0txtItem"_s << u"Item"_s;
    QTest::newRow("the label's colon stays") << u"en_US"_s << u"t0txtBrand"_s << u"Brand or Type:"_s;
    QTest::newRow("without the &") << u"en_US"_s << u"t2txtValue"_s << u"Value"_s;
    QTest::newRow("the dates box") << u"en_US"_s << u"t0DatesCombo"_s << u"Purchase Dates"_s;
    QTest::newRow("a button") << u"en_US"_s << u"t0UpdateRecord"_s << u"Update Record"_s;
    QTest::newRow("a check box without its arrow") << u"en_US"_s << u"t1HaveCoupon"_s << u"Have Coupon"_s;
    QTest::newRow("a list without a label") << u"en_US"_s << u"t1SelectBrand"_s << u"Brands"_s;
    // The tag's visible text is only " [12]", so its spoken name has to say what a click on it
    // does.
    QTest::newRow("a pack tag") << u"en_US"_s << u"t0dozen"_s << u"Add [12] to the item"_s;
    QTest::newRow("in German") << u"de_DE"_s << u"t0txtItem"_s << u"Artikel"_s;
    QTest::newRow("in French, without the &") << u"fr_FR"_s << u"t2txtValue"_s << u"Valeur"_s;
}

void TestAccessible::namesAreTheLabels()
{
    QFETCH(QString, locale);
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The translator goes in before the window is built, so that texts looked up during
    // construction come out in the row's language.
    Translations::install(*qApp, QLocale(locale));
    QVERIFY(openWindow());
    QCOMPARE(spoken(child<QWidget>(control)), name);
}

// A name alone does not tell what a list holds, so each of these must also carry a description.
// The list's object name is the failure message.
void TestAccessible::listsAreDescribed()
{
    QVERIFY(openWindow());
    for (const QString& list :
        { u"t0ItemsList"_s, u"t0DatesCombo"_s, u"t1SelectItems"_s, u"t1SelectBrand"_s, u"t2CouponsList"_s })
        QVERIFY2(!spoken(child<QWidget>(list), QAccessible::Description).isEmpty(), qPrintable(list));
}

void TestAccessible::windowControlsNamed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    for (const QString& window : windowNames()) {
        // Row names keep only the language part of the locale: "de_DE" appears as "de" after the
        // window's name.
        for (const QString& locale : { u"en_US"_s, u"de_DE"_s })
            QTest::addRow("%s, %s", qPrintable(window), qPrintable(locale.left(2))) << locale << window;
    }
}

// In every window: each control has a name, a labelled one its label's text, and each table, list
// and tree says what it holds.
void TestAccessible::windowControlsNamed()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    Translations::install(*qApp, QLocale(locale));
    // A failing QVERIFY inside the lambda returns from the lambda only, so withWindow still gets
    // control back and can close the window.
    withWindow(window, [](QWidget& shown) {
        QStringList unnamed;
        QStringList undescribed;
        for (QWidget* widget : shown.findChildren<QWidget*>()) {
            // Qt's own parts of its controls (a table's headers and corner, a box's line edit).
            const bool ours = !widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"_s);
            // The standard buttons a QDialogButtonBox creates may have no object name. They are
            // recognised by their parent, or they would be skipped as parts of Qt.
            const bool inButtonBox = qobject_cast<QDialogButtonBox*>(widget->parentWidget());
            // Visibility is asked relative to the window under test, so controls on a tab page
            // behind the front one are passed over.
            if (!widget->isVisibleTo(&shown) || !(ours || inButtonBox) || qobject_cast<QHeaderView*>(widget))
                continue;
            const bool view = qobject_cast<QAbstractItemView*>(widget);
            const bool control = view || qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
                || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                || qobject_cast<QScrollBar*>(widget) || qobject_cast<QTextEdit*>(widget)
                || qobject_cast<QGraphicsView*>(widget) || qobject_cast<QAbstractScrollArea*>(widget);
            if (!control)
                continue;
            const QString name = spoken(widget);
            // The class name is added because a button of a button box may have an empty object
            // name, which would leave nothing to find it by.
            if (name.trimmed().isEmpty())
                unnamed << widget->objectName() + u" ("_s
                        + QString::fromLatin1(widget->metaObject()->className()) + u")"_s;
            if (view && spoken(widget, QAccessible::Description).trimmed().isEmpty())
                undescribed << widget->objectName();
        }
        // A picture that tells something (the splash's basket, the phone's code) says what it is.
        for (QLabel* label : shown.findChildren<QLabel*>()) {
            // A label without a pixmap is a plain text and is left out here.
            if (label->isVisibleTo(&shown) && !label->pixmap().isNull() && spoken(label).trimmed().isEmpty())
                unnamed << label->objectName() + u" (picture)"_s;
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(u"unnamed: "_s + unnamed.join(u", "_s)));
        QVERIFY2(undescribed.isEmpty(), qPrintable(u"undescribed: "_s + undescribed.join(u", "_s)));
        // A control with a label is called what the label says, without its access key.
        for (QLabel* label : shown.findChildren<QLabel*>()) {
            QWidget* buddy = label->buddy();
            if (!buddy || !label->isVisibleTo(&shown))
                continue;
            // For "&Brand or Type" the expected name is "Brand or Type". A combo box buddy passes
            // through the label relation in spoken, other fields through their own name.
            QString text = label->text();
            text.remove(u'&');
            QCOMPARE(spoken(buddy), text);
        }
    });
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output is included at the end, where
// the class is already complete.
QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
