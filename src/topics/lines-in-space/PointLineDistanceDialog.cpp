// The point distance dialog: controls, creation, activation and the calculation.
#include "topics/lines-in-space/PointLineDistanceDialog.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/planes/OnePlaneFrame.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr char16_t kMask[] = u"#999999,999;1; ";
constexpr EditMaskRow kMasks[] = {{u"Ed_1 Ed_2 Ed_3", kMask}};

TopicFrameValues DialogValues() {
    return {.LayoutShift = 0,
            .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_1 Ed_2 Ed_3",
            .FocusPanel = nullptr,
            .Name = "Form45",
            .Masks = kMasks};
}

// A text that is no number raises ConvertError. Btn_BerechnenClick catches it silently, while the
// scene step of Btn_GraphClick shows its message.
double ReadEdit(const MaskEdit* edit) { return static_cast<double>(StrToFloat(edit->Text().trimmed())); }

SpacePoint ReadPoint(const MaskEdit* x, const MaskEdit* y, const MaskEdit* z) {
    return {ReadEdit(x), ReadEdit(y), ReadEdit(z)};
}

// Prefers the point-direction window when both are open. OpenerLine tests in the same order, and
// the two must agree.
LineFrame* OpenLineWindow() {
    if (gLinePointDirectionWindow) return gLinePointDirectionWindow;
    if (gLineTwoPointWindow) return gLineTwoPointWindow;
    return nullptr;
}

// The "Show values" boxes of the open line and plane windows, in the order
// gLinePointDirectionWindow, gLineTwoPointWindow, gPlanePointDirectionWindow, gPlaneThreePointWindow, gPlaneNormalWindow, gPlaneCoordinateWindow.
std::vector<CheckBox*> OpenerValueBoxes() {
    // FormCreate copies the states in this order, so the order counts when several windows are
    // open and their boxes differ.
    std::vector<CheckBox*> boxes;
    for (LineFrame* w : {static_cast<LineFrame*>(gLinePointDirectionWindow), static_cast<LineFrame*>(gLineTwoPointWindow)})
        if (w) boxes.push_back(w->Chb_Werte);
    for (OnePlaneFrame* w : PointPlaneWindows())
        if (w) boxes.push_back(w->Chb_Werte);
    return boxes;
}

// The caption starts as the label's own object name. The sheet compares the two to tell that
// nothing has been computed yet, so another starting text would be printed as a result.
Label* ResultLabel(QWidget* parent, const char* name, QRect bounds) {
    return Make<Label>(parent, name, bounds, QString::fromLatin1(name));
}

}  // namespace

// Returns the line as point and direction whichever window is open, and false, with both arguments
// untouched, when there is none. A ConvertError may leave the point already written.
bool OpenerLine(SpacePoint& point, SpacePoint& direction) {
    if (gLinePointDirectionWindow) {
        point = ReadPoint(gLinePointDirectionWindow->Ed_1, gLinePointDirectionWindow->Ed_2, gLinePointDirectionWindow->Ed_3);
        direction = ReadPoint(gLinePointDirectionWindow->Ed_4, gLinePointDirectionWindow->Ed_5, gLinePointDirectionWindow->Ed_6);
        return true;
    }
    if (gLineTwoPointWindow) {
        // In this window Ed_4 to Ed_6 hold the first point, whereas in the point-direction window
        // the same names hold the direction.
        point = ReadPoint(gLineTwoPointWindow->Ed_4, gLineTwoPointWindow->Ed_5, gLineTwoPointWindow->Ed_6);
        const SpacePoint second = ReadPoint(gLineTwoPointWindow->Ed_7, gLineTwoPointWindow->Ed_8, gLineTwoPointWindow->Ed_9);
        // P1 = (2, 7, 1) and P2 = (1, 2, 3) give the direction (-1, -5, 2). Equal points give a
        // zero direction, which PointFromLine reports as invalid.
        direction = {second[0] - point[0], second[1] - point[1], second[2] - point[2]};
        return true;
    }
    return false;
}

PointLineDistanceDialog::PointLineDistanceDialog(QWidget* parent) : TopicFrame(parent, DialogValues()) {
    SetCaption(QStringLiteral("Form45"));
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    // Both members point to the same menu item.
    Drucken12 = PrintMenu = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    Ausdrucken1 = Make<MenuItem>(Drucken12, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    N1 = Make<MenuItem>(Drucken12, "N1", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Beenden1->OnClick = [this](QObject*) { Close(); };
    const ReportRequest sheet{ReportForm::Results, kReportPointDistance, 2};
    Ausdrucken1->SetEnabled(ReportBuilt(sheet));
    // The request is captured by value because the local variable is gone by the time the item is
    // clicked.
    Ausdrucken1->OnClick = [sheet](QObject*) { PrintReport(sheet); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };

    SetClientSize(367, 337);
    QWidget* c = Client();
    Pan_Oben = MakeTopicPanel(c, "Pan_Oben", {0, 0, 367, 282});
    Pan_Unten = MakeTopicPanel(c, "Pan_Unten", {0, 282, 367, 55}, Align::None, true);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 345, 145}, QStringLiteral("Point coordinates"));
    Label* p = Make<Label>(GroupBox1, "Label1", {60, 78, 20, 24}, QStringLiteral("P"));
    QFont big = p->font();
    big.setPixelSize(16);
    big.setBold(true);
    p->setFont(big);
    // With autosizing off, the bounds are set once more, so the label keeps its planned place
    // whatever the larger font did to its size.
    p->SetAutoSize(false);
    p->setGeometry(60, 78, 20, 24);
    static constexpr const char* kAxisNames[] = {"Label7", "Label6", "Label5"};
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    // The edits are children of Pan_Oben, not of GroupBox1, so their bounds count from the panel:
    // the x label at 46 inside the box, whose top is 8, lies at 54, beside the edit at 56. The box
    // must be created first, as later siblings are stacked above it.
    MaskEdit** edits[] = {&Ed_1, &Ed_2, &Ed_3};
    static constexpr const char* kEditNames[] = {"Ed_1", "Ed_2", "Ed_3"};
    for (int r = 0; r < 3; ++r) {
        Label* axis = Make<Label>(GroupBox1, kAxisNames[r], {110, 46 + 32 * r, 20, 24}, QString::fromLatin1(kAxes[r]));
        axis->setFont(big);
        axis->SetAutoSize(false);
        axis->setGeometry(110, 46 + 32 * r, 20, 24);
        *edits[r] = Make<MaskEdit>(Pan_Oben, kEditNames[r], {141, 56 + 32 * r, 65, 19});
    }
    QWidget::setTabOrder(Ed_1, Ed_2);
    QWidget::setTabOrder(Ed_2, Ed_3);
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 160, 345, 49}, QStringLiteral("Result"));
    Lbl_Ergebnis = ResultLabel(GroupBox2, "Lbl_Ergebnis", {16, 20, 130, 18});
    Lbl_Wert = ResultLabel(GroupBox2, "Lbl_Wert", {149, 20, 190, 18});
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 216, 345, 41}, QStringLiteral("Graph - Options"));
    Chb_Hilfslinien = Make<CheckBox>(GroupBox3, "Chb_Hilfslinien", {16, 16, 110, 20}, QStringLiteral("Auxiliary line"));
    Chb_Werte = Make<CheckBox>(GroupBox3, "Chb_Werte", {136, 16, 110, 20}, QStringLiteral("Show values"));
    // Hidden, but still in use: FormCreate fills it from the windows behind, and Btn_GraphClick
    // reads it to set Graph3DShowFunctionTerm.
    Chb_Werte->SetVisible(false);
    Chb_Werte->OnClick = [this](QObject* Sender) { Chb_WerteClick(Sender); };

    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {12, 15, 95, 25}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {134, 15, 95, 25}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {257, 15, 95, 25}, QStringLiteral("&Abort"));
    Btn_Fertig->SetModalResult(mrAbort);
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    // A click on the free area of the lower panel calculates as well.
    Pan_Unten->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };

    const std::vector<MaskEdit*> all{Ed_1, Ed_2, Ed_3};
    BindNumberEdits(all, false);
    // Enter in the last coordinate leads back to the first, so a new point can be typed straight
    // away.
    AddEnterJump(Ed_3, Ed_1);
}

SpacePoint PointLineDistanceDialog::PointP() const { return ReadPoint(Ed_1, Ed_2, Ed_3); }

void PointLineDistanceDialog::FormCreate() {
    TopicFrame::FormCreate();
    for (CheckBox* box : OpenerValueBoxes()) Chb_Werte->SetChecked(box->Checked());
    // Read after the loop, when the box has taken over the state of the open windows.
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    // Makes the first activation clear the result labels, unless an example or the graph button
    // has reset the flag by then.
    ClearResultOnActivate = 1;
}

void PointLineDistanceDialog::FormActivate() {
    AlignMaskEditNumbers({Ed_1, Ed_2, Ed_3});
    // Must come before the test below: an example has computed its result before the dialog is
    // shown, and clearing would wipe it out. ExampleRunning is then ended here, so it protects one
    // activation, while ClearResultOnActivate stays 0 for later ones, such as the return from the
    // 3D window.
    if (ExampleRunning == 1) ClearResultOnActivate = 0;
    if (ClearResultOnActivate == 1) ClearFields(this, {Lbl_Ergebnis, Lbl_Wert});
    ExampleRunning = 0;
    TopicFrame::FormActivate();
}

void PointLineDistanceDialog::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    // Callers test this pointer before they show or read the dialog, so it must not outlive the
    // window.
    if (gPointLineDistanceDialog == this) gPointLineDistanceDialog = nullptr;
}

void PointLineDistanceDialog::Chb_WerteClick(QObject* Sender) {
    (void)Sender;
    for (CheckBox* box : OpenerValueBoxes())
        if (box->Checked() != Chb_Werte->Checked()) box->SetChecked(Chb_Werte->Checked());
}

// Branches on RelationCase, which the opening window has set: 2 and 5 measure to a line, the plane
// cases to a plane. Another number does nothing. Btn_GraphClick calls this first, so the labels
// match the scene it goes on to draw.
void PointLineDistanceDialog::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers({Ed_1, Ed_2, Ed_3});
    double distance = 0;
    try {
        if (RelationCase == 2 || RelationCase == 5) {
            SpacePoint point, direction;
            if (!OpenLineWindow() || !OpenerLine(point, direction)) return;
            const PointLineOutcome outcome = PointFromLine(point, direction, PointP());
            // A line without direction shows no message; the labels keep what they showed before.
            if (!outcome.Valid) return;
            distance = outcome.Distance;
        } else if (PointPlaneCase(RelationCase)) {
            PlaneValues plane;
            if (!OpenerPlane(RelationCase, plane)) return;
            const PointPlaneOutcome outcome = PointFromPlane(plane, PointP());
            if (!outcome.Valid) return;
            distance = outcome.Distance;
        } else {
            return;
        }
    } catch (const ConvertError&) {
        // A text that is no number leaves the result as it was.
        return;
    }
    // Both labels are written only here, after every check has passed, so text and value belong to
    // the same calculation. A distance of 1.5 is shown with three decimals, as 1.500 where the
    // separator is a point.
    Lbl_Ergebnis->SetCaption(QStringLiteral("Distance is : "));
    Lbl_Wert->SetCaption(QStringLiteral("d = ") + FloatToStrF(distance, ffFixed, 10, 3));
}

}  // namespace kv
