// SPDX-License-Identifier: GPL-3.0-or-later
// A process for the crash tests to kill. It says what it has done on stdout and then waits.
//
//   reliability_child store FOLDER ITEM    main window on FOLDER, one receipt line entered and
//                                          "&Update Record" clicked; prints "stored"
//   reliability_child writer FOLDER COUNT  a transaction of COUNT purchases begun and left open;
//                                          prints "inserted"
//   reliability_child outofmemory FOLDER   main window on FOLDER, a receipt line typed but not stored,
//                                          then an event whose handler throws std::bad_alloc; prints
//                                          "posted", and each box shown as "box: TITLE|ICON|TEXT"
//   reliability_child receipt FOLDER IMAGE main window on FOLDER, "Enter Receipt from Image..." on
//                                          IMAGE; prints "reading", then File > Exit is chosen
#include "app/Application.h"
#include "app/MainForm.h"
#include "data/Database.h"
#include "pages/ReceiptImport.h"
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTimer>

#include <cstdio>
#include <new>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

void say(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int store(const QString& folder, const QString& item)
{
    Messages::setBoxHook([](QMessageBox& box) {
        std::fprintf(stdout, "message: %s\n", qPrintable(box.text()));
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    MainForm form(folder);
    form.show();
    const auto button = [&](const QString& name) { return form.findChild<QAbstractButton*>(name); };
    const auto field = [&](const QString& name) { return form.findChild<QLineEdit*>(name); };
    button(u"t0StartTransaction"_s)->click();
    field(u"t0txtItem"_s)->setText(item);
    field(u"t0txtPrice"_s)->setText(u"2.50"_s);
    field(u"t0txtQuantity"_s)->setText(u"1"_s);
    button(u"t0UpdateRecord"_s)->click();
    say("stored");
    return QApplication::exec();
}

int writer(const QString& folder, int count)
{
    Database db;
    db.open(folder + QLatin1String(Database::fileName));
    // A small page cache makes the transaction spill into the file itself before it commits.
    db.execute(u"PRAGMA cache_size = 10"_s);
    if (!db.connection().transaction())
        return 2;
    for (int i = 0; i < count; ++i)
        db.execute(
            u"INSERT INTO Purchase (Purchase_Date, Item, Brand, Price) VALUES ('2001-01-01', ?, ?, 1)"_s,
            { u"Killed %1"_s.arg(i), QString(200, u'b') });
    say("inserted");
    return QApplication::exec();
}

// Its handler fails as one does when an allocation fails.
class Exhausting : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::bad_alloc();
        return QObject::event(event);
    }
};

int outOfMemory(const QString& folder)
{
    Messages::setBoxHook([](QMessageBox& box) {
        std::fprintf(stdout, "box: %s|%d|%s\n", qPrintable(box.windowTitle()), int(box.icon()),
            qPrintable(box.text()));
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    MainForm form(folder);
    form.show();
    form.findChild<QAbstractButton*>(u"t0StartTransaction"_s)->click();
    form.findChild<QLineEdit*>(u"t0txtItem"_s)->setText(u"Unstored Milk"_s);
    form.findChild<QLineEdit*>(u"t0txtPrice"_s)->setText(u"2.50"_s);

    Exhausting exhausting;
    QCoreApplication::postEvent(&exhausting, new QEvent(QEvent::User));
    // Queued after the failing event: shows whether the program went on.
    QMetaObject::invokeMethod(
        &form, [] { say("went on"); }, Qt::QueuedConnection);
    say("posted");
    return QApplication::exec();
}
int receipt(const QString& folder, const QString& image)
{
    Messages::setBoxHook([](QMessageBox& box) {
        std::fprintf(stdout, "message: %s\n", qPrintable(box.text()));
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    MainForm form(folder);
    form.show();
    ReceiptImport::setFileHook([image](QFileDialog&) { return std::optional<QString>(image); });
    form.findChild<QAction*>(u"mnuEnterReceiptImage"_s)->trigger();
    if (!form.receiptImport()->isReading())
        return 3;
    say("reading");
    // The user leaves while the image is still being read.
    QTimer::singleShot(300, &form, [&form] { form.findChild<QAction*>(u"mnuExit"_s)->trigger(); });
    return QApplication::exec();
}

}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    const QStringList args = QApplication::arguments();
    try {
        if (args.size() == 4 && args.at(1) == u"store"_s)
            return store(args.at(2), args.at(3));
        if (args.size() == 4 && args.at(1) == u"writer"_s)
            return writer(args.at(2), args.at(3).toInt());
        if (args.size() == 3 && args.at(1) == u"outofmemory"_s)
            return outOfMemory(args.at(2));
        if (args.size() == 4 && args.at(1) == u"receipt"_s)
            return receipt(args.at(2), args.at(3));
    } catch (const DatabaseError& error) {
        std::fprintf(stdout, "failed: %s\n", error.what());
        return 1;
    }
    std::fputs(
        "usage: reliability_child store FOLDER ITEM | writer FOLDER COUNT | outofmemory FOLDER | receipt "
        "FOLDER IMAGE\n",
        stderr);
    return 2;
}
