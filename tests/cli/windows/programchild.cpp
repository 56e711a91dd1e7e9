#include "programfixture.h"

#include <windows.h>

namespace testsupport {

// Windows has neither limit: a test that asks for one is a test of POSIX.
void setupChild(QProcess &process, const RunOptions &options)
{
    EXPECT_TRUE(options.limit == 0 && options.files == 0) << "Windows has no such limit";
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *arguments) { arguments->flags |= DETACHED_PROCESS; });
}

} // namespace testsupport
