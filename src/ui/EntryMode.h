#pragma once

#include <QString>

struct AppState;
class QAbstractButton;

// A page's entry mode: its start/finish button and the entry flag that pages 1 and 3 share.
//
// The page's own state is whether its button offers to finish; the flag is one for both pages.
// Finishing entry on one page ends it on the other as well, and Records > "Refresh Records" ends it
// while both buttons keep their captions (endKeepingCaptions): a page's next "Update Record" then
// behaves as outside entry, and a click on its button still finishes.
class EntryMode {
public:
    EntryMode(
        AppState& state, QAbstractButton* button, const QString& startCaption, const QString& finishCaption);

    // The shared flag.
    bool isOn() const;
    // The page's button offers "Finished Entering".
    bool offersFinish() const { return m_offersFinish; }

    // Sets the flag. The button follows once the page's start steps have worked (showStarted()).
    void turnOn();
    void showStarted();
    // Clears the flag and gives the button its start caption again.
    void finish();
    // A start that failed: the flag as before the click, the button unchanged.
    void cancelStart();

    static void endKeepingCaptions(AppState& state);

private:
    AppState& m_state;
    QAbstractButton* m_button;
    QString m_startCaption;
    QString m_finishCaption;
    bool m_offersFinish = false;
};
