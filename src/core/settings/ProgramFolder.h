// The folder the program was started from; every data path lies below it.
#pragma once
#include <QString>

namespace kv {

inline constinit QString ProgramFolder{};   // absolute, no trailing "/" (except "/")

}  // namespace kv
