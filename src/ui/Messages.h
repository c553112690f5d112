// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/UserError.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

// Every message box and input prompt of the program goes through here, so each carries the
// program's title. Tests may set a hook that answers the fully built box instead of the user.
namespace Messages {

QString title();

enum class Icon { None, Information, Exclamation, Critical, Question };

// Shows text in a modal box; returns the button pressed (Escape or the close box give the
// escape button, Cancel or No where present).
QMessageBox::StandardButton show(QWidget* parent, const QString& text, Icon icon = Icon::None,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// The same box with its buttons captioned (access keys included) as given; the answer is still the
// standard button pressed.
QMessageBox::StandardButton choose(QWidget* parent, const QString& text,
    const QList<std::pair<QMessageBox::StandardButton, QString>>& buttons, Icon icon = Icon::Question);

// What failed, an empty line, and the failure's own description.
QMessageBox::StandardButton showFailure(
    QWidget* parent, const QString& whatFailed, const UserError& error, Icon icon = Icon::Critical);

// The input prompt: returns the typed text, or the empty text on Cancel.
QString prompt(QWidget* parent, const QString& text);

using BoxHook = std::function<QMessageBox::StandardButton(QMessageBox&)>;
using PromptHook = std::function<std::optional<QString>(QInputDialog&)>; // nullopt: Cancel
void setBoxHook(BoxHook hook);
void setPromptHook(PromptHook hook);

}
