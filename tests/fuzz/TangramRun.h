// The run shared by the tangram targets, once a target has written its input
// into the shipped lists: the tangram window is opened from the main menu.
// Its first activation loads the medium level (the scrambled list
// Lists/Mittel.tgr, whose second line names the piece set, Tang.pvv or
// Soft.pvv); then the figure is stepped on, the solution shown, the pieces
// put back, and the board painted after each. Only the window's own handling
// stands between an error and the program's end; the target catches nothing.
#pragma once
#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include "FuzzProgram.h"
#include "core/files/LineScrambler.h"
#include "platform/base/TextFiles.h"

namespace kv::fuzz {

inline void PrepareTangram() {
    StartProgram({"Lists/Leicht.tgr", "Lists/Mittel.tgr", "Lists/Schwer.tgr", "Lists/SSchwer.tgr", "Lists/Soft.pvv",
                  "Lists/Tang.pvv"});
}

// The input split into lines as a list file is, scrambled into the list as
// the program's own lists are.
inline void WriteScrambledList(const char* name, const QByteArray& input) {
    SaveScrambledListFile(ProgramPath(QStringLiteral("Lists/") + QLatin1String(name)),
                          SplitTextLines(DecodeText(input)));
}

inline void RunTangramWindow() {
    RunInWindow("M_Tangram", QStringLiteral("Form340"), [](Form& window) {
        QApplication::setActiveWindow(&window);
        ProcessEvents();
        for (const char* button : {"BitBtn1", "BitBtn3", "BitBtn4"}) {
            Click(window, button);
            (void)window.grab();
        }
    });
}

}  // namespace kv::fuzz
