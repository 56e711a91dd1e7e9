/*
 * These tests drive CSV parsing by two routes: readCsv turns a whole byte array into a table, and
 * CsvReader pulls bytes from a source callback and gives one record per call to next. Tables of
 * well-formed and malformed input feed two parameterised tests, which compare the rows, or the row
 * number and message of the CsvError. The remaining tests build their own input to pin down row
 * numbering and the row length limit. Where that input would be endless or gigabytes long, a
 * lambda makes it on demand, filling the reader's buffer and returning the count of bytes written.
 */
#include "casename.h"
#include "csvreader.h"
#include "csvtable.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace test;
using namespace testsupport;

namespace {

struct ReadCase
{
    const char *name;
    QByteArray bytes;
    QList<QStringList> rows; // the header first
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure, in
// place of a dump of the struct's raw contents.
void PrintTo(const ReadCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

// Every record of `bytes`, read from a source that gives `piece` bytes at a
// time, as a pipe may.
QList<QStringList> readInPieces(const QByteArray &bytes, qsizetype piece)
{
    CsvReader reader(memorySource(bytes, piece));
    QList<QStringList> rows;
    CsvRecord record;
    while (reader.next(record))
        rows.append(record.texts());
    return rows;
}

class CsvReading : public testing::TestWithParam<ReadCase>
{ };

TEST_P(CsvReading, GivesTheFieldsOfEachRow)
{
    const CsvTable table = readCsv(GetParam().bytes);
    // The table keeps its header apart from its records, while next gives the header as the first
    // record. Putting it in front lets one expected list serve both routes.
    QList<QStringList> rows{table.header};
    for (const CsvRecord &record : table.records)
        rows.append(record.texts());
    EXPECT_EQ(rows, GetParam().rows);
    // Characters, marks and line ends cut between pieces read the same.
    for (const qsizetype piece : {1, 2, 3})
        EXPECT_EQ(readInPieces(GetParam().bytes, piece), GetParam().rows) << "pieces of " << piece;
}

// The byte order mark literals are split because a hex escape takes in every hex digit after it,
// so an "a" directly behind \xBF would join the escape. NulIsText passes its length of 8, since a
// conversion from the bare literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReading,
    testing::Values(
        ReadCase{"Plain", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        ReadCase{"NoFinalLineEnd", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        ReadCase{"LfAndCrLineEnds", "a,b\n1,2\r3,4\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        ReadCase{"QuotedComma", "a,b\r\n\"x,y\",2\r\n", {{"a", "b"}, {"x,y", "2"}}},
        ReadCase{"DoubledQuotes", "a\r\n\"say \"\"hi\"\"\"\r\n", {{"a"}, {"say \"hi\""}}},
        ReadCase{"QuotedLineBreaks", "a,b\r\n\"one\r\ntwo\nthree\",2\r\n", {{"a", "b"}, {"one\r\ntwo\nthree", "2"}}},
        ReadCase{"EmptyFields", "a,b,c\r\n,,\r\n\"\",x,\r\n", {{"a", "b", "c"}, {"", "", ""}, {"", "x", ""}}},
        ReadCase{"BlanksKept", "a,b\r\n 1 , 2\r\n", {{"a", "b"}, {" 1 ", " 2"}}},
        ReadCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "a,b\r\n1,2\r\n",
                 {{"a", "b"}, {"1", "2"}}},
        ReadCase{"NonAscii", "a\r\nGr\xC3\xBCner Tee \xF0\x9F\x8D\xB5\r\n", {{"a"}, {"Grüner Tee 🍵"}}},
        ReadCase{"SecondByteOrderMarkIsText",
                 "\xEF\xBB\xBF\xEF\xBB\xBF"
                 "a\r\n1\r\n",
                 {{QStringLiteral("\uFEFFa")}, {"1"}}},
        ReadCase{"NulIsText", QByteArray("a\r\nx\0y\r\n", 8), {{"a"}, {QStringLiteral("x") + QChar(0) + u'y'}}},
        ReadCase{"EmptyLinesSkipped", "a,b\r\n\r\n1,2\r\n\r\n", {{"a", "b"}, {"1", "2"}}},
        ReadCase{"HeaderOnly", "a,b\r\n", {{"a", "b"}}}),
    testsupport::CaseName());

TEST(CsvReader, RowsCountRecordsNotLines)
{
    // The quoted "1\r\n1" spans two lines but is one record, row 2, so the record after it is row
    // 3. Empty lines give no record yet still take a number.
    const CsvTable table = readCsv("a\r\n\"1\r\n1\"\r\n2\r\n\r\n3\r\n");
    ASSERT_EQ(table.records.size(), 3);
    EXPECT_EQ(table.records.at(0).row, 2);
    EXPECT_EQ(table.records.at(1).row, 3);
    EXPECT_EQ(table.records.at(2).row, 5); // the empty line is row 4
}

struct BadCase
{
    const char *name;
    QByteArray bytes;
    // Counted from 1, with the header as row 1.
    int row;
    const char *message;
};

void PrintTo(const BadCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class MalformedCsv : public testing::TestWithParam<BadCase>
{ };

TEST_P(MalformedCsv, IsRejectedWithItsRow)
{
    // EXPECT_THROW would check only the type, and the row and message matter here too. FAIL
    // returns from the test without throwing, so the handler below never sees it.
    try {
        readCsv(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const CsvError &error) {
        EXPECT_EQ(error.row(), GetParam().row);
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The row must be right even when the bad byte comes straight after a line end: in "h\ra\r\r\xFF"
// the blank line takes row 3, so the error belongs to row 4. In TooManyFields, 1024 commas make
// 1025 fields, one past the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedCsv,
    testing::Values(
        BadCase{"Empty", "", 1, "the file has no header row"},
        BadCase{"UnclosedQuote", "a\r\n1\r\n\"open\r\n", 3, "a quoted field is not closed"},
        BadCase{"QuoteInPlainField", "a\r\nsay \"hi\"\r\n", 2, "a quote inside a field that does not begin with one"},
        BadCase{"TextAfterClosingQuote", "a,b\r\n\"x\"y,2\r\n", 2, "text after the closing quote of a field"},
        BadCase{"TooFewFields", "a,b\r\n1,2\r\n3\r\n", 3, "1 fields, but the header row has 2"},
        BadCase{"MoreFieldsThanTheHeader", "a,b\r\n1,2,3\r\n", 2, "3 fields, but the header row has 2"},
        BadCase{"NotUtf8", "a\r\nb\r\n\xFF\xFE\r\n", 3, "the file is not UTF-8 text"},
        BadCase{"NotUtf8AfterCr", "h\ra\r\xFF", 3, "the file is not UTF-8 text"},
        BadCase{"NotUtf8AfterLf", "h\na\n\xFF", 3, "the file is not UTF-8 text"},
        BadCase{"NotUtf8AfterCrLf", "h\r\na\r\n\xFF", 3, "the file is not UTF-8 text"},
        BadCase{"NotUtf8AfterABlankCrLine", "h\ra\r\r\xFF", 4, "the file is not UTF-8 text"},
        BadCase{"CutCharacterAtTheEnd", "a\r\nb\r\nGr\xC3", 3, "the file is not UTF-8 text"},
        BadCase{"Surrogate", "a\r\n\xED\xA0\x80\r\n", 2, "the file is not UTF-8 text"},
        BadCase{"Overlong", "a\r\n\xC0\xAF\r\n", 2, "the file is not UTF-8 text"},
        BadCase{"TooManyFields", "a\r\n" + QByteArray(1024, ','), 2, "the row has more than 1024 fields"},
        BadCase{"RowLongerThanTheLimit", "a\r\n\"" + QByteArray(1024 * 1024, 'x') + "\"\r\n", 2,
                "the row is longer than 1,048,576 characters"}),
    testsupport::CaseName());

// The limit counts characters as a text holds them (UTF-16 units), the
// separators and the line end among them, not bytes: a character of two or
// three bytes is one, of four bytes two.
TEST(CsvReader, TheRowLimitCountsCharactersNotBytes)
{
    const auto row = [](const QByteArray &character, qsizetype count, const QByteArray &end) {
        return "a\r\n" + character.repeated(count) + end;
    };
    // The cases sit on both sides of 1,048,576. With "\r\n", 1,048,574 letters reach it exactly
    // and one more passes it; with no line end, all 1,048,576 may be letters. For the four-byte
    // character, 524,287 × 2 + 2 is again exactly the limit.
    const struct
    {
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {row("x", 1024 * 1024 - 2, "\r\n"), true},
        {row("x", 1024 * 1024 - 1, "\r\n"), false},
        {row("x", 1024 * 1024, ""), true},
        {row("\xC3\xA9", 1024 * 1024 - 2, "\r\n"), true}, // é: 2 bytes, one character
        {row("\xE2\x82\xAC", 1024 * 1024 - 2, "\r\n"), true}, // €: 3 bytes, one character
        {row("\xF0\x9F\x8D\xB5", 512 * 1024 - 1, "\r\n"), true}, // 🍵: 4 bytes, two UTF-16 units
        {row("\xF0\x9F\x8D\xB5", 512 * 1024, "\r\n"), false},
    };
    for (const auto &[bytes, accepted] : cases) {
        // The size stands for the input in a failure trace, which would otherwise carry a megabyte
        // or more of text.
        SCOPED_TRACE(bytes.size());
        if (accepted) {
            const CsvTable table = readCsv(bytes);
            // This has to be an ASSERT, as first() on an empty list is undefined.
            ASSERT_EQ(table.records.size(), 1);
            // Dropping the three bytes of "a\r\n" and any closing line end leaves just the
            // repeated characters.
            EXPECT_EQ(table.records.first().field(0), bytes.sliced(3).chopped(bytes.endsWith("\r\n") ? 2 : 0));
        } else {
            EXPECT_THROW(readCsv(bytes), CsvError);
        }
    }
}

// An endless source, such as /dev/zero, ends in an error once a row passes
// the limit, having held no more than about one row.
TEST(CsvReader, AnEndlessRowEndsAtTheLimit)
{
    qsizetype given = 0;
    // It fills the whole buffer at each call and so never signals an end; only the reader's own
    // limit can stop the loop.
    CsvReader reader([&given](char *into, qsizetype size) {
        std::fill_n(into, size, '\0');
        given += size;
        return size;
    });
    try {
        CsvRecord record;
        reader.next(record);
        FAIL() << "no error";
    } catch (const CsvError &error) {
        EXPECT_EQ(error.row(), 1);
        EXPECT_STREQ(error.what(), "the row is longer than 1,048,576 characters");
    }
    // Each NUL is one byte and one character, so the limit is passed after about 1 MiB. The bound
    // leaves nearly as much again for bytes read ahead.
    EXPECT_LT(given, 2 * 1024 * 1024);
}

} // namespace

// More line ends than a 32-bit count holds (about 2 GiB of them, as a pipe
// may give), then a row: its number is counted in full.
TEST(CsvReader, RowNumbersPastTwoBillionAreCountedInFull)
{
    // The shift is done in 64 bits because 1 << 31 does not fit a signed 32-bit int. The result is
    // 2,147,483,653.
    constexpr qint64 blank = (qint64(1) << 31) + 5;
    const QByteArray header = "Product_ID\r\n";
    const QByteArray last = "P1\r\n";
    // Position in an imagined stream of header, blank lines and last row, kept between calls so
    // that each continues where the one before stopped.
    qint64 given = 0;
    CsvReader reader([&](char *into, qsizetype size) -> qsizetype {
        qsizetype filled = 0;
        // One call may cross from one part of the stream to the next, so the loop goes on until
        // the buffer is full or the stream ends.
        while (filled < size) {
            if (given < header.size()) {
                into[filled++] = header.at(given++);
            } else if (given < header.size() + blank) {
                // The minimum is taken in 64 bits, since the blanks left may exceed a 32-bit
                // qsizetype; the result is at most the buffer's free space, so the cast loses
                // nothing.
                const qsizetype run = qsizetype(std::min<qint64>(size - filled, header.size() + blank - given));
                std::fill_n(into + filled, run, '\n');
                filled += run;
                given += run;
            } else if (given < header.size() + blank + last.size()) {
                into[filled++] = last.at(given++ - header.size() - blank);
            } else {
                break;
            }
        }
        // Less than `size` at the end of the stream, and 0 on any call after that.
        return filled;
    });
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    ASSERT_EQ(record.row, 1);
    ASSERT_TRUE(reader.next(record));
    // The header is row 1 and the blank lines are rows 2 to blank + 1, which puts P1 at
    // 2,147,483,655.
    EXPECT_EQ(record.row, 2 + blank);
    EXPECT_EQ(record.texts(), QStringList{QStringLiteral("P1")});
}
