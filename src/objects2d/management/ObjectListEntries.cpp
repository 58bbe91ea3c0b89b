// One line of the object lists of the management windows.
#include "objects2d/management/ObjectListEntries.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// Turns an object name into one list line and paints it. ObjectListEntryOf splits the name into
// kind and index, refuses kinds the layout leaves out and indexes with no record, then joins the
// label from kRows with the values of the live record. DrawObjectListEntry asks it first and adds
// the pictogram, drawn by DrawPreview in the pen and fill that StyleOf reads. ValuesOf and StyleOf
// subscript the records without a check of their own, so they may run only after that existence
// test. AuxObjectsMode is read afresh on each call and affects both which kinds are drawn and the
// origin mark.
constexpr int kItemHeight = 20;
constexpr int kValuesColumn = 250;

// Fixed notation with three decimals: a value smaller than 0.0005 in size reads as zero here
// although the record holds more.
QString Num(double v) { return FloatToStrF(v, ffFixed, 12, 3); }
// The three leading blanks are the separator, so calls can be joined directly: P1 at 1 and 2 gives
// "   P1 (1.000/2.000)" and the next point follows without further spacing.
QString Point(const char* label, double x, double y) {
    return QStringLiteral("   ") + QLatin1String(label) + QStringLiteral(" (") + Num(x) + QLatin1Char('/') + Num(y) +
           QLatin1Char(')');
}
QString Centre(double x, double y) { return Point("M", x, y); }
// A negative number brings its own minus, so terms of an equation can be appended without a
// separate operator; zero counts as positive.
QString Signed(double v) { return v >= 0 ? QLatin1Char('+') + Num(v) : Num(v); }

struct KindRow {
    int Kind;
    const char* Label;
    const char* ShortLabel;     // nullptr: as the full label
    const char* ListingLabel;   // the listing's plain list; nullptr: as the full label
    // Opens a bracket that ObjectListEntryOf closes after repeating the number: "  (CM-" with
    // index 3 becomes "  (CM-3)".
    const char* Tag;
    // KindDrawn lets the Analysis layout draw these kinds too; the flag keeps them out of Check
    // and Plain.
    bool ListingOnly;           // only the listing of visible objects draws the kind
};

// A kind without a row here is not drawn in any layout. Two kinds share the label "Polygon No. ",
// so only their tags, PG and PO, tell them apart in a list.
constexpr KindRow kRows[] = {
    {kKindKRE, "Circle No. ", nullptr, nullptr, "  (CM-", false},
    {kKindKRV, "Circle (vect.) No. ", nullptr, nullptr, "  (CV-", false},
    {kKindKDP, "Circle (3 Pt.) No. ", nullptr, "Circle(3 Pt.) No. ", "  (CP-", false},
    {kKindKKO, "Circle (coord.) No. ", nullptr, nullptr, "  (CC-", false},
    {kKindKRB, "Circle arc No. ", nullptr, nullptr, "  (CA-", false},
    {kKindKRA, "Circular sector No. ", nullptr, nullptr, "  (CS-", false},
    {kKindKRS, "Circle segment No. ", nullptr, nullptr, "  (CG-", false},
    {kKindELL, "Ellipse No. ", nullptr, nullptr, "  (E-", false},
    {kKindPKT, "Point No. ", nullptr, nullptr, "  (P-", false},
    {kKindGHE, "Horizontal line No. ", "Hor. line No. ", nullptr, "  (HL-", false},
    {kKindGVE, "Vertical line No. ", "Vert. line No. ", nullptr, "  (VL-", false},
    {kKindGSE, "Line No. ", nullptr, nullptr, "  (L-", false},
    {kKindBHO, "Horizontal range No. ", nullptr, "Hor. range No. ", "  (HR-", false},
    {kKindBVE, "Vertical range No. ", nullptr, "Vert. range No. ", "  (VR-", false},
    {kKindREC, "Rectangle No. ", nullptr, nullptr, "  (R-", false},
    {kKindDRE, "Triangle No. ", nullptr, nullptr, "  (T-", false},
    {kKindVIE, "Polygon No. ", nullptr, nullptr, "  (PG-", false},
    {kKindPFE, "Arrow No. ", nullptr, nullptr, "  (AR-", false},
    {kKindPFD, "Double arrow No. ", nullptr, nullptr, "  (DA-", false},
    {kKindSTR, "Line segment No. ", nullptr, nullptr, "  (S-", false},
    {kKindPFO, "Series of arrows No. ", nullptr, nullptr, "  (SA-", false},
    {kKindPOL, "Polyline No. ", nullptr, nullptr, "  (PL-", false},
    {kKindLFO, "Series of lines No. ", nullptr, nullptr, "  (SL-", false},
    {kKindPLY, "Polygon No. ", nullptr, nullptr, "  (PO-", false},
    {kKindPUF, "Series of points No. ", nullptr, nullptr, "  (PS-", false},
    {kKindTEE, "Text No. ", nullptr, nullptr, "  (TE-", true},
    {kKindTME, "Text field No. ", nullptr, nullptr, "  (TF-", true},
    {kKindGPE, "2P-Line No. ", nullptr, nullptr, "  (LP-", true},
    {kKindGTE, "Straight line No. ", nullptr, nullptr, "  (SS-", true},
};

// Analysis does not count as a listing: KindDrawn has to name it separately, and its coordinate
// circles get the "K :" form in ValuesOf.
bool IsListing(ObjectListVariant variant) {
    return variant == ObjectListVariant::Listing || variant == ObjectListVariant::ListingCheck;
}

const KindRow* RowOf(int kind) {
    for (const KindRow& row : kRows)
        if (row.Kind == kind) return &row;
    // KindDrawn tests for this null, which is what allows ObjectListEntryOf to dereference the row
    // afterwards.
    return nullptr;
}

// The layout is decided before the construction mode: with AuxObjectsMode set, a kKindGHE line is
// dropped from Check and Plain but still drawn in both listings and in Analysis.
bool KindDrawn(int kind, ObjectListVariant variant) {
    const KindRow* row = RowOf(kind);
    if (!row) return false;
    if (IsListing(variant) || variant == ObjectListVariant::Analysis) return true;
    const bool straightOrRange = kind == kKindGHE || kind == kKindGVE || kind == kKindBHO || kind == kKindBVE;
    return !row->ListingOnly && !(straightOrRange && AuxObjectsMode);
}

// The slope form of a line: y = m x + b, or for a nearly horizontal line
// y = b, or for a nearly vertical one x = b.
QString SlopeForm(double m, double b) {
    // The size of the slope picks the form, so falling lines are treated like rising ones. From
    // 10000 up, b is printed as the X position instead of the intercept.
    const double slope = std::abs(m);
    if (slope <= 1e-5) return QStringLiteral("   Y = ") + Num(b);
    if (slope >= 10000) return QStringLiteral("   X = ") + Num(b);
    QString text = QStringLiteral("   Y = ") + Num(m) + QStringLiteral("*X");
    // A zero intercept adds nothing, and a negative one supplies its own sign: m = 2 with b = -3
    // gives "   Y = 2.000*X-3.000".
    if (b > 0) text += QLatin1Char('+') + Num(b);
    else if (b < 0) text += Num(b);
    return text;
}

// The lambda is compiled once for each record type, and "if constexpr" discards the branches whose
// fields that type lacks. Where several kinds share a record type, the run-time kind then selects
// the wording, so a new kind with an existing type takes that type's last return unless it gets a
// test of its own.
QString ValuesOf(int kind, std::int32_t index, ObjectListVariant variant) {
    return WithObjectKind(kind, [&](auto store) -> QString {
        using R = typename decltype(store)::Record;
        // The cast would turn a negative index into a huge one; the caller must have tested the
        // range already.
        const R& r = store.Live[static_cast<std::size_t>(index)];
        if constexpr (std::is_same_v<R, TKreis>) {
            if (kind == kKindKDP)
                return Point("P1", r.PassPointX[0], r.PassPointY[0]) + Point("P2", r.PassPointX[1], r.PassPointY[1]) +
                       Point("P3", r.PassPointX[2], r.PassPointY[2]);
            if (kind == kKindKKO) {
                // The circle equation multiplied out has -2 times the centre as its linear
                // coefficients: a centre at (2, -3) gives a = -4 and b = 6, printed as
                // "-4.000*X+6.000*Y".
                const double a = static_cast<double>(-2.0L * r.EquationCentreX);
                const double b = static_cast<double>(-2.0L * r.EquationCentreY);
                return (IsListing(variant) ? QStringLiteral("   C : X^2 + Y^2 ") : QStringLiteral("   K : X^2 + Y^2 ")) +
                       Signed(a) + QStringLiteral("*X") + Signed(b) +
                       QStringLiteral("*Y = ") + Num(r.EquationC);
            }
            return Centre(r.CentreX, r.CentreY) + QStringLiteral("   r = ") + Num(r.Radius);
        } else if constexpr (std::is_same_v<R, TKreisAusschnitt>) {
            return Centre(r.CentreX, r.CentreY) + QStringLiteral("   r = ") + Num(r.Radius) + QStringLiteral("  gamma = ") +
                   Num(r.SectionAngle) + QStringLiteral("°  alpha = ") + Num(r.RotationAngle) + QStringLiteral("°");
        } else if constexpr (std::is_same_v<R, TKreisAbschnitt>) {
            return Centre(r.CentreX, r.CentreY) + QStringLiteral("   r = ") + Num(r.Radius) + QStringLiteral("   h = ") +
                   Num(r.SegmentHeight) + QStringLiteral("  gamma = ") + Num(r.SegmentAngle) +
                   QStringLiteral("°  alpha = ") + Num(r.RotationAngle) + QStringLiteral("°");
        } else if constexpr (std::is_same_v<R, TEllipse>) {
            return Centre(r.CentreX, r.CentreY) + QStringLiteral("   a = ") + Num(r.HalfAxisA) + QStringLiteral("   b = ") +
                   Num(r.HalfAxisB) + QStringLiteral("   alpha = ") + Num(r.RotationAngle) + QStringLiteral("°");
        } else if constexpr (std::is_same_v<R, TPunkt>) {
            return Point("P", r.X, r.Y) + QStringLiteral("   rp = ") + IntToStr(Round(r.Radius));
        } else if constexpr (std::is_same_v<R, TGerade>) {
            // Horizontal and vertical lines both keep their single coordinate in X1; for a
            // horizontal line that number is the height, hence the label Y.
            if (kind == kKindGHE) return QStringLiteral("   Y = ") + Num(r.X1);
            if (kind == kKindGVE) return QStringLiteral("   X = ") + Num(r.X1);
            if (kind == kKindGTE) return SlopeForm(r.Slope, r.Intercept);
            return Point("P1", r.X1, r.Y1) + Point("P2", r.X2, r.Y2);
        } else if constexpr (std::is_same_v<R, TBereich>) {
            if (kind == kKindBHO) return QStringLiteral("   Y1 = ") + Num(r.Y1) + QStringLiteral("   Y2 = ") + Num(r.Y2);
            return QStringLiteral("   X1 = ") + Num(r.X1) + QStringLiteral("   X2 = ") + Num(r.X2);
        } else if constexpr (std::is_same_v<R, TRechteck>) {
            return Point("P1", r.X1, r.Y1) + Point("P2", r.X2, r.Y2) + Point("P3", r.X3, r.Y3) + Point("P4", r.X4, r.Y4);
        } else if constexpr (std::is_same_v<R, TDreieck>) {
            return Point("P1", r.X1, r.Y1) + Point("P2", r.X2, r.Y2) + Point("P3", r.X3, r.Y3);
        } else if constexpr (std::is_same_v<R, TVieleck>) {
            return Centre(r.CentreX, r.CentreY) + QStringLiteral("   n = ") + IntToStr(Round(r.CornerCount)) +
                   QStringLiteral("   r = ") + Num(r.Circumradius) + QStringLiteral("   alpha = ") + Num(r.RotationAngle) +
                   QStringLiteral("°");
        } else if constexpr (std::is_same_v<R, TPfeil>) {
            // Line segments share the record type of the arrows but name their ends A and B.
            if (kind == kKindSTR) return Point("A", r.X1, r.Y1) + Point("B", r.X2, r.Y2);
            return Point("P1", r.X1, r.Y1) + Point("P2", r.X2, r.Y2);
        } else if constexpr (std::is_same_v<R, TPfeilfolge>) {
            // The record stores the last index counted from zero, so 3 means four arrows. Widening
            // to 64 bits before adding 1 keeps the largest index from overflowing.
            return QStringLiteral("  Count of arrows : ") + IntToStr(static_cast<std::int64_t>(r.LastSegmentIndex) + 1);
        } else if constexpr (std::is_same_v<R, TLinienfolge>) {
            return QStringLiteral("  Count of lines : ") + IntToStr(static_cast<std::int64_t>(r.LastSegmentIndex) + 1);
        } else if constexpr (std::is_same_v<R, TPoly> || std::is_same_v<R, TPolygon>) {
            return QStringLiteral("  Count of lines : ") + IntToStr(r.CountOfPoints);
        } else if constexpr (std::is_same_v<R, TPunktFolge>) {
            return QStringLiteral("  Count of points : ") + IntToStr(r.CountOfPoints) + QStringLiteral("   rp = ") +
                   IntToStr(Round(r.PointSize));
        } else if constexpr (std::is_same_v<R, TTextzeile>) {
            return Point("P", r.X, r.Y) + QStringLiteral("   alpha = ") + Num(r.Angle) + QStringLiteral("°");
        } else if constexpr (std::is_same_v<R, TTextfeld>) {
            return Point("P", r.X, r.Y);
        } else {
            // Record types without a branch above still need a QString result for the lambda to
            // compile; their lines show a name and no values.
            return QString();
        }
    });
}

// The pen, fill and origin bytes of a record, whatever its type.
struct EntryStyle {
    // These defaults remain for each group of fields a record type does not have: a solid-looking
    // thin pen is not read from anywhere, it is simply what StyleOf leaves untouched.
    TColor Pen = 0;
    std::uint8_t PenStyle = 0;
    std::uint8_t PenWidth = 1;
    TColor Brush = 0;
    std::uint8_t BrushStyle = 0;
    bool Filled = false;
    bool Origin = false;
};

EntryStyle StyleOf(int kind, std::int32_t index) {
    return WithObjectKind(kind, [&](auto store) {
        using R = typename decltype(store)::Record;
        const R& r = store.Live[static_cast<std::size_t>(index)];
        EntryStyle s;
        // Only PenStyle is probed. A record type that has it must also have Color and PenWidth, or
        // the build fails here.
        if constexpr (requires { r.PenStyle; }) {
            s.Pen = r.Color;
            s.PenStyle = r.PenStyle;
            s.PenWidth = r.PenWidth;
        }
        if constexpr (requires { r.FillStyle; r.Filled; }) {
            s.Brush = r.FillColor;
            s.BrushStyle = r.FillStyle;
            s.Filled = r.Filled != 0;
        } else if constexpr (requires { r.HeadFilled; }) {
            // Records with a filled head have no fill pattern to read. BrushStyle stays 0, which
            // does no harm because Head asks Fill for a solid brush.
            s.Brush = r.FillColor;
            s.Filled = r.HeadFilled != 0;
        }
        if constexpr (requires { r.IsOriginObject; }) s.Origin = r.IsOriginObject != 0;
        // Arcs, lines, segments and polylines have no fill.
        if (kind == kKindKRB || kind == kKindGHE || kind == kKindGVE || kind == kKindGSE || kind == kKindSTR ||
            kind == kKindPOL || kind == kKindLFO)
            s.Filled = false;
        return s;
    });
}

// Draws the pictograms, x positions shifted by S, with the item's top T.
class Preview {
public:
    // Keeps a reference to the canvas but its own copy of the style, so the object must not
    // outlive the canvas.
    Preview(Canvas& c, int shift, int top, const EntryStyle& style) : c_(c), s_(shift), t_(top), style_(style) {}

    QPoint P(int x, int dy) const { return {x + s_, t_ + dy}; }
    void Line(int x1, int y1, int x2, int y2) {
        c_.MoveTo(x1 + s_, t_ + y1);
        c_.LineTo(x2 + s_, t_ + y2);
    }
    // Draws an open run of lines without filling; a caller that wants a closed outline repeats the
    // first point at the end.
    void Path(std::initializer_list<std::array<int, 2>> points) {
        bool first = true;
        for (const auto& p : points) {
            if (first) c_.MoveTo(p[0] + s_, t_ + p[1]);
            else c_.LineTo(p[0] + s_, t_ + p[1]);
            first = false;
        }
    }
    // Unlike Path, this closes the figure itself and fills it with the current brush, so Fill has
    // to be called before it.
    void Shape(std::initializer_list<std::array<int, 2>> points) {
        std::vector<QPoint> q;
        for (const auto& p : points) q.push_back(P(p[0], p[1]));
        c_.Polygon(q);
    }
    // Fill with the record's brush, or a solid one; the pen turns solid
    // first where the kind asks it.
    void Fill(bool solidBrush, bool solidPen) {
        // An unfilled object leaves the brush clear, as DrawObjectListEntry set it, and the pen in
        // the record's style, so the shape drawn next is just an outline.
        if (!style_.Filled) return;
        c_.Brush.SetColor(style_.Brush);
        c_.Brush.SetStyle(solidBrush ? BrushStyle::Solid : static_cast<BrushStyle>(style_.BrushStyle));
        // The pen stays solid for the rest of the pictogram. Parts that should show the record's
        // line style must be drawn before this call.
        if (solidPen) c_.Pen.Style = PenStyle::Solid;
    }
    void Clear() { c_.Brush.SetStyle(BrushStyle::Clear); }
    Canvas& canvas() { return c_; }
    bool Filled() const { return style_.Filled; }
    // Arrow head with its tip at (tx, ty) and wings at (ax, ay) and (bx, by).
    void Head(int ax, int ay, int tx, int ty, int bx, int by) {
        // A filled head is a triangle; an open one is two strokes from the tip. The brush is
        // cleared again so that later shapes and text are not filled.
        if (style_.Filled) {
            Fill(true, true);
            Shape({{ax, ay}, {tx, ty}, {bx, by}});
            Clear();
        } else {
            Line(tx, ty, ax, ay);
            Line(tx, ty, bx, by);
        }
    }

private:
    Canvas& c_;
    int s_, t_;
    EntryStyle style_;
};

void DrawPreview(int kind, Preview& p, int T, int B) {
    Canvas& c = p.canvas();
    // Two kinds of coordinates meet below: direct canvas calls take absolute positions and add T,
    // while the Preview methods add the top themselves. With a 20 px item b is 20, so b - 3 is 17
    // and b - 10 is 10.
    const int b = B - T;   // bottom relative to the top
    switch (kind) {
    case kKindKRE:
    case kKindKRV:
    case kKindKDP:
    case kKindKKO:
        p.Fill(false, false);
        // Just the shifted x of P is used; its second argument has no effect here or in the other
        // calls that take x() alone.
        c.Ellipse(p.P(17, 2).x(), T + 2, p.P(33, 0).x(), T + 18);
        break;
    case kKindELL:
        p.Fill(false, false);
        c.Ellipse(p.P(13, 0).x(), T + 2, p.P(37, 0).x(), T + 18);
        break;
    case kKindPKT:
        p.Fill(false, false);
        c.Ellipse(p.P(22, 0).x(), T + 9, p.P(28, 0).x(), T + 15);
        break;
    case kKindKRB:
        // The bounding box is 28 px high and reaches below the item, but only the quarter over the
        // top is drawn, between the directions to (32, 9) and (18, 9). The centre lies at (25,
        // 16), so the tip of the sector below also stays within 20 px.
        c.Arc(p.P(11, 0).x(), T + 2, p.P(39, 0).x(), T + 30, p.P(32, 0).x(), T + 9, p.P(18, 0).x(), T + 9);
        break;
    case kKindKRA:
        p.Fill(false, true);
        c.Pie(p.P(11, 0).x(), T + 2, p.P(39, 0).x(), T + 30, p.P(32, 0).x(), T + 9, p.P(18, 0).x(), T + 9);
        break;
    case kKindKRS:
        p.Fill(false, true);
        c.Chord(p.P(11, 0).x(), T + 2, p.P(39, 0).x(), T + 30, p.P(32, 0).x(), T + 9, p.P(18, 0).x(), T + 9);
        break;
    case kKindGHE: p.Line(6, 10, 50, 10); break;
    case kKindGVE: p.Line(25, 3, 25, 17); break;
    case kKindGSE:
    case kKindGPE:
    case kKindGTE: p.Line(6, 14, 50, 6); break;
    case kKindTEE:
    case kKindTME:
        c.Brush.SetStyle(BrushStyle::Clear);
        c.TextOut(p.P(14, 0).x(), T + 6, QStringLiteral("Text"));
        break;
    case kKindBHO:
        // A filled range is one polygon with a border all round; an unfilled one shows just its
        // two boundary lines.
        if (p.Filled()) {
            p.Fill(false, true);
            p.Shape({{6, b - 3}, {50, b - 3}, {50, 3}, {6, 3}});
        } else {
            p.Line(6, 6, 50, 6);
            p.Line(6, 16, 50, 16);
        }
        break;
    case kKindBVE:
        if (p.Filled()) {
            p.Fill(false, true);
            p.Shape({{15, b - 3}, {35, b - 3}, {35, 3}, {15, 3}});
        } else {
            p.Line(15, 3, 15, b - 3);
            p.Line(35, 3, 35, b - 3);
        }
        break;
    case kKindREC:
        if (p.Filled()) {
            p.Fill(false, true);
            p.Shape({{15, b - 3}, {35, b - 3}, {35, 3}, {15, 3}});
        } else {
            // Path keeps the record's pen style for the unfilled outline, while the filled form
            // above switches to a solid pen.
            p.Path({{15, b - 3}, {35, b - 3}, {35, 3}, {15, 3}, {15, b - 3}});
        }
        break;
    case kKindDRE:
        if (p.Filled()) {
            p.Fill(false, true);
            p.Shape({{15, b - 3}, {35, b - 3}, {25, 3}});
        } else {
            p.Path({{15, b - 3}, {25, 3}, {35, b - 3}, {15, b - 3}});
        }
        break;
    case kKindVIE:
        if (p.Filled()) {
            p.Fill(false, true);
            p.Shape({{18, b - 10}, {25, 3}, {32, b - 10}, {25, 17}});
        } else {
            p.Path({{18, b - 10}, {25, 3}, {32, b - 10}, {25, 17}, {18, b - 10}});
        }
        break;
    case kKindPFE:
        // The shaft comes before the head because a filled head turns the pen solid, and a dashed
        // shaft would then lose its style.
        p.Line(6, 10, 50, 10);
        p.Head(42, 6, 50, 10, 42, 14);
        break;
    case kKindPFD:
        p.Line(6, 10, 50, 10);
        p.Head(42, 6, 50, 10, 42, 14);
        p.Head(13, 6, 5, 10, 13, 14);
        break;
    case kKindSTR:
        p.Line(6, 10, 50, 10);
        // The end marks are short, so they are drawn solid whatever the segment's style; the
        // segment itself must already be on the canvas.
        c.Pen.Style = PenStyle::Solid;
        p.Line(6, 6, 6, 16);
        p.Line(49, 6, 49, 16);
        break;
    case kKindPFO:
        p.Path({{10, 16}, {10, 4}, {40, 4}, {40, 16}});
        p.Head(7, 10, 10, 4, 13, 10);
        p.Head(34, 1, 40, 4, 34, 7);
        p.Head(37, 10, 40, 16, 43, 10);
        break;
    case kKindPOL: p.Path({{10, 16}, {16, 16}, {22, 1}, {28, 16}, {34, 1}, {40, 1}}); break;
    case kKindLFO:
        p.Line(10, 16, 40, 16);
        p.Path({{10, 16}, {10, 6}, {40, 6}, {40, 16}});
        p.Path({{10, 6}, {25, 1}, {40, 6}});
        break;
    case kKindPLY:
        p.Fill(false, false);
        p.Shape({{10, 15}, {15, 1}, {20, 8}, {25, 1}, {30, 8}, {35, 1}, {40, 15}});
        break;
    case kKindPUF:
        p.Fill(true, false);
        // Each dot is a 4 px box around its x: 10 gives 8 to 12, before the shift.
        for (int x : {10, 16, 22, 28, 34, 40, 46}) c.Ellipse(p.P(x - 2, 0).x(), T + 10, p.P(x + 2, 0).x(), T + 14);
        break;
    default: break;
    }
    // Leaves a clear brush after every kind, including those that filled.
    p.Clear();
}

void TextLine(Canvas& c, int x, int top, const QString& text) {
    // Centres the text in the item: a text 13 px high starts (20 - 13) / 2 = 3 px below the top.
    c.TextOut(x, top + (kItemHeight - c.TextHeight(text)) / 2, text);
}

}  // namespace

QString ObjectListOriginMark() { return AuxObjectsMode ? QStringLiteral(" U") : QStringLiteral(" "); }

ObjectListEntry ObjectListEntryOf(const QString& name, ObjectListVariant variant) {
    ObjectListEntry entry;
    int kind = -1;
    std::int32_t index = 0;
    // Parsing comes first because it supplies the kind that KindDrawn looks up. Either failure
    // returns the default entry, whose Drawn is false.
    if (!ParseObjectEntry(name, kind, index) || !KindDrawn(kind, variant)) return entry;
    // LastIndex is inclusive: with a value of 4, indexes 0 to 4 pass. The size of Live is tested
    // as well, since ValuesOf and StyleOf subscript it unchecked, and the sign is tested before
    // the cast.
    const bool exists = WithObjectKind(kind, [index](auto store) {
        return index >= 0 && index <= store.LastIndex && static_cast<std::size_t>(index) < store.Live.size();
    });
    if (!exists) return entry;
    const KindRow& row = *RowOf(kind);
    const char* label = row.Label;
    if (variant == ObjectListVariant::Plain && row.ShortLabel) label = row.ShortLabel;
    if (variant == ObjectListVariant::Listing && row.ListingLabel) label = row.ListingLabel;
    entry.Drawn = true;
    entry.Name = QLatin1String(label) + IntToStr(index) + QLatin1String(row.Tag) + IntToStr(index) + QLatin1Char(')');
    entry.Values = ValuesOf(kind, index, variant);
    entry.OriginMark = StyleOf(kind, index).Origin;
    // The hidden state is looked up in the check listing alone; other layouts skip the call.
    entry.HiddenMark = variant == ObjectListVariant::ListingCheck && HiddenOfEntry(name) > 0;
    return entry;
}

void DrawObjectListEntry(Canvas& canvas, const QRect& item, const QString& name, ObjectListVariant variant) {
    const int L = item.left(), T = item.top(), B = T + kItemHeight;
    canvas.Pen.Width = 1;
    // QRect's right() and bottom() name the last pixel inside, so 1 is added for the exclusive
    // edge: a width of 1500 from 0 has right() 1499. This must run before the brush changes below,
    // as it paints with the caller's background colour.
    canvas.FillRect(item.left(), item.top(), item.right() + 1, item.bottom() + 1);
    const ObjectListEntry entry = ObjectListEntryOf(name, variant);
    if (entry.Drawn) {
        int kind = -1;
        std::int32_t index = 0;
        // The result can be ignored: Drawn is true only if the same name has already been parsed
        // successfully.
        ParseObjectEntry(name, kind, index);
        const EntryStyle style = StyleOf(kind, index);
        const bool shifted = variant == ObjectListVariant::Check || variant == ObjectListVariant::ListingCheck;
        const int shift = shifted ? 15 : 0;
        const int nameColumn = variant == ObjectListVariant::Plain ? 75 : 90;
        canvas.Pen.Color = style.Pen;
        canvas.Pen.Style = static_cast<PenStyle>(style.PenStyle);
        canvas.Pen.Width = style.PenWidth;
        // With a clear brush, unfilled shapes let the background or selection colour show through.
        canvas.Brush.SetStyle(BrushStyle::Clear);
        Preview preview(canvas, shift, T, style);   // pictograms sit at fixed list positions
        DrawPreview(kind, preview, T, B);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        TextLine(canvas, L + nameColumn, T, entry.Name);
        // The mark stands 30 px left of the name, at 45 in Plain and 60 otherwise. Without
        // auxiliary lines its text is a blank, yet the hidden mark below still keeps clear of its
        // place.
        if (entry.OriginMark) TextLine(canvas, L + nameColumn - 30, T, ObjectListOriginMark());
        // The hidden mark follows the origin mark, or takes its place where
        // an object has none; texts never have an origin mark.
        if (entry.HiddenMark) {
            // Only the check listing gets here, with names at 90: the mark goes to 70 after an
            // origin mark or for texts, and to 60 otherwise.
            const bool afterOrigin = entry.OriginMark || kind == kKindTEE || kind == kKindTME;
            TextLine(canvas, L + nameColumn - (afterOrigin ? 20 : 30), T, QStringLiteral(" a"));
        }
        TextLine(canvas, L + kValuesColumn, T, entry.Values);
    }
    // Runs for undrawn entries too, so a wide or dashed pen does not carry over to the next
    // drawing. The pen colour and the brush are not restored; a caller painting on the same canvas
    // has to set its background brush again.
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
}

}  // namespace kv
