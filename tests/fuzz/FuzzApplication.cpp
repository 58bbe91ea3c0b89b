// Gives every fuzz target the application object Qt needs for fonts, text
// layout (metafile text records, rich text) and the windows that the window
// targets drive, and the address sanitizer's defaults. Linked into each
// target: the replay main already has an application, libFuzzer's main has
// none.
#include <QApplication>
#include <QCoreApplication>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (QCoreApplication::instance()) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to the argument count; libFuzzer's own arguments
    // stay untouched.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);   // lives until the process ends
    return 0;
}

// The address sanitizer's defaults for every target (ASAN_OPTIONS still
// overrides them). Each run makes and frees many small blocks, most of them
// inside Qt and the computer-algebra library, which keep no frame pointers:
// with the default 30-frame stack recorded for every block, the records of
// stacks that walk through those libraries pile up in the sanitizer's stack
// store and cost more than the run. Ten frames still name the allocating
// function and its callers in our code. A 16 MB quarantine holds more than
// a run of a 4 KB input frees, so a use after free within a run is still
// found; with the default 256 MB one every run took fresh memory.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:malloc_context_size=10"; }

// The leak checker's entries for every target, besides tests/lsan.supp
// (LSAN_OPTIONS), which a run started by hand may leave out:
// - The font configuration library keeps its caches through offsets from a
//   base instead of pointers, which the checker cannot follow; libFuzzer
//   checks for leaks in the middle of a run (after an input that allocated
//   more than it freed), and then takes the library's cache blocks for
//   lost. The library frees them when the process ends, so the sanitizer
//   suite sees none. Its frames carry no names to match, only the module's;
//   it never calls into the program and its frames end every stack that
//   reaches it (it keeps no frame pointers), so the entry matches only
//   blocks the library allocated itself.
// - GMP's allocation routine: the big numbers of the computer-algebra
//   library, whose allocation stacks end there (see tests/lsan.supp).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:__gmp_default_allocate\n";
}
