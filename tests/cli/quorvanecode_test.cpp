// quorvane-code as a user runs it: the built program, its output files, its
// messages and its exit status.
#include "buttonfile.h"
#include "examples.h"
#include "productversion.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace test;
using namespace testsupport;

namespace {

using QuorvaneCode = ProgramTest;

using testsupport::cartExample;
using testsupport::oneItemExample;
using testsupport::subscriptionExample;

// The version the window's About shows, as command-line tools say it.
TEST_F(QuorvaneCode, SaysItsVersion)
{
    // Both spellings have to answer alike. A failure prints the option, because a line in the loop
    // cannot say by itself which round failed.
    for (const char *option : {"--version", "-V"}) {
        const Outcome result = run({QString::fromUtf8(option)});
        EXPECT_EQ(result.status, 0) << option;
        // The newline right after the version closes it: were the version 1.2, an answer of 1.20
        // would fail. Lines after the first are left free.
        EXPECT_TRUE(result.out.startsWith("quorvane-code (Quorvane) " + productVersion.toUtf8() + '\n'))
            << option << ": " << result.out.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << option;
    }
}

// Three examples, each compared byte for byte with its golden file. The batch test below compares
// its output with the same three files, so one button and a batch row must give identical code.
TEST_F(QuorvaneCode, WritesTheExamplesFromButtonFiles)
{
    // saveButton writes the settings into the test's folder and returns the path, which goes to
    // the program as its only argument.
    const Outcome one = run({saveButton(QStringLiteral("mug.vok"), oneItemExample())});
    EXPECT_EQ(one.status, 0) << one.err.toStdString();
    EXPECT_EQ(one.out, golden("one-item.txt"));

    // stop is not in the button file: the command line gives it.
    const Outcome club = run({saveButton(QStringLiteral("club.vok"), subscriptionExample()), QStringLiteral("--stop"),
                              QStringLiteral("Yes")});
    EXPECT_EQ(club.out, golden("subscription.txt"));

    // With -o the code goes to the named file and standard output stays empty. Both are checked,
    // so code that was written twice would show.
    const Outcome tea = run(
        {saveButton(QStringLiteral("tea.vok"), cartExample()), QStringLiteral("-o"), path(QStringLiteral("tea.txt"))});
    EXPECT_EQ(tea.status, 0);
    EXPECT_TRUE(tea.out.isEmpty());
    EXPECT_EQ(readBytes(path(QStringLiteral("tea.txt"))), golden("cart.txt"));
}

// The list starts with a UTF-8 byte-order mark, which must not become part of the first column's
// name, or “type” would name no field. Together the three rows cover a button, a subscription and
// a cart.
TEST_F(QuorvaneCode, WritesTheExamplesFromABatch)
{
    // From the start texts, every field that differs is a column; stop too.
    writeBytes(
        path(QStringLiteral("products.csv")),
        "\xEF\xBB\xBFtype,Product_Name,Product_ID,price,Tax_Amount,currBox1,Quant,email,Suc_Purchase_Url,"
        "Can_Pur_Url,Style_of_Page,Address,allownote,listBox2,recur,retry,stop,end,t1p,t1d,t1dwy,t2p,t2d,t2dwy\r\n"
        "one,Blue Mug,MUG-01,12.50,,USD,No,shop-account,shop-thanks-page,,,Yes,Select,Select,Select,Select,"
        "Select,,,,Frequency,,,Frequency\r\n"
        "sub,Club Membership,CLUB,9.95,,EUR,,shop-account,,shop-cancel-page,Primary,No,No,1,Yes,No,Yes,12,0.00,7,"
        "D,9.95,1,M\r\n"
        "cart,Tea Sampler,,20.00,1.60,Select Currency,Yes,shop-account,,,Select,Select,Yes,Select,,,Select,,,,"
        "Frequency,,,Frequency\r\n");
    const QString start = saveButton(QStringLiteral("start.vok"), ButtonSettings());

    // Files are named here by Product_Name, since the cart row has no Product_ID to be named by. A
    // space becomes an underscore: “Blue Mug” gives Blue_Mug.txt.
    const Outcome batch
        = run({QStringLiteral("--batch"), path(QStringLiteral("products.csv")), QStringLiteral("--template"), start,
               QStringLiteral("--out-dir"), path(QStringLiteral("out")), QStringLiteral("--name-column"),
               QStringLiteral("Product_Name")});

    EXPECT_EQ(batch.status, 0) << batch.err.toStdString();
    // The whole folder is listed, so a file too many fails the test as surely as one that is
    // missing.
    EXPECT_EQ(entries(path(QStringLiteral("out"))),
              (QStringList{"Blue_Mug.txt", "Club_Membership.txt", "Tea_Sampler.txt"}));
    EXPECT_EQ(readBytes(path(QStringLiteral("out/Blue_Mug.txt"))), golden("one-item.txt"));
    EXPECT_EQ(readBytes(path(QStringLiteral("out/Club_Membership.txt"))), golden("subscription.txt"));
    EXPECT_EQ(readBytes(path(QStringLiteral("out/Tea_Sampler.txt"))), golden("cart.txt"));
}

TEST_F(QuorvaneCode, ABatchSkipsBadRowsAndWritesTheOthers)
{
    writeBytes(path(QStringLiteral("products.csv")),
               "Product_ID,Product_Name,price\r\n"
               "A1,\"Tea, green\",3.00\r\n"
               "A2,\"two\r\nlines\",4.00\r\n"
               "A3,Mug,\r\n"
               "A4,\"Mug \"\"big\"\"\",5.00\r\n");
    // The template supplies the fields that have no column, such as email. A column that is there
    // wins even when its cell is empty: A3 does not fall back on the template's price but is
    // skipped for lacking one.
    ButtonSettings base = oneItemExample();
    const Outcome batch
        = run({QStringLiteral("--batch"), QStringLiteral("products.csv"), QStringLiteral("--template"),
               saveButton(QStringLiteral("base.vok"), base), QStringLiteral("--out-dir"), QStringLiteral("out")});

    // Status 1 means that the program ran but found fault with some of its input. Status 2, in the
    // tests below, means that it refused the whole call.
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err.toStdString(),
              "quorvane-code: products.csv:3: Product_Name holds a line break, which no button file can hold; skipped\n"
              "quorvane-code: products.csv:4: the required field price is empty; skipped\n");
    // Without --name-column the files take their names from Product_ID.
    EXPECT_EQ(entries(path(QStringLiteral("out"))), (QStringList{"A1.txt", "A4.txt"}));
    // The doubled quotes of the list are read as one quote each and stand unescaped in the code.
    EXPECT_TRUE(readBytes(path(QStringLiteral("out/A4.txt"))).contains("&item_name=Mug \"big\"\r\n"));
}

// The language the user's settings ask for, as every GNU program reads them;
// English in the C locale, whatever LANGUAGE says, and where none fits.
TEST_F(QuorvaneCode, SpeaksTheLanguageOfTheUsersSettings)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows gives the display language, which these settings do not change.";
#endif
    // An empty LC_ALL counts as unset, so LC_MESSAGES and then LANG decide: the second case is
    // French although LANG is German. LANGUAGE is a list of choices in order: nl:pt_BR passes over
    // Dutch, which has no translation, and gives Portuguese.
    const struct
    {
        QStringList settings;
        const char *said;
    } cases[] = {
        {{"LC_ALL=", "LANGUAGE=de", "LANG=de_DE.UTF-8"}, "quorvane-code: Nach '--batch' fehlt der Wert.\n"},
        {{"LC_ALL=", "LANGUAGE=", "LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"},
         "quorvane-code: Valeur manquante après \"--batch\".\n"},
        {{"LC_ALL=ja_JP.UTF-8", "LANGUAGE="}, "quorvane-code: '--batch' の後の値が欠けています。\n"},
        {{"LC_ALL=", "LANGUAGE=nl:pt_BR", "LANG=nl_NL.UTF-8"}, "quorvane-code: Faltando valor após '--batch'.\n"},
        {{"LC_ALL=C", "LANGUAGE=de"}, "quorvane-code: Missing value after '--batch'.\n"},
        {{"LC_ALL=", "LANGUAGE=", "LANG=nl_NL.UTF-8"}, "quorvane-code: Missing value after '--batch'.\n"},
    };
    for (const auto &[settings, said] : cases) {
        // An option without its value is refused while the arguments are read, so the test needs
        // no files and the message depends on the language alone.
        const Outcome outcome = run({QStringLiteral("--batch")}, RunOptions().environment(settings));
        EXPECT_EQ(outcome.status, 2);
        // Only the first line is compared. section() drops the newline that ends it, so it is put
        // back to match the expected text.
        EXPECT_EQ(outcome.err.section(u'\n', 0, 0) + u'\n', QString::fromUtf8(said))
            << settings.join(u' ').toStdString();
    }
}

// A batch writes the same files in every language, and tells of them in it.
TEST_F(QuorvaneCode, ABatchWritesTheSameFilesInEveryLanguage)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows gives the display language, which LANGUAGE does not change.";
#endif
    // A2 has no price on purpose: its skipped row gives each run something to say. With two good
    // rows there would be no message to compare between the languages.
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,Product_Name,price\r\nA1,Tea,3.00\r\nA2,Mug,\r\n");
    const QString base = saveButton(QStringLiteral("base.vok"), subscriptionExample());
    QMap<QString, QByteArray> english;
    QString englishSaid;
    // “C” has to stay first, because the first round's files and messages are what the later
    // rounds are compared with.
    for (const char *language : {"C", "de", "es", "fr", "ja", "pt_BR"}) {
        // Each language gets a folder of its own, so that no file of an earlier round can pass for
        // one of this round.
        const QString out = QStringLiteral("out-") + QString::fromLatin1(language);
        // LANG is C.UTF-8 and not C: under plain C the LANGUAGE setting would be ignored, each
        // round would speak English, and the last check of the loop would fail.
        const Outcome batch
            = run({QStringLiteral("--batch"), QStringLiteral("products.csv"), QStringLiteral("--template"), base,
                   QStringLiteral("--out-dir"), out},
                  RunOptions().environment({QStringLiteral("LC_ALL="), QStringLiteral("LANG=C.UTF-8"),
                                            QStringLiteral("LANGUAGE=") + QString::fromLatin1(language)}));
        EXPECT_EQ(batch.status, 1) << language;
        QMap<QString, QByteArray> files;
        for (const QString &name : entries(path(out)))
            files.insert(name, readBytes(path(out + u'/' + name)));
        // An empty map marks the first round. That round must therefore write a file, which is
        // checked here; otherwise the next language would be taken for the English one.
        if (english.isEmpty()) {
            english = files;
            englishSaid = batch.err;
            EXPECT_EQ(files.keys(), QStringList{QStringLiteral("A1.txt")});
            continue;
        }
        EXPECT_EQ(files, english) << language;
        EXPECT_NE(batch.err, englishSaid) << language;
    }
}

TEST_F(QuorvaneCode, ChecksAButtonAndABatchWithoutWriting)
{
    // Two faults that the check must find together: a price with a decimal comma and a placeholder
    // that was never replaced. The same file is the template of the batches below, so both faults
    // come back in their rows.
    ButtonSettings broken = oneItemExample();
    broken.price = QStringLiteral("12,50");
    broken.Style_of_Page = QStringLiteral("Select");
    const QString file = saveButton(QStringLiteral("broken.vok"), broken);
    const Outcome check = run({QStringLiteral("--check"), file});
    EXPECT_EQ(check.status, 1);
    // Each finding at the line of the button file that holds its field.
    EXPECT_EQ(check.err,
              QStringLiteral("quorvane-code: %1:3: price: “12,50” is not a number\n"
                             "quorvane-code: %1:4: Style_of_Page: the placeholder “Select” is still in "
                             "place\n")
                  .arg(file));
    EXPECT_TRUE(check.out.isEmpty());

    // A button without findings ends with status 0, which shows that the 1 above comes from the
    // findings and not from --check itself.
    EXPECT_EQ(run({QStringLiteral("--check"), saveButton(QStringLiteral("fine.vok"), oneItemExample())}).status, 0);

    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,email\r\nA1,shop\r\nA2,\r\n");
    const Outcome batch = run({QStringLiteral("--check"), QStringLiteral("--batch"), QStringLiteral("products.csv"),
                               QStringLiteral("--template"), file});
    EXPECT_EQ(batch.status, 1);
    // Findings in a batch are placed at the row, even where the faulty value comes from the
    // template. Row 2 has an email and gets two findings; row 3 has none and gets three.
    EXPECT_EQ(batch.err.toStdString(),
              "quorvane-code: products.csv:2: price: “12,50” is not a number\n"
              "quorvane-code: products.csv:2: Style_of_Page: the placeholder “Select” is still in place\n"
              "quorvane-code: products.csv:3: email: required, but empty\n"
              "quorvane-code: products.csv:3: price: “12,50” is not a number\n"
              "quorvane-code: products.csv:3: Style_of_Page: the placeholder “Select” is still in place\n");
    // Just the files the test itself made may be there: neither check has left an output file or
    // folder.
    EXPECT_EQ(entries(dir.path()), (QStringList{"broken.vok", "fine.vok", "products.csv"}));

    // Row by row, as the rows stand: a row that makes no button, findings,
    // and two rows whose files clash, skipped in place of their findings.
    writeBytes(path(QStringLiteral("mixed.csv")),
               "Product_ID,email,Product_Name\r\nA1,shop,\"two\nlines\"\r\n"
               "A2,,Mug\r\nA1,shop,Cup\r\nA3,shop,Pot\r\nA1,shop,Jug\r\n");
    const Outcome mixed = run({QStringLiteral("--check"), QStringLiteral("--batch"), QStringLiteral("mixed.csv"),
                               QStringLiteral("--template"), file});
    EXPECT_EQ(mixed.status, 1);
    // A1 stands in rows 2, 4 and 6, but row 2 makes no button because of its line break and so
    // takes no part in the clash. Rows 4 and 6 name each other and neither wins; A2 and A3 are
    // checked as usual.
    EXPECT_EQ(mixed.err.toStdString(),
              "quorvane-code: mixed.csv:2: Product_Name holds a line break, which no button file can hold; skipped\n"
              "quorvane-code: mixed.csv:3: email: required, but empty\n"
              "quorvane-code: mixed.csv:3: price: “12,50” is not a number\n"
              "quorvane-code: mixed.csv:3: Style_of_Page: the placeholder “Select” is still in place\n"
              "quorvane-code: mixed.csv:4: its file A1.txt is also the file of row 6; skipped\n"
              "quorvane-code: mixed.csv:5: price: “12,50” is not a number\n"
              "quorvane-code: mixed.csv:5: Style_of_Page: the placeholder “Select” is still in place\n"
              "quorvane-code: mixed.csv:6: its file A1.txt is also the file of row 4; skipped\n");

    // A malformed list is refused before anything is said of its rows.
    writeBytes(path(QStringLiteral("bad.csv")), "Product_ID,email\r\nA1,shop\r\nA2,\r\nA3,say \"hi\"\r\n");
    // Row 3 lacks its email, which would be a finding by itself. The stray quote in row 4 must
    // keep that from being reported, and the status is 2 instead of 1.
    const Outcome bad = run({QStringLiteral("--check"), QStringLiteral("--batch"), QStringLiteral("bad.csv"),
                             QStringLiteral("--template"), file});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.toStdString(),
              "quorvane-code: bad.csv:4: a quote inside a field that does not begin with one; nothing was written\n");
}

TEST_F(QuorvaneCode, NamesTheMissingRequiredField)
{
    ButtonSettings settings = oneItemExample();
    settings.email.clear();
    const QString file = saveButton(QStringLiteral("noaccount.vok"), settings);
    const Outcome result = run({file, QStringLiteral("-o"), path(QStringLiteral("out.txt"))});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.err,
        QStringLiteral("quorvane-code: %1:7: the required field email is empty; nothing was written\n").arg(file));
    // The refusal must come before the output file is made, so that not even an empty one is left.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.txt"))));
}

struct FailureCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    QStringList arguments;
    const char *message; // the start of what it says
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FailureCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class BadInput : public QuorvaneCode, public testing::WithParamInterface<FailureCase>
{ };

// Each case gets the same full set of files, whichever it uses, so a run can fail only for the
// fault its arguments pick out.
TEST_P(BadInput, SaysWhyAndWritesNothing)
{
    writeBytes(path(QStringLiteral("good.csv")), "Product_ID\r\nA1\r\n");
    writeBytes(path(QStringLiteral("unclosed.csv")), "Product_ID\r\n\"A1\r\n");
    writeBytes(path(QStringLiteral("colour.csv")), "Product_ID,colour\r\nA1,red\r\n");
    writeBytes(path(QStringLiteral("short.csv")), "Product_ID,price\r\nA1,1\r\nA2\r\n");
    // The mark at the start of the list is allowed; the second one, before “price”, becomes part
    // of that column's name and makes it unknown.
    writeBytes(path(QStringLiteral("marks.csv")), "\xEF\xBB\xBFProduct_ID,\xEF\xBB\xBFprice\r\nA1,1\r\n");
    writeBytes(path(QStringLiteral("plain")), "x");
    // One line of 200 MB, as sparse as the file system allows.
    writeBytes(path(QStringLiteral("endless.vok")), "x");
    // Growing the file adds no line end, so a reader that waits for one would take in all 200 MB.
    // An assertion, since with a short file the case would test something else.
    ASSERT_TRUE(QFile(path(QStringLiteral("endless.vok"))).resize(200 * 1000 * 1000));
    saveButton(QStringLiteral("base.vok"), oneItemExample());
    // Taken after the last file is set up and before the run, so that any difference afterwards is
    // the program's doing.
    const QStringList before = entries(dir.path());

    const Outcome result = run(GetParam().arguments);

    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.startsWith(QString::fromUtf8(GetParam().message))) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(entries(dir.path()), before);
}

// A complete and valid rest of a batch command. A case that adds it can fail only through its list
// or the options put in front.
const QStringList batchTo{QStringLiteral("--template"), QStringLiteral("base.vok"), QStringLiteral("--out-dir"),
                          QStringLiteral("out")};

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        FailureCase{"NoArguments", {}, "quorvane-code: no button file given"},
        FailureCase{"UnknownOption", {"--colour", "base.vok"}, "quorvane-code: Unknown option 'colour'."},
        FailureCase{"TwoButtons", {"base.vok", "base.vok"}, "quorvane-code: one button file at a time"},
        FailureCase{"BatchWithoutTemplate",
                    {"--batch", "good.csv", "--out-dir", "out"},
                    "quorvane-code: a batch needs --template"},
        FailureCase{"MissingButtonFile", {"absent.vok"}, "quorvane-code: Could not read the file “absent.vok”"},
        FailureCase{"MissingCsv", QStringList{"--batch", "absent.csv"} + batchTo,
                    "quorvane-code: Could not read the file “absent.csv”"},
        FailureCase{"MissingTemplate",
                    {"--batch", "good.csv", "--template", "absent.vok", "--out-dir", "out"},
                    "quorvane-code: Could not read the file “absent.vok”"},
        FailureCase{"UnclosedQuote", QStringList{"--batch", "unclosed.csv"} + batchTo,
                    "quorvane-code: unclosed.csv:2: a quoted field is not closed; nothing was written"},
        FailureCase{"RowTooShort", QStringList{"--batch", "short.csv"} + batchTo,
                    "quorvane-code: short.csv:3: 1 fields, but the header row has 2; nothing was written"},
        FailureCase{"UnknownColumn", QStringList{"--batch", "colour.csv"} + batchTo,
                    "quorvane-code: colour.csv:1: the column “colour” names no field of a button; nothing was written"},
        FailureCase{"NoNameColumn", QStringList{"--batch", "good.csv", "--name-column", "Product_Name"} + batchTo,
                    "quorvane-code: good.csv:1: the header row has no column “Product_Name”"},
        FailureCase{"EndlessButtonFile",
                    {"endless.vok"},
                    "quorvane-code: Could not read the file “endless.vok”: it holds more than 1 MiB before the end of "
                    "line 27.\n"},
        FailureCase{
            "SecondByteOrderMark", QStringList{"--batch", "marks.csv"} + batchTo,
            "quorvane-code: marks.csv:1: the column “<U+FEFF>price” names no field of a button (it holds U+FEFF, "
            "an invisible byte-order mark); nothing was written\n"},
        FailureCase{"OutDirUnderAFile",
                    {"--batch", "good.csv", "--template", "base.vok", "--out-dir", "plain/out"},
                    // The rest as each system spells a path and says why.
                    "quorvane-code: Could not make the folder “plain"}),
    [](const testing::TestParamInfo<FailureCase> &param) { return std::string(param.param.name); });

// The options are listed by hand: a new one is covered only once it is added here.
TEST_F(QuorvaneCode, HelpListsEveryOption)
{
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char *option :
         {"--help", "--output", "-o", "--stop", "--batch", "--template", "--out-dir", "--name-column", "--check"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    // The program by its name, wherever it was started from; its limits.
    EXPECT_TRUE(help.out.startsWith("Usage: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok\n"))
        << help.out.left(80).data();
    EXPECT_TRUE(help.out.contains("1,048,576 characters and 1024 fields"));
}

} // namespace

int main(int argc, char **argv)
{
    // Lives until main returns, and so through all the tests. InitGoogleTest must come before
    // RUN_ALL_TESTS, whose result has to be returned, or failed tests would still end with status
    // 0.
    const QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
