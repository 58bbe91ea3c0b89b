// Graph window: the three display switches of the construction, auxiliary
// lines, object labels and reference points. Each click flips its flag,
// puts the action of the next click into the menu caption and the button
// hint, and redraws the object layer.
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/DisplaySwitches.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"

namespace kv {

// Button and menu item of a switch share one handler, so text and flag cannot drift apart between
// them. The six controls must already exist here.
void GraphWindow::BindDisplaySwitches() {
    Btn_Hilfslinien->OnClick = [this](QObject* s) { Btn_HilfslinienClick(s); };
    M_Hilfslinien->OnClick = [this](QObject* s) { Btn_HilfslinienClick(s); };
    Btn_Beschrift->OnClick = [this](QObject* s) { Btn_BeschriftClick(s); };
    M_Beschrift->OnClick = [this](QObject* s) { Btn_BeschriftClick(s); };
    Btn_Referenz->OnClick = [this](QObject* s) { Btn_ReferenzClick(s); };
    M_Referenz->OnClick = [this](QObject* s) { Btn_ReferenzClick(s); };
}

// Brings the texts in line with the flags without flipping a flag or redrawing. A text names the
// next action: with labels shown it reads "Hide object label".
void GraphWindow::ShowDisplaySwitchActions() {
    const QString labels = ShowObjectLabels ? QStringLiteral("Hide object label") : QStringLiteral("Show object label");
    M_Beschrift->SetCaption(labels);
    Btn_Beschrift->SetHint(labels);
    // This flag has the opposite sense to ShowObjectLabels: set means hidden, so the set case
    // offers "Show".
    const QString points =
        ReferencePointsHidden ? QStringLiteral("Show reference points") : QStringLiteral("Hide reference points");
    M_Referenz->SetCaption(points);
    Btn_Referenz->SetHint(points);
    if (AuxObjectsMode) {
        const QString lines = AuxLinesHidden ? QStringLiteral("Show auxiliary lines") : QStringLiteral("Hide auxiliary lines");
        M_Hilfslinien->SetCaption(lines);
        Btn_Hilfslinien->SetHint(lines);
    }
}

// Two flags of opposite sense stand behind this switch: AuxLinesHidden in AuxObjectsMode,
// AuxLinesVisible otherwise. AuxLinesVisible = 1 becomes 0 and the text turns to "Show auxiliary
// lines".
void GraphWindow::Btn_HilfslinienClick(QObject* Sender) {
    QString text;
    if (AuxObjectsMode) {
        // The called method redraws.
        if (AuxLinesHidden == 1) {
            BitBtn2Click(Sender);
            text = QStringLiteral("Hide auxiliary lines");
        } else {
            BitBtn1Click(Sender);
            text = QStringLiteral("Show auxiliary lines");
        }
        M_Hilfslinien->SetCaption(text);
        Btn_Hilfslinien->SetHint(text);
        // Leaves before the redraw at the end, which would otherwise paint a second time.
        return;
    }
    if (AuxLinesVisible == 1) {
        AuxLinesVisible = 0;
        text = QStringLiteral("Show auxiliary lines");
    } else {
        AuxLinesVisible = 1;
        text = QStringLiteral("Hide auxiliary lines");
    }
    M_Hilfslinien->SetCaption(text);
    Btn_Hilfslinien->SetHint(text);
    MausOperation(Sender);
}

void GraphWindow::BitBtn1Click(QObject* Sender) {
    HideAllAuxLines();
    // The lines are switched even without objects; only the redraw is skipped. The null test has
    // to come before isEmpty.
    if (ObjectNames && !ObjectNames->isEmpty()) MausOperation(Sender);
}

void GraphWindow::BitBtn2Click(QObject* Sender) {
    ShowAllAuxLines();
    if (ObjectNames && !ObjectNames->isEmpty()) MausOperation(Sender);
}

void GraphWindow::Btn_BeschriftClick(QObject* Sender) {
    QString text;
    if (ShowObjectLabels == 1) {
        ShowObjectLabels = 0;
        text = QStringLiteral("Show object label");
    } else {
        ShowObjectLabels = 1;
        text = QStringLiteral("Hide object label");
    }
    Btn_Beschrift->SetHint(text);
    M_Beschrift->SetCaption(text);
    // Needs the new flag value, so it follows the flip and precedes the redraw.
    UpdatePickerPositions();
    MausOperation(Sender);
    M_Menue->update();
}

void GraphWindow::Btn_ReferenzClick(QObject* Sender) {
    QString text;
    // The flag is read once, before the call, so the text follows from the branch taken.
    if (ReferencePointsHidden == 1) {
        Button103Click(Sender);
        text = QStringLiteral("Hide reference points");
    } else {
        Button105Click(Sender);
        text = QStringLiteral("Show reference points");
    }
    M_Referenz->SetCaption(text);
    Btn_Referenz->SetHint(text);
    UpdatePickerPositions();
    // Needed here because Button103Click and Button105Click, unlike BitBtn1Click and BitBtn2Click,
    // do not call MausOperation themselves.
    MausOperation(Sender);
    M_Menue->update();
}

void GraphWindow::Button103Click(QObject* Sender) {
    (void)Sender;
    ShowAllReferencePoints();
}

// Leaves caption, hint and picker positions alone; Btn_ReferenzClick takes care of them
// afterwards.
void GraphWindow::Button105Click(QObject* Sender) {
    (void)Sender;
    HideAllReferencePoints();
}

}  // namespace kv
