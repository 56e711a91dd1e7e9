#include "processsetup.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_LOOKS_FOR_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_LOOKS_FOR_LEAKS 1
#endif
#endif

#ifdef QUORVANE_LOOKS_FOR_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace test {

void endProcess(int status)
{
    std::fflush(nullptr);
#ifdef QUORVANE_LOOKS_FOR_LEAKS
    // What is still alive is reachable from the stack and the program's
    // globals; anything else is a leak, as at the end of the program.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace test
