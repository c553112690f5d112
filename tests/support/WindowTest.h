// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class MainForm;
class QWidget;
class TestFolder;

// Stands in for the user at every message box and input prompt while it lives: records what each
// showed and answers it. Only one may live at a time, as the hooks it sets are the program's only ones.
class MessageRecorder {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    struct Prompt {
        QString title;
        QString label;
    };

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<Box>& boxes() const { return m_boxes; }
    const QList<Prompt>& prompts() const { return m_prompts; }
    QStringList boxTexts() const;
    QStringList promptLabels() const;
    // Forgets what was shown so far; the answers still waiting stay.
    void clear();

    // Boxes take these answers in turn; once they are used up, each box is answered Ok.
    void setBoxAnswers(const QList<QMessageBox::StandardButton>& answers);
    // Every box showing exactly this text gets this answer, ahead of the answers in turn.
    void answerBoxWithText(const QString& text, QMessageBox::StandardButton answer);
    // Prompts take these answers in turn (nullopt: Cancel); once they are used up, answerEveryPrompt's.
    void setPromptAnswers(const QList<std::optional<QString>>& answers);
    void queuePromptAnswer(const std::optional<QString>& answer);
    // The answer of every prompt once those in turn are used up (nullopt, the default: Cancel).
    void answerEveryPrompt(const std::optional<QString>& answer);

private:
    QMessageBox::StandardButton answerBox(QMessageBox& box);
    std::optional<QString> answerPrompt(const QString& title, const QString& label);

    QList<Box> m_boxes;
    QList<Prompt> m_prompts;
    std::deque<QMessageBox::StandardButton> m_boxAnswers;
    QList<std::pair<QString, QMessageBox::StandardButton>> m_answersByText;
    std::deque<std::optional<QString>> m_promptAnswers;
    std::optional<QString> m_everyPromptAnswer;
};

namespace WindowTest {

// Shows the window and waits until it is the active one; false when it never became active.
[[nodiscard]] bool showActive(QWidget& window);

// Makes the main window on the folder into form and brings it up as the user finds it after the
// start: shown and active. prepare runs on the new window before it is shown. False when the
// window never became active.
[[nodiscard]] bool openMainForm(std::unique_ptr<MainForm>& form, const TestFolder& folder,
    const std::function<void(MainForm&)>& prepare = {});

// Waits until the names offered as field's completion are read (they are read on a thread of their
// own); false when they never were.
[[nodiscard]] bool namesRead(QWidget* field);

// Ends the test program with a message naming the control; a missing control leaves nothing to test.
[[noreturn]] void missingControl(const QObject& parent, const QString& name, const char* type);

// The descendant of parent with this type and object name; a missing one fails the test with its name.
template <typename T> T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        missingControl(parent, name, T::staticMetaObject.className());
    return found;
}

}
