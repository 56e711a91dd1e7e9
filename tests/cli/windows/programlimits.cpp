#include "programfixture.h"

namespace testsupport {

// Windows has neither limit: a test that asks for one is a test of POSIX.
void setlimits(QProcess &, const RunOptions &options)
{
    EXPECT_TRUE(options.limit == 0 && options.files == 0) << "Windows has no such limit";
}

} // namespace testsupport
