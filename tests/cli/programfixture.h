#pragma once

// quorvane-code as a user runs it: the built program in a folder of its own.
#include "buttonsettings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

struct Outcome
{
    int status; // -1 when the program did not end by itself
    QByteArray out;
    QString err;
};

struct RunOptions
{
    // Limits only POSIX systems have, set as a shell sets them (leaving the
    // signal the file-size limit sends at its default):
    long limit = 0; // bytes a file may grow to; 0 for no limit
    long files = 0; // files the program may hold open, soft and hard; 0 for no change
    QByteArray standardInput;
    QStringList variables; // NAME=value, in place of the test's own environment's

    RunOptions &fileSizeLimit(long bytes)
    {
        limit = bytes;
        return *this;
    }
    RunOptions &openFileLimit(long count)
    {
        files = count;
        return *this;
    }
    RunOptions &input(const QByteArray &bytes)
    {
        standardInput = bytes;
        return *this;
    }
    RunOptions &environment(const QStringList &added)
    {
        variables = added;
        return *this;
    }
};

// Strings as execve takes them: each in the local encoding, ended by a null
// pointer, for as long as this lives.
class CStringList
{
public:
    explicit CStringList(const QStringList &strings)
    {
        for (const QString &string : strings)
            m_bytes.append(string.toLocal8Bit());
        for (QByteArray &bytes : m_bytes)
            m_pointers.push_back(bytes.data());
        m_pointers.push_back(nullptr);
    }
    CStringList(const CStringList &) = delete;
    CStringList &operator=(const CStringList &) = delete;

    char *const *data() const { return m_pointers.data(); }

private:
    QList<QByteArray> m_bytes;
    std::vector<char *> m_pointers;
};

// Where the built quorvane-code is.
QString quorvanecode();

// The environment that preloads the library of file calls (tests/shim) into
// quorvane-code, with its settings ("FILECALLS_FAIL=linkat:10").
QStringList withFileCalls(const QStringList &settings);

// Sets up the program that `process` starts as each system needs: with the
// options' limits on POSIX systems; on Windows without a console of its own,
// which Wine would keep, with the test's output, after the program ended.
void setupChild(QProcess &process, const RunOptions &options);

class ProgramTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // Runs quorvane-code in the test's folder.
    Outcome run(const QStringList &arguments, const RunOptions &options = RunOptions()) const;

    QString saveButton(const QString &name, const test::ButtonSettings &settings) const;

    QTemporaryDir dir;
};

} // namespace testsupport
