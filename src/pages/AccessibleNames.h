// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace AccessibleNames {

// Gives every control of the three pages the name a screen reader says: the text of the label that
// stands beside it (without its & and a trailing "-->"), or its own text for a button or a check
// box, and the lists a description of what they hold. A control already named keeps its name.
void nameControls(QWidget& pages);

}
