// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include "ui/NameCompleter.h"

#include <QCompleter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFocusEvent>
#include <QProcess>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BenchRows {

// Takes its values by copy, so the sort leaves the caller's order alone. An even count averages
// the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5. There must be at
// least one value.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of k runs of action, in ms; before and after run untimed around each run.
double timed(int k, const Step& action, const Step& before, const Step& after)
{
    QVector<double> runs;
    for (int i = 0; i < k; ++i) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        action();
        // Read before after() runs, so restoring state is not counted; the division turns
        // nanoseconds into ms.
        runs << double(timer.nsecsElapsed()) / 1e6;
        if (after)
            after();
        // Painting and deferred deletions are not part of the action; they run between the runs.
        QCoreApplication::processEvents();
    }
    return median(runs);
}

Scenario stallRow(const QString& name, qint64 rows, const std::function<bool()>& ready, const Step& program,
    const Step& programBefore, const Step& programAfter, const Step& bare, const Step& bareAfter)
{
    // Shared because the step that appends a stall and the figure that takes the median are
    // separate closures, both of which outlive this call inside the returned Scenario.
    auto programStalls = std::make_shared<QVector<double>>();
    auto bareStalls = std::make_shared<QVector<double>>();
    Scenario row { .name = name, .rows = rows, .ready = ready };
    row.program = { .step = [program, programStalls] { *programStalls << longestStallMs(program); },
        .before = programBefore,
        .after = programAfter };
    row.bare = { .step = [bare, bareStalls] { *bareStalls << longestStallMs(bare); }, .after = bareAfter };
    row.note = u"ms: the longest gap between two ticks of a 1 ms timer; bare: on the window's thread"_s;
    row.programFigure = [programStalls] { return median(*programStalls); };
    row.bareFigure = [bareStalls] { return median(*bareStalls); };
    return row;
}

// sqlite3 -csv writing the rows of sql to path: the bare export.
void sqliteCsv(const QString& database, const QString& sql, const QString& path)
{
    static const QString tool = QStandardPaths::findExecutable(u"sqlite3"_s);
    QProcess process;
    process.setStandardOutputFile(path);
    process.start(tool, { u"-csv"_s, u"-header"_s, database, sql });
    process.waitForFinished(-1);
}

void chooseComboEntry(QComboBox* combo, int index)
{
    // findText() answers -1 for a text that is not there; such a choice is ignored.
    if (index < 0 || index >= combo->count())
        return;
    const bool down = index > 0;
    {
        // The neighbour is set silently and the blocker ends before the key press, so the press
        // alone raises signals. Index 3 starts from 2 and goes Down; index 0 starts from 1 and
        // goes Up.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(down ? index - 1 : std::min(1, combo->count() - 1));
    }
    QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
}

void firstUse(QLineEdit* field)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &in);
}

// Waits until the field's names, read on a thread of their own, are offered.
void namesOffered(QLineEdit* field)
{
    auto* names = field->findChild<NameCompleter*>();
    if (!names || names->isReady())
        return;
    QEventLoop read;
    QObject::connect(names, &NameCompleter::namesRead, &read, &QEventLoop::quit);
    // Bounds the wait at 60 s: if the names never arrive, the loop still quits and the caller goes
    // on.
    QTimer::singleShot(60000, &read, &QEventLoop::quit);
    read.exec();
}

bool completionBuilt(const Bench& b)
{
    return b.page1 && b.itemField && b.brandField && b.itemField->findChild<QCompleter*>();
}

// A menu command counts as built when it answers with a message box.
bool menuBuilt(const Bench& b, QAction* action)
{
    if (!action || !b.page1)
        return false;
    // Emptied first, so a box left by an earlier command cannot pass for this one's answer. The
    // command really runs here, with its effects.
    lastBox.clear();
    action->trigger();
    return !lastBox.isEmpty();
}

Scenario storeRow(const QString& what, qint64 rows, const Step& program, const Step& bare)
{
    return {
        .name = u"store: "_s + what, .rows = rows, .program = { .step = program }, .bare = { .step = bare }
    };
}

double longestStallMs(const Step& work)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    work();
    // Counts the stretch after the last tick. Work that never enters the event loop lets no tick
    // through, so its whole duration becomes the stall; ticks at 1 and 2 ms followed by 40 ms of
    // blocking give 40.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return double(longest) / 1e6;
}

}
