#include "commands.h"
#include "options.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A write past the file-size limit fails with "File too large" and is
    // reported, the earlier file intact, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A pipe whose reader has gone is a failed write that is reported too.
    std::signal(SIGPIPE, SIG_IGN);
    const QCoreApplication application(argc, argv);
    const auto parsed = test::parseoptions(QCoreApplication::arguments());
    if (const auto *answer = std::get_if<test::OptionsAnswer>(&parsed)) {
        std::fputs(qPrintable(answer->text), answer->status == 0 ? stdout : stderr);
        return answer->status;
    }
    return test::runcommand(std::get<test::Options>(parsed), stdout, stderr);
}
