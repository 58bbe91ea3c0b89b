// Main window: the companion programs and the help.
#include "app/Companions.h"
#include "app/MainWindow.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Processes.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// The main window's page of the help.
constexpr int kMainWindowHelpContext = 1800;

// Starts the companion from the program folder; a missing program does nothing.
void StartCompanion(Companion companion) { StartProgram(CompanionFileName(companion), ProgramFolder); }

}  // namespace

void MainWindow::M_TexteditorClick() { StartCompanion(Companion::TextEditor); }
void MainWindow::M_MalprogrammClick() { StartCompanion(Companion::PaintProgram); }
void MainWindow::M_BlockfallClick() { StartCompanion(Companion::Blockfall); }

void MainWindow::M_InhaltClick() {
    SetHelpFile();
    HelpSystem::ShowContext(kMainWindowHelpContext);
}

void MainWindow::ShowHelp() { M_InhaltClick(); }

void MainWindow::M_SuchenClick() {
    SetHelpFile();
    HelpSystem::Search(QString());
}

}  // namespace kv
