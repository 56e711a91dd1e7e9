/*
 * Sets up the process, Qt and the translations, in that order, and exits with the command's
 * status.
 */
#include "processsetup.h"
#include "program.h"
#include "translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    test::prepareProcess();
    const QCoreApplication application(argc, argv);
    const test::Translations translations;
    return test::quorvanecode(QCoreApplication::arguments(), stdout, stderr);
}
