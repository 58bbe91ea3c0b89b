// The object store of the spatial construction: one growable array of packed
// records per kind with its counter (highest used index, -1 when empty), a
// snapshot copy of each array for the operation windows, the ordered list of
// object names (code, "-", record index) that is also the drawing order, and
// the flags through which a dialog learns that it edits an existing object.
// Every array keeps one zero-filled spare record after its last object.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "construction3d/ObjectRecords.h"

namespace kv {

// --- the twelve arrays, their counters and their snapshots -------------------------------
inline std::vector<TObject3DELL> Objects3DELL{}, Objects3DELLSaved{};
inline std::vector<TObject3DSTR> Objects3DSTR{}, Objects3DSTRSaved{};
inline std::vector<TObject3DKUG> Objects3DKUG{}, Objects3DKUGSaved{};
inline std::vector<TObject3DPKT> Objects3DPKT{}, Objects3DPKTSaved{};   // points and texts
inline std::vector<TObject3DZYL> Objects3DZYL{}, Objects3DZYLSaved{};
inline std::vector<TObject3DZYL> Objects3DHOH{}, Objects3DHOHSaved{};   // hollow cylinders
inline std::vector<TObject3DKRE> Objects3DKRE{}, Objects3DKRESaved{};
inline std::vector<TObject3DKEG> Objects3DKEG{}, Objects3DKEGSaved{};
inline std::vector<TObject3DQUA> Objects3DQUA{}, Objects3DQUASaved{};
inline std::vector<TObject3DDRE> Objects3DDRE{}, Objects3DDRESaved{};
inline std::vector<TObject3DPYR> Objects3DPYR{}, Objects3DPYRSaved{};
inline std::vector<TObject3DVIE> Objects3DVIE{}, Objects3DVIESaved{};

inline constinit std::int32_t LastIndex3DELL = -1, LastIndex3DSTR = -1, LastIndex3DKUG = -1, LastIndex3DPKT = -1,
                              LastIndex3DZYL = -1, LastIndex3DHOH = -1, LastIndex3DKRE = -1, LastIndex3DKEG = -1,
                              LastIndex3DQUA = -1, LastIndex3DDRE = -1, LastIndex3DPYR = -1, LastIndex3DVIE = -1;

// The names of all objects in creation (drawing) order, such as ELL-0 or TXT-3.
inline constinit QStringList ObjectNames3D{};

// --- edit protocol and list window modes -----------------------------------------------------
inline constinit std::uint8_t EditMode3D = 0;              // 1 while a dialog edits an existing object
inline constinit std::int32_t EditSavedIndex3D = 0;        // the kind's real counter during an edit
inline constinit std::uint8_t CylinderDialogHollow3D = 0;  // the cylinder dialog works on HOH when 1
inline constinit std::uint8_t ObjectListChangeMode3D = 0;  // list windows: 0 delete, 1 change
inline constinit std::uint8_t ObjectAnalysisMode3D = 0;    // the object list was opened for analysis
inline constinit QString AnalysisObjectKind3D{};           // code of the object handed to the analysis window
inline constinit std::int32_t AnalysisObjectIndex3D = 0;   // its index in the code's array
inline constinit std::uint8_t ToolsFromGraph3D = 0;        // the tools window was opened by "Show tools"
inline constinit std::uint8_t SelfbuildExample3D = 0;      // construction example 1..3 to show, 100 once shown
inline constinit QString ObjectFileName3D{};               // "[" + scene file name + "]" or empty

// The thirteen name codes, in the order of the file blocks (TXT shares PKT's block).
inline constexpr const char* kObjectCodes3D[] = {"ELL", "STR", "KUG", "PKT", "TXT", "ZYL", "HOH",
                                                 "KRE", "KEG", "QUA", "DRE", "PYR", "VIE"};
bool IsObjectCode3D(const QString& code);
// The prefix the dialogs and lists show for a code (SPH for KUG, LIN for STR ...).
QString DisplayPrefix3D(const QString& code);

// A name split into its code (first three characters) and the number after
// its first "-". Valid is false when that number is not a decimal integer.
struct ObjectName3D {
    QString Code;
    std::int32_t Index = 0;
    bool Valid = false;
};
ObjectName3D ParseObjectName3D(const QString& name);

// Runs f(array, snapshot, counter, code) for each of the twelve arrays in
// file-block order (ELL, STR, KUG, PKT, ZYL, HOH, KRE, KEG, QUA, DRE, PYR, VIE).
template <class F>
void ForEachObjectArrayAndSnapshot3D(F&& f) {
    f(Objects3DELL, Objects3DELLSaved, LastIndex3DELL, "ELL");
    f(Objects3DSTR, Objects3DSTRSaved, LastIndex3DSTR, "STR");
    f(Objects3DKUG, Objects3DKUGSaved, LastIndex3DKUG, "KUG");
    f(Objects3DPKT, Objects3DPKTSaved, LastIndex3DPKT, "PKT");
    f(Objects3DZYL, Objects3DZYLSaved, LastIndex3DZYL, "ZYL");
    f(Objects3DHOH, Objects3DHOHSaved, LastIndex3DHOH, "HOH");
    f(Objects3DKRE, Objects3DKRESaved, LastIndex3DKRE, "KRE");
    f(Objects3DKEG, Objects3DKEGSaved, LastIndex3DKEG, "KEG");
    f(Objects3DQUA, Objects3DQUASaved, LastIndex3DQUA, "QUA");
    f(Objects3DDRE, Objects3DDRESaved, LastIndex3DDRE, "DRE");
    f(Objects3DPYR, Objects3DPYRSaved, LastIndex3DPYR, "PYR");
    f(Objects3DVIE, Objects3DVIESaved, LastIndex3DVIE, "VIE");
}

// Runs f(array, counter, code) for each of the twelve arrays in file-block order.
template <class F>
void ForEachObjectArray3D(F&& f) {
    ForEachObjectArrayAndSnapshot3D(
        [&f](auto& live, auto&, std::int32_t& last, const char* code) { f(live, last, code); });
}

// Runs f(array, counter) for the array of a code (TXT and PKT both reach the
// point array). Returns false for an unknown code.
template <class F>
bool WithObjectArray3D(const QString& code, F&& f) {
    const QString key = code == QLatin1String("TXT") ? QStringLiteral("PKT") : code;
    bool found = false;
    ForEachObjectArray3D([&](auto& live, std::int32_t& last, const char* arrayCode) {
        if (found || key != QLatin1String(arrayCode)) return;
        f(live, last);
        found = true;
    });
    return found;
}

// The counter of a code's array; a reference into the store. Unknown codes
// give a dummy that reads -1.
std::int32_t& LastIndexOf3D(const QString& code);

// The store as the 3D window's creation leaves it: all counters -1, no
// names, edit and list flags cleared. The live arrays are emptied too.
void ResetObjectStore3D();
// The 3D window's close: no names, the twelve live arrays empty (the
// snapshots stay).
void ReleaseObjectStore3D();

// Creates an object of the code: raises the counter, appends the name, sizes
// the array to the new index + 2 with a zero spare, and sets the second angle
// set to 0, pen solid and width 1. Returns the new index.
std::int32_t CreateObject3D(const QString& code);

// The record of a name exists (valid name, index 0..counter of its array).
bool ObjectExists3D(const QString& code, std::int32_t index);
// IsBlockMember of the record, 0 for a record that does not exist.
std::uint8_t ObjectBlockMember3D(const QString& code, std::int32_t index);
// The names of the objects that belong to no block, in drawing order.
QStringList FreeObjectNames3D();

// Deletes the listed objects (names as the delete window lists them): per
// array the records move down over the deleted ones, later names of the same
// array are renumbered, counters fall, every array is sized to counter + 2.
void DeleteObjects3D(const QStringList& names);
// Empties everything, the snapshots included; all counters -1.
void DeleteAllObjects3D();

// Counts of the records 0..counter of all arrays: with a non-empty BlockName
// (block members) and without (free objects).
struct ObjectCounts3D {
    int BlockMembers = 0;
    int Free = 0;
};
ObjectCounts3D CountObjects3D();

// The snapshot the operation windows take when they open and restore on Cancel.
struct ObjectSnapshot3D {
    QStringList Names;
    std::int32_t Counters[12] = {};
};
ObjectSnapshot3D SaveObjectState3D();
void RestoreObjectState3D(const ObjectSnapshot3D& snapshot);
void EmptySavedObjects3D();

}  // namespace kv
