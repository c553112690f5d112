// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QHBoxLayout;
class QWidget;

// Print and Save of the chart windows: what they show (content: the chart and the figures with it),
// fitted to the page or written as an image.
namespace ChartOutput {

// Asks for a file name and writes content there, as a PDF when the name ends in .pdf, otherwise as a
// PNG image. A failure is shown; nothing is left half written.
// The database file (databasePath) is never written over.
void save(QWidget* parent, QWidget& content, const QString& suggestedName, const QString& databasePath);
// Writes content to path as above. Throws FileError.
void write(QWidget& content, const QString& path);

// Prints content on one page of the printer chosen in Print Setup (else the system's default),
// after the ready question; a job the print server refuses is shown with its reason. Without a
// printer it says so and offers to save content as a PDF file (as save does, a .pdf name suggested).
void print(QWidget* parent, QWidget& content, const QString& documentName, const QString& databasePath);

// The row of buttons under a chart window: "&Print...", "&Save As..." (save and print above, on
// content, named documentName) and "&Close", right-aligned; the buttons' object names begin with
// namePrefix ("…Print", "…Save", "…Close"). Escape closes the window as Close does.
QHBoxLayout* buttonRow(QWidget& window, QWidget& content, const QString& documentName,
    const QString& databasePath, const QString& namePrefix);

}
