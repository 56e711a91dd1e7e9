#include "hold.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace testsupport {

Hold::Hold(const QString &path)
    : m_path(path)
{
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
}

Hold::~Hold()
{
    release();
}

QString Hold::wait() const
{
    return u'@' + m_path;
}

// Opening the FIFO to write succeeds once the program has it open to read,
// which it does only where it is held; until then the open fails at once.
bool Hold::reached(int patience)
{
    QElapsedTimer waited;
    waited.start();
    const QByteArray path = QFile::encodeName(m_path);
    while (m_fifo < 0) {
        m_fifo = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fifo >= 0)
            break;
        if (errno != ENXIO || waited.elapsed() > patience)
            return false;
        const timespec tick{0, 1000000};
        nanosleep(&tick, nullptr);
    }
    return true;
}

// The FIFO goes first: a place the program comes to again no longer holds it.
void Hold::release()
{
    QFile::remove(m_path);
    if (m_fifo >= 0)
        ::close(m_fifo);
    m_fifo = -1;
}

} // namespace testsupport
