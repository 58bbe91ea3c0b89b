/*
 * Builds a form of twelve coordinate rows, fills it from the shared topic points and writes them
 * back on OK. FormCreate finds the open panel, asks PolygonPointRowsFor for its rows, hides the
 * rest and keeps the number in rows_, which OK needs later to tell typed rows from hidden ones.
 * Coordinates are written to the edits and read back through the same shown_ object. OK runs in a
 * fixed order: convert, check, store, move the pickers, redraw, close.
 */
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Events.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/geometry/graph-topics/PolygonPointRows.h"
#include "topics/geometry/graph-topics/PlaneMotionsPanel.h"
#include "topics/geometry/graph-topics/AffineMapsPanel.h"

namespace kv {

namespace {

// Equals the 32 pixels per row in PolygonPointBevelHeight; the two must change together or the
// frame no longer fits the rows.
constexpr int kRowPitch = 32;

// The polygon panel that is open, with what the rows depend on.
struct OpenPanel {
    PolygonPanel panel = PolygonPanel::None;
    PlaneMotion motion = PlaneMotion::Similarity;
    int count = 0;
};

// The first match wins, so the order decides if several panels are open. Affine maps pass a motion
// only to fill the field, as their rows do not depend on it. The last two panels leave count at 0
// because their rows come from PointCount.
OpenPanel FindOpenPanel() {
    if (gPlaneMotionsPanel) return {PolygonPanel::PlaneMotions, gPlaneMotionsPanel->Motion(), gPlaneMotionsPanel->Spin_Anzahl->Value()};
    if (gAffineMapsPanel) return {PolygonPanel::AffineMaps, PlaneMotion::Similarity, gAffineMapsPanel->Spin_Anzahl->Value()};
    if (ParameterFormOfMode(kModeVectorAddition)) return {PolygonPanel::VectorAddition};
    if (ParameterFormOfMode(kModeParabolaThreePoints)) return {PolygonPanel::ParabolaThreePoints};
    return {};
}

}  // namespace

PolygonPointsDialog::PolygonPointsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form327"));
    SetCaption(QStringLiteral("Point coordinates"));
    SetBorderStyle(BorderStyle::Dialog);
    SetStayOnTop(true);
    SetPosition(FormPosition::ScreenCenter);
    KeyPreview = true;
    SetClientSize(250, 477);
    Bevel1 = Make<Bevel>(this, "Bevel1", {8, 8, 234, PolygonPointBevelHeight(12)});
    for (std::size_t row = 0; row < 12; ++row) {
        const int top = 24 + kRowPitch * static_cast<int>(row);
        const QByteArray number = QByteArray::number(static_cast<int>(row) + 1);
        // Builds the object names Lbl_A for the first row to Lbl_L for the twelfth.
        const char letter[] = {'L', 'b', 'l', '_', static_cast<char>('A' + row), '\0'};
        Lbl[row] = Make<Label>(this, letter, {16, top + 3, 38, 16}, QStringLiteral("P") + number + QStringLiteral(":"));
        Ed_X[row] = Make<MaskEdit>(this, (QByteArray("Ed_P") + number + "X").constData(), {56, top, 80, 22});
        Lbl_Sep[row] = Make<Label>(this, (QByteArray("Lbl_Sep") + number).constData(), {140, top + 3, 8, 16},
                                   QStringLiteral(";"));
        Ed_Y[row] = Make<MaskEdit>(this, (QByteArray("Ed_P") + number + "Y").constData(), {152, top, 80, 22});
    }
    BtnOK = Make<Button>(this, "BtnOK", {40, 428, 80, 27}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(this, "Btn_Abbruch", {130, 428, 80, 27}, QStringLiteral("&Cancel"));
    Btn_Abbruch->SetModalResult(mrCancel);
    // OK gets no modal result here, unlike Cancel: its handler sets one only after the input has
    // passed, which lets a refused input keep the dialog open.
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
    // A click selects the whole number, leaving an edit aligns it.
    for (MaskEdit* edit : Edits()) {
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        edit->OnExit = [edit](QObject*) { AlignMaskEditNumbers({edit}); };
        // One handler serves all 24 edits and tells them apart by the sender.
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_P1XKeyDown(s, key, shift); };
    }
}

// Reads the edit arrays, so the constructor may call it only after its row loop has filled them.
std::vector<MaskEdit*> PolygonPointsDialog::Edits() const {
    std::vector<MaskEdit*> edits;
    for (std::size_t row = 0; row < 12; ++row) {
        edits.push_back(Ed_X[row]);
        edits.push_back(Ed_Y[row]);
    }
    return edits;
}

// Hides rows from the bottom and moves the buttons up with the frame. Five rows give a frame of
// 177, buttons at 208 and a client height of 257.
void PolygonPointsDialog::ShowRows(int rows) {
    for (int row = 0; row < 12; ++row) {
        const bool shown = row < rows;
        for (QWidget* control : std::initializer_list<QWidget*>{Lbl[row], Ed_X[row], Lbl_Sep[row], Ed_Y[row]})
            control->setVisible(shown);
    }
    const int bevel = PolygonPointBevelHeight(rows);
    Bevel1->SetHeight(bevel);
    BtnOK->SetTop(bevel + 31);
    Btn_Abbruch->SetTop(bevel + 31);
    // The design's 477 for twelve rows, a window 110 pixels taller than the
    // frame (title bar and border included) for fewer.
    SetClientSize(ClientWidth(), rows >= 12 ? 477 : bevel + 80);
}

void PolygonPointsDialog::FormCreate() {
    const std::vector<MaskEdit*> edits = Edits();
    SetEditMasks(edits, QStringLiteral("#99,999;1; "));
    const OpenPanel open = FindOpenPanel();
    const PolygonPointRows rows = PolygonPointRowsFor(open.panel, open.motion, open.count, PointCount);
    ShowRows(rows.rows);
    for (std::size_t row = 0; row < 12; ++row) Lbl[row]->SetCaption(rows.labels[row]);
    // Locks only the input; OK still reads this row back like the others shown.
    if (rows.firstRowFixed) {
        Ed_X[0]->SetEnabled(false);
        Ed_Y[0]->SetEnabled(false);
    }
    // Only the rows shown are written: the points of the others are not the
    // panel's and stay as they are.
    rows_ = rows.rows;
    // Edits count from 0 and topic points from 1, hence row + 1.
    for (std::size_t row = 0; row < static_cast<std::size_t>(rows_); ++row) {
        shown_.Show(Ed_X[row], PointX[row + 1]);
        shown_.Show(Ed_Y[row], PointY[row + 1]);
    }
    AlignMaskEditNumbers(edits);
}

void PolygonPointsDialog::BtnOKClick(QObject* Sender) {
    // Converted in full before anything is stored: a text that is no number
    // is told, and the dialog stays open with the user's texts.
    std::array<double, 12> xs{}, ys{};
    try {
        // Hidden rows take their present values, so the storing loop below can write all twelve
        // and leave those points unchanged.
        for (std::size_t row = 0; row < 12; ++row) {
            const bool shown = row < static_cast<std::size_t>(rows_);
            xs[row] = shown ? shown_.Value(Ed_X[row]) : PointX[row + 1];
            ys[row] = shown ? shown_.Value(Ed_Y[row]) : PointY[row + 1];
        }
    } catch (const ConvertError& error) {
        // Returning without a modal result keeps the dialog open, and no topic point has been
        // changed yet.
        ShowErrorMessage(error.Message());
        return;
    }
    // The parabola needs three distinct x values; refused without a word.
    if (FindOpenPanel().panel == PolygonPanel::ParabolaThreePoints && !ParabolaAbscissasDistinct(xs[0], xs[1], xs[2]))
        return;
    // Reached only when every text has converted and the parabola check has passed, so the points
    // change all together or not at all.
    for (std::size_t row = 0; row < 12; ++row) {
        PointX[row + 1] = xs[row];
        PointY[row + 1] = ys[row];
    }
    // Has to follow the storing loop, since the pickers move to the new coordinates; the redraw
    // comes after both and is left out when there is no graph window.
    RecomputePointPickers();
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    SetModalResult(mrOk);
}

void PolygonPointsDialog::Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    // Clearing the key marks Enter as handled, so that it only moves the focus.
    Key = 0;
    // Enter steps through the rows; from the tenth y it starts again at P1.
    if (Sender == Ed_Y[9])
        Ed_X[0]->setFocus();
    else
        SelectNext(qobject_cast<QWidget*>(Sender));
}

void PolygonPointsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // KeyPreview, set in the constructor, lets the form see Escape while an edit has the focus.
    if (key == VK_ESCAPE) Close();
}

void PolygonPointsDialog::FormClose(CloseAction& action) {
    // Closing asks for the form to be freed, not hidden, so a pointer to it must not be used
    // afterwards.
    action = CloseAction::Free;
}

}  // namespace kv
