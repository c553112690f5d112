// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NameCompleter.h"

#include "data/Database.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

bool lessIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

}

QStringList NameCompleter::offered(QStringList names)
{
    // Sorted as the popup searches, so that a prefix's names stand together.
    names.removeIf([](const QString& n) { return n.trimmed().isEmpty(); });
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    const auto end = std::unique(names.begin(), names.end(),
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; });
    names.erase(end, names.end());
    return names;
}

// What a reading gives back to the window's thread.
struct NameCompleter::Reading {
    int generation = 0;
    bool read = false;
    QStringList names;
};

NameCompleter::NameCompleter(QLineEdit* field, const DatabaseLocation& databasePath, Loader loader)
    : QObject(field)
    , m_field(field)
    , m_databasePath(databasePath)
    , m_loader(std::move(loader))
    , m_model(new QStringListModel(this))
    , m_completer(new QCompleter(m_model, this))
{
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    // Not QLineEdit::setCompleter: that writes each highlighted entry into the field, which would
    // change what the user typed before anything was taken.
    m_completer->setWidget(field);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), field,
        [this](const QString& name) { m_field->setText(name); });
    connect(field, &QLineEdit::textEdited, this, &NameCompleter::offer);
    field->installEventFilter(this);
    // Installed after the completer's own filter, so it sees the popup's keys first.
    m_completer->popup()->installEventFilter(this);
}

NameCompleter::~NameCompleter()
{
    if (m_reader) {
        m_reader->disconnect(this);
        m_reader->wait();
        delete m_reader;
    }
}

QStringList NameCompleter::names() const
{
    return m_model->stringList();
}

void NameCompleter::markStale()
{
    m_stale = true;
    ++m_generation;
}

void NameCompleter::add(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    if (m_reader)
        m_added << name;
    if (!m_stale)
        insertName(name);
}

void NameCompleter::insertName(const QString& name)
{
    int row = 0;
    {
        // A copy of the model's list, gone before the insert so that the model's own does not detach.
        const QStringList names = m_model->stringList();
        const auto at = std::lower_bound(names.cbegin(), names.cend(), name, lessIgnoringCase);
        if (at != names.cend() && QString::compare(*at, name, Qt::CaseInsensitive) == 0)
            return;
        row = int(at - names.cbegin());
    }
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), name);
}

void NameCompleter::startReading()
{
    if (m_reader)
        return;
    auto reading = std::make_shared<Reading>();
    reading->generation = m_generation;
    m_added.clear();
    m_reader = QThread::create([reading, path = m_databasePath, loader = m_loader] {
        try {
            Database own;
            own.open(path);
            reading->names = offered(loader(own));
            reading->read = true;
        } catch (const DatabaseError&) {
            // Completion is an aid: the read that failed is tried again at the next focus, and the
            // commands that need the database say what went wrong.
        }
    });
    connect(m_reader, &QThread::finished, this, [this, reading] { readingEnded(reading); });
    m_reader->start();
}

void NameCompleter::readingEnded(const std::shared_ptr<Reading>& reading)
{
    m_reader->wait();
    delete m_reader;
    m_reader = nullptr;
    const QStringList added = std::exchange(m_added, {});
    if (reading->generation != m_generation || !reading->read) {
        // Out of date or failed: read again while the field is in use, else at its next focus.
        if (reading->read && m_field->hasFocus())
            startReading();
        return;
    }
    m_model->setStringList(reading->names);
    for (const QString& name : added)
        insertName(name);
    m_stale = false;
    emit namesRead();
    if (std::exchange(m_offerWhenRead, false) && m_field->hasFocus())
        offer(m_field->text());
}

void NameCompleter::offer(const QString& typed)
{
    if (m_stale) {
        m_offerWhenRead = true;
        startReading();
        return;
    }
    if (typed.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->setCompletionPrefix(typed);
    if (m_completer->completionCount() == 0) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->complete();
    // Nothing is highlighted until the user moves into the list.
    m_completer->popup()->setCurrentIndex({});
}

bool NameCompleter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::FocusIn && m_stale)
        startReading();
    if (watched != m_completer->popup() || event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Tab takes the entry the user moved to, as Enter does, and then moves on as Tab does.
        const QModelIndex chosen = m_completer->popup()->currentIndex();
        m_completer->popup()->hide();
        if (chosen.isValid())
            m_field->setText(chosen.data(m_completer->completionRole()).toString());
        QCoreApplication::sendEvent(m_field, event);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Moving in the list and taking or leaving it: the completer's own handling.
        return false;
    default:
        // The completer would hand other keys to the field past the field's own filters (the
        // apostrophe rule among them); sent here they pass through them.
        QCoreApplication::sendEvent(m_field, event);
        return true;
    }
}
