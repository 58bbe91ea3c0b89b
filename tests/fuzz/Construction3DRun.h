// The run shared by the targets of the spatial construction's files: the
// construction opened from the main menu (the 3D window with its tools
// window), the tools' commands run on the files, the picture redrawn, and
// the 3D window closed with its own button. Whatever the files held, every
// name the construction lists must name a stored object, and what it holds
// must write and read back as a scene file. Only the windows' own handling
// stands between an error and the program's end; the target catches nothing.
#pragma once
#include <QString>
#include <functional>

#include "FuzzProgram.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/SceneFiles.h"
#include "construction3d/SpaceToolsWindow.h"

namespace kv::fuzz {

inline void CheckConstruction3D() {
    for (const QString& name : ObjectNames3D) {
        const ObjectName3D parsed = ParseObjectName3D(name);
        if (!parsed.Valid || !ObjectExists3D(parsed.Code, parsed.Index)) __builtin_trap();
    }
    SceneFileContent again;
    if (!ParseSceneFile3D(SerializeScene3D(), again)) __builtin_trap();
}

// `tools` runs in the tools window while the construction is open.
inline void RunConstruction3D(const std::function<void(SpaceToolsWindow&)>& tools) {
    AnswerQuestions(mrYes);   // "the loaded file replaces the construction": yes
    RunInWindow("M_3DKonstruktion", QStringLiteral("Form42"), [&tools](Form& window) {
        if (!gSpaceToolsWindow) SetupFailed("no tools window");
        tools(*gSpaceToolsWindow);
        CheckConstruction3D();
        (void)window.grab();
        Click(window, "BitBtn14");
    });
}

}  // namespace kv::fuzz
