/*
 * Prepares the process before Qt's application object exists, then returns the program's exit
 * status.
 */
#include "processsetup.h"
#include "program.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    test::prepareProcess();
    const QCoreApplication application(argc, argv);
    return test::quorvanecode(QCoreApplication::arguments(), stdout, stderr);
}
