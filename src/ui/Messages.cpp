// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace Messages {

namespace {
// Builds the program's modal message boxes and its text prompt, and returns the user's answer.
// Each dialog is set up completely before its hook is looked at: a hook that is set receives the
// dialog and supplies the answer, so exec() is not reached. The hooks are function-local statics
// shared by all callers, and an empty one means the user is asked.
BoxHook& boxHook()
{
    static BoxHook hook;
    return hook;
}
PromptHook& promptHook()
{
    static PromptHook hook;
    return hook;
}

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
}

QString title()
{
    return u"Provendo List"_s;
}

QMessageBox::StandardButton show(
    QWidget* parent, const QString& text, Icon icon, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(toQt(icon), title(), text, buttons, parent);
    // Plain text is forced because the default format guesses, and could take a text with angle
    // brackets for markup.
    box.setTextFormat(Qt::PlainText);
    if (boxHook())
        return boxHook()(box);
    const int answer = box.exec();
    return QMessageBox::StandardButton(answer);
}

QMessageBox::StandardButton choose(QWidget* parent, const QString& text,
    const QList<std::pair<QMessageBox::StandardButton, QString>>& buttons, Icon icon)
{
    QMessageBox::StandardButtons all;
    // Flags merge, so a button listed twice appears once and keeps the last caption given for it.
    for (const auto& button : buttons)
        all |= button.first;
    QMessageBox box(toQt(icon), title(), text, all, parent);
    box.setTextFormat(Qt::PlainText);
    // The standard buttons' icons (a tick, a cross) would not fit their new captions.
    for (const auto& [button, caption] : buttons) {
        // button() finds only buttons already in the box, so all must reach the constructor first.
        box.button(button)->setText(caption);
        box.button(button)->setIcon(QIcon());
    }
    if (boxHook())
        return boxHook()(box);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton showFailure(
    QWidget* parent, const QString& whatFailed, const UserError& error, Icon icon)
{
    return show(parent, whatFailed + u"\n\n"_s + error.description(), icon);
}

QString prompt(QWidget* parent, const QString& text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title());
    dialog.setLabelText(text);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    // Cancel and an accepted empty field both come back as the empty text, so callers cannot tell
    // them apart.
    if (promptHook())
        return promptHook()(dialog).value_or(QString());
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void setBoxHook(BoxHook hook)
{
    boxHook() = std::move(hook);
}

void setPromptHook(PromptHook hook)
{
    promptHook() = std::move(hook);
}

}
