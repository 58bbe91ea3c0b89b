// File paths of the program's data.
#pragma once
#include <QString>

namespace kv {

// The path of an existing file or folder that matches path, where each
// component that does not exist with its own spelling is looked up in its
// folder without regard to case. A path with no such match is returned as it
// is, so that a file created from it gets the spelling the caller chose.
QString ExistingPath(const QString& path);

}  // namespace kv
