// "Integrals" topic window: controls, menus, set-up, the page menus and the
// behaviour of its edits, radio buttons and scroll bars.
#include "topics/calculus/IntegralsWindow.h"

#include <array>

#include <QFont>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/FunctionMarkers.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

namespace {

// The print entry carries the same kReportIntegrals topic for both pages; the page in front plays
// no part in this table.
constexpr PrintCommand kPrint108[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportIntegrals, 1}};
// The explicit edits take three places after the comma, the polar ones five, which a bound such as
// 3,14159 needs. SetExplicitMasks and SetPolarMasks repeat these two mask strings, so a change
// here has to be made there as well.
constexpr EditMaskRow kMasks108[] = {
    {u"Ed_Von Ed_Bis Ed_Darst_Von Ed_Darst_Bis", u"#99999,999;1; "},
    {u"Ed_Von_Polar Ed_Bis_Polar Ed_Darst_Von_Polar Ed_Darst_Bis_Polar", u"#99999,99999;1; "},
};
// Each pair leads from the last number edit of a page back to a formula edit of the same page, so
// a jump never lands on the page that is hidden.
constexpr EnterJump kJumps108[] = {{"Ed_Darst_Bis", "Ed_Oben"}, {"Ed_Darst_Bis_Polar", "Ed_Polar"}};
// Controls are named here by plain strings that have to match the names passed to Make in the
// Build methods. The compiler can't check this, so renaming a control means searching these lists
// too.
constexpr CalculusWindowValues kValues108{
    {.Unit = 108, .Caption = u"Integrals", .StatusText = u" Integration", .StatusWritten = StatusMoment::FormPaint,
     .HelpContext = 2400, .StyleIndex = 41, .HasBusy = true, .LayoutMode = 1, .LayoutShift = 0, .LayoutExtra = 10,
     .LayoutNames =
       u"bsSkinMainMenuBar1 Btn_Graph Btn_Fertig Btn_Berechnen Lbl_Anz Label6 Label7 Label8 Scr_Bar_Int Image1 "
       u"Image2 Label4 Label5 Bevel1 Bevel2 RadioButton1 RadioButton2 Chb_NurBereich Label12 Image3 Scr_bar_Polar "
       u"Label1 Label2 Label3 Lbl_Polar_Anz Bevel3 Bevel4 Bevel5 Label9 Label10 Label11 Rb_Grob Rb_Mittel Rb_Fein "
       u"Rb_Sehrfein Chb_Linien", .Print = kPrint108, .Masks = kMasks108, .EnterJumps = kJumps108},
    u"&Formula", true, true, SaveRule::Pair, "Ed_Oben", "Ed_Unten", u"Function f1(x)", u"Function f2(x)", u"X",
    u"Ed_Von_Polar Ed_Bis_Polar Ed_Darst_Von_Polar Ed_Darst_Bis_Polar"};
// The constructor of this object runs during static initialisation. kValues108 is a compile-time
// constant, so it is complete by then, whatever order the source files are initialised in.
const CalculusWindowRegistration kValues108Registration{kValues108};

constexpr int kClientWidth = 800;
constexpr int kTopHeight = 504;
constexpr int kBottomHeight = 50;
// The page control stands 4 points in from both sides of the panel: 800 - 8 = 792. The group boxes
// derive their widths from this value.
constexpr int kPageWidth = kClientWidth - 8;
// Pi cut off, not rounded up, at the five places the polar mask offers. The default range from
// -3.14159 to 3.14159 is therefore a hair short of a full turn.
constexpr long double kPolarBound = 3.14159L;

Label* CaptionLabel(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

MaskEdit* NumberField(QWidget* parent, const char* name, QRect bounds) { return Make<MaskEdit>(parent, name, bounds); }

// The columns of the interval and step rows of a page: a caption 170 wide,
// the first edit, the caption of the second edit 60 wide and the second
// edit; the captions stand 4 points lower than the edits.
struct RowColumns {
    // The first four values are x positions, and FieldWidth serves both edits of a row.
    int Caption, From, ToCaption, To, FieldWidth;
};
// The columns must leave room for the widths above. Explicit page: the first edit ends at 184 + 90
// = 274, before the caption at 288, which ends at 348, before the edit at 350. Polar page: 190 +
// 110 = 300 before 314, and 374 before 376.
constexpr RowColumns kExplicitColumns{10, 184, 288, 350, 90};
constexpr RowColumns kPolarColumns{18, 190, 314, 376, 110};

// "<caption> [from] <toCaption> [to]"; `names` are the four controls' names in that order.
void IntervalRow(QWidget* parent, const RowColumns& c, int top, const std::array<const char*, 4>& names,
                 const QString& caption, const QString& toCaption, Edit*& from, Edit*& to) {
    // The edits are handed back through references to the window's own pointers, so a call fills
    // members such as Ed_Von directly. Until the page has been built those members are null.
    CaptionLabel(parent, names[0], {c.Caption, top + 4, 170, 16}, caption);
    from = NumberField(parent, names[1], {c.From, top, c.FieldWidth, 22});
    CaptionLabel(parent, names[2], {c.ToCaption, top + 4, 60, 16}, toCaption);
    to = NumberField(parent, names[3], {c.To, top, c.FieldWidth, 22});
}

// "Iteration steps:", the bar of the step count from `start` to 20000 and
// the count beside it.
void StepsRow(QWidget* parent, const RowColumns& c, int top, const std::array<const char*, 3>& names, int start,
              ScrollBar*& bar, Label*& count) {
    CaptionLabel(parent, names[0], {c.Caption, top + 2, 170, 16}, QStringLiteral("Iteration steps:"));
    bar = Make<ScrollBar>(parent, names[1], {c.From, top, 420, 18});
    // `start` is both the first position and the lower end, so the user can raise the step count
    // but never take it below the default: 250 on the explicit page, 500 on the polar one.
    bar->SetParams(start, start, 20000);
    bar->SetLargeChange(250);
    // The start count is written here by hand because the bar's OnChange is assigned only later in
    // the constructor. The label begins 12 points to the right of the bar, which is 420 wide.
    count = Make<Label>(parent, names[2], {c.From + 432, top + 2, 70, 16}, QString::number(start));
}

}  // namespace

// The cast is unchecked. It holds only for edits made by NumberField; the formula edits Ed_Oben,
// Ed_Unten and Ed_Polar are plain Edit objects and must not be passed. A null pointer stays null.
MaskEdit* IntegralsWindow::NumberEdit(Edit* edit) { return static_cast<MaskEdit*>(edit); }

// Builds the menus, then the controls, and connects them last, because the Bind calls and the
// handler assignments use pointers that the Build methods fill. The menu handlers can be set
// earlier since they capture only `this` and look at the controls when clicked. Start values and
// masks follow in FormCreate.
IntegralsWindow::IntegralsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues108) {
    setObjectName(QStringLiteral("Form108"));
    BuildMenus();
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);
    Pan_Oben = MakeTopicPanel(this, "Pan_Oben", {0, 0, kClientWidth, kTopHeight});
    // StrongFocus lets the panel take the keyboard focus both by Tab and by a click on its free
    // area.
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    auto* pages = Make<PageControl>(Pan_Oben, "PageControl1", {4, 4, kPageWidth, kTopHeight - 8});
    // The member has the type QTabWidget, which knows no OnChange; the local variable keeps the
    // derived type for the assignment below.
    PageControl1 = pages;
    TabSheet1 = Make<TabSheet>(pages, "TabSheet1", {}, QStringLiteral("Functions in explicit form"));
    TabSheet2 = Make<TabSheet>(pages, "TabSheet2", {}, QStringLiteral("Functions in polar form"));
    // Assigned after both sheets are in place, so a page change caused by adding them can't reach
    // the handler while the window is half built.
    pages->OnChange = [this](QObject* Sender) { PageControl1Change(Sender); };
    BuildExplicitPage();
    BuildPolarPage();
    BuildBottomPanel();

    BindFormulaEdits({Ed_Oben, Ed_Unten, Ed_Polar});
    // The polar edit gets a popup menu of its own because its save item has to store Ed_Polar.
    // Setting it after BindFormulaEdits makes this menu the one that counts, even if that call
    // attaches another.
    Ed_Polar->SetPopupMenu(PopupMenu2);
    BindNumberEdits({NumberEdit(Ed_Von), NumberEdit(Ed_Bis), NumberEdit(Ed_Darst_Von), NumberEdit(Ed_Darst_Bis),
                     NumberEdit(Ed_Von_Polar), NumberEdit(Ed_Bis_Polar), NumberEdit(Ed_Darst_Von_Polar),
                     NumberEdit(Ed_Darst_Bis_Polar)});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image4);
    // Both events are needed: Tab brings an enter without a click, and a click into an edit that
    // still has the focus brings no enter. Either way the radio button follows the formula being
    // edited.
    Ed_Oben->OnClick = [this](QObject* Sender) { Ed_ObenClick(Sender); };
    Ed_Oben->OnEnter = [this](QObject* Sender) { Ed_ObenClick(Sender); };
    Ed_Unten->OnClick = [this](QObject* Sender) { Ed_UntenClick(Sender); };
    Ed_Unten->OnEnter = [this](QObject* Sender) { Ed_UntenClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Scr_Bar_Int->OnChange = [this](QObject* Sender) { Scr_Bar_IntaChange(Sender); };
    Scr_bar_Polar->OnChange = [this](QObject* Sender) { Scr_bar_PolarChange(Sender); };
    // Both buttons share one handler, which reads the state of RadioButton2 instead of asking
    // which button was clicked.
    RadioButton1->OnClick = [this](QObject* Sender) { RadioButton2Click(Sender); };
    RadioButton2->OnClick = [this](QObject* Sender) { RadioButton2Click(Sender); };
}

// The two callbacks only describe the extra entries; BuildStandardMenu receives them in `options`,
// so they must be set before that call. They capture `this` and no locals of this method.
void IntegralsWindow::BuildMenus() {
    StandardMenuOptions options;
    options.GraphLayouts = false;   // the layouts have a menu of their own
    options.AddExamples = [this](MenuItem* examples, MenuItem* examplesII) {
        enum Kind { Numeric, Graphic, Polar };
        // The kind picks the handler, and several items share one. The handlers therefore depend
        // on Sender to tell the examples apart, and a new item needs its case in the handler as
        // well.
        auto item = [this](MenuItem* menu, const char* name, const char16_t* caption, Kind kind) {
            MenuItem* it = Make<MenuItem>(menu, name, {}, QString::fromUtf16(caption));
            if (kind == Polar)
                it->OnClick = [this](QObject* Sender) { PolarExampleClick(Sender); };
            else if (kind == Graphic)
                it->OnClick = [this](QObject* Sender) { GraphicalExampleClick(Sender); };
            else
                it->OnClick = [this](QObject* Sender) { ExplicitExampleClick(Sender); };
            return it;
        };
        Beispiel1numerisch1 = item(examples, "Beispiel1numerisch1", u"Example &1 explicit numerically", Numeric);
        Beispiel2numerisch1 = item(examples, "Beispiel2numerisch1", u"Example &2 explicit numerically", Numeric);
        Beispiel3numerisch1 = item(examples, "Beispiel3numerisch1", u"Example &3 explicit numerically", Numeric);
        Make<MenuItem>(examples, "N3", {}, QStringLiteral("-"));
        Beispiel1graphisch1 = item(examples, "Beispiel1graphisch1", u"Example 1 &explicit graphically", Graphic);
        Beispiel2graphisch1 = item(examples, "Beispiel2graphisch1", u"Example 2 e&xplicit graphically", Graphic);
        Beispiel3graphisch1 = item(examples, "Beispiel3graphisch1", u"Example 3 ex&plicit graphically", Graphic);
        Make<MenuItem>(examples, "N4", {}, QStringLiteral("-"));
        // The examples with a variable range are started by the same handler as the other
        // graphical ones.
        Beispiel1variabel1 =
            item(examples, "Beispiel1variabel1", u"Example 1 exp&licit graphically variable", Graphic);
        Beispiel2variabel1 =
            item(examples, "Beispiel2variabel1", u"Example 2 expl&icit graphically variable", Graphic);
        Beispiel1Polarnumerisch1 = item(examplesII, "Beispiel1Polarnumerisch1", u"Example &1 polar numerically", Polar);
        Beispiel2Polarnumerisch1 = item(examplesII, "Beispiel2Polarnumerisch1", u"Example &2 polar numerically", Polar);
        Make<MenuItem>(examplesII, "N7", {}, QStringLiteral("-"));
        Beispiel1Polargraphisch1 =
            item(examplesII, "Beispiel1Polargraphisch1", u"Example 1 &polar graphically", Polar);
        Beispiel2Polargraphisch1 =
            item(examplesII, "Beispiel2Polargraphisch1", u"Example 2 p&olar graphically", Polar);
        Make<MenuItem>(examplesII, "N8", {}, QStringLiteral("-"));
        // Made without the helper above, since its handler is none of the three kinds.
        BeispielStammfunktion1 = Make<MenuItem>(examplesII, "BeispielStammfunktion1", {},
                                                QStringLiteral("Example Primitive"));
        BeispielStammfunktion1->OnClick = [this](QObject* Sender) { BeispielStammfunktion1Click(Sender); };
    };
    options.AddMenus = [this](MainMenu* bar) {
        // The polar page's formula menu, shown in the place of the explicit
        // one while that page is active, and "P&rimitive".
        Formel2 = Make<MenuItem>(bar, "Formel2", {}, QStringLiteral("&Formula"));
        // Getting and listing formulas use handlers inherited from the frame. Only saving differs,
        // because the polar page has a single formula in an edit of its own.
        Formelholen3 = Make<MenuItem>(Formel2, "Formelholen3", {}, QStringLiteral("Get formula"));
        Formelspeichern3 = Make<MenuItem>(Formel2, "Formelspeichern3", {}, QStringLiteral("Save formula"));
        AlleFormeln2 = Make<MenuItem>(Formel2, "AlleFormeln2", {}, QStringLiteral("&All formulas"));
        Formelholen3->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
        Formelspeichern3->OnClick = [this](QObject* Sender) { Formelspeichern3Click(Sender); };
        AlleFormeln2->OnClick = [this](QObject* Sender) { AlleFormeln1Click(Sender); };
        Stammfunktion1 = Make<MenuItem>(bar, "Stammfunktion1", {}, QStringLiteral("P&rimitive"));
        Stammfunktion1->OnClick = [this](QObject* Sender) { Stammfunktion1Click(Sender); };
        // Qt moves an action that is already in the bar when it is inserted again. Both go
        // directly before Beispiele1, so the order becomes Formel2, Stammfunktion1, Beispiele1;
        // swapping the two lines would swap the first two menus. Beispiele1 must already exist
        // when this callback runs.
        bar->insertAction(Beispiele1->Action(), Formel2->Action());
        bar->insertAction(Beispiele1->Action(), Stammfunktion1->Action());

        BeispieleIII1 = Make<MenuItem>(bar, "BeispieleIII1", {}, QStringLiteral("Exa&mples III"));
        static constexpr const char* kLayoutNames[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31",
                                                       "GraphLayout41"};
        // The digit comes from adding k to the character '1', so k = 0 gives "Graph - Layout &1"
        // and k = 3 gives "&4". This works for single digits only. Each item is stored in
        // GraphLayouts under the same index, and one handler serves all four.
        for (int k = 0; k < 4; ++k) {
            MenuItem* item = Make<MenuItem>(BeispieleIII1, kLayoutNames[k], {},
                                            QStringLiteral("Graph - Layout &") + QChar(u'1' + k));
            item->OnClick = [this](QObject* Sender) { GraphLayout11Click(Sender); };
            GraphLayouts[static_cast<std::size_t>(k)] = item;
        }
    };
    BuildStandardMenu(options);

    // These items repeat the polar formula menu's handlers, so menu bar and popup behave alike.
    PopupMenu2 = Make<PopupMenu>(this, "PopupMenu2");
    Formelholen4 = Make<MenuItem>(PopupMenu2, "Formelholen4", {}, QStringLiteral("Get formula"));
    Saveformula1 = Make<MenuItem>(PopupMenu2, "Saveformula1", {}, QStringLiteral("Save formula"));
    Formelholen4->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
    Saveformula1->OnClick = [this](QObject* Sender) { Formelspeichern3Click(Sender); };
}

void IntegralsWindow::BuildExplicitPage() {
    GroupBox1 = Make<GroupBox>(TabSheet1, "GroupBox1", {8, 6, 470, 84}, QStringLiteral("Function"));
    Rb_Oben = Make<RadioButton>(GroupBox1, "Rb_Oben", {10, 22, 70, 20}, QStringLiteral("f1(x) ="));
    Ed_Oben = Make<Edit>(GroupBox1, "Ed_Oben", {84, 20, 300, 22});
    // The image stays empty here; FormCreate draws the pen sample of f1 into it, and that of f2
    // into Image2.
    Image1 = Make<Image>(GroupBox1, "Image1", {396, 25, 60, 12});
    Rb_Unten = Make<RadioButton>(GroupBox1, "Rb_Unten", {10, 52, 70, 20}, QStringLiteral("f2(x) ="));
    Ed_Unten = Make<Edit>(GroupBox1, "Ed_Unten", {84, 50, 300, 22});
    Image2 = Make<Image>(GroupBox1, "Image2", {396, 55, 60, 12});

    // Radio buttons with the same parent exclude each other, so this pair needs a box apart from
    // Rb_Oben and Rb_Unten. The width 792 - 500 = 292 ends the box at 778, flush with GroupBox3
    // below (8 + 770).
    GroupBox2 = Make<GroupBox>(TabSheet1, "GroupBox2", {486, 6, kPageWidth - 500, 84}, QStringLiteral("Selection"));
    RadioButton1 = Make<RadioButton>(GroupBox2, "RadioButton1", {12, 24, 260, 20}, QStringLiteral("Range interval fix"));
    RadioButton2 =
        Make<RadioButton>(GroupBox2, "RadioButton2", {12, 52, 260, 20}, QStringLiteral("Range interval variable"));
    // No handler is connected yet, so this only sets the mark. It agrees with the display edits
    // and check boxes, which start out enabled.
    RadioButton1->SetChecked(true);

    GroupBox3 = Make<GroupBox>(TabSheet1, "GroupBox3", {8, 94, kPageWidth - 22, 114}, QStringLiteral("Integration"));
    IntervalRow(GroupBox3, kExplicitColumns, 21, {"Label4", "Ed_Von", "Label5", "Ed_Bis"},
                QStringLiteral("Integration from x1 ="), QStringLiteral("to x2 ="), Ed_Von, Ed_Bis);
    IntervalRow(GroupBox3, kExplicitColumns, 51, {"Label6", "Ed_Darst_Von", "Label7", "Ed_Darst_Bis"},
                QStringLiteral("Display interval from  x1 ="), QStringLiteral("to x2 ="), Ed_Darst_Von, Ed_Darst_Bis);
    Chb_0 = Make<CheckBox>(GroupBox3, "Chb_0", {470, 22, 280, 20}, QStringLiteral("Mark integration interval"));
    Chb_0->SetChecked(true);
    Chb_NurBereich =
        Make<CheckBox>(GroupBox3, "Chb_NurBereich", {470, 52, 280, 20}, QStringLiteral("Only plot integration interval"));
    StepsRow(GroupBox3, kExplicitColumns, 84, {"Label8", "Scr_Bar_Int", "Lbl_Anz"}, 250, Scr_Bar_Int, Lbl_Anz);

    // The box ends at 212 + 250 = 462, the same lower edge as the results box of the polar page
    // (152 + 310).
    GroupBox4 = Make<GroupBox>(TabSheet1, "GroupBox4", {8, 212, kPageWidth - 22, 250}, QStringLiteral("Results"));
    Lb_Ausgabe = Make<ListBox>(GroupBox4, "Lb_Ausgabe", {8, 20, kPageWidth - 38, 222});
    // Qt may then measure one row and use its height for the whole list, which keeps long result
    // lists quick. Rows of differing height would be drawn wrongly.
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
}

// Follows the explicit page's pattern with the wider polar columns, and without radio buttons for
// a formula, as there is only one.
void IntegralsWindow::BuildPolarPage() {
    CaptionLabel(TabSheet2, "Label1", {18, 24, 90, 16}, QStringLiteral("f(w) = r ="));
    Ed_Polar = Make<Edit>(TabSheet2, "Ed_Polar", {112, 20, 360, 22});
    IntervalRow(TabSheet2, kPolarColumns, 56, {"Label2", "Ed_Von_Polar", "Label3", "Ed_Bis_Polar"},
                QStringLiteral("Integration from w1 ="), QStringLiteral("to w2 ="), Ed_Von_Polar, Ed_Bis_Polar);
    IntervalRow(TabSheet2, kPolarColumns, 88, {"Label9", "Ed_Darst_Von_Polar", "Label10", "Ed_Darst_Bis_Polar"},
                QStringLiteral("Display interval from w1 ="), QStringLiteral("to w2 ="), Ed_Darst_Von_Polar,
                Ed_Darst_Bis_Polar);
    StepsRow(TabSheet2, kPolarColumns, 124, {"Label11", "Scr_bar_Polar", "Lbl_Polar_Anz"}, 500, Scr_bar_Polar,
             Lbl_Polar_Anz);
    Chb_Linien = Make<CheckBox>(TabSheet2, "Chb_Linien", {510, 20, 250, 20}, QStringLiteral("Show integration segments"));
    GroupBox5 = Make<GroupBox>(TabSheet2, "GroupBox5", {510, 46, 250, 66}, QStringLiteral("Resolution:"));
    Rb_Grob = Make<RadioButton>(GroupBox5, "Rb_Grob", {10, 20, 110, 20}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(GroupBox5, "Rb_Mittel", {128, 20, 110, 20}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(GroupBox5, "Rb_Fein", {10, 42, 110, 20}, QStringLiteral("Fine"));
    Rb_Sehrfein = Make<RadioButton>(GroupBox5, "Rb_Sehrfein", {128, 42, 110, 20}, QStringLiteral("Very fine"));
    // One resolution has to be marked from the start; the shared parent GroupBox5 then keeps the
    // choice to a single button.
    Rb_Mittel->SetChecked(true);
    GroupBox6 = Make<GroupBox>(TabSheet2, "GroupBox6", {8, 152, kPageWidth - 22, 310}, QStringLiteral("Results"));
    Lb_Polar = Make<ListBox>(GroupBox6, "Lb_Polar", {8, 20, kPageWidth - 38, 282});
    Lb_Polar->setUniformItemSizes(true);   // rows of one height
}

void IntegralsWindow::BuildBottomPanel() {
    // The panel begins exactly where Pan_Oben ends, and the two heights add up to the client
    // height of 554 set in the constructor.
    Pan_Unten = MakeTopicPanel(this, "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {12, 10, 110, 30}, QStringLiteral("C&alculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {132, 10, 110, 30}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {252, 10, 110, 30}, QStringLiteral("&Close"));
    Image4 = Make<Image>(Pan_Unten, "Image4", {kClientWidth - 42, 12, 26, 26});
    DrawTopicHelpGlyph(*Image4);
}

// --- form events ------------------------------------------------------------------------------

void IntegralsWindow::FormCreate() {
    // The frame goes first because the texts below are meant for edits that already have their
    // masks.
    CalculusTopicForm::FormCreate();
    // The flag is a global, not a member, so it could still hold a value from an earlier window.
    PrimitiveExampleRunning = 0;
    // FormCreate of the frame has set the masks; the start values go into them.
    Ed_Von->SetText(QStringLiteral("-5"));
    Ed_Bis->SetText(QStringLiteral("5"));
    Ed_Darst_Von->SetText(QStringLiteral("-6"));
    Ed_Darst_Bis->SetText(QStringLiteral("6"));
    // Pens 1 and 2 stand for f1 and f2, in the order of the two edits.
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    const QString lower = FloatToStr(-kPolarBound), upper = FloatToStr(kPolarBound);
    Ed_Von_Polar->SetText(lower);
    Ed_Bis_Polar->SetText(upper);
    Ed_Darst_Von_Polar->SetText(lower);
    Ed_Darst_Bis_Polar->SetText(upper);
    // Called after the start values are in, so that masking and alignment work on those texts and
    // not on empty edits.
    SetExplicitMasks();
    SetPolarMasks();
    PageControl1->setCurrentWidget(TabSheet1);
    // QTabWidget reports no change if TabSheet1 is already the current page, so the menus are set
    // explicitly here instead of relying on PageControl1Change.
    ShowPageMenus();
}

void IntegralsWindow::SetExplicitMasks() {
    const std::vector<MaskEdit*> edits = {NumberEdit(Ed_Von), NumberEdit(Ed_Bis), NumberEdit(Ed_Darst_Von),
                                          NumberEdit(Ed_Darst_Bis)};
    SetEditMasks(edits, QStringLiteral("#99999,999;1; "));
    AlignMaskEditNumbers(edits);
}

void IntegralsWindow::SetPolarMasks() {
    const std::vector<MaskEdit*> edits = {NumberEdit(Ed_Von_Polar), NumberEdit(Ed_Bis_Polar),
                                          NumberEdit(Ed_Darst_Von_Polar), NumberEdit(Ed_Darst_Bis_Polar)};
    SetEditMasks(edits, QStringLiteral("#99999,99999;1; "));
    AlignMaskEditNumbers(edits);
}

void IntegralsWindow::FormActivate() {
    // Every activation goes back to f1, even if f2 was marked before. It is done before the
    // frame's part, so that code already finds f1 selected.
    Rb_Oben->SetChecked(true);
    CalculusTopicForm::FormActivate();
}

void IntegralsWindow::FormClose(CloseAction& action) {
    // These marker flags are not declared by this window's class and would stay on after it has
    // closed.
    MarkerX1On = 0;
    MarkerX2On = 0;
    MarkerRangeXOn = 0;
    CalculusTopicForm::FormClose(action);
}

// --- pages, edits, radio buttons ----------------------------------------------------------------

bool IntegralsWindow::OnPolarPage() const { return PageControl1->currentWidget() == TabSheet2; }

void IntegralsWindow::ShowPageMenus() {
    // Of the two formula menus exactly one is visible, which also keeps their shared "&Formula"
    // shortcut unambiguous. The primitive works on f1 or f2, so its menu goes away on the polar
    // page. Needs the menus and both pages to exist.
    const bool polar = OnPolarPage();
    Formel1->SetVisible(!polar);
    Formel2->SetVisible(polar);
    Stammfunktion1->SetVisible(!polar);
}

void IntegralsWindow::PageControl1Change(QObject* Sender) {
    (void)Sender;
    ShowPageMenus();
}

void IntegralsWindow::Scr_Bar_IntaChange(QObject* Sender) {
    (void)Sender;
    Lbl_Anz->SetCaption(IntToStr(Scr_Bar_Int->Position()));
}

void IntegralsWindow::Scr_bar_PolarChange(QObject* Sender) {
    (void)Sender;
    Lbl_Polar_Anz->SetCaption(IntToStr(Scr_bar_Polar->Position()));
}

void IntegralsWindow::RadioButton2Click(QObject* Sender) {
    (void)Sender;
    const bool variable = RadioButton2->Checked();
    // With a variable range both options are ticked and then locked. Going back to a fixed range
    // unlocks them but leaves them ticked: a box the user had cleared before is not cleared again.
    if (variable) {
        Chb_NurBereich->SetChecked(true);
        Chb_0->SetChecked(true);
    }
    Chb_NurBereich->SetEnabled(!variable);
    Chb_0->SetEnabled(!variable);
    // The display limits keep their texts while disabled; only the colour and the access change,
    // so the old interval is back when the range is fixed again.
    for (Edit* edit : {Ed_Darst_Von, Ed_Darst_Bis}) {
        edit->SetEnabled(!variable);
        edit->SetColor(variable ? clBtnFace : clWindow);
    }
}

void IntegralsWindow::Ed_ObenClick(QObject* Sender) {
    (void)Sender;
    Rb_Oben->SetChecked(true);
}

void IntegralsWindow::Ed_UntenClick(QObject* Sender) {
    (void)Sender;
    Rb_Unten->SetChecked(true);
}

// --- saving formulas --------------------------------------------------------------------------

void IntegralsWindow::Formelspeichern3Click(QObject* Sender) {
    (void)Sender;
    // Nothing is saved while a calculation or another action has set Busy.
    if (Busy) return;
    const StoreReader store = ReadFormulaStore;
    // The work is split: PlanSavePolar gets the formula and a reader for the store, and
    // RunSavePlan carries out the plan it returns. u'W' takes the place that u"X" has for the
    // explicit page in kValues108.
    RunSavePlan(PlanSavePolar(Ed_Polar->Text(), u'W', store));
}

}  // namespace kv
