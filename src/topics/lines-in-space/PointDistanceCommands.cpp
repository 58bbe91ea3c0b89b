/*
 * Opens the point distance dialog for a line window and runs its example. The button path checks
 * the line, records the relation in RelationCase, prepares the unseen sheet and creates the
 * dialog, whose handlers then read the line back from the open window. The example path sets
 * ExampleRunning and SubDialogExample before it calls the button path. That path then draws the
 * graph but leaves showing the dialog and releasing the line details to the example.
 */
#include "topics/lines-in-space/PointDistanceCommands.h"

#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineLegend.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr char16_t kMask[] = u"#999999,999;1; ";

// Tells the form by identity: the window is in two-point form only if it is the one the global
// points to.
bool TwoPoints(const LineFrame& window) { return &window == gLineTwoPointWindow; }

// A decimal text of the examples with the locale's separator.
QString ExampleText(const char* text) {
    QString s = QString::fromLatin1(text);
    // With a decimal comma "1.5" becomes "1,5", the form in which the user would type it.
    if (DecimalComma) s.replace(u'.', u',');
    return s;
}

void WriteEdits(const std::vector<MaskEdit*>& edits, std::initializer_list<const char*> texts) {
    SetEditMasks(edits, QString::fromUtf16(kMask));
    std::size_t k = 0;
    // The index isn't checked, so a caller must not pass more texts than edits.
    for (const char* text : texts) edits[k++]->SetText(ExampleText(text));
    AlignMaskEditNumbers(edits);
}

}  // namespace

void LinePointButtonClick(LineFrame& window, QObject* Sender) {
    (void)Sender;
    const bool two = TwoPoints(window);
    AlignMaskEditNumbers(window.LineEdits());
    window.Chb_Vektoren->SetChecked(false);
    if (!window.LineDefined()) return;
    Graph3DShowFunctionTerm = window.Chb_Werte->Checked() ? 1 : 0;
    // These two numbers select the line branch in the dialog's calculation, so they must be set
    // before its handlers run.
    RelationCase = two ? 5 : 2;
    // The sheet, unseen, holds the line's texts for the dialog's 3D scene.
    MakeUnseenLineSheet(window.LineEdits());
    CreateFormIfNeeded(gPointLineDistanceDialog);
    gPointLineDistanceDialog->SetCaption(two ? QStringLiteral("Distance of a point to the straight line")
                           : QStringLiteral("Distance of a point to a straight line"));
    if (ExampleRunning == 1) {
        // For the two-point example P is the midpoint of P1 = (2, 7, 1) and P2 = (1, 2, 3), so the
        // distance is 0. The other example has the cross product (-20, -9, -24) and a squared
        // direction length of 26, giving the square root of 1057 / 26, about 6.376.
        if (two) WriteEdits({gPointLineDistanceDialog->Ed_1, gPointLineDistanceDialog->Ed_2, gPointLineDistanceDialog->Ed_3}, {"1.5", "4.5", "2"});
        else WriteEdits({gPointLineDistanceDialog->Ed_1, gPointLineDistanceDialog->Ed_2, gPointLineDistanceDialog->Ed_3}, {"2", "3", "-1"});
        if (window.SubDialogExample == 1) gPointLineDistanceDialog->Btn_GraphClick(gPointLineDistanceDialog->Btn_Graph);
        else gPointLineDistanceDialog->Btn_BerechnenClick(gPointLineDistanceDialog->Btn_Berechnen);
    }
    if (window.SubDialogExample != 1) {
        ShowFormModal(gPointLineDistanceDialog, 1);
        ReleaseLineDetails();
    }
}

void LinePointExampleClick(LineFrame& window, QObject* Sender) {
    const bool two = TwoPoints(window);
    window.Chb_Werte->SetChecked(false);
    window.SubDialogExample = 1;
    ExampleRunning = 1;
    window.FocusTopPanel();
    if (two) WriteEdits(window.LineEdits(), {"2", "7", "1", "1", "2", "3"});
    else WriteEdits(window.LineEdits(), {"-1", "-1", "3", "-3", "4", "1"});
    LinePointButtonClick(window, Sender);
    // The result survives the activation below even with this flag cleared, because Btn_GraphClick
    // has set ClearResultOnActivate to 0.
    ExampleRunning = 0;
    window.SubDialogExample = 0;
    // Null when the line check ended the button path before the dialog was created.
    if (gPointLineDistanceDialog) ShowFormModal(gPointLineDistanceDialog, 1);
    if (two) Graph3DShowFunctionTerm = 0;
    ReleaseLineDetails();
}

}  // namespace kv
