// What the implicit functions window hands the 3D window besides the range
// and resolution it stores for the builder: its Graph command reads the
// formula into this snapshot before it opens the window.
#pragma once
#include <QString>

namespace kv {

struct ImplicitFunctionScene {
    QString Formula;   // f(x, y), trimmed
};

inline constinit ImplicitFunctionScene ImplicitFunctionSceneInput{};

}  // namespace kv
