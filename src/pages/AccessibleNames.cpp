// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/AccessibleNames.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

struct LabelledBy {
    const char* control;
    const char* label;
};

// The label each field stands under or beside on its page.
constexpr LabelledBy labelled[] = {
    { "t0txtDate", "Label1" },
    { "t0txtLstTotal", "Label7" },
    { "t0DatesCombo", "Label26" },
    { "t0txtItem", "Label2" },
    { "t0txtPrice", "Label4" },
    { "t0txtBrand", "Label11" },
    { "t0txtQuantity", "Label3" },
    { "t0txtTotPrice", "Label6" },
    { "t1SelectItems", "Label5" },
    { "t1ItemName", "Label16" },
    { "t1ItemPrice", "Label14" },
    { "t1Quantity", "Label15" },
    { "t1TotalItemCost", "Label13" },
    { "t1TotalListCost", "Label12" },
    { "t2CouponType", "Label24" },
    { "t2Itemstxt", "Label17" },
    { "t2txtCompany", "Label20" },
    { "t2txtValue", "Label22" },
    { "t2txtType", "Label23" },
    { "t2txtExpireDate", "Label21" },
};

struct Described {
    const char* control;
    const char* name;
    const char* description;
};

// Controls without a label of their own, and what the lists hold.
constexpr Described described[] = {
    { "t0ItemsList", QT_TRANSLATE_NOOP("AccessibleNames", "Items"),
        QT_TRANSLATE_NOOP("AccessibleNames", "The items bought on the purchase date chosen, or every item") },
    { "t0DatesCombo", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "The dates of the trips, newest last") },
    { "t0SixPack", QT_TRANSLATE_NOOP("AccessibleNames", "Add [6] to the item"), nullptr },
    { "t0dozen", QT_TRANSLATE_NOOP("AccessibleNames", "Add [12] to the item"), nullptr },
    { "t0Case", QT_TRANSLATE_NOOP("AccessibleNames", "Add [24] to the item"), nullptr },
    { "t1SelectItems", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "Every item bought") },
    { "t1SelectBrand", QT_TRANSLATE_NOOP("AccessibleNames", "Brands"),
        QT_TRANSLATE_NOOP("AccessibleNames", "The brands of the item chosen") },
    { "t2CouponType", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "The stores with coupons") },
    { "t2CouponsList", QT_TRANSLATE_NOOP("AccessibleNames", "Coupon items"),
        QT_TRANSLATE_NOOP("AccessibleNames", "The items with coupons at the store chosen") },
    { "HScroll1", QT_TRANSLATE_NOOP("AccessibleNames", "Step through the items"),
        QT_TRANSLATE_NOOP("AccessibleNames", "Steps from one item with coupons to the next") },
};

QString translated(const char* text)
{
    return QCoreApplication::translate("AccessibleNames", text);
}

// "&Value" -> "Value", "Have Coupon    -->" -> "Have Coupon"; "&&" stands for one "&".
QString spoken(QString text)
{
    text.replace(u"&&"_s, QChar(0xfffe)).remove(u'&').replace(QChar(0xfffe), u'&');
    if (text.endsWith(u"-->"_s))
        text.chop(3);
    return text.simplified();
}

void nameIfUnnamed(QWidget* control, const QString& name)
{
    if (control && control->accessibleName().isEmpty() && !name.isEmpty())
        control->setAccessibleName(name);
}

}

namespace AccessibleNames {

void nameControls(QWidget& pages)
{
    for (const LabelledBy& entry : labelled) {
        auto* label = pages.findChild<QLabel*>(QString::fromLatin1(entry.label));
        QWidget* control = pages.findChild<QWidget*>(QString::fromLatin1(entry.control));
        if (!label || !control)
            continue;
        nameIfUnnamed(control, spoken(label->text()));
        // On Linux a combo box is named by its label relation (its name is its text). A label with
        // an access key keeps what the access keys made of its buddy.
        if (!label->buddy() && !label->text().contains(u'&'))
            label->setBuddy(control);
    }
    for (const Described& entry : described) {
        QWidget* control = pages.findChild<QWidget*>(QString::fromLatin1(entry.control));
        if (!control)
            continue;
        if (entry.name)
            nameIfUnnamed(control, translated(entry.name));
        if (entry.description && control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(translated(entry.description));
    }
    // Buttons and check boxes are named by their own text, which may change with the page's state:
    // only those whose text a screen reader would read with its arrow are named here.
    for (QAbstractButton* button : pages.findChildren<QAbstractButton*>()) {
        if (button->text().endsWith(u"-->"_s))
            nameIfUnnamed(button, spoken(button->text()));
    }
}

}
