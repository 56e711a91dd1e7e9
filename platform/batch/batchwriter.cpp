#include "batchwriter.h"

#include "batchstate.h"

namespace test {

using namespace Qt::StringLiterals;

// What every system's writer does alike; how it writes a file, makes a group
// durable and puts a file in place is its State's (posix/batchstate.cpp,
// windows/batchstate.cpp).

BatchWriter::BatchWriter(const QString &folder, BatchLimits limits)
    : d(std::make_unique<State>(folder, limits))
{ }

// Defined here because deleting the Group needs its complete type, which batchgroup.h gives.
BatchWriter::~BatchWriter() = default;

int BatchWriter::removedLeftovers() const
{
    return d->m_own->removedLeftovers();
}

const QStringList &BatchWriter::unrecognisedLeftovers() const
{
    return d->m_own->unrecognised();
}

bool BatchWriter::foldsCase() const
{
    return d->foldsCase();
}

qsizetype BatchWriter::written() const
{
    return d->m_written;
}

std::optional<QString> BatchWriter::add(const QString &name, const QByteArray &bytes, qint64 tag)
{
    if (name.isEmpty() || name.contains(u'/') || name == u"."_s || name == u".."_s || BatchFolder::isOwnName(name))
        return BatchTexts::tr("“%1” is not a name for a file in the folder").arg(name);
    if (const std::optional<QString> why = d->refused(name))
        return why;
    d->write(name, bytes, tag);
    d->m_groupBytes += bytes.size();
    return std::nullopt;
}

bool BatchWriter::full() const
{
    return qsizetype(d->m_entries.size()) >= d->m_limits.files || d->m_groupBytes >= d->m_limits.bytes;
}

void BatchWriter::flush(const RefusedFile &refused)
{
    if (d->m_entries.empty())
        return;
    d->barrier();
    while (!d->m_entries.empty()) {
        State::Entry &entry = d->m_entries.front();
        if (const std::optional<Refused> refusal = d->place(entry)) {
            refused(*refusal);
        } else {
            ++d->m_written;
            d->placed(entry);
        }
        // A file that took no name goes with its entry.
        d->m_entries.pop_front();
    }
    d->m_groupBytes = 0;
}

void BatchWriter::finish(const RefusedFile &refused)
{
    flush(refused);
    d->m_own->remove();
    // The names survive a power loss once the folder is synced.
    if (const NativeError error = syncFolder(d->folder()))
        throw BatchStopped(fileError(FileTask::saveFilesInFolder, d->m_path, reasonForError(error)), 0);
}

QList<qint64> BatchWriter::pending() const
{
    QList<qint64> tags;
    for (const State::Entry &entry : d->m_entries)
        tags.append(entry.tag);
    return tags;
}

} // namespace test
