// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/UserError.h"

#include <QString>

// How far a long job has come, and whether the user asked it to stop. The job calls these from
// whatever thread it runs on; an implementation that a window reads must be safe for that.
class Progress {
public:
    virtual ~Progress() = default;

    // A new stage of the job: what it does now, in words for the user, and how many units of work
    // it has (0 when not known beforehand).
    virtual void stage(const QString& what, qint64 total)
    {
        (void)what;
        (void)total;
    }
    // done units of the stage's total are done.
    virtual void advance(qint64 done) { (void)done; }
    // Whether the job is to stop, leaving everything as it was before it began.
    virtual bool stopRequested() const { return false; }

    // Stops the job here when asked to: throws Cancelled.
    void checkStop() const;
};

// The job stopped because the user asked it to; what it had done is undone.
class Cancelled : public UserError {
public:
    Cancelled()
        : UserError(QStringLiteral("Cancelled."))
    {
    }
};

inline void Progress::checkStop() const
{
    if (stopRequested())
        throw Cancelled();
}

// For the calls that take a Progress where nobody watches.
inline Progress& noProgress()
{
    static Progress none;
    return none;
}
