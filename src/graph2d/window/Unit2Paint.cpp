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
#include "graph2d/window/GraphLayers.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopics.h"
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
    if (TriangleGraph) {
        // The open triangle windows set the pickers; a typed coordinate that
        // is no number ends the preset with its message.
        bool triangleOpen = false;
        try {
            triangleOpen = ReadTrianglePickers();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            EndPaintBoxCanvases();
            return;
        }
        if (triangleOpen) PresetTriangleFromPickers();
    }
    EndPaintBoxCanvases();
}

}  // namespace kv
