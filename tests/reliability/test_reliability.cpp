// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeavyPdf.h"
#include "RecordingPrinter.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "ocr/ReceiptReader.h"
#include "pages/CouponsPage.h"
#include "pages/PurchasesPage.h"
#include "pages/ShoppingPage.h"
#include "printing/ListPrinting.h"
#include "printing/QtLinePrinter.h"
#include "reports/DueWindow.h"
#include "text/Clock.h"
#include "text/DateText.h"
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The texts every field is given. Some are numbers or dates, most are not.
struct Input {
    const char* name;
    QString text;
};

QList<Input> inputs()
{
    QString nul = u"a"_s;
    nul += QChar(0);
    nul += u"b"_s;
    return {
        { "100,000 letters", QString(100000, u'x') },
        { "100,000 digits", QString(100000, u'9') },
        { "control characters", u"a\tb\u0001c\u001f\u007fd"_s },
        { "NUL", nul },
        { "line end", u"a\r\nb"_s },
        { "non-Latin", u"Молоко 牛奶 ミルク لبن"_s },
        { "emoji", u"🥛🍞👨‍👩‍👧"_s },
        { "quotes and apostrophes", u"He said \"2 for 1\", it's O'Brien's"_s },
        { "statement text", u"'; DROP TABLE Purchase; --"_s },
        { "1e308", u"1e308"_s },
        { "1e999", u"1e999"_s },
        { "-0", u"-0"_s },
        { "NaN", u"NaN"_s },
        { "02/29/23", u"02/29/23"_s },
        { "00/00/00", u"00/00/00"_s },
        { "12/31/9999", u"12/31/9999"_s },
        { "1/1/1", u"1/1/1"_s },
        { "02/29/2024", u"02/29/2024"_s },
        { "blanks around a number", u" 7 "_s },
        { "12.5", u"12.5"_s },
    };
}

// What a number field stores of each input, as the database gives it back; absent: refused.
std::optional<QString> storedNumber(const QString& input)
{
    static const QHash<QString, QString> stored {
        { u"1e308"_s, u"1e+308"_s },
        { u"-0"_s, u"0"_s },
        { u" 7 "_s, u"7"_s },
        { u"12.5"_s, u"12.5"_s },
    };
    const auto it = stored.find(input);
    return it == stored.end() ? std::nullopt : std::optional<QString>(*it);
}

std::optional<QString> storedDate(const QString& input)
{
    static const QHash<QString, QString> stored {
        { u"12/31/9999"_s, u"9999-12-31"_s },
        { u"02/29/2024"_s, u"2024-02-29"_s },
    };
    const auto it = stored.find(input);
    return it == stored.end() ? std::nullopt : std::optional<QString>(*it);
}

enum class Kind { Text, Number, Date };

// QLineEdit holds at most this many characters: a longer paste is cut to it on the screen.
constexpr int fieldLimit = 32767;

// What a text field stores: what the field shows.
std::optional<QString> expectedStored(Kind kind, const QString& input)
{
    switch (kind) {
    case Kind::Number:
        return storedNumber(input);
    case Kind::Date:
        return storedDate(input);
    case Kind::Text:
        break;
    }
    return input.left(fieldLimit);
}

// A text as the list file holds it, worked out character by character: a control character is a
// blank, Latin-1 stays, the Windows-1252 letters of 0x80-0x9F take their codes, anything else is '?'.
QByteArray inListFile(const QString& text)
{
    static const QHash<char32_t, char> windowsLetters { { U'€', '\x80' }, { U'—', '\x97' },
        { U'œ', '\x9c' } };
    QByteArray bytes;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || c == 0x7f)
            bytes += ' ';
        else if (windowsLetters.contains(c))
            bytes += windowsLetters.value(c);
        else if (c < 0x80 || (c >= 0xa0 && c < 0x100))
            bytes += char(c);
        else
            bytes += '?';
    }
    return bytes;
}

// Every row of every table, in key order, for comparing before and after; skipRow leaves out the
// rows of Purchase or Coupon with a larger ID (the ones a test adds).
QStringList snapshot(const TestFolder& folder, qint64 lastPurchase = -1, qint64 lastCoupon = -1)
{
    QStringList all;
    const auto table = [&](const QString& name, qint64 last) {
        const QString sql = last < 0 ? u"SELECT * FROM %1 ORDER BY 1"_s.arg(name)
                                     : u"SELECT * FROM %1 WHERE ID <= ? ORDER BY 1"_s.arg(name);
        all << name;
        all << folder.rows(sql, last < 0 ? QVariantList() : QVariantList { last });
    };
    table(u"Purchase"_s, lastPurchase);
    table(u"Coupon"_s, lastCoupon);
    table(u"Instruct"_s, -1);
    return all;
}

// Reads a child's output until it holds want or the time is up.
bool waitForOutput(QProcess& process, QByteArray& output, const QByteArray& want, int ms = 30000)
{
    QDeadlineTimer deadline(ms);
    while (!output.contains(want)) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return output.contains(want);
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    return true;
}

// The immutable attribute makes a file or folder unwritable even for root, which chmod does not;
// it needs the right to set it and a file system that has it.
bool setImmutable(const QString& path, bool on)
{
    QProcess chattr;
    chattr.start(u"chattr"_s, { on ? u"+i"_s : u"-i"_s, path });
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit
        && chattr.exitCode() == 0;
}

enum class Fault { Locked, Junk, Deleted, ReadOnlyFile, ReadOnlyFolder };

// The list-file commands of pages 2 and 3, as the full-disk and plain-file cases run them.
enum class ListCommand { StartNew, Save, Complete, PrintList, PrintCoupons, AddDue, AddDueNewList };

const QString readyQuestion = u"Make sure that your printer is ready."_s;

// A small tmpfs mounted over the program folder, holding copies of the files the folder held, so
// that the folder's disk can be filled. Needs root (CAP_SYS_ADMIN).
class SmallDisk {
public:
    // An empty error() when the disk is in place.
    explicit SmallDisk(const QString& folder)
        : m_folder(folder)
    {
        QDir dir(folder);
        QList<std::pair<QString, QByteArray>> files;
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                m_error = u"cannot read "_s + name;
                return;
            }
            files.append({ name, file.readAll() });
        }
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=512k,mode=0700")
            != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
        for (const auto& [name, bytes] : files) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                m_error = u"cannot copy "_s + name;
                return;
            }
        }
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString error() const { return m_error; }

    // Takes every free block with a filler file; false when blocks stay free.
    bool fill()
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) { }
        filler.close();
        struct statvfs disk { };
        return ::statvfs(QFile::encodeName(m_folder).constData(), &disk) == 0 && disk.f_bavail == 0;
    }
    bool makeRoom() { return QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return m_folder + u"filler.bin"_s; }

    QString m_folder;
    QString m_error;
    bool m_mounted = false;
};

// Ends the test program when what it guards has not returned in time: an open() that waits on a
// FIFO cannot be interrupted from the thread it blocks, and would otherwise stop the whole suite.
class Watchdog {
public:
    Watchdog(const QByteArray& what, std::chrono::seconds limit)
        : m_thread([this, what, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_finished; }))
                qFatal("%s did not return within %d seconds", what.constData(), int(limit.count()));
        })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// What stands where a list file or PDF should be.
enum class Special { Fifo, Device, Folder, Link };

// The entry at path as lstat() sees it, with a folder's names or a link's target and the bytes
// of what it points to: equal before and after when nothing was written through it.
QString entryDigest(const QString& path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return u"missing"_s;
    const QFileInfo info(path);
    if (S_ISLNK(st.st_mode)) {
        QFile target(info.symLinkTarget());
        const QByteArray bytes
            = target.open(QIODevice::ReadOnly) ? target.readAll() : QByteArray("<unreadable>");
        return u"link to %1 holding %2"_s.arg(info.symLinkTarget(), QString::fromLatin1(bytes.toHex()));
    }
    if (S_ISDIR(st.st_mode))
        return u"folder holding "_s
            + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u',');
    if (S_ISFIFO(st.st_mode))
        return u"FIFO"_s;
    if (S_ISCHR(st.st_mode))
        return u"character device %1"_s.arg(qulonglong(st.st_rdev));
    return u"other, mode %1"_s.arg(st.st_mode, 0, 8);
}

// Puts special at path (which must not exist); an empty text when done, else why not.
QString makeSpecial(Special special, const QString& path, const QString& outsideFile)
{
    const QByteArray name = QFile::encodeName(path);
    switch (special) {
    case Special::Fifo:
        return ::mkfifo(name.constData(), 0666) == 0 ? QString() : u"mkfifo failed"_s;
    case Special::Device:
        // A twin of /dev/null: writes to it would vanish without a trace but for the page's state.
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
            ? QString()
            : u"mknod of a character device needs root (CAP_MKNOD): %1"_s.arg(
                QString::fromLocal8Bit(std::strerror(errno)));
    case Special::Folder: {
        if (!QDir().mkdir(path))
            return u"mkdir failed"_s;
        QFile inside(path + u"/inside.txt"_s);
        return inside.open(QIODevice::WriteOnly) && inside.write("kept") == 4 ? QString()
                                                                              : u"cannot write inside.txt"_s;
    }
    case Special::Link:
        return QFile::link(outsideFile, path) ? QString() : u"symlink failed"_s;
    }
    return u"unknown kind"_s;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}

class TestReliability : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void badInputPurchases_data();
    void badInputPurchases();
    void badInputShopping_data();
    void badInputShopping();
    void badInputCoupons_data();
    void badInputCoupons();

    void renamePrompt_data();
    void renamePrompt();
    void changeDatePrompt_data();
    void changeDatePrompt();

    void faultsWhileEntering_data();
    void faultsWhileEntering();
    void faultsInRecordsCommands_data();
    void faultsInRecordsCommands();
    void listFileInReadOnlyFolder();
    void printCouponListInReadOnlyFolder();
    void listCommandsOnFullDisk_data();
    void listCommandsOnFullDisk();
    void listFilesThatAreNotPlain_data();
    void listFilesThatAreNotPlain();
    void hardLinkedListLeftAsItIs_data();
    void hardLinkedListLeftAsItIs();
    void printListReadsTheFileItChecked();
    void couponListKeptWhenThePdfCannotBeWritten();

    void killedAfterUpdateKeepsLine();
    void exitWhileReadingReceiptEnds();
    void killedWriterIsRolledBackAtStart();
    void secondWriterWhileRunning();
    void outOfMemoryEndsWithAMessage();

private:
    void open(int tab) { QVERIFY(openWindow(tab)); }
    const QList<MessageRecorder::Box>& shown() const { return m_messages->boxes(); }
    // Pastes text over the whole content of a field, as a user does with Ctrl+V.
    void paste(const QString& name, const QString& text);
    void addInputRows(const QStringList& fields, const QList<Kind>& kinds);
    // Answers the next prompt with text, put through the prompt's own line edit.
    void answerPrompt(const QString& text);
    QString integrity() const { return m_folder->value(u"PRAGMA integrity_check"_s); }
    // The fault cases: one row per kind (a page or a command, numbered from 0 in the order of
    // prefixes) and fault.
    void addFaultRows(const QStringList& prefixes);
    // Brings the fault on the running program's database or folder; sets m_noImmutable when
    // chattr cannot make it read-only here.
    void beginFault(Fault fault);
    // Takes it away again: the lock ends, the file is put back, the attribute is cleared.
    void endFault(Fault fault);
    // What a failed case left behind.
    void undoFaults();
    // t0StartNew's caption, the list total and the items list: what the list commands advance.
    QStringList shoppingState();
    static QString listEntries(const QListWidget* list);
    // Start New List, then Milk saved to the list: a total of 2.50.
    void startListWithMilk();
    // Soap, bought every two weeks, is due; What's Due is open on it.
    void openDueWithSoap();
    void runCommand(ListCommand command);
    // The boxes shown but the ready question and the note that a PDF was written.
    QStringList failuresShown() const;

    qint64 m_lastPurchase = 0;
    qint64 m_lastCoupon = 0;
    std::unique_ptr<QProcess> m_locker;
    QByteArray m_databaseBytes;
    QString m_immutablePath;
    bool m_noImmutable = false;
    // Unmounted in cleanup(), once the window has closed the database and before the folder goes.
    std::unique_ptr<SmallDisk> m_disk;
};

void TestReliability::init()
{
    beginWindowTest();
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, QVariant(), 1, 2.5, 2.5);
    m_folder->addPurchase(u"1996-03-08"_s, u"Bread"_s, u"Acme"_s, 2, 1.25, 2.5);
    m_lastPurchase = m_folder->addPurchase(u"1996-03-08"_s, u"Cola [6]"_s, u"Fizz"_s, 1, 3, 3, true);
    m_lastCoupon = m_folder->addCoupon(u"Milk"_s, u"Dairy Co"_s, u"ABC"_s, 0.5, u"1999-12-31"_s);
}

void TestReliability::cleanup()
{
    undoFaults();
    // The window lets go of the database before the small disk under the folder is unmounted.
    m_form.reset();
    m_disk.reset();
    endWindowTest();
}

void TestReliability::paste(const QString& name, const QString& text)
{
    QLineEdit* f = field(name);
    f->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f->hasFocus());
    f->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(f, QKeySequence::Paste);
    QCOMPARE(f->text(), text.left(fieldLimit));
}

void TestReliability::addInputRows(const QStringList& fields, const QList<Kind>& kinds)
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("expected");
    for (qsizetype i = 0; i < fields.size(); ++i) {
        for (const Input& input : inputs()) {
            const std::optional<QString> expected = expectedStored(kinds.at(i), input.text);
            QTest::addRow("%s %s", qPrintable(fields.at(i)), input.name)
                << fields.at(i) << input.text << expected.has_value() << expected.value_or(QString());
        }
    }
}

// Page 1: each field of a receipt line given each input; the rest of the line is ordinary.

void TestReliability::badInputPurchases_data()
{
    addInputRows({ u"t0txtDate"_s, u"t0txtItem"_s, u"t0txtBrand"_s, u"t0txtQuantity"_s, u"t0txtPrice"_s,
                     u"t0txtTotPrice"_s },
        { Kind::Date, Kind::Text, Kind::Text, Kind::Number, Kind::Number, Kind::Number });
}

void TestReliability::badInputPurchases()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, input);
    QFETCH(bool, stored);
    QFETCH(QString, expected);
    static const QHash<QString, QString> columns { { u"t0txtDate"_s, u"Purchase_Date"_s },
        { u"t0txtItem"_s, u"Item"_s }, { u"t0txtBrand"_s, u"Brand"_s }, { u"t0txtQuantity"_s, u"Quantity"_s },
        { u"t0txtPrice"_s, u"Price"_s }, { u"t0txtTotPrice"_s, u"TotalPrice"_s } };
    const QStringList before = snapshot(*m_folder);
    open(0);
    click(u"t0StartTransaction"_s);
    field(u"t0txtItem"_s)->setText(u"Base"_s);
    field(u"t0txtBrand"_s)->setText(u"Acme"_s);
    paste(fieldName, input);
    click(u"t0UpdateRecord"_s);

    const QStringList added = m_folder->rows(
        u"SELECT %1 FROM Purchase WHERE ID > ?"_s.arg(columns.value(fieldName)), { m_lastPurchase });
    if (stored) {
        QCOMPARE(added, QStringList { expected });
        QCOMPARE(shown().size(), 0);
    } else {
        QCOMPARE(added, QStringList());
        QCOMPARE(shown().size(), 1);
        QVERIFY2(shown().first().text.endsWith(u" The record was not saved."_s),
            qPrintable(shown().first().text.left(200)));
        QVERIFY(shown().first().text.contains(columns.value(fieldName)));
        QCOMPARE(shown().first().icon, QMessageBox::Critical);
        // A fresh line is open with the date kept.
        QCOMPARE(field(u"t0txtItem"_s)->text(), QString());
    }
    QCOMPARE(snapshot(*m_folder, m_lastPurchase, m_lastCoupon), before);
    QCOMPARE(integrity(), u"ok"_s);
}

// Page 2 writes only the list file: the database stays as it was, the file keeps its columns.

void TestReliability::badInputShopping_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("input");
    for (const QString& name : { u"t1Quantity"_s, u"t1ItemPrice"_s }) {
        for (const Input& input : inputs())
            QTest::addRow("%s %s", qPrintable(name), input.name) << name << input.text;
        QTest::addRow("%s Windows-1252 letters", qPrintable(name)) << name << u"€ — œ"_s;
    }
}

void TestReliability::badInputShopping()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, input);
    const QString before = m_folder->digest();
    open(1);
    click(u"t0StartNew"_s);
    QListWidget* items = child<QListWidget>(u"t1SelectItems"_s);
    const auto milk = items->findItems(u"Milk"_s, Qt::MatchExactly);
    QCOMPARE(milk.size(), 1);
    items->setCurrentItem(milk.first());
    QTRY_COMPARE(field(u"t1ItemName"_s)->text(), u"Milk"_s);
    paste(u"t1Quantity"_s, fieldName == u"t1Quantity"_s ? input : u"2"_s);
    if (fieldName != u"t1Quantity"_s)
        paste(fieldName, input);
    const QByteArray quant = inListFile(field(u"t1Quantity"_s)->text());
    const QByteArray price = inListFile(field(u"t1ItemPrice"_s)->text());
    click(u"t1SavetoList"_s);
    QCOMPARE(shown().size(), 0);

    QFile file(m_folder->filePath(u"Provendo.txt"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QList<QByteArray> lines;
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype end = bytes.indexOf("\r\n", from);
        lines << bytes.mid(from, end - from);
        from = end + 2;
    }
    for (const QByteArray& line : lines) {
        for (const char c : line)
            QVERIFY2(uchar(c) >= 0x20, line.left(80).constData());
    }
    QVERIFY(lines.size() >= 3);
    // The heading, one empty line, then the item's line (or lines, when a field runs past the next column).
    QVERIFY(lines.at(0).startsWith("Item"));
    QCOMPARE(lines.at(1), QByteArray());
    const QList<QByteArray> record = lines.mid(2);
    QVERIFY(record.first().startsWith("Milk  "));
    QCOMPARE(record.first().mid(45, quant.size()), quant);
    // The price starts at its column: on the item's line, or on a next line led by blanks.
    bool priceFound = false;
    for (qsizetype i = 0; i < record.size() && !priceFound; ++i) {
        const QByteArray& line = record.at(i);
        priceFound = line.mid(52, price.size()) == price && (i == 0 || line.left(52).trimmed().isEmpty());
    }
    QVERIFY(priceFound);
    QCOMPARE(m_folder->digest(), before);
}

// Page 3: each field of a coupon given each input.

void TestReliability::badInputCoupons_data()
{
    addInputRows(
        { u"t2Itemstxt"_s, u"t2txtCompany"_s, u"t2txtType"_s, u"t2txtValue"_s, u"t2txtExpireDate"_s },
        { Kind::Text, Kind::Text, Kind::Text, Kind::Number, Kind::Date });
}

void TestReliability::badInputCoupons()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, input);
    QFETCH(bool, stored);
    QFETCH(QString, expected);
    static const QHash<QString, QString> columns { { u"t2Itemstxt"_s, u"Item"_s },
        { u"t2txtCompany"_s, u"Manufacturer"_s }, { u"t2txtType"_s, u"Store"_s },
        { u"t2txtValue"_s, u"Value"_s }, { u"t2txtExpireDate"_s, u"Expires"_s } };
    const QStringList before = snapshot(*m_folder);
    open(2);
    click(u"t2StartTransaction"_s);
    field(u"t2Itemstxt"_s)->setText(u"Base"_s);
    field(u"t2txtCompany"_s)->setText(u"Acme"_s);
    field(u"t2txtType"_s)->setText(u"ABC"_s);
    field(u"t2txtValue"_s)->setText(u"0.50"_s);
    field(u"t2txtExpireDate"_s)->setText(u"12/31/1999"_s);
    paste(fieldName, input);
    click(u"t2UpdateRecord"_s);

    const QStringList added = m_folder->rows(
        u"SELECT %1 FROM Coupon WHERE ID > ?"_s.arg(columns.value(fieldName)), { m_lastCoupon });
    if (stored) {
        QCOMPARE(added, QStringList { expected });
        QCOMPARE(shown().size(), 0);
    } else {
        QCOMPARE(added, QStringList());
        QCOMPARE(shown().size(), 1);
        QVERIFY2(shown().first().text.endsWith(
                     u" Make sure that you enter a valid expiration date!\n\nThe record was not saved."_s),
            qPrintable(shown().first().text.left(200)));
        QVERIFY(shown().first().text.contains(columns.value(fieldName)));
        QCOMPARE(shown().first().icon, QMessageBox::Critical);
    }
    QCOMPARE(snapshot(*m_folder, m_lastPurchase, m_lastCoupon), before);
    QCOMPARE(integrity(), u"ok"_s);
}

// The Records menu prompts: a new item name and a new date for a whole trip.

void TestReliability::answerPrompt(const QString& text)
{
    m_messages->answerEveryPrompt(text);
}

void TestReliability::renamePrompt_data()
{
    addInputRows({ u"new name"_s }, { Kind::Text });
}

void TestReliability::renamePrompt()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QStringList before = snapshot(*m_folder);
    open(0);
    QListWidget* items = child<QListWidget>(u"t0ItemsList"_s);
    items->setCurrentItem(items->findItems(u"Bread"_s, Qt::MatchExactly).value(0));
    QCOMPARE(m_form->purchasesPage()->selectedItem(), u"Bread"_s);
    answerPrompt(input);
    child<QAction>(u"mnuChangename"_s)->trigger();

    QCOMPARE(shown().size(), 0);
    QCOMPARE(m_folder->rows(u"SELECT Item FROM Purchase WHERE ID = 2"_s), QStringList { expected });
    // Every other row as it was: the renamed one with its old name put back.
    m_folder->exec(u"UPDATE Purchase SET Item = 'Bread' WHERE ID = 2"_s);
    QCOMPARE(snapshot(*m_folder), before);
    QCOMPARE(integrity(), u"ok"_s);
}

void TestReliability::changeDatePrompt_data()
{
    addInputRows({ u"new date"_s }, { Kind::Date });
}

void TestReliability::changeDatePrompt()
{
    QFETCH(QString, input);
    QFETCH(bool, stored);
    QFETCH(QString, expected);
    const QStringList before = snapshot(*m_folder);
    open(0);
    QComboBox* dates = child<QComboBox>(u"t0DatesCombo"_s);
    const QString trip = DateText::shortForm(QDate(1996, 3, 8));
    dates->setCurrentIndex(dates->findText(trip));
    QCOMPARE(m_form->purchasesPage()->chosenDateText(), trip);
    answerPrompt(input);
    child<QAction>(u"mnuChangeDate"_s)->trigger();

    QCOMPARE(shown().size(), 1);
    if (stored) {
        QVERIFY2(
            shown().first().text.startsWith(u"All entries for "_s + trip), qPrintable(shown().first().text));
        QCOMPARE(m_folder->rows(u"SELECT Purchase_Date FROM Purchase WHERE ID IN (2, 3)"_s),
            QStringList({ expected, expected }));
        m_folder->exec(u"UPDATE Purchase SET Purchase_Date = '1996-03-08' WHERE ID IN (2, 3)"_s);
    } else {
        QVERIFY2(shown().first().text.endsWith(u"Nothing was changed."_s),
            qPrintable(shown().first().text.left(200)));
    }
    QCOMPARE(snapshot(*m_folder), before);
    QCOMPARE(integrity(), u"ok"_s);
}

// Faults of the file and of other programs while a line is typed, and under the Records commands.

void TestReliability::addFaultRows(const QStringList& prefixes)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    const QList<std::tuple<const char*, Fault, QString>> faults {
        { "locked by another program", Fault::Locked, u"locked by another program"_s },
        { "replaced by junk", Fault::Junk, u"not a database"_s },
        { "deleted", Fault::Deleted, u"is missing"_s },
        { "file read-only", Fault::ReadOnlyFile, u"could not be written"_s },
        { "folder read-only", Fault::ReadOnlyFolder, u"folder can be written"_s },
    };
    for (int kind = 0; kind < prefixes.size(); ++kind) {
        for (const auto& [name, fault, message] : faults)
            QTest::addRow("%s, %s", qPrintable(prefixes.at(kind)), name) << kind << fault << message;
    }
}

void TestReliability::beginFault(Fault fault)
{
    const QString path = m_folder->databasePath();
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    m_databaseBytes = original.readAll();
    original.close();

    switch (fault) {
    case Fault::Locked: {
        m_locker = std::make_unique<QProcess>();
        // stdbuf: the sqlite3 tool's output goes to a pipe, which it would otherwise hold back.
        m_locker->start(u"stdbuf"_s, { u"-oL"_s, u"sqlite3"_s, path });
        QVERIFY2(m_locker->waitForStarted(), "sqlite3 could not be started");
        m_locker->write("BEGIN EXCLUSIVE;\nSELECT 'locked';\n");
        QByteArray said;
        QVERIFY2(waitForOutput(*m_locker, said, "locked"), said.constData());
        break;
    }
    case Fault::Junk: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(QByteArray("This is not a database file.\n").repeated(200)) > 0);
        break;
    }
    case Fault::Deleted:
        QVERIFY(QFile::remove(path));
        break;
    case Fault::ReadOnlyFile:
    case Fault::ReadOnlyFolder: {
        const QString immutable = fault == Fault::ReadOnlyFile ? path : m_folder->path();
        if (!setImmutable(immutable, true)) {
            m_noImmutable = true;
            return;
        }
        m_immutablePath = immutable;
        QFile probe(fault == Fault::ReadOnlyFile ? path : m_folder->path() + u"probe"_s);
        QVERIFY(!probe.open(QIODevice::ReadWrite));
        break;
    }
    }
}

void TestReliability::endFault(Fault fault)
{
    switch (fault) {
    case Fault::Locked:
        m_locker->write("COMMIT;\n.quit\n");
        QVERIFY(m_locker->waitForFinished(10000));
        m_locker.reset();
        break;
    case Fault::Junk:
    case Fault::Deleted: {
        QFile file(m_folder->databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(m_databaseBytes), m_databaseBytes.size());
        break;
    }
    case Fault::ReadOnlyFile:
    case Fault::ReadOnlyFolder:
        QVERIFY(setImmutable(m_immutablePath, false));
        m_immutablePath.clear();
        break;
    }
}

void TestReliability::undoFaults()
{
    if (m_locker) {
        m_locker->kill();
        m_locker->waitForFinished(10000);
        m_locker.reset();
    }
    if (!m_immutablePath.isEmpty())
        setImmutable(m_immutablePath, false);
    m_immutablePath.clear();
    m_noImmutable = false;
}

namespace {

// One entry page as the fault cases type on it.
struct EntryPage {
    int tab;
    QString startButton;
    QString updateButton;
    // Each field with the text typed into it, as the field shows it.
    QList<std::pair<QString, QString>> typed;
    // The added row, read with the last ID before the test as parameter.
    QString storedQuery;
    QString stored;
    // The fields once the line is stored and the next one is open.
    QList<std::pair<QString, QString>> next;
};

const EntryPage& entryPage(int kind)
{
    static const QList<EntryPage> pages {
        { 0, u"t0StartTransaction"_s, u"t0UpdateRecord"_s,
            { { u"t0txtItem"_s, u"Fault Milk"_s }, { u"t0txtPrice"_s, u"1.25"_s },
                { u"t0txtQuantity"_s, u"2"_s } },
            u"SELECT Item, Quantity, Price, TotalPrice FROM Purchase WHERE ID > ?"_s,
            u"Fault Milk|2|1.25|2.5"_s,
            // The date stays for the next line of the receipt.
            { { u"t0txtItem"_s, QString() }, { u"t0txtDate"_s, u"03/15/96"_s } } },
        { 2, u"t2StartTransaction"_s, u"t2UpdateRecord"_s,
            { { u"t2Itemstxt"_s, u"Fault Milk"_s }, { u"t2txtCompany"_s, u"Acme"_s },
                { u"t2txtType"_s, u"ABCD"_s }, { u"t2txtValue"_s, u"0.75"_s },
                { u"t2txtExpireDate"_s, u"12/31/1999"_s } },
            u"SELECT Item, Manufacturer, Store, Value, Expires, TwoForOne FROM Coupon WHERE ID > ?"_s,
            u"Fault Milk|Acme|ABCD|0.75|1999-12-31|0"_s,
            { { u"t2Itemstxt"_s, QString() }, { u"t2txtCompany"_s, QString() }, { u"t2txtType"_s, QString() },
                { u"t2txtValue"_s, QString() }, { u"t2txtExpireDate"_s, QString() } } },
    };
    return pages.at(kind);
}

}

void TestReliability::faultsWhileEntering_data()
{
    addFaultRows({ u"receipt line"_s, u"coupon"_s });
}

void TestReliability::faultsWhileEntering()
{
    QFETCH(int, kind);
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    const EntryPage& page = entryPage(kind);
    const qint64 lastId = page.tab == 0 ? m_lastPurchase : m_lastCoupon;
    const QStringList before = snapshot(*m_folder);

    open(page.tab);
    m_form->database().execute(u"PRAGMA busy_timeout = 200"_s);
    click(page.startButton);
    for (const auto& [name, text] : page.typed)
        paste(name, text);

    beginFault(fault);
    if (QTest::currentTestFailed())
        return;
    if (m_noImmutable)
        QSKIP("chattr +i is not available here (needs root and ext2/3/4); chmod alone does not stop "
              "writes through the program's open file, nor any write by root");

    click(page.updateButton);
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().first().text.contains(message), qPrintable(shown().first().text));
    QCOMPARE(shown().first().icon, QMessageBox::NoIcon);
    // The program goes on with the typed line still on the screen.
    QVERIFY(m_form->isVisible());
    for (const auto& [name, text] : page.typed)
        QCOMPARE(field(name)->text(), text);

    endFault(fault);
    if (QTest::currentTestFailed())
        return;

    click(page.updateButton);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(m_folder->rows(page.storedQuery, { lastId }), QStringList { page.stored });
    for (const auto& [name, text] : page.next)
        QCOMPARE(field(name)->text(), text);
    // The open line is empty: a further click stores nothing, least of all the line again.
    click(page.updateButton);
    QCOMPARE(m_folder->rows(page.storedQuery, { lastId }), QStringList { page.stored });
    QCOMPARE(shown().size(), 1);
    QCOMPARE(snapshot(*m_folder, m_lastPurchase, m_lastCoupon), before);
    QCOMPARE(integrity(), u"ok"_s);
}

// The Records commands that change many rows in one statement.

enum class Command {
    DeleteExpiredCoupons,
    RenameCouponItem,
    ChangeDate,
    DeletePurchase,
    DeleteCoupon,
    RefreshPurchases,
    RefreshCoupons,
};

void TestReliability::faultsInRecordsCommands_data()
{
    // The order of the prefixes is that of Command.
    addFaultRows({ u"Delete Expired Coupons"_s, u"Change Item Name of coupons"_s, u"Change Date"_s,
        u"Delete Record of a purchase"_s, u"Delete Record of a coupon"_s, u"Refresh Records of purchases"_s,
        u"Refresh Records of coupons"_s });
}

void TestReliability::faultsInRecordsCommands()
{
    QFETCH(int, kind);
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    const auto command = Command(kind);
    m_folder->addCoupon(u"Soap"_s, u"Clean Co"_s, u"VCP"_s, 1, u"1996-03-01"_s);
    // The expiry question is answered Yes; every box is kept.
    m_messages->answerBoxWithText(
        u"This command will delete all expired coupons. Proceed?"_s, QMessageBox::Yes);
    QString action;
    // The row a Delete Record case shows: a second one of the same item follows it, so that
    // deleting more than the shown row is seen.
    qint64 shownId = 0;
    QString shownField;
    QString shownText;
    switch (command) {
    case Command::DeleteExpiredCoupons:
        open(2);
        action = u"mnuExpiredCoupons"_s;
        break;
    case Command::RenameCouponItem: {
        open(2);
        QListWidget* items = child<QListWidget>(u"t2CouponsList"_s);
        items->setCurrentItem(items->findItems(u"Milk"_s, Qt::MatchExactly).value(0));
        QCOMPARE(m_form->couponsPage()->selectedCouponItem(), u"Milk"_s);
        answerPrompt(u"Whole Milk"_s);
        action = u"mnuChangename"_s;
        break;
    }
    case Command::ChangeDate: {
        open(0);
        QComboBox* dates = child<QComboBox>(u"t0DatesCombo"_s);
        dates->setCurrentIndex(dates->findText(DateText::shortForm(QDate(1996, 3, 8))));
        answerPrompt(u"03/09/96"_s);
        action = u"mnuChangeDate"_s;
        break;
    }
    case Command::DeletePurchase: {
        shownId = 2;
        m_folder->addPurchase(u"1996-03-10"_s, u"Bread"_s, u"Acme"_s, 1, 1.5, 1.5);
        open(0);
        QListWidget* items = child<QListWidget>(u"t0ItemsList"_s);
        items->setCurrentItem(items->findItems(u"Bread"_s, Qt::MatchExactly).value(0));
        QCOMPARE(m_form->purchasesPage()->selectedItem(), u"Bread"_s);
        shownField = u"t0txtTotPrice"_s;
        shownText = u"2.50"_s;
        action = u"mnuDelete"_s;
        break;
    }
    case Command::DeleteCoupon: {
        shownId = 2;
        m_folder->addCoupon(u"Soap"_s, u"Clean Co"_s, u"VCP"_s, 2, u"1999-12-31"_s);
        open(2);
        QComboBox* stores = child<QComboBox>(u"t2CouponType"_s);
        const int vcp = stores->findText(u"VCP"_s);
        QVERIFY(vcp > 0);
        stores->setCurrentIndex(vcp);
        emit stores->activated(vcp);
        QListWidget* items = child<QListWidget>(u"t2CouponsList"_s);
        items->setCurrentItem(items->findItems(u"Soap"_s, Qt::MatchExactly).value(0));
        QCOMPARE(m_form->couponsPage()->selectedCouponItem(), u"Soap"_s);
        QCOMPARE(m_form->couponsPage()->dataItems().rowCount(), 2);
        shownField = u"t2txtExpireDate"_s;
        shownText = u"3/1/96"_s;
        action = u"mnuDelete"_s;
        break;
    }
    case Command::RefreshPurchases:
        open(0);
        action = u"mnuRefresh"_s;
        break;
    case Command::RefreshCoupons:
        open(2);
        action = u"mnuRefresh"_s;
        break;
    }
    if (QTest::currentTestFailed())
        return;
    if (!shownField.isEmpty())
        QCOMPARE(field(shownField)->text(), shownText);
    const QStringList before = snapshot(*m_folder);
    m_form->database().execute(u"PRAGMA busy_timeout = 200"_s);
    const QString itemsListName
        = command == Command::RefreshPurchases ? u"t0ItemsList"_s : u"t2CouponsList"_s;
    const auto entries = [this](const QString& listName) {
        QStringList texts;
        const QListWidget* list = child<QListWidget>(listName);
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    const QStringList listed = entries(itemsListName);
    const int stores = m_form->couponsPage()->storeCount();
    const int dates = child<QComboBox>(u"t0DatesCombo"_s)->count();
    const int shownBefore = shown().size();

    beginFault(fault);
    if (QTest::currentTestFailed())
        return;
    if (m_noImmutable)
        QSKIP("chattr +i is not available here (needs root and ext2/3/4); chmod alone does not stop "
              "writes through the program's open file, nor any write by root");

    // The lists as a refresh that could read every row leaves them.
    const auto checkRefilled = [&] {
        if (command == Command::RefreshPurchases) {
            QCOMPARE(entries(u"t0ItemsList"_s), QStringList({ u"Bread"_s, u"Cola [6]"_s, u"Milk"_s }));
            QCOMPARE(m_form->purchasesPage()->chosenDateText(), u"All"_s);
            QCOMPARE(child<QComboBox>(u"t0DatesCombo"_s)->count(), 3);
        } else {
            QCOMPARE(m_form->couponsPage()->storeCount(), stores);
            QCOMPARE(child<QComboBox>(u"t2CouponType"_s)->currentText(), u"ABC"_s);
            QCOMPARE(entries(u"t2CouponsList"_s), QStringList { u"Milk"_s });
        }
    };
    const bool refresh = command == Command::RefreshPurchases || command == Command::RefreshCoupons;

    child<QAction>(action)->trigger();
    QVERIFY(m_form->isVisible());
    const QList<MessageRecorder::Box> failure = shown().mid(shownBefore);
    if (refresh && (fault == Fault::ReadOnlyFile || fault == Fault::ReadOnlyFolder)) {
        // Reading needs neither a writable file nor a journal: the refresh does its work.
        QCOMPARE(failure.size(), 0);
        checkRefilled();
        endFault(fault);
        QCOMPARE(snapshot(*m_folder), before);
        return;
    }
    // The expiry question, then the one message of the failure.
    const qsizetype questions = command == Command::DeleteExpiredCoupons ? 1 : 0;
    QCOMPARE(failure.size(), questions + 1);
    // The bulk changes open a connection of their own on the file as it is now: the engine finds it
    // read-only before it writes.
    const bool ownConnection = command == Command::RenameCouponItem || command == Command::ChangeDate;
    const QString expected = ownConnection && fault == Fault::ReadOnlyFile
        ? u"cannot be written: the file or its folder is read-only"_s
        : message;
    QVERIFY2(failure.last().text.contains(expected), qPrintable(failure.last().text));
    switch (command) {
    case Command::RefreshPurchases:
    case Command::RefreshCoupons:
        QCOMPARE(failure.last().icon, QMessageBox::Critical);
        // The read of the dates or stores failed before it answered: both lists keep what they showed.
        QCOMPARE(entries(itemsListName), listed);
        if (command == Command::RefreshPurchases)
            QCOMPARE(child<QComboBox>(u"t0DatesCombo"_s)->count(), dates);
        else
            QCOMPARE(m_form->couponsPage()->storeCount(), stores);
        break;
    case Command::DeletePurchase:
    case Command::DeleteCoupon:
        QCOMPARE(failure.last().icon, QMessageBox::Critical);
        QVERIFY2(failure.last().text.startsWith(command == Command::DeletePurchase
                         ? u"The purchase could not be deleted."_s
                         : u"The coupon could not be deleted."_s),
            qPrintable(failure.last().text));
        // The row is still shown, ready to be deleted again.
        QCOMPARE(field(shownField)->text(), shownText);
        QCOMPARE(m_form->couponsPage()->storeCount(), stores);
        break;
    default:
        QCOMPARE(m_form->couponsPage()->storeCount(), stores);
        break;
    }

    endFault(fault);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(snapshot(*m_folder), before);

    // Once the fault is gone the same command does its work.
    m_messages->clear();
    child<QAction>(action)->trigger();
    switch (command) {
    case Command::DeleteExpiredCoupons:
        QCOMPARE(shown().size(), 1);
        QCOMPARE(m_folder->rows(u"SELECT Item FROM Coupon ORDER BY ID"_s), QStringList { u"Milk"_s });
        break;
    case Command::RenameCouponItem:
        QCOMPARE(shown().size(), 0);
        QCOMPARE(m_folder->rows(u"SELECT Item FROM Coupon ORDER BY ID"_s),
            QStringList({ u"Whole Milk"_s, u"Soap"_s }));
        break;
    case Command::ChangeDate:
        QCOMPARE(shown().size(), 1);
        QVERIFY2(shown().first().text.startsWith(u"All entries for "_s), qPrintable(shown().first().text));
        QCOMPARE(m_folder->rows(u"SELECT Purchase_Date FROM Purchase ORDER BY ID"_s),
            QStringList({ u"1996-03-01"_s, u"1996-03-09"_s, u"1996-03-09"_s }));
        break;
    case Command::DeletePurchase:
    case Command::DeleteCoupon: {
        QCOMPARE(shown().size(), 0);
        const QString table = command == Command::DeletePurchase ? u"Purchase"_s : u"Coupon"_s;
        QStringList kept = before;
        const qsizetype at = kept.indexOf(table);
        QVERIFY(at >= 0);
        QVERIFY(kept.value(at + int(shownId)).startsWith(QString::number(shownId) + u'|'));
        kept.removeAt(at + int(shownId));
        QCOMPARE(snapshot(*m_folder), kept);
        // The other row of the item is shown now.
        QVERIFY(field(shownField)->text() != shownText);
        break;
    }
    case Command::RefreshPurchases:
    case Command::RefreshCoupons:
        QCOMPARE(shown().size(), 0);
        checkRefilled();
        break;
    }
    QCOMPARE(integrity(), u"ok"_s);
}

void TestReliability::listFileInReadOnlyFolder()
{
    open(1);
    click(u"t0StartNew"_s);
    QListWidget* items = child<QListWidget>(u"t1SelectItems"_s);
    items->setCurrentItem(items->findItems(u"Milk"_s, Qt::MatchExactly).value(0));
    QTRY_COMPARE(field(u"t1ItemName"_s)->text(), u"Milk"_s);
    paste(u"t1Quantity"_s, u"3"_s);
    const QString listPath = m_folder->filePath(u"Provendo.txt"_s);
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray heading = list.readAll();
    list.close();

    // The file itself stays writable (an append still works); the folder refuses the new file that
    // "Start New List" writes before it replaces the old one.
    const QString folder = m_folder->path();
    bool immutable = setImmutable(folder, true);
    const auto undo = qScopeGuard([&] {
        if (immutable)
            setImmutable(folder, false);
    });
    if (!immutable)
        QSKIP("chattr +i is not available here (needs root and ext2/3/4); chmod does not stop root");
    QVERIFY(!QFile(folder + u"probe"_s).open(QIODevice::WriteOnly));

    click(u"t0StartNew"_s); // "List Complete" appends to the file, which is still writable
    QCOMPARE(shown().size(), 0);
    click(u"t0StartNew"_s); // "Start New List" needs a new file in the folder
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().first().text.startsWith(u"The new list could not be started."_s),
        qPrintable(shown().first().text));
    QVERIFY(shown().first().text.contains(u"Provendo.txt"_s));
    QCOMPARE(shown().first().icon, QMessageBox::Warning);
    QCOMPARE(child<QAbstractButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray afterFailure = list.readAll();
    list.close();
    QVERIFY(afterFailure.startsWith(heading));
    QCOMPARE(field(u"t1Quantity"_s)->text(), u"3"_s);

    QVERIFY(setImmutable(folder, false));
    immutable = false;
    click(u"t0StartNew"_s);
    QCOMPARE(shown().size(), 1);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), heading);
}

void TestReliability::printCouponListInReadOnlyFolder()
{
    // Every printer made hands its lines to one kept here, which outlives the command.
    RecordingPrinter printed;
    int printersMade = 0;
    ListPrinting::setPrinterFactory([&](const QString&, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        ++printersMade;
        *toPdf = false;
        return std::make_unique<ForwardingPrinter>(printed);
    });
    open(2);
    QAction* print = child<QAction>(u"mnuPrintCoupons"_s);
    print->trigger();
    QCOMPARE(printersMade, 1);
    const QString listPath = m_folder->filePath(u"CoupList.txt"_s);
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray earlier = list.readAll();
    list.close();
    QVERIFY(earlier.contains("Milk"));

    // A coupon the next list would hold, then a folder in which no new file can be made.
    m_folder->addCoupon(u"Soap"_s, u"Clean Co"_s, u"VCP"_s, 1, u"1999-12-31"_s);
    printed.pages.clear();
    printed.ended = false;
    m_messages->clear();
    beginFault(Fault::ReadOnlyFolder);
    if (QTest::currentTestFailed())
        return;
    if (m_noImmutable)
        QSKIP("chattr +i is not available here (needs root and ext2/3/4); chmod does not stop root");

    print->trigger();
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().first().text.contains(u"CoupList.txt"_s), qPrintable(shown().first().text));
    QCOMPARE(printersMade, 1);
    QVERIFY(printed.pages.isEmpty());
    QVERIFY(m_form->isVisible());
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), earlier);
    list.close();

    endFault(Fault::ReadOnlyFolder);
    if (QTest::currentTestFailed())
        return;
    m_messages->clear();
    print->trigger();
    // Only the ready question.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(printersMade, 2);
    QVERIFY(printed.ended);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray written = list.readAll();
    QVERIFY(written.contains("Soap"));
    QVERIFY(written.contains("Milk"));
    bool soapPrinted = false;
    for (const QStringList& page : std::as_const(printed.pages)) {
        for (const QString& line : page)
            soapPrinted = soapPrinted || line.startsWith(u"Soap"_s);
    }
    QVERIFY(soapPrinted);
}

// The list files on a full disk, and list files that are not plain files.

QStringList TestReliability::shoppingState()
{
    return { child<QAbstractButton>(u"t0StartNew"_s)->text(), field(u"t1TotalListCost"_s)->text(),
        listEntries(child<QListWidget>(u"t1SelectItems"_s)) };
}

QString TestReliability::listEntries(const QListWidget* list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries.join(u'|');
}

void TestReliability::startListWithMilk()
{
    click(u"t0StartNew"_s);
    QListWidget* items = child<QListWidget>(u"t1SelectItems"_s);
    items->setCurrentItem(items->findItems(u"Milk"_s, Qt::MatchExactly).value(0));
    QTRY_COMPARE(field(u"t1ItemName"_s)->text(), u"Milk"_s);
    click(u"t1SavetoList"_s);
    QCOMPARE(field(u"t1TotalListCost"_s)->text(), u"2.50"_s);
    QCOMPARE(shown().size(), 0);
}

void TestReliability::openDueWithSoap()
{
    for (const QString& day :
        { u"1996-01-05"_s, u"1996-01-19"_s, u"1996-02-02"_s, u"1996-02-16"_s, u"1996-03-01"_s })
        m_folder->addPurchase(day, u"Soap"_s, QVariant(), 1, 2, 2);
    // Listed on page 2 already, so that the command's failure is the file's alone.
    m_form->shoppingPage()->refillItemList();
    child<QAction>(u"mnuDue"_s)->trigger();
    auto* window = m_form->findChild<DueWindow*>();
    QVERIFY(window);
    QTRY_VERIFY(!window->isReading());
    QCOMPARE(window->rows().size(), 1);
    QCOMPARE(window->rows().first().status, BuyingRhythm::Status::Due);
}

void TestReliability::runCommand(ListCommand command)
{
    switch (command) {
    case ListCommand::AddDue:
    case ListCommand::AddDueNewList: {
        auto* window = m_form->findChild<DueWindow*>();
        QVERIFY(window);
        window->findChild<QCheckBox*>(u"dueStartNew"_s)->setChecked(command == ListCommand::AddDueNewList);
        window->findChild<QAbstractButton*>(u"dueAdd"_s)->click();
        break;
    }
    case ListCommand::StartNew:
    case ListCommand::Complete:
        click(u"t0StartNew"_s);
        break;
    case ListCommand::Save:
        click(u"t1SavetoList"_s);
        break;
    case ListCommand::PrintList:
        child<QAction>(u"mnuPrintList"_s)->trigger();
        break;
    case ListCommand::PrintCoupons:
        child<QAction>(u"mnuPrintCoupons"_s)->trigger();
        break;
    }
}

QStringList TestReliability::failuresShown() const
{
    QStringList failures;
    for (const MessageRecorder::Box& box : shown()) {
        if (box.text != readyQuestion && !box.text.startsWith(u"No printer is set up"_s))
            failures << box.text;
    }
    return failures;
}

void TestReliability::listCommandsOnFullDisk_data()
{
    QTest::addColumn<ListCommand>("command");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Start New List") << ListCommand::StartNew << u"Provendo.txt"_s;
    QTest::newRow("Save to Provendo List") << ListCommand::Save << u"Provendo.txt"_s;
    QTest::newRow("List Complete") << ListCommand::Complete << u"Provendo.txt"_s;
    QTest::newRow("Print Coupon List") << ListCommand::PrintCoupons << u"CoupList.txt"_s;
    QTest::newRow("Add to Provendo List") << ListCommand::AddDue << u"Provendo.txt"_s;
    QTest::newRow("Add to Provendo List, new list first") << ListCommand::AddDueNewList << u"Provendo.txt"_s;
}

void TestReliability::listCommandsOnFullDisk()
{
    QFETCH(ListCommand, command);
    QFETCH(QString, fileName);
    m_disk = std::make_unique<SmallDisk>(m_folder->path());
    if (!m_disk->error().isEmpty())
        QSKIP(qPrintable(
            u"no tmpfs can be mounted over the program folder (needs root): "_s + m_disk->error()));
    RecordingPrinter printed;
    int printersMade = 0;
    ListPrinting::setPrinterFactory([&](const QString&, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        ++printersMade;
        *toPdf = false;
        return std::make_unique<ForwardingPrinter>(printed);
    });

    // The page as the command finds it, with an item the next list would hold.
    const bool coupons = command == ListCommand::PrintCoupons;
    open(coupons ? 2 : 1);
    if (coupons) {
        runCommand(command);
        QCOMPARE(printersMade, 1);
        m_folder->addCoupon(u"Soap"_s, u"Clean Co"_s, u"VCP"_s, 1, u"1999-12-31"_s);
    } else {
        startListWithMilk();
        if (command == ListCommand::StartNew)
            click(u"t0StartNew"_s);
        m_folder->addPurchase(u"1996-03-10"_s, u"Tea"_s, QVariant(), 1, 4, 4);
        if (command == ListCommand::AddDue || command == ListCommand::AddDueNewList)
            openDueWithSoap();
    }
    if (QTest::currentTestFailed())
        return;

    // The earlier file ends a few bytes short of a memory page, so that an append fills that page
    // and then finds no room for the rest of its line.
    const QString path = m_folder->filePath(fileName);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        const qint64 page = ::sysconf(_SC_PAGESIZE);
        qint64 pad = (2 * page - 7 - file.size() % page) % page;
        if (pad < 2)
            pad += page;
        QVERIFY(file.write(QByteArray(pad - 2, ' ') + "\r\n") == pad);
    }
    const QByteArray earlier = readBytes(path);
    const QStringList entries = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    const QStringList state = shoppingState();
    m_messages->clear();
    printed.pages.clear();
    QVERIFY2(m_disk->fill(), "the disk still has free blocks");

    runCommand(command);
    QCOMPARE(shown().size(), 1);
    const QString text = shown().first().text;
    QVERIFY2(text.contains(fileName) && text.contains(u"the disk is full"_s), qPrintable(text));
    QVERIFY2(!text.contains(u"unknown error"_s, Qt::CaseInsensitive), qPrintable(text));
    QCOMPARE(readBytes(path), earlier);
    // No new file was left behind either.
    QStringList entriesNow = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(entriesNow.removeOne(u"filler.bin"_s));
    QCOMPARE(entriesNow, entries);
    QCOMPARE(shoppingState(), state);
    QCOMPARE(printersMade, coupons ? 1 : 0);
    QVERIFY(printed.pages.isEmpty());

    // With room again the same command does its work, on the earlier file as it was.
    QVERIFY(m_disk->makeRoom());
    m_messages->clear();
    runCommand(command);
    QCOMPARE(failuresShown(), QStringList());
    const QByteArray written = readBytes(path);
    switch (command) {
    case ListCommand::StartNew:
        QVERIFY2(
            written.startsWith("Item ") && written.endsWith("Coupon\r\n\r\n"), written.left(100).constData());
        QCOMPARE(
            shoppingState(), QStringList({ u"List Complete"_s, QString(), u"Bread|Cola [6]|Milk|Tea"_s }));
        break;
    case ListCommand::Save: {
        QVERIFY(written.startsWith(earlier));
        const QByteArray added = written.mid(earlier.size());
        QVERIFY2(added.startsWith("Milk ") && added.indexOf("\r\n") == added.size() - 2, added.constData());
        QCOMPARE(field(u"t1TotalListCost"_s)->text(), u"5.00"_s);
        break;
    }
    case ListCommand::Complete: {
        QVERIFY(written.startsWith(earlier));
        const QByteArray added = written.mid(earlier.size());
        QVERIFY2(added.startsWith("\r\n\r\n\r\nTotal: ") && added.endsWith(" 2.50\r\n"), added.constData());
        QCOMPARE(child<QAbstractButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
        break;
    }
    case ListCommand::PrintCoupons:
        QCOMPARE(shown().size(), 1);
        QCOMPARE(printersMade, 2);
        QVERIFY(printed.ended);
        QVERIFY(written.startsWith("Coupon List\r\n"));
        QVERIFY(written.contains("\r\nSoap "));
        break;
    case ListCommand::AddDue: {
        QVERIFY(written.startsWith(earlier));
        const QByteArray added = written.mid(earlier.size());
        QVERIFY2(added.startsWith("Soap ") && added.indexOf("\r\n") == added.size() - 2, added.constData());
        QCOMPARE(field(u"t1TotalListCost"_s)->text(), u"4.50"_s);
        break;
    }
    case ListCommand::AddDueNewList: {
        // The heading, an empty line and Soap's line: the earlier list is gone.
        const QList<QByteArray> lines = written.split('\n');
        QVERIFY2(lines.size() == 4 && lines.at(0).startsWith("Item ") && lines.at(1) == "\r"
                && lines.at(2).startsWith("Soap ") && lines.at(3).isEmpty(),
            written.left(300).constData());
    }
        QCOMPARE(field(u"t1TotalListCost"_s)->text(), u"2.00"_s);
        QCOMPARE(child<QAbstractButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
        break;
    case ListCommand::PrintList:
        break;
    }
}

void TestReliability::listFilesThatAreNotPlain_data()
{
    QTest::addColumn<ListCommand>("command");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Special>("special");
    const QList<std::tuple<const char*, ListCommand, QString>> uses {
        { "Start New List", ListCommand::StartNew, u"Provendo.txt"_s },
        { "Save to Provendo List", ListCommand::Save, u"Provendo.txt"_s },
        { "List Complete", ListCommand::Complete, u"Provendo.txt"_s },
        { "Print List", ListCommand::PrintList, u"Provendo.txt"_s },
        { "Print List", ListCommand::PrintList, u"Provendo.pdf"_s },
        { "Print Coupon List", ListCommand::PrintCoupons, u"CoupList.txt"_s },
        { "Print Coupon List", ListCommand::PrintCoupons, u"CoupList.pdf"_s },
        { "Add to Provendo List", ListCommand::AddDue, u"Provendo.txt"_s },
        { "Add to Provendo List, new list first", ListCommand::AddDueNewList, u"Provendo.txt"_s },
    };
    const QList<std::pair<const char*, Special>> specials {
        { "FIFO", Special::Fifo },
        { "character device", Special::Device },
        { "folder", Special::Folder },
        { "symbolic link to a file elsewhere", Special::Link },
    };
    for (const auto& [commandName, command, fileName] : uses) {
        for (const auto& [specialName, special] : specials)
            QTest::addRow("%s, %s is a %s", commandName, qPrintable(fileName), specialName)
                << command << fileName << special;
    }
}

void TestReliability::listFilesThatAreNotPlain()
{
    QFETCH(ListCommand, command);
    QFETCH(QString, fileName);
    QFETCH(Special, special);
    // The real PDF printer: it opens the PDF by its name, so a FIFO there would hang it.
    int printersMade = 0;
    ListPrinting::setPrinterFactory([&](const QString& pdfPath, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        ++printersMade;
        *toPdf = true;
        return std::make_unique<QtLinePrinter>(pdfPath);
    });
    const bool coupons = command == ListCommand::PrintCoupons;
    open(coupons ? 2 : 1);
    if (!coupons) {
        startListWithMilk();
        if (command == ListCommand::StartNew)
            click(u"t0StartNew"_s);
        if (command == ListCommand::AddDue || command == ListCommand::AddDueNewList)
            openDueWithSoap();
    }
    if (QTest::currentTestFailed())
        return;

    const QString path = m_folder->filePath(fileName);
    const QByteArray earlier = QFileInfo::exists(path) ? readBytes(path) : QByteArray();
    QFile::remove(path);
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath(u"target.txt"_s);
    {
        QFile target(outsideFile);
        QVERIFY(target.open(QIODevice::WriteOnly));
        QCOMPARE(target.write("precious\r\n"), qint64(10));
    }
    const QString why = makeSpecial(special, path, outsideFile);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const auto removeSpecial = [&] {
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    };
    auto removeOnFailure = qScopeGuard(removeSpecial);
    const QString entry = entryDigest(path);
    const QStringList state = shoppingState();
    const QString pdfPath = m_folder->filePath(fileName.left(fileName.size() - 3) + u"pdf"_s);
    m_messages->clear();
    printersMade = 0;

    {
        const Watchdog watchdog(QTest::currentDataTag(), std::chrono::seconds(30));
        runCommand(command);
    }
    const QStringList failures = failuresShown();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.first().contains(fileName + u" is not a plain file"_s), qPrintable(failures.first()));
    QCOMPARE(entryDigest(path), entry);
    QCOMPARE(readBytes(outsideFile), QByteArray("precious\r\n"));
    QCOMPARE(shoppingState(), state);
    if (!fileName.endsWith(u".pdf"_s)) {
        // Refused before anything is printed: no printer is made, no PDF written.
        QCOMPARE(printersMade, 0);
        QVERIFY(!QFileInfo::exists(pdfPath));
    }
    if (coupons && fileName.endsWith(u".txt"_s))
        QCOMPARE(shown().size(), 1);

    // Once a plain file (or nothing) is there again, the same command works.
    removeOnFailure.dismiss();
    removeSpecial();
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    if (!earlier.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    m_messages->clear();
    {
        const Watchdog watchdog(QTest::currentDataTag(), std::chrono::seconds(30));
        runCommand(command);
    }
    QCOMPARE(failuresShown(), QStringList());
    const QFileInfo written(
        fileName.endsWith(u".pdf"_s) || command == ListCommand::PrintList ? pdfPath : path);
    QVERIFY(written.isFile() && !written.isSymLink());
    QVERIFY(written.size() > 0);
}

void TestReliability::hardLinkedListLeftAsItIs_data()
{
    QTest::addColumn<ListCommand>("command");
    QTest::newRow("Save to Provendo List") << ListCommand::Save;
    QTest::newRow("List Complete") << ListCommand::Complete;
}

// An append through a second name would change the other file too.
void TestReliability::hardLinkedListLeftAsItIs()
{
    QFETCH(ListCommand, command);
    open(1);
    startListWithMilk();
    if (QTest::currentTestFailed())
        return;
    const QString path = m_folder->filePath(u"Provendo.txt"_s);
    const QString other = m_folder->filePath(u"Other.txt"_s);
    QVERIFY(QFile::rename(path, other));
    QVERIFY(::link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    const QByteArray before = readBytes(other);
    m_messages->clear();

    runCommand(command);
    const QStringList failures = failuresShown();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.first().contains(
                 u"Provendo.txt is a hard link: it is one of 2 names of the same file, "
                 "so it was left as it is. Remove it or move it elsewhere, then try again."_s),
        qPrintable(failures.first()));
    QCOMPARE(readBytes(other), before);
    QCOMPARE(readBytes(path), before);

    // With the list a file of its own again, the command works.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(other, path));
    m_messages->clear();
    runCommand(command);
    QCOMPARE(failuresShown(), QStringList());
    QVERIFY(readBytes(path).size() > before.size());
    QCOMPARE(readBytes(other), before);
}

// A list swapped by name after the check (for a FIFO that would block) is never the one printed.
void TestReliability::printListReadsTheFileItChecked()
{
    open(1);
    startListWithMilk();
    if (QTest::currentTestFailed())
        return;
    const QString path = m_folder->filePath(u"Provendo.txt"_s);
    RecordingPrinter printed;
    ListPrinting::setPrinterFactory([&](const QString&, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        *toPdf = false;
        // Between the check and the printing: another file takes the list's name.
        QFile::rename(path, m_folder->filePath(u"Checked.txt"_s));
        QFile swapped(path);
        if (swapped.open(QIODevice::WriteOnly))
            swapped.write("Swapped in\r\n");
        return std::make_unique<ForwardingPrinter>(printed);
    });
    m_messages->clear();
    runCommand(ListCommand::PrintList);
    QCOMPARE(failuresShown(), QStringList());
    QVERIFY(printed.ended);
    const QString text = printed.pages.value(0).join(u'\n');
    QVERIFY2(text.contains(u"Milk"_s) && !text.contains(u"Swapped"_s), qPrintable(text));
}

void TestReliability::couponListKeptWhenThePdfCannotBeWritten()
{
    ListPrinting::setPrinterFactory([&](const QString& pdfPath, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        *toPdf = true;
        return std::make_unique<QtLinePrinter>(pdfPath);
    });
    open(2);
    runCommand(ListCommand::PrintCoupons);
    QCOMPARE(failuresShown(), QStringList());
    const QString listPath = m_folder->filePath(u"CoupList.txt"_s);
    const QString pdfPath = m_folder->filePath(u"CoupList.pdf"_s);
    const QByteArray earlier = readBytes(listPath);
    QVERIFY(earlier.contains("Milk"));

    // A coupon the next listing would hold, and a PDF that cannot be written.
    m_folder->addCoupon(u"Soap"_s, u"Clean Co"_s, u"VCP"_s, 1, u"1999-12-31"_s);
    QVERIFY(QFile::remove(pdfPath));
    QCOMPARE(makeSpecial(Special::Fifo, pdfPath, {}), QString());
    m_messages->clear();
    {
        const Watchdog watchdog(QTest::currentDataTag(), std::chrono::seconds(30));
        runCommand(ListCommand::PrintCoupons);
    }
    const QStringList failures = failuresShown();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(
        failures.first().startsWith(u"CoupList.pdf is not a plain file"_s), qPrintable(failures.first()));
    // No ready question was asked for a print that could not happen, and the listing is the earlier one.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(readBytes(listPath), earlier);
    QCOMPARE(QDir(m_folder->path()).entryList({ u"CoupList.txt.*"_s }, QDir::Files), QStringList());
    QVERIFY(QFile::remove(pdfPath));
}

// Killed processes.

void TestReliability::killedAfterUpdateKeepsLine()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RELIABILITY_CHILD), { u"store"_s, m_folder->path(), u"Crash Milk"_s });
    QVERIFY(program.waitForStarted());
    QByteArray said;
    QVERIFY2(waitForOutput(program, said, "stored\n"), said.constData());
    program.kill();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QVERIFY2(!said.contains("message:"), said.constData());

    QCOMPARE(
        m_folder->rows(u"SELECT Purchase_Date, Item, Price FROM Purchase WHERE ID > ?"_s, { m_lastPurchase }),
        QStringList { DateText::isoForm(QDate::currentDate()) + u"|Crash Milk|2.5"_s });
    QCOMPARE(integrity(), u"ok"_s);
}

void TestReliability::exitWhileReadingReceiptEnds()
{
    if (ReceiptReader::modelFolder().isEmpty())
        QSKIP(qPrintable(ReceiptReader::missingModelText()));
    // A page the PDF library takes a minute to draw.
    const QString image = m_folder->filePath(u"drawing.pdf"_s);
    QVERIFY(writeHeavyPdf(image));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RELIABILITY_CHILD), { u"receipt"_s, m_folder->path(), image });
    QVERIFY(program.waitForStarted());
    const auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(10000);
    });
    QByteArray said;
    QVERIFY2(waitForOutput(program, said, "reading\n"), said.constData());
    // A generous bound: without the drawing stopped the process runs on for a minute.
    QVERIFY2(program.waitForFinished(10000), "still running after File > Exit");
    said += program.readAllStandardOutput();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(!said.contains("message:"), said.constData());
}

void TestReliability::killedWriterIsRolledBackAtStart()
{
    const QStringList before = snapshot(*m_folder);
    QProcess writer;
    writer.start(QStringLiteral(RELIABILITY_CHILD), { u"writer"_s, m_folder->path(), u"3000"_s });
    QVERIFY(writer.waitForStarted());
    QByteArray said;
    QVERIFY2(waitForOutput(writer, said, "inserted\n"), said.constData());
    writer.kill();
    QVERIFY(writer.waitForFinished(10000));
    // The transaction reached the file itself; its journal is what undoes it.
    const QFileInfo journal(m_folder->databasePath() + u"-journal"_s);
    QVERIFY(journal.exists());
    QVERIFY(journal.size() > 0);

    open(0);
    Database& db = m_form->database();
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Purchase WHERE Item LIKE 'Killed%'"_s).toInt(), 0);
    QCOMPARE(db.scalar(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
    QVERIFY(!QFileInfo::exists(journal.filePath()) || QFileInfo(journal.filePath()).size() == 0);
    QCOMPARE(shown().size(), 0);
    m_form.reset();
    QCOMPARE(snapshot(*m_folder), before);
}

void TestReliability::secondWriterWhileRunning()
{
    open(0);
    constexpr int theirs = 200;
    constexpr int ours = 20;
    QByteArray script = ".timeout 10000\n";
    for (int i = 0; i < theirs; ++i)
        script += QByteArray(
                      "INSERT INTO Purchase (Purchase_Date, Item, Price, TotalPrice) VALUES ('2002-02-02', "
                      "'Other ")
            + QByteArray::number(i) + "', 1, 1);\n";
    script += "SELECT 'done';\n.quit\n";
    QProcess other;
    other.start(u"stdbuf"_s, { u"-oL"_s, u"sqlite3"_s, m_folder->databasePath() });
    QVERIFY(other.waitForStarted());
    other.write(script);

    click(u"t0StartTransaction"_s);
    for (int i = 0; i < ours; ++i) {
        field(u"t0txtItem"_s)->setText(u"Ours %1"_s.arg(i));
        field(u"t0txtPrice"_s)->setText(u"2"_s);
        click(u"t0UpdateRecord"_s);
    }
    QByteArray said;
    QVERIFY2(waitForOutput(other, said, "done"), said.constData());
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(shown().size(), 0);

    child<QAction>(u"mnuRefresh"_s)->trigger();
    QComboBox* dates = child<QComboBox>(u"t0DatesCombo"_s);
    QVERIFY(dates->findText(DateText::shortForm(QDate(2002, 2, 2))) > 0);
    QListWidget* items = child<QListWidget>(u"t0ItemsList"_s);
    QVERIFY(!items->findItems(u"Other 199"_s, Qt::MatchExactly).isEmpty());
    QVERIFY(!items->findItems(u"Ours 19"_s, Qt::MatchExactly).isEmpty());

    QCOMPARE(m_folder->value(u"SELECT COUNT(*) FROM Purchase WHERE Item LIKE 'Other %'"_s),
        QString::number(theirs));
    QCOMPARE(
        m_folder->value(u"SELECT COUNT(*) FROM Purchase WHERE Item LIKE 'Ours %'"_s), QString::number(ours));
    QCOMPARE(integrity(), u"ok"_s);
}

// The real Application in a child: a handler whose allocation fails ends the program with the message,
// not with std::terminate, and nothing runs or is written after it.
void TestReliability::outOfMemoryEndsWithAMessage()
{
    const QString before = m_folder->digest();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RELIABILITY_CHILD), { u"outofmemory"_s, m_folder->path() });
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForFinished(30000));
    const QByteArray said = program.readAllStandardOutput();
    const QByteArray errors = program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() != 0, said.constData());
    QVERIFY2(!errors.contains("terminate called"), errors.constData());
    QVERIFY2(said.contains("posted\n"), said.constData());
    QVERIFY2(!said.contains("went on"), said.constData());

    QStringList boxes;
    for (const QByteArray& line : said.split('\n')) {
        if (line.startsWith("box: "))
            boxes << QString::fromUtf8(line.mid(5));
    }
    QCOMPARE(boxes.size(), 1);
    const QString expected = u"Provendo List|%1|"_s.arg(int(QMessageBox::Critical));
    QVERIFY2(boxes.first().startsWith(expected), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(u"run out of memory"_s), qPrintable(boxes.first()));

    QCOMPARE(m_folder->digest(), before);
    QCOMPARE(integrity(), u"ok"_s);
}

QTEST_MAIN(TestReliability)
#include "test_reliability.moc"
