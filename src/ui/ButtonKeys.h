// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;

// A button acts on the key itself. Qt clicks a button from a 100 ms timer after its access key
// (and a message box's plain letter), and after Space only once the key is let go; keys typed
// meanwhile went to the field that had the focus, not to the one the command gives it. With these
// keys the command has run before the next key is read; Enter already clicks at once.
namespace ButtonKeys {

// For every window of the application, from now on; calling it again does nothing more.
void actAtOnce();

// The button takes the focus on its access key, as a click would, before it acts: the field left
// behind is done with first. Other buttons leave the focus where it was, as Qt does.
void takeFocusOnAccessKey(QAbstractButton* button);

}
