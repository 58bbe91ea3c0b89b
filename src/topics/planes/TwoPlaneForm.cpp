// The two-plane windows: their frame, menus, input groups, keys, examples,
// the details of either plane and the print preview.
#include "topics/planes/TwoPlaneForm.h"

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/numeric/GeometryRoutines.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlaneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// Builds a window for two planes from a TwoPlaneMember record and turns its numbered edits into
// geometry. The constructor makes menus, controls and handlers in that order, since the handlers
// are attached to widgets the first two steps create. Edits are reached through a slot in
// PairPlaneInput that yields an edit number, so Equation, DrawnPlane and PlaneDefined work for any
// numbering a member chooses. The menu examples write texts into the edits and then run the same
// click handlers as the buttons. Reading an edit can throw ConvertError; the details and print
// handlers here catch it and show its message.
constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
constexpr int kMsgNoPlane = 61;
constexpr int kHelpContext = 7300;
constexpr char16_t kMask[] = u"#999999,999;1; ";
const QString kArrow = QStringLiteral("\u20D7");

// The definition line of a plane in its form, with its index.
QString DefinitionLine(PairPlaneForm form, int plane) {
    // In the patterns %1 is the plane's index and %2 the vector arrow, so for plane 2 the part
    // n%2%1 becomes n, arrow, 2.
    const QString k = QString::number(plane);
    switch (form) {
    case PairPlaneForm::Normal:
        return QStringLiteral("P%1:   n%2%1 \u00B7 (r%2 - r%2%1) = 0        (N-Form)").arg(k, kArrow);
    case PairPlaneForm::PointDirection:
        return QStringLiteral("P%1:   r%2(\u03BB,\u03BC) = r%2%1 + \u03BB \u00B7 a%2%1 + \u03BC \u00B7 b%2%1        (P-D-Form)")
            .arg(k, kArrow);
    // Leaves the switch for the return below it, which also gives the compiler a value on the path
    // after the switch.
    case PairPlaneForm::Coordinate:
        break;
    }
    return QStringLiteral("P%1:   a%1 \u00B7 x + b%1 \u00B7 y + c%1 \u00B7 z = d%1        (Coordinate form)").arg(k);
}

// A vector box holds three rows of edits, the last ending at 40 + 48 + 21 = 109; an equation box
// holds one row ending at 24 + 21 = 45.
constexpr int kVectorBoxHeight = 124, kEquationBoxHeight = 60;

int BoxHeight(PairPlaneForm form) {
    return form == PairPlaneForm::Coordinate ? kEquationBoxHeight : kVectorBoxHeight;
}

}  // namespace

// The record is kept by reference, so it must outlive the window; the destructor still calls
// through it.
TwoPlaneForm::TwoPlaneForm(QWidget* parent, const TwoPlaneMember& member) : Form(parent), member_(member) {
    setObjectName(QString::fromLatin1(member.Name));
    SetCaption(QString::fromUtf16(member.Caption));
    SetUpTopicWindow(*this, kHelpContext);
    BuildMenus();
    BuildControls();
    BindHandlers();
    RegisterPlaneLegends();
    // Set last, when the controls and handlers exist, so whoever finds the window through this
    // pointer finds it complete.
    OpenPlanePair = this;
}

TwoPlaneForm::~TwoPlaneForm() {
    // The comparison keeps a window that is destroyed late from clearing the pointer of another
    // one opened since.
    if (OpenPlanePair == this) OpenPlanePair = nullptr;
    // FormClose calls Forget too, so a window that is closed and then destroyed passes here a
    // second time; Forget has to bear that.
    member_.Forget(this);
}

void TwoPlaneForm::BuildMenus() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Details1 = Make<MenuItem>(MainMenu1, "Details1", {}, QStringLiteral("&Details"));
    DetailsPlane1 = Make<MenuItem>(Details1, member_.Details1Name, {}, QStringLiteral("&Details Plane P&1"));
    DetailsPlane2 = Make<MenuItem>(Details1, member_.Details2Name, {}, QStringLiteral("&Details Plane P&2"));
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
    // The object names don't follow the captions: Beispiel1 and Beispiel3 are the numeric examples
    // 1 and 2, Beispiel2 and Beispiel4 the graphic ones. ExampleClick depends on this pairing.
    Beispiel1 = Make<MenuItem>(Beispiele1, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
    Beispiel3 = Make<MenuItem>(Beispiele1, "Beispiel3", {}, QStringLiteral("Example &2 numerically"));
    Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    Beispiel2 = Make<MenuItem>(Beispiele1, "Beispiel2", {}, QStringLiteral("Example &1 graphically"));
    Beispiel4 = Make<MenuItem>(Beispiele1, "Beispiel4", {}, QStringLiteral("Example &2 graphically"));
    Make<MenuItem>(Beispiele1, "N2", {}, QStringLiteral("-"));
    BesipielDetails1 = Make<MenuItem>(Beispiele1, "BesipielDetails1", {}, QStringLiteral("Example &Details"));
    BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, QString::fromUtf16(member_.ExamplesIICaption));
    GraphAutosimulation1 = Make<MenuItem>(BeispieleII1, "GraphAutosimulation1", {}, QStringLiteral("Graph - &Simulation"));
    Make<MenuItem>(BeispieleII1, "N3", {}, QStringLiteral("-"));
    // The position in this list is what counts: GraphLayoutClick uses it as the index into
    // member_.Layouts. The names do not match the captions, GraphLayout51 for instance is
    // captioned as layout 3.
    const char* layoutNames[] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", member_.Layout4Name,
                                 "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
    for (int k = 0; k < 8; ++k)
        GraphLayouts.push_back(Make<MenuItem>(BeispieleII1, layoutNames[k], {},
                                              QStringLiteral("Graph - Layout &") + QString::number(k + 1)));
    Drucken12 = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    Ausdrucken1 = Make<MenuItem>(Drucken12, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    // Takes the same report key as PrintReport in Drucken1Click; change both together, or the item
    // is enabled for a different sheet than it prints.
    Ausdrucken1->SetEnabled(ReportBuilt({ReportForm::Results, member_.Report, 2}));
    Make<MenuItem>(Drucken12, "N4", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
}

void TwoPlaneForm::BuildControls() {
    QWidget* c = Client();
    const int width = member_.ClientWidth, inner = width - 16;
    // Finds the highest edit number used by either plane; slots a form leaves unused hold 0 and
    // don't raise it. The numbers must run from 1 without gaps, because a number missing from both
    // planes would leave a null entry that BindHandlers dereferences.
    int count = 0;
    for (const PairPlaneInput* p : {&member_.Plane1, &member_.Plane2})
        for (int e : p->Edits) count = std::max(count, e);
    Edits.resize(static_cast<std::size_t>(count));
    // The height of 400 is provisional; it is set again below, once the height of both plane boxes
    // is known.
    Pan_Mitte = Make<Panel>(c, "Pan_Mitte", {0, 0, width, 400});
    Pan_Mitte->SetBevelOuter(BevelCut::None);
    Pan_Mitte->SetColor(kTopicFaceColor);
    GroupBox1 = Make<GroupBox>(Pan_Mitte, "GroupBox1", {8, 6, inner, 70}, QStringLiteral("Definition"));
    Make<Label>(GroupBox1, "Lbl_Def1", {16, 22, inner - 24, 18}, DefinitionLine(member_.Plane1.Form, 1));
    Make<Label>(GroupBox1, "Lbl_Def2", {16, 44, inner - 24, 18}, DefinitionLine(member_.Plane2.Form, 2));
    // The definition box ends at 6 + 70 = 76, and 6 more is the gap used between boxes. A normal
    // form box moves top from 82 to 212, a coordinate box after it to 278; with the display box
    // the panel becomes 334 high and the client area 389.
    int top = 82;
    for (int plane = 1; plane <= 2; ++plane) {
        const PairPlaneInput& input = PlaneInput(plane);
        const QString index = QString::number(plane);
        const QString title = QStringLiteral("Plane P") + index +
                              (input.Form == PairPlaneForm::Coordinate ? QStringLiteral(" - Equation of this plane")
                                                                        : QStringLiteral(" - Vector ordinates of this plane"));
        GroupBox* box = Make<GroupBox>(Pan_Mitte, plane == 1 ? "GroupBox2" : "GroupBox3",
                                       {8, top, inner, BoxHeight(input.Form)}, title);
        (plane == 1 ? GroupBox2 : GroupBox3) = box;
        top += BoxHeight(input.Form) + 6;
        // Creates the edit for a slot of the current plane inside its box and files it under its
        // number: number 7 becomes Ed_7 and is stored at index 6. This keeps Ed(7) right whatever
        // order the edits are made in.
        auto edit = [&](int slot, QRect bounds) {
            const int number = input.Edits[static_cast<std::size_t>(slot)];
            const QByteArray name = "Ed_" + QByteArray::number(number);
            Edits[static_cast<std::size_t>(number - 1)] = Make<MaskEdit>(box, name.constData(), bounds);
        };
        if (input.Form == PairPlaneForm::Coordinate) {
            static constexpr const char* kTerms[] = {"* X", "* Y", "* Z"};
            for (int k = 0; k < 4; ++k) {
                edit(k, {16 + 118 * k, 24, 74, 21});
                // The fourth edit is the constant d on the right of the equals sign, so it gets no
                // label. Adding the plane's index to the subscript zero gives the subscript digit:
                // plane 2 reads "* X₂ +", and the third term ends in "=".
                if (k < 3)
                    Make<Label>(box, "", {94 + 118 * k, 27, 40, 16},
                                QString::fromLatin1(kTerms[k]) + QChar(u'\u2080' + plane) + (k < 2 ? " +" : " ="));
            }
            continue;
        }
        // Column vectors: normal form n then r, point-direction form r, a, b.
        const bool normal = input.Form == PairPlaneForm::Normal;
        const int columns = normal ? 2 : 3;
        static constexpr const char* kAxis[] = {"x", "y", "z"};
        for (int r = 0; r < 3; ++r)
            Make<Label>(box, "", {16, 42 + 24 * r, 24, 16}, QString::fromLatin1(kAxis[r]) + QStringLiteral(" :"));
        // Spreads the columns over the box, less 60 for the axis labels and margins. With an inner
        // width of 484 three columns stand 141 apart, at 50, 191 and 332. The edits are 90 wide,
        // so a member's client width must leave a step larger than that.
        const int step = (inner - 60) / columns;
        for (int col = 0; col < columns; ++col) {
            // In the normal form the normal (slots 3..5) stands left of the point (slots 0..2).
            const int first = normal ? (col == 0 ? 3 : 0) : 3 * col;
            static constexpr const char* kNames[] = {"r", "a", "b"};
            const QString head = normal ? (col == 0 ? QStringLiteral("n") : QStringLiteral("r"))
                                        : QString::fromLatin1(kNames[col]);
            const int left = 50 + step * col;
            Make<Label>(box, "", {left + 26, 18, 60, 16}, head + kArrow + index);
            for (int r = 0; r < 3; ++r) edit(first + r, {left, 40 + 24 * r, 90, 21});
        }
    }
    GroupBox6 = Make<GroupBox>(Pan_Mitte, "GroupBox6", {8, top, inner, 48}, QStringLiteral("Display"));
    Chb_Werte = Make<CheckBox>(GroupBox6, "Chb_Werte", {16, 18, 120, 20}, QStringLiteral("Show values"));
    HelpImage = Make<Image>(GroupBox6, member_.HelpImageName, {inner - 43, 10, 32, 32});
    HelpImage->SetHint(QStringLiteral("Help"));
    top += 48 + 8;
    Pan_Mitte->SetBounds(0, 0, width, top);
    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, top, width, 55});
    Pan_Unten->SetColor(kTopicFaceColor);
    // The three buttons take 360 and the rest is split into four equal gaps. A width of 500 gives
    // gaps of 35 and buttons at 35, 190 and 345.
    const int gap = (width - 360) / 4;
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {gap, 14, 120, 25}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {2 * gap + 120, 14, 120, 25}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {3 * gap + 240, 14, 120, 25}, QStringLiteral("Cl&ose"));
    // BindHandlers gives this button no click handler; it acts through its modal result.
    Btn_Fertig->SetModalResult(mrCancel);
    SetClientSize(width, top + 55);
    const std::vector<MaskEdit*> order = TabOrder();
    // Qt's setTabOrder links one pair at a time, so the pairs have to be chained from front to
    // back: first to second, second to third and so on.
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

// Returns the edits in typing order, plane 1 before plane 2. BuildControls uses it for the Tab key
// and Ed_1KeyDown for finding the last and first edit, so the two keys agree on where the sequence
// ends.
std::vector<MaskEdit*> TwoPlaneForm::TabOrder() const {
    std::vector<MaskEdit*> order;
    for (int plane = 1; plane <= 2; ++plane) {
        const PairPlaneInput& input = PlaneInput(plane);
        const int count = input.Form == PairPlaneForm::PointDirection ? 9 : input.Form == PairPlaneForm::Normal ? 6 : 4;
        for (int k = 0; k < count; ++k) {
            // The normal form is typed normal first, then point.
            const int slot = input.Form == PairPlaneForm::Normal ? (k + 3) % 6 : k;
            order.push_back(Ed(input.Edits[static_cast<std::size_t>(slot)]));
        }
    }
    return order;
}

void TwoPlaneForm::BindHandlers() {
    Beenden1->OnClick = [this](QObject*) { Close(); };
    DetailsPlane1->OnClick = [this](QObject*) { DetailsClick(1); };
    DetailsPlane2->OnClick = [this](QObject*) { DetailsClick(2); };
    // One handler serves the four items and tells them apart by the sender.
    for (MenuItem* item : {Beispiel1, Beispiel2, Beispiel3, Beispiel4})
        item->OnClick = [this](QObject* s) { ExampleClick(s); };
    BesipielDetails1->OnClick = [this](QObject* s) { BesipielDetails1Click(s); };
    GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
    Ausdrucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    HelpImage->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    for (MaskEdit* e : Edits) {
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { Ed_1KeyDown(s, k, sh); };
        // Works on the edit being left, not on the whole row of edits; those are aligned together
        // when a button or example is used.
        e->OnExit = [](QObject* s) {
            if (auto* edit = qobject_cast<MaskEdit*>(s)) AlignMaskEditNumbers({edit});
        };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    }
}

double TwoPlaneForm::Value(int number) const {
    return static_cast<double>(StrToFloat(Ed(number)->Text().trimmed()));
}

PlaneEquation TwoPlaneForm::Equation(int plane) const {
    const PairPlaneInput& p = PlaneInput(plane);
    // Reads a slot of this plane straight from its edit at each call, so the result reflects the
    // text as it stands now and bad text throws out of the method.
    auto v = [&](int slot) { return Value(p.Edits[static_cast<std::size_t>(slot)]); };
    switch (p.Form) {
    case PairPlaneForm::Normal:
        // The arguments go normal first, then point, the reverse of the slot order. A point (1, 2,
        // 3) with the normal (0, 0, 1) is passed as 0, 0, 1, 1, 2, 3.
        return EquationOf({v(3), v(4), v(5), v(0), v(1), v(2)});
    case PairPlaneForm::PointDirection:
        return PlaneFromPointDirection({v(0), v(1), v(2)}, {v(3), v(4), v(5)}, {v(6), v(7), v(8)});
    case PairPlaneForm::Coordinate:
        break;
    }
    return PlaneFromCoordinates(v(0), v(1), v(2), v(3));
}

NormalFormPlane TwoPlaneForm::DrawnPlane(int plane) const {
    const PairPlaneInput& p = PlaneInput(plane);
    auto v = [&](int slot) { return Value(p.Edits[static_cast<std::size_t>(slot)]); };
    // The coordinate form has no typed point, so the helper has to supply one along with the
    // normal.
    if (p.Form == PairPlaneForm::Coordinate) return DrawnCoordinatePlane(v(0), v(1), v(2), v(3));
    const PlaneEquation e = Equation(plane);
    // In both other forms the slots 0 to 2 hold the typed point, so it is reused as the point to
    // draw from, and the normal comes from the equation.
    return {e.A, e.B, e.C, v(0), v(1), v(2)};
}

bool TwoPlaneForm::PlaneDefined(int plane) const {
    const PairPlaneInput& p = PlaneInput(plane);
    auto v = [&](int slot) { return Value(p.Edits[static_cast<std::size_t>(slot)]); };
    // Reads just the slots that decide the question. Unreadable text in the point doesn't show up
    // here but throws later, in Equation.
    if (p.Form == PairPlaneForm::PointDirection) return VectorsNotParallel({v(3), v(4), v(5), v(6), v(7), v(8)});
    // The normal sits in slots 3 to 5 of the normal form, while a, b, c of the coordinate form are
    // slots 0 to 2. The constant d is left out: 0, 0, 0, 5 describes no plane, and 1, 0, 0, 0
    // does.
    const double n[] = {v(p.Form == PairPlaneForm::Normal ? 3 : 0), v(p.Form == PairPlaneForm::Normal ? 4 : 1),
                        v(p.Form == PairPlaneForm::Normal ? 5 : 2)};
    return AnyNonZero(n);
}

bool TwoPlaneForm::PlanesDefined(bool focusRefused) {
    // Decides which plane is reported when both are undefined, since the loop stops at the first
    // refusal and shows one message.
    const int order[2] = {member_.SecondPlaneCheckedFirst ? 2 : 1, member_.SecondPlaneCheckedFirst ? 1 : 2};
    for (int plane : order) {
        if (PlaneDefined(plane)) continue;
        ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
        if (focusRefused && member_.FocusRefusedPlane) {
            MaskEdit* first = Ed(PlaneInput(plane).Edits[0]);
            // The focus moves only to an edit that can take it; on a disabled or hidden one the
            // message alone remains.
            if (first->isEnabled() && first->isVisible()) {
                first->SetFocus();
                SelectAllMaskEdit(first);
            }
        }
        return false;
    }
    return true;
}

void TwoPlaneForm::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down:
    // the layout only gives the controls the topic look.
    QStringList names{"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox6"};
    for (MaskEdit* e : Edits) names << e->objectName();
    LayoutTopicForm(this, 0, 0, 0, names);
    // Zero means that no layout is running, so Btn_GraphClick loads the stored colours.
    LayoutActive = 0;
    LayoutBlackBackground = 0;
    SetEditMasks(Edits, QString::fromUtf16(kMask));
    if (member_.ClearScalingOnCreate) Graph3DShowScaling = 0;
}

void TwoPlaneForm::FormActivate() { AlignMaskEditNumbers(Edits); }

void TwoPlaneForm::FormPaint() { ShowTopicStatus(QStringLiteral(" ") + QString::fromUtf16(member_.Caption)); }

void TwoPlaneForm::FormClose(CloseAction& action) {
    // This setting is shared with the 3D view and was switched by Btn_GraphClick; clearing it
    // stops the choice made here from outliving the window.
    Graph3DShowFunctionTerm = 0;
    action = CloseAction::Free;
    // Done at closing as well as in the destructor, so a closed window that has not yet been
    // deleted is no longer found as the open one.
    if (OpenPlanePair == this) OpenPlanePair = nullptr;
    member_.Forget(this);
}

void TwoPlaneForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    // Zeroing the key marks it as handled, so it is not acted on again.
    key = 0;
    Close();
}

void TwoPlaneForm::Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    Key = 0;
    const std::vector<MaskEdit*> order = TabOrder();
    // Enter in the last edit wraps round to the first; elsewhere it moves on. TabOrder is not
    // empty, as each plane adds at least four edits, so back() and front() are valid.
    if (Sender == order.back()) order.front()->SetFocus();
    else if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

// Checks just the plane asked for, so its details open even while the other plane is undefined or
// unreadable.
void TwoPlaneForm::DetailsClick(int plane) {
    AlignMaskEditNumbers(Edits);
    try {
        if (!PlaneDefined(plane)) {
            ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
            return;
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The flag tells the details window which plane is meant, 1 for P1 and 0 for P2. It is set
    // before the window is created and shown, so it is in place whenever that window reads it.
    DetailsFirstPlane = plane == 1 ? 1 : 0;
    CreateFormIfNeeded(gPlaneDetailsWindow);
    ShowFormModal(gPlaneDetailsWindow, 1);
}

// The number is an index into the member's two examples and must be 0 or 1; it is not range
// checked.
void TwoPlaneForm::WriteExample(int number) {
    // Takes the focus off an edit before its text is replaced, so that its exit handler runs on
    // the old text.
    if (Pan_Unten->isEnabled()) Pan_Unten->setFocus();
    SetEditMasks(Edits, QString::fromUtf16(kMask));
    const std::span<const char* const> texts = member_.Examples[static_cast<std::size_t>(number)];
    // Stops at the shorter of the two lists; edits beyond the example's texts keep what they hold.
    for (std::size_t k = 0; k < Edits.size() && k < texts.size(); ++k) Edits[k]->SetText(QString::fromLatin1(texts[k]));
    AlignMaskEditNumbers(Edits);
}

void TwoPlaneForm::ExampleClick(QObject* Sender) {
    // The sender gives two independent answers, graphic or numeric and first or second. Beispiel4
    // is graphic and second, so it writes the example numbered Graphic2 and presses Graph.
    const bool graph = Sender == Beispiel2 || Sender == Beispiel4;
    const bool first = Sender == Beispiel1 || Sender == Beispiel2;
    if (graph) {
        Graph3DFixedColors = 1;
        // Example 1 shows values, example 2 doesn't. It has to be set before Btn_GraphClick, which
        // copies the box into Graph3DShowFunctionTerm.
        Chb_Werte->SetChecked(first);
    }
    WriteExample(graph ? (first ? member_.Graphic1 : member_.Graphic2) : (first ? member_.Numeric1 : member_.Numeric2));
    if (graph) Btn_GraphClick(Btn_Graph);
    else Btn_BerechnenClick(Btn_Berechnen);
}

// Overwrites the typed values with the first numeric example, then opens the details of plane 1.
void TwoPlaneForm::BesipielDetails1Click(QObject* Sender) {
    (void)Sender;
    WriteExample(member_.Numeric1);
    DetailsClick(1);
}

// Checks the input but computes nothing, so the sheet carries the results left by the last
// calculation or graph.
void TwoPlaneForm::Drucken1Click(QObject* Sender) {
    (void)Sender;
    try {
        if (!PlanesDefined(true)) return;
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    PrintReport({ReportForm::Results, member_.Report, 2});
}

void TwoPlaneForm::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(kHelpContext);
}

}  // namespace kv
