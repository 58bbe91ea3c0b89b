// The formula store: the text file of saved formulas that every calculus
// topic window appends to, lists from and deletes from, and the example
// formula library in the same format. A stored line is an upper-case formula;
// its kind follows from its letters: X an explicit function, K a parametric
// component, W a polar function, and a P that does not begin "PI" the free
// parameter of a curve family.
//
// The rules that decide what "Save formula" stores are widget-free here: a
// window reads its edits, passes the texts, and the rule returns the steps
// (messages and lines to append) that the window then carries out.
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/MessageBox.h"

namespace kv {

// ProgramFolder + "/Formulas/fornorm.fxx" and ProgramFolder + "/Examples/fornorm.bsb".
QString FormulaStorePath();
QString ExampleLibraryPath();

// --- kinds of stored lines ---------------------------------------------------------------

// A P that is not followed by I: the free parameter of a curve family.
bool HasFamilyParameter(const QString& line);

enum class FormulaLineClass : std::uint8_t {
    Explicit,            // no family P and none of K, W, Y
    ExplicitFamily,      // none of K, W, Y
    Parametric,          // no family P and none of W, X, Y
    ParametricFamily,    // none of W, X, Y
    Polar,               // no family P and none of K, X, Y
    PolarFamily,         // none of K, X, Y
};

bool LineIsOfClass(const QString& line, FormulaLineClass lineClass);
// The lines of the class, in their order.
QStringList LinesOfClass(const QStringList& lines, FormulaLineClass lineClass);

// --- reading and writing the store -------------------------------------------------------

// Reads a list file into `lines`. A file that cannot be opened or read shows
// "File <PATH> is missing or damaged !" and leaves the list empty; so does a
// file with a line that is no formula a window writes (longer than a formula
// edit holds, or two lines joined by a damaged line break), the message
// naming that line (LoadCheckedListFile).
bool ReadFormulaFile(const QString& path, QStringList& lines);
// Reads a list file; when it cannot be read, an empty file is written in its
// place, so that an empty store exists afterwards. The list is then empty.
QStringList ReadFormulaFileOrCreate(const QString& path);
// The lines of the store as ReadFormulaFile reads them: what "Save formula"
// checks a new line against. None when it cannot be read (shown).
std::optional<QStringList> ReadFormulaStore();
// Writes the lines of the example library over the store. A library that
// cannot be read or holds no formula shows the library's message, a failed
// write its save failure; either way the store keeps what it held and the
// result is false.
bool CopyExampleLibraryToStore();
// Appends one line to the store. A store that does not exist or cannot be
// written shows the input/output error and stores nothing; the previous file
// is never lost. True when the line was stored.
bool AppendToFormulaStore(const QString& line);

// --- "Save formula" ---------------------------------------------------------------------

// The menu item that was clicked: "in current form", "in parametric form",
// "in polar form" (the captions of some windows differ, the rules map them).
enum class SaveItem : std::uint8_t { Current, Parametric, Polar };

// One step of a save: a catalogue message, or a line appended to the store.
struct SaveStep {
    enum class Kind : std::uint8_t { Message, Append } What;
    int Message = 0;                  // catalogue number (74, 75, 142)
    QStringList Args;                 // one per %s placeholder
    MsgDlgType Type = MsgDlgType::Information;
    QString Line;                     // the line to append
    bool operator==(const SaveStep&) const = default;
};
using SavePlan = std::vector<SaveStep>;

// The store's lines; called at most once, only when the rule gets that far.
// No lines when the store cannot be read: the reader has shown the file's
// message, and the save stops there, so nothing is appended to a store whose
// contents are unknown.
using StoreReader = std::function<std::optional<QStringList>()>;

inline constexpr int kMessageFormulaIncorrect = 74;   // "%s is defined incorrectly %s !"
inline constexpr int kMessageFormulaAlreadySaved = 75;         // "Formula was already saved !"
inline constexpr int kMessageFocusFormulaEdit = 142;    // "To store formulae the appropriate input field must be focused !"
inline constexpr char16_t kFormulaCannotBeSaved[] = u". This formula cannot be saved";

// Replaces every `from` by `to`.
QString ReplaceLetter(const QString& text, QChar from, QChar to);

// One formula edit: `text` as the edit holds it, `letters` the variables the
// check allows, `target` the letter X becomes ('X' keeps it).
SavePlan PlanSaveSingle(const QString& text, const QStringList& letters, const QString& nameText, QChar target,
                        const StoreReader& store);
// The target letter of the one-edit and two-edit rules: X, K or W.
QChar SingleTarget(SaveItem item);

// Two formula edits, both functions of X. `focused` is 1 or 2 for the edit
// that has the focus, 0 for none. The integrals window's order of tests and
// messages, or (`equationsWindow`) that of the equations window.
struct PairSaveInput {
    QString First, Second;            // the edits' texts
    QString FirstName, SecondName;    // their name texts
    int Focused = 0;
    bool EquationsWindow = false;
};
SavePlan PlanSavePair(const PairSaveInput& input, QChar target, const StoreReader& store);

// A parametric pair x(k), y(k): `chosen` 1 for the x edit, 2 for the y edit.
// The target: 'X' explicit, 'W' polar, 'K' current form.
SavePlan PlanSaveParametric(const QString& xText, const QString& yText, int chosen, QChar target,
                            const StoreReader& store);
QChar ParametricTarget(SaveItem item);   // parametric item: X; polar item: W; current: K

// A polar function r = f(w). The target: 'X' explicit, 'K' parametric, 'W' current.
SavePlan PlanSavePolar(const QString& text, QChar target, const StoreReader& store);
QChar PolarTarget(SaveItem item);        // parametric item: X; polar item: K; current: W

// A curve-family formula with its parameter P, of the family's kind: 'X'
// explicit, 'K' parametric, 'W' polar; `target` as the kind's own rule.
SavePlan PlanSaveFamily(const QString& text, QChar kind, QChar target, const StoreReader& store);

// Carries out the steps: shows the messages and appends the lines. True when
// at least one line was stored.
bool RunSavePlan(const SavePlan& plan);

}  // namespace kv
