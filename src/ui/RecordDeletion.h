// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DeletedRows.h"
#include "data/RecordSource.h"
#include "data/TableRows.h"

#include <QString>

#include <functional>

class QWidget;

// The Records menu's Delete and Undo Delete of a page's records, written once for the pages: the
// record shown is deleted through the page's record source (and so its store) and put back through
// the store, the last deleted first. What differs between the pages is given here.
class RecordDeletion {
public:
    struct Page {
        // A record, and the records, as the messages name them: "purchase", "purchases".
        QString one;
        QString many;
        // What to say when the record being entered cannot be dropped.
        QString enteredNotDropped;
        // Drops the record being entered (never stored) and begins a fresh one. Throws DatabaseError.
        std::function<void()> dropEntered;
        // Reads the page's lists again.
        std::function<void()> refill;
        // Brings the page's lists and count up to date after a deletion and the re-run of its query.
        std::function<void(bool noneLeft)> afterDelete;
        // What to say of the record put back.
        std::function<QString(const StoredRow&)> putBackText;
    };

    // Messages are shown in the window of page.
    RecordDeletion(RecordSource& source, TableRows& rows, QWidget* page, Page details);

    // Delete, of the record the source shows.
    void deleteShown();
    bool canUndo() const { return !m_deleted.isEmpty(); }
    // Undo Delete.
    void undo();
    void forget() { m_deleted.clear(); }

private:
    RecordSource& m_source;
    QWidget* m_widget;
    DeletedRows m_deleted;
    Page m_page;
};
