// Main window: the companion programs and the help.
#include "app/Companions.h"
#include "app/Unit106.h"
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

void TForm106::M_TexteditorClick() { StartCompanion(Companion::TextEditor); }
void TForm106::M_MalprogrammClick() { StartCompanion(Companion::PaintProgram); }
void TForm106::M_BlockfallClick() { StartCompanion(Companion::Blockfall); }

void TForm106::M_InhaltClick() {
    SetHelpFile();
    HelpSystem::ShowContext(kMainWindowHelpContext);
}

void TForm106::ShowHelp() { M_InhaltClick(); }

void TForm106::M_SuchenClick() {
    SetHelpFile();
    HelpSystem::Search(QString());
}

}  // namespace kv
