#include "processsetup.h"

#include "nativefile.h"
#include "terminal.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace test {

void prepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // A standard stream that was closed gets the null device, opened the
    // other way round, so that using it fails as it would have, while the
    // next file opened gets a number of its own.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0)
            continue;
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != stream) {
            ::dup2(opened, stream);
            ::close(opened);
        }
    }
}

QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int argument = 1; argument < argc; ++argument)
        arguments.append(shownPath(argv[argument]));
    return arguments;
}

void tellBeforeWindow(const QString &text, bool problem)
{
    std::FILE *stream = problem ? stderr : stdout;
    writeStream(stream, streamText(text));
    std::fflush(stream);
}

bool asksForHelp(const QString &)
{
    return false;
}

} // namespace test
