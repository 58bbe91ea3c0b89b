// "Sphere - Plane" topic window: controls, creation, Delete, Calculate, the
// numeric examples, the plane details and the other plane forms.
#include "topics/solids/SpherePlaneWindow.h"

#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/numeric/GeometryRoutines.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlaneClip.h"
#include "topics/solids/SphereInputGroup.h"
#include "topics/solids/SphereLegend.h"
#include "topics/solids/SpherePlaneMath.h"
#include "topics/solids/OtherPlaneFormsDialog.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr int kHelpContext = 7320;
constexpr int kMsgNotDefined = 121;   // "With these input values %s is defined !"
constexpr int kMsgNoPlane = 61;       // "With these input values no plane is defined !"
// The column of the values in the results box, from its left to its right edge.
constexpr int kValueLeft = 184, kValueWidth = 432;

// The blanks an edit mask leaves in a field are stripped before the conversion. Text that still is
// no number raises ConvertError, so a caller gets a value or does not go on.
long double ReadText(const QString& text) { return StrToFloat(StripBlanks(text)); }
long double ReadEdit(const MaskEdit* edit) { return ReadText(edit->Text()); }

// The plane cut keeps the scene's extent while this window is open.
const bool kKeepsScale = [] {
    // Set during static initialization, before a window exists; the inner lambda therefore looks
    // at gSpherePlaneWindow each time it is called instead of keeping a result.
    SpherePlaneKeepsScale = [] { return gSpherePlaneWindow != nullptr; };
    return true;
}();

}  // namespace

// Builds menu, controls and buttons first and binds the handlers last, because BindHandlers
// dereferences the edits and the menu items made here. Masks, the alignment of the numbers and the
// empty results follow in FormCreate.
SpherePlaneWindow::SpherePlaneWindow(QWidget* parent)
    : SphereTopicWindow(parent, {.Caption = u"Sphere - Plane",
                              .StatusText = u" Sphere - Plane",
                              .StatusWritten = StatusMoment::FormPaint,
                              .HelpContext = kHelpContext,
                              .Name = "Form101"}) {
    (void)kKeepsScale;
    RegisterSphereLegends();
    BuildSpaceTopicMenu(false);
    MenuItem* e = Menu.Beispiele1;
    AddNumericExamples();
    Beispiel31 = Make<MenuItem>(e, "Beispiel31", {}, QStringLiteral("Example &3 numerically"));
    Make<MenuItem>(e, "N1", {}, QStringLiteral("-"));
    BeispielDetailsEbene1 = Make<MenuItem>(e, "BeispielDetailsEbene1", {}, QStringLiteral("Example &Details plane"));
    Make<MenuItem>(e, "N2", {}, QStringLiteral("-"));
    AddGraphicalExamples();
    Beispiel3graphisch1 = Make<MenuItem>(e, "Beispiel3graphisch1", {}, QStringLiteral("Example 3 gr&aphically"));
    DetailsEbene1 = Make<MenuItem>(MainMenu1, "DetailsEbene1", {}, QStringLiteral("&Details of plane"));
    Menu.Ausdrucken1->SetEnabled(true);
    // Prints the sheet registered under kReportSpherePlane, which takes its results from this
    // window's labels.
    Menu.Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportSpherePlane, 2}); };
    SetClientSize(640, 622);
    BuildControls();
    BuildCommandButtons();
    BindHandlers();
}

// Creates the controls group by group, each placed relative to its own box. The object names
// matter beyond this method: FormCreate passes "GroupBox1" to "GroupBox5" to the layout as
// strings, so a renamed box has to be renamed there too.
void SpherePlaneWindow::BuildControls() {
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 640, 574});
    SphereInput = BuildSphereInputGroup(Pan_Oben, {.Box = {8, 4, 624, 160},
                                                   .Caption = QStringLiteral("Sphere"),
                                                   .FirstHeadNumber = 11,
                                                   .NormalTop = 34,
                                                   .PointTop = 62,
                                                   .PointStep = 24,
                                                   .NormalCaption = QStringLiteral("Normal-Form"),
                                                   .PointColons = false,
                                                   .NameSuffix = {}});
    // The four hidden fields share one rectangle, since their place never matters to the user.
    const QRect hiddenPlace{520, 120, 90, 22};
    AddHiddenSphereEdits(SphereInput, {hiddenPlace, hiddenPlace, hiddenPlace, hiddenPlace}, true);
    // Copies the group's controls into the window's own members. InputEdits, BindHandlers and
    // Calculate work through those members, so this has to be done before any of them runs.
    HandOutSphereInputGroup(SphereInput, {GroupBox1, Rb_Normal, Rb_Punkteform, Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z,
                                          Ed_Norm_Rad, PointEdits, EX, EY, EZ, ERAD});

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 168, 330, 124}, QStringLiteral("Plane"));
    Make<Label>(GroupBox2, "Lbl_n", {44, 18, 40, 16}, QStringLiteral("n"));
    Make<Label>(GroupBox2, "Lbl_r1", {134, 18, 40, 16}, QStringLiteral("r1"));
    static constexpr const char* kPlaneNames[6] = {"Ed_Eb_Norm_1", "Ed_Eb_Norm_2", "Ed_Eb_Norm_3",
                                                   "Ed_Eb_Norm_4", "Ed_Eb_Norm_5", "Ed_Eb_Norm_6"};
    // Fields 0 to 2 are the normal vector in the left column, 3 to 5 the point r1 in the right
    // one; Calculate, the sheet and the examples rely on this order. Field 4, for instance, lands
    // at left 104, top 38 + 26 = 64, the second row.
    for (std::size_t k = 0; k < 6; ++k) {
        const int left = k < 3 ? 14 : 104;
        PlaneEdits[k] = Make<MaskEdit>(GroupBox2, kPlaneNames[k], {left, 38 + 26 * static_cast<int>(k % 3), 80, 22});
    }
    Btn_Andere = Make<BitBtn>(GroupBox2, "Btn_Andere", {200, 62, 120, 26}, QStringLiteral("Ot&her plane forms"));
    Btn_Andere->setFocusPolicy(Qt::NoFocus);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {346, 168, 286, 124}, QStringLiteral("Point"));
    Make<Label>(GroupBox3, "Lbl_P", {44, 18, 40, 16}, QStringLiteral("P"));
    Ed_Pkt_X = Make<MaskEdit>(GroupBox3, "Ed_Pkt_X", {14, 38, 80, 22});
    Ed_Pkt_Y = Make<MaskEdit>(GroupBox3, "Ed_Pkt_Y", {14, 64, 80, 22});
    Ed_Pkt_Z = Make<MaskEdit>(GroupBox3, "Ed_Pkt_Z", {14, 90, 80, 22});
    // Has no text of its own: Calculate writes the kind of plane here, and the label stays hidden
    // until there is one.
    Lbl_Pol_Tang = Make<Label>(GroupBox3, "Lbl_Pol_Tang", {120, 66, 150, 16});
    Lbl_Pol_Tang->SetVisible(false);

    // The results take the window's whole width: an equation of the largest
    // numbers the fields take stands whole on its line.
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 296, 624, 200}, QStringLiteral("Results"));
    static constexpr const char* kEbeneNames[4] = {"Lbl_Ebene_1", "Lbl_Ebene_2", "Lbl_Ebene_3", "Lbl_Ebene_4"};
    static constexpr const char* kErgNames[4] = {"Lbl_Erg_Eb_1", "Lbl_Erg_Eb_2", "Lbl_Erg_Eb_3", "Lbl_Erg_Eb_4"};
    static constexpr const char* kPoints = "ABCD";
    // Row k belongs to the k-th sphere point: k = 2 gives "Tangential plane in point C:" at top
    // 62. The fourth row is at 83, so the line for P at 104 continues the step of 21.
    for (std::size_t k = 0; k < 4; ++k) {
        const int top = 20 + 21 * static_cast<int>(k);
        Lbl_Ebene[k] = Make<Label>(GroupBox4, kEbeneNames[k], {10, top, 160, 16},
                                   QStringLiteral("Tangential plane in point ") + QChar(kPoints[k]) + QLatin1Char(':'));
        Lbl_Erg_Eb[k] = Make<Label>(GroupBox4, kErgNames[k], {kValueLeft, top, kValueWidth, 16});
    }
    Label5 = Make<Label>(GroupBox4, "Label5", {10, 104, 160, 16}, QStringLiteral("Plane at point P:"));
    Lbl_Punkt = Make<Label>(GroupBox4, "Lbl_Punkt", {kValueLeft, 104, kValueWidth, 16});
    Lbl_Lotfuss = Make<Label>(GroupBox4, "Lbl_Lotfuss", {10, 125, 160, 16}, QStringLiteral("Perpendicular point:"));
    Lbl_Lot_Erg = Make<Label>(GroupBox4, "Lbl_Lot_Erg", {kValueLeft, 125, kValueWidth, 16});
    Lbl_Schnittkreis =
        Make<Label>(GroupBox4, "Lbl_Schnittkreis", {10, 146, 160, 16}, QStringLiteral("Radius of intersection circle:"));
    Lbl_Schnitt_Erg = Make<Label>(GroupBox4, "Lbl_Schnitt_Erg", {kValueLeft, 146, kValueWidth, 16});
    Lbl_Schnitt = Make<Label>(GroupBox4, "Lbl_Schnitt", {10, 172, 604, 16});
    Lbl_Punkt->SetVisible(false);

    // Below the results, the display switches in two rows: those of the
    // picture, and those of the points in it.
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, 500, 624, 70}, QStringLiteral("Display"));
    Chb_Normvektor = Make<CheckBox>(GroupBox5, "Chb_Normvektor", {10, 20, 190, 20}, QStringLiteral("Normal vector"));
    Chb_Fuellen = Make<CheckBox>(GroupBox5, "Chb_Fuellen", {214, 20, 190, 20}, QStringLiteral("Fill sphere"));
    Chb_Werte = Make<CheckBox>(GroupBox5, "Chb_Werte", {418, 20, 190, 20}, QStringLiteral("Show values"));
    Chb_Punkt_Dist = Make<CheckBox>(GroupBox5, "Chb_Punkt_Dist", {10, 44, 190, 20}, QStringLiteral("Show point"));
    Chb_Punkt = Make<CheckBox>(GroupBox5, "Chb_Punkt", {214, 44, 190, 20}, QStringLiteral("Show perpendicular point"));
    Chb_Kugel_Pkt = Make<CheckBox>(GroupBox5, "Chb_Kugel_Pkt", {418, 44, 190, 20}, QStringLiteral("Show sphere points"));
    // The four points exist only when the sphere is given by them, so the switch starts disabled.
    // BindHandlers hands it to the sphere input group, and the scene also asks for Rb_Punkteform
    // before it draws the points.
    Chb_Kugel_Pkt->SetEnabled(false);
    // With ClickFocus the Tab key passes over these boxes; they take the focus only from the
    // mouse.
    for (CheckBox* c : {Chb_Punkt_Dist, Chb_Punkt, Chb_Kugel_Pkt}) c->setFocusPolicy(Qt::ClickFocus);
}

// The one list of typed fields, used for masks, alignment, clearing and handlers; a new input
// field belongs in it. The order counts: SetInputMasks expects the radius field at index 3.
std::vector<MaskEdit*> SpherePlaneWindow::InputEdits() const {
    std::vector<MaskEdit*> edits = {Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad};
    edits.insert(edits.end(), PointEdits.begin(), PointEdits.end());
    edits.insert(edits.end(), PlaneEdits.begin(), PlaneEdits.end());
    edits.insert(edits.end(), {Ed_Pkt_X, Ed_Pkt_Y, Ed_Pkt_Z});
    return edits;
}

// Gives every input field the same three handlers. Each OnExit lambda captures its own field, so
// leaving a field aligns that field and not the others.
void SpherePlaneWindow::BindHandlers() {
    for (MaskEdit* e : InputEdits()) {
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { NumberEditKeyDown(s, k, sh); };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    }
    // Links the last field of the form with the first, so that entry can go round.
    AddEnterJump(Ed_Pkt_Z, Ed_Norm_X);
    BindSphereInputGroup(SphereInput, Chb_Kugel_Pkt);

    BindCommonCommands();
    Btn_Andere->OnClick = [this](QObject* s) { Btn_AndereClick(s); };
    DetailsEbene1->OnClick = [this](QObject* s) { DetailsEbene1Click(s); };
    Beispiel31->OnClick = [this](QObject* s) { Beispiel31Click(s); };
    BeispielDetailsEbene1->OnClick = [this](QObject* s) { BeispielDetailsEbene1Click(s); };
    Beispiel3graphisch1->OnClick = [this](QObject* s) { Beispiel3graphisch1Click(s); };
}

void SpherePlaneWindow::SetInputMasks() {
    std::vector<MaskEdit*> coordinates = InputEdits();
    // Index 3 is Ed_Norm_Rad in the list of InputEdits. It is taken out because it gets the radius
    // mask below, while all other fields share the coordinate mask.
    coordinates.erase(coordinates.begin() + 3);
    SetEditMasks(coordinates, kSphereCoordinateMask);
    SetEditMasks({Ed_Norm_Rad}, kSphereRadiusMask);
}

// Hides the values but keeps their captions; ClearResults is the method that empties them as well.
void SpherePlaneWindow::HideValueLabels() {
    for (Label* l : Lbl_Erg_Eb) l->SetVisible(false);
    Lbl_Lot_Erg->SetVisible(false);
    Lbl_Schnitt_Erg->SetVisible(false);
}

// Brings the finished controls into their starting state. The masks are set before the numbers are
// aligned, the same order as in Delete and in the examples.
void SpherePlaneWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"});
    LayoutChoice = BlackBackground = ForceShowScaling = 0;
    SetInputMasks();
    AlignMaskEditNumbers(InputEdits());
    ClearResults();
}

// Returns the results box to its state before a calculation. Besides the texts it undoes what
// single outcomes of Calculate change: the red of "Plane not defined" and of a point at the
// centre, and the circle heading hidden when the plane misses the sphere.
void SpherePlaneWindow::ClearResults() {
    HideValueLabels();
    Lbl_Pol_Tang->SetVisible(false);
    Lbl_Punkt->SetVisible(false);
    for (Label* l : Lbl_Erg_Eb) l->SetCaption(QString());
    for (Label* l : {Lbl_Lot_Erg, Lbl_Schnitt_Erg, Lbl_Pol_Tang, Lbl_Punkt, Lbl_Schnitt}) l->SetCaption(QString());
    Lbl_Schnitt->SetFontColor(clBlack);
    Lbl_Punkt->SetFontColor(clBlack);
    Lbl_Schnittkreis->SetVisible(true);
}

void SpherePlaneWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    // Masks come first, then the empty texts, then the alignment, so that the cleared fields are
    // formatted under the masks now in force.
    SetInputMasks();
    for (MaskEdit* e : InputEdits()) e->SetText(QString());
    AlignMaskEditNumbers(InputEdits());
    HideValueLabels();
    Lbl_Pol_Tang->SetVisible(false);
    Lbl_Punkt->SetVisible(false);
}

// Common end for input that gives no sphere: a zero radius field, or four points without a defined
// sphere. Only the second case sets the group's sphere fields to zero, because in normal form they
// are the user's own input. The caller has to return straight afterwards.
void SpherePlaneWindow::SphereFailed(bool fourPoints) {
    ClearResults();
    if (fourPoints) ZeroSphereEdits(SphereInput);
    ShowCatalogueMessage(kMsgNotDefined, {QStringLiteral("no sphere")}, MsgDlgType::Error);
    ResultValid = 0;
}

// Works in three stages: the sphere, the plane, then the point P. Each can end the method early,
// so the members and labels are reset first and each stage shows its own results. A sphere that
// fails clears everything; a zero normal vector keeps the tangent planes already found, as they
// depend on the sphere alone.
void SpherePlaneWindow::Calculate() {
    // Set to zero before any field is read, so an early return leaves zeros here and not the
    // sphere or foot point of the previous calculation.
    PlaneSphereCentre = {};
    PlaneSphereRadiusValue = 0;
    PlaneSphereFourPointWork = {};
    PlaneFootPoint = {};
    // Whatever this Calculate comes to, nothing of the one before stays.
    ClearResults();
    ResultValid = 1;
    // Fields are aligned before the first read, so a number typed into a field that was not left
    // yet is formatted too.
    AlignMaskEditNumbers(InputEdits());
    Lbl_Punkt->SetVisible(true);
    Lbl_Pol_Tang->SetVisible(true);
    const bool four = Rb_Punkteform->Checked();
    long double R2 = 0, R = 0;   // the squared radius and the radius
    if (!four) {
        // The radius field of the normal form holds R squared, not R. In example 3 it is 33, so R2
        // = 33 and R is about 5.745.
        const long double v = ReadEdit(Ed_Norm_Rad);
        if (v == 0) {
            SphereFailed(false);
            return;
        }
        PlaneSphereCentre = {ReadEdit(Ed_Norm_X), ReadEdit(Ed_Norm_Y), ReadEdit(Ed_Norm_Z)};
        // Here the member takes the squared radius as typed, while the four-point branch stores
        // the radius itself. Code that reads it has to know which form of input is chosen.
        PlaneSphereRadiusValue = v;
        R2 = v;
        R = std::sqrt(v);
    } else {
        const FourPointSphere sphere = SolveFourPointSphere(ReadSpherePoints(SphereInput), PlaneSphereFourPointWork);
        if (!sphere.Defined) {
            SphereFailed(true);
            return;
        }
        PlaneSphereCentre = sphere.Centre;
        PlaneSphereRadiusValue = sphere.Radius;
        R = sphere.Radius;
        // The reverse of the normal form: the solver delivers R, and the square is derived from
        // it. Example 1 gives the centre (5.5, 4.167, 1.5), R about 4.746 and R2 about 22.528.
        R2 = R * R;
        ShowFourPointSphere(SphereInput, sphere);
        // Made visible already here because the return for a zero normal vector comes before the
        // later switch-on; the four tangent planes should show in that case too.
        for (Label* l : Lbl_Erg_Eb) l->SetVisible(true);
        Lbl_Lot_Erg->SetVisible(true);
        Lbl_Schnitt_Erg->SetVisible(true);
    }
    const SpaceTriple M = {PlaneSphereCentre.X, PlaneSphereCentre.Y, PlaneSphereCentre.Z};
    // Point p takes the fields 3p to 3p + 2, so D (p = 3) reads 9, 10 and 11. The points lie on
    // the sphere, therefore the equation is that of a tangent plane. For D = (2, 1, 2) of example
    // 1 the coefficients are -3.5, -3.167 and 0.5, with d about 9.167.
    if (four) {
        for (std::size_t p = 0; p < 4; ++p) {
            const SpaceTriple point = {ReadEdit(PointEdits[3 * p]), ReadEdit(PointEdits[3 * p + 1]),
                                       ReadEdit(PointEdits[3 * p + 2])};
            Lbl_Erg_Eb[p]->SetCaption(TangentPlaneEquation(M, R2, point));
        }
    }
    const SpaceTriple n = {ReadEdit(PlaneEdits[0]), ReadEdit(PlaneEdits[1]), ReadEdit(PlaneEdits[2])};
    // Only a normal with all three components zero is refused; one component other than zero is
    // enough to define a plane.
    if (n[0] == 0 && n[1] == 0 && n[2] == 0) {
        Lbl_Schnitt->SetFontColor(clRed);
        Lbl_Schnitt->SetCaption(QStringLiteral("Plane not defined"));
        Lbl_Lot_Erg->SetVisible(false);
        Lbl_Schnitt_Erg->SetVisible(false);
        // The calculation stops before the point: its plane and kind stay empty.
        Lbl_Punkt->SetVisible(false);
        Lbl_Pol_Tang->SetVisible(false);
        return;
    }
    const SpaceTriple r1 = {ReadEdit(PlaneEdits[3]), ReadEdit(PlaneEdits[4]), ReadEdit(PlaneEdits[5])};
    // Example 3 traced: n . (M - r1) = -2 - 1 + 12 = 9 and n . n = 11, so the squared distance is
    // 81 / 11, about 7.364. That is below 33: the plane cuts, and the circle's radius is the root
    // of 25.636, about 5.063.
    const SpherePlaneOutcome out = RelateSphereAndPlane(M, R2, n, r1);
    // The foot point is stored whatever the relation turns out to be, since every defined plane
    // has one, even if it passes outside the sphere. Only the stored copy is narrowed to double;
    // the text was made from the long double result.
    PlaneFootPoint = {static_cast<double>(out.Foot[0]), static_cast<double>(out.Foot[1]),
                      static_cast<double>(out.Foot[2])};
    Lbl_Lot_Erg->SetVisible(true);
    Lbl_Lot_Erg->SetCaption(out.FootText);
    const SpaceTriple P = {ReadEdit(Ed_Pkt_X), ReadEdit(Ed_Pkt_Y), ReadEdit(Ed_Pkt_Z)};
    // At the centre the label of the plane says that there is none, in red
    // as "Plane not defined", and the point gets no kind.
    const PointPlane plane = PlaneOfPoint(M, R2, R, P);
    Lbl_Punkt->SetFontColor(plane.Exists ? clBlack : clRed);
    Lbl_Punkt->SetCaption(plane.Equation);
    Lbl_Pol_Tang->SetCaption(plane.Kind);
    Lbl_Pol_Tang->SetVisible(plane.Exists);
    if (four) {
        for (Label* l : Lbl_Erg_Eb) l->SetVisible(true);
        Lbl_Lot_Erg->SetVisible(true);
        Lbl_Schnitt_Erg->SetVisible(true);
    }
    // Written before the branch below, so the status shows for a plane that misses the sphere as
    // well.
    Lbl_Schnitt->SetCaption(out.StatusText);
    // Without a common point there is no circle, so the heading disappears together with the
    // value. ClearResults has emptied the caption, which keeps an earlier radius off the sheet
    // too.
    if (out.Relation == PlaneSphereRelation::Misses) {
        Lbl_Schnitt_Erg->SetVisible(false);
        Lbl_Schnittkreis->SetVisible(false);
        return;
    }
    Lbl_Schnitt_Erg->SetVisible(true);
    Lbl_Schnittkreis->SetVisible(true);
    Lbl_Schnitt_Erg->SetCaption(out.CircleText);
}

// Fills the form as a user would and starts the calculation through the button's handler. Number 1
// gives the sphere by four points, 2 in normal form, and any other number runs example 3.
void SpherePlaneWindow::RunNumericExample(int number) {
    Chb_Fuellen->SetChecked(false);
    // The form of input has to be chosen before the calculation, because Calculate decides by
    // Rb_Punkteform which fields it reads.
    if (number == 1) {
        Rb_Punkteform->SetChecked(true);
    } else {
        Rb_Normal->SetChecked(true);
    }
    SetInputMasks();
    // All fields are emptied first, so those an example does not set keep nothing from earlier
    // input.
    for (MaskEdit* e : InputEdits()) e->SetText(QString());
    auto set = [](MaskEdit* e, const char* text) { e->SetText(QString::fromLatin1(text)); };
    // Pairs fields and texts by position. The second list is not checked for its length, so it
    // needs at least as many entries as the first.
    auto setAll = [&](std::initializer_list<MaskEdit*> edits, std::initializer_list<const char*> texts) {
        auto t = texts.begin();
        for (MaskEdit* e : edits) set(e, *t++);
    };
    const std::array<MaskEdit*, 6>& pl = PlaneEdits;
    if (number == 1) {
        // Three numbers for each point, in the order A, B, C, D: A is (3, 1, 4) and D is (2, 1,
        // 2).
        static constexpr const char* kPoints[12] = {"3", "1", "4", "2", "1", "1", "1", "4", "3", "2", "1", "2"};
        for (std::size_t k = 0; k < 12; ++k) set(PointEdits[k], kPoints[k]);
        setAll({Ed_Pkt_X, Ed_Pkt_Y, Ed_Pkt_Z}, {"1", "2", "2"});
        setAll({pl[0], pl[1], pl[2], pl[3], pl[4], pl[5]}, {"2", "1", "1", "1", "2", "2"});
    } else if (number == 2) {
        // A sphere of radius 1 around (1, 1, 0) and the plane Z = 1: the distance is exactly 1, so
        // this example shows a plane that touches. P = (6, 2, 2) lies outside, and its polar plane
        // has the coefficients 5, 1, 2 and d = -7.
        setAll({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}, {"1", "1", "0", "1"});
        setAll({Ed_Pkt_X, Ed_Pkt_Y, Ed_Pkt_Z}, {"6", "2", "2"});
        setAll({pl[0], pl[1], pl[2], pl[3], pl[4], pl[5]}, {"0", "0", "1", "1", "0", "1"});
    } else {
        // P is the origin here, inside the sphere: its squared distance from the centre is 1 + 9 =
        // 10 against 33, so its plane is a polar one, with the coefficients 1, 3, 0 and d = -23.
        setAll({Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad}, {"-1", "-3", "0", "33"});
        for (MaskEdit* e : PointEdits) set(e, "0");
        setAll({Ed_Pkt_X, Ed_Pkt_Y, Ed_Pkt_Z}, {"0", "0", "0"});
        setAll({pl[0], pl[1], pl[2], pl[3], pl[4], pl[5]}, {"1", "1", "3", "1", "-2", "-4"});
    }
    AlignMaskEditNumbers(InputEdits());
    Btn_Ebene_BerechnenClick(Btn_Ebene_Berechnen);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void SpherePlaneWindow::Beispiel31Click(QObject*) { RunNumericExample(3); }

// Opens the plane details only after two checks: all six fields convert, and the normal is not
// zero. Each failure shows its message and leaves without creating the details window.
void SpherePlaneWindow::DetailsEbene1Click(QObject* Sender) {
    (void)Sender;
    // The sheet reads the six plane fields as they stand: a field typed into
    // and not left yet ("3" followed by the mask's blanks) is aligned first,
    // as leaving it or Calculate does, and every field must read as a number
    // before the sheet is made.
    const std::vector<MaskEdit*> plane(PlaneEdits.begin(), PlaneEdits.end());
    AlignMaskEditNumbers(plane);
    double values[6];
    // The first field that does not convert ends the loop, and its own message is shown.
    try {
        // read as the sheet reads them: trimmed
        for (std::size_t k = 0; k < 6; ++k) values[k] = static_cast<double>(StrToFloat(PlaneEdits[k]->Text().trimmed()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // Only the normal decides whether there is a plane. The point r1 may be (0, 0, 0); its three
    // values were read just to make sure that they are numbers.
    const double n[3] = {values[0], values[1], values[2]};
    if (!AnyNonZero(n)) {
        ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
        return;
    }
    CreateFormIfNeeded(gPlaneDetailsWindow);
    // Modal, so the focus goes back to the panel only after the details window is closed.
    ShowFormModal(gPlaneDetailsWindow, 1);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// The example has to fill the plane fields first, since the details are read from them. Its normal
// (2, 1, 1) passes the check for a zero vector.
void SpherePlaneWindow::BeispielDetailsEbene1Click(QObject* Sender) {
    RunNumericExample(1);
    DetailsEbene1Click(Sender);
}

void SpherePlaneWindow::Btn_AndereClick(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gOtherPlaneFormsDialog);
    ShowFormModal(gOtherPlaneFormsDialog, 1);
    // Writes this window's status text again once the modal dialog is closed.
    WriteStatusText();
}

}  // namespace kv
