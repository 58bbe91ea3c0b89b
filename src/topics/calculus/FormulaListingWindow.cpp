// Listing of all saved formulae: controls, the two delete commands and the
// refresh of the other windows' formula lists.
#include "topics/calculus/FormulaListingWindow.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/FormulaListPicker.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"

namespace kv {

namespace {

// Builds the window that lists every line of the formula store, deletes the marked lines or all of
// them, and keeps the formula lists of other windows in step. The store file is what counts: after
// a range deletion this window's list and the others are read from it again, while deleting
// everything first empties the file and then clears the lists. The other windows are reached
// through one table of function pointers, seeded here and extended by registration objects. Both
// delete handlers end in EnableCommands, which sets the commands from the number of rows.
constexpr PrintCommand kPrint14[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportAllSavedFormulas, 1}};
constexpr CalculusWindowValues kValues14{
    {.Unit = 14, .Caption = u"Listing of all saved formulae", .HelpContext = 1500, .LayoutNames = u"GroupBox1",
     .Print = kPrint14, .FocusPanel = nullptr}};
const CalculusWindowRegistration kValues14Registration{kValues14};

constexpr int kClientWidth = 420;
constexpr int kClientHeight = 400;
constexpr int kMessageDeleteAll = 71;

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. They read the window pointers when called, so an entry follows its window as it opens
// and closes.
constexpr StoreListWindow kListWindows[] = {
    {[] { return gFunctionsIWindow ? gFunctionsIWindow->Lb_Formeln : nullptr; },
     [](FormulaLineClass& lines) {
         lines = FormulaLineClass::Explicit;
         return true;
     }},
    {[] { return gFunctionsIIWindow ? gFunctionsIIWindow->Lb_Formeln : nullptr; },
     [](FormulaLineClass& lines) {
         lines = FormulaLineClass::Explicit;
         return true;
     }},
    {[] { return gParametricFunctionsWindow ? gParametricFunctionsWindow->Lb_Formeln : nullptr; },
     [](FormulaLineClass& lines) {
         // The window pointer is used here without a test, so Lines may be called only after List
         // has returned a list box. With neither button checked the result is false and the
         // refresh leaves the list empty.
         if (gParametricFunctionsWindow->Rb_Param->Checked()) lines = FormulaLineClass::Parametric;
         if (gParametricFunctionsWindow->Rb_Polar->Checked()) lines = FormulaLineClass::Polar;
         return gParametricFunctionsWindow->Rb_Param->Checked() || gParametricFunctionsWindow->Rb_Polar->Checked();
     }},
};

std::vector<StoreListWindow>& ListWindows() {
    // A function-local static is built on the first call, so a registration object in another
    // source file can add its window whatever the order of static initialisation. The calculus
    // entries are copied in first, which puts the registered ones after them.
    static std::vector<StoreListWindow> windows(std::begin(kListWindows), std::end(kListWindows));
    return windows;
}

}  // namespace

StoreListWindowRegistration::StoreListWindowRegistration(StoreListWindow window) {
    ListWindows().push_back(window);
}

// The span points into the vector, and a later registration can move the elements. Take a new span
// for each walk instead of keeping one.
std::span<const StoreListWindow> StoreListWindows() { return ListWindows(); }

void RefreshStoreListWindows() {
    for (const StoreListWindow& window : StoreListWindows()) {
        ListBox* list = window.List();
        if (!list) continue;
        // Clearing comes before the reading and the filter, so a window that lists nothing at the
        // moment ends up empty instead of keeping deleted formulas.
        list->Clear();
        const QStringList store = ReadFormulaFileOrCreate(FormulaStorePath());
        FormulaLineClass lineClass{};
        // The initial value of lineClass is used only if Lines returns true, and by then Lines has
        // set the class.
        if (window.Lines(lineClass)) list->Items().AddStrings(LinesOfClass(store, lineClass));
    }
}

FormulaListingWindow::FormulaListingWindow(QWidget* parent) : CalculusTopicForm(parent, kValues14) {
    setObjectName(QStringLiteral("Form14"));
    StandardMenuOptions menu;
    menu.Examples = false;
    // The Delete menu is created inside this callback, so the callback has to be set before the
    // options go to BuildStandardMenu.
    menu.AddMenus = [this](MainMenu* bar) {
        M_Loeschen = Make<MenuItem>(bar, "M_Loeschen", {}, QStringLiteral("&Delete"));
        M_Bereich = Make<MenuItem>(M_Loeschen, "M_Bereich", {}, QStringLiteral("Delete marked formulae"));
        M_Alle = Make<MenuItem>(M_Loeschen, "M_Alle", {}, QStringLiteral("Delete all formulae"));
        M_Bereich->OnClick = [this](QObject* Sender) { Btn_BereichClick(Sender); };
        M_Alle->OnClick = [this](QObject* Sender) { Btn_Form_LoeschenClick(Sender); };
    };
    BuildStandardMenu(menu);
    SetClientSize(kClientWidth, kClientHeight);

    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 0, kClientWidth - 16, 276}, QStringLiteral("Saved formulae"));
    // Widths follow kClientWidth: the group box gets 420 - 16 = 404, which leaves 8 on either
    // side, and the list box 420 - 36 = 384, which leaves 10 on either side within the group box.
    Lb_Formeln = Make<ListBox>(GroupBox1, "Lb_Formeln", {10, 20, kClientWidth - 36, 230});
    Lb_Formeln->SetMultiSelect(true);
    Label2 = Make<Label>(GroupBox1, "Label2", {12, 254, 200, 16}, QStringLiteral("Mark with Ctrl key"));
    PopupMenu2 = Make<PopupMenu>(this, "PopupMenu2");
    M_Normal2 = Make<MenuItem>(PopupMenu2, "M_Normal2", {}, QStringLiteral("Delete formula"));
    // The popup item, the menu item and the button share one handler, so a change to the range
    // deletion belongs there and reaches all three.
    M_Normal2->OnClick = [this](QObject* Sender) { Btn_BereichClick(Sender); };
    Lb_Formeln->SetPopupMenu(PopupMenu2);

    GroupBox2 = Make<GroupBox>(this, "GroupBox2", {8, 306, kClientWidth - 16, 48}, QStringLiteral("Count"));
    Label1 = Make<Label>(GroupBox2, "Label1", {12, 20, 200, 16}, QStringLiteral("Count of all saved formulae:"));
    Lbl_Anzahl = Make<Label>(GroupBox2, "Lbl_Anzahl", {220, 20, 60, 16}, QStringLiteral("0"));

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 0, kClientWidth, 48});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Form_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Form_Loeschen", {8, 10, 120, 28}, QStringLiteral("&Delete all"));
    Btn_Bereich = Make<BitBtn>(Pan_Unten, "Btn_Bereich", {136, 10, 120, 28}, QStringLiteral("Delete &range"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {292, 10, 120, 28}, QStringLiteral("Cl&ose"));
    Btn_Form_Loeschen->OnClick = [this](QObject* Sender) { Btn_Form_LoeschenClick(Sender); };
    Btn_Bereich->OnClick = [this](QObject* Sender) { Btn_BereichClick(Sender); };
    BindCloseButton(Btn_Fertig);
}

void FormulaListingWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    FillFromStore();
}

// Takes the store's lines unfiltered, unlike the lists in kListWindows. The count is taken from
// the list box, so it agrees with the rows shown even when the store could not be read.
void FormulaListingWindow::FillFromStore() {
    Lb_Formeln->Clear();
    Lb_Formeln->Items().AddStrings(ReadFormulaFileOrCreate(FormulaStorePath()));
    Lbl_Anzahl->SetCaption(IntToStr(Lb_Formeln->Items().Count()));
}

void FormulaListingWindow::FormActivate() {
    CalculusTopicForm::FormActivate();
    EnableCommands();
}

// With no rows the buttons, the delete items and the print command are all disabled. The focus
// moves to the list only if it has rows and is visible and enabled.
void FormulaListingWindow::EnableCommands() {
    const bool items = Lb_Formeln->Items().Count() > 0;
    if (items && Lb_Formeln->isVisible() && Lb_Formeln->isEnabled()) Lb_Formeln->SetFocus();
    SetControlsEnabled({Btn_Bereich, Btn_Form_Loeschen}, {M_Loeschen, M_Bereich, M_Alle, M_Normal2, Drucken12},
                       items);
}

void FormulaListingWindow::Btn_Form_LoeschenClick(QObject* Sender) {
    (void)Sender;
    // The question comes first and the file test second. Answering No, or having no store file,
    // changes nothing and goes straight to EnableCommands.
    if (AskCatalogueMessage(kMessageDeleteAll, {}, MsgDlgType::Warning, mbYes | mbNo) == mrYes &&
        QFileInfo::exists(ExistingPath(FormulaStorePath()))) {
        // The empty store replaces the old one in one step; a store that
        // cannot be written keeps its formulas, and the lists show them.
        if (!SaveListFileChecked(FormulaStorePath(), {})) {
            EnableCommands();
            return;
        }
        Lb_Formeln->Clear();
        // The store is known to be empty at this point, so clearing the open windows' lists is
        // enough and no file has to be read again.
        for (const StoreListWindow& window : StoreListWindows()) {
            if (ListBox* list = window.List()) list->Clear();
        }
        Lbl_Anzahl->SetCaption(QStringLiteral("0"));
        Drucken12->SetEnabled(false);
    }
    EnableCommands();
}

void FormulaListingWindow::Btn_BereichClick(QObject* Sender) {
    (void)Sender;
    // This window has no entry in kListWindows, so its own list is refilled separately before the
    // others are refreshed. When the deletion reports false, the lists stay as they are.
    if (DeleteMarkedFormulaLines(*Lb_Formeln, FormulaStorePath())) {
        FillFromStore();
        RefreshStoreListWindows();
    }
    EnableCommands();
}

}  // namespace kv
