/*
 * Checks how a ButtonSettings record is written to a button file and read back. Saving is compared
 * with exact bytes; loading goes through the fixture's load, which writes given bytes to a file
 * and opens it into a fresh record. The file is positional: 27 lines carry the type and 26 texts,
 * followed by six filler lines that loading does not need. The stop field is not among them, so a
 * load leaves it as it was. A failed load throws FileError and must leave the record unchanged.
 */
#include "buttonfile.h"
#include "buttonfilefixture.h"
#include "casename.h"
#include "examples.h"
#include "fileerror.h"
#include "qtprinters.h"
#include "systemwords.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace test;
using namespace testsupport;

namespace {

TEST_F(ButtonFile, TheExampleIs185Bytes)
{
    const QString file = path(QStringLiteral("garden.vok"));
    savetofile(testsupport::gardenClubExample(), file);
    EXPECT_EQ(readBytes(file), gardenClubFile);
    // Guards the golden file: a checkout that converted its line ends would change the size.
    EXPECT_EQ(gardenClubFile.size(), 185);
}

TEST_F(ButtonFile, SavingRightAfterStartWritesTheStartTexts)
{
    EXPECT_EQ(
        buttonFile(ButtonSettings()),
        crlf({"",          "",          "",       "",       "",  "",       "",       "comboBox1",       "",
              "one",       "",          "",       "",       "",  "",       "",       "Select Currency", "Frequency",
              "Frequency", "Frequency", "Select", "Select", "",  "Select", "Select", "Select",          "Select",
              "1",         "1",         "1",      "1",      "1", "1"}));
}

// Every stored field holds a different text, so two lines swapped between saving and loading would
// be noticed.
TEST_F(ButtonFile, LoadGivesBackEveryStoredTextAndTheTypeButNotStop)
{
    const QString file = path(QStringLiteral("shop.vok"));
    ButtonSettings saved = distinct();
    // Differs from the text set before loading, so the test can tell a stop that was kept from one
    // that came out of the file.
    saved.stop = QStringLiteral("saved stop");
    savetofile(saved, file);

    for (ButtonType type : {ButtonType::one, ButtonType::cart, ButtonType::sub}) {
        saved.type = type;
        savetofile(saved, file);
        ButtonSettings loaded;
        loaded.stop = QStringLiteral("kept stop");
        openfromfile(file, loaded);

        ButtonSettings expected = saved;
        expected.stop = QStringLiteral("kept stop");
        EXPECT_EQ(loaded, expected);
    }
}

TEST_F(ButtonFile, SavingOverALongerFileLeavesExactlyTheNewLines)
{
    const QString file = path(QStringLiteral("shop.vok"));
    // The old file is far longer than the new one, so leftovers would show if saving overwrote the
    // start without cutting the rest.
    writeBytes(file, QByteArray(10000, '\n'));
    savetofile(testsupport::gardenClubExample(), file);
    EXPECT_EQ(readBytes(file), gardenClubFile);
}

// One text for the type line and the type it has to load as.
struct TypeWordCase
{
    const char *name;
    QByteArray word;
    ButtonType expected;
};

void PrintTo(const TypeWordCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class TypeWord : public ButtonFile, public testing::WithParamInterface<TypeWordCase>
{ };

TEST_P(TypeWord, IsTrimmedThenComparedExactly)
{
    const QByteArray file = crlf({"", "", "", "", "", "", "", "", ""}) + GetParam().word + "\r\n";
    EXPECT_EQ(load(file).type, GetParam().expected);
}

// Blanks and tabs around the word are dropped, but case counts: "ONE" is not "one". A word that
// matches neither "one" nor "cart" loads as a subscription, even an empty one.
INSTANTIATE_TEST_SUITE_P(Cases, TypeWord,
                         testing::Values(TypeWordCase{"One", "one", ButtonType::one},
                                         TypeWordCase{"Cart", "cart", ButtonType::cart},
                                         TypeWordCase{"Sub", "sub", ButtonType::sub},
                                         TypeWordCase{"CartInBlanks", " cart ", ButtonType::cart},
                                         TypeWordCase{"CartAndTab", "cart\t", ButtonType::cart},
                                         TypeWordCase{"OneInCapitals", "ONE", ButtonType::sub},
                                         TypeWordCase{"CartCapitalised", "Cart", ButtonType::sub},
                                         TypeWordCase{"Empty", "", ButtonType::sub},
                                         TypeWordCase{"Other", "button", ButtonType::sub}),
                         testsupport::CaseName());

struct EncodingCase
{
    const char *name;
    QByteArray bytes;
};

void PrintTo(const EncodingCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class SameAsCrLfUtf8 : public ButtonFile, public testing::WithParamInterface<EncodingCase>
{ };

TEST_P(SameAsCrLfUtf8, LoadsLikeTheExample)
{
    // Both sides go through load, so stop has the same start text in both records and cannot cause
    // a difference.
    EXPECT_EQ(load(GetParam().bytes), load(gardenClubFile));
}

// Takes the bytes by value because replace works in place; the shared example must stay as it is
// for the other cases.
QByteArray replaced(QByteArray bytes, const char *from, const char *to)
{
    return bytes.replace(from, to);
}

// Writes the byte order mark and then two bytes for each UTF-16 unit. For ü, which is U+00FC,
// little endian gives FC 00 and big endian gives 00 FC. Surrogate pairs need no special step, as
// the loop already runs over units and not over characters.
QByteArray utf16(const QByteArray &utf8, bool bigendian)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes = bigendian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigendian ? high : low);
        bytes.append(bigendian ? low : high);
    }
    return bytes;
}

// The chopped two bytes are the final CR LF. WithoutFillers cuts four bytes after the match
// starts, which keeps "No" and its line end as the last stored line and drops the fillers.
INSTANTIATE_TEST_SUITE_P(Cases, SameAsCrLfUtf8,
                         testing::Values(EncodingCase{"LfOnly", replaced(gardenClubFile, "\r\n", "\n")},
                                         EncodingCase{"CrOnly", replaced(gardenClubFile, "\r\n", "\r")},
                                         EncodingCase{"NoFinalLineEnd", gardenClubFile.chopped(2)},
                                         EncodingCase{"WithoutFillers",
                                                      gardenClubFile.left(gardenClubFile.indexOf("No\r\n1\r\n") + 4)},
                                         EncodingCase{"MoreLinesAfter", gardenClubFile + "extra\r\nlines\n"},
                                         EncodingCase{"Utf8Mark", "\xEF\xBB\xBF" + gardenClubFile},
                                         EncodingCase{"Utf16LittleEndian", utf16(gardenClubFile, false)},
                                         EncodingCase{"Utf16BigEndian", utf16(gardenClubFile, true)}),
                         testsupport::CaseName());

TEST_F(ButtonFile, MixedLineEndsSplitWhereEachEnds)
{
    const ButtonSettings s = load("a\r\nb\rc\nd\n\re");
    EXPECT_EQ(s.Product_Name, QStringLiteral("a"));
    EXPECT_EQ(s.Product_ID, QStringLiteral("b"));
    EXPECT_EQ(s.price, QStringLiteral("c"));
    EXPECT_EQ(s.Style_of_Page, QStringLiteral("d"));
    EXPECT_EQ(s.Suc_Purchase_Url, QString()); // LF then CR are two line ends
    EXPECT_EQ(s.Can_Pur_Url, QStringLiteral("e"));
}

// Trimming is limited to the type word; texts keep their outer blanks and tabs.
TEST_F(ButtonFile, BlanksAroundValuesStay)
{
    const ButtonSettings s = load(crlf({"  Mug ", "\tID"}));
    EXPECT_EQ(s.Product_Name, QStringLiteral("  Mug "));
    EXPECT_EQ(s.Product_ID, QStringLiteral("\tID"));
}

TEST_F(ButtonFile, OnlyOneMarkIsSkipped)
{
    // The first mark is taken as the encoding sign. The second is ordinary content and becomes the
    // character U+FEFF in the name.
    EXPECT_EQ(load("\xEF\xBB\xBF\xEF\xBB\xBFMug\r\n").Product_Name, QStringLiteral("\uFEFFMug"));
    EXPECT_EQ(load("\xEF\xBB\xBFMug\r\n").Product_Name, QStringLiteral("Mug"));
}

TEST_F(ButtonFile, ShortFilesLoadWithEmptyFields)
{
    const ButtonSettings empty = load({});
    ButtonSettings expected;
    // Start texts such as "Frequency" must not survive a load: a line that the file does not have
    // gives an empty field, not the default.
    for (QString *field : {&expected.Product_Name, &expected.currBox1, &expected.But_Name, &expected.t1dwy,
                           &expected.t2dwy, &expected.t3dwy, &expected.recur, &expected.retry, &expected.Quant,
                           &expected.Address, &expected.listBox2, &expected.allownote})
        field->clear();
    // A missing type line reads as an empty word, which loads as a subscription.
    expected.type = ButtonType::sub;
    EXPECT_EQ(empty, expected); // stop keeps its start text

    const ButtonSettings ten = load(crlf({"Mug", "", "", "", "", "", "", "", "", "one"}));
    EXPECT_EQ(ten.type, ButtonType::one);
    EXPECT_EQ(ten.Product_Name, QStringLiteral("Mug"));
    EXPECT_EQ(ten.t1p, QString());
    EXPECT_EQ(ten.currBox1, QString());
    EXPECT_EQ(ten.allownote, QString());
}

TEST_F(ButtonFile, InvalidBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(load("M\xFFug\r\n").Product_Name, QStringLiteral("M\uFFFDug"));
    // The last character is cut short after two of its three bytes. How many replacement
    // characters result is left open; the loop just requires that nothing else follows "Mu".
    const QString truncated = load("Mu\xE2\x82").Product_Name;
    ASSERT_GT(truncated.size(), 2);
    EXPECT_TRUE(truncated.startsWith(QStringLiteral("Mu")));
    for (QChar c : truncated.sliced(2))
        EXPECT_EQ(c, QChar::ReplacementCharacter);
    // The length is passed because the literal holds zero bytes. Seven bytes are the mark, two
    // full units and one left-over byte, which becomes a single replacement character.
    EXPECT_EQ(load(QByteArray("\xFF\xFEM\0u\0g", 7)).Product_Name, QStringLiteral("Mu\uFFFD"));
    EXPECT_EQ(load(QByteArray("\xFE\xFF\0M\0\r\0", 7)).Product_Name, QStringLiteral("M"));
}

TEST_F(ButtonFile, AGigabyteAfterTheButtonIsNeverRead)
{
    const QString file = path(QStringLiteral("big.vok"));
    writeBytes(file, gardenClubFile);
    QFile sparse(file);
    // Growing the file adds zero bytes, on most file systems without using disk space. They follow
    // the fillers, so the result must equal that of the plain example.
    ASSERT_TRUE(sparse.resize(gardenClubFile.size() + (qint64(1) << 30)));
    ButtonSettings loaded;
    openfromfile(file, loaded);
    EXPECT_EQ(loaded, load(gardenClubFile));
}

TEST_F(ButtonFile, FailedLoadChangesNoField)
{
    const ButtonSettings before = testsupport::gardenClubExample();
    ButtonSettings settings = before;
    const QString vanished = path(QStringLiteral("vanished.vok"));
    // FAIL leaves the test at once, so reaching it means that openfromfile returned without an
    // error.
    try {
        openfromfile(vanished, settings);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Could not read the file “%1”: %2.")
                      .arg(QDir::toNativeSeparators(vanished), systemwords::notFound()));
    }
    // A folder exists but cannot be read as a file, which is a second way to fail. The comparison
    // below covers both attempts.
    EXPECT_THROW(openfromfile(dir.path(), settings), FileError);
    EXPECT_EQ(settings, before);
}

// What cannot be a button file is refused at once, with a bounded read, and
// the record keeps its texts.
TEST_F(ButtonFile, WhatIsNoButtonFileIsRefusedWithItsReason)
{
    // One line of 200 MB, as sparse as the file system allows: it is never
    // read beyond the limit.
    const QString endless = path(QStringLiteral("endless.vok"));
    // After the resize the file is one "x" and then zero bytes, with no line end before the limit.
    writeBytes(endless, "x");
    ASSERT_TRUE(QFile(endless).resize(200 * 1000 * 1000));
    // The limit holds for what comes before the end of line 27, not for the
    // file: 27 lines of 1000 bytes and 26 MiB after them load.
    const QString longLines = path(QStringLiteral("long-lines.vok"));
    QByteArray lines;
    for (int line = 0; line < 27; ++line)
        lines += QByteArray(1000, 'a') + "\r\n";
    writeBytes(longLines, lines);
    ASSERT_TRUE(QFile(longLines).resize(lines.size() + 26 * 1024 * 1024));

    QList<std::pair<QString, QString>> refused = {
        {endless, QStringLiteral("it holds more than 1 MiB before the end of line 27")},
        {dir.path(), systemwords::isFolder()},
    };
    // A pipe, a device: what the system has of them.
    for (const QString &special : systemwords::specialFiles(dir.path()))
        refused.append({special, QStringLiteral("it is not a regular file")});
    const ButtonSettings before = testsupport::gardenClubExample();
    for (const auto &[file, reason] : refused) {
        // A fresh copy for each file, so a change made by one failed load cannot carry over to the
        // next.
        ButtonSettings settings = before;
        try {
            openfromfile(file, settings);
            // Unlike FAIL, this records the failure and goes on, so the remaining files are still
            // tried.
            ADD_FAILURE() << "no error for " << file.toStdString();
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Could not read the file “%1”: %2.").arg(QDir::toNativeSeparators(file), reason));
        }
        EXPECT_EQ(settings, before);
    }

    ButtonSettings settings;
    openfromfile(longLines, settings);
    EXPECT_EQ(settings.Product_Name, QString(1000, u'a'));
    EXPECT_EQ(settings.allownote, QString(1000, u'a'));
}

} // namespace
