// "Sphere - Sphere" topic window: controls, creation, Delete and Calculate.
#include "topics/solids/SphereSphereWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/solids/SphereInputGroup.h"
#include "topics/solids/SphereLegend.h"
#include "topics/solids/SphereSphereMath.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr int kHelpContext = 7330;
constexpr int kMsgNoSphere = 137;   // "With these input values no sphere is defined !"
const QString kNoCut = QStringLiteral("Spheres do not cut themselves");
const QString kCentreCaption = QStringLiteral("Centre of intersection circle:");

// Blanks are stripped before the conversion. Text that is still no number raises ConvertError,
// which Btn_Ebene_BerechnenClick catches.
long double ReadEdit(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// The column of the values in the results box, from its left to its right edge.
constexpr int kValueLeft = 204, kValueWidth = 412;

// The plane's equation in its label: a line too long for it goes on in the
// line below, broken between two terms, never inside one ("-2 *X", "+ 7 *Y",
// "= 11" hold together). The label's caption keeps the text as it is.
void ShowPlaneEquation(Label* label, const QString& text) {
    label->SetCaption(text);
    QString shown = text;
    // "-2 *X + 7 *Y = 11" keeps ordinary blanks only before "+" and before "=", so these are the
    // only places where the word wrap of Lbl_Gleich can break the line. The no-break spaces go
    // into the displayed string alone.
    shown.replace(QStringLiteral(" *"), QStringLiteral("\u00A0*"));
    shown.replace(QStringLiteral("+ "), QStringLiteral("+\u00A0"));
    shown.replace(QStringLiteral("= "), QStringLiteral("=\u00A0"));
    label->setText(shown);
}

}  // namespace

// The order of the steps matters: the example items go into the menu, so the menu is built first,
// and BindHandlers dereferences the edits and buttons, so it runs after both build methods.
SphereSphereWindow::SphereSphereWindow(QWidget* parent)
    : SphereTopicWindow(parent, {.Caption = u"Sphere - Sphere",
                              .StatusText = u" Sphere - Sphere",
                              .StatusWritten = StatusMoment::FormPaint,
                              .HelpContext = kHelpContext,
                              .Name = "Form120"}) {
    RegisterSphereLegends();
    BuildSpaceTopicMenu(false);
    AddNumericExamples();
    AddGraphicalExamples();
    Menu.Ausdrucken1->SetEnabled(true);
    Menu.Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportSphereSphere, 2}); };
    SetClientSize(640, 492);
    BuildControls();
    BuildCommandButtons();
    BindHandlers();
}

void SphereSphereWindow::BuildControls() {
    // The groups are stacked with gaps of 4 pixels: 4 + 176 = 180, then 184 + 56 = 240, 244 + 144
    // = 388 and 392 + 48 = 440, inside a panel of 444. A taller group means moving each one below
    // it.
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 640, 444});

    SphereInput = BuildSphereInputGroup(Pan_Oben, {.Box = {8, 4, 624, 176}, .Caption = QStringLiteral("Sphere 1"),
                                                   .NormalCaption = QStringLiteral("Normal-Form"), .NameSuffix = "_1"});
    // The hidden edits stand one under the other beside the points.
    AddHiddenSphereEdits(SphereInput,
                         {QRect{520, 70, 90, 22}, {520, 95, 90, 22}, {520, 120, 90, 22}, {520, 145, 90, 22}}, false);
    // Copies the group's controls into the window's own members. Until then Ed_Norm_X_1 and its
    // neighbours are null, so CoordinateEdits and InputEdits may be used only afterwards. It
    // follows AddHiddenSphereEdits because EX, EY, EZ and ERAD are handed out too.
    HandOutSphereInputGroup(SphereInput, {GroupBox1, Rb_Normal, Rb_Punkteform, Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1,
                                          Ed_Norm_Rad_1, PointEdits, EX, EY, EZ, ERAD});
    // Columns 90 apart with edits 80 wide leave 10 pixels between the fields.
    static constexpr int kColumns[4] = {150, 240, 330, 420};

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 184, 624, 56}, QStringLiteral("Sphere 2"));
    Make<Label>(GroupBox3, "Label6", {10, 26, 130, 16}, QStringLiteral("Normal-Form"));
    Ed_Norm_X_2 = Make<MaskEdit>(GroupBox3, "Ed_Norm_X_2", {kColumns[0], 22, 80, 22});
    Ed_Norm_Y_2 = Make<MaskEdit>(GroupBox3, "Ed_Norm_Y_2", {kColumns[1], 22, 80, 22});
    Ed_Norm_Z_2 = Make<MaskEdit>(GroupBox3, "Ed_Norm_Z_2", {kColumns[2], 22, 80, 22});
    Ed_Norm_Rad_2 = Make<MaskEdit>(GroupBox3, "Ed_Norm_Rad_2", {kColumns[3], 22, 80, 22});

    // The results take the window's whole width, and the plane's equation two
    // lines of it: the numbers of the largest spheres the fields take stand whole.
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 244, 624, 144}, QStringLiteral("Results"));
    Lbl_Schnitt = Make<Label>(GroupBox2, "Lbl_Schnitt", {10, 22, 190, 16}, kCentreCaption);
    Lbl_MP = Make<Label>(GroupBox2, "Lbl_MP", {kValueLeft, 22, kValueWidth, 16});
    Lbl_SR_Li = Make<Label>(GroupBox2, "Lbl_SR_Li", {10, 46, 190, 16}, QStringLiteral("Radius of intersection circle:"));
    Lbl_Rad = Make<Label>(GroupBox2, "Lbl_Rad", {kValueLeft, 46, kValueWidth, 16});
    Lbl_SE = Make<Label>(GroupBox2, "Lbl_SE", {10, 70, 190, 16}, QStringLiteral("Intersection plane:"));
    Lbl_Gleich = Make<Label>(GroupBox2, "Lbl_Gleich", {kValueLeft, 70, kValueWidth, 32});
    // With automatic sizing off the label keeps its 32 pixels, and the wrap can use both lines. It
    // ends at 70 + 32 = 102, just above the Show button at 110.
    Lbl_Gleich->SetAutoSize(false);
    Lbl_Gleich->setGeometry(kValueLeft, 70, kValueWidth, 32);
    Lbl_Gleich->SetWordWrap(true);
    Label5 = Make<Label>(GroupBox2, "Label5", {10, 114, 190, 16}, QStringLiteral("Details intersection plane:"));
    Btn_Zeigen = Make<BitBtn>(GroupBox2, "Btn_Zeigen", {kValueLeft, 110, 90, 26}, QStringLiteral("&Show"));
    // Show stays disabled until a Calculate, since the plane details sheet reads
    // SphereSphereCutPlane and that holds only zeros before.
    Btn_Zeigen->SetEnabled(false);
    for (Label* l : {Lbl_MP, Lbl_Rad, Lbl_Gleich}) l->SetVisible(false);

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 392, 624, 48}, QStringLiteral("Display"));
    Chb_Fuellen = Make<CheckBox>(GroupBox4, "Chb_Fuellen", {10, 20, 190, 20}, QStringLiteral("Fill spheres"));
    Chb_Werte = Make<CheckBox>(GroupBox4, "Chb_Werte", {214, 20, 190, 20}, QStringLiteral("Show values"));
}

// The two radius edits are left out because they take a mask of their own, see SetInputMasks.
std::vector<MaskEdit*> SphereSphereWindow::CoordinateEdits() const {
    std::vector<MaskEdit*> edits = {Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_X_2, Ed_Norm_Y_2, Ed_Norm_Z_2};
    edits.insert(edits.end(), PointEdits.begin(), PointEdits.end());
    return edits;
}

std::vector<MaskEdit*> SphereSphereWindow::InputEdits() const {
    std::vector<MaskEdit*> edits = {Ed_Norm_X_1, Ed_Norm_Y_1, Ed_Norm_Z_1, Ed_Norm_Rad_1,
                                    Ed_Norm_X_2, Ed_Norm_Y_2, Ed_Norm_Z_2, Ed_Norm_Rad_2};
    edits.insert(edits.end(), PointEdits.begin(), PointEdits.end());
    return edits;
}

void SphereSphereWindow::BindHandlers() {
    for (MaskEdit* e : InputEdits()) {
        // The pointer is captured by value: the handler runs long after the loop variable is gone.
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { NumberEditKeyDown(s, k, sh); };
    }
    // Enter from the radius of sphere 2 goes back to the first edit.
    AddEnterJump(Ed_Norm_Rad_2, Ed_Norm_X_1);
    BindSphereInputGroup(SphereInput, nullptr);
    // These edits are made by this window and are not part of SphereInput, so their click handler
    // is bound here.
    for (MaskEdit* e : {Ed_Norm_X_2, Ed_Norm_Y_2, Ed_Norm_Z_2, Ed_Norm_Rad_2})
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };

    BindCommonCommands();
    Btn_Zeigen->OnClick = [this](QObject* s) { Btn_ZeigenClick(s); };
}

void SphereSphereWindow::SetInputMasks() {
    SetEditMasks(CoordinateEdits(), kSphereCoordinateMask);
    SetEditMasks({Ed_Norm_Rad_1, Ed_Norm_Rad_2}, kSphereRadiusMask);
}

void SphereSphereWindow::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down.
    LayoutTopicForm(this, 0, 0, 0, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"});
    // These start at 0, the neutral state; RunLayoutExample sets LayoutChoice for the length of
    // one run and puts it back to 0.
    LayoutChoice = BlackBackground = ForceShowScaling = 0;
    SetInputMasks();
    for (MaskEdit* e : CoordinateEdits()) e->SetText(QString());
    AlignMaskEditNumbers(InputEdits());
}

void SphereSphereWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    // The same sequence as in FormCreate (masks, empty texts, alignment), but here the two radius
    // edits are emptied as well.
    SetInputMasks();
    for (MaskEdit* e : InputEdits()) e->SetText(QString());
    AlignMaskEditNumbers(InputEdits());
}

void SphereSphereWindow::ClearResults() {
    for (Label* l : {Lbl_MP, Lbl_Rad, Lbl_Gleich}) {
        l->SetCaption(QString());
        l->SetVisible(false);
    }
    // Takes back what NoIntersection did: it replaces this caption by its own message and hides
    // Lbl_SE and Lbl_SR_Li.
    Lbl_Schnitt->SetCaption(kCentreCaption);
    for (Label* l : {Lbl_SE, Lbl_SR_Li}) l->SetVisible(true);
    Btn_Zeigen->SetEnabled(false);
}

// Reached when a radius field is 0 or when the four points define no sphere. The results are
// emptied before the message appears, and ResultValid drops to 0 even if an earlier Calculate had
// set it.
void SphereSphereWindow::SphereUndefined() {
    ClearResults();
    ShowCatalogueMessage(kMsgNoSphere, {}, MsgDlgType::Error);
    ResultValid = 0;
}

// Lbl_Schnitt carries the message in place of its usual caption, so it is the one label of the
// circle and plane lines left visible. ResultValid is not touched here.
void SphereSphereWindow::NoIntersection() {
    Lbl_Schnitt->SetCaption(kNoCut);
    Btn_Zeigen->SetEnabled(false);
    for (Label* l : {Lbl_MP, Lbl_SE, Lbl_SR_Li, Lbl_Rad, Lbl_Gleich}) l->SetVisible(false);
}

// Fills FirstSphereCentre and FirstSphereRadiusValue by one of two ways. The normal form stores
// the field as typed, which is r squared, so 25 stands for a radius of 5; the four-point form
// stores the radius itself, 5 for the same sphere. Whoever reads the value must know which form
// was chosen.
bool SphereSphereWindow::ReadFirstSphere() {
    if (Rb_Normal->Checked()) {
        // The radius is read before the centre, so a radius of 0 is refused before the centre
        // fields are converted.
        const long double v1 = ReadEdit(Ed_Norm_Rad_1);
        if (v1 == 0) {
            SphereUndefined();
            return false;
        }
        FirstSphereCentre = {ReadEdit(Ed_Norm_X_1), ReadEdit(Ed_Norm_Y_1), ReadEdit(Ed_Norm_Z_1)};
        FirstSphereRadiusValue = v1;
        return true;
    }
    const FourPointSphere sphere = SolveFourPointSphere(ReadSpherePoints(SphereInput), SphereFourPointWork);
    if (!sphere.Defined) {
        ZeroSphereEdits(SphereInput);
        SphereUndefined();
        return false;
    }
    FirstSphereCentre = sphere.Centre;
    FirstSphereRadiusValue = sphere.Radius;
    // Must run before Calculate goes on, which takes the texts of sphere 1 from EX, EY, EZ and
    // ERAD in this form.
    ShowFourPointSphere(SphereInput, sphere);
    return true;
}

// Replaces the inherited handler and does not go through Calculate(). It clears the shared
// records, checks both spheres, hands their texts and the values of sphere 1 to IntersectSpheres,
// then fills the labels and the records from the outcome.
void SphereSphereWindow::Btn_Ebene_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The records are global and read outside this method, so they are zeroed before the first
    // possible return. A refused Calculate then leaves zeros there, not the previous sphere or
    // plane.
    SphereFourPointWork = {};
    FirstSphereCentre = {};
    FirstSphereRadiusValue = 0;
    CircleCentreFoot = {};
    SphereSphereCutPlane = {};
    // Whatever this Calculate comes to, nothing of the one before stays.
    ClearResults();
    Lbl_SE->SetVisible(true);
    Lbl_SR_Li->SetVisible(true);
    Btn_Zeigen->SetEnabled(true);
    Lbl_Schnitt->SetCaption(kCentreCaption);
    try {
        // Only a value of exactly 0 is refused here. When ReadFirstSphere returns false it has
        // already shown its own message, so nothing more is reported.
        if (ReadEdit(Ed_Norm_Rad_2) == 0) {
            SphereUndefined();
            return;
        }
        if (!ReadFirstSphere()) return;
    } catch (const ConvertError&) {
        NoIntersection();
        return;
    }
    // Set before the intersection is known: from here on both spheres are defined, and the flag
    // stays 1 when they do not cut.
    ResultValid = 1;
    for (Label* l : {Lbl_Schnitt, Lbl_MP, Lbl_Rad, Lbl_Gleich}) l->SetVisible(true);
    const bool four = Rb_Punkteform->Checked();
    SphereSphereTexts texts;
    texts.X1 = four ? EX->Text() : Ed_Norm_X_1->Text();
    texts.Y1 = four ? EY->Text() : Ed_Norm_Y_1->Text();
    texts.Z1 = four ? EZ->Text() : Ed_Norm_Z_1->Text();
    texts.V1 = four ? ERAD->Text() : Ed_Norm_Rad_1->Text();
    texts.X2 = Ed_Norm_X_2->Text();
    texts.Y2 = Ed_Norm_Y_2->Text();
    texts.Z2 = Ed_Norm_Z_2->Text();
    texts.V2 = Ed_Norm_Rad_2->Text();
    // The last argument tells whether FirstSphereRadiusValue is a radius (true) or a squared
    // radius (false), so it must match the branch ReadFirstSphere took.
    const SphereSphereOutcome out = IntersectSpheres(texts, FirstSphereCentre, FirstSphereRadiusValue, four);
    // Stored before the test of Cut, so the record is written for spheres that do not meet as
    // well; NoIntersection disables Show in that case.
    SphereSphereCutPlane = {out.A, out.B, out.C, out.D};
    if (!out.Cut) {
        NoIntersection();
        return;
    }
    ShowPlaneEquation(Lbl_Gleich, out.PlaneText);
    // The casts are needed because narrowing long double to double is not allowed inside braces.
    CircleCentreFoot = {static_cast<double>(out.Foot.X), static_cast<double>(out.Foot.Y),
                        static_cast<double>(out.Foot.Z)};
    Lbl_MP->SetCaption(out.CentreText);
    Lbl_Rad->SetCaption(out.RadiusText);
    // A radius text of exactly "0" is hidden: the circle has shrunk to a point, as for radii 4 and
    // 6 with centres 10 apart. The centre and the plane stay visible.
    Lbl_Rad->SetVisible(out.RadiusText != QStringLiteral("0"));
}

void SphereSphereWindow::Btn_ZeigenClick(QObject* Sender) {
    (void)Sender;
    // The details window gets no arguments; it takes the plane from SphereSphereCutPlane, which
    // the last Calculate filled.
    CreateFormIfNeeded(gPlaneDetailsWindow);
    ShowFormModal(gPlaneDetailsWindow, 1);
}

}  // namespace kv
