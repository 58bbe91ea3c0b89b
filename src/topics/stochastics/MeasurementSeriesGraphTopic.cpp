// What the 2D graph window asks of the topic Series of measurements (gMeasurementSeriesWindow).
#include <cmath>
#include <numbers>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/StochasticsPoints.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"

namespace kv {

using namespace captions;

// The functions below use the record as the key under which the window's figure is stored, so its
// name must be known before its definition. Without extern this would define an empty constant of
// its own.
extern const GraphTopicRecord kMeasurementSeriesTopic;

namespace {

// Leaves the caption as it came in while the window is closed, so a caption set elsewhere
// survives.
void MeasurementSeriesCaption(QString& caption) {
    if (gMeasurementSeriesWindow) caption = QStringLiteral("Series of measurements");
}

// Copies the four lists into the figure kept under the topic's record, so the painter works on its
// own copies. The window creates the lists in FormCreate and resets them in FormClose; a list that
// is null is passed over and its column in the figure is left as it was.
void ReadMeasurementSeriesCurves(CurveTopics& topics) {
    if (!gMeasurementSeriesWindow) return;
    MeasurementSeriesFigure& figure = topics.Topics.Put<MeasurementSeriesFigure>(kMeasurementSeriesTopic);
    figure.Open = true;
    const std::pair<QStringList*, const std::unique_ptr<QStringList>*> lists[] = {
        {&figure.X1, &MeasureSeries1X}, {&figure.Y1, &MeasureSeries1Y},
        {&figure.X2, &MeasureSeries2X}, {&figure.Y2, &MeasureSeries2Y}};
    for (const auto& [to, from] : lists)
        if (*from) *to = **from;
}

int MeasurementSeriesHelp() { return gMeasurementSeriesWindow ? 1019 : 0; }

}  // namespace

extern const GraphTopicRecord kMeasurementSeriesTopic;

namespace {

void ReadMeasurementSeriesStyles(StyleTopics& topics) {
    if (gMeasurementSeriesWindow) topics.Topics.SetOpen(kMeasurementSeriesTopic);
}

// The series has no lines of its own to style.
void MeasurementSeriesLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kMeasurementSeriesTopic)) dialog.Compact();
}

// The series of measurements are drawn as points instead of any curve.
FigureStep MeasurementSeriesPoints(FigureCanvas& canvas, const CurveTopics& topics, int) {
    // ReadMeasurementSeriesCurves puts the figure only while the window is open. A missing or
    // unopened figure therefore yields Continue, and nothing is drawn here.
    const MeasurementSeriesFigure* figure = topics.Topics.Find<MeasurementSeriesFigure>(kMeasurementSeriesTopic);
    if (!figure || !figure->Open) return FigureStep::Continue;
    PaintMeasurementSeries(canvas.Curves(), *figure);
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kMeasurementSeriesLayout{
    &FrameLayoutItems<gMeasurementSeriesWindow>,
    &RunExampleWithSender<gMeasurementSeriesWindow, &MeasurementSeriesWindow::Beispiel1numerisch3Click>, 44, u"U179", 0, {}, TopicLayoutRow(42)};
// Style record 44 and section U179 also stand in kMeasurementSeriesLayout above, so a change to
// either concerns both places.
extern const GraphTopicRecord kMeasurementSeriesTopic{
    .Name = "Series of measurements (Form179)",
    .Places = {.Readers = 680, .Caption = 50, .Help = 190, .Layout = 170, .Example = 260},
    .Caption = MeasurementSeriesCaption,
    .ReadCurveTopics = ReadMeasurementSeriesCurves,
    .ReadStyleTopics = ReadMeasurementSeriesStyles,
    .Layout = &kMeasurementSeriesLayout,
    .IsColourExample = &IsOpenTopicItem<gMeasurementSeriesWindow, &MeasurementSeriesWindow::Beispiel1numerisch2, &MeasurementSeriesWindow::Beispiel1numerisch3>,
    .HelpContext = MeasurementSeriesHelp,
    .ExampleStyleRecord = 44,
    .StyleSection = {.Place = 560, .Section = "U179", .SlotCount = 0},
    .Scaling = {.Layout = {30, MeasurementSeriesLayout}},
    .Figure = {10, MeasurementSeriesPoints},
};
// Registers the topic while the program's static objects are built. It has to stay below the
// record it refers to, since objects of one source file are initialized in the order of their
// definitions.
const GraphTopicRegistration kMeasurementSeriesTopicRegistration{kMeasurementSeriesTopic};

}  // namespace kv
