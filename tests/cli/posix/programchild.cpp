/*
 * Applies the options' limits in the child between fork and exec, so the test's own process keeps
 * the limits it had.
 */
#include "programfixture.h"

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

void setupChild(QProcess &process, const RunOptions &options)
{
    const long limit = options.limit;
    const long files = options.files;
    process.setChildProcessModifier([limit, files] {
        // A signal ignored here would stay ignored across exec.
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit > 0) {
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        if (files > 0) {
            const rlimit open{rlim_t(files), rlim_t(files)};
            setrlimit(RLIMIT_NOFILE, &open);
        }
    });
}

} // namespace testsupport
