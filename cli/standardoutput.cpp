#include "standardoutput.h"

#include "commands.h"
#include "fileerror.h"
#include "say.h"
#include "terminal.h"

#include <QCoreApplication>

#include <cerrno>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of standard output's failures, in the user's language.
struct OutputTexts
{
    Q_DECLARE_TR_FUNCTIONS(StandardOutput)
};

QString reason(int error)
{
    return error ? reasonFor(error) : OutputTexts::tr("the write failed");
}

} // namespace

bool writeOut(std::FILE *out, QByteArrayView bytes, const QString &what, std::FILE *err)
{
    errno = 0;
    if (writeStream(out, bytes) && std::fflush(out) == 0)
        return true;
    say(err,
        u"quorvane-code: %1"_s.arg(
            OutputTexts::tr("could not write %1 to standard output: %2").arg(what, reason(errno))));
    // What could not be written is not tried again at the close.
    std::clearerr(out);
    return false;
}

int closeout(std::FILE *out, std::FILE *err, int status)
{
    errno = 0;
    const bool failed = std::ferror(out) != 0;
    // A standard output that the shell closed (">&-") fails to close again;
    // that is no error when nothing was written to it.
    if (std::fclose(out) == 0 && !failed)
        return status;
    if (errno == EBADF && !failed)
        return status;
    say(err,
        u"quorvane-code: %1"_s.arg(
            OutputTexts::tr("could not write to standard output: %1").arg(reason(failed ? 0 : errno))));
    return status == allWritten || status == somethingFound ? int(test::failed) : status;
}

} // namespace test
