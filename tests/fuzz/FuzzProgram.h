// The main program for the window targets: started once as its start does,
// with the windows of its menus opened the way a user opens them.
#pragma once
#include <functional>
#include <initializer_list>

#include "FuzzWindow.h"

namespace kv::fuzz {

// Starts the main window once on the temporary program folder (see
// PrepareProgramFolder); later calls only copy the data files not yet there.
void StartProgram(std::initializer_list<const char*> dataFiles = {});

// Closes the main window as a user does and starts the program again, so
// that its start reads the settings files anew.
void RestartProgram();

// Chooses the main menu item `menuItem`, which opens the window `formName`
// modally; `steps` run inside it, and the window is closed and let go after.
void RunInWindow(const char* menuItem, const QString& formName, std::function<void(Form&)> steps);

}  // namespace kv::fuzz
