// What the 2D graph window asks of the topic Quadrilaterals (gQuadrilateralWindow).
#include <QPoint>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/legends/LegendPainter.h"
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
#include "topics/geometry/QuadrilateralStyleSwitches.h"
#include "topics/geometry/QuadrilateralWindow.h"

namespace kv {

using namespace captions;

namespace {

// Supplies the 2D graph window with the caption, figure, legend and style rules of the
// quadrilateral chosen in gQuadrilateralWindow. The reader functions copy switches, texts and
// corners into topic storage under the key kQuadrilateralsTopic, and the painter and the legend
// work from those copies instead of the controls. The fill colour is the exception: it lives in
// the shared FillColours[5], which the brush rule writes and both painter and legend read. With no
// window open the readers store nothing, so the later steps find no entry and leave their output
// alone. The record at the end ties the functions together for registration.
void QuadrilateralsCaption(QString& caption) {
    if (!gQuadrilateralWindow) return;
    if (Checked(gQuadrilateralWindow->RG_Rechteck)) caption = QStringLiteral("Representation of a rectangle");
    if (Checked(gQuadrilateralWindow->RG_Parallel)) caption = QStringLiteral("Representation of a parallelogram");
    if (Checked(gQuadrilateralWindow->RG_Trapez)) caption = QStringLiteral("Representation of a trapezoid");
    if (Checked(gQuadrilateralWindow->RG_Drachen)) caption = QStringLiteral("Representation of a deltoid");
}

int QuadrilateralsHelp() { return gQuadrilateralWindow ? 1054 : 0; }

// The layout and .ExampleStyleRecord below repeat this number as a literal 19, so all three have
// to change together.
constexpr int kStyleRecord = 19;   // slot 0 the quadrilateral, 1 diagonal e, 2 diagonal f
// The order is an index: kNames, kPictures and kValueLines are all subscripted with the kind, so a
// new or moved entry needs the same change in each.
enum Kind { kRectangle, kParallelogram, kTrapezoid, kDeltoid };

// What the figure and the legend take from the window, read once a paint.
struct QuadrilateralView {
    int Kind = kRectangle;
    bool Fill = false, Diagonals = false, Points = false, All = false, Values = false;
    // World coordinates in the order the outline is drawn; the pixel mapping happens only while
    // painting.
    std::array<double, 4> X{}, Y{};
    QString A, B, H, Alpha, E, F;                                  // the edits
    QString Area, DiagonalE, DiagonalF, Perimeter, HeightB, Angle;   // the result labels
};

// Dereferences the window without a test, so a caller has to check gQuadrilateralWindow first, as
// both readers below do.
QuadrilateralView ReadView() {
    QuadrilateralView v;
    const QuadrilateralWindow& w = *gQuadrilateralWindow;
    // The rectangle is the fallback: it is taken when none of the other three buttons is checked,
    // so Kind is a valid table index in every case.
    v.Kind = Checked(w.RG_Parallel) ? kParallelogram : Checked(w.RG_Trapez) ? kTrapezoid
           : Checked(w.RG_Drachen) ? kDeltoid : kRectangle;
    v.Fill = Checked(w.Chb_Color);
    v.Diagonals = Checked(w.Chb_Diag);
    v.Points = Checked(w.Chb_Punkt);
    v.All = Checked(w.Chb_Alles);
    v.Values = Checked(w.Chb_Werte);
    // Copied by value, so a later calculation that overwrites the global corners does not alter a
    // view already read.
    v.X = QuadrilateralArrayA;
    v.Y = QuadrilateralArrayB;
    // Typed texts are trimmed of blanks and trailing zeros for the legend; the result labels
    // further down are taken over exactly as the window shows them.
    const auto number = [](const MaskEdit* e) { return TrimTrailingZeros(Trim(e->Text())); };
    v.A = number(w.Ed_1);
    v.B = number(w.Ed_2);
    v.H = number(w.Ed_3);
    v.Alpha = number(w.Ed_4);
    v.E = number(w.Ed_Diag_E);
    v.F = number(w.Ed_Diag_F);
    v.Area = w.Lbl_Flaeche->Caption();
    v.DiagonalE = w.Lbl_Diag_E->Caption();
    v.DiagonalF = w.Lbl_Diag_F->Caption();
    v.Perimeter = w.LbL_Umfang->Caption();
    v.HeightB = w.Lbl_Hb->Caption();
    v.Angle = w.Lbl_DiagWinkel->Caption();
    return v;
}

// The view scale is world units per pixel, hence the division: with scale 0.5 and origin 100, x =
// 10 lands on pixel 120.
long double PixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
// The sign flips because pixel rows grow downwards: with scale 0.5, origin 200 and top offset 0, y
// = 10 lands on row 180.
long double PixelY(long double y) { return -y / ViewScaleY + ViewOriginY + GraphTopOffset; }

// Sets colour, line style and width together, so nothing of the previous slot's pen remains; a
// bold slot is two pixels wide.
void SlotPen(Canvas& canvas, int slot) {
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    SetCanvasPen(canvas, style.Colors[slot], style.Styles[slot], style.Bold[slot] ? 2 : 1);
}

// Clamps before rounding so that a far-off corner at an extreme zoom still fits an int. Halves go
// away from zero: 2.5 gives 3 and -2.5 gives -3.
int Rounded(long double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6L, 1e6L))); }

// The quadrilateral from its four corners: outline, fill, diagonals, the
// names of sides, diagonals and height, and the corner letters.
void PaintQuadrilateral(FigureCanvas& canvas, const QuadrilateralView& v) {
    Canvas& c = canvas.Curves();
    // Takes corner indices, not coordinates, so sides and diagonals share one path through the
    // pixel mapping.
    const auto line = [&canvas, &v](int from, int to) {
        canvas.MoveTo(PixelX(v.X[from]), PixelY(v.Y[from]));
        canvas.LineTo(PixelX(v.X[to]), PixelY(v.Y[to]));
    };
    SlotPen(c, 0);
    c.Brush.SetStyle(BrushStyle::Clear);
    // The modulo closes the outline: k = 3 joins corner 3 to corner 0.
    for (int k = 0; k < 4; ++k) line(k, (k + 1) % 4);
    if (v.Fill) {
        // The fill needs whole pixels, unlike the outline, which passes unrounded positions to the
        // canvas. The slot 0 pen is still selected here, so the polygon's border keeps the
        // outline's colour and style.
        std::array<QPoint, 4> corners;
        for (std::size_t k = 0; k < 4; ++k) corners[k] = QPoint(Rounded(PixelX(v.X[k])), Rounded(PixelY(v.Y[k])));
        c.Brush.SetColor(FillColours[5]);
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Polygon(std::span<const QPoint>(corners.data(), corners.size()));
        c.Brush.SetStyle(BrushStyle::Clear);
    }
    // Comes after the fill, because a solid polygon painted later would cover the diagonals.
    if (v.Diagonals || v.All) {
        SlotPen(c, 1);
        line(0, 2);
        SlotPen(c, 2);
        line(1, 3);
    }
    // The position is in world units but dx and dy are pixels, so a label keeps its distance from
    // the figure at any zoom.
    const auto text = [&c](long double x, long double y, int dx, int dy, const QString& s) {
        c.TextOut(Rounded(PixelX(x)) + dx, Rounded(PixelY(y)) + dy, s);
    };
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    const auto& x = v.X;
    const auto& y = v.Y;
    // The diagonals block above has run as well whenever this one does, so the pen arriving here
    // is that of slot 2. The height lines below change only its colour and therefore inherit its
    // style and width.
    if (v.All) {
        c.Font.Color = clBlack;
        c.Font.Style |= fsBold;
        c.Brush.SetStyle(BrushStyle::Clear);
        // The height runs through the interior, so it turns green on a filled figure and stays
        // black on an empty one.
        const TColor heightColour = v.Fill ? clGreen : clBlack;
        const auto colour = [&c](TColor t) { c.Font.Color = t; };
        switch (v.Kind) {
        case kRectangle:
            colour(clBlack);
            text((x[0] + x[2]) / 2, 0, 0, 4, QStringLiteral("a"));
            text((x[2] + x[3]) / 2, (y[2] + y[3]) / 2, 10, -4, QStringLiteral("b"));
            colour(style.Colors[1]);
            // The diagonals of a rectangle cross at their common midpoint, where two names would
            // overlap, so each sits off the centre. With corners (0,0), (0,3), (6,3), (6,0) the e
            // goes to (2,1) and the f to (4,1), both exactly on their diagonals. Dividing by 3
            // gives a point on the line only while corner 0 is the origin.
            text((x[0] + x[2]) / 3, (y[0] + y[2]) / 3, 0, 4, QStringLiteral("e"));
            colour(style.Colors[2]);
            text((x[2] + x[3]) / 3, (y[2] + y[3]) / 3, 0, 4, QStringLiteral("f"));
            break;
        case kParallelogram:
            colour(clBlack);
            text((x[0] + x[3]) / 2, 0, 0, 4, QStringLiteral("a"));
            text((x[0] + x[1]) / 2, (y[0] + y[1]) / 2, -5, -15, QStringLiteral("b"));
            colour(style.Colors[1]);
            text((x[0] + x[2]) / 3, (y[0] + y[2]) / 3, 0, 4, QStringLiteral("e"));
            colour(style.Colors[2]);
            // Still a point of diagonal 1-3 in the slanted figure: corners (0,0), (2,3), (8,3),
            // (6,0) give (14/3, 1), one third of the way up from corner 3 to corner 1.
            text((x[2] + x[3]) / 3, (y[2] + y[3]) / 3, 0, 4, QStringLiteral("f"));
            c.Pen.Color = heightColour;
            // The perpendicular drops from corner 2 to the line y = 0. In a figure leaning to the
            // right its foot lies beyond corner 3, outside the base.
            canvas.MoveTo(PixelX(x[2]), PixelY(y[2]));
            canvas.LineTo(PixelX(x[2]), PixelY(0));
            c.Pen.Color = clBlack;
            colour(heightColour);
            text(x[2], (y[2] + y[3]) / 2, 10, -4, QStringLiteral("ha"));
            break;
        case kTrapezoid: {
            colour(clBlack);
            text((x[0] + x[3]) / 2, 0, 0, 4, QStringLiteral("a"));
            text((x[1] + x[2]) / 2, y[1], -5, -15, QStringLiteral("c"));
            colour(style.Colors[1]);
            // Midpoints serve here because the diagonals of a trapezoid with unequal parallel
            // sides do not bisect each other. Corners (0,0), (1,4), (5,4), (8,0) put e at (2.5, 2)
            // and f at (4.5, 2), half the difference of the parallel sides apart.
            text((x[0] + x[2]) / 2, (y[0] + y[2]) / 2, 0, 4, QStringLiteral("e"));
            colour(style.Colors[2]);
            text((x[1] + x[3]) / 2, (y[1] + y[3]) / 2, 0, 4, QStringLiteral("f"));
            // The height stands on the middle of side a, which need not lie below side c.
            const long double xm = (x[0] + x[3]) / 2;
            c.Pen.Color = heightColour;
            canvas.MoveTo(PixelX(xm), PixelY(0));
            canvas.LineTo(PixelX(xm), PixelY(y[2]));
            // A short cross stroke marks the upper end at the level of side c. The 5 is added
            // after the mapping, so the stroke keeps its pixel width at every scale.
            canvas.MoveTo(PixelX(xm) + 5, PixelY(y[2]));
            canvas.LineTo(PixelX(xm) - 5, PixelY(y[2]));
            c.Pen.Color = clBlack;
            colour(heightColour);
            text(xm, (y[0] + y[2]) / 2, -10, -4, QStringLiteral("h"));
            break;
        }
        case kDeltoid:
            colour(clBlack);
            // Two neighbouring sides are enough, since the other two repeat their lengths.
            text((x[0] + x[1]) / 2, (y[0] + y[1]) / 2, -4, 4, QStringLiteral("a"));
            text((x[1] + x[2]) / 2, (y[1] + y[2]) / 2, -4, 4, QStringLiteral("b"));
            colour(style.Colors[2]);
            text((x[0] + x[2]) / 3, (y[0] + y[2]) / 3, 0, 4, QStringLiteral("f"));
            colour(style.Colors[1]);
            text((x[2] + x[3]) / 3, (y[2] + y[3]) / 3, 0, 4, QStringLiteral("e"));
            break;
        }
    }
    if (v.Points || v.All) {
        c.Font.Color = clBlack;
        c.Font.Style |= fsBold;
        c.Brush.SetStyle(BrushStyle::Clear);
        // The corner arrays run in different directions. The deltoid is stored as A, B, C, D, the
        // other kinds as A, D, C, B, so indices 1 and 3 swap their letters and also the side on
        // which the letter stands.
        const bool deltoid = v.Kind == kDeltoid;
        text(x[0], y[0], -15, 0, QStringLiteral("A"));
        if (deltoid) text(x[1], y[1], 0, 5, QStringLiteral("B"));
        else text(x[1], y[1], -15, -10, QStringLiteral("D"));
        text(x[2], y[2], 10, -10, QStringLiteral("C"));
        if (deltoid) text(x[3], y[3], 0, -15, QStringLiteral("D"));
        else text(x[3], y[3], 10, 0, QStringLiteral("B"));
    }
    canvas.EndPaintBoxCanvases();
}

}  // namespace

// Declared ahead of its definition because the functions below use the record as their storage
// key, while its initializer in turn needs those functions.
extern const GraphTopicRecord kQuadrilateralsTopic;

namespace {

// The window is open, which of its figure buttons is checked, and its fill switch.
void ReadQuadrilateralsStyles(StyleTopics& topics) {
    if (!gQuadrilateralWindow) return;
    topics.Topics.SetOpen(kQuadrilateralsTopic);
    QuadrilateralStyleSwitches& v = topics.Topics.Put<QuadrilateralStyleSwitches>(kQuadrilateralsTopic);
    v.RectangleChosen = Checked(gQuadrilateralWindow->RG_Rechteck);
    v.ParallelogramChosen = Checked(gQuadrilateralWindow->RG_Parallel);
    v.TrapezoidChosen = Checked(gQuadrilateralWindow->RG_Trapez);
    v.DeltoidChosen = Checked(gQuadrilateralWindow->RG_Drachen);
    v.Filled = Checked(gQuadrilateralWindow->Chb_Color);
    // Same condition as in PaintQuadrilateral, so the line captions name the diagonals exactly
    // when the figure shows them.
    v.Diagonals = Checked(gQuadrilateralWindow->Chb_Diag) || Checked(gQuadrilateralWindow->Chb_Alles);
}

// Slot 5 has to agree with FillColours[5] in the painter and the legend, with ShowObjectSlot(5)
// and with the fill entry of the layout.
constexpr StyleFillKey kQuadrilateralsFills[] = {{"Fill", 5}};

// The figure is filled with the object brush while "Fill quadrilateral" is
// on; without it the brush row folds.
bool QuadrilateralsObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kQuadrilateralsTopic); }

void QuadrilateralsBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // The test has to precede Get, as the switches are stored only while the window is open.
    if (!t.Topics.Open(kQuadrilateralsTopic)) return;
    if (t.Topics.Get<QuadrilateralStyleSwitches>(kQuadrilateralsTopic).Filled) dialog.ShowObjectSlot(5);
    else dialog.BrushRowOff();
}

void QuadrilateralsBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    // Takes effect through shared state: painter and legend read this entry the next time they
    // run.
    if (t.Topics.Open(kQuadrilateralsTopic)) FillColours[5] = colour;
}

// The first line is the chosen figure, the next two the diagonals while
// they are drawn.
void QuadrilateralsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (!t.Topics.Open(kQuadrilateralsTopic)) return;
    const auto& v = t.Topics.Get<QuadrilateralStyleSwitches>(kQuadrilateralsTopic);
    if (v.Diagonals) PutCaption(captions, NthCaption({u"", u"Diagonal e ", u"Diagonal f "}, item));
    // Items 1 and 2 are finished here; only the outline's line, item 0, takes the name of a
    // figure.
    if (item != 0) return;
    if (v.RectangleChosen) PutCaption(captions, QStringLiteral("Rectangle "));
    if (v.ParallelogramChosen) PutCaption(captions, QStringLiteral("Parallelogram "));
    if (v.TrapezoidChosen) PutCaption(captions, QStringLiteral("Trapezoid "));
    if (v.DeltoidChosen) PutCaption(captions, QStringLiteral("Deltoid "));
}

void ReadQuadrilateralCurves(CurveTopics& topics) {
    if (gQuadrilateralWindow) topics.Topics.Put<QuadrilateralView>(kQuadrilateralsTopic) = ReadView();
}

// Reports Continue with the canvas untouched when no view was stored, and Finish once the
// quadrilateral is drawn.
FigureStep QuadrilateralFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const QuadrilateralView* view = topics.Topics.Find<QuadrilateralView>(kQuadrilateralsTopic);
    if (!view) return FigureStep::Continue;
    PaintQuadrilateral(canvas, *view);
    return FigureStep::Finish;
}

// The legend gets a view of its own, read separately from the one the curves use.
void ReadQuadrilateralLegend(LegendTopics& topics) {
    if (gQuadrilateralWindow) topics.Topics.Put<QuadrilateralView>(kQuadrilateralsTopic) = ReadView();
}

// A value line of the legend: its caption and the field it shows; without a
// caption, the angle line "Angle", the Greek alpha and the typed angle.
struct ValueLine {
    const char16_t* Caption;
    // A pointer to member lets the tables be compile-time constants, while the text is fetched
    // from whichever view the legend is being built for.
    QString QuadrilateralView::*Field;
};
using V = QuadrilateralView;
// The order of the entries is the order of the legend lines. Sides come from the edits, the rest
// from the result labels.
constexpr ValueLine kRectangleValues[] = {{u"Side a = ", &V::A}, {u"Side b = ", &V::B}, {u"Area A = ", &V::Area},
                                          {u"Diagonal e = ", &V::DiagonalE}, {u"Diagonal f = ", &V::DiagonalF},
                                          {u"Perimeter p = ", &V::Perimeter}};
// the parallelogram's diagonals are its edits
constexpr ValueLine kParallelogramValues[] = {
    {u"Side a = ", &V::A}, {u"Side b = ", &V::B}, {u"Height ha = ", &V::H}, {nullptr, &V::Alpha},
    {u"Diagonal e = ", &V::E}, {u"Diagonal f = ", &V::F}, {u"Area A = ", &V::Area},
    {u"Perimeter p = ", &V::Perimeter}, {u"Height hb = ", &V::HeightB}, {u"Angle between diag. = ", &V::Angle}};
// The second edit holds side c for this kind, matching the letter drawn on the upper side.
constexpr ValueLine kTrapezoidValues[] = {
    {u"Side a = ", &V::A}, {u"Side c = ", &V::B}, {u"Height ha = ", &V::H}, {nullptr, &V::Alpha},
    {u"Area A = ", &V::Area}, {u"Diagonal e = ", &V::DiagonalE}, {u"Diagonal f = ", &V::DiagonalF},
    {u"Perimeter p = ", &V::Perimeter}, {u"Angle between diag. = ", &V::Angle}};
// the deltoid's angle is its third edit
constexpr ValueLine kDeltoidValues[] = {
    {u"Side a = ", &V::A}, {u"Side c = ", &V::B}, {nullptr, &V::H}, {u"Area A = ", &V::Area},
    {u"Diagonal e = ", &V::DiagonalE}, {u"Diagonal f = ", &V::DiagonalF}, {u"Perimeter p = ", &V::Perimeter},
    {u"Angle between diag. = ", &V::Angle}};
// Spans, because the tables differ in length: 6, 10, 9 and 8 entries. They must stand in the order
// of Kind.
constexpr std::span<const ValueLine> kValueLines[] = {kRectangleValues, kParallelogramValues, kTrapezoidValues,
                                                      kDeltoidValues};

// The key of the figure with its name, the keys of the diagonals, and the
// values the window shows.
void AddQuadrilateralLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const QuadrilateralView* v = topics.Topics.Find<QuadrilateralView>(kQuadrilateralsTopic);
    if (!v) return;
    static constexpr const char* kNames[] = {"Rectangle", "Parallelogram", "Trapezoid", "Deltoid"};
    // Four x, y pairs per kind, in legend pixels. The parallelogram runs (75,24), (85,24),
    // (90,14), (80,14): the base below and the top shifted 5 to the right. The rectangle's entry
    // stays empty because it is drawn from Box.
    static constexpr std::array<std::array<int, 8>, 4> kPictures = {{{},
                                                                      {75, 24, 85, 24, 90, 14, 80, 14},
                                                                      {74, 24, 85, 24, 95, 14, 80, 14},
                                                                      {75, 19, 80, 24, 90, 19, 80, 14}}};
    // Outline: in the slot's pen, the name in its colour. Filled: in the fill
    // colour with a solid one-pixel border of the slot's colour, the name in
    // black; the filled rectangle is one pixel taller.
    LegendItem key{.Line = 0, .Text = QString::fromLatin1(kNames[v->Kind]), .Record = kStyleRecord, .Slot = 0};
    if (v->Kind == kRectangle) {
        key.Key = LegendKey::Rectangle;
        key.Box = {75, 14, 85, v->Fill ? 25 : 24};
    } else {
        key.Key = LegendKey::Polygon;
        key.Corners = kPictures[static_cast<std::size_t>(v->Kind)];
    }
    // The filled key departs from the style record, so the colours of border, interior and text
    // are all set explicitly.
    if (v->Fill) {
        key.Record = -1;
        key.KeyColour = TColor{GraphStyles[kStyleRecord].Colors[0]};
        key.ThinSolidKey = true;
        key.Fill = FillColours[5];
        key.TextColour = clBlack;
    }
    items.push_back(key);
    const bool keys = v->Diagonals || v->All;
    if (keys) {
        items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("Diagonal e"), .Record = kStyleRecord, .Slot = 1});
        items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("Diagonal f"), .Record = kStyleRecord, .Slot = 2});
    }
    if (!v->Values) return;
    // The values follow the diagonal keys, or the name where there are none.
    int line = keys ? 3 : 1;
    for (const ValueLine& value : kValueLines[static_cast<std::size_t>(v->Kind)]) {
        const QString& text = v->*value.Field;
        if (value.Caption) {
            items.push_back(LegendItem{.Line = line++, .Text = QString::fromUtf16(value.Caption) + text});
            continue;
        }
        // Three items share this line at different x positions, so the counter moves on only with
        // the last; advancing it earlier would tear the angle apart.
        items.push_back(LegendItem{.Line = line, .Text = QStringLiteral("Angle")});
        items.push_back(LegendItem{.Line = line, .Text = QStringLiteral("a ="), .TextX = 145, .Greek = true});
        items.push_back(LegendItem{.Line = line++, .Text = text + u'\u00B0', .TextX = 165});
    }
}

}  // namespace

// Its graph layouts run the second parallelogram example.
constexpr GraphLayoutTopic kQuadrilateralsLayout{
    &OpenTopicItems<4, gQuadrilateralWindow, &QuadrilateralWindow::GraphLayout11, &QuadrilateralWindow::GraphLayout21, &QuadrilateralWindow::GraphLayout31,
                    &QuadrilateralWindow::GraphLayout41>,
    &RunExampleWithSender<gQuadrilateralWindow, &QuadrilateralWindow::Beispiel2ParallGraphClick>,
    19, u"U74", 3, {{{u"Fill", 5}}}, TopicLayoutRow(26)};

// SlotCount covers the three pens that SlotPen selects, and the section name is the one the layout
// uses. Eight of the window's twelve example items are listed as colour examples. The designated
// initializers must follow the member order of GraphTopicRecord.
extern const GraphTopicRecord kQuadrilateralsTopic{
    .Name = "Quadrilaterals (Form74)",
    .Places = {.Readers = 540, .Caption = 390, .Help = 360, .Layout = 132, .Example = 122},
    .Caption = QuadrilateralsCaption,
    .ReadCurveTopics = ReadQuadrilateralCurves,
    .ReadLegendTopics = ReadQuadrilateralLegend,
    .Legend = {.Place = 205, .Add = AddQuadrilateralLegend},
    .ReadStyleTopics = ReadQuadrilateralsStyles,
    .Layout = &kQuadrilateralsLayout,
    .IsColourExample = &IsOpenTopicItem<gQuadrilateralWindow, &QuadrilateralWindow::Beispiel3, &QuadrilateralWindow::Beispiel2Rechteckgraphisch1,
                                      &QuadrilateralWindow::Beispiel4, &QuadrilateralWindow::Beispiel2ParallGraph,
                                      &QuadrilateralWindow::BeispielTrapezgraphisch1, &QuadrilateralWindow::Beispiel2Trapezgraphisch1,
                                      &QuadrilateralWindow::BeispielDrachenviereckgraphisch1,
                                      &QuadrilateralWindow::Beispiel2Drachenviereckgraphisch1>,
    .HelpContext = QuadrilateralsHelp,
    .ExampleStyleRecord = 19,
    .StyleSection = {.Place = 250, .Section = "U74", .SlotCount = 3, .Fills = kQuadrilateralsFills},
    .Scaling = {.ObjectBrush = QuadrilateralsObjectBrush, .BrushLayout = {160, QuadrilateralsBrushLayout},
                .LineCaptions = {300, QuadrilateralsLineCaptions}, .ObjectBrushChosen = QuadrilateralsBrushChosen},
    .Figure = {85, QuadrilateralFigure},
};
// Stands after the record because objects of one source file are initialised in order, so the
// record is complete when the registration receives it.
const GraphTopicRegistration kQuadrilateralsTopicRegistration{kQuadrilateralsTopic};

}  // namespace kv
