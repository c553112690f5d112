// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Progress.h"

#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

// A command's long part (seconds at a large history), run on a thread of its own behind a progress
// dialog: what is being done, how far it has come, and a Cancel button. The window goes on painting
// meanwhile; clicks and keys reach only the dialog.
//
// Contract:
// - The job runs on another thread: it touches no widget and opens connections of its own (a
//   connection belongs to the thread that opened it).
// - Cancel asks the job to stop (Progress::stopRequested); the job then undoes what it did and
//   throws Cancelled, or fails in any other way: either counts as cancelled.
// - The dialog shows only once the job has run a moment, so short jobs do not flash it.
namespace LongWork {

// Runs job, waiting for it while the window's events go on; what is the dialog's first text.
// Returns true when the job finished, false when it was cancelled. Throws the job's other failures.
bool run(QWidget* parent, const QString& what, const std::function<void(Progress&)>& job);

// For tests: called on the job's thread at each stage and advance the job reports (stage text,
// units done, units in the stage); returning true presses Cancel at that point.
using StepHook = std::function<bool(const QString& stage, qint64 done, qint64 total)>;
void setStepHook(StepHook hook);
// For tests: called on the window's thread each time the shown dialog is brought up to date.
using DialogHook = std::function<void(QProgressDialog&)>;
void setDialogHook(DialogHook hook);

}
