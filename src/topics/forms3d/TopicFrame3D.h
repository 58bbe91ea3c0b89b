// The family of the 3D topic windows with a formula list (explicit and
// parametric surfaces, parametric curves, implicit functions) on the topic
// frame (core/forms/TopicFrame.h), which gives them the window shape, "&Close",
// "&Print" with the listing's "Print preview", "Copy to clipboard" and
// "Print window", "&Help", Esc, release on close and the formula and number
// edits. The family adds "&Formulae", "&Examples I" with the formula library
// items, "E&xamples II" with "Graph - &Simulation" and the eight layouts, the
// popup of the formula list, the list group, the bottom panel with "&Graph",
// "Cl&ose" and the help picture, and the formula list commands.
//
// How a window uses it:
//
//   constexpr Topic3DWindowValues kValues110{"Form110", u"3D - Surfaces in explicit form", 5100, kPrintFormulas};
//   ExplicitSurfacesWindow::ExplicitSurfacesWindow(QWidget* parent) : Topic3DForm(parent, kValues110) {
//       Topic3DMenuOptions menu;
//       menu.AddFormulaItems = [this](MenuItem* formulae) { ... };   // after "Delete formula"
//       menu.AddMenus = [this](MainMenu* bar) { M_Werte = ...; };    // before "&Examples I"
//       menu.AddExamples = [this](MenuItem* examples) { ... };       // before the library items
//       BuildStandardMenu(menu);
//       BuildFormulaListPopup();
//       ... the window's own popup ...
//       SetClientSize(600, 410);
//       ... the inputs ...
//       BuildFormulaList({8, 254, 584, 100}, QStringLiteral("Available functions"), {8, 18, 568, 74});
//       BuildBottomPanel(600, 410);
//       BindStandardHandlers();
//       BindNumberEdits(NumberEdits());
//   }
//
// The window implements its own Graph command, list commands, examples and
// layouts; the frame binds the menu items and buttons to them.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/forms/PrintReport.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/forms3d/ParamCurveChecks.h"

namespace kv {

// What differs between the windows on the frame.
struct Topic3DWindowValues {
    const char* Name;        // the object name, "Form110"
    const char16_t* Caption;
    int HelpContext;
    PrintCommand Print;      // "Print preview": the listing of the saved formulas
};

// What BuildStandardMenu adds besides the fixed items.
struct Topic3DMenuOptions {
    // The items below "Save formula" where it opens a submenu.
    std::function<void(MenuItem* save)> AddSaveItems;
    // The items of "&Formulae" after "Delete formula".
    std::function<void(MenuItem* formulae)> AddFormulaItems;
    // The window's menus between "&Formulae" and "&Examples I".
    std::function<void(MainMenu* bar)> AddMenus;
    // The window's examples, before the separator and the two library items.
    std::function<void(MenuItem* examples)> AddExamples;
    QString LibrarySaveCaption = QStringLiteral("Example - Load and save formula library");
    // The items of "E&xamples II" between "Graph - &Simulation" and the layouts.
    std::function<void(MenuItem* examplesII)> AddExamplesII;
    // The object names of the eight layout items; unset: "GraphLayout11" .. "GraphLayout81".
    std::array<const char*, 8> LayoutNames{};
};

class Topic3DForm : public TopicFrame {
public:
    Topic3DForm(QWidget* parent, const Topic3DWindowValues& values);

    // --- the standard menu and the popup of the formula list ------------------------------
    MenuItem*& Schliessen1 = Beenden1;
    MenuItem *Formeln1 = nullptr, *FormelSpeichern1 = nullptr, *FormelLoeschen1 = nullptr;
    MenuItem *Beispiele1 = nullptr, *N1 = nullptr, *BibliothekLaden1 = nullptr, *BibliothekSpeichern1 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *Simulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // "Graph - Layout &1" .. "&8"
    MenuItem*& Drucken1 = PrintMenu;
    MenuItem* Druckvorschau1 = nullptr;
    MenuItem*& Kopieren1 = InZwischenablagekopieren1;
    MenuItem*& Fensterdrucken1 = Fensterausdrucken1;
    PopupMenu* Pop_Loeschen = nullptr;
    MenuItem *FormelVerwenden1 = nullptr, *N2 = nullptr, *FormelLoeschen2 = nullptr;

    // --- the formula list and the bottom panel --------------------------------------------
    GroupBox* Gb_AlleFormeln = nullptr;
    ListBox* Lb_Formeln = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    std::uint8_t LayoutVariant = 0;   // the look a layout item set; 0: the window's section
    std::uint8_t ExampleScaling = 0;  // 1 while an example asks for the scaling
    std::uint8_t LibraryShown = 0;    // 1 while the list shows the example library

    // --- the window's own commands, bound by the frame ------------------------------------
    virtual void Btn_GraphClick(QObject* Sender) = 0;
    virtual void Lb_FormelnDblClick(QObject* Sender) = 0;
    virtual void FormelLoeschen1Click(QObject* Sender) = 0;
    virtual void BibliothekLaden1Click(QObject* Sender);
    virtual void BibliothekSpeichern1Click(QObject* Sender) = 0;
    virtual void LayoutClick(QObject* Sender) = 0;
    virtual void Simulation1Click(QObject* Sender) = 0;

    // --- the shared handlers --------------------------------------------------------------
    void Formeln1Popup(QObject* Sender);
    void Pop_LoeschenPopup(QObject* Sender);
    // Formula edits: letters become capitals; a typed comma becomes a point
    // when DecimalComma is 0.
    void FormulaKeyPress(QObject* Sender, char16_t& Key) { FormulaEditKeyPress(Sender, Key); }
    // Enter moves on to the next control, or to the target of its jump.
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) { NumberEditKeyDown(Sender, Key, Shift); }

protected:
    // Builds the standard menu; the handlers are bound by BindStandardHandlers.
    void BuildStandardMenu(const Topic3DMenuOptions& options);
    // The popup of the formula list: "Use formula", a separator, "Delete formula".
    void BuildFormulaListPopup();
    // The group of the formula list and the list in it, with its hint and popup.
    void BuildFormulaList(QRect group, const QString& caption, QRect list);
    // The bottom panel of a client area `width` x `height`: "&Graph", "Cl&ose"
    // (modal result Abort) and the help picture at the right.
    void BuildBottomPanel(int width, int height);
    // Binds the family's menu items, the formula list, the buttons and the help picture.
    void BindStandardHandlers();
    // Number edits: exit aligns, click selects all, Enter moves on.
    void BindNumberEdits(const std::vector<MaskEdit*>& edits) { TopicFrame::BindNumberEdits(edits, false); }

    // --- the formula list -----------------------------------------------------------------
    void SetListScrollWidth();
    // Adds the lines of `file` that `shown` passes to the list; a missing file
    // is made with the lines the list holds, one that cannot be read is kept.
    void AddListFileLines(const QString& file, bool (*shown)(const QString&));
    // The list shows the lines of the example library `file` that `shown`
    // passes, the first one selected.
    void ShowLibraryLines(const QString& file, bool (*shown)(const QString&));
    // Shows the window's example library in the list.
    virtual void LoadExampleLibraryList() = 0;
    // Adds `formula` to the list file and the list, unless it is saved already.
    void AddFormulaToList(const QString& file, const QString& formula);
    // "Save formula" of a formula in X and Y: refused with message 74 naming
    // `name` when it is empty or no valid formula, else added to the list.
    void SaveXYFormula(const QString& file, const QString& formula, const QString& name);
    // "Save formula" of the parametric curve windows (the curves and their
    // families), into the formula store of the calculus topics: `refusal`,
    // the window's check of `formula`, shows its message; otherwise the
    // formula converted to `kind` is appended to the store unless it is
    // stored already (message 75), and listed when it holds neither X nor W.
    void SaveCurveFormula(const QString& formula, const CurveRefusal& refusal, CurveSaveKind kind);
    // "Delete formula": the selected line, from the list file too, once confirmed.
    void DeleteSelectedFormula(const QString& file);
    // "Delete all formulae": every listed line, from the list file too, once confirmed.
    void DeleteAllFormulas(const QString& file);
    // "Example - Load and save formula library": the library becomes the list
    // file and the list shows it, once confirmed; a library that cannot be
    // read or is empty, or a list file that cannot be written, is told and
    // changes nothing.
    void SaveLibraryAsFormulaList(const QString& file, const QString& library);

private:
    PrintCommand print_;
};

// Runs the checks of a command (`check` returns a refusal with its message
// and arguments, message 0 when the input passes): a refusal shows its
// catalogue message, a text that is no number its conversion error. True
// when the input passed.
void ShowRefusal(int message, const QStringList& args);
template <class Check>
bool InputPasses(Check&& check) {
    try {
        const auto refusal = check();
        if (refusal.Message == 0) return true;
        ShowRefusal(refusal.Message, refusal.Args);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
    return false;
}

// The end of a 3D topic's Graph command: unless a layout item set the look
// (`layoutVariant` not 0), `loadSection` loads the window's Graph.ini section,
// and a broken key shows its message and ends the command there; then the
// axis labels run up to `axisRange`, the scene is `sceneKind` and, where
// `open`, the 3D window is shown. False when the section load refused.
bool HandOverTo3DWindow(std::uint8_t layoutVariant, const std::function<void()>& loadSection, double axisRange,
                        std::int32_t sceneKind, bool open = true);

// "Graph - &Rel. Rotation": `run` opens the 3D window turning relatively with
// its simulation started.
void RunRelativeRotation(const std::function<void()>& run);

}  // namespace kv
