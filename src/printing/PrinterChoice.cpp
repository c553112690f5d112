// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrinterChoice.h"

#include "data/Settings.h"
#include "printing/QtLinePrinter.h"

#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString printerKey = u"Printer/name"_s;
const QString paperNameKey = u"Printer/paper"_s;
const QString paperWidthKey = u"Printer/paperWidth"_s;
const QString paperHeightKey = u"Printer/paperHeight"_s;
const QString paperUnitKey = u"Printer/paperUnit"_s;
const QString orientationKey = u"Printer/orientation"_s;
const QString copiesKey = u"Printer/copies"_s;

// Sizes keep the unit they were defined in (A4 in millimetres, Letter in inches), so that nothing is
// lost to rounding; any other unit is stored in millimetres.
const QHash<QString, QPageSize::Unit> units
    = { { u"mm"_s, QPageSize::Millimeter }, { u"pt"_s, QPageSize::Point }, { u"in"_s, QPageSize::Inch } };

}

std::optional<PrinterChoice> PrinterChoice::remembered()
{
    const QSettings s = Settings::open();
    PrinterChoice choice;
    choice.printerName = s.value(printerKey).toString();
    if (choice.printerName.isEmpty())
        return std::nullopt;

    // The measures rather than Qt's size id, so that a printer's own sizes come back too; a standard
    // size is recognised again from its measures.
    bool wide = false;
    bool high = false;
    const double width = s.value(paperWidthKey).toDouble(&wide);
    const double height = s.value(paperHeightKey).toDouble(&high);
    const QString unit = s.value(paperUnitKey).toString();
    if (wide && high && width > 0 && height > 0 && units.contains(unit))
        choice.pageSize
            = QPageSize(QSizeF(width, height), units.value(unit), s.value(paperNameKey).toString());

    choice.orientation = s.value(orientationKey).toString() == u"landscape"_s ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait;
    bool counted = false;
    const int copies = s.value(copiesKey).toInt(&counted);
    choice.copies = counted && copies >= 1 ? std::min(copies, maxCopies) : 1;
    return choice;
}

void PrinterChoice::remember() const
{
    QSettings s = Settings::open();
    s.setValue(printerKey, printerName);
    if (pageSize.isValid()) {
        QString unit = units.key(pageSize.definitionUnits());
        QSizeF size = pageSize.definitionSize();
        if (unit.isEmpty()) {
            unit = u"mm"_s;
            size = pageSize.size(QPageSize::Millimeter);
        }
        s.setValue(paperNameKey, pageSize.name());
        s.setValue(paperWidthKey, size.width());
        s.setValue(paperHeightKey, size.height());
        s.setValue(paperUnitKey, unit);
    } else {
        for (const QString& key : { paperNameKey, paperWidthKey, paperHeightKey, paperUnitKey })
            s.remove(key);
    }
    s.setValue(orientationKey, orientation == QPageLayout::Landscape ? u"landscape"_s : u"portrait"_s);
    s.setValue(copiesKey, copies);
    s.sync();
}

PrinterChoice PrinterChoice::of(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    return { printer.printerName(), layout.pageSize(), layout.orientation(), printer.copyCount() };
}

void PrinterChoice::applyTo(QPrinter& printer) const
{
    if (pageSize.isValid())
        printer.setPageSize(pageSize);
    printer.setPageOrientation(orientation);
    printer.setCopyCount(copies);
}

QPrinterInfo PrinterChoice::printerToUse()
{
    if (const std::optional<PrinterChoice> choice = remembered()) {
        const QPrinterInfo chosen = QPrinterInfo::printerInfo(choice->printerName);
        if (!chosen.isNull())
            return chosen;
    }
    // The chosen printer is gone (or none was chosen): the default one, as a new program would.
    // The choice itself is kept, for when the printer is back.
    return QtLinePrinter::systemPrinter();
}
