#pragma once

#include <functional>

namespace test {

// The toolkit's error report. Runs one handler of the program on behalf of
// the toolkit; an error that escapes the handler is shown in a dialog with
// its text and the choice to continue with the state reached or to quit. No
// exception ever passes into Qt's event loop.
void runHandler(const std::function<void()> &handler);

// A slot for QObject::connect that runs `method` of `receiver` through
// runHandler. Signal arguments are not passed on: no handler reads them.
template<class Receiver> auto handler(Receiver *receiver, void (Receiver::*method)())
{
    return [receiver, method] { runHandler([receiver, method] { (receiver->*method)(); }); };
}

} // namespace test
