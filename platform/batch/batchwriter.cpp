/*
 * Hands every call on unchanged to the Group made at construction, so the batch's rules and state
 * live there alone.
 */
#include "batchwriter.h"

#include "batchgroup.h"

namespace test {

// A FileError from make() passes through, and then no writer exists.
BatchWriter::BatchWriter(const QString &folder, BatchLimits limits)
    : m_group(Group::make(folder, limits))
{ }

// Defined here because deleting the Group needs its complete type, which batchgroup.h gives.
BatchWriter::~BatchWriter() = default;

int BatchWriter::removedLeftovers() const
{
    return m_group->removedLeftovers();
}

const QStringList &BatchWriter::unrecognisedLeftovers() const
{
    // The list is the Group's own, so the reference must not outlive this writer.
    return m_group->unrecognisedLeftovers();
}

bool BatchWriter::foldsCase() const
{
    return m_group->foldsCase();
}

std::optional<QString> BatchWriter::add(const QString &name, const QByteArray &bytes, qint64 tag)
{
    return m_group->add(name, bytes, tag);
}

bool BatchWriter::full() const
{
    return m_group->full();
}

void BatchWriter::flush(const RefusedFile &refused)
{
    m_group->flush(refused);
}

void BatchWriter::finish(const RefusedFile &refused)
{
    m_group->finish(refused);
}

qsizetype BatchWriter::written() const
{
    return m_group->written();
}

QList<qint64> BatchWriter::pending() const
{
    return m_group->pending();
}

} // namespace test
