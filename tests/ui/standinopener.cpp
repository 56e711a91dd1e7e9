/*
 * Puts a script named xdg-open ahead of the real one on PATH and reads back what it recorded. The
 * script finds its record file through the RECORD variable, which the programs a test starts
 * inherit.
 */
#include "standinopener.h"

#include <QFile>
#include <QTest>

namespace uitest {

StandInOpener::StandInOpener()
    : m_record(m_bin.filePath(QStringLiteral("record")))
    , m_savedpath(qgetenv("PATH"))
{
    const QString script = m_bin.filePath(QStringLiteral("xdg-open"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the stand-in xdg-open");
    // Writing to a temporary name and then renaming keeps recorded() from reading a half-written
    // record.
    file.write("#!/bin/sh\n"
               "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$RECORD.tmp\"\n"
               "mv \"$RECORD.tmp\" \"$RECORD\"\n");
    file.close();
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("RECORD", m_record.toUtf8());
    qputenv("PATH", m_bin.path().toUtf8() + ':' + m_savedpath);
}

StandInOpener::~StandInOpener()
{
    qputenv("PATH", m_savedpath);
}

QStringList StandInOpener::recorded() const
{
    QFile file(m_record);
    if (!QTest::qWaitFor([this] { return QFile::exists(m_record); }, 10000) || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The final line end leaves one empty piece: "1\na\n" splits into "1", "a" and "". Only that
    // one goes, so an empty last argument is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool StandInOpener::started() const
{
    return QFile::exists(m_record);
}

void StandInOpener::clear()
{
    QFile::remove(m_record);
}

} // namespace uitest
