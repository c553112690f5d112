// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPrintDialog;
class QWidget;

// File > "Print Setup...": the system's printer dialog (printer, paper, orientation, copies), opened
// on the remembered choice; OK remembers what the user chose for Print List and Print Coupon List.
// Without any printer on the system it says so and opens nothing.
namespace PrintSetup {

void run(QWidget* parent);

// Tests may answer the fully built dialog instead of the user: the hook sets what the user would
// on dialog.printer() and returns QDialog::Accepted or QDialog::Rejected.
using DialogHook = std::function<int(QPrintDialog& dialog)>;
void setDialogHook(DialogHook hook);

}
