/*
 * Forks a child that lowers its own file size limit, runs the job and sends the text back through
 * a pipe. An exception, a short write or a fatal signal in the child reaches the caller as one
 * runtime_error.
 */
#include "filesizelimit.h"

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

std::string withFileSizeLimit(long limit, const std::function<std::string()> &job)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &size);
        // The child must never return into the test runner.
        try {
            const std::string result = job();
            const ssize_t written = write(fds[1], result.data(), result.size());
            _exit(written == ssize_t(result.size()) ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    // While the parent held this end open, read would never report end of file and the loop would
    // hang.
    close(fds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, size_t(got));
    close(fds[0]);
    int status = 0;
    // Waiting comes after reading, since a child with more text than the pipe holds blocks until
    // it is read.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process failed");
    return result;
}

} // namespace testsupport
