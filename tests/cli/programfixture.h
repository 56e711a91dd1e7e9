#pragma once

// quorvane-code as a user runs it: the built program in a folder of its own.
#include "buttonsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

struct Outcome
{
    int status; // -1 when the program did not end by itself
    QByteArray out;
    QString err;
};

struct RunOptions
{
    long filesizelimit = 0; // bytes a file may grow to; 0 for no limit
    QByteArray input; // standard input
};

class ProgramTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // Runs quorvane-code in the test's folder. A file-size limit is set as a
    // shell sets it, leaving the signal it sends at its default.
    Outcome run(const QStringList &arguments, const RunOptions &options = {}) const;

    QString savebutton(const QString &name, const test::ButtonSettings &settings) const;

    QTemporaryDir dir;
};

} // namespace testsupport
