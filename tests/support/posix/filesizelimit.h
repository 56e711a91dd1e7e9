#pragma once

#include <functional>
#include <string>

namespace testsupport {

// Runs `job` in a child process whose files cannot grow past `limit` bytes,
// the way a full disk stops a write (SIGXFSZ is ignored, so the write fails
// with an error instead of killing the process). This holds for root too.
// Returns the text that `job` returned in the child.
std::string withFileSizeLimit(long limit, const std::function<std::string()> &job);

} // namespace testsupport
