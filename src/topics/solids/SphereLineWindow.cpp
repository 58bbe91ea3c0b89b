// "Sphere - Straight line" topic window: controls, creation, Delete, Calculate
// and the line details.
#include "topics/solids/SphereLineWindow.h"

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
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/solids/SphereInputGroup.h"
#include "topics/solids/SphereLegend.h"
#include "topics/solids/SphereLineMath.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

// Builds the form for a sphere and a straight line, computes where the two meet and shows the
// points and the chord. The constructor makes the controls first and binds handlers afterwards,
// because the binding runs over the finished edits. The tick of Chb_2P decides which six line
// edits LineEdits hands out, and Calculate, the line details and the printed sheet take the line
// from there. Calculate checks sphere and line, solves a four-point sphere if that form is chosen,
// and leaves its outcome in the labels, the intersection arrays and the flags ResultValid and
// SphereLineCutFound.
constexpr int kHelpContext = 7310;
constexpr int kMsgNoSphere = 137;   // "With these input values no sphere is defined !"
constexpr int kMsgNoLine = 60;      // "With these input values no straight line is defined !"

// Takes either kind of edit: a MaskEdit is recognised by qobject_cast, and whatever else comes in
// is cast to Edit unchecked. Callers may therefore pass only these two types. Blanks are stripped
// before the conversion, since the texts are padded when the edits are aligned.
long double ReadEdit(const QWidget* edit) {
    if (const auto* m = qobject_cast<const MaskEdit*>(edit)) return StrToFloat(StripBlanks(m->Text()));
    return StrToFloat(StripBlanks(static_cast<const Edit*>(edit)->Text()));
}

// The line clip keeps the scene's extent while this window is open.
const bool kKeepsScale = [] {
    // The lambda looks at gSphereLineWindow at the moment of the call, so the answer follows the
    // window as it opens and closes.
    SphereLineKeepsScale = [] { return gSphereLineWindow != nullptr; };
    return true;
}();

// The line details sheet takes this window's line while it is open.
const LineDetailsCallerRegistration kLineDetailsCaller{LineDetailsCaller{
    "Sphere - Straight line (Form119)", 80, []() -> std::optional<LineInput> {
        // Without an open window there is no line to offer, and LineEdits must not be called on a
        // null pointer.
        if (!gSphereLineWindow) return std::nullopt;
        const std::vector<MaskEdit*> e = gSphereLineWindow->LineEdits();
        // The texts go over unconverted: the first three are p or P1, the last three a or P2, and
        // the flag tells which reading applies.
        return LineInput{gSphereLineWindow->TwoPointForm(),
                         {e[0]->Text(), e[1]->Text(), e[2]->Text()},
                         {e[3]->Text(), e[4]->Text(), e[5]->Text()}};
    }}};

}  // namespace

SphereLineWindow::SphereLineWindow(QWidget* parent)
    : SphereTopicWindow(parent, {.Caption = u"Sphere - Straight line",
                              .StatusText = u" Sphere - Straight line",
                              .StatusWritten = StatusMoment::FormPaint,
                              .HelpContext = kHelpContext,
                              .Name = "Form119"}) {
    (void)kKeepsScale;
    RegisterSphereLegends();
    // The menu has to exist before the next lines, which hang their own items into Menu.Beispiele1
    // and MainMenu1.
    BuildSpaceTopicMenu(false);
    AddNumericExamples();
    BeispielDetailsGerade1 = Make<MenuItem>(Menu.Beispiele1, "BeispielDetailsGerade1", {},
                                            QStringLiteral("Example Details straight line"));
    AddGraphicalExamples();
    GeradeDetails1 = Make<MenuItem>(MainMenu1, "GeradeDetails1", {}, QStringLiteral("&Details Straight line"));
    Menu.Ausdrucken1->SetEnabled(true);
    // Nothing is captured here: the sheet registered for kReportSphereLine finds the window
    // through gSphereLineWindow.
    Menu.Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportSphereLine, 2}); };
    SetClientSize(640, 546);
    BuildControls();
    BuildCommandButtons();
    BindHandlers();
}

void SphereLineWindow::BuildControls() {
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 640, 498});
    static constexpr int kColumns[4] = {150, 240, 330, 420};

    SphereInput = BuildSphereInputGroup(Pan_Oben, {.Box = {8, 4, 624, 176}, .Caption = QStringLiteral("Sphere"),
                                                   .NormalCaption = QStringLiteral("Normal Form"), .NameSuffix = {}});
    GroupBox1 = SphereInput.Box;
    Chb_Punkte = Make<CheckBox>(GroupBox1, "Chb_Punkte", {420, 96, 196, 20}, QStringLiteral("Show points on sphere"));
    Chb_Punkte->SetEnabled(false);
    const QRect hiddenPlace{520, 120, 90, 22};
    // The four hidden edits share one rectangle, as they are never laid out for the eye. They
    // carry the centre and radius of a four-point sphere, which Calculate reads back from EX, EY,
    // EZ and ERAD.
    AddHiddenSphereEdits(SphereInput, {hiddenPlace, hiddenPlace, hiddenPlace, hiddenPlace}, false);
    // Comes after the hidden edits are added, because EX to ERAD are among the members filled
    // here. InputEdits and BindHandlers rely on these pointers.
    HandOutSphereInputGroup(SphereInput, {GroupBox1, Rb_Normal, Rb_Punkteform, Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z,
                                          Ed_Norm_Rad, PointEdits, EX, EY, EZ, ERAD});

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 184, 624, 134}, QStringLiteral("Straight line"));
    Chb_PR = Make<CheckBox>(GroupBox2, "Chb_PR", {10, 22, 120, 20}, QStringLiteral("P-D-Form"));
    // One form is ticked from the start; the handlers in BindHandlers keep the two boxes from
    // being ticked together.
    Chb_PR->SetChecked(true);
    Chb_2P = Make<CheckBox>(GroupBox2, "Chb_2P", {10, 76, 120, 20}, QStringLiteral("2-P-Form"));
    static constexpr const char* kPdNames[6] = {"Ed_Eb_Norm_1", "Ed_Eb_Norm_2", "Ed_Eb_Norm_3",
                                                "Ed_Eb_Norm_4", "Ed_Eb_Norm_5", "Ed_Eb_Norm_6"};
    static constexpr const char* kTpNames[6] = {"Ed_P_Ax", "Ed_P_AY", "Ed_P_AZ", "Ed_P_BX", "Ed_P_BY", "Ed_P_BZ"};
    static constexpr const char* kRowLabels[4] = {"p:", "a:", "P1:", "P2:"};
    for (int row = 0; row < 4; ++row) {
        const int top = 20 + 27 * row;
        const QByteArray labelName = "Lbl_Gerade" + QByteArray::number(row + 1);
        Make<Label>(GroupBox2, labelName.constData(), {kColumns[0] - 28, top + 4, 26, 16},
                    QString::fromLatin1(kRowLabels[row]));
        for (int a = 0; a < 3; ++a) {
            // Both forms use the same index scheme: the first row of a form fills 0 to 2, the
            // second 3 to 5. For row 3 (P2) and a = 1 this gives 3 * 1 + 1 = 4, the edit Ed_P_BY.
            // LineEdits and Calculate depend on this order.
            const std::size_t k = static_cast<std::size_t>(3 * (row % 2) + a);
            if (row < 2)
                PointDirectionEdits[k] = Make<MaskEdit>(GroupBox2, kPdNames[k], {kColumns[a], top, 80, 22});
            else
                TwoPointEdits[k] = Make<MaskEdit>(GroupBox2, kTpNames[k], {kColumns[a], top, 80, 22});
        }
    }

    // The results take the window's whole width: the points of a sphere of the
    // largest numbers the fields take stand whole on their lines.
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 322, 624, 120}, QStringLiteral("Results"));
    Label13 = Make<Label>(GroupBox3, "Label13", {10, 22, 130, 16}, QStringLiteral("Intersection points:"));
    Lbl_SP1 = Make<Label>(GroupBox3, "Lbl_SP1", {140, 22, 476, 16});
    Lbl_SP2 = Make<Label>(GroupBox3, "Lbl_SP2", {140, 46, 476, 16});
    Lbl_Sehn_Laeng = Make<Label>(GroupBox3, "Lbl_Sehn_Laeng", {10, 80, 130, 16}, QStringLiteral("Chord length:"));
    Lbl_Sehne = Make<Label>(GroupBox3, "Lbl_Sehne", {140, 80, 476, 16});

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 446, 624, 48}, QStringLiteral("Display"));
    Chb_Fuellen = Make<CheckBox>(GroupBox4, "Chb_Fuellen", {10, 20, 190, 20}, QStringLiteral("Fill sphere"));
    Chb_Werte = Make<CheckBox>(GroupBox4, "Chb_Werte", {214, 20, 190, 20}, QStringLiteral("Show values"));
}

// Leaves out Ed_Norm_Rad, which gets a mask of its own in SetInputMasks. A new coordinate edit has
// to be entered here and in InputEdits.
std::vector<MaskEdit*> SphereLineWindow::CoordinateEdits() const {
    std::vector<MaskEdit*> edits = {Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z};
    edits.insert(edits.end(), PointEdits.begin(), PointEdits.end());
    edits.insert(edits.end(), PointDirectionEdits.begin(), PointDirectionEdits.end());
    edits.insert(edits.end(), TwoPointEdits.begin(), TwoPointEdits.end());
    return edits;
}

std::vector<MaskEdit*> SphereLineWindow::InputEdits() const {
    std::vector<MaskEdit*> edits = {Ed_Norm_X, Ed_Norm_Y, Ed_Norm_Z, Ed_Norm_Rad};
    edits.insert(edits.end(), PointEdits.begin(), PointEdits.end());
    edits.insert(edits.end(), PointDirectionEdits.begin(), PointDirectionEdits.end());
    edits.insert(edits.end(), TwoPointEdits.begin(), TwoPointEdits.end());
    return edits;
}

bool SphereLineWindow::TwoPointForm() const { return Chb_2P->Checked(); }

// With neither box ticked this yields the point-direction edits, the same form that Calculate then
// ticks.
std::vector<MaskEdit*> SphereLineWindow::LineEdits() const {
    const auto& e = TwoPointForm() ? TwoPointEdits : PointDirectionEdits;
    return {e.begin(), e.end()};
}

void SphereLineWindow::BindHandlers() {
    for (MaskEdit* e : InputEdits()) {
        // The edit is captured by value, so each handler keeps its own pointer after the loop has
        // ended.
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { NumberEditKeyDown(s, k, sh); };
    }
    // Enter from the last two-point edit goes back to the first edit.
    AddEnterJump(TwoPointEdits[5], Ed_Norm_X);
    BindSphereInputGroup(SphereInput, Chb_Punkte);
    for (MaskEdit* e : PointDirectionEdits) {
        // Clicking into an edit also chooses its line form, so the numbers being typed are the
        // ones Calculate uses.
        e->OnClick = [this](QObject* s) {
            SelectAllMaskEdit(s);
            Chb_PR->SetChecked(true);
            Chb_2P->SetChecked(false);
        };
    }
    for (MaskEdit* e : TwoPointEdits) {
        e->OnClick = [this](QObject* s) {
            SelectAllMaskEdit(s);
            Chb_2P->SetChecked(true);
            Chb_PR->SetChecked(false);
        };
    }
    // Acts only on a tick that was set. Unticking leaves the other box alone, so both can be off
    // for a while, and clearing the other box cannot start a chain between the two handlers.
    Chb_PR->OnClick = [this](QObject*) {
        if (Chb_PR->Checked()) Chb_2P->SetChecked(false);
    };
    Chb_2P->OnClick = [this](QObject*) {
        if (Chb_2P->Checked()) Chb_PR->SetChecked(false);
    };

    BindCommonCommands();
    GeradeDetails1->OnClick = [this](QObject* s) { GeradeDetails1Click(s); };
    BeispielDetailsGerade1->OnClick = [this](QObject* s) { BeispielDetailsGerade1Click(s); };
}

void SphereLineWindow::SetInputMasks() {
    SetEditMasks(CoordinateEdits(), kSphereCoordinateMask);
    SetEditMasks({Ed_Norm_Rad}, kSphereRadiusMask);
}

// Only empties the texts; hiding the result labels is left to ClearResults. Callers align the
// edits afterwards, since the texts have just been replaced.
void SphereLineWindow::ClearInputs() {
    SetInputMasks();
    for (MaskEdit* e : InputEdits()) e->SetText(QString());
    for (Label* l : {Lbl_SP1, Lbl_SP2, Lbl_Sehne}) l->SetCaption(QString());
}

void SphereLineWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"});
    // A fresh window starts without a layout, a black background or forced scaling, whatever an
    // earlier window left behind.
    LayoutChoice = BlackBackground = ForceShowScaling = 0;
    ClearInputs();
    AlignMaskEditNumbers(InputEdits());
}

void SphereLineWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    ClearInputs();
    AlignMaskEditNumbers(InputEdits());
    ClearResults();
}

void SphereLineWindow::ClearResults() {
    for (Label* l : {Lbl_SP1, Lbl_SP2, Lbl_Sehne}) {
        l->SetCaption(QString());
        l->SetVisible(false);
    }
    // The caption of the chord stays visible beside an empty result. It must be switched on here
    // because Calculate hides it when the line only touches the sphere.
    Lbl_Sehn_Laeng->SetVisible(true);
}

// Labels and flags are settled before the message appears, so whatever looks at them while it is
// shown finds no old result.
void SphereLineWindow::SphereUndefined(bool clearCut) {
    ClearResults();
    ResultValid = 0;
    if (clearCut) SphereLineCutFound = 0;
    ShowCatalogueMessage(kMsgNoSphere, {}, MsgDlgType::Error);
}

bool SphereLineWindow::SolveFourPoints() {
    // The solver gets the twelve coordinates and also fills the shared record
    // LineSphereFourPointWork.
    const FourPointSphere sphere = SolveFourPointSphere(ReadSpherePoints(SphereInput), LineSphereFourPointWork);
    if (!sphere.Defined) {
        // Zeros replace the centre and radius of a sphere computed earlier, which would otherwise
        // stay in the edits.
        ZeroSphereEdits(SphereInput);
        SphereUndefined(false);
        return false;
    }
    LineSphereCentre = sphere.Centre;
    LineSphereRadiusValue = static_cast<double>(sphere.Radius);
    // Calculate depends on this step: it takes centre and radius from the edits, not from the
    // variables set just above.
    ShowFourPointSphere(SphereInput, sphere);
    return true;
}

bool SphereLineWindow::LineDefined() {
    if (TwoPointForm()) {
        for (std::size_t k = 0; k < 3; ++k) {
            // One differing coordinate is enough. The comparison is made on the texts without
            // blanks, so padding from the alignment does not count as a difference.
            if (StripBlanks(TwoPointEdits[k]->Text()) != StripBlanks(TwoPointEdits[k + 3]->Text())) return true;
        }
        return false;
    }
    // For the point-direction form only a matters; p may be any point, the origin included.
    const double a[] = {static_cast<double>(ReadEdit(PointDirectionEdits[3])),
                        static_cast<double>(ReadEdit(PointDirectionEdits[4])),
                        static_cast<double>(ReadEdit(PointDirectionEdits[5]))};
    return AnyNonZero(a);
}

void SphereLineWindow::Calculate() {
    IntersectionX = IntersectionY = IntersectionZ = {};
    SphereLineCutFound = 1;
    // Starts as valid; an undefined sphere or line sets it back to 0 before Calculate returns.
    ResultValid = 1;
    // Whatever this Calculate comes to, nothing of the one before stays.
    ClearResults();
    if (!Chb_PR->Checked() && !Chb_2P->Checked()) Chb_PR->SetChecked(true);
    // Only the normal form is tested here. A four-point sphere is judged by SolveFourPoints after
    // the line check, so if both inputs are bad, that form reports the line and the normal form
    // the sphere.
    if (Rb_Normal->Checked() && ReadEdit(Ed_Norm_Rad) == 0) {
        SphereUndefined(true);
        return;
    }
    if (!LineDefined()) {
        ClearResults();
        ResultValid = 0;
        SphereLineCutFound = 0;
        ShowCatalogueMessage(kMsgNoLine, {QString()}, MsgDlgType::Error);
        return;
    }
    // ClearResults has hidden the result labels, so they are shown again before captions are set.
    // SolveFourPoints hides them once more if it fails.
    for (Label* l : {Lbl_SP1, Lbl_SP2, Lbl_Sehne, Lbl_Sehn_Laeng}) l->SetVisible(true);
    if (Rb_Punkteform->Checked() && !SolveFourPoints()) return;
    const bool four = Rb_Punkteform->Checked();
    // The cast gives both branches the common type QWidget that ReadEdit accepts.
    const SpaceVector centre = {static_cast<double>(ReadEdit(four ? static_cast<QWidget*>(EX) : Ed_Norm_X)),
                                static_cast<double>(ReadEdit(four ? static_cast<QWidget*>(EY) : Ed_Norm_Y)),
                                static_cast<double>(ReadEdit(four ? static_cast<QWidget*>(EZ) : Ed_Norm_Z))};
    const double v = static_cast<double>(ReadEdit(four ? static_cast<QWidget*>(ERAD) : Ed_Norm_Rad));
    SpaceVector p{}, a{};
    const std::vector<MaskEdit*> line = LineEdits();
    for (std::size_t k = 0; k < 3; ++k) {
        p[k] = static_cast<double>(ReadEdit(line[k]));
        a[k] = static_cast<double>(ReadEdit(line[k + 3]));
        // Turns P2 into a direction, and needs p[k] read first. P1 = 1/2/3 and P2 = 4/6/3 give a =
        // 3/4/0.
        if (TwoPointForm()) a[k] -= p[k];
    }
    const SphereLineOutcome out = IntersectSphereLine(centre, v, p, a);
    if (out.Cut) {
        IntersectionX = {out.First[0], out.Second[0]};
        IntersectionY = {out.First[1], out.Second[1]};
        IntersectionZ = {out.First[2], out.Second[2]};
        Lbl_SP1->SetCaption(out.FirstText);
        Lbl_SP2->SetCaption(out.SecondText);
        Lbl_Sehne->SetCaption(out.ChordText);
    } else {
        for (Label* l : {Lbl_SP1, Lbl_SP2, Lbl_Sehne}) l->SetCaption(QString());
        // A miss is a proper result: ResultValid stays 1 and only SphereLineCutFound drops to 0.
        // The text takes the place of the first point.
        Lbl_SP1->SetCaption(QStringLiteral("No intersection point"));
        SphereLineCutFound = 0;
    }
    // A touching line has a single point, so the second point and the chord with its caption are
    // hidden and Lbl_SP1 alone remains.
    if (out.Touches) {
        for (Label* l : {Lbl_Sehn_Laeng, Lbl_SP2, Lbl_Sehne}) l->SetVisible(false);
    }
}

void SphereLineWindow::GeradeDetails1Click(QObject* Sender) {
    (void)Sender;
    ShowDialogLineDetails(LineEdits(), TwoPointForm());
    // Gives the focus back to the panel after the details, but only if it can take it at that
    // moment.
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

}  // namespace kv
