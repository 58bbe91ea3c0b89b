/*
 * Runs the one main window that the window targets share: StartProgram opens it or keeps the one
 * already open, and a step that cannot be done ends the process through SetupFailed.
 */
#include "FuzzProgram.h"

#include <utility>

#include "app/ProgramStart.h"
#include "app/MainWindow.h"
#include "core/forms/Meldung.h"

namespace kv::fuzz {

void StartProgram(std::initializer_list<const char*> dataFiles) {
    PrepareProgramFolder(dataFiles);
    if (gMainWindow) return;
    if (!StartKalvoria()) SetupFailed("the main window did not start");
    gMainWindow->Show();
    ProcessEvents();
}

void RestartProgram() {
    if (gMainWindow) gMainWindow->Close();
    // Delivers pending deferred deletes, after which the check below needs gMainWindow to be null.
    ProcessEvents();
    delete FoMeldung;
    FoMeldung = nullptr;
    if (gMainWindow) SetupFailed("the main window did not close");
    StartProgram();
}

void RunInWindow(const char* menuItem, const QString& formName, std::function<void(Form&)> steps) {
    if (!TriggerWithSteps(*gMainWindow, menuItem, formName, std::move(steps))) SetupFailed(menuItem);
}

}  // namespace kv::fuzz
