// "Integration methods" topic window: controls, menus, set-up and the small
// handlers of its scroll bar, check box and formula store.
#include "topics/calculus/IntegrationMethodsWindow.h"

#include <array>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/calculus/IntegrationMethods.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

namespace {

// The row order matters: BuildMenus takes the first print item as Verfahren11 and the second as
// Verfahren12. A third row would leave both fields null, because the assignment there asks for
// exactly two items.
constexpr PrintCommand kPrint223[] = {
    {"Verfahren11", u"Print method &1", ReportForm::Results, kReportIntegrationMethod1, 1},
    {"Verfahren12", u"Print method &2", ReportForm::Results, kReportIntegrationMethod2, 1},
};
// One row serves the four interval edits of both pages; the control names are separated by spaces
// within a single string.
constexpr EditMaskRow kMasks223[] = {
    {u"Ed_Darst_Von Ed_Darst_Bis Ed_Verfahren_Von Ed_Verfahren_Bis", u"#99999,999;1; "}};
// Each jump leads from the upper limit of a page to the formula edit of the same page.
constexpr EnterJump kJumps223[] = {{"Ed_Darst_Bis", "Ed_Oben"}, {"Ed_Verfahren_Bis", "Ed_Verfahren"}};
// Collects the tables above for the CalculusTopicForm constructor. Style index 49 is the number of
// the example style record in the topic record, so the two have to be changed together.
// SaveRule::Own goes with the SaveFormula override at the end.
constexpr CalculusWindowValues kValues223{
    {.Unit = 223, .Caption = u"Integration methods", .StatusText = u" Integration methods",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2850, .StyleIndex = 49, .HasBusy = true,
     .LayoutNames = u"", .Print = kPrint223, .FocusPanel = "Pan_Unten", .Masks = kMasks223, .EnterJumps = kJumps223},
    u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const CalculusWindowRegistration kValues223Registration{kValues223};

constexpr int kClientWidth = 720;
constexpr int kTopHeight = 470;
constexpr int kBottomHeight = 48;
// 720 - 8 = 712, which leaves 4 on each side of the page control placed at x = 4.
constexpr int kPageWidth = kClientWidth - 8;
// Has to equal the fill entry of the topic record; otherwise the swatch would show another colour
// than the one the brush dialog changes.
constexpr int kFillEntry = 35;   // the strips' entry of FillColours

// The order has to follow the method constants such as kUpperSums and kTrapezoidTable, because
// FormCreate selects combo box entries by those constants as indexes. A name missing from the list
// would leave a null pointer in the array, which the loop in BuildSecondPage would then pass to
// fromUtf16.
constexpr const char16_t* kTableMethodNames[kTableMethodCount] = {
    u"Rectangular method (Upper sums)", u"Rectangular method (Lower sums)", u"Trapezoidal method",
    u"Simpson's method"};

MaskEdit* NumberField(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    auto* edit = Make<MaskEdit>(parent, name, bounds);
    edit->SetText(text);
    return edit;
}

// The top rows of a page: "f(x) =" and the formula edit, then the interval's
// caption `captionWidth` wide and its two edits after it, from 0 to 2.
// `names` are the six controls' names in that order.
void FunctionAndInterval(QWidget* page, const std::array<const char*, 6>& names, const QString& caption,
                         int captionWidth, Edit*& formula, MaskEdit*& from, MaskEdit*& to) {
    Make<Label>(page, names[0], {12, 16, 44, 16}, QStringLiteral("f(x) ="));
    formula = Make<Edit>(page, names[1], {60, 12, kPageWidth - 80, 22});
    Make<Label>(page, names[2], {12, 48, captionWidth, 16}, caption);
    // The edits follow the caption's width. With 210 on the first page left is 226, so the edits
    // cover 226 to 316 and 382 to 472, clear of the step count controls at 492. With 220 on the
    // second page both move right by 10.
    const int left = captionWidth + 16;
    from = NumberField(page, names[3], {left, 44, 90, 22}, QStringLiteral("0"));
    Make<Label>(page, names[4], {left + 104, 48, 50, 16}, QStringLiteral("to x2 ="));
    to = NumberField(page, names[5], {left + 156, 44, 90, 22}, QStringLiteral("2"));
}

}  // namespace

// The order of the steps matters: the pages need Pan_Oben and the buttons need Pan_Unten as
// parents. BindHandlers comes last because it dereferences menu items, edits and buttons from all
// the build steps, and they are null until made. It also means that the start values set while
// building do not reach the handlers bound there.
IntegrationMethodsWindow::IntegrationMethodsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues223) {
    setObjectName(QStringLiteral("Form223"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);
    Pan_Oben = MakeTopicPanel(this, "Pan_Oben", {0, 0, kClientWidth, kTopHeight}, Align::Client);
    // The field is declared as a plain QTabWidget, so the local pointer keeps the PageControl type
    // for making the sheets.
    auto* pages = Make<PageControl>(Pan_Oben, "Pagecontrol1", {4, 4, kPageWidth, kTopHeight - 8});
    Pagecontrol1 = pages;
    // This sheet has to come first, since OnFirstPage takes tab index 0 for it. The graph topic
    // recognises the page by the name "TabSheet1" instead, so neither the order nor the name can
    // change alone.
    TabSheet1 = Make<TabSheet>(pages, "TabSheet1", {}, QStringLiteral("Integration methods I"));
    TabSheet2 = Make<TabSheet>(pages, "TabSheet2", {}, QStringLiteral("Integration methods II"));
    BuildFirstPage();
    BuildSecondPage();
    Pan_Unten = MakeTopicPanel(this, "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight}, Align::Bottom);
    // A plain QWidget accepts no focus by default. The panel is named as the FocusPanel in
    // kValues223, so it has to be able to take it.
    Pan_Unten->setFocusPolicy(Qt::StrongFocus);
    BuildBottomPanel();
    BindHandlers();
}

// Describes the extra menus through two callbacks and hands them to BuildStandardMenu, which makes
// the frame's menus. The callbacks fill fields of this window, so code that reads those fields has
// to stand after that call.
void IntegrationMethodsWindow::BuildMenus() {
    StandardMenuOptions options;
    options.ExamplesIICaption = QStringLiteral("E&xample II");
    options.GraphLayouts = false;   // the layouts have a menu of their own
    options.AddExamples = [this](MenuItem* examples, MenuItem* examplesII) {
        auto item = [](MenuItem* menu, const char* name, const char16_t* caption) {
            return Make<MenuItem>(menu, name, {}, QString::fromUtf16(caption));
        };
        M_Beispiel_N = item(examples, "M_Beispiel_N", u"&Example numerically");
        M_Beispiel1_Graph = item(examples, "M_Beispiel1_Graph", u"Example &Rectangle method graphically");
        M_Beispiel2_Graph = item(examples, "M_Beispiel2_Graph", u"Example &Trapezoid method graphically");
        M_Beispiel3_Graph = item(examples, "M_Beispiel3_Graph", u"Example &Simpson's method graphically");
        N1 = item(examples, "N1", u"-");
        Beispiel1Variabel1 = item(examples, "Beispiel1Variabel1", u"Example - Variable steps");
        Beispielnumerisch1 = item(examplesII, "Beispielnumerisch1", u"Example numerically");
        Beispielgraphisch1 = item(examplesII, "Beispielgraphisch1", u"Example graphically");
    };
    options.AddMenus = [this](MainMenu* bar) {
        BeispieleIII1 = Make<MenuItem>(bar, "BeispieleIII1", {}, QStringLiteral("Exa&mples III"));
        static constexpr const char* kLayoutNames[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31",
                                                       "GraphLayout41"};
        // k runs from 0 to 3, so the captions end in &1 to &4 with the digit as the shortcut key,
        // and GraphLayouts keeps the items in the same order.
        for (int k = 0; k < 4; ++k) {
            MenuItem* layout = Make<MenuItem>(BeispieleIII1, kLayoutNames[k], {},
                                              QStringLiteral("Graph - Layout &") + QChar(u'1' + k));
            // The four items share one handler. The lambda captures the window and not k, so
            // Sender is all that is passed on to tell the items apart.
            layout->OnClick = [this](QObject* Sender) { GraphLayout11Click(Sender); };
            GraphLayouts[static_cast<std::size_t>(k)] = layout;
        }
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("F&ile"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
    };
    BuildStandardMenu(options);
    // The array is filled by the AddMenus callback, so the named fields can be copied from it only
    // now. Both then point to the same items.
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
    // With any count other than two the fields stay null, which avoids indexing past the end of
    // PrintItems.
    if (PrintItems.size() == 2) {
        Verfahren11 = PrintItems[0];
        Verfahren12 = PrintItems[1];
    }

    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.txt|*.txt");
    SaveDialog1->FileName = QStringLiteral("*.txt");
    SaveDialog1->DefaultExt = QStringLiteral("txt");
}

void IntegrationMethodsWindow::BuildFirstPage() {
    QWidget* page = TabSheet1;
    FunctionAndInterval(page, {"Label1", "Ed_Oben", "Label2", "Ed_Darst_Von", "Label3", "Ed_Darst_Bis"},
                        QStringLiteral("Range (interval limits) from x1 ="), 210, Ed_Oben, Ed_Darst_Von, Ed_Darst_Bis);
    Make<Label>(page, "Lbl_Anz", {492, 48, 74, 16}, QStringLiteral("Step count:"));
    // The text has to match the start position given to the scroll bar below. Scr_StellenChange
    // keeps the label current later, but it is not bound yet.
    Lbl_Anz2 = Make<Label>(page, "Lbl_Anz2", {570, 48, 40, 16}, QStringLiteral("10"));
    Scr_Stellen = Make<ScrollBar>(page, "Scr_Stellen", {492, 68, 200, 17});
    Scr_Stellen->SetVertical(false);
    // Start 10, range 2 to 100. The even upper bound matters because Scr_StellenChange rounds odd
    // counts up: 99 becomes 100 and still fits.
    Scr_Stellen->SetParams(10, 2, 100);
    Scr_Stellen->SetSmallChange(1);
    Scr_Stellen->SetLargeChange(10);

    Gb_Verfahren = Make<GroupBox>(page, "Gb_Verfahren", {8, 92, 200, 96}, QStringLiteral("Methods"));
    Rb_Rechteck = Make<RadioButton>(Gb_Verfahren, "Rb_Rechteck", {12, 20, 180, 20}, QStringLiteral("Rectangular method"));
    Rb_Trapez = Make<RadioButton>(Gb_Verfahren, "Rb_Trapez", {12, 44, 180, 20}, QStringLiteral("Trapezoidal method"));
    Rb_Simpson = Make<RadioButton>(Gb_Verfahren, "Rb_Simpson", {12, 68, 180, 20}, QStringLiteral("Simpson's method"));
    // Gives the page a rule from the start. With no button checked the graph topic would read the
    // method as -1 and leave the caption unchanged.
    Rb_Rechteck->SetChecked(true);
    // A group box of its own gives the step buttons a different parent from the rule buttons, so
    // one of each set can be checked at the same time.
    Gb_Schritte = Make<GroupBox>(page, "Gb_Schritte", {216, 92, 120, 96}, QStringLiteral("Steps"));
    Rb_Fix = Make<RadioButton>(Gb_Schritte, "Rb_Fix", {12, 20, 100, 20}, QStringLiteral("Fix"));
    Rb_Var = Make<RadioButton>(Gb_Schritte, "Rb_Var", {12, 44, 100, 20}, QStringLiteral("Variable"));
    Rb_Fix->SetChecked(true);
    Chb_Kontrolle = Make<CheckBox>(page, "Chb_Kontrolle", {350, 100, 170, 20}, QStringLiteral("Analysing function"));
    CheckBox1 = Make<CheckBox>(page, "CheckBox1", {350, 124, 170, 20}, QStringLiteral("Funktionsanalyse"));
    CheckBox1->setVisible(false);   // kept for the files of the window; it switches nothing
    Make<Label>(page, "Label4", {530, 104, 70, 16}, QStringLiteral("Function"));
    // Both samples stay without their colours until FormCreate calls DrawStyleSwatches.
    Image1 = Make<Image>(page, "Image1", {610, 106, 60, 12});
    Make<Label>(page, "Label5", {530, 128, 76, 16}, QStringLiteral("Brush color"));
    Image2 = Make<Image>(page, "Image2", {610, 130, 60, 12});

    Lb_Ausgabe = Make<ListBox>(page, "Lb_Ausgabe", {8, 198, kPageWidth - 24, 226});
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
    Lb_Ausgabe->SetTabWidth(100);
}

void IntegrationMethodsWindow::BuildSecondPage() {
    QWidget* page = TabSheet2;
    FunctionAndInterval(page, {"Label6", "Ed_Verfahren", "Label7", "Ed_Verfahren_Von", "Label8", "Ed_Verfahren_Bis"},
                        QStringLiteral("Section (interval limits) from x1 ="), 220, Ed_Verfahren, Ed_Verfahren_Von,
                        Ed_Verfahren_Bis);
    // (712 - 32) / 2 = 340. The left column then starts at 8 and, with a gap of 12, the right one
    // at 360, ending at 700 inside the page.
    const int column = (kPageWidth - 32) / 2;
    // Addresses of the member pointers, so that one loop can build both sides and still store each
    // control in its named field. The rows of kNames have to keep the same order, left before
    // right.
    ComboBox** boxes[] = {&Cbb_Links, &Cbb_Rechts};
    ListBox** lists[] = {&Lb_Links, &Lb_Rechts};
    static constexpr const char* kNames[2][4] = {{"Cbb_Links", "Lb_Links", "Label9", "Label10"},
                                                 {"Cbb_Rechts", "Lb_Rechts", "Label11", "Label12"}};
    for (int side = 0; side < 2; ++side) {
        const int left = 8 + side * (column + 12);
        ComboBox* box = Make<ComboBox>(page, kNames[side][0], {left, 84, column, 22});
        box->SetStyle(ComboStyle::DropDownList);
        // Both boxes get the full list, so the same method can be chosen on both sides.
        for (const char16_t* name : kTableMethodNames) box->Items().Add(QString::fromUtf16(name));
        *boxes[side] = box;
        Make<Label>(page, kNames[side][2], {left + 4, 116, 60, 16}, QStringLiteral("Steps"));
        Make<Label>(page, kNames[side][3], {left + 100, 116, 80, 16}, QStringLiteral("Value"));
        ListBox* list = Make<ListBox>(page, kNames[side][1], {left, 134, column, 290});
        list->setUniformItemSizes(true);   // rows of one height
        list->SetTabWidth(70);
        *lists[side] = list;
    }
}

void IntegrationMethodsWindow::BuildBottomPanel() {
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {570, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Image3 = Make<Image>(Pan_Unten, "Image3", {688, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
}

// The formula edits, number edits, close button and help picture go through the frame's binding
// functions; the rest get lambdas that call this window's handlers.
void IntegrationMethodsWindow::BindHandlers() {
    BindFormulaEdits({Ed_Oben, Ed_Verfahren});
    BindNumberEdits({Ed_Darst_Von, Ed_Darst_Bis, Ed_Verfahren_Von, Ed_Verfahren_Bis});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Scr_Stellen->OnChange = [this](QObject* Sender) { Scr_StellenChange(Sender); };
    Chb_Kontrolle->OnClick = [this](QObject* Sender) { Chb_KontrolleClick(Sender); };
    Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    // The four fixed-step examples, the numerical one included, share this handler. The handler
    // named after M_Beispiel_N serves the items of the second example menu below.
    for (MenuItem* example : {M_Beispiel_N, M_Beispiel1_Graph, M_Beispiel2_Graph, M_Beispiel3_Graph})
        example->OnClick = [this](QObject* Sender) { M_Beispiel3_GraphClick(Sender); };
    Beispiel1Variabel1->OnClick = [this](QObject* Sender) { Beispiel1Variabel1Click(Sender); };
    for (MenuItem* example : {Beispielnumerisch1, Beispielgraphisch1})
        example->OnClick = [this](QObject* Sender) { M_Beispiel_NClick(Sender); };
}

// The frame's own set-up runs first. The combo boxes and images used here were made in the
// constructor.
void IntegrationMethodsWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // Starts with empty lists and frees any that were there. They are declared outside this class
    // and last until FormClose resets them.
    for (std::unique_ptr<QStringList>& list : IntegrationTableLists) list = std::make_unique<QStringList>();
    // The two sides start with different methods, upper sums on the left and the trapezoidal rule
    // on the right, so the first tables already give a comparison.
    Cbb_Links->SetItemIndex(kUpperSums);
    Cbb_Rechts->SetItemIndex(kTrapezoidTable);
    DrawStyleSwatches();
}

// Reads the pen and colour settings at the moment of the call, so it has to be called again after
// a style change for the samples to follow.
void IntegrationMethodsWindow::DrawStyleSwatches() {
    DrawPenPreview(*Image1, 1);
    Canvas& swatch = Image2->Canvas();
    swatch.Brush.SetColor(FillColours[kFillEntry]);
    // Goes one pixel beyond the image on each side, from (-1, -1) to (61, 13) for the 60 by 12
    // swatch, so the colour reaches its edges.
    swatch.FillRect(-1, -1, Image2->Width() + 1, Image2->Height() + 1);
    Image2->update();
}

// Undoes what FormCreate set up. After the reset the list pointers are null, so nothing that runs
// later may use them without a test.
void IntegrationMethodsWindow::FormClose(CloseAction& action) {
    for (std::unique_ptr<QStringList>& list : IntegrationTableLists) list.reset();
    CalculusTopicForm::FormClose(action);
    // Cleared only when it still points to this window, so closing an old one does not lose a
    // newer one. The graph topic's functions test this pointer and treat null as a closed window.
    if (gIntegrationMethodsWindow == this) gIntegrationMethodsWindow = nullptr;
}

// Relies on the order in which the constructor makes the sheets. With no current tab the index is
// -1 and the answer is false.
bool IntegrationMethodsWindow::OnFirstPage() const { return Pagecontrol1->currentIndex() == 0; }

// An odd count goes one up here, so 11 becomes 12, whereas the panel of the graph window goes one
// down, from 11 to 10. If setting the position calls this handler again, the inner call finds an
// even count and changes it no further.
void IntegrationMethodsWindow::Scr_StellenChange(QObject* Sender) {
    (void)Sender;
    // The rules pair the steps: the count stays even.
    if (Scr_Stellen->Position() % 2 != 0) Scr_Stellen->SetPosition(Scr_Stellen->Position() + 1);
    // Reads the position again after the rounding, so the label shows the even count and not the
    // odd one that came in.
    Lbl_Anz2->SetCaption(IntToStr(Scr_Stellen->Position()));
}

// Changing the analysing box in either direction puts the steps back to fixed, since the box's own
// state is not looked at.
void IntegrationMethodsWindow::Chb_KontrolleClick(QObject* Sender) {
    (void)Sender;
    Rb_Fix->SetChecked(true);
}

// Puts the window and the graph into a known state before a layout. GraphMode is shared with the
// graph window, and under kModeNone the topic's figure step paints the strips beneath the
// function, which it does not do in the panel's mode.
void IntegrationMethodsWindow::BeforeGraphLayout() {
    Rb_Fix->SetChecked(true);
    GraphMode = kModeNone;
}

// Saves the formula of the page in front; the other page's formula is left out.
void IntegrationMethodsWindow::SaveFormula(SaveItem item) {
    // Hands over the reading function itself and not the contents of the store, so nothing is read
    // at this line.
    const StoreReader store = ReadFormulaStore;
    const Edit* edit = OnFirstPage() ? Ed_Oben : Ed_Verfahren;
    RunSavePlan(PlanSaveSingle(edit->Text(), {QStringLiteral("X")}, QStringLiteral("Function f(x)"),
                               SingleTarget(item), store));
}

}  // namespace kv
