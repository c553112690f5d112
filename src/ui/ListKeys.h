// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QListWidget;

namespace ListKeys {

// The keyboard of a list: the focus arriving selects nothing, the arrow keys (and the other keys
// that move the current entry) move its highlight without choosing, and Enter or Space chooses the
// entry highlighted: it becomes the selected entry and choose runs. The mouse is left as it was.
// A highlight moved but never chosen goes back to the entry chosen before when the focus leaves
// the list, so that what the list shows selected is always what the page shows.
void chooseWithEnter(QListWidget* list, std::function<void()> choose);

}
