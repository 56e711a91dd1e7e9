#pragma once

#include "descriptor.h"

#include <QByteArray>

namespace test {

// A temporary name beside a file, ".NAME.quorvane-XXXXXX" in the same folder,
// removed again unless released: the name a new file stands under until it
// takes the file's place.
class TemporaryName
{
public:
    TemporaryName(int folder, const QByteArray &name);
    ~TemporaryName();
    TemporaryName(const TemporaryName &) = delete;
    TemporaryName &operator=(const TemporaryName &) = delete;

    // Creates a new empty file under a fresh temporary name, open for writing;
    // invalid with errno set when it cannot.
    Descriptor create();
    // Gives the file open as `self` (a /proc/self/fd path) a fresh temporary
    // name; false with errno set when it cannot.
    bool link(const QByteArray &self);

    bool exists() const { return !m_name.isEmpty(); }
    const QByteArray &name() const { return m_name; }
    // The name is no longer there (it was renamed): nothing to remove.
    void release() { m_name.clear(); }

private:
    QByteArray candidate() const;

    int m_folder;
    QByteArray m_stem;
    QByteArray m_name;
};

} // namespace test
