// What the 2D graph window asks of the topic Triangle graph (gRightTriangleWindow, gGeneralTriangleWindow).
#include <utility>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/TriangleFigure.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kTriangleGraphTopic;

namespace {

// The triangle windows' graph with its construction lines.
void TriangleGraphCaption(QString& caption) {
    if (!TriangleGraph) return;
    if (gRightTriangleWindow) caption = QStringLiteral("Right-angled triangle");
    if (gGeneralTriangleWindow) caption = QStringLiteral("General triangle");
}

// The triangle windows' check boxes, vertex arrays, pens and fill colours for
// the figure painter; a box counts when it is checked on either window, and
// the pens of the right-angled triangle win over those of the general one.
void ReadTriangleCurves(CurveTopics& topics) {
    if (!TriangleGraph || (!gRightTriangleWindow && !gGeneralTriangleWindow)) return;
    TriangleFigure& f = topics.Topics.Put<TriangleFigure>(kTriangleGraphTopic);
    f.RightOpen = gRightTriangleWindow != nullptr;
    f.GeneralOpen = gGeneralTriangleWindow != nullptr;
    f.Shown = true;
    auto any = [](CheckBox* RightTriangleWindow::*right, CheckBox* GeneralTriangleWindow::*general) {
        return (gRightTriangleWindow && Checked(gRightTriangleWindow->*right)) || (gGeneralTriangleWindow && Checked(gGeneralTriangleWindow->*general));
    };
    f.Text = any(&RightTriangleWindow::Chb_Text, &GeneralTriangleWindow::Chb_Text);
    f.Bisectors = any(&RightTriangleWindow::Chb_W, &GeneralTriangleWindow::Chb_W);
    f.Medians = any(&RightTriangleWindow::Chb_S, &GeneralTriangleWindow::Chb_S);
    f.Altitudes = any(&RightTriangleWindow::Chb_H, &GeneralTriangleWindow::Chb_H);
    f.Circumcircle = any(&RightTriangleWindow::Chb_Um, &GeneralTriangleWindow::Chb_Um);
    f.Incircle = any(&RightTriangleWindow::Chb_In, &GeneralTriangleWindow::Chb_In);
    f.Perpendiculars = any(&RightTriangleWindow::Chb_M, &GeneralTriangleWindow::Chb_M);
    f.Excircles = any(&RightTriangleWindow::Chb_Ankreise, &GeneralTriangleWindow::Chb_Ankreise);
    f.Ledgers = any(&RightTriangleWindow::Chb_HL, &GeneralTriangleWindow::Chb_HL);
    f.RightFill = gRightTriangleWindow && Checked(gRightTriangleWindow->Chb_Color);
    f.GeneralFill = gGeneralTriangleWindow && Checked(gGeneralTriangleWindow->Chb_Color);
    f.GeneralThreePoints = gGeneralTriangleWindow && Checked(gGeneralTriangleWindow->Rg_Drei_Punkte);
    f.RightX = RightTriangleX;
    f.RightY = RightTriangleY;
    f.GeneralX = GeneralTriangleX;
    f.GeneralY = GeneralTriangleY;
    const TopicGraphStyle& style = GraphStyles[gRightTriangleWindow ? 16 : 15];
    for (std::size_t k = 0; k < f.Pens.size(); ++k)
        f.Pens[k] = {style.Colors[k], style.Styles[k], static_cast<std::uint8_t>(style.Bold[k] ? 2 : 1)};
    f.RightFillColour = FillColours[1];
    f.GeneralFillColour = FillColours[0];
    f.IncentreMark = GraphStyles[kStyleRightTriangle].Colors[3];
    f.CircumcentreMark = GraphStyles[kStyleRightTriangle].Colors[4];
}

// The triangle graph without a triangle window: the figure drawn with the mouse.
int TriangleGraphHelp() { return TriangleGraph && !gRightTriangleWindow && !gGeneralTriangleWindow ? 1013 : 0; }

// The triangle windows' figure, drawn instead of the curves.
FigureStep TriangleGraphFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const TriangleFigure* figure = topics.Topics.Find<TriangleFigure>(kTriangleGraphTopic);
    if (!figure || !figure->Shown) return FigureStep::Continue;
    PaintTriangleFigure(canvas.Curves(), *figure);
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

}  // namespace

extern const GraphTopicRecord kTriangleGraphTopic;

namespace {

// Either triangle window is open.
void ReadTriangleGraphStyles(StyleTopics& topics) {
    if (gRightTriangleWindow || gGeneralTriangleWindow) topics.Topics.SetOpen(kTriangleGraphTopic);
}

// The captions of the topic's lines, by item number.
void TriangleGraphLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kTriangleGraphTopic))
        PutCaption(captions, NthCaption({u"Triangle ", u"Bisectors ", u"Medians ", u"Inscribed circle ",
                                         u"Circumscribed circle ", u"Altitudes ", u"Perpendiculars ", u"Excircles "},
                                        item));
}

}  // namespace

extern const GraphTopicRecord kTriangleGraphTopic{
    .Name = "Triangle graph (Form68, Form69)",
    .Places = {.Readers = 560, .Caption = 400, .Help = 130},
    .Caption = TriangleGraphCaption,
    .ReadCurveTopics = ReadTriangleCurves,
    .ReadStyleTopics = ReadTriangleGraphStyles,
    .HelpContext = TriangleGraphHelp,
    .Scaling = {.LineCaptions = {270, TriangleGraphLineCaptions}},
    .Figure = {100, TriangleGraphFigure},
};
const GraphTopicRegistration kTriangleGraphTopicRegistration{kTriangleGraphTopic};

}  // namespace kv
