#include "program.h"

#include "commands.h"
#include "options.h"
#include "say.h"
#include "standardoutput.h"
#include "terminal.h"

#include <exception>

namespace test {

using namespace Qt::StringLiterals;

namespace {

int answer(const OptionsAnswer &answer, std::FILE *out, std::FILE *err)
{
    if (answer.status != 0) {
        say(err, answer.text.chopped(answer.text.endsWith(u'\n') ? 1 : 0));
        return answer.status;
    }
    return writeOut(out, streamText(answer.text), answer.what, err) ? answer.status : int(failed);
}

} // namespace

int quorvanecode(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    int status = failed;
    try {
        const auto parsed = parseOptions(arguments);
        status = std::holds_alternative<OptionsAnswer>(parsed) ? answer(std::get<OptionsAnswer>(parsed), out, err)
                                                               : runCommand(std::get<Options>(parsed), out, err);
    } catch (const std::exception &error) {
        // What the commands do not foresee (no memory left) still ends
        // with a message and a status, never with an abort.
        say(err, u"quorvane-code: %1"_s.arg(QString::fromLocal8Bit(error.what())));
        status = failed;
    }
    return closeout(out, err, status);
}

} // namespace test
