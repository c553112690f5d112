// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QMenuBar;
class QWidget;

namespace AccessKeys {

// On each page, a label's access key gives way to the same key of a menu-bar title or of a button on
// that page: Alt+F opens File and Alt+E presses "&Enter Coupons" wherever a label also says &F or
// &E. The label keeps its caption (the letter stays underlined); it no longer takes the key.
void yieldLabelsToCommands(const QMenuBar* menuBar, const QList<QWidget*>& pages);

}
