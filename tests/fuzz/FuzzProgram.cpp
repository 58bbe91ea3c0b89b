#include "FuzzProgram.h"

#include <utility>

#include "app/ProgramStart.h"
#include "app/Unit106.h"
#include "core/forms/Meldung.h"

namespace kv::fuzz {

void StartProgram(std::initializer_list<const char*> dataFiles) {
    PrepareProgramFolder(dataFiles);
    if (Form106) return;
    if (!StartKalvoria()) SetupFailed("the main window did not start");
    Form106->Show();
    ProcessEvents();
}

void RestartProgram() {
    if (Form106) Form106->Close();
    ProcessEvents();
    delete FoMeldung;
    FoMeldung = nullptr;
    if (Form106) SetupFailed("the main window did not close");
    StartProgram();
}

void RunInWindow(const char* menuItem, const QString& formName, std::function<void(Form&)> steps) {
    if (!TriggerWithSteps(*Form106, menuItem, formName, std::move(steps))) SetupFailed(menuItem);
}

}  // namespace kv::fuzz
