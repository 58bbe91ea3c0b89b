// "Value tables" topic window: controls, menus, set-up and the small handlers
// of its pages, edits and function list.
#include "topics/calculus/ValueTablesWindow.h"

#include <array>

#include <QTabBar>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/ValueTablesCalc.h"

namespace kv {

namespace {

// The entry is tied to its menu item by name, so the text must match the object name of that item.
constexpr PrintCommand kPrint67[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportValueTable, 1}};
// The edits are listed by the object names they get in the Build methods, so renaming one there
// means changing it here. The parametric and polar edits have six places after the comma, which
// their start value 3.141593 needs; the others have three.
constexpr EditMaskRow kMasks67[] = {
    {u"Ed_Von Ed_Bis", u"#99999,999;1; "},
    {u"Ed_Sonder_Von Ed_Sonder_Bis", u"999,999;1; "},
    {u"Ed_PAramK_Von Ed_PAramK_Bis Ed_PolarK_Von Ed_PolarK_Bis", u"#99999,999999;1; "},
    {u"Ed_N", u"99;1; "},
};
// Each pair leads from the last edit of a page back to its first one. For Ed_Sonder_Bis the
// handler in BindHandlers steps in first while Ed_N is shown.
constexpr EnterJump kJumps67[] = {{"Ed_Bis", "Ed_Formel"},
                                  {"Ed_PAramK_Bis", "Ed_Formel_X"},
                                  {"Ed_PolarK_Bis", "Ed_Formel_Polar"},
                                  {"Ed_Sonder_Bis", "Ed_Sonder_Von"}};
// Refers to the tables above, which therefore have to stay at namespace scope and live as long as
// the program. FocusPanel, the masks and the last entry name controls by their object names.
constexpr CalculusWindowValues kValues67{
    {.Unit = 67, .Caption = u"Value tables", .StatusText = u" Value tables",
     .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2840, .HasBusy = true, .LayoutNames = u"",
     .Print = kPrint67, .FocusPanel = "Pan_Unten", .Masks = kMasks67, .EnterJumps = kJumps67},
    u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr,
    u"Ed_PAramK_Von Ed_PAramK_Bis Ed_PolarK_Von Ed_PolarK_Bis"};
// Constructed during static initialisation, so kValues67 is passed on without a window having been
// created.
const CalculusWindowRegistration kValues67Registration{kValues67};

constexpr int kClientWidth = 620;
constexpr int kTopHeight = 470;
constexpr int kBottomHeight = 48;
// 620 - 8 = 612, which leaves 4 pixels on either side of the page control. Lists and group boxes
// take 24 less, 588, inside a page.
constexpr int kPageWidth = kClientWidth - 8;
constexpr int kListTop = 172;
// The list ends at 172 + 248 = 420, inside the page control, which is 462 high including its tabs.
constexpr int kListHeight = 248;
constexpr char16_t kDefaultOrder[] = u"2";
constexpr int kStepEntry01 = 2;   // the third step, 0.1
constexpr std::uint16_t kEnter = 13;

// The drop-down style allows no typing, so StepOf reads one of the offered texts and the division
// in ValueTableStepCount does not meet a step of zero. The list of special functions is built with
// it too.
ComboBox* StepList(QWidget* parent, const char* name, QRect bounds) {
    auto* box = Make<ComboBox>(parent, name, bounds);
    box->SetStyle(ComboStyle::DropDownList);
    return box;
}

// The result list of a page under its column headings.
ListBox* ValueList(QWidget* page, const char* headingBase, std::initializer_list<std::pair<int, const char*>> heads,
                   const char* name) {
    // The headings are numbered from 1, for example Lbl_Kopf1_1 to Lbl_Kopf1_3. PlaceHeadings
    // finds them again by these names.
    int k = 0;
    for (const auto& [left, text] : heads) {
        // Kept in a local variable so that the characters handed to Make stay valid during the
        // call.
        const QByteArray heading = QByteArray(headingBase) + QByteArray::number(++k);
        Make<Label>(page, heading.constData(), {left, kListTop - 20, 150, 16}, QString::fromLatin1(text));
    }
    auto* list = Make<ListBox>(page, name, {8, kListTop, kPageWidth - 24, kListHeight});
    list->setUniformItemSizes(true);   // rows of one height
    return list;
}

// The range row of a page, at one height: a caption and an edit for each
// end of the range, then "Step width:" and its step list. The names are in
// that order; `lefts` and `widths` give the six controls' places.
struct RangeRowPlaces {
    // Index 0, 2 and 4 are the captions, 1, 3 and 5 the two edits and the step list. The names
    // given to RangeRow follow the same order.
    std::array<int, 6> lefts;
    std::array<int, 6> widths;
};
// The last control ends at 498 + 80 = 578, within the 588 pixels used by the lists. The captions
// need more room than on the special functions page.
constexpr RangeRowPlaces kParametricRangeRow{{14, 146, 256, 302, 420, 498}, {130, 100, 46, 100, 76, 80}};
constexpr RangeRowPlaces kSpecialRangeRow{{14, 78, 180, 226, 340, 418}, {60, 90, 44, 90, 76, 80}};

// The three controls are handed back through references to pointers, so that each page can pass
// its own members. They are unset until this has run.
void RangeRow(QWidget* page, const RangeRowPlaces& places, const std::array<const char*, 6>& names,
              const char* fromCaption, const char* toCaption, MaskEdit*& from, MaskEdit*& to, ComboBox*& step) {
    const auto label = [&](int k, const QString& caption) {
        // Captions start 4 pixels below the top of the edits, so that a 16 pixel label sits in the
        // middle of a 22 pixel field.
        Make<Label>(page, names[k], {places.lefts[k], 98, places.widths[k], 16}, caption);
    };
    const auto field = [&](int k) { return QRect(places.lefts[k], 94, places.widths[k], 22); };
    label(0, QString::fromLatin1(fromCaption));
    from = Make<MaskEdit>(page, names[1], field(1));
    label(2, QString::fromLatin1(toCaption));
    to = Make<MaskEdit>(page, names[3], field(3));
    label(4, QStringLiteral("Step width:"));
    step = StepList(page, names[5], field(5));
}

}  // namespace

// Builds the controls only. Masks, start values and result columns follow in FormCreate. The
// handlers are bound last because binding dereferences the controls and menu items made by the
// steps before.
ValueTablesWindow::ValueTablesWindow(QWidget* parent) : CalculusTopicForm(parent, kValues67) {
    setObjectName(QStringLiteral("Form67"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    // The two panels fill the window exactly: 470 for the pages and 48 for the buttons, 518 in
    // all.
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);
    Pan_Oben = MakeTopicPanel(this, "Pan_Oben", {0, 0, kClientWidth, kTopHeight});
    // A panel takes no focus by default, but ExampleClick moves the focus here.
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    PageControl1 = Make<PageControl>(Pan_Oben, "PageControl1", {4, 4, kPageWidth, kTopHeight - 8});
    // The order in which the four sheets are created gives their page index. ActivePage returns
    // that index and the code compares it with the kPage constants, so a sheet cannot be moved
    // without changing them.
    TabSheet1 = Make<TabSheet>(PageControl1, "TabSheet1", {}, QStringLiteral("Function f(x)"));
    TabSheet2 = Make<TabSheet>(PageControl1, "TabSheet2", {}, QStringLiteral("Functions in parametric form"));
    TabSheet3 = Make<TabSheet>(PageControl1, "TabSheet3", {}, QStringLiteral("Function in polar form"));
    TabSheet4 = Make<TabSheet>(PageControl1, "TabSheet4", {}, QStringLiteral("Special functions"));
    BuildFunctionPage();
    BuildParametricPage();
    BuildPolarPage();
    BuildSpecialPage();
    BuildBottomPanel();
    BindHandlers();
}

void ValueTablesWindow::BuildMenus() {
    // The standard menu is built by BuildStandardMenu, and the two callbacks set below add the
    // entries that belong to this window.
    StandardMenuOptions options;
    options.ExamplesCaption = QStringLiteral("&Examples");
    options.GraphLayouts = false;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        // Captures the parent menu by value. The click handler inside captures only the window, so
        // it does not depend on anything local to this call.
        auto item = [this, examples](const char* name, const char* caption) {
            MenuItem* it = Make<MenuItem>(examples, name, {}, QString::fromLatin1(caption));
            // All four entries share one handler, which compares Sender with the members assigned
            // below. An entry that is not stored in its member would do nothing when clicked.
            it->OnClick = [this](QObject* Sender) { ExampleClick(Sender); };
            return it;
        };
        Beispielfunktion1 = item("Beispielfunktion1", "Example &function f(x)");
        BeispielParam1 = item("BeispielParam1", "Example &parametric functions");
        BeispielPolar1 = item("BeispielPolar1", "Example polar function");
        BeispielSonder1 = item("BeispielSonder1", "Example &special functions");
    };
    options.AddMenus = [this](MainMenu* bar) {
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("F&ile"));
        // Stored in a member because BindHandlers connects it later, after all controls exist.
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
    };
    BuildStandardMenu(options);
    // The window has one examples menu.
    BeispieleII1->SetVisible(false);

    // Created with the window as parent, which therefore owns and deletes it.
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.txt|*.txt");
    SaveDialog1->FileName = QStringLiteral("*.txt");
}

void ValueTablesWindow::BuildFunctionPage() {
    auto* formula = Make<GroupBox>(TabSheet1, "GroupBox1", {8, 6, kPageWidth - 24, 52}, QStringLiteral("Function"));
    Make<Label>(formula, "Label1", {12, 24, 50, 16}, QStringLiteral("f(x) ="));
    // The edit ends at 64 + 512 = 576, 12 pixels before the right edge of its box.
    Ed_Formel = Make<Edit>(formula, "Ed_Formel", {64, 20, kPageWidth - 100, 22});
    auto* range = Make<GroupBox>(TabSheet1, "GroupBox2", {8, 62, 300, 80}, QStringLiteral("Value range"));
    Make<Label>(range, "Label2", {12, 24, 60, 16}, QStringLiteral("From x ="));
    Ed_Von = Make<MaskEdit>(range, "Ed_Von", {76, 20, 80, 22});
    Make<Label>(range, "Label3", {166, 24, 44, 16}, QStringLiteral("to x ="));
    Ed_Bis = Make<MaskEdit>(range, "Ed_Bis", {210, 20, 80, 22});
    Make<Label>(range, "Label4", {12, 52, 80, 16}, QStringLiteral("Step width:"));
    Cb_Schrittweite = StepList(range, "Cb_Schrittweite", {96, 48, 80, 22});
    Chb_Funktion = Make<CheckBox>(TabSheet1, "Chb_Funktion", {330, 78, 250, 20}, QStringLiteral("Function"));
    // At the start the list shows x and f(x). The derivative box stays off, so the third column is
    // empty until it is ticked.
    Chb_Funktion->SetChecked(true);
    Chb_Ableit_1 =
        Make<CheckBox>(TabSheet1, "Chb_Ableit_1", {330, 108, 250, 20}, QStringLiteral("1st derivative (rounded)"));
    // The left positions are provisional: PlaceHeadings moves the headings over the real tab
    // columns in FormCreate.
    Lb_Werte = ValueList(TabSheet1, "Lbl_Kopf1_", {{14, "Position x"}, {114, "f(x)"}, {214, "f'(x)"}}, "Lb_Werte");
}

void ValueTablesWindow::BuildParametricPage() {
    auto* formula = Make<GroupBox>(TabSheet2, "GroupBox3", {8, 6, kPageWidth - 24, 80}, QStringLiteral("Function"));
    // The two radio buttons have no influence on the table, which needs both formulas. They choose
    // the one that SaveFormula puts first.
    Rb_X = Make<RadioButton>(formula, "Rb_X", {10, 22, 100, 20}, QStringLiteral("f(k) = x ="));
    Ed_Formel_X = Make<Edit>(formula, "Ed_Formel_X", {114, 20, kPageWidth - 150, 22});
    Rb_Y = Make<RadioButton>(formula, "Rb_Y", {10, 50, 100, 20}, QStringLiteral("f(k) = y ="));
    Ed_Formel_Y = Make<Edit>(formula, "Ed_Formel_Y", {114, 48, kPageWidth - 150, 22});
    Rb_X->SetChecked(true);
    RangeRow(TabSheet2, kParametricRangeRow,
             {"Label5", "Ed_PAramK_Von", "Label6", "Ed_PAramK_Bis", "Label7", "Cbb_Param"}, "Parameter from k =", "to k =", Ed_PAramK_Von, Ed_PAramK_Bis, Cbb_Param);
    // The three headings match the order in which TabulateParametric joins a line: k, x and y.
    Lb_Werte_Param =
        ValueList(TabSheet2, "Lbl_Kopf2_", {{14, "k"}, {114, "f(k) = x"}, {214, "f(k) = y"}}, "Lb_Werte_Param");
}

void ValueTablesWindow::BuildPolarPage() {
    auto* formula = Make<GroupBox>(TabSheet3, "GroupBox4", {8, 6, kPageWidth - 24, 52}, QStringLiteral("Function"));
    Make<Label>(formula, "Label8", {12, 24, 80, 16}, QStringLiteral("f(w) = r ="));
    Ed_Formel_Polar = Make<Edit>(formula, "Ed_Formel_Polar", {96, 20, kPageWidth - 132, 22});
    // The angle row stands where the parameter row stands on the page before.
    RangeRow(TabSheet3, kParametricRangeRow,
             {"Label9", "Ed_PolarK_Von", "Label10", "Ed_PolarK_Bis", "Label11", "Cbb_Polar"}, "Angle from w =", "to w =", Ed_PolarK_Von, Ed_PolarK_Bis, Cbb_Polar);
    // The second and third columns are the computed point and not the radius, because
    // TabulatePolar tabulates the curve as x and y.
    Lb_Werte_Polar =
        ValueList(TabSheet3, "Lbl_Kopf3_", {{14, "w"}, {114, "x-value"}, {214, "y-value"}}, "Lb_Werte_Polar");
}

void ValueTablesWindow::BuildSpecialPage() {
    auto* function = Make<GroupBox>(TabSheet4, "GroupBox5", {8, 6, kPageWidth - 24, 52}, QStringLiteral("Function"));
    Cbb_Sonderfkt = StepList(function, "Cbb_Sonderfkt", {12, 20, 280, 22});
    // Added in the order of the enum, without sorting, since ItemIndex is later passed on as the
    // function number.
    for (const QString& name : SpecialFunctionNames()) Cbb_Sonderfkt->Items().Add(name);
    Lbl_N = Make<Label>(function, "Lbl_N", {302, 24, 36, 16}, QStringLiteral("n"));
    // Shown only for the functions that take n. Cbb_SonderfktChange switches it together with its
    // label.
    Ed_N = Make<MaskEdit>(function, "Ed_N", {340, 20, 40, 22});
    RangeRow(TabSheet4, kSpecialRangeRow,
             {"Label12", "Ed_Sonder_Von", "Label13", "Ed_Sonder_Bis", "Label14", "Cbb_Sonder"}, "From x =", "to x =", Ed_Sonder_Von, Ed_Sonder_Bis, Cbb_Sonder);
    // There are only two headings here because a special function has no third column.
    // PlaceHeadings copes with the missing one.
    Lb_Sonderfkt = ValueList(TabSheet4, "Lbl_Kopf4_", {{14, "x-value"}, {114, "y-value"}}, "Lb_Sonderfkt");
}

void ValueTablesWindow::BuildBottomPanel() {
    Pan_Unten = MakeTopicPanel(this, "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});
    Pan_Unten->setFocusPolicy(Qt::StrongFocus);
    // The left positions 100, 245 and 393 are repeated in PageControl1Change, which restores them
    // on the way back from the special functions page. Both places have to be changed together.
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {100, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {245, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {393, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 32, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
}

void ValueTablesWindow::BindHandlers() {
    // The general bindings come first. A handler assigned further down to the same event replaces
    // what was set here, so the order must be kept.
    BindFormulaEdits({Ed_Formel, Ed_Formel_X, Ed_Formel_Y, Ed_Formel_Polar});
    BindNumberEdits({Ed_Von, Ed_Bis, Ed_PAramK_Von, Ed_PAramK_Bis, Ed_PolarK_Von, Ed_PolarK_Bis, Ed_Sonder_Von,
                     Ed_Sonder_Bis, Ed_N});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    // Leaving any of the range edits aligns all of them, since Ed_VonExit does not look at the
    // sender.
    for (MaskEdit* edit : {Ed_Von, Ed_Bis, Ed_PAramK_Von, Ed_PAramK_Bis, Ed_PolarK_Von, Ed_PolarK_Bis,
                           Ed_Sonder_Von, Ed_Sonder_Bis})
        edit->OnExit = [this](QObject* Sender) { Ed_VonExit(Sender); };
    Ed_N->OnExit = [this](QObject* Sender) { Ed_NExit(Sender); };
    // Enter moves on in the formula edits too.
    for (Edit* edit : {Ed_Formel, Ed_Formel_X, Ed_Formel_Y, Ed_Formel_Polar})
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
    // Enter in Ed_Sonder_Bis goes to Ed_N while it is shown, and from there back to the start.
    Ed_Sonder_Bis->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        // Visibility serves as the test for a function that takes n, so the tab order follows the
        // selection without asking for the function again.
        if (key == kEnter && Ed_N->isVisible()) {
            // Clearing the key marks it as handled, so Enter has no further effect in this edit.
            key = 0;
            Ed_N->setFocus(Qt::TabFocusReason);
            return;
        }
        // Everything else, including Enter while Ed_N is hidden, takes the common path of the
        // number edits.
        NumberEditKeyDown(Sender, key, shift);
    };
    Ed_N->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        (void)Sender;
        (void)shift;
        // Other keys are left unchanged for the edit itself.
        if (key != kEnter) return;
        key = 0;
        Ed_Sonder_Von->setFocus(Qt::TabFocusReason);
    };
    Ed_Formel_X->OnClick = [this](QObject* Sender) { Ed_Formel_XClick(Sender); };
    // Both the click and the entering are bound, so the radio button follows the edit whether the
    // user comes by mouse or by keyboard.
    Ed_Formel_X->OnEnter = [this](QObject* Sender) { Ed_Formel_XClick(Sender); };
    Ed_Formel_Y->OnClick = [this](QObject* Sender) { Ed_Formel_YClick(Sender); };
    Ed_Formel_Y->OnEnter = [this](QObject* Sender) { Ed_Formel_YClick(Sender); };
    PageControl1->OnChange = [this](QObject* Sender) { PageControl1Change(Sender); };
    Cbb_Sonderfkt->OnChange = [this](QObject* Sender) { Cbb_SonderfktChange(Sender); };
    // The example entries reach the same method by calling Btn_OkClick themselves.
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_OkClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    // The menu objects are optional here, hence the tests. The captions are renewed when a menu
    // opens, so they fit the page shown at that moment.
    if (Formel1) Formel1->OnClick = [this](QObject* Sender) { PopupMenu1Popup(Sender); };
    if (PopupMenu1) PopupMenu1->OnPopup = [this](QObject* Sender) { PopupMenu1Popup(Sender); };
}

// --- form events ------------------------------------------------------------------------------

void ValueTablesWindow::FormCreate() {
    // Must run first, because the texts set below rely on the masks being in place.
    CalculusTopicForm::FormCreate();
    // The three columns are shared by the calculation, the file and the report. They are created
    // here, so a table can be filled only after this point.
    ValueTableX = std::make_unique<QStringList>();
    ValueTableFx = std::make_unique<QStringList>();
    ValueTableDerivative = std::make_unique<QStringList>();
    for (ComboBox* steps : {Cb_Schrittweite, Cbb_Param, Cbb_Polar, Cbb_Sonder}) {
        steps->Items().Clear();
        // The texts already carry the decimal sign in force, so they can be added as they are and
        // read back by StepOf.
        for (const QString& step : ValueTableStepTexts()) steps->Items().Add(step);
        steps->SetItemIndex(kStepEntry01);
    }
    // The masks are set; the start values go into them.
    Ed_Von->SetText(QStringLiteral("-5"));
    Ed_Bis->SetText(QStringLiteral("5"));
    // Formatted and not written as a literal, so that the decimal sign suits the later StrToFloat.
    // Six decimals fill the places of the mask.
    const QString lower = FloatToStrF(-3.141593L, ffFixed, 15, 6), upper = FloatToStrF(3.141593L, ffFixed, 15, 6);
    for (MaskEdit* edit : {Ed_PAramK_Von, Ed_PolarK_Von}) edit->SetText(lower);
    for (MaskEdit* edit : {Ed_PAramK_Bis, Ed_PolarK_Bis}) edit->SetText(upper);
    Ed_Sonder_Von->SetText(QStringLiteral("0"));
    Ed_Sonder_Bis->SetText(QStringLiteral("10"));
    Ed_N->SetText(QString::fromUtf16(kDefaultOrder));
    // Done after all texts are in, because setting a text does not align the number in its mask.
    AlignRangeEdits();
    AlignMaskEditNumbers({Ed_N});
    // Needs the lists and headings of all four pages, which the constructor has made.
    PlaceHeadings();
    PageControl1->SetActivePageIndex(kPageFunction);
    // Comes after the page is selected, since the captions depend on the active page.
    SetSaveCaptions();
}

void ValueTablesWindow::FormActivate() {
    // Every activation, also after the graph window or a formula window,
    // starts again with the step 0.1 and the first special function.
    for (ComboBox* steps : {Cb_Schrittweite, Cbb_Param, Cbb_Polar, Cbb_Sonder}) steps->SetItemIndex(kStepEntry01);
    Cbb_Sonderfkt->SetItemIndex(0);
    // Called directly so that the label and edit for n match the first entry, the Beta function,
    // which takes a parameter.
    Cbb_SonderfktChange(Cbb_Sonderfkt);
    CalculusTopicForm::FormActivate();
}

void ValueTablesWindow::FormClose(CloseAction& action) {
    // After this the pointers are null. ClearResultLists and Speichern1Click test for that, and
    // any new user of the columns has to do the same.
    ValueTableX.reset();
    ValueTableFx.reset();
    ValueTableDerivative.reset();
    CalculusTopicForm::FormClose(action);
}

void ValueTablesWindow::PlaceHeadings() {
    // Each heading stands over its tab column of the result list.
    const struct {
        ListBox* list;
        const char* base;
    } lists[] = {{Lb_Werte, "Lbl_Kopf1_"}, {Lb_Werte_Param, "Lbl_Kopf2_"}, {Lb_Werte_Polar, "Lbl_Kopf3_"},
                 {Lb_Sonderfkt, "Lbl_Kopf4_"}};
    for (const auto& l : lists) {
        // Set before the stops are measured, because the pixel position depends on the width.
        l.list->SetTabWidth(kResultTabWidth);
        const qreal tab = l.list->TabStopPixels();
        // k counts columns from 0, the object names from 1. Column 0 has no tab before it, so its
        // heading stands 4 pixels inside the left edge of the list, and the others are shifted by
        // one tab each.
        for (int k = 0; k < 3; ++k) {
            const QString name = QString::fromLatin1(l.base) + IntToStr(k + 1);
            // The list of special functions has no third heading. The search then returns null and
            // the column is passed over.
            if (auto* heading = findChild<Label*>(name))
                heading->move(l.list->x() + 4 + static_cast<int>(k * tab), l.list->y() - 20);
        }
    }
}

// --- pages, edits, function list ------------------------------------------------------------

int ValueTablesWindow::ActivePage() const { return PageControl1->ActivePageIndex(); }

void ValueTablesWindow::AlignRangeEdits() {
    // Takes the edits of every page, not just the visible one, so callers need not know which of
    // them has changed.
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_PAramK_Von, Ed_PAramK_Bis, Ed_PolarK_Von, Ed_PolarK_Bis, Ed_Sonder_Von,
                          Ed_Sonder_Bis});
}

void ValueTablesWindow::PageControl1Change(QObject* Sender) {
    (void)Sender;
    // Special functions cannot be plotted from here, so Graph disappears and the two remaining
    // buttons move together: they take 168 to 278 and 313 to 423.
    if (ActivePage() == kPageSpecial) {
        Btn_Berechnen->move(168, Btn_Berechnen->y());
        Btn_Fertig->move(313, Btn_Fertig->y());
        Btn_Graph->setVisible(false);
    } else {
        Btn_Berechnen->move(100, Btn_Berechnen->y());
        Btn_Graph->move(245, Btn_Graph->y());
        Btn_Graph->setVisible(true);
        Btn_Fertig->move(393, Btn_Fertig->y());
    }
    SetSaveCaptions();
    // The focus is moved only if the panel can take it. This method is also called directly by
    // ExampleClick, not just by a change of tab.
    if (Pan_Unten->isVisible() && Pan_Unten->isEnabled()) Pan_Unten->setFocus(Qt::OtherFocusReason);
}

void ValueTablesWindow::Cbb_SonderfktChange(QObject* Sender) {
    (void)Sender;
    const int function = Cbb_Sonderfkt->ItemIndex();
    const bool beta = function == kSpecialBeta;
    // The Beta function uses the number as its first argument and not as an order, so it gets
    // another caption. The longer text starts 6 pixels further left.
    Lbl_N->SetCaption(beta ? QStringLiteral("Par.") : QStringLiteral("n"));
    Lbl_N->move(beta ? 296 : 302, Lbl_N->y());
    const bool shown = SpecialFunctionTakesN(function);
    Lbl_N->setVisible(shown);
    // Hiding the edit keeps its text, so the number is still there when a function with n is
    // chosen again.
    Ed_N->setVisible(shown);
}

void ValueTablesWindow::Ed_NExit(QObject* Sender) {
    (void)Sender;
    const QString text = StripBlanks(Ed_N->Text());
    // An empty edit, a text that is no number and a plain 0 are treated alike, because the default
    // of the conversion is 0 as well. Each is replaced by 2.
    if (text.isEmpty() || StrToIntDef(text, 0) == 0) {
        // The mask comes before the text and the alignment after it, the same order as for the
        // range edits.
        SetEditMasks({Ed_N}, QStringLiteral("999;1; "));
        Ed_N->SetText(QString::fromUtf16(kDefaultOrder));
        AlignMaskEditNumbers({Ed_N});
    }
}

void ValueTablesWindow::Ed_VonExit(QObject* Sender) {
    (void)Sender;
    AlignRangeEdits();
}

void ValueTablesWindow::Ed_Formel_XClick(QObject* Sender) {
    (void)Sender;
    // Not only a display: SaveFormula reads the pair of buttons to know which formula the user is
    // working on.
    Rb_X->SetChecked(true);
}

void ValueTablesWindow::Ed_Formel_YClick(QObject* Sender) {
    (void)Sender;
    Rb_Y->SetChecked(true);
}

// --- saving formulas --------------------------------------------------------------------------

void ValueTablesWindow::SetSaveCaptions() {
    const int page = ActivePage();
    // The two entries offer the forms that differ from the one on the page. The function page
    // offers parametric and polar, the parametric page explicit and polar, the polar page explicit
    // and parametric. The special functions page gets the same texts as the function page.
    const QString param = page == kPageParametric || page == kPagePolar ? QStringLiteral("in explicit form")
                                                                        : QStringLiteral("in parametric form");
    const QString polar = page == kPagePolar ? QStringLiteral("in parametric form") : QStringLiteral("in polar form");
    // Each caption exists twice in the menus, and either entry may be absent.
    for (MenuItem* item : {M_Param1, M_Param2})
        if (item) item->SetCaption(param);
    for (MenuItem* item : {M_Polar1, M_Polar2})
        if (item) item->SetCaption(polar);
}

void ValueTablesWindow::PopupMenu1Popup(QObject* Sender) {
    (void)Sender;
    SetSaveCaptions();
}

void ValueTablesWindow::SaveFormula(SaveItem item) {
    // Saving would work on the edits while a table is running, so it is refused like the
    // calculation and the examples.
    if (Busy) return;
    const StoreReader store = ReadFormulaStore;
    // Each page makes a plan from its formula text, the target and the reader of the store, and
    // RunSavePlan carries it out. The target depends on the page as well as on the item, because
    // the same menu entry stands for a different form on each page.
    switch (ActivePage()) {
    case kPageFunction:
        RunSavePlan(PlanSaveSingle(Ed_Formel->Text(), {QStringLiteral("X")}, QStringLiteral("Function f(x)"),
                                   SingleTarget(item), store));
        break;
    case kPageParametric:
        // The number tells which of the two formulas is selected: 2 for y when Rb_Y is checked,
        // otherwise 1 for x.
        RunSavePlan(PlanSaveParametric(Ed_Formel_X->Text(), Ed_Formel_Y->Text(), Rb_Y->Checked() ? 2 : 1,
                                       ParametricTarget(item), store));
        break;
    case kPagePolar: RunSavePlan(PlanSavePolar(Ed_Formel_Polar->Text(), PolarTarget(item), store)); break;
    default: break;   // a special function is no formula
    }
}

}  // namespace kv
