// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The system's file dialogs for the commands that read or write a file the user names.
namespace FileChooser {

struct Request {
    bool save = false;
    QString caption;
    // The folder and name offered first.
    QString suggested;
    // As QFileDialog takes it: "PNG image (*.png);;PDF document (*.pdf)".
    QString filter;
};

// The chosen path, or the empty text when the user cancelled. A name typed without a suffix gets
// the first suffix of the chosen filter, inside the dialog, so that the question whether to
// replace an existing file is asked about the whole name.
QString chooseFile(QWidget* parent, const Request& request);

// Tests answer in place of the user: the hook returns the path (empty: Cancel).
using Hook = std::function<QString(const Request&)>;
void setHook(Hook hook);

}
