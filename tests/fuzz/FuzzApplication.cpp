// Gives every fuzz target the application object Qt needs for fonts and text
// layout (metafile text records, rich text). Linked into each target: the
// replay main already has an application, libFuzzer's main has none.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (QCoreApplication::instance()) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to the argument count; libFuzzer's own arguments
    // stay untouched.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);   // lives until the process ends
    return 0;
}
