// Opening a document through the shell: a type without an application is
// reported before anything is started, as is a document that is not there.
#include "fileerror.h"
#include "opendocument.h"
#include "qtprinters.h"
#include "systemwords.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// An association of the test's own for files of the type `extension`,
// under a class of its own, with the values given for its "open" verb's
// command key; taken back when this goes.
class Association
{
public:
    Association(const QString &extension, const QString &command, const QString &delegate = QString())
        : m_extension(extension.toStdWString())
        , m_class(L"Quorvane.Test" + m_extension)
    {
        set(m_extension, std::wstring(), m_class);
        const std::wstring key = m_class + L"\\shell\\open\\command";
        if (!command.isEmpty())
            set(key, std::wstring(), command.toStdWString());
        if (!delegate.isEmpty())
            set(key, L"DelegateExecute", delegate.toStdWString());
    }
    ~Association()
    {
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, m_class.c_str());
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, m_extension.c_str());
    }
    Association(const Association &) = delete;
    Association &operator=(const Association &) = delete;

private:
    static void set(const std::wstring &key, const std::wstring &name, const std::wstring &value)
    {
        HKEY opened = nullptr;
        ASSERT_EQ(
            ::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr),
            ERROR_SUCCESS);
        ::RegSetValueExW(opened, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE *>(value.c_str()), DWORD((value.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(opened);
    }

    std::wstring m_extension;
    std::wstring m_class;
};

// The command line of an application that copies the document it is given
// to `copy`: the proof that the shell started it with that document.
QString copyingTo(const QString &copy)
{
    return QStringLiteral("C:\\windows\\system32\\cmd.exe /c copy /y \"%1\" \"%2\"")
        .arg(QStringLiteral("%1"), QDir::toNativeSeparators(copy));
}

QString failure(const QString &path)
{
    try {
        test::openDocument(path);
    } catch (const test::FileError &error) {
        return error.message();
    }
    return {};
}

// The test's Wine prefix has no application for text files (scripts/lib/wine.sh).
TEST(OpenDocument, ATypeWithoutAnApplicationIsReported)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("code.txt"));
    testsupport::writeBytes(document, "&cmd=_cart\r\n");
    EXPECT_EQ(failure(document),
              QStringLiteral("Could not open “%1”: no application is set up to open files of its type, .txt.")
                  .arg(QDir::toNativeSeparators(document)));
    const QString odd = dir.filePath(QStringLiteral("code.quorvane-no-such-type"));
    testsupport::writeBytes(odd, "x");
    EXPECT_TRUE(failure(odd).endsWith(QStringLiteral("no application is set up to open files of its type, "
                                                     ".quorvane-no-such-type.")))
        << failure(odd).toStdString();
}

// A command longer than 260 characters is an application all the same: the
// shell is asked to start it, and says that it cannot be.
TEST(OpenDocument, AnAssociationWithALongCommandIsAnApplication)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("code.qvlong"));
    testsupport::writeBytes(document, "x");
    const Association association(
        QStringLiteral(".qvlong"),
        QStringLiteral("\"C:\\%1\\viewer.exe\" \"%2\"").arg(QString(300, u'v'), QStringLiteral("%1")));
    const QString said = failure(document);
    EXPECT_FALSE(said.contains(QStringLiteral("no application is set up"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("could not be started"))) << said.toStdString();
}

// An association without a command line, through a COM object that the
// shell hands the document (DelegateExecute), as the Store's applications
// and Windows 11's Notepad have, is an application: Wine cannot start one,
// but the program leaves that to the shell and does not take the type for
// one without an application.
TEST(OpenDocument, AnAssociationThroughDelegateExecuteIsAnApplication)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("code.qvdelegate"));
    testsupport::writeBytes(document, "x");
    const Association association(QStringLiteral(".qvdelegate"), QString(),
                                  QStringLiteral("{A4A0C4C2-5F1B-4C4D-9D4B-6C2E9A8E1F01}"));
    const QString said = failure(document);
    EXPECT_FALSE(said.contains(QStringLiteral("no application is set up"))) << said.toStdString();
}

// A document saved deeper than 260 characters reaches its application: the
// shell, which takes no longer path, is given its short form.
TEST(OpenDocument, ADocumentDeeperThan260CharactersIsOpened)
{
    QTemporaryDir dir;
    QString folder = dir.path();
    while (folder.size() < 300)
        folder += QStringLiteral("/a-folder-with-a-long-name");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString document = folder + QStringLiteral("/code.qvdp");
    testsupport::writeBytes(document, "&cmd=_cart\r\n");
    const QString copy = dir.filePath(QStringLiteral("opened.txt"));
    const Association association(QStringLiteral(".qvdp"), copyingTo(copy));
    EXPECT_EQ(failure(document), QString());
    EXPECT_TRUE(QTest::qWaitFor([&copy] { return QFile::exists(copy) && QFileInfo(copy).size() > 0; }, 20000));
    EXPECT_EQ(testsupport::readBytes(copy), QByteArray("&cmd=_cart\r\n"));
}

TEST(OpenDocument, ADocumentThatIsNotThereIsReported)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("zarn.chm"));
    EXPECT_EQ(failure(missing),
              QStringLiteral("Could not open “%1”: %2.")
                  .arg(QDir::toNativeSeparators(missing), testsupport::systemwords::notFound()));
}

} // namespace
