// What the 2D graph window asks of the topic Circular section and segment (gCircularSectionWindow).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/CirclePartLegend.h"
#include "topics/geometry/CircularSectionWindow.h"

namespace kv {

using namespace captions;

namespace {

// Connects the window for circular sections and segments to the 2D graph window. Reader functions
// copy the window's switches and texts into the topic stores, and the painting, legend and dialog
// functions work from those copies. The record kCircleSectionTopic ties them together: it holds
// the functions as callbacks and is also the key under which the copies are stored and found. A
// reader that finds no window stores nothing, and the functions that use its copy then leave the
// graph or dialog as it is. The flags CircleSectorGraph and CircleSegmentGraph tell which part is
// on show.
void CircleSectionCaption(QString& caption) {
    if (!gCircularSectionWindow) return;
    if (Checked(gCircularSectionWindow->Rb_Ausschnitt)) caption = QStringLiteral("Representation of a circular section");
    if (Checked(gCircularSectionWindow->Rb_Segment)) caption = QStringLiteral("Representation of a circular segment");
}

int CircleSectionHelp() { return gCircularSectionWindow ? 1053 : 0; }

// The same number stands as kRecord in CirclePartLegend.cpp and as 18 in the layout and topic
// records below; they must change together, or the figure and its legend would take their colours
// from different records.
constexpr int kStyleRecord = 18;   // slot 0 the rest of the circle, 1 the part, 2 the straight lines

// What the figure takes from the window, read once a paint.
struct CirclePartView {
    bool Segment = false;
    // Angle and Radius may be used only when this is true; CircleSectionFigure checks it before
    // painting.
    bool Valid = false;                 // angle and radius are numbers
    // The angle is in degrees, the radius in world units.
    long double Angle = 0, Radius = 0;
    bool Fill = false, Lines = false, Inscription = false;
};

// The section or the segment above the chord AB, symmetric to the vertical
// through M at the world origin, the rest of the circle as an arc, the chord
// (section) or the radii MA and MB (segment), and the letters A, B, M.
void PaintCirclePart(FigureCanvas& canvas, const CirclePartView& v) {
    Canvas& c = canvas.Curves();
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    const auto pen = [&](int slot) { SetCanvasPen(c, style.Colors[slot], style.Styles[slot], style.Bold[slot] ? 2 : 1); };
    // Limits a coordinate to a million pixels either way before rounding, so that a huge radius or
    // a tiny scale cannot overflow the int: 1e11 becomes 1000000. The clamp does not catch NaN,
    // which is why the reader accepts finite numbers only.
    const auto px = [](long double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6L, 1e6L))); };
    constexpr long double kRad = std::numbers::pi_v<long double> / 180;
    const long double cx = std::round(static_cast<long double>(ViewOriginX));
    const long double cy = std::round(static_cast<long double>(ViewOriginY)) + GraphTopOffset;
    // The scales are world units per pixel: radius 3 at 0.01 gives 300 pixels. With different
    // scales on the axes the circle becomes an ellipse, so the two radii are kept apart.
    const long double rx = v.Radius / ViewScaleX, ry = v.Radius / ViewScaleY;
    // Half the angle lies on either side of the vertical through M; sin(90 - a/2) is cos(a/2).
    // With 60 degrees and 300 pixels, dx = 150 and dy is about 260. Beyond 180 degrees dy turns
    // negative and the chord drops below M: 240 degrees gives dy = -150.
    const long double dx = std::sin(v.Angle / 2 * kRad) * rx, dy = std::sin((90 - v.Angle / 2) * kRad) * ry;
    const int x1 = px(cx + rx), y1 = px(cy - ry), x2 = px(cx - rx), y2 = px(cy + ry);
    // Screen y grows downwards, so subtracting dy puts A and B above M. A is the left end, B the
    // right.
    const int ax = px(cx - dx), ay = px(cy - dy), bx = px(cx + dx), by = px(cy - dy);
    c.Pen.Mode = PenMode::Copy;
    // At 360 degrees dx is zero and A and B fall on one point, which no longer marks out a sector,
    // so the whole ellipse is drawn instead.
    if (!v.Segment && v.Angle >= 360) {
        c.Brush.SetStyle(v.Fill ? BrushStyle::Solid : BrushStyle::Clear);
        if (v.Fill) c.Brush.SetColor(FillColours[4]);
        else pen(1);
        c.Ellipse(x1, y1, x2, y2);
    } else if (v.Fill) {
        c.Brush.SetColor(FillColours[4]);
        c.Brush.SetStyle(BrushStyle::Solid);
        pen(1);
        // Chord, Pie and Arc run counter-clockwise from the first point to the second. From B to A
        // the curve passes over the top and bounds the part; the Arc below swaps the points and so
        // draws the rest of the circle.
        if (v.Segment) c.Chord(x1, y1, x2, y2, bx, by, ax, ay);
        else c.Pie(x1, y1, x2, y2, bx, by, ax, ay);
        c.Brush.SetStyle(BrushStyle::Clear);
        pen(0);
        c.Arc(x1, y1, x2, y2, ax, ay, bx, by);
    } else {
        c.Brush.SetStyle(BrushStyle::Clear);
        if (v.Segment) {
            pen(1);
            c.Chord(x1, y1, x2, y2, bx, by, ax, ay);
            pen(0);
            c.Arc(x1, y1, x2, y2, ax, ay, bx, by);
        } else {
            // Here the rest of the circle comes first, so the section's pen lies on top where the
            // two meet at A and B; for the segment above it is the other way round.
            pen(0);
            c.Arc(x1, y1, x2, y2, ax, ay, bx, by);
            pen(1);
            c.Pie(x1, y1, x2, y2, bx, by, ax, ay);
        }
    }
    if (v.Lines) {
        pen(2);
        // The straight lines are those the shape lacks: Chord has already drawn AB, so the segment
        // gets the radii, while Pie has drawn the radii, so the section gets AB.
        if (v.Segment) {
            canvas.MoveTo(cx, cy);
            canvas.LineTo(cx + dx, cy - dy);
            canvas.MoveTo(cx, cy);
            canvas.LineTo(cx - dx, cy - dy);
        } else {
            canvas.MoveTo(cx - dx, cy - dy);
            canvas.LineTo(cx + dx, cy - dy);
        }
    }
    if (v.Inscription) {
        c.Font.Color = clBlack;
        c.Font.Style |= fsBold;
        // The filled full circle leaves a solid brush behind; it is cleared here so that the
        // letters do not get a background in the fill colour.
        c.Brush.SetStyle(BrushStyle::Clear);
        c.TextOut(ax - 10, ay - 15, QStringLiteral("A"));
        c.TextOut(bx, by - 15, QStringLiteral("B"));
        c.TextOut(px(cx) + 5, px(cy) + 5, QStringLiteral("M"));
    }
    // Comes after the last stroke and is reached by every branch above, since none of them returns
    // early.
    canvas.EndPaintBoxCanvases();
}

}  // namespace

// The functions below use the record as their key, and the record in turn holds their addresses,
// so it has to be declared before them. The extern also gives the const object external linkage.
extern const GraphTopicRecord kCircleSectionTopic;

namespace {

// What the window tells the scaling settings dialogs besides being open: its
// fill switch "Fill area" and which part the graph window shows.
struct CircleSectionStyleSwitches {
    bool Filled = false, SectorShown = false, SegmentShown = false;
};

void ReadCircleSectionStyles(StyleTopics& topics) {
    if (!gCircularSectionWindow) return;
    // SetOpen and Put go together: the dialog functions ask Open first and then rely on Get
    // finding the switches.
    topics.Topics.SetOpen(kCircleSectionTopic);
    CircleSectionStyleSwitches& v = topics.Topics.Put<CircleSectionStyleSwitches>(kCircleSectionTopic);
    v.Filled = Checked(gCircularSectionWindow->Chb_Color);
    v.SectorShown = CircleSectorGraph != 0;
    v.SegmentShown = CircleSegmentGraph != 0;
}

// Index 4 of FillColours is the part's fill colour throughout: the painter, the legend, the brush
// row and the layout use the same index.
constexpr StyleFillKey kCircleSectionFills[] = {{"Fill", 4}};

// The part is filled with the object brush while "Fill area" is on; without
// it the brush row folds.
bool CircleSectionObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kCircleSectionTopic); }

void CircleSectionBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kCircleSectionTopic)) return;
    // Without the fill there is no brush colour to choose, so the row is taken out instead of
    // showing slot 4.
    if (t.Topics.Get<CircleSectionStyleSwitches>(kCircleSectionTopic).Filled) dialog.ShowObjectSlot(4);
    else dialog.BrushRowOff();
}

void CircleSectionBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    // Writes straight to the shared colour table, which the painter and the legend both read.
    if (t.Topics.Open(kCircleSectionTopic)) FillColours[4] = colour;
}

// The circle, the part shown (the non-linear dialog names the section as
// such) and the straight lines.
void CircleSectionLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    if (!t.Topics.Open(kCircleSectionTopic)) return;
    const CircleSectionStyleSwitches& v = t.Topics.Get<CircleSectionStyleSwitches>(kCircleSectionTopic);
    // The section is called "Section " only in the non-linear dialog. With the section shown, the
    // linear dialog gets "Segment ", as both dialogs do for a segment; with neither part shown the
    // caption is empty.
    const char16_t* part = !linear && v.SectorShown ? u"Section " : v.SectorShown || v.SegmentShown ? u"Segment " : u"";
    PutCaption(captions, NthCaption({u"Circle ", part, linear ? u"Line segment " : u"Line "}, item));
}

void ReadCircleSectionCurves(CurveTopics& topics) {
    // With neither graph flag set nothing is stored, even if the window is open, and
    // CircleSectionFigure lets the other painters carry on.
    if (!gCircularSectionWindow || (!CircleSectorGraph && !CircleSegmentGraph)) return;
    CirclePartView& v = topics.Topics.Put<CirclePartView>(kCircleSectionTopic);
    // Should both flags be set, the segment wins; the legend reader decides in the same way, so
    // figure and legend agree.
    v.Segment = CircleSegmentGraph != 0;
    const CircularSectionWindow& w = *gCircularSectionWindow;
    const QString angle = v.Segment ? Trim(w.Ed_Winkel_Seg->Text()) : StripBlanks(w.Ed_Winkel_Ausschn->Text());
    const QString radius = v.Segment ? Trim(w.Ed_Radius_Seg->Text()) : StripBlanks(w.Ed_Radius_Ausschn->Text());
    // The radius is parsed only if the angle was a number. Infinite values are turned away as
    // well, because the sine of an infinite angle is NaN and would spoil the pixel coordinates.
    v.Valid = TryStrToFloat(angle, v.Angle) && TryStrToFloat(radius, v.Radius) && std::isfinite(v.Angle) &&
              std::isfinite(v.Radius);
    v.Fill = Checked(w.Chb_Color);
    v.Lines = Checked(w.Chb_Linien);
    v.Inscription = Checked(w.Chb_Text);
}

// The circle parts are drawn instead of the curves.
FigureStep CircleSectionFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const CirclePartView* view = topics.Topics.Find<CirclePartView>(kCircleSectionTopic);
    if (!view) return FigureStep::Continue;
    // An unreadable angle or radius leaves the figure empty, yet the step still returns Finish, so
    // that no curves appear in its place.
    if (view->Valid) PaintCirclePart(canvas, *view);
    return FigureStep::Finish;
}

// The legend describes the part the graph window shows, with the window's
// switches and values as they stand.
void ReadCircleSectionLegend(LegendTopics& topics) {
    if (!gCircularSectionWindow || (!CircleSectorGraph && !CircleSegmentGraph)) return;
    const CircularSectionWindow& w = *gCircularSectionWindow;
    CirclePartLegendValues& v = topics.Topics.Put<CirclePartLegendValues>(kCircleSectionTopic);
    v.Segment = CircleSegmentGraph != 0;
    v.Filled = Checked(w.Chb_Color);
    v.Lines = Checked(w.Chb_Linien);
    v.Values = Checked(w.Chb_Werte);
    const auto edit = [](const MaskEdit* e) { return e->Text(); };
    const auto label = [](const Label* l) { return l->Caption(); };
    // The order must match the indexes AddCirclePartLegend reads: for both parts 0 is the radius,
    // 1 the area, 3 the angle and 7 the chord. The section has eight values, and its ninth stays
    // an empty text that its branch does not read.
    v.Texts = v.Segment ? std::array<QString, 9>{edit(w.Ed_Radius_Seg), edit(w.Ed_Flaeche_Seg), edit(w.Ed_Hoehe_Seg),
                                                 edit(w.Ed_Winkel_Seg), label(w.Lbl_Bogen), label(w.Lbl_Kreis_Ges_2),
                                                 label(w.Lbl_AB_2), label(w.Lbl_Sehne_2), label(w.Lbl_Umfang)}
                        : std::array<QString, 9>{edit(w.Ed_Radius_Ausschn), edit(w.Ed_Flaeche_Ausschn),
                                                 edit(w.Ed_Umfang_Kreis), edit(w.Ed_Winkel_Ausschn),
                                                 edit(w.Ed_Bogen_Ausschn), label(w.Lbl_Kreis_Ges), label(w.Lbl_AB),
                                                 label(w.Lbl_Sehne), QString()};
}

void AddCircleSectionLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    // Find gives null when the reader stored nothing, and the legend then gets no lines from this
    // topic.
    if (const auto* v = topics.Topics.Find<CirclePartLegendValues>(kCircleSectionTopic)) AddCirclePartLegend(items, *v);
}

}  // namespace

// Its graph layouts run the first graphical section example.
constexpr GraphLayoutTopic kCircleSectionLayout{
    &OpenTopicItems<4, gCircularSectionWindow, &CircularSectionWindow::GraphLayout11, &CircularSectionWindow::GraphLayout21, &CircularSectionWindow::GraphLayout31,
                    &CircularSectionWindow::GraphLayout41>,
    &RunExampleWithSender<gCircularSectionWindow, &CircularSectionWindow::Beispiel3Click>,
    18, u"U76", 3, {{{u"Fill", 4}}}, TopicLayoutRow(27)};

extern const GraphTopicRecord kCircleSectionTopic{
    .Name = "Circular section and segment (Form76)",
    .Places = {.Readers = 500, .Caption = 380, .Help = 350, .Layout = 133, .Example = 123},
    .Caption = CircleSectionCaption,
    .ReadCurveTopics = ReadCircleSectionCurves,
    .ReadLegendTopics = ReadCircleSectionLegend,
    .Legend = {.Place = 203, .Add = AddCircleSectionLegend},
    .ReadStyleTopics = ReadCircleSectionStyles,
    .Layout = &kCircleSectionLayout,
    .IsColourExample = &IsOpenTopicItem<gCircularSectionWindow, &CircularSectionWindow::Beispiel3, &CircularSectionWindow::BeispielKreissegmentgraphisch1,
                                      &CircularSectionWindow::Beispiel4, &CircularSectionWindow::BeispielKreissegmentgraphisch2>,
    .HelpContext = CircleSectionHelp,
    .ExampleStyleRecord = 18,
    .StyleSection = {.Place = 240, .Section = "U76", .SlotCount = 3, .Fills = kCircleSectionFills},
    .Scaling = {.ObjectBrush = CircleSectionObjectBrush, .BrushLayout = {150, CircleSectionBrushLayout},
                .LineCaptions = {290, CircleSectionLineCaptions}, .ObjectBrushChosen = CircleSectionBrushChosen},
    .Figure = {56, CircleSectionFigure},
};
// Constructed during static initialisation, without a call from any function here. It stands below
// the record because objects in one source file are initialised in the order of their definitions.
const GraphTopicRegistration kCircleSectionTopicRegistration{kCircleSectionTopic};

}  // namespace kv
