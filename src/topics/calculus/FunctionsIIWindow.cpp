// "Mathematical functions II" topic window: controls, menus, set-up, focus
// and the symbolic derivative.
#include "topics/calculus/FunctionsIIWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"
#include "topics/calculus/TabChain.h"
#include "topics/calculus/MarkerLineFields.h"

namespace kv {

namespace {

// Builds the topic window, connects its controls to the handlers and keeps track of which
// function, f or g, the user is working on. The constructor creates menus, panel, formula fields,
// curve boxes and the marker range in that order and binds the handlers last. The tables here
// describe the window to the common calculus frame, which also does part of the work in
// FormCreate, FormActivate and FormClose. The radio group is the shared state behind the formula
// list and the symbolic derivative: entering an edit sets it, and both read it to choose between
// Ed_1 and Ed_2.
constexpr PrintCommand kPrint10[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFunctionsIIFormulas, 1}};
// The names must match the object names given in BuildDisplayRange. The example handlers set this
// mask again with a string of their own, so a new mask has to be entered there too.
constexpr EditMaskRow kMasks10[] = {
    {u"Ed_Hor1 Ed_Hor2 Ed_Hor3 Ed_Hor4 Ed_Vert1 Ed_Vert2 Ed_Vert3 Ed_Vert4", u"#99999,999;1; "}};
// Each pair joins the last edit of a group to its first: g(x) back to f(x), and the last y edit
// back to the first x edit, which are the ends of the tab chain.
constexpr EnterJump kJumps10[] = {{"Ed_2", "Ed_1"}, {"Ed_Hor4", "Ed_Vert1"}};
constexpr CalculusWindowValues kValues10{
    {.Unit = 10, .Caption = u"Mathematical functions II", .StatusText = u" Mathematical functions II",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2200, .StyleIndex = 1, .LayoutShift = 0,
     .Print = kPrint10, .Masks = kMasks10, .EnterJumps = kJumps10},
    u"&Formulae", false, true, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// Makes the values known to the frame apart from any window; the constructor passes the same
// object to its base class.
const CalculusWindowRegistration kValues10Registration{kValues10};

// The width equals kFormWidth, which ShowDisplayRange uses for the fixed window size.
constexpr int kClientWidth = 790;
constexpr int kTopHeight = 362;
constexpr int kRowHeight = 21;
// Just below the formula group, which ends at 4 + 76 = 80.
constexpr int kGroupTop = 86;

}  // namespace

// The order matters: the formula list takes Pop_Loeschen from BuildMenus, the formula and curve
// controls need Pan_Oben as their parent, and BindHandlers uses the controls and menu items
// created before it.
FunctionsIIWindow::FunctionsIIWindow(QWidget* parent) : CalculusTopicForm(parent, kValues10) {
    setObjectName(QStringLiteral("Form10"));
    BuildMenus();
    Pan_Oben = MakeTopicPanel(this, "Pan_Oben", {0, 0, kClientWidth, kTopHeight});
    BuildFormulaControls();
    BuildCurveControls();
    BuildDisplayRange();
    BindHandlers();
}

// Hands the frame three functions that add this window's own items to the standard menu, then
// creates the popups for the formula edits and the list.
void FunctionsIIWindow::BuildMenus() {
    StandardMenuOptions options;
    options.GraphLayouts = false;   // this window's layout items have names of their own
    options.AddFormulaItems = [this](MenuItem* formulae) {
        // The items share one type, so a wrong order in the tie would compile and simply swap the
        // menu items.
        std::tie(Formelspeichern1, M_Normal1, M_Param1, M_Polar1, Formelloeschen1) =
            AddStoredFormulaItems(formulae, QStringLiteral("in parametric form"));
    };
    options.AddExamples = [this](MenuItem* examples, MenuItem* examplesII) {
        // The object name repeats the member name, and the caption's "&" marks the access key.
        auto item = [examples](const char* name, const char16_t* caption) {
            return Make<MenuItem>(examples, name, {}, QString::fromUtf16(caption));
        };
        Beispiell11 = item("Beispiell11", u"Example &1");
        Beispiel21 = item("Beispiel21", u"Example &2");
        Beispiel31 = item("Beispiel31", u"Example &3");
        Beispiel41 = item("Beispiel41", u"Example &4 with marking");
        Beispiel51 = item("Beispiel51", u"Example &5 with marking");
        Beispiel61 = item("Beispiel61", u"Example &6 with marking");
        N3 = item("N3", u"-");
        Ableitung1Beispiel = item("Ableitung1Beispiel", u"Example - 1st derivative analytically");
        Ableitung2Beispiel = item("Ableitung2Beispiel", u"Example - 2nd derivative analytically");
        N4 = item("N4", u"-");
        BspBib_Laden = item("BspBib_Laden", u"Example - Load formula library");
        BspBib_Speichern = item("BspBib_Speichern", u"Example - Load and save formula library");
        static constexpr const char* kLayoutNames[] = {"BeispielLayout1", "BeispielLayout2", "BeispielLayout3",
                                                       "BeispielLayout4"};
        // The index gives the caption digit: k = 2 yields "Graph - Layout &3" for BeispielLayout3.
        for (std::size_t k = 0; k < BeispielLayouts.size(); ++k) {
            BeispielLayouts[k] = Make<MenuItem>(examplesII, kLayoutNames[k], {},
                                                QStringLiteral("Graph - Layout &") + QChar(u'1' + static_cast<int>(k)));
            // The frame enables them when the layout table lists this window.
            GraphLayouts[k] = BeispielLayouts[k];
        }
    };
    options.AddMenus = [this](MainMenu* bar) {
        Ableitungalgebraisch1 =
            Make<MenuItem>(bar, "Ableitungalgebraisch1", {}, QStringLiteral("&Analytical determination"));
        M_Optionen = Make<MenuItem>(bar, "M_Optionen", {}, QStringLiteral("&Options"));
        M_Darst = Make<MenuItem>(M_Optionen, "M_Darst", {}, QStringLiteral("Hide form range \"Display\""));
    };
    BuildStandardMenu(options);

    // The order here is normal, polar, parametric, unlike the tie for the main menu, where the
    // parametric item comes before the polar one.
    std::tie(Pop_Speichern, M_Normal2, M_Polar2, M_Param2, Pop_Loeschen, M_Verwenden, N5, M_Loeschen) =
        BuildStoredFormulaPopups();
}

// Creates the two formula edits, the list of stored formulas and the buttons on the upper panel.
void FunctionsIIWindow::BuildFormulaControls() {
    Rg_Auswahl = Make<RadioGroup>(Pan_Oben, "Rg_Auswahl", {8, 4, 512, 76},
                                  QStringLiteral("Functions y = f(x) and y = g(x)"));
    // Two empty captions give two bare radio buttons; the labels "f(x) =" and "g(x) =" beside them
    // serve as their text.
    Rg_Auswahl->Items().Add(QString());
    Rg_Auswahl->Items().Add(QString());
    Rg_Auswahl->SetItemIndex(0);
    Make<Label>(Pan_Oben, "Label1", {40, 27, 44, 16}, QStringLiteral("f(x) ="));
    // The edits lie inside the rectangle of the radio group but have the panel as parent. Created
    // after the group, they are stacked above it and stay reachable.
    Ed_1 = Make<Edit>(Pan_Oben, "Ed_1", {88, 23, 420, 23});
    Make<Label>(Pan_Oben, "Label2", {40, 54, 44, 16}, QStringLiteral("g(x) ="));
    Ed_2 = Make<Edit>(Pan_Oben, "Ed_2", {88, 50, 420, 23});
    QWidget::setTabOrder(Ed_1, Ed_2);

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {528, 4, 254, 164}, QStringLiteral("Available functions f(x)"));
    Lb_Formeln = Make<ListBox>(GroupBox2, "Lb_Formeln", {8, 18, 238, 138});
    Lb_Formeln->SetHint(QStringLiteral("Doubleclick to use formula"));
    // The popup must exist by now, which is why the menus are built first.
    Lb_Formeln->SetPopupMenu(Pop_Loeschen);

    Btn_Graph = Make<BitBtn>(Pan_Oben, "Btn_Graph", {528, 290, 112, 30}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Oben, "Btn_Fertig", {648, 290, 104, 30}, QStringLiteral("Cl&ose"));
    Image26 = Make<Image>(Pan_Oben, "Image26", {758, 294, 22, 22});
    Image26->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image26);
}

// Builds three pairs of groups from one table, the check boxes on the left and the pen swatches on
// the right.
void FunctionsIIWindow::BuildCurveControls() {
    // The pointers to members let the loop store each new group in its own field; first and count
    // give the rows of kFunctionsIICurves that the column shows.
    struct Column {
        GroupBox** box;
        const char* name;
        const char16_t* caption;
        GroupBox** colours;
        const char* coloursName;
        int left, first, count;
    };
    const Column columns[] = {
        {&GroupBox1, "GroupBox1", u"Display of f(x)", &GroupBox4, "GroupBox4", 8, 0, 10},
        {&GroupBox5, "GroupBox5", u"Display of g(x)", &GroupBox6, "GroupBox6", 268, kFirstGCurve, 10},
        {&GroupBox7, "GroupBox7", u"Display of f(x) and g(x)", &GroupBox8, "GroupBox8", 528, kFirstCombinedCurve, 4},
    };
    // Addresses of the members in row order, so the loop can fill them by row. CurveBox() repeats
    // this order, and the two lists must be changed together.
    CheckBox** boxes[] = {&Chb_1,   &Chb_2,   &Chb_3,   &Chb_4,   &Chb_5,   &Chb_6,    &Chb_7,   &Chb_8,
                          &Chb_9,   &Chb_15,  &Chb_1_2, &Chb_2_2, &Chb_3_2, &Chb_4_2,  &Chb_5_2, &Chb_6_2,
                          &Chb_7_2, &Chb_8_2, &Chb_9_2, &Chb_15_2, &Chb_10, &Chb_11,   &Chb_12,  &Chb_13};
    static constexpr const char* kImageNames[] = {
        "Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",  "Image7",  "Image8",
        "Image9",  "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16",
        "Image17", "Image18", "Image19", "Image20", "Image21", "Image22", "Image23", "Image24"};
    for (const Column& column : columns) {
        // The combined column stands under the list of stored formulas, which fills 4 to 168 at
        // the same left edge, so it starts at 172 and not at 86.
        const int top = column.first == kFirstCombinedCurve ? 172 : kGroupTop;
        // Ten rows give 24 + 21 * 10 = 234, so the columns of f and g end at 320, within the panel
        // height of 362.
        const int height = 24 + kRowHeight * column.count;
        *column.box = Make<GroupBox>(Pan_Oben, column.name, {column.left, top, 196, height},
                                     QString::fromUtf16(column.caption));
        *column.colours = Make<GroupBox>(Pan_Oben, column.coloursName, {column.left + 198, top, 56, height},
                                         QStringLiteral("Colour"));
        for (int k = 0; k < column.count; ++k) {
            const int row = column.first + k;
            // The curve table supplies the object name, the caption and the item number of the
            // row.
            const FunctionsIICurve& curve = kFunctionsIICurves[static_cast<std::size_t>(row)];
            *boxes[row] = Make<CheckBox>(*column.box, curve.Box, {10, 18 + kRowHeight * k, 180, 20},
                                         QString::fromUtf16(curve.Caption));
            // The item number picks the pen slot; the swatch shows slot item + 1.
            const int slot = QString::fromUtf16(curve.Item).toInt();
            // The swatch is stored by item and not by row. The items must cover 0 to 23 without a
            // gap or repeat, since FormCreate draws on every entry of Images.
            Images[static_cast<std::size_t>(slot)] =
                Make<Image>(*column.colours, kImageNames[slot], {7, 22 + kRowHeight * k, 42, 12});
        }
    }
    // Starts with f(x) itself selected, so there is a curve to draw once a formula is entered.
    Chb_1->SetChecked(true);
}

void FunctionsIIWindow::BuildDisplayRange() {
    // The parent is the window and not the upper panel, so ShowDisplayRange can move the group on
    // its own.
    GroupBox3 = Make<GroupBox>(this, "GroupBox3", {8, 366, 774, 120}, QStringLiteral("Display"));
    static constexpr MarkerColumnPlaces kX{12, 124, 138, 80, {22, 52, 82}, {226, 84, 50, 16}, {278, 80, 80, 22}};
    static constexpr MarkerColumnPlaces kY{400, 124, 526, 80, {22, 52, 82}, {614, 84, 50, 16}, {666, 80, 80, 22}};
    // The left half takes the x markers: two single lines with one edit each and a range with two,
    // which makes four edits for three boxes.
    BuildMarkerColumn(GroupBox3, kX,
                      {{"Chb_Ger1", "Chb_Ger2", "Chb_Ger3"}, {"Line at x1 =", "Line at x2 =", "Range from x1 ="},
                       {"Ed_Vert1", "Ed_Vert2", "Ed_Vert3", "Ed_Vert4"}, "Label3", "to x2 ="},
                      {{&Chb_Ger1, &Chb_Ger2, &Chb_Ger3}, {&Ed_Vert1, &Ed_Vert2, &Ed_Vert3, &Ed_Vert4}, nullptr},
                      false);
    // The same arrangement for y, with boxes 4 to 6 and the Ed_Hor edits.
    BuildMarkerColumn(GroupBox3, kY,
                      {{"Chb_Ger4", "Chb_Ger5", "Chb_Ger6"}, {"Line at y1 =", "Line at y2 =", "Range from y1 ="},
                       {"Ed_Hor1", "Ed_Hor2", "Ed_Hor3", "Ed_Hor4"}, "Label4", "to y2 ="},
                      {{&Chb_Ger4, &Chb_Ger5, &Chb_Ger6}, {&Ed_Hor1, &Ed_Hor2, &Ed_Hor3, &Ed_Hor4}, nullptr}, false);
    // The tab key runs through the x edits first and then the y edits, although MarkerEdits()
    // lists them the other way round.
    SetTabChain({Ed_Vert1, Ed_Vert2, Ed_Vert3, Ed_Vert4, Ed_Hor1, Ed_Hor2, Ed_Hor3, Ed_Hor4});
}

// Runs last in the constructor, because it dereferences the controls and menu items directly.
void FunctionsIIWindow::BindHandlers() {
    BindFormulaEdits({Ed_1, Ed_2});
    BindNumberEdits({Ed_Vert1, Ed_Vert2, Ed_Vert3, Ed_Vert4, Ed_Hor1, Ed_Hor2, Ed_Hor3, Ed_Hor4});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image26);
    for (Edit* edit : {Ed_1, Ed_2}) {
        edit->SetPopupMenu(Pop_Speichern);
        // Entering and clicking do the same, so a click into an edit that already has the focus
        // also sets the radio group again.
        edit->OnEnter = [this](QObject* Sender) { FormulaEditEntered(Sender); };
        edit->OnClick = [this](QObject* Sender) { FormulaEditEntered(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
    }
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_DarstellenClick(Sender); };
    BindStoredFormulaList(*this);
    Formel1->OnClick = [this](QObject* Sender) { Formeln1Click(Sender); };
    Ableitungalgebraisch1->OnClick = [this](QObject* Sender) { Ableitungalgebraisch1Click(Sender); };
    M_Darst->OnClick = [this](QObject* Sender) { M_DarstClick(Sender); };
    // Example 5 is left out of this list because it has a handler of its own, bound below.
    for (MenuItem* item : {Beispiell11, Beispiel21, Beispiel31, Beispiel41, Beispiel61})
        item->OnClick = [this](QObject* Sender) { BeispielClick(Sender); };
    Beispiel51->OnClick = [this](QObject* Sender) { Beispiel51Click(Sender); };
    // Both items share one handler, which tells them apart by Sender.
    for (MenuItem* item : {Ableitung1Beispiel, Ableitung2Beispiel})
        item->OnClick = [this](QObject* Sender) { DerivativeExampleClick(Sender); };
    for (MenuItem* item : BeispielLayouts)
        item->OnClick = [this](QObject* Sender) { BeispielLayout1Click(Sender); };
}

// Translates a row of the curve table into its check box; a row outside the table gives nullptr.
// Before BuildCurveControls has run, valid rows give nullptr as well.
CheckBox* FunctionsIIWindow::CurveBox(int row) const {
    CheckBox* const boxes[] = {Chb_1,   Chb_2,   Chb_3,   Chb_4,   Chb_5,   Chb_6,   Chb_7,   Chb_8,
                               Chb_9,   Chb_15,  Chb_1_2, Chb_2_2, Chb_3_2, Chb_4_2, Chb_5_2, Chb_6_2,
                               Chb_7_2, Chb_8_2, Chb_9_2, Chb_15_2, Chb_10, Chb_11,  Chb_12,  Chb_13};
    return row >= 0 && row < kFunctionsIICurveCount ? boxes[row] : nullptr;
}

// The y edits come first, as in kMasks10. Callers use the list to treat the eight edits alike, so
// they should not rely on a position.
std::vector<MaskEdit*> FunctionsIIWindow::MarkerEdits() const {
    return {Ed_Hor1, Ed_Hor2, Ed_Hor3, Ed_Hor4, Ed_Vert1, Ed_Vert2, Ed_Vert3, Ed_Vert4};
}

// Puts flags, masks, pens and range into their starting state and then fills the formula list.
void FunctionsIIWindow::FormCreate() {
    ShowInverseG = 0;
    DerivativeExampleRunning = 0;
    CalculusTopicForm::FormCreate();   // masks, style record 1
    // Comes after the frame's FormCreate, which loads the style record that the previews show.
    // Slot 1 goes to Images[0] and slot 24 to Images[23].
    for (std::uint8_t slot = 1; slot <= kFunctionsIICurveCount; ++slot)
        DrawPenPreview(*Images[static_cast<std::size_t>(slot - 1)], slot);
    // Applies the current setting directly instead of calling M_DarstClick, which would reverse
    // the flag and write it to the settings file.
    if (ShowAllFunctionsII) ShowDisplayRange(true, QStringLiteral("Hide form range \"Display\""));
    else ShowDisplayRange(false, QStringLiteral("Show form range \"Display\""));
    // Opens with the user's own stored formulas in the list, not with the example library.
    exampleLibraryShown_ = 0;
    FillFromStore();
}

// f(x) is ticked again at each activation, even if the user had unticked it before.
void FunctionsIIWindow::FormActivate() {
    CalculusTopicForm::FormActivate();
    Chb_1->SetChecked(true);
    SelectFirstEntry();
}

// Resets the x marker flags, lets the frame close the window and then gives up the global pointer.
void FunctionsIIWindow::FormClose(CloseAction& action) {
    MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
    CalculusTopicForm::FormClose(action);
    // The graph topic functions and the example handlers test this pointer to learn whether the
    // window still exists. The comparison keeps one window from clearing the pointer to another.
    if (gFunctionsIIWindow == this) gFunctionsIIWindow = nullptr;
}

// Records which function is being edited. Entering Ed_2 selects index 1, and a later double-click
// in the list then writes to g(x).
void FunctionsIIWindow::FormulaEditEntered(QObject* Sender) {
    Rg_Auswahl->SetItemIndex(Sender == Ed_2 ? 1 : 0);
    // While the example library is listed, the edit has no popup for storing its formula.
    if (auto* edit = qobject_cast<Edit*>(Sender)) edit->SetPopupMenu(exampleLibraryShown_ ? nullptr : Pop_Speichern);
}

void FunctionsIIWindow::Formeln1Click(QObject* Sender) {
    (void)Sender;
    // Updated each time the menu opens, so the delete item is enabled only while the list has an
    // entry.
    Formelloeschen1->SetEnabled(Lb_Formeln->Items().Count() > 0);
}

void FunctionsIIWindow::Pop_LoeschenPopup(QObject* Sender) {
    (void)Sender;
    // The popup depends on what the list shows at this moment, the user's formulas or the example
    // library.
    ShowStoredFormulaPopup(exampleLibraryShown_ != 0, *Lb_Formeln, M_Verwenden, N5, M_Loeschen);
}

void FunctionsIIWindow::Lb_Formeln_oldDblClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // The index is negative when no entry is selected; a double-click on the empty part of the
    // list then changes nothing.
    if (index < 0 || index >= Lb_Formeln->Items().Count()) return;
    (Rg_Auswahl->ItemIndex() == 1 ? Ed_2 : Ed_1)->SetText(Lb_Formeln->Items()[index]);
}

void FunctionsIIWindow::SelectFirstEntry() { SelectFirstFormula(*Lb_Formeln); }

// Passes the formula of the selected function to the derivative window; index 1 takes g(x), any
// other index f(x).
void FunctionsIIWindow::Ableitungalgebraisch1Click(QObject* Sender) {
    (void)Sender;
    // The window may already exist from an earlier call, so its text is set again each time.
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    gSymbolicDerivativeWindow->Ed_Formel->SetText(Trim((Rg_Auswahl->ItemIndex() == 1 ? Ed_2 : Ed_1)->Text()));
    // The text has to be in place before this call, because a modal window keeps control until it
    // is closed.
    ShowFormModal(gSymbolicDerivativeWindow, 1);
}

// The four layout items share this handler; the frame's own layout handler receives the Sender and
// does the work.
void FunctionsIIWindow::BeispielLayout1Click(QObject* Sender) {
    GraphLayout11Click(Sender);
}

}  // namespace kv
