// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QLineEdit;
class QWidget;

// Field behaviours shared by many entry fields, each an event filter owned by its field.
namespace FieldBehaviours {

// The whole text is selected when the user arrives at the field: by Tab, by a click, by an access
// key or because code moved the focus there. An empty field gets the caret at position 0. The
// focus coming back from a popup (the completion list), from the menu bar or with the window's
// activation leaves the text and the caret as they were.
void selectAllOnFocus(QLineEdit* field);

// A typed apostrophe is discarded before it reaches the field; text set by code is not filtered.
void ignoreApostrophe(QLineEdit* field);

// Calls handler when the focus moves from the field to another control of the window. It runs
// before that control handles the event that took the focus (a button's clicked() comes later).
// Not called when the window itself loses activation, a popup opens, or the menu bar takes the
// keyboard: the field keeps the focus then, and a message box shown by the handler does not
// re-enter it.
void onFocusLost(QWidget* field, std::function<void()> handler);

}
