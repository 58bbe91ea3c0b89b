// The family of the calculus, linear algebra and rational function topic
// windows on the topic frame (core/forms/TopicFrame.h), which gives them the
// window shape, Esc, the status text, help, the print commands, copy and
// print window, the busy and stop flags and the number edits. The family
// adds the formula menu and its popups with the three formula store commands
// "Get formula", "All formulae" and "Save formula", the examples menus with
// the graph layouts, the formula edits (upper case, a typed comma becomes a
// point when the locale uses the point) and the pi presets of range edits.
//
// How a window uses it:
//
//   constexpr CalculusWindowValues kValues39{
//       {.Unit = 39, .Caption = u"Calculation of zeros", ..., .Print = kPrint39, .Masks = kMasks39},
//       u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X", nullptr};
//   const CalculusWindowRegistration kValues39Registration{kValues39};
//
//   class RootFindingWindow : public CalculusTopicForm {
//   public:
//       explicit RootFindingWindow(QWidget* parent) : CalculusTopicForm(parent, kValues39) {
//           setObjectName("Form39");               // the caption comes from the values
//           StandardMenuOptions menu;
//           menu.AddExamples = [this](MenuItem* examples1, MenuItem* examples2) { ... };
//           menu.AddMenus = [this](MainMenu* bar) { ... "Fil&e" ... };   // before "&Print"
//           BuildStandardMenu(menu);                // Beenden1, Formel1, ... Hilfe1 are set
//           ... build Pan_Oben, Pan_Unten, the edits and buttons ...
//           BindFormulaEdits({Ed_Formel});          // upper case, comma rule, PopupMenu1
//           BindNumberEdits({Ed_Von, Ed_Bis, ED_Anzahl});
//           BindCloseButton(Btn_Fertig);            // stop request; closes when idle
//           BindHelpPicture(Image3);
//           Bsp1_Graph->OnClick = [this](QObject* s) { RunExample(s, true, [this] { ...; Btn_GraphClick(s); }); };
//       }
//   protected:
//       void FormCreate() override { CalculusTopicForm::FormCreate(); ... }   // layout, style, masks
//       void FormClose(CloseAction& a) override { ...free lists...; CalculusTopicForm::FormClose(a); }
//   };
//
// Each window declares its values in its own file, as a CalculusWindowValues
// record: the frame's (caption, status text, help context, print commands,
// style record, layout pass, masks, focus cycle) and the family's (formula
// menu, save rule, pi edits). It hands the record to the frame and lists it
// with a CalculusWindowRegistration. A long computation runs inside a
// BusyScope and polls StopPolled() in its loop. A window whose "Save formula" is not the plain
// rule of its table row (pages, pairs of edits) overrides SaveFormula.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "core/forms/ReportKind.h"
#include "core/forms/TopicFrame.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

class Edit;
class ListBox;
class PopupMenu;

// Which save rule "Save formula" runs when the window does not override it.
enum class SaveRule : std::uint8_t {
    None,      // no "Save formula"
    Single,    // one formula edit: SaveEdit
    Pair,      // two formula edits of X: SaveEdit and SaveEdit2, by the focus
    Own,       // the window overrides SaveFormula
};

// The frame's record of a window and what the family adds to it; a window
// without the family's menus leaves the family's part out.
struct CalculusWindowValues : TopicFrameValues {
    const char16_t* FormulaMenu = nullptr;  // "&Formula" or "&Formulae"; nullptr: no formula menu
    bool GetFormula = false;                // "Get formula" opens the formula library
    bool AllFormulae = false;               // "&All formulae" opens the listing of saved formulae
    SaveRule Save = SaveRule::None;
    const char* SaveEdit = nullptr;         // the formula edit(s) of the Single and Pair rules
    const char* SaveEdit2 = nullptr;
    const char16_t* SaveName = nullptr;     // their name texts in message 74
    const char16_t* SaveName2 = nullptr;
    const char16_t* SaveLetters = nullptr;  // the letters the check allows, blank-separated
    const char16_t* PiEdits = nullptr;      // the range edits with the pi presets, blank-separated
};

// Lists the values of a window of the family, beside their declaration; the
// record must outlive the program's run (a constexpr record of the file).
class CalculusWindowRegistration {
public:
    explicit CalculusWindowRegistration(const CalculusWindowValues& values);
};

// The values of window `unit`; nullptr when no window lists them.
const CalculusWindowValues* FindCalculusWindow(int unit);
// The values of every window listed, in no fixed order.
const std::vector<std::reference_wrapper<const CalculusWindowValues>>& CalculusWindows();

// What BuildStandardMenu adds besides the fixed items.
struct StandardMenuOptions {
    bool Examples = true;                                   // "&Examples I" and "E&xamples II"
    QString ExamplesCaption = QStringLiteral("&Examples I");
    QString ExamplesIICaption = QStringLiteral("E&xamples II");
    bool GraphLayouts = true;                               // the four layouts in "E&xamples II"
    // Adds the window's examples; the second menu already holds the layouts.
    std::function<void(MenuItem* examples, MenuItem* examplesII)> AddExamples;
    // Adds the window's own menus between the examples and "&Print".
    std::function<void(MainMenu* bar)> AddMenus;
    // Adds the window's own items to the formula menu, before "&All formulae".
    std::function<void(MenuItem* formulaMenu)> AddFormulaItems;
};

// --- a list of stored formulas -----------------------------------------------------------
// Windows that list the stored formulas of their kind in "Lb_Formeln", with
// the example formula library in their place on demand.

// Selects the first entry of a list that has one.
void SelectFirstFormula(ListBox& list);
// Before the list's popup shows: while the example library is shown nothing
// can be deleted; otherwise "Use formula", the separator and "Delete
// formula" show only while the list has entries.
void ShowStoredFormulaPopup(bool libraryShown, ListBox& list, MenuItem* use, MenuItem* separator,
                            MenuItem* remove);
// "Delete formula": once the user confirms, the selected entry leaves the
// store and the list and the first entry is selected. A failed write shows
// its error; the store keeps the line, and so does the list.
void DeleteStoredFormula(ListBox& list);

class CalculusTopicForm : public TopicFrame {
public:
    CalculusTopicForm(QWidget* parent, const CalculusWindowValues& values);

    const CalculusWindowValues& Values() const { return values_; }

    // The common layout moves every control it does not list down by its
    // shift, nested ones included. A window whose controls sit inside panels
    // calls this before the layout: they start that much higher, so that only
    // the panels themselves end lower.
    void RaiseNestedControlsBeforeLayout();

    // The family's menus and popups (null where the window has no such item).
    MenuItem *Formel1 = nullptr, *Formelholen1 = nullptr, *Formelspeichern1 = nullptr, *M_normal2 = nullptr,
             *N5 = nullptr, *M_Param2 = nullptr, *M_Polar2 = nullptr, *AlleFormeln1 = nullptr,
             *Beispiele1 = nullptr, *BeispieleII1 = nullptr;
    std::array<MenuItem*, 4> GraphLayouts{};   // GraphLayout11 .. GraphLayout41
    MenuItem*& Drucken12 = PrintMenu;
    // The popup of the formula edits, and the pi presets of the range edits.
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem *Formelholen2 = nullptr, *Formelspeichern2 = nullptr, *M_normal1 = nullptr, *N6 = nullptr,
             *M_Param1 = nullptr, *M_Polar1 = nullptr;
    PopupMenu* PopupPi = nullptr;
    std::array<MenuItem*, 5> NPi{};            // NPi1 .. NPi5

    // --- the family's handlers ------------------------------------------------------------
    void Drucken1Click(QObject* Sender) { PrintCommandClick(Sender); }
    void GraphLayout11Click(QObject* Sender);
    void Formelholen1Click(QObject* Sender);
    void AlleFormeln1Click(QObject* Sender);
    void Btn_Form_SpeichernClick(QObject* Sender);
    void NPi2Click(QObject* Sender);

    // Runs an example: ExampleRunning is 1 while `run` fills the edits and
    // runs the window's calculation or graph command, 0 afterwards. A graphic
    // example first applies the example colours of its menu item `Sender`
    // and restores the topic's graph style when it is done.
    void RunExample(QObject* Sender, bool graphic, const std::function<void()>& run);

    // Enter handler of read-only memos and spin edits that must not keep the
    // focus: it goes to the window's focus panel.
    void PassFocusToPanel(QObject* Sender) {
        (void)Sender;
        FocusTopPanel();
    }

protected:
    // Builds the standard menu and the two popups, with their handlers bound.
    void BuildStandardMenu(const StandardMenuOptions& options = {});
    // An item of an examples menu: the caption "-" makes a separator, which
    // has no handler and no member; every other item gets `onClick`.
    struct ExampleItem {
        const char* Name;
        const char16_t* Caption;
        MenuItem** Item;
    };
    static void AddExampleItems(MenuItem* examples, std::initializer_list<ExampleItem> items,
                                const std::function<void(QObject*)>& onClick);
    // The two panels of BuildTopAndBottomPanels; the top one also takes the
    // focus by a click or Tab, so that the window's focus can rest on it.
    void BuildFocusPanels(Panel*& top, Panel*& bottom, int width, int topHeight, int bottomHeight);
    // The bottom row of a window with a calculation and a graph, on a panel
    // `width` wide: "Btn_Berechnen" "&Calculate" and "Btn_Graph" "&Graph" at
    // the left, "Btn_Fertig" "Cl&ose" and the help picture `helpName` with
    // the hint "Help" at the right; the picture shows the window's help.
    void BuildCalculateGraphRow(Panel* panel, int width, BitBtn*& calculate, BitBtn*& graph, BitBtn*& close,
                                Image*& help, const char* helpName);
    // Binds the handlers of the window's formula edits and gives them PopupMenu1.
    void BindFormulaEdits(std::initializer_list<Edit*> edits);
    // Binds the handlers of the window's number edits; those listed as pi edits get PopupPi.
    void BindNumberEdits(std::initializer_list<MaskEdit*> edits);

    // The items of such a window's formula menu, returned in this order:
    // "Formelspeichern1" "Save formula" with "M_Normal1" "in current form",
    // "M_Param1" `parametricCaption` and "M_Polar1" "in polar form", then
    // "Formelloeschen1" "Delete formula".
    static std::tuple<MenuItem*, MenuItem*, MenuItem*, MenuItem*, MenuItem*> AddStoredFormulaItems(
        MenuItem* formulae, const QString& parametricCaption);
    // Its two popups, returned in this order: "Pop_Speichern" of the formula
    // edits with "M_Normal2" "Save formula", "M_Polar2" "Save formula in polar
    // form" and "M_Param2" "Save formula in parametric form"; "Pop_Loeschen"
    // of the list with "M_Verwenden" "Use formula", "N5" "-" and "M_Loeschen"
    // "Delete formula".
    std::tuple<PopupMenu*, MenuItem*, MenuItem*, MenuItem*, PopupMenu*, MenuItem*, MenuItem*, MenuItem*>
    BuildStoredFormulaPopups();
    // Binds those items, the list and the two example library items to the
    // window's handlers.
    template <class Window>
    static void BindStoredFormulaList(Window& w) {
        for (auto* item : {w.M_Normal1, w.M_Param1, w.M_Polar1, w.M_Normal2, w.M_Polar2, w.M_Param2})
            item->OnClick = [&w](QObject* Sender) { w.Btn_Form_SpeichernClick(Sender); };
        for (auto* item : {w.Formelloeschen1, w.M_Loeschen})
            item->OnClick = [&w](QObject* Sender) { w.Btn_Form_LoeschenClick(Sender); };
        w.M_Verwenden->OnClick = [&w](QObject* Sender) { w.Lb_Formeln_oldDblClick(Sender); };
        w.Lb_Formeln->OnDblClick = [&w](QObject* Sender) { w.Lb_Formeln_oldDblClick(Sender); };
        w.Pop_Loeschen->OnPopup = [&w](QObject* Sender) { w.Pop_LoeschenPopup(Sender); };
        w.BspBib_Laden->OnClick = [&w](QObject* Sender) { w.BspBib_LadenClick(Sender); };
        w.BspBib_Speichern->OnClick = [&w](QObject* Sender) { w.BspBib_SpeichernClick(Sender); };
    }

    // Saves the formula of the window by the rule of its row; `item` is the
    // clicked "Save formula" item. Windows with their own rule override it.
    virtual void SaveFormula(SaveItem item);
    // What the window does before a graph layout is applied (its radio buttons).
    virtual void BeforeGraphLayout() {}

    // The family's part of the form events; windows that override them call these.
    void FormCreate() override;

private:
    void BuildFormulaMenu(MainMenu* bar, const StandardMenuOptions& options);
    void EnableGraphLayouts();

    CalculusWindowValues values_;
};

}  // namespace kv
