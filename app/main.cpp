/*
 * Converts the arguments before WinMain creates the QApplication, then exits with WinMain's
 * result.
 */
#include "processsetup.h"
#include "winmain.h"

int main(int argc, char *argv[])
{
    return test::WinMain(test::programArguments(argc, argv));
}
