#pragma once

#include "batchwriter.h"

namespace test {

// What a system's batch writer does: BatchWriter passes each of its calls on
// to the one that batchwriter.cpp in this system's folder makes.
class BatchWriter::Group
{
public:
    virtual ~Group() = default;

    // This system's writer into `folder`. Throws FileError.
    static std::unique_ptr<Group> make(const QString &folder, BatchLimits limits);

    virtual int removedLeftovers() const = 0;
    virtual const QStringList &unrecognisedLeftovers() const = 0;
    virtual bool foldsCase() const = 0;
    virtual std::optional<QString> add(const QString &name, const QByteArray &bytes, qint64 tag) = 0;
    virtual bool full() const = 0;
    virtual void flush(const RefusedFile &refused) = 0;
    virtual void finish(const RefusedFile &refused) = 0;
    virtual qsizetype written() const = 0;
    virtual QList<qint64> pending() const = 0;
};

} // namespace test
