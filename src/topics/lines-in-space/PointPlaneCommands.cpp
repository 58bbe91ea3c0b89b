// The one-plane windows with a point: "&Point" of the box "Distance Point -
// Plane" opens the point distance dialog for the window's plane, and
// "Example &Point" runs it with the example plane and point.
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/OnePlaneFrame.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr char16_t kMask[] = u"#999999,999;1; ";

// What one plane form brings to the dialog. Relation is stored in RelationCase, by which
// OpenerPlane later finds the plane window to read.
struct PointTask {
    int Relation;
    const char16_t* Caption;
    const char* Point[3];   // the example point
};

// By the plane form: point-direction, three points, normal, coordinate form.
constexpr PointTask kTasks[4] = {
    {8, u"Distance of a point to the plane", {"1", "-2", "2"}},
    {16, u"Distance of a point to the plane", {"1", "2", "3"}},
    {24, u"Distance from point to plane", {"1", "2", "3"}},
    {36, u"Distance of a point to the plane", {"1", "1", "1"}},
};

}  // namespace

// Serves both the button and the example. With ExampleRunning at 1 the point is filled in and one
// of the dialog's handlers runs at once; otherwise the user enters the point in the modal dialog.
void OnePlaneFrame::Btn_Abst_P_EClick(QObject* Sender) {
    (void)Sender;
    Chb_Normvektor->SetChecked(false);
    if (Chb_Vektoren) Chb_Vektoren->SetChecked(false);
    if (!CheckPlaneDefined()) return;
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    // PointPlaneLegendOf gives no texts without this window, so it is created before the dialog
    // can calculate or draw.
    CreateFormIfNeeded(gPlaneDetailsWindow);
    // The enum value is the table index, so the rows of kTasks must stay in the order of the input
    // forms.
    const PointTask& task = kTasks[static_cast<int>(member_.Input)];
    RelationCase = task.Relation;
    CreateFormIfNeeded(gPointLineDistanceDialog);
    gPointLineDistanceDialog->SetCaption(QString::fromUtf16(task.Caption));
    if (ExampleRunning == 1) {
        const std::vector<MaskEdit*> edits{gPointLineDistanceDialog->Ed_1, gPointLineDistanceDialog->Ed_2, gPointLineDistanceDialog->Ed_3};
        SetEditMasks(edits, QString::fromUtf16(kMask));
        for (std::size_t k = 0; k < 3; ++k) edits[k]->SetText(QString::fromLatin1(task.Point[k]));
        AlignMaskEditNumbers(edits);
        if (ExampleDialogGraph == 1) gPointLineDistanceDialog->Btn_GraphClick(gPointLineDistanceDialog->Btn_Graph);
        else gPointLineDistanceDialog->Btn_BerechnenClick(gPointLineDistanceDialog->Btn_Berechnen);
    }
    // In the graph example the dialog stays unshown here, because Beispiel1Click shows it after
    // clearing the flags.
    if (ExampleDialogGraph != 1 && gPointLineDistanceDialog) ShowFormModal(gPointLineDistanceDialog, 1);
    ReleasePlaneDetails();
}

// Both example flags must be 1 during the nested call and 0 again before the modal dialog opens,
// or a later click on the point button would still run as an example. The dialog pointer is tested
// because the nested call can return before creating it.
void OnePlaneFrame::Beispiel1Click(QObject* Sender) {
    Chb_Werte->SetChecked(false);
    ExampleDialogGraph = 1;
    PlaneExampleMode = 1;
    ExampleRunning = 1;
    WriteExamplePlane();
    Btn_Abst_P_EClick(Sender);
    ExampleRunning = 0;
    ExampleDialogGraph = 0;
    if (gPointLineDistanceDialog) ShowFormModal(gPointLineDistanceDialog, 1);
    PlaneExampleMode = 0;
}

}  // namespace kv
