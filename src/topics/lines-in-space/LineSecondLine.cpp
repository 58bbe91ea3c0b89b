// "&2. Line" of the line windows and their examples of a second line in
// point-direction form and through two points.
#include "core/forms/NumberFields.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/SecondLineDialog.h"
#include "topics/lines-in-space/LineLegend.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr char16_t kMask[] = u"#999999,999;1; ";

// Left fills the first three edits and Right the last three, so Right is a direction or a second
// point depending on the form of the line.
struct LineTexts {
    const char* Left[3];
    const char* Right[3];
};

// The example: the window's line and the dialog's line (point, direction).
constexpr LineTexts kExampleOfPointDirection{{"0", "-1", "3"}, {"-3", "4", "1"}};
constexpr LineTexts kExampleOfTwoPoints{{"2", "7", "1"}, {"1", "2", "3"}};
// Meets the window's example line in (0, -1, 3): from (-1, -1, 3), half of the direction (2, 0, 0)
// leads there.
constexpr LineTexts kDialogOfPointDirection{{"-1", "-1", "3"}, {"2", "0", "0"}};
constexpr LineTexts kDialogOfTwoPoints{{"-1", "2", "4"}, {"-3", "4", "5"}};
// The example of a second line through two points: the window's line and the
// dialog's points P1, P2.
constexpr LineTexts kTwoPointExampleOfPointDirection{{"-1", "-1", "3"}, {"-3", "4", "1"}};
constexpr LineTexts kTwoPointExampleOfTwoPoints{{"2", "7", "1"}, {"1", "2", "3"}};
// Skew to the window's example line: the directions (-3, 4, 1) and (0, -2, 1) give k = (6, 3, 6)
// of length 9, and w = (2, 3, -2) gives w . k = 9, so the distance is 1.
constexpr LineTexts kTwoPointDialogOfPointDirection{{"1", "2", "1"}, {"1", "0", "2"}};
// P1 is also the second point of the window's example line, so the two lines meet in (1, 2, 3).
constexpr LineTexts kTwoPointDialogOfTwoPoints{{"1", "2", "3"}, {"1", "0", "2"}};

// Needs at least six edits, in the order of LineEdits. The numbers are aligned last, once the
// texts are in place.
void WriteLine(const std::vector<MaskEdit*>& edits, const LineTexts& texts) {
    SetEditMasks(edits, QString::fromUtf16(kMask));
    for (std::size_t k = 0; k < 3; ++k) {
        edits[k]->SetText(QString::fromLatin1(texts.Left[k]));
        edits[k + 3]->SetText(QString::fromLatin1(texts.Right[k]));
    }
    AlignMaskEditNumbers(edits);
}

}  // namespace

// Serves both the user's click and the examples. An undefined line ends it before the scene
// settings, the sheet or a dialog are touched, though the vectors box is already cleared by then.
void LineFrame::Btn_Abst_G_GClick(QObject* Sender) {
    AlignMaskEditNumbers(LineEdits());
    Chb_Vektoren->SetChecked(false);
    if (!LineDefined()) return;
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    // The first line's sheet, unseen, keeps this line for the scene of the
    // dialog, whose Graph button makes the sheet of the second line.
    MakeUnseenFirstLineSheet(LineEdits());
    if (Rg_Form->ItemIndex() == 1) {
        OpenTwoPointLineDialog(Sender);
        return;
    }
    // Set before the dialog is created and calculates, so that the case is in place for whatever
    // the dialog does with it.
    RelationCase = TwoPoints() ? kRelationSecondLineOfTwoPoints : kRelationSecondLineOfPointDirection;
    CreateFormIfNeeded(gSecondLineDialog);
    gSecondLineDialog->SetCaption(TwoPoints() ? QStringLiteral("Distance of a straight line in P-D-Form and a straight line in 2-P-Form")
                                   : QStringLiteral("Distance of 2 straight lines in P-D-Form"));
    if (ExampleRunning == 1) {
        WriteLine(gSecondLineDialog->LineEdits(), TwoPoints() ? kDialogOfTwoPoints : kDialogOfPointDirection);
        // A run from RunSecondLineExample goes straight to the graph; an example without that flag
        // only calculates.
        if (SubDialogExample == 1) gSecondLineDialog->Btn_GraphClick(gSecondLineDialog->Btn_Graph);
        else gSecondLineDialog->Btn_BerechnenClick(Sender);
    }
    // In a run from RunSecondLineExample both steps are left to that method, which shows the
    // dialog after it has reset the flags. Otherwise the first line's details are released only
    // after the modal call returns, as the dialog's scene uses them.
    if (SubDialogExample != 1) {
        if (gSecondLineDialog) ShowFormModal(gSecondLineDialog, 1);
        ReleaseFirstLineDetails();
    }
}

// Takes the same path as the point-direction branch of Btn_Abst_G_GClick, which has already
// checked the line and made its unseen sheet. Calling it alone would skip both.
void LineFrame::OpenTwoPointLineDialog(QObject* Sender) {
    RelationCase = TwoPoints() ? 6 : 4;
    CreateFormIfNeeded(gPlaneLineTwoPointWindow);
    gPlaneLineTwoPointWindow->SetCaption(TwoPoints() ? QStringLiteral("Distance of 2 straight lines in 2-P-Form")
                                   : QStringLiteral("Distance of a line in P-D-Form and a line in 2-P-Form"));
    if (ExampleRunning == 1) {
        WriteLine(gPlaneLineTwoPointWindow->LineEdits(), TwoPoints() ? kTwoPointDialogOfTwoPoints : kTwoPointDialogOfPointDirection);
        if (SubDialogExample == 1) gPlaneLineTwoPointWindow->Btn_GraphClick(gPlaneLineTwoPointWindow->Btn_Graph);
        else gPlaneLineTwoPointWindow->Btn_BerechnenClick(Sender);
    }
    if (SubDialogExample != 1) {
        if (gPlaneLineTwoPointWindow) ShowFormModal(gPlaneLineTwoPointWindow, 1);
        ReleaseFirstLineDetails();
    }
}

// The flags must be set before the click, since the click handler reads them to fill the dialog
// and to hold back its modal display. The item of Rg_Form then selects which dialog opens.
void LineFrame::RunSecondLineExample(QObject* Sender, bool twoPointLine) {
    Chb_Werte->SetChecked(!twoPointLine);
    SubDialogExample = 1;
    PlaneExampleMode = 1;
    ExampleRunning = 1;
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    if (twoPointLine) WriteLine(LineEdits(), TwoPoints() ? kTwoPointExampleOfTwoPoints : kTwoPointExampleOfPointDirection);
    else WriteLine(LineEdits(), TwoPoints() ? kExampleOfTwoPoints : kExampleOfPointDirection);
    Rg_Form->SetItemIndex(twoPointLine ? 1 : 0);
    Btn_Abst_G_GClick(Sender);
    // Cleared before the dialog is shown, so that clicks made while it is open no longer count as
    // part of the example. PlaneExampleMode stays 1 until the dialog closes, because it governs
    // the look of the results.
    ExampleRunning = 0;
    SubDialogExample = 0;
    if (twoPointLine) {
        if (gPlaneLineTwoPointWindow) ShowFormModal(gPlaneLineTwoPointWindow, 1);
    } else if (gSecondLineDialog) {
        ShowFormModal(gSecondLineDialog, 1);
    }
    PlaneExampleMode = 0;
    // The point-direction example had checked Chb_Werte, which set this to 1 in the click handler;
    // a two-point window takes it back, while a point-direction window leaves it as it is.
    if (TwoPoints()) Graph3DShowFunctionTerm = 0;
    ReleaseFirstLineDetails();
}

void LineFrame::Beispiel21Click(QObject* Sender) { RunSecondLineExample(Sender, false); }

void LineFrame::Beispiel31Click(QObject* Sender) { RunSecondLineExample(Sender, true); }

}  // namespace kv
