// What the 2D graph window asks of the topic Circle - Straight line - Point (Form97).
#include "core/forms/StylePreviews.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/conics/CircleLinePointFigure.h"
#include "topics/conics/Unit97.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kCircleLinePointTopic;

namespace {

void CircleLinePointCaption(QString& caption) {
    if (Form97) caption = QStringLiteral("Circle - Straight line - Point in plane");
}

// The window's boxes and the texts the figure reads while its graph is shown.
void ReadCircleLinePointCurves(CurveTopics& topics) {
    if (!CircleLinePointGraph) return;
    CircleLinePointFigure& f = topics.Topics.Put<CircleLinePointFigure>(kCircleLinePointTopic);
    f.Shown = true;
    if (!Form97) return;
    const TForm97& w = *Form97;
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
    CircleLineLegendValues& v = topics.CircleLine;
    v = {};
    if (!Form97) return;
    const TForm97& w = *Form97;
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
    for (std::size_t k = 0; k < v.Fields.size() && k < fields.size(); ++k) v.Fields[k] = fields[k]->Text();
    v.Tangent1 = w.Lbl_Tangenten1->Caption();
    v.Tangent2 = w.Lbl_Tangenten2->Caption();
    v.Touch1 = w.Lbl_Beruehrpkt1->Caption();
    v.Touch2 = w.Lbl_Beruehrpkt2->Caption();
    v.CircleCuts = w.Lbl_SP_KK->Caption();
    v.LineCuts = w.Lbl_Schnittpunkt->Caption();
}

// The pen previews of the window's five slots.
void RedrawCircleLinePointSwatches() {
    if (!Form97) return;
    const std::pair<Image*, std::uint8_t> previews[] = {{Form97->Image6, 1}, {Form97->Image9, 2},
                                                        {Form97->Image10, 3}, {Form97->Image11, 4},
                                                        {Form97->Image1, 5}};
    for (const auto& [image, slot] : previews) DrawPenPreview(*image, slot);
}

void ReadCircleLinePointStyles(StyleTopics& topics) {
    topics.CircleLinePoint = Form97 != nullptr;
}

int CircleLinePointHelp() { return Form97 ? 1016 : 0; }

// Circle, straight line and point, drawn instead of the curves.
FigureStep CircleLinePointGraphFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const CircleLinePointFigure* figure = topics.Topics.Find<CircleLinePointFigure>(kCircleLinePointTopic);
    if (!figure || !figure->Shown) return FigureStep::Continue;
    PaintCircleLinePoint(canvas.Curves(), *figure);
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

}  // namespace


// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCircleLinePointLayout{
    &OpenTopicItems<4, Form97, &TForm97::GraphLayout11, &TForm97::GraphLayout21, &TForm97::GraphLayout31,
                    &TForm97::GraphLayout41>,
    &RunExampleWithItem<Form97, &TForm97::Beispiel3GClick, &TForm97::Beispiel3G>,
    27, u"U97", 5, {}, TopicLayoutRow(31)};
extern const GraphTopicRecord kCircleLinePointTopic{
    .Name = "Circle - Straight line - Point (Form97)",
    .Places = {.Readers = 460, .Caption = 420, .Help = 160, .Layout = 270, .Example = 130},
    .Caption = CircleLinePointCaption,
    .ReadCurveTopics = ReadCircleLinePointCurves,
    .ReadLegendTopics = ReadCircleLinePointLegend,
    .ReadStyleTopics = ReadCircleLinePointStyles,
    .RedrawStyleSwatches = RedrawCircleLinePointSwatches,
    .Layout = &kCircleLinePointLayout,
    .IsColourExample = &IsOpenTopicItem<Form97, &TForm97::Beispiel1G, &TForm97::Beispiel2G, &TForm97::Beispiel3G>,
    .HelpContext = CircleLinePointHelp,
    .ExampleStyleRecord = 27,
    .Figure = {40, CircleLinePointGraphFigure},
};
const GraphTopicRegistration kCircleLinePointTopicRegistration{kCircleLinePointTopic};

}  // namespace kv
