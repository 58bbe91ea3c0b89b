// What the 2D graph window asks of the topic Circle - Straight line - Point (gCircleLinePointWindow).
#include "core/forms/StylePreviews.h"
#include "graph2d/legends/LegendTopics.h"
#include "topics/calculus/CircleLinePointPanel.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/conics/CircleLineLegend.h"
#include "topics/conics/CircleLinePointFigure.h"
#include "topics/conics/CircleLinePointWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kCircleLinePointTopic;

namespace {

void CircleLinePointCaption(QString& caption) {
    if (gCircleLinePointWindow) caption = QStringLiteral("Circle - Straight line - Point in plane");
}

// The window's boxes and the texts the figure reads while its graph is shown.
void ReadCircleLinePointCurves(CurveTopics& topics) {
    if (!CircleLinePointGraph) return;
    CircleLinePointFigure& f = topics.Topics.Put<CircleLinePointFigure>(kCircleLinePointTopic);
    f.Shown = true;
    if (!gCircleLinePointWindow) return;
    const CircleLinePointWindow& w = *gCircleLinePointWindow;
    f.Chordale = w.Chb_Chordale->Checked();
    f.Circle2Box = w.Chb_OP_Kreis->Checked();
    f.Points = w.Chb_Punkte->Checked();
    f.Inscription = w.Chb_Pkt->Checked();
    f.ThreePoints = w.Rb_3Punkte->Checked();
    const MaskEdit* points[] = {w.Ed_AX, w.Ed_AY, w.Ed_BX, w.Ed_BY, w.Ed_CX, w.Ed_CY};
    for (std::size_t k = 0; k < f.ThreePointTexts.size(); ++k) f.ThreePointTexts[k] = points[k]->Text();
    f.CircleCuts = w.Lbl_SP_KK->Caption();
}

void ReadCircleLinePointLegend(LegendTopics& topics) {
    if (!gCircleLinePointWindow) return;
    const CircleLinePointWindow& w = *gCircleLinePointWindow;
    topics.Topics.SetOpen(kCircleLinePointTopic);
    CircleLineLegendValues& v = topics.Topics.Put<CircleLineLegendValues>(kCircleLinePointTopic);
    v.Open = true;
    v.Values = w.Chb_Werte->Checked();
    v.Circle2 = w.Chb_OP_Kreis->Checked();
    v.PointDirection = w.Chb_OP_Gerade->Checked();
    v.TwoPoints = w.Chb_2Punkte->Checked();
    v.Point = w.Chb_OP_Punkt->Checked();
    v.Chordale = w.Chb_Chordale->Checked();
    v.ThreePoints = w.Rb_3Punkte->Checked();
    v.CirclesApart = CirclesNoCut1 == 1 && CirclesNoCut2 == 1;
    const std::vector<MaskEdit*> fields = w.NumberFields();
    for (std::size_t k = 0; k < v.Fields.size() && k < fields.size(); ++k) v.Fields[k] = w.FieldText(k);
    v.Tangent1 = w.Lbl_Tangenten1->Caption();
    v.Tangent2 = w.Lbl_Tangenten2->Caption();
    v.Touch1 = w.Lbl_Beruehrpkt1->Caption();
    v.Touch2 = w.Lbl_Beruehrpkt2->Caption();
    v.CircleCuts = w.Lbl_SP_KK->Caption();
    v.LineCuts = w.Lbl_Schnittpunkt->Caption();
}

// Outside the graph topic modes.
void AddCircleLinePointLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const auto* values = topics.Topics.Find<CircleLineLegendValues>(kCircleLinePointTopic);
    if (GraphMode == kModeNone && values && values->Open) AddCircleLineLegend(items, *values);
}

// The pen previews of the window's five slots.
void RedrawCircleLinePointSwatches() {
    if (!gCircleLinePointWindow) return;
    const std::pair<Image*, std::uint8_t> previews[] = {{gCircleLinePointWindow->Image6, 1}, {gCircleLinePointWindow->Image9, 2},
                                                        {gCircleLinePointWindow->Image10, 3}, {gCircleLinePointWindow->Image11, 4},
                                                        {gCircleLinePointWindow->Image1, 5}};
    for (const auto& [image, slot] : previews) DrawPenPreview(*image, slot);
}

int CircleLinePointHelp() { return gCircleLinePointWindow ? 1016 : 0; }

// Circle, straight line and point, drawn instead of the curves.
FigureStep CircleLinePointGraphFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const CircleLinePointFigure* figure = topics.Topics.Find<CircleLinePointFigure>(kCircleLinePointTopic);
    if (!figure || !figure->Shown) return FigureStep::Continue;
    PaintCircleLinePoint(canvas.Curves(), *figure);
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

}  // namespace

extern const GraphTopicRecord kCircleLinePointTopic;

namespace {

// The side panel's switches, which choose the brush row of the linear dialog.
struct CirclePanelSwitches {
    bool CirclesFilled = false, TwoCirclesChosen = false;
};

// The window is open, and what its interactive graph's side panel chose:
// "Fill circle(s)" and the two circles.
void ReadCircleLinePointStyles(StyleTopics& topics) {
    if (!gCircleLinePointWindow) return;
    topics.Topics.SetOpen(kCircleLinePointTopic);
    CirclePanelSwitches& v = topics.Topics.Put<CirclePanelSwitches>(kCircleLinePointTopic);
    if (!gCircleLinePointPanel) return;
    v.CirclesFilled = gCircleLinePointPanel->Chb_Fuellen->Checked();
    v.TwoCirclesChosen = gCircleLinePointPanel->Rb_Kreis_Kreis->Checked();
}

bool CircleLinePointObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kCircleLinePointTopic); }

// The non-linear dialog and the window's own graph fold the brush row; the
// interactive graph fills the circle, or both circles by the fill chooser,
// while "Fill circle(s)" is on.
void CircleLinePointBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool linear) {
    if (!t.Topics.Open(kCircleLinePointTopic)) return;
    if (!linear || GraphMode == kModeNone) dialog.BrushRowOff();
    if (!linear || GraphMode != kModeCircleLinePoint) return;
    const CirclePanelSwitches& v = t.Topics.Get<CirclePanelSwitches>(kCircleLinePointTopic);
    if (!v.CirclesFilled)
        dialog.BrushRowOff();
    else if (v.TwoCirclesChosen)
        dialog.FillChooser({QStringLiteral("1st circle"), QStringLiteral("2nd circle")});
    else
        dialog.ShowObjectSlot(44);
}

// The circles, the line and the point; the circle tangents name their own
// lines in the linear dialog.
void CircleLinePointLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    if (t.Topics.Open(kCircleLinePointTopic) && (!linear || GraphMode != kModeCircleTangents))
        PutCaption(
            captions,
            NthCaption({u"1. Circle ", u"2. Circle ", u"Straight line ", u"Point/Tangents ", u"Radical axis "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCircleLinePointLayout{
    &OpenTopicItems<4, gCircleLinePointWindow, &CircleLinePointWindow::GraphLayout11, &CircleLinePointWindow::GraphLayout21, &CircleLinePointWindow::GraphLayout31,
                    &CircleLinePointWindow::GraphLayout41>,
    &RunExampleWithItem<gCircleLinePointWindow, &CircleLinePointWindow::Beispiel3GClick, &CircleLinePointWindow::Beispiel3G>,
    27, u"U97", 5, {}, TopicLayoutRow(31)};
extern const GraphTopicRecord kCircleLinePointTopic{
    .Name = "Circle - Straight line - Point (Form97)",
    .Places = {.Readers = 460, .Caption = 420, .Help = 160, .Layout = 270, .Example = 130},
    .Caption = CircleLinePointCaption,
    .ReadCurveTopics = ReadCircleLinePointCurves,
    .ReadLegendTopics = ReadCircleLinePointLegend,
    .Legend = {.Place = 40, .Add = AddCircleLinePointLegend},
    .ReadStyleTopics = ReadCircleLinePointStyles,
    .RedrawStyleSwatches = RedrawCircleLinePointSwatches,
    .Layout = &kCircleLinePointLayout,
    .IsColourExample = &IsOpenTopicItem<gCircleLinePointWindow, &CircleLinePointWindow::Beispiel1G, &CircleLinePointWindow::Beispiel2G, &CircleLinePointWindow::Beispiel3G>,
    .HelpContext = CircleLinePointHelp,
    .ExampleStyleRecord = 27,
    .StyleSection = {.Place = 350, .Section = "U97", .SlotCount = 5},
    .Scaling = {.ObjectBrush = CircleLinePointObjectBrush, .BrushLayout = {80, CircleLinePointBrushLayout},
                .LineCaptions = {390, CircleLinePointLineCaptions}},
    .Figure = {40, CircleLinePointGraphFigure},
};
const GraphTopicRegistration kCircleLinePointTopicRegistration{kCircleLinePointTopic};

}  // namespace kv
