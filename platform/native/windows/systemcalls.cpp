/*
 * Holds the one table of calls that all callers share.
 */
#include "systemcalls.h"

namespace test {

SystemCalls &systemCalls()
{
    static SystemCalls calls;
    return calls;
}

} // namespace test
