// Graph window: the painters the frame calls to repaint, in the form the frame
// needs them (origin, plot box, axes, the topic figures of this window and
// the capture of the finished picture), and the topic point presets.
#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/AxisArrows.h"
#include "graph2d/draw/SectionLines.h"
#include "graph2d/draw/TopicPresets.h"
#include "graph2d/mouse/ObjectPickers.h"
#include "graph2d/painters/GraphPainter.h"
#include "graph2d/painters/LayerCombine.h"
#include "topics/geometry/Unit68.h"
#include "topics/geometry/Unit69.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/TopicForms.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/Unit2.h"
#include "graph2d/window/ViewMapping.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

FontStyles WindowFontStyle(const QWidget& window) {
    const QFont font = window.font();
    return static_cast<FontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                   (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
}

// The three points typed into the general triangle form, in the order of
// its edits. A text that is no number ends the reading with a message; the
// pickers read before it keep their new values.
bool ReadTrianglePoints(const TForm69& form) {
    const std::pair<const Edit*, double*> fields[] = {
        {form.Ed_A_X, &PickerX1}, {form.Ed_A_Y, &PickerY1}, {form.Ed_B_X, &PickerX2},
        {form.Ed_B_Y, &PickerY2}, {form.Ed_C_X, &PickerX3}, {form.Ed_C_Y, &PickerY3}};
    try {
        for (const auto& [edit, picker] : fields) {
            if (edit) *picker = static_cast<double>(StrToFloat(StripBlanks(edit->Text())));
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    return true;
}

void FillCanvas(Canvas& canvas, int width, int height) {
    FillWithBrush(canvas, width, height, GraphMainColor);
}

}  // namespace

void TForm2::PaintGraph(PaintBox* box) {
    PaintFunctionGraph(*this, box);
}

void TForm2::PaintCurveGraph(PaintBox* box) {
    (void)box;
    if (!GraphPicture) return;
    ComputePlotOrigin(true);
    UpdatePickerPositions();
    Canvas& canvas = PaintBox1Canvas();
    FillCanvas(canvas, Pb_PaintBox1->Width(), Pb_PaintBox1->Height());
    if (UsableScale(ViewScaleX) && UsableScale(ViewScaleY)) {
        std::uint8_t axisShift = 0;
        int tickCounter = 0;
        long double midAxisY = 0;
        DrawAxisArrows(canvas, WindowFontStyle(*this), PaintBox1Canvas(), PlotHeight, 1, axisShift, tickCounter,
                       midAxisY);
    }
    CaptureGraphToBuffer();
}

void TForm2::Btn_Vekt_DarstClick(QObject* Sender) {
    (void)Sender;
    PaintGraph(Pb_PaintBox1);
}

void TForm2::ResetTopicPoints() {
    PaintBox2Canvas().Pen.Mode = PenMode::Copy;
    if (ConicSectionMode || PyramidSectionMode) {
        PresetSectionLinePickers();
        if (ConicSectionMode) DrawConicSectionLine();
        if (PyramidSectionMode) DrawPyramidSectionLine();
    }
    if (PickersEnabled) M_AlleAnfasser->SetVisible(PresetTopicPoints());
    if (TriangleGraph && (Form69 || Form68)) {
        if (Form69 && Form69->Rg_Linie_Winkel && Form69->Rg_Linie_Winkel->Checked()) {
            PickerX1 = PickerY1 = 0;
            PickerX2 = GeneralTriangleX[1];
            PickerY2 = GeneralTriangleY[1];
            PickerX3 = GeneralTriangleX[2];
            PickerY3 = GeneralTriangleY[2];
        }
        if (Form69 && Form69->Rg_Drei_Punkte && Form69->Rg_Drei_Punkte->Checked() && !ReadTrianglePoints(*Form69)) {
            EndPaintBoxCanvases();
            return;
        }
        if (Form68) {
            PickerX1 = PickerY1 = 0;
            PickerX2 = RightTriangleX[1];
            PickerY2 = RightTriangleY[1];
            PickerX3 = RightTriangleX[2];
            PickerY3 = RightTriangleY[2];
        }
        PresetTriangleFromPickers();
    }
    EndPaintBoxCanvases();
}

}  // namespace kv
