// quorvane-code.exe on what Windows has of its own: names it keeps for
// devices, names its file systems take for one, files another program holds
// open, a batch's folder held by a running batch, and file names and
// arguments in any script.
#include "buttoncode.h"
#include "examples.h"
#include "heldfile.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <windows.h>

using namespace testsupport;

namespace {

class WindowsBatch : public ProgramTest
{
protected:
    // The batch of these products into "out", from a template.
    Outcome batch(const QStringList &products, const QStringList &more = {})
    {
        QByteArray csv = "Product_ID,price\r\n";
        for (const QString &product : products)
            csv += product.toUtf8() + ",1.00\r\n";
        writeBytes(path(QStringLiteral("products.csv")), csv);
        return run(QStringList{QStringLiteral("--batch"), QStringLiteral("products.csv"), QStringLiteral("--template"),
                               saveButton(QStringLiteral("base.vok"), oneItemExample()), QStringLiteral("--out-dir"),
                               QStringLiteral("out")}
                   + more);
    }
};

TEST_F(WindowsBatch, ANameWindowsKeepsForADeviceSkipsItsRowNamingTheFile)
{
    const Outcome result = batch({QStringLiteral("CON"), QStringLiteral("MUG-01"), QStringLiteral("lpt1")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              QStringLiteral("quorvane-code: products.csv:2: could not save the file CON.txt: Windows keeps the name "
                             "“CON” for a device; skipped\n"
                             "quorvane-code: products.csv:4: could not save the file lpt1.txt: Windows keeps the name "
                             "“lpt1” for a device; skipped\n"));
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("MUG-01.txt")});
}

// Names that differ only in letter case are one file on Windows: a batch
// skips every row of such a clash, and the check finds them with --out-dir.
TEST_F(WindowsBatch, NamesThatDifferOnlyInCaseClash)
{
    const QStringList products{QStringLiteral("mug-01"), QStringLiteral("MUG-01"), QStringLiteral("Tea")};
    const QString clash = QStringLiteral("quorvane-code: products.csv:2: its file mug-01.txt is also the file of row 3 "
                                         "(MUG-01.txt) on this folder's file system, which does not tell letter case "
                                         "apart; skipped\n"
                                         "quorvane-code: products.csv:3: its file MUG-01.txt is also the file of row 2 "
                                         "(mug-01.txt) on this folder's file system, which does not tell letter case "
                                         "apart; skipped\n");
    const Outcome checked = batch(products, {QStringLiteral("--check")});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.err, clash);
    EXPECT_FALSE(QDir(path(QStringLiteral("out"))).exists());

    const Outcome written = batch(products);
    EXPECT_EQ(written.status, 1);
    EXPECT_EQ(written.err, clash);
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("Tea.txt")});
}

// Windows replaces no file another program holds open. Held for good, with
// whatever sharing, that row is skipped saying so, its file keeps its bytes,
// and the other rows are written.
TEST_F(WindowsBatch, AFileAnotherProgramHoldsOpenSkipsItsRow)
{
    QDir().mkpath(path(QStringLiteral("out")));
    const QString file = path(QStringLiteral("out/A2.txt"));
    for (const DWORD sharing : {DWORD(FILE_SHARE_READ), HeldFile::allSharing}) {
        writeBytes(file, "earlier");
        Outcome result;
        {
            const HeldFile held(file, sharing);
            ASSERT_TRUE(held.held());
            result = batch({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
        }
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(
            result.err.startsWith(QStringLiteral("quorvane-code: products.csv:3: could not save the file A2.txt: "
                                                 "another program has it open, and Windows replaces no open file")))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.endsWith(QStringLiteral("; skipped\n"))) << result.err.toStdString();
        EXPECT_EQ(readBytes(file), QByteArray("earlier"));
        EXPECT_EQ(entries(path(QStringLiteral("out"))), (QStringList{"A1.txt", "A2.txt", "A3.txt"}));
    }
}

// A program that holds a file for a second, as a scanner or a viewer does,
// is waited for: the batch writes every row, the save its file.
TEST_F(WindowsBatch, AFileHeldForASecondIsWrittenOnceItIsLetGo)
{
    QDir().mkpath(path(QStringLiteral("out")));
    const QString target = path(QStringLiteral("out/A2.txt"));
    writeBytes(target, "earlier");
    {
        const HeldFile held(target, FILE_SHARE_READ, 1000);
        ASSERT_TRUE(held.held());
        const Outcome result = batch({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(result.err, QString());
    }
    EXPECT_TRUE(readBytes(target).startsWith("&cmd=_xclick\r\n")) << readBytes(target).toStdString();

    const QString single = path(QStringLiteral("single.txt"));
    writeBytes(single, "earlier");
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    {
        const HeldFile held(single, HeldFile::allSharing, 1000);
        ASSERT_TRUE(held.held());
        const Outcome saved = run({button, QStringLiteral("-o"), single});
        EXPECT_EQ(saved.status, 0) << saved.err.toStdString();
    }
    EXPECT_EQ(readBytes(single), golden("one-item.txt"));
}

// What a stopped run left is cleared; the folder of a batch that runs (its
// mark held open) is left as it is, without a word, until it has stopped.
TEST_F(WindowsBatch, AStoppedRunsFolderIsClearedAndARunningOnesLeft)
{
    const QString stopped = path(QStringLiteral("out/.quorvane-batch-AAAAAA"));
    const QString running = path(QStringLiteral("out/.quorvane-batch-BBBBBB"));
    for (const QString &own : {stopped, running}) {
        ASSERT_TRUE(QDir().mkpath(own));
        writeBytes(own + QStringLiteral("/owner"), "quorvane-code batch writer\n");
        writeBytes(own + QStringLiteral("/00000001.tmp"), "half a button");
    }
    const HANDLE mark
        = ::CreateFileW(QDir::toNativeSeparators(running + QStringLiteral("/owner")).toStdWString().c_str(),
                        GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(mark, INVALID_HANDLE_VALUE);
    const Outcome first = batch({QStringLiteral("A1")});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, QStringLiteral("quorvane-code: out: removed 1 temporary file that a stopped run had left\n"));
    EXPECT_EQ(entries(path(QStringLiteral("out"))), (QStringList{".quorvane-batch-BBBBBB", "A1.txt"}));
    EXPECT_EQ(entries(running), (QStringList{"00000001.tmp", "owner"}));

    ::CloseHandle(mark);
    const Outcome next = batch({QStringLiteral("A1")});
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("A1.txt")});
}

// A batch ended at any moment, as Task Manager ends it: every file holds
// its old content or its new one, never a part; nothing but the batch's own
// folder is left beside them, and the next batch clears that.
TEST_F(WindowsBatch, AKillAtAnyMomentLeavesEveryFileOldOrNew)
{
    constexpr int products = 150;
    const auto code = [](int product, int version) {
        test::ButtonSettings settings = oneItemExample();
        settings.Product_ID = QStringLiteral("P%1").arg(product, 3, 10, QLatin1Char('0'));
        settings.price = QStringLiteral("%1.00").arg(version);
        return test::buttonCode(settings);
    };
    const auto products_csv = [&](int version) {
        QByteArray csv = "Product_ID,price\r\n";
        for (int product = 1; product <= products; ++product)
            csv += QStringLiteral("P%1,%2.00\r\n").arg(product, 3, 10, QLatin1Char('0')).arg(version).toUtf8();
        writeBytes(path(QStringLiteral("products.csv")), csv);
    };
    const QString base = saveButton(QStringLiteral("base.vok"), oneItemExample());
    const QStringList arguments{QStringLiteral("--batch"),    QStringLiteral("products.csv"),
                                QStringLiteral("--template"), base,
                                QStringLiteral("--out-dir"),  QStringLiteral("out")};
    products_csv(1);
    ASSERT_EQ(run(arguments).status, 0);

    int mixed = 0;
    for (int kill = 0; kill < 8; ++kill) {
        const int version = 2 + kill;
        products_csv(version);
        QProcess batch;
        batch.setWorkingDirectory(dir.path());
        setupChild(batch, RunOptions());
        batch.start(quorvanecode(), arguments);
        ASSERT_TRUE(batch.waitForStarted());
        QThread::msleep(100 + 150 * kill);
        batch.kill();
        batch.waitForFinished();
        int renewed = 0;
        for (int product = 1; product <= products; ++product) {
            const QByteArray now = readBytes(path(QStringLiteral("out/P%1.txt").arg(product, 3, 10, QLatin1Char('0'))));
            ASSERT_TRUE(now == code(product, version) || now == code(product, version - 1))
                << "kill " << kill << ", product " << product;
            renewed += now == code(product, version);
        }
        mixed += renewed > 0 && renewed < products;
        for (const QString &entry : entries(path(QStringLiteral("out"))))
            ASSERT_TRUE(entry.endsWith(QStringLiteral(".txt")) || entry.startsWith(QStringLiteral(".quorvane-batch-")))
                << entry.toStdString();
        // Where the kill came late, the batch was whole: the next one starts
        // from these files.
        if (renewed < products) {
            products_csv(version);
            ASSERT_EQ(run(arguments).status, 0);
        }
    }
    const QStringList left = entries(path(QStringLiteral("out")));
    EXPECT_EQ(left.size(), products) << left.join(u' ').toStdString();
    // The kills fell in the middle of the writing, not only around it.
    EXPECT_GT(mixed, 0);
    RecordProperty("kills_with_old_and_new_files", mixed);
}

// Arguments, file names and messages in any script: the command line is
// read as Windows passes it, files are named by Windows' wide calls, and
// messages are UTF-8.
TEST_F(WindowsBatch, FileNamesAndArgumentsInAnyScript)
{
    const QString button = saveButton(QStringLiteral("Mügé Ω.vok"), oneItemExample());
    const Outcome single = run({button, QStringLiteral("-o"), path(QStringLiteral("Ümlaut ж.txt"))});
    EXPECT_EQ(single.status, 0) << single.err.toStdString();
    EXPECT_EQ(readBytes(path(QStringLiteral("Ümlaut ж.txt"))), golden("one-item.txt"));

    const Outcome crème = batch({QStringLiteral("Crème-Brûlée"), QStringLiteral("茶")});
    EXPECT_EQ(crème.status, 0) << crème.err.toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))), (QStringList{"Crème-Brûlée.txt", "茶.txt"}));

    const Outcome missing = run({path(QStringLiteral("Ωmega.vok"))});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("quorvane-code: Could not read the file “%1”")
                                           .arg(QDir::toNativeSeparators(path(QStringLiteral("Ωmega.vok"))))))
        << missing.err.toStdString();
}

// A console of the test's own, as a user's cmd.exe has one, with the code
// pages many users' consoles have (850, western Europe's): quorvane-code.exe
// runs in it, its standard streams the console's, and the console is looked
// at afterwards.
class WindowsConsole : public ProgramTest
{
protected:
    void SetUp() override
    {
        // A console of its own, not one the test run may have been given.
        ::FreeConsole();
        ASSERT_TRUE(::AllocConsole()) << ::GetLastError();
        if (::GetConsoleOutputCP() == 0)
            GTEST_SKIP()
                << "Wine gives a program a console of its own only on a display: run under scripts/with-display";
        input = ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                              OPEN_EXISTING, 0, nullptr);
        output = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                               OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(input, INVALID_HANDLE_VALUE);
        ASSERT_NE(output, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(::SetConsoleOutputCP(850));
        ASSERT_TRUE(::SetConsoleCP(850));
        ASSERT_TRUE(::GetConsoleMode(output, &outputMode));
        ASSERT_TRUE(::GetConsoleMode(input, &inputMode));
    }
    void TearDown() override
    {
        ::CloseHandle(input);
        ::CloseHandle(output);
        ::FreeConsole();
    }

    // Runs quorvane-code.exe with the arguments (as one command line's
    // rest) in the console; its exit status.
    DWORD runInConsole(const QString &arguments)
    {
        std::wstring line
            = (u'"' + QDir::toNativeSeparators(quorvanecode()) + QStringLiteral("\" ") + arguments).toStdWString();
        const std::wstring folder = QDir::toNativeSeparators(dir.path()).toStdWString();
        STARTUPINFOW start = {};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = input;
        start.hStdOutput = output;
        start.hStdError = output;
        PROCESS_INFORMATION started = {};
        if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &start,
                              &started))
            return DWORD(-1);
        ::WaitForSingleObject(started.hProcess, 60000);
        DWORD status = DWORD(-1);
        ::GetExitCodeProcess(started.hProcess, &status);
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
        return status;
    }

    // What the console shows, line after line.
    QString shown() const
    {
        CONSOLE_SCREEN_BUFFER_INFO screen = {};
        if (!::GetConsoleScreenBufferInfo(output, &screen))
            return {};
        QString text;
        std::vector<wchar_t> row(size_t(screen.dwSize.X));
        for (SHORT y = 0; y <= screen.dwCursorPosition.Y; ++y) {
            DWORD read = 0;
            ::ReadConsoleOutputCharacterW(output, row.data(), DWORD(row.size()), COORD{0, y}, &read);
            text += QString::fromWCharArray(row.data(), int(read)).trimmed() + u'\n';
        }
        return text;
    }

    // Types the text at the console, as its keyboard would.
    void type(const QString &text)
    {
        std::vector<INPUT_RECORD> keys;
        for (const QChar character : text) {
            for (const BOOL down : {TRUE, FALSE}) {
                INPUT_RECORD key = {};
                key.EventType = KEY_EVENT;
                key.Event.KeyEvent.bKeyDown = down;
                key.Event.KeyEvent.wRepeatCount = 1;
                key.Event.KeyEvent.uChar.UnicodeChar = character.unicode();
                key.Event.KeyEvent.wVirtualKeyCode = character == u'\r' ? VK_RETURN : 0;
                keys.push_back(key);
            }
        }
        DWORD written = 0;
        ASSERT_TRUE(::WriteConsoleInputW(input, keys.data(), DWORD(keys.size()), &written));
    }

    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE output = INVALID_HANDLE_VALUE;
    DWORD outputMode = 0;
    DWORD inputMode = 0;
};

// What quorvane-code says shows as written, whatever the console's code
// page, and the console is left as it was found: its code pages and modes.
TEST_F(WindowsConsole, TheConsoleShowsTheTextAndIsLeftAsItWasFound)
{
    EXPECT_EQ(runInConsole(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path(QStringLiteral("Ωmega.vok"))))),
              DWORD(2));
    EXPECT_TRUE(shown().contains(QStringLiteral("Ωmega.vok"))) << shown().toStdString();
    EXPECT_EQ(::GetConsoleOutputCP(), 850u);
    EXPECT_EQ(::GetConsoleCP(), 850u);
    DWORD mode = 0;
    ASSERT_TRUE(::GetConsoleMode(output, &mode));
    EXPECT_EQ(mode, outputMode);
    ASSERT_TRUE(::GetConsoleMode(input, &mode));
    EXPECT_EQ(mode, inputMode);
}

// A batch typed at the console is read as the text that was typed, letters
// beyond ASCII too, up to a line that begins with Ctrl+Z.
TEST_F(WindowsConsole, ABatchTypedAtTheConsoleIsReadAsText)
{
    const QString base = saveButton(QStringLiteral("base.vok"), oneItemExample());
    type(QStringLiteral("Product_ID,price\rCrème,1.00\rTé,2.00\r") + QChar(0x1A) + u'\r');
    EXPECT_EQ(
        runInConsole(QStringLiteral("--batch - --template \"%1\" --out-dir out").arg(QDir::toNativeSeparators(base))),
        DWORD(0))
        << shown().toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))),
              (QStringList{QStringLiteral("Crème.txt"), QStringLiteral("Té.txt")}));
}

// "/?" asks for the help, as it asks every Windows console tool.
TEST_F(WindowsBatch, SlashQuestionMarkAsksForTheHelp)
{
    const Outcome asked = run({QStringLiteral("/?")});
    EXPECT_EQ(asked.status, 0) << asked.err.toStdString();
    EXPECT_TRUE(asked.out.startsWith("Usage: quorvane-code")) << asked.out.toStdString();
    EXPECT_EQ(asked.out, run({QStringLiteral("--help")}).out);
}

} // namespace
