// What the 2D graph window asks of the topic Polygons (gPolygonsWindow).
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/legends/LegendTopics.h"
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
#include "platform/base/Strings.h"
#include "topics/geometry/PolygonMapState.h"
#include "topics/geometry/PolygonsFigure.h"
#include "topics/geometry/PolygonsWindow.h"

namespace kv {

using namespace captions;

namespace {

void PolygonsCaption(QString& caption) {
    // With the window closed the caption is left as it came in, so a text set by another topic
    // survives.
    if (gPolygonsWindow) caption = QStringLiteral("Representation of polygons");
}

int PolygonsHelp() { return gPolygonsWindow ? 1055 : 0; }

}  // namespace

// Declared ahead because the readers use the record as the key for storing and finding their
// values, while its definition at the end needs those readers. The extern also gives the constant
// external linkage, which a const at namespace level lacks by default.
extern const GraphTopicRecord kPolygonsTopic;

namespace {

// The figure's values, and the results the window shows of the chain drawn:
// the measures, the map lines of its list (once per opening) and the texts
// its sheet prints.
void ReadPolygonsCurves(CurveTopics& topics) {
    // When the topic has nothing to draw, no entry is made, and PolygonsFigure takes the missing
    // entry as its sign to step aside.
    if (!PolygonGraph || !gPolygonsWindow) return;
    PolygonsWindow& w = *gPolygonsWindow;
    // The chain is computed before the vertices and maps are taken over below, so the figure and
    // the results in the window come from the same edits.
    w.ComputePolygonMaps();
    PolygonFigureValues& v = topics.Topics.Put<PolygonFigureValues>(kPolygonsTopic);
    v.Shown = true;
    v.SignPoints = w.Chb_Beschrift->Checked();
    v.Numbering = w.Chb_Nummer->Checked();
    v.Fill = w.Chb_Fuell->Checked();
    v.Contour = w.Chb_Kontur->Checked();
    v.ObjectColours = w.Chb_Linieobjekt->Checked();
    v.ReferencePoints = w.Chb_BezugsPkt->Checked();
    // This switch is read from the topic's state, unlike the others, which come straight from the
    // check boxes.
    v.AuxLines = PolygonAuxLines != 0;
    v.Vertices = PolygonVertices();
    v.Maps = PolygonChainMaps();
}

// The polygon and its images are drawn instead of the curves.
FigureStep PolygonsFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const PolygonFigureValues* figure = topics.Topics.Find<PolygonFigureValues>(kPolygonsTopic);
    // Continue leaves the picture to the other painters. Finish is returned only after the figure
    // has been painted and the paint box canvases have been ended.
    if (!figure || !figure->Shown) return FigureStep::Continue;
    PaintPolygonFigure(canvas.Curves(), *figure);
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

// What the legend lists: the display switches and, per map row, whether it
// is used, its kind and its four edits' numbers.
struct PolygonLegendValues {
    bool Filled = false;
    bool Operations = false;
    int Drawn = 0;   // PolygonMapCount
    // Filled by position in ReadPolygonsLegend, so the order of these members must match the
    // braces there. Kind is the index in the row's combo box; -1, nothing chosen, gives an empty
    // text in MapParameters.
    struct Row {
        bool Used = false;
        int Kind = -1;
        QString Li, Li2, Mi, Re;
    };
    std::array<Row, 4> Rows{};
};

void ReadPolygonsLegend(LegendTopics& topics) {
    if (!gPolygonsWindow) return;
    const PolygonsWindow& w = *gPolygonsWindow;
    PolygonLegendValues& v = topics.Topics.Put<PolygonLegendValues>(kPolygonsTopic);
    // The same condition as Filled() in the figure's painter: contours alone also fill the
    // polygons, so the legend must show colour squares then and not line keys.
    v.Filled = w.Chb_Kontur->Checked() || w.Chb_Fuell->Checked();
    v.Operations = w.Chb_Werte->Checked();
    v.Drawn = PolygonMapCount;
    const auto number = [](const MaskEdit* e) { return TrimTrailingZeros(Trim(e->Text())); };
    for (std::size_t r = 0; r < 4; ++r) {
        const PolygonsWindow::MapRow& row = w.Rows[r];
        v.Rows[r] = {row.Chb->Checked(), row.Combo->ItemIndex(), number(row.Li), number(row.Li_2), number(row.Mi),
                     number(row.Re)};
    }
}

// The cases follow the order of the kinds in the combo box, as do those of MapDescription for the
// sheet; a new or moved kind has to be changed in both. Kind 5 with -4, -2, 45 and 0.5 reads
// "Similarity transformation at P(-4/-2)  Angle : 45° Factor : 0.5".
QString MapParameters(const PolygonLegendValues::Row& r) {
    switch (r.Kind) {
    case 0: return QStringLiteral("Translation by x = ") + r.Li + QStringLiteral(" y = ") + r.Li2;
    case 1: return QStringLiteral("Point reflection at P(") + r.Li + u'/' + r.Li2 + u')';
    case 2:
        return QStringLiteral("Line reflection at line through P1(") + r.Li + u'/' + r.Li2 + QStringLiteral(") and P2(") +
               r.Mi + u'/' + r.Re + u')';
    case 3:
        return QStringLiteral("Stretching with x = ") + r.Li + QStringLiteral(" y = ") + r.Li2 +
               QStringLiteral(" Factor: ") + r.Mi;
    case 4: return QStringLiteral("Rotation about P(") + r.Li + u'/' + r.Li2 + QStringLiteral(")  Angle : ") + r.Mi + u'\u00B0';
    case 5:
        return QStringLiteral("Similarity transformation at P(") + r.Li + u'/' + r.Li2 + QStringLiteral(")  Angle : ") +
               r.Mi + u'\u00B0' + QStringLiteral(" Factor : ") + r.Re;
    case 6: return QStringLiteral("Shearing at x-axes Factor : ") + r.Li;
    case 7: return QStringLiteral("Shearing at y-axes Factor : ") + r.Li;
    default: return {};
    }
}

// Builds one of two legends from the values stored by ReadPolygonsLegend: line keys in the pens
// while the polygons are outlined, colour squares while they are filled. Without stored values
// nothing is added.
void AddPolygonsLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const PolygonLegendValues* v = topics.Topics.Find<PolygonLegendValues>(kPolygonsTopic);
    if (!v) return;
    constexpr int kRecord = 22;
    if (!v->Filled) {
        // Keys in the pens of the polygon and of each image drawn.
        items.push_back(LegendItem{.Line = 0, .Text = QStringLiteral("Original polygon"), .Record = kRecord, .Slot = 0, .TextX = 100});
        for (int r = 1; r <= v->Drawn; ++r)
            items.push_back(LegendItem{.Line = r, .Text = QStringLiteral("Map ") + QString::number(r), .Record = kRecord,
                             .Slot = r + 1, .TextX = 100});
        return;
    }
    const auto square = [&items](int line, const QString& text, TColor colour) {
        items.push_back(LegendItem{.Line = line, .Text = text, .TextX = 70, .Key = LegendKey::Rectangle,
                         .Box = {50, 15 * line + 14, 60, 15 * line + 24}, .Fill = colour, .KeyColour = colour});
    };
    square(0, QStringLiteral("Origin"), FillColours[19]);
    int line = 0;
    for (std::size_t r = 0; r < 4; ++r) {
        if (!v->Rows[r].Used) continue;
        const TColor colour = FillColours[20 + r];
        square(++line, QStringLiteral("Map ") + QString::number(r + 1), colour);
        if (v->Operations)
            items.push_back(LegendItem{.Line = ++line, .Text = MapParameters(v->Rows[r]), .TextX = 70, .TextColour = colour});
    }
}

}  // namespace

namespace {

void ReadPolygonsStyles(StyleTopics& topics) {
    // Records just that the window is open; the style functions below ask this mark and do not
    // reach for the window itself.
    if (gPolygonsWindow) topics.Topics.SetOpen(kPolygonsTopic);
}

// Colour 19 fills the entered polygon and 20 to 23 its images. kPolygonsLayout repeats the same
// names and numbers, so a change belongs in both places.
constexpr StyleFillKey kPolygonsFills[] = {{"Fill1", 19}, {"Fill2", 20}, {"Fill3", 21}, {"Fill4", 22}, {"Fill5", 23}};

// The window, or the interactive plane motions in the linear dialog.
bool PolygonsSectionOpen(const StyleTopics& t, bool linear) {
    return t.Topics.Open(kPolygonsTopic) || (linear && GraphMode == kModePlaneMotions);
}

// The window's fill switches count as unchecked until it has them: its brush
// row folds.
void PolygonsLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kPolygonsTopic)) dialog.BrushRowOff();
}

// The origin, the auxiliary line and the maps numbered from 1.
void PolygonsLineCaptions(const StyleTopics& t, bool, int row, int item, QStringList& captions) {
    if (!t.Topics.Open(kPolygonsTopic)) return;
    if (item == 0) PutCaption(captions, QStringLiteral("Origin "));
    if (item == 1) PutCaption(captions, QStringLiteral("Auxiliary line "));
    // The first two captions belong to the polygon and the auxiliary line, so the maps start at
    // row 2, which gives "Map 1".
    if (item > 1) PutCaption(captions, QStringLiteral("Map ") + QString::number(row - 1));
}

}  // namespace

// Its graph layouts: the layout items of its window, its example 2 and the
// values of the four layouts.
constexpr GraphLayoutTopic kPolygonsLayout{
    &OpenTopicItems<4, gPolygonsWindow, &PolygonsWindow::GraphLayout11, &PolygonsWindow::GraphLayout21, &PolygonsWindow::GraphLayout31,
                    &PolygonsWindow::GraphLayout41>,
    &RunExampleWithSender<gPolygonsWindow, &PolygonsWindow::Beispiel21Click>,
    22, u"U96", 6, {{{u"Fill1", 19}, {u"Fill2", 20}, {u"Fill3", 21}, {u"Fill4", 22}, {u"Fill5", 23}}},
    TopicLayoutRow(30)};

// Ties the functions above to the graph window. SlotCount 6 covers the polygon, the auxiliary line
// and four images; a fifth map would need another slot, another fill colour and a larger Rows
// array in the legend values.
extern const GraphTopicRecord kPolygonsTopic{
    .Name = "Polygons (Form96)",
    .Places = {.Readers = 530, .Caption = 470, .Help = 370, .Layout = 300},
    .Caption = PolygonsCaption,
    .ReadCurveTopics = ReadPolygonsCurves,
    .ReadLegendTopics = ReadPolygonsLegend,
    .Legend = {.Place = 370, .Add = AddPolygonsLegend},
    .ReadStyleTopics = ReadPolygonsStyles,
    .Layout = &kPolygonsLayout,
    .HelpContext = PolygonsHelp,
    .StyleSection = {.Place = 300, .Section = "U96", .SlotCount = 6, .Fills = kPolygonsFills,
                     .Open = PolygonsSectionOpen},
    .Scaling = {.Layout = {150, PolygonsLayout}, .LineCaptions = {340, PolygonsLineCaptions}},
    .Figure = {210, PolygonsFigure},
};
// Registers the topic while the program's static objects are set up. It stands after the record
// because objects in one source file are initialised in the order of their definition.
const GraphTopicRegistration kPolygonsTopicRegistration{kPolygonsTopic};

}  // namespace kv
