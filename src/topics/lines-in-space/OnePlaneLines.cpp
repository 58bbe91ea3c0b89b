// The one-plane windows with a straight line: the buttons that open the
// relation dialog of a line in point-direction or two-point form beside the
// plane (distance of a parallel line, intersection point and angle), and the
// four examples that run them.
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/OnePlaneFrame.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr char16_t kMask[] = u"#999999,999;1; ";

// What each plane form gives its line dialogs: the relation of the
// point-direction distance task (the intersection task is two higher, the
// two-point tasks one higher) and the dialogs' captions.
struct LineTasks {
    // A base b takes the four numbers b to b + 3, so the entries below use 9 to 12, 17 to 20, 25
    // to 28 and 37 to 40. A new base must keep clear of these ranges and needs its own cases in
    // ExampleLine.
    int Distance;
    const char16_t* Captions[4];   // point-direction distance, intersection; two-point distance, intersection
};

// Indexed by the numeric value of member_.Input, so the entries must follow the order of the
// PlaneInputForm enumerators; a swap would give a window the relation numbers and captions of
// another plane form.
constexpr LineTasks kTasks[4] = {
    {9,
     {u"Distance of straight line in P-D-Form and plane in P-D-Form",
      u"Intersection point of straight line in P-D-Form and Plane in P-D-Form",
      u"Distance of straight line in 2P-Form and plane in P-D-Form",
      u"Intersection point of straight line in 2P-Form and Plane in P-D-Form"}},
    {17,
     {u"Distance of straight line in P-D-Form and plane in 3P-Form",
      u"Intersection point of straight line in P-D-Form and Plane in 3P-Form",
      u"Distance of straight line in 2P-Form and plane in 3P-Form",
      u"Intersection point of line in 2P-Form and plane in 3P-Form"}},
    {25,
     {u"Distance of straight line in P-D-Form and Plane in N-Form",
      u"Intersection point of straight line in P-D-Form and Plane in N-Form",
      u"Distance of straight line in 2P-Form and Plane in N-Form",
      u"Intersection point of straight line in 2P-Form and Plane in N-Form"}},
    {37,
     {u"Distance of straight line in P-D-Form and plane in coordinate form",
      u"Intersection point of straight line in P-D-Form and plane in Coordinate-Form",
      u"Distance of straight line in 2P-Form and plane in Coordinate-Form",
      u"Intersection point of straight line in 2P-Form and plane in coordinate form"}},
};

// The example line of a task: r1 and a, or P1 and P2, in edit order.
std::array<double, 6> ExampleLine(int relation) {
    // The bases are odd, so odd numbers hold r1 and a, even ones P1 and P2: 9 gives r1 = (2, -2,
    // 1) and a = (3, 1, 1), while 10 gives P1 = (1, 2, 1) and P2 = (1, 0, 2). A number without a
    // case yields six zeros.
    switch (relation) {
    case 9: return {2, -2, 1, 3, 1, 1};
    case 11: return {-3, 3, -5, 1, -4, 5};
    case 17: case 19: case 27: return {1, 2, 2, 1, 1, 1};
    case 25: return {-2, -14, 11, 6.5, 1, -1};
    case 37: return {1, 0, 1, 0, 1, 0};
    case 39: return {1, -3, 1, 4, 6, 1};
    case 10: case 12: return {1, 2, 1, 1, 0, 2};
    case 18: return {1, 2, -2, 4, -4, 0};
    case 20: return {1, 2, -2, -2, -3, -2};
    case 26: case 28: return {-1, 2, 4, -3, 4, 5};
    case 38: return {1, 1, 1, 1, 1, 2};
    case 40: return {2, 2, 1, 1, 0, 2};
    default: return {};
    }
}

}  // namespace

// Shared by both buttons and the examples. The globals RelationCase and Graph3DShowFunctionTerm
// are written before the line dialog is created and before one of its handlers is called from
// here.
void OnePlaneFrame::OpenLineDialog(bool intersection) {
    // Chb_Vektoren may be null and is tested; Chb_Normvektor is used directly, so a window must
    // have created it.
    if (Chb_Vektoren) Chb_Vektoren->SetChecked(false);
    Chb_Normvektor->SetChecked(false);
    // An undefined plane ends the call before a dialog exists, which is why LineExampleClick tests
    // its pointer afterwards.
    if (!CheckPlaneDefined()) return;
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    CreateFormIfNeeded(gPlaneDetailsWindow);
    const LineTasks& tasks = kTasks[static_cast<int>(member_.Input)];
    const bool twoPoints = (intersection ? Rg_Form2 : Rg_Form1)->ItemIndex() == 1;
    // The number counts the task first (+2) and the line form second (+1), but the caption index
    // does the reverse. An intersection with a two-point line on base 25 gives 25 + 2 + 1 = 28 and
    // caption 2 + 1 = 3; a two-point distance gives 26 and caption 2.
    RelationCase = tasks.Distance + (intersection ? 2 : 0) + (twoPoints ? 1 : 0);
    const QString caption = QString::fromUtf16(tasks.Captions[(twoPoints ? 2 : 0) + (intersection ? 1 : 0)]);
    LineRelationDialog* dialog = nullptr;
    if (twoPoints) {
        CreateFormIfNeeded(gPlaneLineTwoPointWindow);
        dialog = gPlaneLineTwoPointWindow;
    } else {
        CreateFormIfNeeded(gPlaneLinePointDirectionWindow);
        dialog = gPlaneLinePointDirectionWindow;
    }
    dialog->SetCaption(caption);
    if (ExampleRunning == 1) {
        // The loop below indexes six edits without a check, so LineEdits must return at least six,
        // in the order r1, a or P1, P2.
        const std::vector<MaskEdit*> edits = dialog->LineEdits();
        SetEditMasks(edits, QString::fromUtf16(kMask));
        const std::array<double, 6> line = ExampleLine(RelationCase);
        for (std::size_t k = 0; k < 6; ++k) edits[k]->SetText(FloatToStr(line[k]));
        AlignMaskEditNumbers(edits);
        if (ExampleDialogGraph == 1) dialog->Btn_GraphClick(dialog->Btn_Graph);
        else dialog->Btn_BerechnenClick(dialog->Btn_Berechnen);
    }
    // With ExampleDialogGraph set, the graph handler has already run and LineExampleClick shows
    // the dialog itself, so showing it here would open it twice.
    if (ExampleDialogGraph != 1) ShowFormModal(dialog, 1);
    ReleasePlaneDetails();
}

void OnePlaneFrame::Btn_SPClick(QObject* Sender) {
    (void)Sender;
    OpenLineDialog(true);
}

void OnePlaneFrame::Btn_Abst_G_EClick(QObject* Sender) {
    (void)Sender;
    OpenLineDialog(false);
}

void OnePlaneFrame::LineExampleClick(QObject* Sender) {
    // A sender other than these three items means the distance of a line in point-direction form.
    const bool intersection = Sender == Beispiel2 || Sender == Beispiel3;
    const bool twoPoints = Sender == Beispiel3 || Sender == Beispiel5;
    PlaneExampleMode = 1;
    ExampleRunning = 1;
    ExampleDialogGraph = 1;
    WriteExamplePlane();
    (intersection ? Rg_Form2 : Rg_Form1)->SetItemIndex(twoPoints ? 1 : 0);
    // OpenLineDialog takes the line form from the radio group, so the item index has to be set
    // before this call.
    OpenLineDialog(intersection);
    if (member_.Input != PlaneInputForm::Coordinate) ExampleRunning = 0;
    ExampleDialogGraph = 0;
    // The casts give both branches one type; pointers to two different derived classes have no
    // common type in a conditional expression.
    LineRelationDialog* dialog = twoPoints ? static_cast<LineRelationDialog*>(gPlaneLineTwoPointWindow) : static_cast<LineRelationDialog*>(gPlaneLinePointDirectionWindow);
    if (dialog) ShowFormModal(dialog, 1);
    ExampleRunning = 0;
    PlaneExampleMode = 0;
}

}  // namespace kv
