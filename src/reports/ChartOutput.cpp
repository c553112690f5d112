// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ChartOutput.h"

#include "data/Settings.h"
#include "printing/PrintJob.h"
#include "printing/PrinterChoice.h"
#include "text/FileError.h"
#include "text/TextFile.h"
#include "ui/FileChooser.h"
#include "ui/Messages.h"
#include "ui/PrintPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ChartOutput {

namespace {

// Draws content on the painter's whole page, scaled to fit and kept in proportion.
void paintFitted(QWidget& content, QPainter& painter)
{
    const QRect page = painter.viewport();
    // The smaller of the two ratios, so that neither side runs over the page: content of 1000 x
    // 500 on a page of 3000 x 2000 gives min(3, 4) = 3 and is drawn 3000 x 1500 from the top left
    // corner, the rest of the page staying blank. A content side of 0 counts as 1, so the division
    // holds.
    const double scale = std::min(double(page.width()) / std::max(1, content.width()),
        double(page.height()) / std::max(1, content.height()));
    painter.scale(scale, scale);
    // Without DrawWindowBackground the widget's own background is not filled in on the paper; the
    // PNG branch of write(), which uses grab(), does include it.
    content.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

}

// QSaveFile collects the output in a temporary file and puts it in path's place at commit(), so a
// failure before that leaves an earlier file at path as it was. save() and the PDF offer of
// print() both end here through saveAs().
void write(QWidget& content, const QString& path)
{
    TextFile::requirePlainOrMissing(path);
    const QString name = TextFile::displayName(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        TextFile::failWrite(path, file.errorString());
    // The name alone picks the format, not the filter chosen in the dialog: "a.PDF" gives a PDF,
    // while "a.png", "a.jpg" and "a" get PNG data.
    if (QFileInfo(path).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) == 0) {
        QPdfWriter pdf(&file);
        pdf.setTitle(name);
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter;
        if (!painter.begin(&pdf))
            TextFile::failWrite(
                path, QCoreApplication::translate("ChartOutput", "the PDF could not be started"));
        paintFitted(content, painter);
        // Ending the painter finishes the document. It must come before commit(), or the closing
        // part of the PDF would be missing from the file.
        painter.end();
    } else {
        const QImage image = content.grab().toImage();
        if (!image.save(&file, "PNG"))
            TextFile::failWrite(path, file.errorString());
    }
    if (!file.commit())
        TextFile::failWrite(path, file.errorString());
}

namespace {

// The save dialog on suggestedName with the extension (the first of filter's kinds) added.
void saveAs(QWidget* parent, QWidget& content, const QString& suggestedName, const QString& extension,
    const QString& filter, const QString& databasePath)
{
    FileChooser::Request request;
    request.save = true;
    request.caption = QCoreApplication::translate("ChartOutput", "Save Chart");
    request.suggested = Settings::exportFolder().filePath(suggestedName + extension);
    request.filter = filter;
    const QString path = FileChooser::chooseFile(parent, request);
    if (path.isEmpty())
        return;
    // Checked here and not in write(), which knows nothing of the database: another caller of
    // write() has to make this check itself.
    if (TextFile::isSameFile(path, databasePath)) {
        Messages::show(parent,
            QCoreApplication::translate("ChartOutput",
                "%1 is the database itself; the chart was not saved. Choose another file name.")
                .arg(QDir::toNativeSeparators(path)),
            Messages::Icon::Exclamation);
        return;
    }
    try {
        write(content, path);
    } catch (const FileError& error) {
        Messages::showFailure(
            parent, QCoreApplication::translate("ChartOutput", "The chart was not saved."), error);
        return;
    }
    // Reached after a successful write only, so a cancelled or failed save leaves the remembered
    // folder alone.
    Settings::rememberExportFolder(path);
}

}

void save(QWidget* parent, QWidget& content, const QString& suggestedName, const QString& databasePath)
{
    saveAs(parent, content, suggestedName, u".png"_s,
        QCoreApplication::translate("ChartOutput", "PNG image (*.png);;PDF document (*.pdf)"), databasePath);
}

void print(QWidget* parent, QWidget& content, const QString& documentName, const QString& databasePath)
{
    const QPrinterInfo info = PrinterChoice::printerToUse();
    if (info.isNull()) {
        // As the lists do without a printer: the pages as a PDF, here where the user chooses.
        if (Messages::show(parent,
                QCoreApplication::translate("ChartOutput",
                    "No printer is set up on this system, so the chart cannot be printed. Save it as a PDF "
                    "file instead?"),
                Messages::Icon::Question, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            saveAs(parent, content, documentName, u".pdf"_s,
                QCoreApplication::translate("ChartOutput", "PDF document (*.pdf);;PNG image (*.png)"),
                databasePath);
        return;
    }
    if (!PrintPrompts::askPrinterReady(parent))
        return;
    QPrinter printer(info, QPrinter::HighResolution);
    // The remembered choice and the document name go onto the printer before begin(), since the
    // print job takes its settings as it starts.
    if (const auto choice = PrinterChoice::remembered())
        choice->applyTo(printer);
    printer.setDocName(documentName);
    QPainter painter;
    if (!painter.begin(&printer)) {
        Messages::show(parent,
            QCoreApplication::translate(
                "ChartOutput", "The printer could not be started; nothing was printed."),
            Messages::Icon::Critical);
        return;
    }
    const PrintPrompts::BusyPointer busy;
    paintFitted(content, painter);
    const PrintJob job(printer);
    painter.end();
    // Asked after the painter has ended, which is when the page is complete. A refusal ends the
    // command, so the waiting text below is asked for an accepted job. Both texts go in by one
    // arg() call, so a "%1" inside a printer name is not taken for a place to fill.
    if (const QString refusal = job.refusal(); !refusal.isEmpty()) {
        Messages::show(parent,
            QCoreApplication::translate(
                "ChartOutput", "The printer \"%1\" refused the job, so nothing was printed: %2")
                .arg(info.printerName(), refusal),
            Messages::Icon::Critical);
        return;
    }
    // The waiting text has to read as the end of the sentence "was sent to the printer X, but
    // ...". When it is empty the command ends without a message.
    if (const QString waiting = job.waiting(); !waiting.isEmpty())
        Messages::show(parent,
            QCoreApplication::translate("ChartOutput", "The chart was sent to the printer %1, but %2.")
                .arg(info.printerName(), waiting),
            Messages::Icon::Exclamation);
}

// The row comes back without a parent: the caller puts it into the window's layout. The click
// handlers hold content by reference, so it must live as long as the buttons can be clicked.
QHBoxLayout* buttonRow(QWidget& window, QWidget& content, const QString& documentName,
    const QString& databasePath, const QString& namePrefix)
{
    auto* print = new QPushButton(QCoreApplication::translate("ChartOutput", "&Print..."), &window);
    print->setObjectName(namePrefix + u"Print"_s);
    auto* save = new QPushButton(QCoreApplication::translate("ChartOutput", "&Save As..."), &window);
    save->setObjectName(namePrefix + u"Save"_s);
    auto* close = new QPushButton(QCoreApplication::translate("ChartOutput", "&Close"), &window);
    close->setObjectName(namePrefix + u"Close"_s);
    // window is the context object too, so the connection ends with it. The strings are copied,
    // since the parameters are references that need not outlast this call. The local buttons print
    // and save hide the functions of the same name, hence the ChartOutput:: before the calls.
    QObject::connect(print, &QPushButton::clicked, &window, [&window, &content, documentName, databasePath] {
        ChartOutput::print(&window, content, documentName, databasePath);
    });
    QObject::connect(save, &QPushButton::clicked, &window, [&window, &content, documentName, databasePath] {
        ChartOutput::save(&window, content, documentName, databasePath);
    });
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    // A window of its own has no dialog's Escape: the key closes it as Close does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(print);
    row->addWidget(save);
    row->addWidget(close);
    return row;
}

}
