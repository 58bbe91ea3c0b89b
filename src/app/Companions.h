// The companion programs the main window starts: text editor, paint program
// and falling-blocks game.
#pragma once
#include <QString>

namespace kv {

enum class Companion { TextEditor, PaintProgram, Blockfall };

// The program's file name as the commands name it ("KVText.exe" ...).
QString CompanionFileName(Companion companion);
// True when this build makes the companion's program.
bool CompanionBuilt(Companion companion);

}  // namespace kv
