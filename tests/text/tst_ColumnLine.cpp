// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ColumnLine.h"
#include "text/Windows1252.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Checks a line builder that places text at columns, and the conversion between text and
// Windows-1252 bytes. Each _data slot fills a table, and QTest runs the slot of the same name once
// for each row. Columns count from 1 and go by whole characters, so a surrogate pair takes one
// column. runColumnLineTests is the entry the test program calls.
QString blanks(int n)
{
    return QString(n, u' ');
}
}

class TestColumnLine : public QObject {
    Q_OBJECT

private slots:
    void tabRule_data();
    void tabRule();
    void fit_data();
    void fit();
    void windows1252Encoding_data();
    void windows1252Encoding();
    void windows1252RoundTripsEveryByte();
};

void TestColumnLine::tabRule_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("expected");

    // texts[i] is written after tabTo(columns[i]); a column of 0 means no tab before it.
    QTest::newRow("before the column fills with blanks")
        << QStringList { u"ab"_s, u"c"_s } << QList<int> { 0, 5 } << u"ab  c"_s;
    // Four characters leave the next write at column 5 already; after "ab" it would be at 3 and
    // need two blanks.
    QTest::newRow("at the column writes nothing")
        << QStringList { u"abcd"_s, u"e"_s } << QList<int> { 0, 5 } << u"abcde"_s;
    // After six characters the next column is 7, past 5, so a line break and four blanks put g at
    // column 5.
    QTest::newRow("past the column starts a new line")
        << QStringList { u"abcdef"_s, u"g"_s } << QList<int> { 0, 5 } << u"abcdef\r\n    g"_s;
    QTest::newRow("empty line then tab") << QStringList { QString() } << QList<int> { 3 } << u"  "_s;
    QTest::newRow("tab to 1 on an empty line") << QStringList { u"x"_s } << QList<int> { 1 } << u"x"_s;
    QTest::newRow("tab to 1 past it")
        << QStringList { u"ab"_s, u"c"_s } << QList<int> { 0, 1 } << u"ab\r\nc"_s;
    // The second text starts at column 4 and ends at 11. The next column, 12, is past 6, so a
    // third line starts with five blanks.
    QTest::newRow("overflow twice") << QStringList { u"12345678"_s, u"12345678"_s, u"x"_s }
                                    << QList<int> { 0, 4, 6 } << u"12345678\r\n   12345678\r\n     x"_s;
    QTest::newRow("trailing empty text keeps the blanks")
        << QStringList { u"a"_s, QString() } << QList<int> { 0, 4 } << u"a  "_s;
    // The emoji is two UTF-16 units. Counted by units the next column would already be 3 and the
    // blank would be missing.
    QTest::newRow("surrogate pair is one column")
        << QStringList { u"\U0001F34E"_s, u"x"_s } << QList<int> { 0, 3 } << u"\U0001F34E x"_s;
}

void TestColumnLine::tabRule()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, columns);
    QFETCH(QString, expected);
    ColumnLine line;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (columns[i] > 0)
            line.tabTo(columns[i]);
        line.write(texts[i]);
    }
    QCOMPARE(line.text(), expected);
}

void TestColumnLine::fit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("filled") << u"Milk"_s << 6 << u"Milk  "_s;
    QTest::newRow("exact") << u"Butter"_s << 6 << u"Butter"_s;
    QTest::newRow("cut") << u"ABCDEFGH"_s << 6 << u"ABCDEF"_s;
    QTest::newRow("empty") << QString() << 3 << blanks(3);
    // Width 3 holds a, b and the emoji, which are four units; a cut after three units would split
    // the pair.
    QTest::newRow("cut keeps surrogate pair whole") << u"ab\U0001F34Ecd"_s << 3 << u"ab\U0001F34E"_s;
    QTest::newRow("fill counts surrogate pair once") << u"\U0001F34E"_s << 3 << u"\U0001F34E  "_s;
}

void TestColumnLine::fit()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(ColumnLine::fit(text, width), expected);
}

void TestColumnLine::windows1252Encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << u"Milk 2%"_s << QByteArray("Milk 2%");
    QTest::newRow("latin-1 letter") << u"Caf\u00E9"_s << QByteArray("Caf\xE9");
    // A hex escape takes in every hex digit that follows, so the 5 needs a literal of its own. The
    // a and b in the next row are hex digits too.
    QTest::newRow("euro") << u"\u20AC5"_s
                          << QByteArray("\x80"
                                        "5");
    QTest::newRow("curly quotes and dash") << u"\u2018a\u2019\u2013\u201Cb\u201D"_s
                                           << QByteArray("\x91"
                                                         "a\x92\x96\x93"
                                                         "b\x94");
    QTest::newRow("ellipsis, trade mark, Y diaeresis")
        << u"\u2026\u2122\u0178"_s << QByteArray("\x85\x99\x9F");
    QTest::newRow("outside the set") << u"\u0141\u4E2D"_s << QByteArray("??");
    QTest::newRow("emoji counts once") << u"a\U0001F34Eb"_s << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // Byte 0x80 is the euro sign, so U+0080 cannot be written as that byte without changing its
    // meaning.
    QTest::newRow("C1 control that has a letter") << QString(QChar(0x0080)) << QByteArray("?");
    // No letter is assigned to 0x81, so the control character keeps the byte and can be read back.
    QTest::newRow("C1 control of an undefined byte") << QString(QChar(0x0081)) << QByteArray("\x81");
}

void TestColumnLine::windows1252Encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1252(text), bytes);
    // A question mark may stand for a character that was lost, so only rows without one can be
    // compared backwards.
    if (!bytes.contains('?'))
        QCOMPARE(fromWindows1252(bytes), text);
}

void TestColumnLine::windows1252RoundTripsEveryByte()
{
    QByteArray all;
    // An int counter can reach 256 and end the loop, which an unsigned char could not.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromWindows1252(all);
    // One unit for each byte is what makes index 0x80 below the character of byte 0x80.
    QCOMPARE(text.size(), 256);
    QCOMPARE(text[0x80], QChar(0x20AC));
    QCOMPARE(toWindows1252(text), all);
}

int runColumnLineTests(int argc, char** argv)
{
    TestColumnLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ColumnLine.moc"
