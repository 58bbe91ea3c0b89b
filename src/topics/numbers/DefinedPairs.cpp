/*
 * Checks, averages, stores and draws number pairs that are kept as texts and turned into numbers
 * where they are used. Drawing places them with the view scale and origin of the graph state, so
 * these must be set before PaintDefinedPairs runs. The display kind decides what is drawn, which
 * legend heading appears and which item list is returned; a new kind needs a case in each of the
 * three switches.
 */
#include "topics/numbers/DefinedPairs.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

// Returns 0 when the pairs can be used, 163 when there are none and 164 when the two sides do not
// match. The empty case comes first because two empty lists have equal sizes and would pass the
// second test. Keys are compared in order, so an X in field 1 and a Y in field 2 are refused
// although the counts agree.
int DefinedPairsRefusal(const QStringList& xs, const QStringList& ys, const QStringList& keysX,
                        const QStringList& keysY) {
    if (xs.isEmpty() && ys.isEmpty()) return 163;
    if (xs.size() != ys.size() || keysX != keysY) return 164;
    return 0;
}

double DefinedPairsMeanOf(const QStringList& ys) {
    // Avoids a division by zero when there are no values.
    if (ys.isEmpty()) return 0;
    long double sum = 0;
    for (const QString& y : ys) sum += StrToFloat(y);
    return static_cast<double>(sum / static_cast<long double>(ys.size()));
}

// Kinds drawn with the line pen give 0, kinds drawn with arrows give 1, and plain points and bars
// give an empty list.
QStringList DefinedPairsItems(PairDisplay display) {
    switch (display) {
        case PairDisplay::PointsConnected:
        case PairDisplay::Columns:
        case PairDisplay::ColumnsToMean: return {QStringLiteral("0")};
        case PairDisplay::Arrows:
        case PairDisplay::PointsWithArrows:
        case PairDisplay::PositionVectors:
        case PairDisplay::ArrowsToMean: return {QStringLiteral("1")};
        default: return {};
    }
}

// An unused edit, empty or holding just the separator, is written as one blank, so every edit
// keeps its own line and PairFileEntries can assign the lines by position.
QStringList PairFileLines(const std::array<QString, kPairEditCount>& texts, QChar separator) {
    QStringList lines;
    for (const QString& text : texts) {
        const QString plain = StripBlanks(text);
        lines << (plain.isEmpty() || plain == separator ? QStringLiteral(" ") : plain);
    }
    return lines;
}

// The counterpart of PairFileLines. Too few lines or a single unusable one refuse the whole list,
// so a caller never gets half of the pairs; lines beyond the needed count are ignored.
std::optional<std::array<QString, kPairEditCount>> PairFileEntries(const QStringList& lines) {
    if (lines.size() < kPairEditCount) return std::nullopt;
    std::array<QString, kPairEditCount> entries;
    for (int i = 0; i < kPairEditCount; ++i) {
        const QString& line = lines[i];
        // Tested before trimming: a single blank marks an unused edit, while a truly empty line is
        // refused below.
        if (line == QStringLiteral(" ")) continue;
        const QString text = line.trimmed();
        long double v = 0;
        // The edits hold a sign or digit, five digits and three decimals.
        if (text.isEmpty() || !TryStrToFloat(text, v) || !std::isfinite(static_cast<double>(v)) ||
            std::fabs(static_cast<double>(v)) >= 1e6)
            return std::nullopt;
        // The text is kept as written apart from outer blanks, not formatted again from the
        // number.
        entries[static_cast<std::size_t>(i)] = text;
    }
    return entries;
}

namespace {

// Limits a pixel position to -32767 to 32767 before it becomes an int. The negated test also
// catches a value that is not a number, for which every comparison is false. So 40000 gives 32767
// and 2.5 rounds to 3.
int Guarded(long double v) {
    if (!(v > -32767)) return -32767;
    return static_cast<int>(std::lround(std::min<long double>(v, 32767)));
}

// The pixel column and row of the pairs' own drawing: the row with a fixed
// 5 pixels below the view's origin row.
int PixelX(long double x) { return Guarded(x / ViewScaleX + ViewOriginX); }
// Pixel rows grow downwards, so y is subtracted. With origin row 200 and scale 0.02, y = 1 gives
// 200 - 50 + 5 = 155.
int PixelY(long double y) { return Guarded(ViewOriginY - y / ViewScaleY) + 5; }

void UsePen(Canvas& canvas, TColor colour, std::uint8_t style, bool bold) {
    canvas.Pen.Color = colour;
    // A style above 3 falls back to style 0.
    canvas.Pen.Style = static_cast<PenStyle>(style <= 3 ? style : 0);
    canvas.Pen.Width = bold ? 2 : 1;
}

// Takes start and end point by point, but Pfeil wants both x values before both y values; hence
// the changed order in the call.
void Arrow(Canvas& canvas, const DefinedPairsPicture& p, double x1, double y1, double x2, double y2) {
    Pfeil(0, 0, canvas, x1, x2, y1, y2, 5, 15, p.ArrowColour, p.ArrowColour, p.ArrowBold ? 2 : 1, 1, 1,
          p.ArrowStyle);
}

}  // namespace

void PaintDefinedPairs(Canvas& canvas, const DefinedPairsPicture& p, int width) {
    using enum PairDisplay;
    const bool toMean = p.Display == ColumnsToMean || p.Display == ArrowsToMean || p.Display == BarsToMean;
    // Drawn before the pairs so that their marks lie on top of the mean line.
    if (toMean && p.MeanLine) {
        UsePen(canvas, p.LineColour, p.LineStyle, p.LineBold);
        canvas.MoveTo(0, PixelY(p.Mean));
        canvas.LineTo(width, PixelY(p.Mean));
    }
    // The shorter list sets the count, so an X without its Y is not read.
    const qsizetype count = std::min(p.X.size(), p.Y.size());
    for (qsizetype i = 0; i < count; ++i) {
        const double x = static_cast<double>(StrToFloat(p.X[i]));
        const double y = static_cast<double>(StrToFloat(p.Y[i]));
        if (p.Display == Bars || p.Display == BarsToMean) {
            canvas.Pen.Color = clBlack;
            canvas.Pen.Style = PenStyle::Solid;
            canvas.Pen.Width = 1;
            canvas.Brush.SetStyle(BrushStyle::Solid);
            canvas.Brush.SetColor(p.BarColour);
            // A bar stands on the x axis or on the mean line. Its value may lie on either side, so
            // the smaller row is taken as the top and the larger as the bottom.
            const int base = PixelY(p.Display == Bars ? 0.0 : p.Mean);
            canvas.Rectangle(PixelX(x) - 2, std::min(base, PixelY(y)), PixelX(x) + 2, std::max(base, PixelY(y)));
            canvas.Brush.SetStyle(BrushStyle::Clear);
            // Bars get neither a point nor a label.
            continue;
        }
        canvas.Brush.SetStyle(BrushStyle::Solid);
        canvas.Brush.SetColor(p.PointColour);
        canvas.Pen.Color = p.PointColour;
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Width = 1;
        canvas.Ellipse(PixelX(x) - 2, PixelY(y) + 3, PixelX(x) + 3, PixelY(y) - 2);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        // The label is placed from this spot, the lower left corner of the point. Cases that draw
        // a line to the pair move it to the pair's own pixel.
        int refX = PixelX(x) - 2, refY = PixelY(y) + 3;
        switch (p.Display) {
            case PointsConnected:
                // The first pair has no predecessor to connect to, so it shows only its point.
                if (i > 0) {
                    UsePen(canvas, p.LineColour, p.LineStyle, p.LineBold);
                    const double px = static_cast<double>(StrToFloat(p.X[i - 1]));
                    const double py = static_cast<double>(StrToFloat(p.Y[i - 1]));
                    canvas.MoveTo(PixelX(px), PixelY(py));
                    canvas.LineTo(PixelX(x), PixelY(y));
                    refX = PixelX(x), refY = PixelY(y);
                }
                break;
            case Arrows: Arrow(canvas, p, x, 0, x, y); break;
            case ArrowsToMean: Arrow(canvas, p, x, p.Mean, x, y); break;
            case PositionVectors: Arrow(canvas, p, 0, 0, x, y); break;
            case Columns:
            case ColumnsToMean:
                UsePen(canvas, p.LineColour, p.LineStyle, p.LineBold);
                canvas.MoveTo(PixelX(x), PixelY(p.Display == Columns ? 0.0 : p.Mean));
                canvas.LineTo(PixelX(x), PixelY(y));
                refX = PixelX(x), refY = PixelY(y);
                break;
            case PointsWithArrows:
                if (i > 0)
                    Arrow(canvas, p, static_cast<double>(StrToFloat(p.X[i - 1])),
                          static_cast<double>(StrToFloat(p.Y[i - 1])), x, y);
                break;
            default: break;
        }
        // A pair without a key stays unlabelled.
        if (p.Labels && i < p.Keys.size()) {
            canvas.Brush.SetStyle(BrushStyle::Clear);
            // Bold is added just for the label, and the former style is put back afterwards.
            const FontStyles before = canvas.Font.Style;
            canvas.Font.Color = p.PointColour;
            canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
            canvas.TextOut(refX + 6, refY - 6, QStringLiteral("P") + p.Keys[i]);
            canvas.Font.Style = before;
        }
    }
}

// Appends to the items already collected: one heading for the display kind, then, if values are
// wanted, one line for each pair. A closed topic adds nothing.
void AddDefinedPairsLegend(std::vector<LegendItem>& items, const DefinedPairsLegendValues& v) {
    if (!v.Open) return;
    using enum PairDisplay;
    struct Row {
        bool dot;
        TColor colour;
        const char16_t* text;
    };
    Row row{false, v.PointColour, u"Points"};
    switch (v.Display) {
        case Points: row = {false, v.PointColour, u"Points"}; break;
        case PointsConnected: row = {true, v.LineColour, u"Points connected"}; break;
        case Arrows: row = {false, v.ArrowColour, u"Arrows"}; break;
        case PointsWithArrows: row = {true, v.ArrowColour, u"Points with arrows"}; break;
        case PositionVectors: row = {true, v.ArrowColour, u"Position vectors"}; break;
        case ArrowsToMean: row = {true, v.ArrowColour, u"Arrows rel. mean value"}; break;
        case Columns: row = {false, v.LineColour, u"Columns"}; break;
        case ColumnsToMean: row = {false, v.LineColour, u"Columns rel. mean value"}; break;
        case Bars: row = {false, v.BarColour, u"Bars"}; break;
        case BarsToMean: row = {false, v.BarColour, u"Bars rel. mean value"}; break;
    }
    // Text moves from 55 to 65 when a point is shown before it, as the point's box reaches from 52
    // to 58.
    LegendItem first{.Line = 0, .Text = QString::fromUtf16(row.text), .Record = -1, .TextX = row.dot ? 65 : 55};
    if (row.dot) {
        first.Key = LegendKey::Ellipse;
        first.Box = {52, 16, 58, 22};
        first.Fill = v.PointColour;
        first.KeyColour = v.PointColour;
    }
    first.TextColour = row.colour;
    first.Bold = true;
    items.push_back(first);
    if (!v.ShowValues) return;
    const qsizetype count = std::min(v.X.size(), v.Y.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString n = IntToStr(static_cast<int>(i));
        items.push_back({.Line = static_cast<int>(i) + 2,
                         .Text = QStringLiteral("X") + n + QStringLiteral(" = ") + v.X[i] + QStringLiteral("  Y") + n +
                                 QStringLiteral("  = ") + v.Y[i],
                         .Record = -1,
                         .TextX = 55,
                         .TextColour = clBlack,
                         .Bold = true});
    }
}

}  // namespace kv
