// What the start prepares on disk before the first window is shown: the
// version check, the three settings files, the working folders, the empty
// default data files and the message catalogue.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

inline constexpr char16_t kProgramVersion[] = u"4.00";
inline constexpr char16_t kVersionKey[] = u"\\Software\\KalvoriaEng40SW";   // subkey "Version", value "VersionUp"

// 1 when the screen has more than 16 bits per pixel; set by LoadGlobalSettings.
inline constinit std::uint8_t HighColourDisplay = 0;

// Where the colour depth of the screen comes from: the graphics layer, which
// the program start installs (the core has no access to screens). Without a
// source the screen counts as 32 bits deep.
using ScreenColourDepthFunction = int (*)();
inline constinit ScreenColourDepthFunction ScreenColourDepthSource = nullptr;
int GetScreenColourDepth();

// The working folders, in the order they are created.
inline constexpr std::array<const char16_t*, 9> kWorkingFolders{
    u"/Formulas", u"/Lists", u"/Files", u"/Bitmaps", u"/WMF", u"/Examples", u"/Objects", u"/Graphics", u"/Graph3D"};

// The data files created empty when missing, in order.
inline constexpr std::array<const char16_t*, 24> kDefaultDataFiles{
    u"/Formulas/Formbibl.fmv", u"/Formulas/Formbibl.fmw", u"/Formulas/Formbibl.fmt", u"/Formulas/Formbibl.fmf",
    u"/Formulas/Formbibl.fmk", u"/Formulas/Mathe.fmv",    u"/Formulas/Mathe.fmw",    u"/Formulas/Mathe.fmt",
    u"/Formulas/Mathe.fmf",    u"/Formulas/Mathe.fmk",    u"/Formulas/Physik.fmv",   u"/Formulas/Physik.fmw",
    u"/Formulas/Physik.fmt",   u"/Formulas/Physik.fmf",   u"/Formulas/Physik.fmk",   u"/Formulas/formel.fml",
    u"/Formulas/fornorm.fxx",  u"/Formulas/forpar.fpd",   u"/Files/forxy.fdd",       u"/Files/forglsy.fgs",
    u"/Files/fordgl2.fdd",     u"/Files/fordgl3.fdd",     u"/Files/messwert.mwd",    u"/Files/fordgl.fdd"};

// Creates the file empty (or empties it); a failure is dropped.
void CreateEmptyFile(const QString& FileName);

// Prepares the settings, folders, files and the message catalogue under the
// current directory. The folders that cannot be made are told in one
// warning, each with its reason. DecimalComma must be set.
void LoadGlobalSettings();

}  // namespace kv
