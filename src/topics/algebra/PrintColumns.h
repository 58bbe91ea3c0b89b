// The print columns of the matrices, determinants, linear-system results and
// Gaussian algorithm windows: one list per column, one entry per printed line,
// all lists of one set equally long. A window's print command creates and
// fills its set before it calls the listing report and frees it afterwards.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

namespace kv {

using PrintColumns10 = std::array<QStringList, 10>;
using PrintColumns9 = std::array<QStringList, 9>;

inline constinit std::unique_ptr<PrintColumns10> MatrixPrintColumns{};
inline constinit std::unique_ptr<PrintColumns10> DeterminantPrintColumns{};
inline constinit std::unique_ptr<PrintColumns10> LinSysPrintColumns{};
inline constinit std::unique_ptr<PrintColumns9> GaussPrintColumns{};

}  // namespace kv
