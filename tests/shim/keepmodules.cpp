// Preloaded into the window suites of the sanitizer run: no module that a
// process loads is unloaded before the process ends.
//
// LeakSanitizer looks for leaks when the process ends. A block that a module
// still holds in its own data is not a leak; but once the module has been
// unloaded, that data is gone, the block looks unreferenced, and the frames
// of its allocation lie in no module, so no suppression can name it. Mesa's
// software renderer, which Qt's Wayland platform loads through EGL, is
// unloaded that way at exit and leaves such a block on some machines. With
// every module kept, a block that a module holds stays referenced, and a
// leak anywhere is reported with the module it came from.
#include <dlfcn.h>

extern "C" int dlclose(void *)
{
    return 0;
}
