/*
 * Spools findings to a file and hands them back in the order they came. Each record is a row
 * number and two texts, each led by its size, gathered in m_pending and moved to the file by
 * flush; m_size counts the bytes that got there. replay flushes the rest, then reads from offset 0
 * in chunks and decodes the same layout, so add and replay must change together.
 */
#include "reportspool.h"

#include "buttontexts.h"
#include "fileerror.h"
#include "systemfiles.h"

#include <QDir>

#include <cstring>

namespace test {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype pendingLimit = 256 * 1024;

void appendNumber(QByteArray &bytes, qint64 number)
{
    bytes.append(reinterpret_cast<const char *>(&number), sizeof number);
}

// A null text is stored as size -1 with no bytes after it, an empty one as size 0, so that replay
// gives a skip's field back as null.
void appendText(QByteArray &bytes, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendNumber(bytes, text.isNull() ? -1 : utf8.size());
    bytes.append(utf8);
}

} // namespace

ReportSpool::ReportSpool(const QString &folder)
    : m_folder(folder)
    , m_file(systemfiles::makeCopyFile(folder))
{
    if (m_file == systemfiles::noHandle)
        fail();
}

ReportSpool::~ReportSpool()
{
    systemfiles::close(m_file);
}

void ReportSpool::fail() const
{
    failFile(FileTask::keepFindings, m_folder, systemfiles::lastError());
}

void ReportSpool::add(qint64 row, const QString &field, const QString &message)
{
    appendNumber(m_pending, row);
    appendText(m_pending, field);
    appendText(m_pending, message);
    if (m_pending.size() >= pendingLimit)
        flush();
}

void ReportSpool::flush()
{
    if (!systemfiles::write(m_file, m_pending.constData(), m_pending.size()))
        fail();
    m_size += m_pending.size();
    m_pending.clear();
}

void ReportSpool::replay(const std::function<void(qint64, const QString &, const QString &)> &said)
{
    flush();
    QByteArray bytes;
    qint64 offset = 0;
    qsizetype at = 0;
    // Whether `count` more bytes are at hand, reading on where they are not.
    const auto have = [&](qsizetype count) {
        if (bytes.size() - at >= count)
            return true;
        // Only the unread tail is kept: with 3 bytes left and 8 wanted, those 3 move to the front
        // and the next chunk follows them.
        bytes.remove(0, at);
        at = 0;
        while (bytes.size() < count && offset < m_size) {
            const qsizetype wanted = qsizetype(std::min<qint64>(std::max(count, pendingLimit), m_size - offset));
            const qsizetype before = bytes.size();
            bytes.resize(before + wanted);
            const qsizetype got = systemfiles::readAt(m_file, bytes.data() + before, wanted, offset);
            if (got <= 0)
                fail();
            // A read may bring fewer bytes than wanted: the unfilled rest is cut off and the loop
            // goes on from the new offset.
            bytes.resize(before + got);
            offset += got;
        }
        return bytes.size() >= count;
    };
    const auto number = [&]() {
        qint64 value = 0;
        if (!have(sizeof value))
            fail();
        std::memcpy(&value, bytes.constData() + at, sizeof value);
        at += sizeof value;
        return value;
    };
    const auto text = [&]() {
        const qint64 size = number();
        if (size < 0)
            return QString();
        if (!have(qsizetype(size)))
            fail();
        const QString value = textOfUtf8(QByteArrayView(bytes.constData() + at, qsizetype(size)));
        at += qsizetype(size);
        return value;
    };
    // Running out of bytes between two records is the normal end; inside a record it fails.
    while (have(1)) {
        const qint64 row = number();
        const QString field = text();
        const QString message = text();
        said(row, field, message);
    }
}

} // namespace test
