#include "app/ProgramStart.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    kv::Application app(argc, argv);
    return kv::RunKalvoria();
}
