// The circle - straight line - point figure as a whole: the side panel read
// once per redraw, the topic points handed over to the construction for the
// chosen figure, the pickers, the text block and the point labels.
#include <QString>
#include <cmath>
#include <vector>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/conics/CircleLineState.h"
#include "topics/conics/CircleLinePointMath.h"
#include "topics/conics/CircleMouseFigure.h"

namespace kv {

namespace {

// Draws one mouse-driven figure of a circle with an optional point, second circle and line, and
// writes its legend and results beside it. The flow starts in PaintCircleMouseFigure: HandOver
// copies the dragged topic points and the slider values into the shared construction state, the
// paint calls work from that state, and WriteTexts and WritePointLabels come last. PartsOf decides
// which pieces a figure has, and the hand-over and the text block both ask it, so legend and
// drawing agree. Since everything passes through shared globals, the order of these calls matters.
constexpr std::size_t kStyleRecord = 27;

QString Fixed(long double v) { return FixedText(v, 12, 3); }
QString Trimmed(long double v) { return TrimTrailingZeros(Fixed(v)); }
// A value of 0 or more gets an explicit plus because the results are joined into one equation; a
// negative value brings its own minus. Coefficients 2 and -3 thus read "+2..." and "-3..." with no
// operator added by the caller.
QString Signed(long double v) { return v >= 0 ? u'+' + Fixed(v) : Fixed(v); }
QString CoordinateText(long double x, long double y) { return Fixed(x) + QStringLiteral(" / ") + Fixed(y); }

// What the figure of each radio button uses besides C1.
struct FigureParts {
    // PartsOf fills these by position, so the order point, circle2, line, pointCount must not
    // change without changing its rows.
    bool point, circle2, line;
    std::uint8_t pointCount;
};
FigureParts PartsOf(CircleFigure figure) {
    switch (figure) {
        case CircleFigure::CirclePoint: return {true, false, false, 2};
        case CircleFigure::CircleCircle: return {false, true, false, 2};
        case CircleFigure::CircleTwoPointLine: return {false, false, true, 3};
        case CircleFigure::CircleInterceptLine: return {false, false, true, 2};
        // Five points: the centre of C1, P, the centre of C2 and the two points of the line, in
        // the order in which HandOver reads them.
        case CircleFigure::All: return {true, true, true, 5};
    }
    // Reached only by a value outside the enumeration, which is then treated like CirclePoint.
    return {true, false, false, 2};
}

// Hands the topic points over to the construction: P1 is always the centre
// of C1; the other points by the figure.
void HandOver(const CircleLinePointOptions& o) {
    // Second has two meanings: the radius of C2 in the figures with two circles, the slope of the
    // line in CircleInterceptLine.
    const double r1 = o.Radius1, s = o.Second;
    CircleC1X = PointX[1];
    CircleC1Y = PointY[1];
    CircleC1RadiusSq = r1 * r1;
    CircleC2RadiusSq = s * s;
    IllustrationShowPoints = 1;
    IllustrationShowLabels = 1;
    IllustrationLineDirMode = 0;
    const FigureParts parts = PartsOf(o.Figure);
    PointCount = parts.pointCount;
    IllustrationPointMode = parts.point ? 1 : 0;
    IllustrationCircleMode = parts.circle2 ? 1 : 0;
    IllustrationLineTwoPointMode = parts.line ? 1 : 0;
    CircleLineCentreX = PointX[1];
    CircleLineCentreY = PointY[1];
    const auto setLine = [](double x1, double y1, double x2, double y2) {
        ConstructionLineX1 = x1;
        ConstructionLineY1 = y1;
        ConstructionLineX2 = x2;
        ConstructionLineY2 = y2;
        // The order here is both x values, then both y values, unlike the parameters. WriteTexts
        // relies on it when it takes g[0] and g[2] as the first point.
        CircleLineLineValues = {x1, x2, y1, y2};
    };
    switch (o.Figure) {
        case CircleFigure::CirclePoint:
            TangentPointX = CircleLinePointX = PointX[2];
            TangentPointY = CircleLinePointY = PointY[2];
            break;
        case CircleFigure::CircleCircle:
            CircleC2X = CircleLineCentre2X = PointX[2];
            CircleC2Y = CircleLineCentre2Y = PointY[2];
            // Set only in the figures with two circles; in the others the flag keeps its last
            // value, which is why WriteTexts looks at it only inside the branch for circle 2.
            IllustrationShowChordale = o.Chordale ? 1 : 0;
            break;
        case CircleFigure::CircleTwoPointLine: setLine(PointX[2], PointY[2], PointX[3], PointY[3]); break;
        case CircleFigure::CircleInterceptLine: {
            // The second slider is the slope; the second point lies one unit to the right.
            const double x1 = PointX[2], y1 = PointY[2], b = y1 - s * x1;
            // With P (2, 1) and slope 0.5, b is 0 and the second point becomes (3, 1.5). The two x
            // values differ by 1, so this figure does not produce a vertical line.
            setLine(x1, y1, x1 + 1, s * (x1 + 1) + b);
            break;
        }
        case CircleFigure::All:
            TangentPointX = CircleLinePointX = PointX[2];
            TangentPointY = CircleLinePointY = PointY[2];
            // In the full figure the centre of C2 is topic point 3, because P already takes point
            // 2; in CircleCircle it is point 2.
            CircleC2X = CircleLineCentre2X = PointX[3];
            CircleC2Y = CircleLineCentre2Y = PointY[3];
            IllustrationShowChordale = o.Chordale ? 1 : 0;
            setLine(PointX[4], PointY[4], PointX[5], PointY[5]);
            break;
    }
    // Btn_BerechnenClick reads these two flags as UsePoint and UseCircle2, so the figure chosen
    // here also affects what the window's calculation includes.
    CircleLineShowPoint = IllustrationPointMode;
    CircleLineShowCircle2 = IllustrationCircleMode;
}

// Lays out the legend in rows 15 units apart, with the key symbol left of the text. Text and the
// key methods do not move on; only Next does, so a key and its caption share a row. In the third
// row n_ is 2: the text starts at 40 and a line key lies at 48.
class TextBlock {
public:
    explicit TextBlock(Canvas& canvas) : c_(canvas) {}

    void Text(const QString& text, int offset = 10) { c_.TextOut(60, 15 * n_ + offset, text); }
    void Next(int lines = 1) { n_ += lines; }
    void CircleKey(std::size_t slot) {
        KeyPen(slot);
        // A clear brush leaves the key as an outline, like the circle it refers to, instead of a
        // filled disc.
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.Ellipse(27, 15 * n_ + 12, 36, 15 * n_ + 21);
    }
    void LineKey(std::size_t slot) {
        KeyPen(slot);
        c_.MoveTo(10, 15 * n_ + 18);
        c_.LineTo(55, 15 * n_ + 18);
    }

private:
    // Key symbols are solid in the slot's colour and width.
    void KeyPen(std::size_t slot) {
        // The slots are those of the topic's graph style: 0 for C1, 1 for C2, 2 for the line, 3
        // for point and tangents, 4 for the radical axis. Btn_GraphClick hands over items with the
        // same numbers.
        const TopicGraphStyle& style = GraphStyles[kStyleRecord];
        SetCanvasPen(c_, style.Colors[slot], 0, style.Bold[slot] ? 2 : 1);
    }

    Canvas& c_;
    int n_ = 0;
};

void WriteTexts(Canvas& c, const CircleLinePointOptions& o) {
    const FigureParts parts = PartsOf(o.Figure);
    const double r1 = o.Radius1, s = o.Second;
    const double mx = PointX[1], my = PointY[1];
    TextBlock t(c);
    t.CircleKey(0);
    t.Text(parts.circle2 ? QStringLiteral("Circle 1:") : QStringLiteral("Circle"));
    t.Next();
    // The general form uses the shared coefficients, not the options, so they must be up to date
    // before the text is written. Signed supplies the operators between the terms.
    t.Text((parts.circle2 ? QStringLiteral("C1 : X^2+Y^2") : QStringLiteral("C : X^2+Y^2")) + Signed(CircleC1CoefD) +
           QStringLiteral("*X") + Signed(CircleC1CoefE) + QStringLiteral("*Y") + Signed(CircleC1CoefF) +
           QStringLiteral(" = 0"));
    t.Next();
    t.Text((parts.circle2 ? QStringLiteral("C1: (X - (") : QStringLiteral("C: (X - (")) + Trimmed(mx) + u'|' +
           Trimmed(my) + QStringLiteral("))^2 = ") + Trimmed(r1 * r1));
    t.Next();
    t.Text((parts.circle2 ? QStringLiteral("r1 = ") : QStringLiteral("r = ")) + FloatToStr(r1));
    t.Next();
    t.Text((parts.circle2 ? QStringLiteral("MP1 (") : QStringLiteral("MP (")) + CoordinateText(mx, my) + u')');
    const auto& g = CircleLineLineValues;   // x1, x2, y1, y2
    if (parts.line) {
        t.Next();
        t.LineKey(2);
        t.Text(QStringLiteral("Straight line"));
        t.Next();
        // Both line figures end up here. For CircleInterceptLine, P2 is the point HandOver
        // computed one unit to the right, not a topic point.
        t.Text(QStringLiteral("s through P1 (") + Trimmed(g[0]) + u'/' + Trimmed(g[2]) + QStringLiteral(") and P2 (") +
               Trimmed(g[1]) + u'/' + Trimmed(g[3]) + u')');
    }
    if (parts.point) {
        t.Next();
        t.LineKey(3);
        t.Text(QStringLiteral("Point/Tangent"));
        t.Next();
        t.Text(QStringLiteral("P (") + Trimmed(PointX[2]) + u'/' + Trimmed(PointY[2]) + u')');
    }
    if (parts.circle2) {
        // Taken from the construction state because the topic point that holds this centre differs
        // between the figures.
        const double m2x = CircleC2X, m2y = CircleC2Y;
        t.Next();
        t.CircleKey(1);
        t.Text(QStringLiteral("Circle 2:"));
        t.Next();
        t.Text(QStringLiteral("C2: (X - (") + Trimmed(m2x) + u'|' + Trimmed(m2y) + QStringLiteral("))^2 = ") +
               Trimmed(s * s));
        t.Next();
        t.Text(QStringLiteral("r2 = ") + FloatToStr(s));
        t.Next();
        t.Text(QStringLiteral("MP2 (") + CoordinateText(m2x, m2y) + u')');
        // One common point is enough for this row; it is dropped only when both flags report no
        // cut.
        if (IllustrationShowChordale && !(CirclesNoCut1 && CirclesNoCut2)) {
            t.Next();
            t.LineKey(4);
            t.Text(QStringLiteral("Radical axis"), 12);
        }
    }
    t.Next();
    c.Font.Color = clBlack;
    // An empty second tangent text means there is a single tangent, and its caption then loses the
    // number.
    const QString t1 = TangentT1Text.trimmed(), t2 = TangentT2Text.trimmed();
    const QString results[][2] = {
        {t2.isEmpty() ? QStringLiteral("Circle tangent t : ") : QStringLiteral("Circle tangent t1 : "), t1},
        {QStringLiteral("Circle tangent t2 : "), t2},
        {QStringLiteral("Touch point "), TouchPointB1Text.trimmed()},
        {QStringLiteral("Touch point  "), TouchPointB2Text.trimmed()},
        {QStringLiteral("Intersection point(s) C1/C2 : "), CirclesCutText.trimmed()},
        {QStringLiteral("Intersection point(s) IP1/IP2 : "), LineCutText.trimmed()},
    };
    for (const auto& [caption, text] : results) {
        // Empty results are skipped before the row advances, so they leave no gaps.
        if (text.isEmpty()) continue;
        t.Next();
        t.Text(caption + text, 12);
    }
    const double distanceOfCircle = std::sqrt(mx * mx + my * my);
    if (o.Figure == CircleFigure::CircleTwoPointLine) {
        const double x1 = g[0], y1 = g[2], x2 = g[1], y2 = g[3];
        // A vertical line has no slope, so 10000 is used to keep the later divisions defined. Its
        // zero point then comes out as x2 - y2/10000, close to the true x2.
        const double m = x1 == x2 ? 10000 : (y1 - y2) / (x1 - x2);
        const double b = y2 - m * x2;
        // For (0, 4) and (4, 1), m is -0.75 and b is 4, so d = 4 / 1.25 = 3.2. When the x values
        // differ by 0.001 or less the slope is useless for this, and |x1| is taken instead.
        const double d = std::fabs(x2 - x1) > 0.001 ? std::fabs(b / std::sqrt(m * m + 1)) : std::fabs(x1);
        t.Next(3);
        t.Text(QStringLiteral("Distance of straight line and origin d = ") + Fixed(d), 12);
        t.Next();
        t.Text(QStringLiteral("Distance of circle and origin d = ") + Fixed(distanceOfCircle), 12);
        // A line this flat meets the x axis very far away or not at all, so no zero point is given
        // and -b / m cannot divide by 0.
        if (std::fabs(m) > 0.001) {
            t.Next();
            t.Text(QStringLiteral("Zero point straight line Z (") + Fixed(-b / m) + QStringLiteral(" / 0)"), 12);
        }
    }
    if (o.Figure == CircleFigure::CircleInterceptLine) {
        // Slope and point are the ones HandOver used, so the distance belongs to the line that is
        // drawn.
        const double m = s, b = PointY[2] - s * PointX[2];
        t.Next(3);
        t.Text(QStringLiteral("Distance of straight line from origin d = ") + Fixed(std::fabs(b / std::sqrt(m * m + 1))),
               12);
        t.Next();
        t.Text(QStringLiteral("Distance of circle from origin d = ") + Fixed(distanceOfCircle), 12);
        if (std::fabs(m) > 0.001) {
            t.Next();
            t.Text(QStringLiteral("Zero point straight line Z (") + Fixed(-b / m) + QStringLiteral(" / 0)"), 12);
        }
    }
}

// The labels of the topic points of the figure: names, or the names'
// opening texts followed by the coordinates.
struct PointLabel {
    int point;
    const char16_t *name, *withCoordinates;
};

// The point numbers must match the roles HandOver gives the topic points; otherwise a label lands
// on the wrong point.
std::vector<PointLabel> LabelsOf(CircleFigure figure) {
    switch (figure) {
        case CircleFigure::CirclePoint: return {{1, u"MP", u"MP ("}, {2, u"P", u"P ("}};
        case CircleFigure::CircleCircle: return {{1, u"MP1", u"MP1("}, {2, u"MP2", u"MP2("}};
        case CircleFigure::CircleTwoPointLine: return {{1, u"MP", u"MP("}, {2, u"P1", u"P1("}, {3, u"P2", u"P2("}};
        case CircleFigure::CircleInterceptLine: return {{1, u"MP", u"MP("}, {2, u"P", u"P("}};
        case CircleFigure::All:
            return {{1, u"MP1", u"MP1("}, {3, u"MP2", u"MP2("}, {2, u"B", u"P("}, {4, u"P1", u"P1("}, {5, u"P2", u"P2("}};
    }
    return {};
}

void WritePointLabels(Canvas& c, const CircleLinePointOptions& o) {
    SetCanvasPen(c, clBlack, 0, 1);
    c.Font.Color = clBlack;
    // Pen and font colour are set before this exit, so the canvas is left with the same black
    // settings whether labels are wanted or not.
    if (!o.Points) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
    for (const PointLabel& label : LabelsOf(o.Figure)) {
        const double x = PointX[static_cast<std::size_t>(label.point)], y = PointY[static_cast<std::size_t>(label.point)];
        const QString text = o.Coordinates ? QString::fromUtf16(label.withCoordinates) + CoordinateText(x, y) + u')'
                                           : QString::fromUtf16(label.name);
        // Shifted 15 to the right and 5 up so that the text does not cover the point itself.
        c.TextOut(WorldToPlotX(x) + 15, WorldToPlotY(y) - 5, text);
    }
    c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
}

}  // namespace

bool IsCircleLinePointMode() { return GraphMode == kModeCircleLinePoint; }

// HandOver must come first, since the paint calls take no figure data of their own. The text block
// follows them because it prints shared result texts and cut flags.
void PaintCircleMouseFigure(Canvas& canvas, const CircleLinePointOptions& options) {
    try {
        HandOver(options);
        PaintCircleTangents();
        // All five pickers are placed, whatever the figure's point count. If the tangent
        // construction throws, this is skipped and they keep their earlier positions.
        for (std::size_t k = 1; k <= 5; ++k) PointPickers[k] = {WorldToPlotX(PointX[k]), WorldToPlotY(PointY[k])};
        PaintCircleIntersections(canvas, options.MarkCoordinates, options.Fill);
        if (GraphShowText) {
            canvas.Font.Color = clBlack;
            canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
            WriteTexts(canvas, options);
        }
    } catch (const MathError&) {
        // What was drawn and written so far stays; the labels follow.
    }
    // Stands outside the try block so that bold is switched off after an exception as well.
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
    WritePointLabels(canvas, options);
}

}  // namespace kv
