// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTest.h"

#include "TestFolder.h"

#include "app/MainForm.h"
#include "ui/Messages.h"
#include "ui/NameCompleter.h"

#include <QInputDialog>
#include <QTest>
#include <QWidget>

// Answers the program's message boxes and prompts from prepared replies, and brings windows to a
// state that tests can work on. The constructor sets two hooks in Messages that lead to answerBox
// and answerPrompt, which first record what was shown and then choose the reply. Both hooks hold
// this, so the recorder has to live as long as dialogs can appear. The WindowTest functions build
// and show the main window, wait on the event loop and end the program when a control is missing.
MessageRecorder::MessageRecorder()
{
    Messages::setBoxHook([this](QMessageBox& box) { return answerBox(box); });
    // The answer is typed into the prompt's own line, so that its limits apply as they do for a user.
    Messages::setPromptHook([this](QInputDialog& dialog) -> std::optional<QString> {
        const std::optional<QString> answer = answerPrompt(dialog.windowTitle(), dialog.labelText());
        if (!answer)
            return std::nullopt;
        dialog.setTextValue(*answer);
        return dialog.textValue();
    });
}

MessageRecorder::~MessageRecorder()
{
    // Hooks left in place would call into a destroyed recorder.
    Messages::setBoxHook({});
    Messages::setPromptHook({});
}

QStringList MessageRecorder::boxTexts() const
{
    QStringList texts;
    for (const Box& box : m_boxes)
        texts << box.text;
    return texts;
}

QStringList MessageRecorder::promptLabels() const
{
    QStringList labels;
    for (const Prompt& prompt : m_prompts)
        labels << prompt.label;
    return labels;
}

void MessageRecorder::clear()
{
    m_boxes.clear();
    m_prompts.clear();
}

void MessageRecorder::setBoxAnswers(const QList<QMessageBox::StandardButton>& answers)
{
    m_boxAnswers.assign(answers.begin(), answers.end());
}

void MessageRecorder::answerBoxWithText(const QString& text, QMessageBox::StandardButton answer)
{
    for (auto& [known, button] : m_answersByText) {
        // Replacing the button keeps one entry for each text, so answerBox finds the latest answer
        // at its first match.
        if (known == text) {
            button = answer;
            return;
        }
    }
    m_answersByText.append({ text, answer });
}

void MessageRecorder::setPromptAnswers(const QList<std::optional<QString>>& answers)
{
    m_promptAnswers.assign(answers.begin(), answers.end());
}

void MessageRecorder::queuePromptAnswer(const std::optional<QString>& answer)
{
    m_promptAnswers.push_back(answer);
}

void MessageRecorder::answerEveryPrompt(const std::optional<QString>& answer)
{
    m_everyPromptAnswer = answer;
}

QMessageBox::StandardButton MessageRecorder::answerBox(QMessageBox& box)
{
    m_boxes.append({ box.windowTitle(), box.text(), box.icon(), box.standardButtons() });
    // A match by text takes nothing from the queue: with Yes and No waiting, the next other box
    // still gets Yes.
    for (const auto& [text, button] : std::as_const(m_answersByText)) {
        if (text == box.text())
            return button;
    }
    if (m_boxAnswers.empty())
        return QMessageBox::Ok;
    const QMessageBox::StandardButton answer = m_boxAnswers.front();
    m_boxAnswers.pop_front();
    return answer;
}

std::optional<QString> MessageRecorder::answerPrompt(const QString& title, const QString& label)
{
    m_prompts.append({ title, label });
    if (m_promptAnswers.empty())
        return m_everyPromptAnswer;
    // A queued nullopt is used up like other answers; only an empty queue leads to
    // m_everyPromptAnswer.
    const std::optional<QString> answer = m_promptAnswers.front();
    m_promptAnswers.pop_front();
    return answer;
}

namespace WindowTest {

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool openMainForm(
    std::unique_ptr<MainForm>& form, const TestFolder& folder, const std::function<void(MainForm&)>& prepare)
{
    form = std::make_unique<MainForm>(
        folder.path(), nullptr, folder.onServer() ? folder.databaseLocation() : QString());
    // Calling an empty std::function would throw.
    if (prepare)
        prepare(*form);
    return showActive(*form);
}

bool namesRead(QWidget* field)
{
    const auto* names = field ? field->findChild<NameCompleter*>() : nullptr;
    // A null field, or one without a completer, gives false at once; otherwise the wait lasts up
    // to 5 seconds.
    return names && QTest::qWaitFor([names] { return names->isReady(); }, 5000);
}

void missingControl(const QObject& parent, const QString& name, const char* type)
{
    // qFatal does not return, so child() can hand out its pointer without a null case.
    qFatal("%s has no %s named \"%s\"", parent.metaObject()->className(), type, qPrintable(name));
}

}
