#include "winmain.h"

int main()
{
    return test::WinMain();
}
