// The one-plane windows: controls, menus, keys, the plane test and Details.
#include "topics/planes/OnePlaneFrame.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/numeric/GeometryRoutines.h"
#include "core/numeric/VectorProduct.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlaneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr int kMsgNoPlane = 61;
// Given to the edits in FormCreate and again before an example is written. The blanks it leaves in
// a text are the reason why ReadEdit trims and PlaneDefined aligns the numbers first.
constexpr char16_t kMask[] = u"#999999,999;1; ";

// The vector letters of a column heading, with the arrow above.
QString Vec(const QString& name) { return name + QStringLiteral("\u20D7"); }

// "&Details", "&Graph" and "Cl&ose" of the bottom panel.
constexpr FrameButton kBottomButtons[] = {
    {"Btn_Sonstiges", u"&Details", 19, 14, 110, 25},
    {"Btn_Graph", u"&Graph", 150, 14, 110, 25},
    {"Btn_Fertig", u"Cl&ose", 282, 14, 110, 25, mrCancel},
};

// Runs while the base class is still being constructed, so it is a free function that works on the
// passed member only. No panel exists at that moment, hence the null FocusPanel.
TopicFrameValues FamilyValues(const OnePlaneMember& member) {
    return {.Caption = member.Caption,
            .StatusText = member.StatusText,
            .StatusWritten = StatusMoment::FormPaint,
            .HelpContext = member.HelpContext,
            .FocusPanel = nullptr,
            .Name = member.FormName};
}

}  // namespace

// The order matters: BindHandlers dereferences the menu items and controls that BuildMenus and
// BuildControls create. The client size set here is provisional; BuildControls replaces it once
// the height of the input group is known, with 433 for the coordinate form and 489 for the others.
OnePlaneFrame::OnePlaneFrame(const OnePlaneMember& member, QWidget* parent)
    : TopicFrame(parent, FamilyValues(member)), member_(member) {
    BuildMenus();
    SetClientSize(414, 480);
    BuildControls();
    BindHandlers();
    RegisterPlaneLegends();
}

void OnePlaneFrame::BuildMenus() {
    FrameMenu menu;
    // The menu items are created inside this callback, which BuildFrameMenu receives below. They
    // must exist by the time BuildMenus returns, because BindHandlers then uses their pointers
    // without a test.
    menu.AddMenus = [this](MainMenu* bar) {
        std::tie(Beispiele1, BeispieleII1) = AddExampleMenus(bar);
        Beispiel1 = Make<MenuItem>(Beispiele1, "Beispiel1", {}, QStringLiteral("Example &Point"));
        Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
        // The input form changes only the wording of one item; every form gets the same set of
        // examples.
        const bool coordinate = member_.Input == PlaneInputForm::Coordinate;
        Beispiel2 = Make<MenuItem>(Beispiele1, "Beispiel2", {},
                                   coordinate
                                       ? QStringLiteral("Example - Intersection point with line in P-D-Form")
                                       : QStringLiteral("Example - Intersection point with straight line in P-D-Form"));
        Beispiel3 = Make<MenuItem>(Beispiele1, "Beispiel3", {},
                                   QStringLiteral("Example - Intersection point with straight line in 2-P-Form"));
        Make<MenuItem>(Beispiele1, "N2", {}, QStringLiteral("-"));
        Beispiel4 = Make<MenuItem>(Beispiele1, "Beispiel4", {},
                                   QStringLiteral("Example - Distance of a straight line in P-D-Form"));
        Beispiel5 = Make<MenuItem>(Beispiele1, "Beispiel5", {},
                                   QStringLiteral("Example - Distance of a straight line in 2-P-Form"));
        Make<MenuItem>(Beispiele1, "N3", {}, QStringLiteral("-"));
        Beispiel6 = Make<MenuItem>(Beispiele1, "Beispiel6", {}, QStringLiteral("Example &Details"));
        Make<MenuItem>(Beispiele1, "N4", {}, QStringLiteral("-"));
        Beispiel7 = Make<MenuItem>(Beispiele1, "Beispiel7", {}, QStringLiteral("Example &Graph"));
        GraphAutosimulation1 =
            Make<MenuItem>(BeispieleII1, "GraphAutosimulation1", {}, QStringLiteral("Graph - &Simulation"));
        GraphLayouts = AddLayoutItems(BeispieleII1, kSpaceLayoutItemNames);
    };
    BuildFrameMenu(menu);
}

void OnePlaneFrame::BuildControls() {
    QWidget* c = Client();
    Pan_Oben = MakeTopicPanel(c, "Pan_Oben", {0, 0, 414, 425});
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 398, 50}, QStringLiteral("Definition"));
    // Indexed by the numeric value of member_.Input, so the entries must stay in the order of the
    // PlaneInputForm enumerators.
    static constexpr const char16_t* kDefinitions[] = {
        u"E:   r\u20D7(\u03BB,\u03BC) = r\u20D71 + \u03BB \u00B7 a\u20D7 + \u03BC \u00B7 b\u20D7        (P-D-Form)",
        u"E:   r\u20D7(\u03BB,\u03BC) = r\u20D71 + \u03BB \u00B7 (P2 - P1) + \u03BC \u00B7 (P3 - P1)    (3-P-Form)",
        u"E:   n\u20D7 \u00B7 (r\u20D7 - r\u20D71) = 0        (N-Form)",
        u"E:   a \u00B7 x + b \u00B7 y + c \u00B7 z = d        (Coordinate form)"};
    Make<Label>(GroupBox1, "Lbl_Definition", {14, 22, 376, 18},
                QString::fromUtf16(kDefinitions[static_cast<int>(member_.Input)]));

    const bool coordinate = member_.Input == PlaneInputForm::Coordinate;
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 64, 398, coordinate ? 62 : 118},
                               QString::fromUtf16(member_.InputGroupCaption));
    BuildInputEdits();
    // Leaves a gap of 6 below the input group: 64 + 62 + 6 = 132 for the single row of the
    // coordinate form, 64 + 118 + 6 = 188 for the others. The groups below are placed relative to
    // this value.
    const int top = coordinate ? 132 : 188;
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, top, 398, 48}, QStringLiteral("Distance Point - Plane"));
    Btn_Abst_P_E = Make<BitBtn>(GroupBox3, "Btn_Abst_P_E", {290, 16, 96, 25}, QStringLiteral("&Point"));
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, top + 54, 398, 64},
                               QStringLiteral("Intersection point, intersection angle of plane and straight line"));
    Rg_Form2 = Make<RadioGroup>(GroupBox4, "Rg_Form2", {10, 16, 250, 42}, QStringLiteral("Type of straight line"));
    Btn_SP = Make<BitBtn>(GroupBox4, "Btn_SP", {290, 26, 96, 25}, QStringLiteral("&Line"));
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, top + 124, 398, 64},
                               QStringLiteral("Distance Plane - Straight line"));
    Rg_Form1 = Make<RadioGroup>(GroupBox5, "Rg_Form1", {10, 16, 250, 42}, QStringLiteral("Type of straight line"));
    Btn_Abst_G_E = Make<BitBtn>(GroupBox5, "Btn_Abst_G_E", {290, 26, 96, 25},
                                member_.Input == PlaneInputForm::PointDirection ? QStringLiteral("Li&ne")
                                                                                : QStringLiteral("&Line"));
    // Both groups get the same items in the same order, with the first one selected so that a line
    // form is chosen from the start.
    for (RadioGroup* g : {Rg_Form1, Rg_Form2}) {
        g->SetColumns(2);
        g->Items().Add(QStringLiteral("P-D-Form"));
        g->Items().Add(QStringLiteral("2 P- Form"));
        g->SetItemIndex(0);
    }
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {8, top + 194, 398, 44}, QStringLiteral("Display"));
    Chb_Werte = Make<CheckBox>(GroupBox6, "Chb_Werte", {10, 18, 100, 20}, QStringLiteral("Show values"));
    Chb_Normvektor = Make<CheckBox>(GroupBox6, "Chb_Normvektor", {120, 18, 110, 20}, QStringLiteral("Normal vector"));
    // The coordinate form gets no such check box, so code that uses Chb_Vektoren must test the
    // pointer first, as BindHandlers and Chb_VektorenClick do.
    if (!coordinate)
        Chb_Vektoren = Make<CheckBox>(GroupBox6, "Chb_Vektoren", {236, 18, 100, 20}, QStringLiteral("All vectors"));
    Image3 = Make<Image>(GroupBox6, "Image3", {356, 10, 32, 30});
    Image3->SetHint(QStringLiteral("Help"));

    // The last group ends at top + 238, which leaves a margin of 8. The upper panel was created
    // with a placeholder height and gets its real one here, before the button panel is put
    // directly beneath it.
    const int bottom = top + 246;
    Pan_Oben->SetBounds(0, 0, 414, bottom);
    Pan_Unten = MakeTopicPanel(c, "Pan_Unten", {0, bottom, 414, 55}, Align::None, true);
    const std::vector<BitBtn*> buttons = BuildPanelButtons(Pan_Unten, 414, kBottomButtons);
    // The buttons are picked by position, so these indices must follow any change of order in
    // kBottomButtons.
    Btn_Sonstiges = buttons[0];
    Btn_Graph = buttons[1];
    Btn_Fertig = buttons[2];
    SetClientSize(414, bottom + 55);
}

// Creates only the edits that the input form needs: four, six or nine. InputEdits must list
// exactly the same ones, since its callers use every pointer it returns. The array holds the
// addresses of the member pointers, so that the loops can assign Ed_1 to Ed_9 by index.
void OnePlaneFrame::BuildInputEdits() {
    MaskEdit** edits[9] = {&Ed_1, &Ed_2, &Ed_3, &Ed_4, &Ed_5, &Ed_6, &Ed_7, &Ed_8, &Ed_9};
    static constexpr const char* kNames[9] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"};
    if (member_.Input == PlaneInputForm::Coordinate) {
        static constexpr const char16_t* kJoin[] = {u"* X  +", u"* Y  +", u"* Z  ="};
        // Four edits for a, b, c and d in one row, with a joining label after each of the first
        // three.
        for (int k = 0; k < 4; ++k) {
            *edits[k] = Make<MaskEdit>(GroupBox2, kNames[k], {12 + 96 * k, 26, 62, 22});
            if (k < 3) Make<Label>(GroupBox2, "", {78 + 96 * k, 29, 30, 16}, QString::fromUtf16(kJoin[k]));
        }
        return;
    }
    // Three columns (two for the normal form) of x, y, z.
    struct Column {
        QString heading;
        // Counted from zero: the column P2 has first = 3 and so holds Ed_4, Ed_5 and Ed_6.
        int first;   // index of the x edit
    };
    std::vector<Column> columns;
    switch (member_.Input) {
    case PlaneInputForm::PointDirection: columns = {{Vec("r") + "1", 0}, {Vec("a"), 3}, {Vec("b"), 6}}; break;
    case PlaneInputForm::ThreePoints: columns = {{"P1", 0}, {"P2", 3}, {"P3", 6}}; break;
    // The normal stands on the left but keeps Ed_4 to Ed_6, and the point keeps Ed_1 to Ed_3.
    // PlaneDefined relies on this numbering, so the screen order and the edit order differ for
    // this form.
    default: columns = {{Vec("n"), 3}, {Vec("r") + "1", 0}}; break;   // the normal in the left column
    }
    static constexpr const char* kAxis[] = {"x", "y", "z"};
    for (int r = 0; r < 3; ++r) Make<Label>(GroupBox2, "", {14, 42 + 24 * r, 20, 16}, QString::fromLatin1(kAxis[r]) + " :");
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int x = 56 + 116 * static_cast<int>(c);
        Make<Label>(GroupBox2, "", {x + 20, 18, 60, 16}, columns[c].heading);
        for (int r = 0; r < 3; ++r) {
            const int k = columns[c].first + r;
            *edits[k] = Make<MaskEdit>(GroupBox2, kNames[k], {x, 40 + 24 * r, 80, 21});
        }
    }
    // Tab order follows the columns, left to right.
    std::vector<QWidget*> order;
    for (const Column& col : columns)
        for (int r = 0; r < 3; ++r) order.push_back(*edits[col.first + r]);
    // Each call links one pair, so the loop starts at the second edit. In the normal form the
    // chain is Ed_4, Ed_5, Ed_6, Ed_1, Ed_2, Ed_3.
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

// Connects the controls to the methods of this window. It has to run after the menus and controls
// are built, and a control that only some input forms have needs a null test here.
void OnePlaneFrame::BindHandlers() {
    Beispiel6->OnClick = [this](QObject* s) { Beispiel6Click(s); };
    Beispiel7->OnClick = [this](QObject* s) { Beispiel7Click(s); };
    GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
    BindHelpPicture(Image3);
    Btn_Sonstiges->OnClick = [this](QObject* s) { Btn_SonstigesClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Abst_P_E->OnClick = [this](QObject* s) { Btn_Abst_P_EClick(s); };
    Beispiel1->OnClick = [this](QObject* s) { Beispiel1Click(s); };
    Btn_SP->OnClick = [this](QObject* s) { Btn_SPClick(s); };
    Btn_Abst_G_E->OnClick = [this](QObject* s) { Btn_Abst_G_EClick(s); };
    // The four line examples share one handler; the sender passed on is all that tells them apart.
    for (MenuItem* item : {Beispiel2, Beispiel3, Beispiel4, Beispiel5})
        item->OnClick = [this](QObject* s) { LineExampleClick(s); };
    if (Chb_Vektoren) Chb_Vektoren->OnClick = [this](QObject* s) { Chb_VektorenClick(s); };
    // Enter from the last edit of the cycle goes back to its first.
    const std::vector<MaskEdit*> edits = InputEdits();
    BindNumberEdits(edits, false);
    // In the normal form the last edit on screen is Ed_3 and the first is Ed_4, while edits.back()
    // would be Ed_6 in the left column. In the other forms the numbering agrees with the screen.
    if (member_.Input == PlaneInputForm::Normal) AddEnterJump(Ed_3, Ed_4);
    else AddEnterJump(edits.back(), Ed_1);
}

// Lists the edits that exist for this input form, by number and not by screen position.
// WriteExamplePlane pairs this order with the example values, so a change here would put numbers
// into the wrong fields.
std::vector<MaskEdit*> OnePlaneFrame::InputEdits() const {
    switch (member_.Input) {
    case PlaneInputForm::Coordinate: return {Ed_1, Ed_2, Ed_3, Ed_4};
    case PlaneInputForm::Normal: return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6};
    default: return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8, Ed_9};
    }
}

// Trims first because the mask leaves blanks around the digits. A text that is still no number
// throws ConvertError, which callers have to catch.
double OnePlaneFrame::ReadEdit(MaskEdit* edit) const { return static_cast<double>(StrToFloat(edit->Text().trimmed())); }

void OnePlaneFrame::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down:
    // the layout only gives the controls the topic look.
    QStringList names{"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Groupbox6", "Rg_Form1", "Rg_Form2"};
    // The edit names come from InputEdits, so the list names only edits that this input form has
    // created.
    for (MaskEdit* e : InputEdits()) names << e->objectName();
    LayoutTopicForm(this, 0, 0, 0, names);
    LayoutActive = 0;
    LayoutBlackBackground = 0;
    SetEditMasks(InputEdits(), QString::fromUtf16(kMask));
}

void OnePlaneFrame::FormActivate() {
    AlignMaskEditNumbers(InputEdits());
    // The three-point window leaves ExampleRunning untouched on activation; the other forms reset
    // it each time.
    if (member_.Input != PlaneInputForm::ThreePoints) ExampleRunning = 0;
}

// The base class handles the close while the form variable is still set; the variable is reset
// last.
void OnePlaneFrame::FormClose(CloseAction& action) {
    Graph3DShowFunctionTerm = 0;
    TopicFrame::FormClose(action);
    ResetFormVariable();
}

// Decides whether the entered numbers determine a plane, by a test that depends on the input form.
// It reads only the fields which that test needs, so a true result does not mean that every field
// holds a number. A field it does read throws ConvertError when its text is no number;
// CheckPlaneDefined turns that into a message.
bool OnePlaneFrame::PlaneDefined() {
    // A field typed into and not left yet ("3" and the mask's blanks) reads as
    // after leaving it: the details sheet and the scene read the texts as they stand.
    AlignMaskEditNumbers(InputEdits());
    switch (member_.Input) {
    // Two parallel directions span only a line. The point in Ed_1 to Ed_3 has no influence on this
    // and is not read.
    case PlaneInputForm::PointDirection: {
        return VectorsNotParallel({ReadEdit(Ed_4), ReadEdit(Ed_5), ReadEdit(Ed_6), ReadEdit(Ed_7), ReadEdit(Ed_8),
                                   ReadEdit(Ed_9)});
    }
    case PlaneInputForm::ThreePoints: {
        // Keeps the type that StrToFloat returns, so the coordinates are not narrowed to double
        // before they are subtracted.
        auto n = [](MaskEdit* e) { return StrToFloat(e->Text().trimmed()); };
        // Passes P2 - P1 and P3 - P1; points on one line make their cross product zero. For
        // (0,0,0), (1,1,1) and (2,2,2) the differences are (1,1,1) and (2,2,2), the product is
        // zero and the result is false.
        return Vektorprodukt({n(Ed_4) - n(Ed_1), n(Ed_5) - n(Ed_2), n(Ed_6) - n(Ed_3), n(Ed_7) - n(Ed_1),
                              n(Ed_8) - n(Ed_2), n(Ed_9) - n(Ed_3)}) != 0;
    }
    // A zero vector has no direction and so cannot be a normal; one component other than zero is
    // enough.
    case PlaneInputForm::Normal: {
        const double n[] = {ReadEdit(Ed_4), ReadEdit(Ed_5), ReadEdit(Ed_6)};
        return AnyNonZero(n);
    }
    case PlaneInputForm::Coordinate:
        // One of a, b, c must differ from zero; d may have any value and is not read. The tests
        // stop at the first hit, so with a = 2 the texts of b and c are not converted here.
        if (ReadEdit(Ed_1) != 0) return true;
        if (ReadEdit(Ed_2) != 0) return true;
        return ReadEdit(Ed_3) != 0;
    }
    // Reached only when Input is none of the four forms; such a window counts as having no plane.
    return false;
}

// The check to make before the plane is used. On false the user has already been told why, either
// that the fields define no plane or that a text is no number, so the caller just returns. Errors
// other than ConvertError pass through.
bool OnePlaneFrame::CheckPlaneDefined() {
    try {
        if (PlaneDefined()) return true;
        ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
    } catch (const ConvertError& error) {
        // An edit whose text is no number (set from outside its mask).
        ShowErrorMessage(error.Message());
    }
    return false;
}

// Both checks come before the sheet is created, because the sheet reads the edits during its
// creation and a bad text would then throw there.
void OnePlaneFrame::Btn_SonstigesClick(QObject* Sender) {
    (void)Sender;
    if (!CheckPlaneDefined()) return;
    // The sheet shows every field of the plane: each must read as a number.
    try {
        // Only the conversion matters, so the values are discarded. This catches the fields that
        // PlaneDefined skips, such as the point of the point-direction form or d of the coordinate
        // form.
        for (MaskEdit* e : InputEdits()) (void)ReadEdit(e);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The sheet sets gPlaneDetailsWindow to null when it closes, so the next click starts without
    // one and a new sheet reads the current texts.
    CreateFormIfNeeded(gPlaneDetailsWindow);
    ShowFormModal(gPlaneDetailsWindow, 1);
}

void OnePlaneFrame::Chb_VektorenClick(QObject* Sender) {
    (void)Sender;
    // Ticking "All vectors" also ticks the normal vector. Clearing it leaves the normal vector box
    // as it is, so that one can stay ticked alone.
    if (Chb_Vektoren && Chb_Vektoren->Checked()) Chb_Normvektor->SetChecked(true);
}

// Fills the edits with the example of this window, overwriting what was typed. The masks are set
// before the texts and the numbers aligned after them, so the fields end up in the same state as
// after manual entry.
void OnePlaneFrame::WriteExamplePlane() {
    if (Pan_Oben->isEnabled()) Pan_Oben->setFocus();
    SetEditMasks(InputEdits(), QString::fromUtf16(kMask));
    const std::vector<MaskEdit*> edits = InputEdits();
    // ExamplePlane must hold at least as many values as there are edits, in the order of
    // InputEdits. For the normal form, values 0 to 2 are the point and 3 to 5 the normal vector.
    for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetText(FloatToStr(member_.ExamplePlane[k]));
    AlignMaskEditNumbers(edits);
}

// Writes the example and then takes the same path as a click on the Details button, so the example
// values go through the same checks as typed ones.
void OnePlaneFrame::Beispiel6Click(QObject* Sender) {
    (void)Sender;
    WriteExamplePlane();
    Btn_SonstigesClick(Btn_Sonstiges);
}

}  // namespace kv
