// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

struct AppState;
class DatabaseError;
class QAbstractButton;
class QWidget;
class RecordError;
class RecordSource;

// What a page gives the entry of its records: its save rule and its own steps around a line.
class EntryForm {
public:
    // Called after the line is left, told whether it was stored.
    using NextLine = std::function<void(bool stored)>;

    virtual ~EntryForm() = default;
    // Whether what the fields show may be stored; blanks alone never are.
    virtual bool passesSaveRule() const = 0;
    // Finishes the field with the caret as leaving it would (the navigation bar takes no focus,
    // and closing the window moves none).
    virtual void completeFocusedField() = 0;
    // Entry has begun on a fresh line.
    virtual void entryStarted() = 0;
    // Entry has finished: the page returns to its neutral state.
    virtual void entryFinished() = 0;
    // Reads what the next line keeps of this one, before this one is left.
    virtual NextLine carryToNextLine() = 0;
    // The message of a value the table refused, and the fields emptied after it.
    virtual QString refusalText(const RecordError& refused) const = 0;
    virtual void emptyFieldsAfterRefusal() = 0;
    // A failure as entry begins or as the window closes.
    virtual void showFailure(const DatabaseError& error) = 0;
};

// The record entry of a page: its start/finish button, its "Update Record" button, its record
// source and the entry flag that pages 1 and 3 share.
//
// The page's own state is whether its button offers to finish; the flag is one for both pages.
// Finishing entry on one page ends it on the other as well, and Records > "Refresh Records" ends it
// while both buttons keep their captions (endKeepingCaptions): a page's next "Update Record" then
// behaves as outside entry, and a click on its button still finishes.
class EntryMode : public QObject {
    Q_OBJECT
public:
    struct Buttons {
        QAbstractButton* startOrFinish;
        QString startCaption;
        QString finishCaption;
        QAbstractButton* update;
    };

    EntryMode(AppState& state, RecordSource& source, EntryForm& form, QWidget* page, const Buttons& buttons);

    // The shared flag.
    bool isOn() const;

    // "Update Record": during entry the line is stored by the save rule and a fresh one opens;
    // outside it a correction to the row shown is stored as it is.
    void updateRecord();
    // After a choice the record source holds no row; during entry what is typed there is a new
    // line, which the save rule then decides about.
    void takeTypedLine();

    static void endKeepingCaptions(AppState& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startOrFinish();
    void start();
    void finish();
    // False when the table refused a value: the fields are emptied, and running once more drops the
    // emptied line by the save rule.
    bool runUpdateRecord();
    void applySaveRule(bool& store);
    // Closing the main window leaves the held row, so the save rule decides about it then.
    void storePendingOnClose();

    AppState& m_state;
    RecordSource& m_source;
    EntryForm& m_form;
    QWidget* m_page;
    Buttons m_buttons;
    // The page's button offers "Finished Entering".
    bool m_offersFinish = false;
    bool m_watchingWindow = false;
};
