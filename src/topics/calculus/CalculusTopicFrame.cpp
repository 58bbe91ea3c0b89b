// The calculus family on the topic frame: its menus, popups, form creation
// and handlers.
#include "topics/calculus/CalculusTopicFrame.h"

#include <QApplication>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/files/ListFiles.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/CapitalFormulaEdits.h"
#include "topics/calculus/CalculusMessages.h"

namespace kv {

namespace {

// Holds the calculus windows' registered value records and turns one such record into a window's
// menus, popups and handlers. A record joins the list when its registration object is constructed,
// and lookups by unit walk that list. A window builds its standard menu first, because binding the
// edits attaches only popups that already exist. The commands then read the same record again to
// choose the save rule and to recognise the edits with pi presets. The functions for stored
// formula lists stand apart from this and work on the controls handed to them.
std::vector<std::reference_wrapper<const CalculusWindowValues>>& ListedWindows() {
    // A static inside the function is built on first use, so a registration object in another
    // source file can add its record during program start, whatever order the files are
    // initialised in.
    static std::vector<std::reference_wrapper<const CalculusWindowValues>> windows;
    return windows;
}

}  // namespace

CalculusWindowRegistration::CalculusWindowRegistration(const CalculusWindowValues& values) {
    // Only a reference is stored. A temporary or local record would leave the list pointing at
    // dead memory.
    ListedWindows().push_back(std::cref(values));
}

const CalculusWindowValues* FindCalculusWindow(int unit) {
    // The loop variable converts each wrapper back to the record it refers to, so the address
    // returned is that of the registered record and stays valid when the list grows. With a unit
    // listed twice the first registration wins.
    for (const CalculusWindowValues& values : ListedWindows())
        if (values.Unit == unit) return &values;
    return nullptr;
}

// This is the list itself, not a copy: a registration made while a caller walks it could move the
// elements under its iterators.
const std::vector<std::reference_wrapper<const CalculusWindowValues>>& CalculusWindows() { return ListedWindows(); }

// The frame gets the caller's record, while values_ is a copy of it. The copy still points to the
// same texts and name lists, so those must outlive the window.
CalculusTopicForm::CalculusTopicForm(QWidget* parent, const CalculusWindowValues& values)
    : TopicFrame(parent, values), values_(values) {}

void CalculusTopicForm::BuildStandardMenu(const StandardMenuOptions& options) {
    FrameMenu menu;
    // The lambda holds `options` by reference, and the default argument is a temporary, so the
    // frame may run it only before BuildStandardMenu returns. The order inside it fixes the order
    // on the bar: formula menu, examples, then the window's own menus.
    menu.AddMenus = [this, &options](MainMenu* bar) {
        if (values_.FormulaMenu) BuildFormulaMenu(bar, options);
        if (options.Examples) {
            std::tie(Beispiele1, BeispieleII1) =
                AddExampleMenus(bar, options.ExamplesCaption, options.ExamplesIICaption);
            if (options.GraphLayouts) {
                const std::vector<MenuItem*> layouts = AddLayoutItems(
                    BeispieleII1, kGraphLayoutItemNames, [this](QObject* Sender) { GraphLayout11Click(Sender); });
                // std::copy does not check the target: kGraphLayoutItemNames must not yield more
                // than the four items GraphLayouts has room for.
                std::copy(layouts.begin(), layouts.end(), GraphLayouts.begin());
            }
            // The callback runs after both menus and the layouts exist, so the window's examples
            // land below the layouts in the second menu.
            if (options.AddExamples) options.AddExamples(Beispiele1, BeispieleII1);
        }
        if (options.AddMenus) options.AddMenus(bar);
    };
    BuildFrameMenu(menu);

    // Without pi edits PopupPi stays null, which BindNumberEdits takes as the sign to attach
    // nothing.
    if (values_.PiEdits) {
        PopupPi = Make<PopupMenu>(this, "PopupPi");
        static constexpr const char* kPiNames[] = {"NPi1", "NPi2", "NPi3", "NPi4", "NPi5"};
        static constexpr const char16_t* kPiCaptions[] = {u"-2*Pi", u"-Pi", u"0", u"Pi", u"2*Pi"};
        // Names, captions and NPi run in parallel, five each. One handler serves them all, and the
        // clicked item passed as Sender tells which value is meant: k = 3 is NPi4 with the caption
        // "Pi".
        for (std::size_t k = 0; k < NPi.size(); ++k) {
            NPi[k] = Make<MenuItem>(PopupPi, kPiNames[k], {}, QString::fromUtf16(kPiCaptions[k]));
            NPi[k]->OnClick = [this](QObject* Sender) { NPi2Click(Sender); };
        }
    }
}

void CalculusTopicForm::AddExampleItems(MenuItem* examples, std::initializer_list<ExampleItem> items,
                                        const std::function<void(QObject*)>& onClick) {
    for (const ExampleItem& row : items) {
        MenuItem* item = Make<MenuItem>(examples, row.Name, {}, QString::fromUtf16(row.Caption));
        // The null member pointer marks the separator here, not the caption "-". A real item given
        // without a member would therefore stay without a handler too.
        if (!row.Item) continue;
        item->OnClick = onClick;
        *row.Item = item;
    }
}

void CalculusTopicForm::BuildFocusPanels(Panel*& top, Panel*& bottom, int width, int topHeight, int bottomHeight) {
    BuildTopAndBottomPanels(top, bottom, width, topHeight, bottomHeight);
    top->setFocusPolicy(Qt::StrongFocus);
}

void CalculusTopicForm::BuildCalculateGraphRow(Panel* panel, int width, BitBtn*& calculate, BitBtn*& graph,
                                               BitBtn*& close, Image*& help, const char* helpName) {
    // Negative left places count from the right edge of the panel. On a panel 600 wide, -158 puts
    // "Close" at 442 to 552 and -36 puts the help picture at 564 to 586.
    static constexpr FrameButton kButtons[] = {
        {"Btn_Berechnen", u"&Calculate", 8, 10, 110, 28},
        {"Btn_Graph", u"&Graph", 126, 10, 110, 28},
        {"Btn_Fertig", u"Cl&ose", -158, 10, 110, 28},
    };
    const std::vector<BitBtn*> made =
        BuildPanelButtons(panel, width, kButtons, {.Name = helpName, .Left = -36, .Top = 13, .Width = 22, .Height = 22,
                                                   .Hint = true},
                          &help);
    // The buttons come back in the order of kButtons, so reordering that table means changing
    // these three indices as well.
    calculate = made[0];
    graph = made[1];
    close = made[2];
}

void CalculusTopicForm::BuildFormulaMenu(MainMenu* bar, const StandardMenuOptions& options) {
    // "Get formula" and "Save formula" with its items "in current form", a
    // separator, "in parametric form" and "in polar form", in the formula
    // menu and again in the popup of the formula edits.
    struct StoreItems {
        const char* Names[6];
        // Addresses of the members, so that one routine can fill either set. Index k means the
        // same item in Names, Items and kCaptions.
        MenuItem** Items[6];
    };
    const StoreItems menuItems{{"Formelholen1", "Formelspeichern1", "M_normal2", "N5", "M_Param2", "M_Polar2"},
                               {&Formelholen1, &Formelspeichern1, &M_normal2, &N5, &M_Param2, &M_Polar2}};
    const StoreItems popupItems{{"Formelholen2", "Formelspeichern2", "M_normal1", "N6", "M_Param1", "M_Polar1"},
                                {&Formelholen2, &Formelspeichern2, &M_normal1, &N6, &M_Param1, &M_Polar1}};
    const auto addStoreItems = [this](QObject* parent, const StoreItems& store) {
        static constexpr const char* kCaptions[] = {"Get formula",   "Save formula", "in current form", "-",
                                                    "in parametric form", "in polar form"};
        const auto make = [&store](QObject* in, int k) {
            *store.Items[k] = Make<MenuItem>(in, store.Names[k], {}, QString::fromLatin1(kCaptions[k]));
            return *store.Items[k];
        };
        if (values_.GetFormula) make(parent, 0)->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
        // Leaving here keeps the save members null. "Get formula" is made before this test because
        // it does not depend on the save rule.
        if (values_.Save == SaveRule::None) return;
        MenuItem* save = make(parent, 1);
        // Items 2 to 5 become children of "Save formula", not of the menu itself. The next loop
        // leaves out 3, the separator, when it binds the handler.
        for (int k = 2; k < 6; ++k) make(save, k);
        for (int k : {2, 4, 5})
            (*store.Items[k])->OnClick = [this](QObject* Sender) { Btn_Form_SpeichernClick(Sender); };
    };
    Formel1 = Make<MenuItem>(bar, "Formel1", {}, QString::fromUtf16(values_.FormulaMenu));
    addStoreItems(Formel1, menuItems);
    if (options.AddFormulaItems) options.AddFormulaItems(Formel1);
    if (values_.AllFormulae) {
        AlleFormeln1 = Make<MenuItem>(Formel1, "AlleFormeln1", {}, QStringLiteral("&All formulae"));
        AlleFormeln1->OnClick = [this](QObject* Sender) { AlleFormeln1Click(Sender); };
    }
    // The popup is made even when the record asks for no store items, and is then empty. A window
    // without a formula menu never gets here and keeps PopupMenu1 null.
    PopupMenu1 = Make<PopupMenu>(this, "PopupMenu1");
    addStoreItems(PopupMenu1, popupItems);
}

void CalculusTopicForm::BindFormulaEdits(std::initializer_list<Edit*> edits) {
    for (Edit* edit : edits) {
        if (!edit) continue;
        edit->OnKeyPress = [this](QObject* Sender, char16_t& key) { FormulaEditKeyPress(Sender, key); };
        ShowFormulaInCapitals(edit);
        // Calling this before BuildStandardMenu would find PopupMenu1 still null and leave the
        // edits without their popup, with no error.
        if (PopupMenu1) edit->SetPopupMenu(PopupMenu1);
    }
}

void CalculusTopicForm::BindNumberEdits(std::initializer_list<MaskEdit*> edits) {
    TopicFrame::BindNumberEdits(edits);
    const QStringList piEdits = SplitNames(values_.PiEdits);
    for (MaskEdit* edit : edits) {
        // The comparison with the object name is case-sensitive, so the name must be set before
        // binding and spelled exactly as in PiEdits.
        if (edit && PopupPi && piEdits.contains(edit->objectName())) edit->SetPopupMenu(PopupPi);
    }
}

// --- form events ------------------------------------------------------------------------------

void CalculusTopicForm::RaiseNestedControlsBeforeLayout() {
    if (!values_.LayoutNames) return;
    const QStringList kept = QString::fromUtf16(values_.LayoutNames).split(u' ', Qt::SkipEmptyParts);
    for (QWidget* w : Client()->findChildren<QWidget*>()) {
        // Direct children of the client area are left alone, since only nested controls need the
        // correction. Names starting with "qt_" belong to parts Qt creates inside its own widgets,
        // and moving those would break the widget.
        if (w->parentWidget() == Client() || w->objectName().isEmpty() || w->objectName().startsWith(u"qt_")) continue;
        // Case does not matter here: "Groupbox1" in the table also keeps a control named
        // "GroupBox1".
        if (kept.contains(w->objectName(), Qt::CaseInsensitive)) continue;
        // With a shift of 15 a nested control at 40 goes to 25, and the layout brings it back to
        // 40 within its panel. A second call would raise it again, so this runs once for each
        // layout pass.
        w->move(w->x(), w->y() - values_.LayoutShift);
    }
}

void CalculusTopicForm::FormCreate() {
    TopicFrame::FormCreate();
    EnableGraphLayouts();
}

void CalculusTopicForm::EnableGraphLayouts() {
    // The layout table finds a window's items through its form variable: a
    // window it does not list keeps them disabled.
    const auto lists = [this](const GraphLayoutTopic& t) { return t.items && t.items()[0] == GraphLayouts[0]; };
    // A window without layout items compares null here and might match an empty table entry. The
    // null test in the next line makes that result harmless.
    const bool listed = std::ranges::any_of(GraphLayoutTopics(), lists);
    if (GraphLayouts[0]) for (MenuItem* item : GraphLayouts) item->SetEnabled(listed);
}

// --- commands ---------------------------------------------------------------------------------

void CalculusTopicForm::GraphLayout11Click(QObject* Sender) {
    // The hook comes first so that a window can set its own controls before the layout is applied.
    // The topic's style is put back last, once the layout has been used.
    BeforeGraphLayout();
    ApplyGraphLayout(Sender);
    RestoreTopicStyle();
}

void CalculusTopicForm::RunExample(QObject* Sender, bool graphic, const std::function<void()>& run) {
    if (graphic) ApplyExampleColours(Sender);
    // The flag goes up only after the colours are applied and comes down before the style is
    // restored, so it covers exactly the work of `run`.
    ExampleRunning = 1;
    run();
    ExampleRunning = 0;
    if (graphic) RestoreTopicStyle();
}

void CalculusTopicForm::Formelholen1Click(QObject* Sender) {
    (void)Sender;
    // A running computation must not be interrupted by a modal window, so the command is dropped,
    // not queued.
    if (Busy) return;
    CreateFormIfNeeded(gFormulaLibraryWindow);
    ShowFormModal(gFormulaLibraryWindow, 1);
}

void CalculusTopicForm::AlleFormeln1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    CreateFormIfNeeded(gFormulaListingWindow);
    ShowFormModal(gFormulaListingWindow, 1);
}

void CalculusTopicForm::Btn_Form_SpeichernClick(QObject* Sender) {
    if (Busy) return;
    SaveItem item = SaveItem::Current;
    // The menu and the popup each have their own item, so both are compared. The null test on
    // Sender matters: without save items the members are null, and a null Sender would count as
    // parametric. Whatever matches nothing saves in the current form.
    if (Sender && (Sender == M_Param1 || Sender == M_Param2)) item = SaveItem::Parametric;
    else if (Sender && (Sender == M_Polar1 || Sender == M_Polar2)) item = SaveItem::Polar;
    SaveFormula(item);
}

void CalculusTopicForm::SaveFormula(SaveItem item) {
    const StoreReader store = ReadFormulaStore;
    // A null name in the record or an edit that is not found gives null, which `text` below turns
    // into an empty string, so the planning functions see an empty formula.
    auto edit = [this](const char* name) { return name ? findChild<Edit*>(QString::fromLatin1(name)) : nullptr; };
    auto text = [](Edit* e) { return e ? e->Text() : QString(); };
    if (values_.Save == SaveRule::Single) {
        RunSavePlan(PlanSaveSingle(text(edit(values_.SaveEdit)), SplitNames(values_.SaveLetters),
                                   QString::fromUtf16(values_.SaveName), SingleTarget(item), store));
    } else if (values_.Save == SaveRule::Pair) {
        Edit* first = edit(values_.SaveEdit);
        Edit* second = edit(values_.SaveEdit2);
        const QWidget* focus = QApplication::focusWidget();
        PairSaveInput input;
        input.First = text(first);
        input.Second = text(second);
        input.FirstName = QString::fromUtf16(values_.SaveName);
        input.SecondName = QString::fromUtf16(values_.SaveName2);
        // The focus decides between the pair: 1 for the first edit, 2 for the second, 0 when it
        // rests elsewhere. Testing `focus` first keeps a missing edit from matching when nothing
        // has the focus.
        input.Focused = focus && focus == first ? 1 : focus && focus == second ? 2 : 0;
        input.EquationsWindow = values_.Unit == 75;
        RunSavePlan(PlanSavePair(input, SingleTarget(item), store));
    }
}

void CalculusTopicForm::NPi2Click(QObject* Sender) {
    const QStringList piEdits = SplitNames(values_.PiEdits);
    auto* active = qobject_cast<MaskEdit*>(QApplication::focusWidget());
    // focusWidget covers the whole application, so the window is compared too. Otherwise an edit
    // of the same name in another open window could receive the value.
    if (active && active->window() == this && piEdits.contains(active->objectName()))
        SetPiRangeFromMenu(active, Sender);
}

// --- a list of stored formulas -----------------------------------------------------------

void SelectFirstFormula(ListBox& list) {
    if (list.Items().Count() > 0) list.SetItemIndex(0);
}

void ShowStoredFormulaPopup(bool libraryShown, ListBox& list, MenuItem* use, MenuItem* separator,
                            MenuItem* remove) {
    if (libraryShown) {
        // In library mode the list's entry count does not matter: the separator and the delete
        // item go even when entries are shown.
        separator->SetVisible(false);
        remove->SetVisible(false);
        return;
    }
    const bool entries = list.Items().Count() > 0;
    for (MenuItem* item : {use, separator, remove}) item->SetVisible(entries);
}

void DeleteStoredFormula(ListBox& list) {
    const int index = list.ItemIndex();
    // Without a selection the index is -1, and the command ends before it asks anything.
    if (index < 0 || index >= list.Items().Count()) return;
    const QString entry = list.Items()[index];
    if (AskCatalogueMessage(kMessageDeleteFormula, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")},
                            MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    // The store is changed before the list. On a refusal or an error the function returns with the
    // list untouched, so the two keep showing the same formulas.
    try {
        // A store that is refused has been told; it and the list stay.
        if (!DeleteListedLine(FormulaStorePath(), entry)) return;
    } catch (const Error& error) {
        // The store keeps what the failed write would have changed; so does the list.
        ShowErrorMessage(error.Message());
        return;
    }
    // The store drops the line by its text, the list by its index. Deleting the last of three
    // entries leaves two with the first selected; deleting the only one leaves nothing selected.
    list.Items().Delete(index);
    SelectFirstFormula(list);
}

std::tuple<MenuItem*, MenuItem*, MenuItem*, MenuItem*, MenuItem*> CalculusTopicForm::AddStoredFormulaItems(
    MenuItem* formulae, const QString& parametricCaption) {
    MenuItem* save = Make<MenuItem>(formulae, "Formelspeichern1", {}, QStringLiteral("Save formula"));
    MenuItem* current = Make<MenuItem>(save, "M_Normal1", {}, QStringLiteral("in current form"));
    MenuItem* parametric = Make<MenuItem>(save, "M_Param1", {}, parametricCaption);
    MenuItem* polar = Make<MenuItem>(save, "M_Polar1", {}, QStringLiteral("in polar form"));
    MenuItem* remove = Make<MenuItem>(formulae, "Formelloeschen1", {}, QStringLiteral("Delete formula"));
    // The caller has to keep these in its members: Btn_Form_SpeichernClick recognises the
    // parametric and polar items by comparing Sender with them. No handler is set here;
    // BindStoredFormulaList does that.
    return {save, current, parametric, polar, remove};
}

std::tuple<PopupMenu*, MenuItem*, MenuItem*, MenuItem*, PopupMenu*, MenuItem*, MenuItem*, MenuItem*>
CalculusTopicForm::BuildStoredFormulaPopups() {
    PopupMenu* save = Make<PopupMenu>(this, "Pop_Speichern");
    MenuItem* current = Make<MenuItem>(save, "M_Normal2", {}, QStringLiteral("Save formula"));
    MenuItem* polar = Make<MenuItem>(save, "M_Polar2", {}, QStringLiteral("Save formula in polar form"));
    MenuItem* parametric = Make<MenuItem>(save, "M_Param2", {}, QStringLiteral("Save formula in parametric form"));
    PopupMenu* list = Make<PopupMenu>(this, "Pop_Loeschen");
    MenuItem* use = Make<MenuItem>(list, "M_Verwenden", {}, QStringLiteral("Use formula"));
    MenuItem* separator = Make<MenuItem>(list, "N5", {}, QStringLiteral("-"));
    MenuItem* remove = Make<MenuItem>(list, "M_Loeschen", {}, QStringLiteral("Delete formula"));
    // Polar comes before parametric here, the reverse of AddStoredFormulaItems. The item types are
    // equal, so unpacking in the wrong order compiles and saves in the wrong form.
    return {save, current, polar, parametric, list, use, separator, remove};
}

}  // namespace kv
