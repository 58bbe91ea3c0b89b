// The frame the transformations of the plane construction share.
#include "objects2d/transform/ImageObjects.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// The test goes by member names, so a new record type joins the fill branch of RecordStyleOf just
// by having both fields. That branch also reads FillColor, so a type with these two members must
// have that one as well or the code stops compiling.
template <class R>
constexpr bool kHasFillStyle = requires(R r) { r.FillStyle; r.Filled; };
// RecordStyleOf asks this only after kHasFillStyle has failed. It picks the records that have a
// fill colour and a head flag but no brush style to report.
template <class R>
constexpr bool kHasHeadFill = requires(R r) { r.HeadFilled; r.FillColor; };
template <class R>
constexpr bool kIsText = requires(R r) { r.FontName; };

// Copies the entries first..last of one double array of `bytes` bytes into
// another, cut to the array's length. The records are packed, so the arrays
// are passed by address and copied bytewise, never bound to array references.
void CopyArray(void* to, const void* from, std::size_t bytes, int first, int last) {
    // The range is inclusive at both ends and is cut to the real array. For an array of 100
    // doubles, the request 0..100 becomes 0..99, while an array of 101 is copied whole.
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(bytes / sizeof(double)) - 1);
    // An empty series arrives as last = -1 and copies nothing. Without this return, a count
    // further below zero would turn into a huge unsigned byte count in the copy below.
    if (first > last) return;
    const std::size_t offset = static_cast<std::size_t>(first) * sizeof(double);
    // memmove asks for no alignment and allows overlapping ranges, so packed fields and a record
    // copied onto itself both work.
    std::memmove(static_cast<char*>(to) + offset, static_cast<const char*>(from) + offset,
                 static_cast<std::size_t>(last - first + 1) * sizeof(double));
}

// The addition runs in long double and is rounded to double once, on return.
double Sum(double a, long double b) { return static_cast<double>(static_cast<long double>(a) + b); }

// The equation constant of a circle in coordinate form: x^2 + y^2 - r^2 of its centre.
double EquationConstantOf(double cx, double cy, double radiusSquare) {
    // The coordinates are widened before they are squared, so the subtraction works on unrounded
    // products. Centre (3, 4) with radius square 4 gives 9 + 16 - 4 = 21.
    const long double x = cx, y = cy;
    return static_cast<double>(x * x + y * y - static_cast<long double>(radiusSquare));
}

// For every record that is drawn with a pen. Texts go through CopyText instead, because their
// Color field takes the style's TextColor.
template <class R>
void CopyPen(R& r, const ImageStyle& s) {
    r.Color = s.Color;
    r.PenStyle = s.PenStyle;
    r.PenWidth = s.PenWidth;
}

// The copy rules of the image of one record type; image and source are
// elements of the same array, so the source is read before it could move.
void CopyRecord(int kind, TKreis& to, const TKreis& from, const ImageStyle& s) {
    CopyPen(to, s);
    // The fill comes from the style, never from the source record. The source's own fill reaches
    // the image only if TakeSourceStyleInto has loaded it into the style beforehand; the same
    // holds for the other overloads.
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    to.CentreX = from.CentreX;
    to.CentreY = from.CentreY;
    to.Radius = from.Radius;
    to.CentreLines = from.CentreLines;
    to.MainPointX = from.MainPointX;
    to.MainPointY = from.MainPointY;
    CopyArray(to.SidePointsX, from.SidePointsX, sizeof to.SidePointsX, 0, 3);
    CopyArray(to.SidePointsY, from.SidePointsY, sizeof to.SidePointsY, 0, 3);
    // The three pass points and the drag reference are copied for this kind alone. For other
    // circle kinds these fields of the image stay as its slot in the array held them.
    if (kind == kKindKDP) {
        CopyArray(to.PassPointX, from.PassPointX, sizeof to.PassPointX, 0, 2);
        CopyArray(to.PassPointY, from.PassPointY, sizeof to.PassPointY, 0, 2);
        CopyArray(to.DragRefPointX, from.DragRefPointX, sizeof to.DragRefPointX, 0, 2);
        CopyArray(to.DragRefPointY, from.DragRefPointY, sizeof to.DragRefPointY, 0, 2);
        to.DragRefRadius = from.DragRefRadius;
        to.DragRefCentreX = from.DragRefCentreX;
        to.DragRefCentreY = from.DragRefCentreY;
    }
    if (kind == kKindKKO) {
        to.EquationCentreX = from.EquationCentreX;
        to.EquationCentreY = from.EquationCentreY;
        // The radius squared goes with the equation: without it the image's
        // constant would be computed from zero after the move.
        to.EquationRadiusSquare = from.EquationRadiusSquare;
        // The constant is derived again from the three equation fields just copied, so centre,
        // radius square and constant agree in the image even if the source's stored constant did
        // not.
        to.EquationC = EquationConstantOf(from.EquationCentreX, from.EquationCentreY, from.EquationRadiusSquare);
    }
}

// The part that circle sections and segments have in common. The two overloads below add their own
// angle and set the pickers, which differ between the types.
template <class R>
void CopyArcRecord(R& to, const R& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    to.CentreX = from.CentreX;
    to.CentreY = from.CentreY;
    to.Radius = from.Radius;
    to.RotationAngle = from.RotationAngle;
    to.T1X = from.T1X;
    to.T1Y = from.T1Y;
    to.T2X = from.T2X;
    to.T2Y = from.T2Y;
    to.CentreLines = from.CentreLines;
}

void CopyRecord(int, TKreisAusschnitt& to, const TKreisAusschnitt& from, const ImageStyle& s) {
    CopyArcRecord(to, from, s);
    to.SectionAngle = from.SectionAngle;
    // The pickers are worked out from the centre, radius and arc end instead of being copied. With
    // centre (2, 3) and radius 5 the first side picker lies at (2, 8).
    to.MainPointX = from.CentreX;
    to.MainPointY = from.CentreY;
    to.SidePointsX[0] = from.CentreX;
    to.SidePointsY[0] = Sum(from.CentreY, from.Radius);
    to.SidePointsX[1] = from.CentreX;
    to.SidePointsY[1] = from.T2Y;
}

void CopyRecord(int, TKreisAbschnitt& to, const TKreisAbschnitt& from, const ImageStyle& s) {
    CopyArcRecord(to, from, s);
    to.SegmentAngle = from.SegmentAngle;
    to.SegmentHeight = from.SegmentHeight;
    to.MainPointX = from.CentreX;
    to.MainPointY = from.CentreY;
    to.SidePointsX[0] = from.CentreX;
    to.SidePointsY[0] = Sum(from.CentreY, from.Radius);
    to.SidePointsX[1] = from.CentreX;
    // The second side picker lies SegmentHeight below the first. Centre y 3, radius 5 and height 2
    // give 3 + 5 - 2 = 6.
    to.SidePointsY[1] = static_cast<double>(static_cast<long double>(from.CentreY) + from.Radius - from.SegmentHeight);
}

void CopyRecord(int, TEllipse& to, const TEllipse& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    to.CentreX = from.CentreX;
    to.CentreY = from.CentreY;
    to.HalfAxisA = from.HalfAxisA;
    to.HalfAxisB = from.HalfAxisB;
    to.RotationAngle = from.RotationAngle;
    to.Vertex1X = from.Vertex1X;
    to.Vertex1Y = from.Vertex1Y;
    to.Vertex2X = from.Vertex2X;
    to.Vertex2Y = from.Vertex2Y;
    to.Vertex3X = from.Vertex3X;
    to.Vertex3Y = from.Vertex3Y;
    to.Vertex4X = from.Vertex4X;
    to.Vertex4Y = from.Vertex4Y;
    to.CentreLines = from.CentreLines;
    to.MainPointX = from.MainPointX;
    to.MainPointY = from.MainPointY;
    CopyArray(to.SidePointsX, from.SidePointsX, sizeof to.SidePointsX, 0, 3);
    CopyArray(to.SidePointsY, from.SidePointsY, sizeof to.SidePointsY, 0, 3);
}

void CopyRecord(int, TPunkt& to, const TPunkt& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    // A point takes flag and colour from the style but always gets fill style 0, whatever brush
    // style the dialog holds.
    to.FillStyle = 0;
    to.X = from.X;
    to.Y = from.Y;
    to.Radius = from.Radius;
    // The picker is set from the point itself, so the two coincide in the image.
    to.MainPointX = from.X;
    to.MainPointY = from.Y;
}

// Point series, polylines and polygons: the point arrays whole, the point
// pickers of the points in use.
template <class R>
void CopyPointSeries(R& to, const R& from) {
    // The count must be set before the picker lines below, which read it from the image. With 5
    // points they copy the entries 0..4; with none they copy nothing, and later picker entries are
    // left as they were.
    to.CountOfPoints = from.CountOfPoints;
    CopyArray(to.PointsX, from.PointsX, sizeof to.PointsX, 0, 100);
    CopyArray(to.PointsY, from.PointsY, sizeof to.PointsY, 0, 100);
    to.MainPointX = from.MainPointX;
    to.MainPointY = from.MainPointY;
    CopyArray(to.PointPickerX, from.PointPickerX, sizeof to.PointPickerX, 0, to.CountOfPoints - 1);
    CopyArray(to.PointPickerY, from.PointPickerY, sizeof to.PointPickerY, 0, to.CountOfPoints - 1);
}

void CopyRecord(int, TPunktFolge& to, const TPunktFolge& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    to.PointSize = from.PointSize;
    CopyPointSeries(to, from);
}

void CopyRecord(int, TPoly& to, const TPoly& from, const ImageStyle& s) {
    CopyPen(to, s);
    // This record gets the pen only; the fill values of the style are not used here, unlike in the
    // polygon overload below.
    CopyPointSeries(to, from);
}

void CopyRecord(int, TPolygon& to, const TPolygon& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    CopyPointSeries(to, from);
}

void CopyRecord(int kind, TPfeil& to, const TPfeil& from, const ImageStyle& s) {
    CopyPen(to, s);
    // Segments share the record type with the arrows, so the kind has to decide. For a segment,
    // HeadFilled and FillColor are left untouched, which matches TakeSourceStyleInto, where a
    // segment hands over no fill either.
    if (kind != kKindSTR) {   // the arrow heads
        to.HeadFilled = s.Filled;
        to.FillColor = s.BrushColor;
    }
    to.X1 = from.X1;
    to.Y1 = from.Y1;
    to.X2 = from.X2;
    to.Y2 = from.Y2;
    CopyArray(to.PickerX, from.PickerX, sizeof to.PickerX, 0, 1);
    CopyArray(to.PickerY, from.PickerY, sizeof to.PickerY, 0, 1);
}

template <class R>
void CopyLineSeries(R& to, const R& from) {
    to.LastSegmentIndex = from.LastSegmentIndex;
    CopyArray(to.X1, from.X1, sizeof to.X1, 0, 100);
    CopyArray(to.Y1, from.Y1, sizeof to.Y1, 0, 100);
    CopyArray(to.X2, from.X2, sizeof to.X2, 0, 100);
    CopyArray(to.Y2, from.Y2, sizeof to.Y2, 0, 100);
    to.MainPointX = from.MainPointX;
    to.MainPointY = from.MainPointY;
    // This is the index of the last segment, not a count, so nothing is subtracted as in
    // CopyPointSeries. The value 3 means four segments, 0..3.
    const int last = to.LastSegmentIndex;
    CopyArray(to.StartPickerX, from.StartPickerX, sizeof to.StartPickerX, 0, last);
    CopyArray(to.StartPickerY, from.StartPickerY, sizeof to.StartPickerY, 0, last);
    CopyArray(to.EndPickerX, from.EndPickerX, sizeof to.EndPickerX, 0, last);
    CopyArray(to.EndPickerY, from.EndPickerY, sizeof to.EndPickerY, 0, last);
}

void CopyRecord(int, TPfeilfolge& to, const TPfeilfolge& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.HeadFilled = s.Filled;
    to.FillColor = s.BrushColor;
    CopyLineSeries(to, from);
}

void CopyRecord(int, TLinienfolge& to, const TLinienfolge& from, const ImageStyle& s) {
    CopyPen(to, s);
    CopyLineSeries(to, from);
}

void CopyRecord(int kind, TGerade& to, const TGerade& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.X1 = from.X1;
    to.Y1 = from.Y1;
    to.X2 = from.X2;
    to.Y2 = from.Y2;
    // Only this line kind gets its pickers here. For the other kinds CopyLineImageExtra in
    // LineImages.cpp does that copy.
    if (kind == kKindGSE) {
        CopyArray(to.PickerX, from.PickerX, sizeof to.PickerX, 0, 1);
        CopyArray(to.PickerY, from.PickerY, sizeof to.PickerY, 0, 1);
    }
    if (kind == kKindGTE) {
        to.Slope = from.Slope;
        to.Intercept = from.Intercept;
    }
}

void CopyRecord(int, TBereich& to, const TBereich& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    // Only the bounds are copied. The pickers of a range are left to CopyRangeImageExtra.
    to.X1 = from.X1;
    to.X2 = from.X2;
    to.Y1 = from.Y1;
    to.Y2 = from.Y2;
}

void CopyRecord(int, TRechteck& to, const TRechteck& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    to.X1 = from.X1;
    to.Y1 = from.Y1;
    to.X2 = from.X2;
    to.Y2 = from.Y2;
    to.X3 = from.X3;
    to.Y3 = from.Y3;
    to.X4 = from.X4;
    to.Y4 = from.Y4;
    // Entry 2 alone is copied. Entries 0 and 1 hold the offsets of a translation and are written
    // by WriteProvenance when there is one.
    to.OperationParams[2] = from.OperationParams[2];   // the rectangle's own turn
    to.CentreLines = from.CentreLines;
    to.MainPointX = from.MainPointX;
    to.MainPointY = from.MainPointY;
    CopyArray(to.SidePointsX, from.SidePointsX, sizeof to.SidePointsX, 0, 3);
    CopyArray(to.SidePointsY, from.SidePointsY, sizeof to.SidePointsY, 0, 3);
    CopyArray(to.RelX, from.RelX, sizeof to.RelX, 0, 3);
    CopyArray(to.RelY, from.RelY, sizeof to.RelY, 0, 3);
}

void CopyRecord(int, TDreieck& to, const TDreieck& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    to.X1 = from.X1;
    to.Y1 = from.Y1;
    to.X2 = from.X2;
    to.Y2 = from.Y2;
    to.X3 = from.X3;
    to.Y3 = from.Y3;
    to.MainPointX = from.MainPointX;
    to.MainPointY = from.MainPointY;
    CopyArray(to.SidePointsX, from.SidePointsX, sizeof to.SidePointsX, 0, 2);
    CopyArray(to.SidePointsY, from.SidePointsY, sizeof to.SidePointsY, 0, 2);
}

void CopyRecord(int, TVieleck& to, const TVieleck& from, const ImageStyle& s) {
    CopyPen(to, s);
    to.Filled = s.Filled;
    to.FillColor = s.BrushColor;
    to.FillStyle = s.BrushStyle;
    to.CornerCount = from.CornerCount;
    to.Circumradius = from.Circumradius;
    to.CentreX = from.CentreX;
    to.CentreY = from.CentreY;
    to.CentreCopyX = from.CentreCopyX;
    to.CentreCopyY = from.CentreCopyY;
    to.RotationAngle = from.RotationAngle;
    // The stored count is rounded and clamped to 0..100 before it becomes an int index. The copy
    // includes entry n itself, so a hexagon copies the seven entries 0..6.
    const int n = static_cast<int>(std::clamp<std::int64_t>(Round(to.CornerCount), 0, 100));
    CopyArray(to.CornerX, from.CornerX, sizeof to.CornerX, 0, n);
    CopyArray(to.CornerY, from.CornerY, sizeof to.CornerY, 0, n);
    to.CentreLines = from.CentreLines;
    to.MainPointX = from.MainPointX;
    to.MainPointY = from.MainPointY;
    CopyArray(to.SidePointsX, from.SidePointsX, sizeof to.SidePointsX, 0, 3);
    CopyArray(to.SidePointsY, from.SidePointsY, sizeof to.SidePointsY, 0, 3);
}

template <class R>
void CopyText(R& to, const ImageStyle& s) {
    to.Color = s.TextColor;
    // The font name is cut to 40 characters before it goes into the record's string field.
    to.FontName.Set(s.FontName.left(40));
    to.FontSize = s.FontSize;
    to.FontStyle = s.FontStyle;
}

// The picker of the anchor is not copied here or in the text field overload below;
// CopyTextImageExtra handles it.
void CopyRecord(int, TTextzeile& to, const TTextzeile& from, const ImageStyle& s) {
    CopyText(to, s);
    to.X = from.X;
    to.Y = from.Y;
    to.Text = from.Text;
    to.Angle = from.Angle;
}

void CopyRecord(int, TTextfeld& to, const TTextfeld& from, const ImageStyle& s) {
    CopyText(to, s);
    to.X = from.X;
    to.Y = from.Y;
    for (int i = 0; i < 21; ++i) to.Lines[i] = from.Lines[i];
}

bool ExistingObject(int kind, std::int32_t index) {
    // The kind is checked before WithObjectKind gets it, so callers may pass the result of a code
    // lookup straight in.
    if (kind < 0 || kind >= kObjectKindCount) return false;
    return WithObjectKind(kind, [index](auto store) {
        // Both limits are needed. AppendImageObject leaves a spare record behind the last object,
        // so with LastIndex 4 and 6 records, index 5 lies inside the array but names no object.
        // The size test covers an array shorter than LastIndex claims.
        return index >= 0 && index <= store.LastIndex && static_cast<std::size_t>(index) < store.Live.size();
    });
}

}  // namespace

RecordStyle RecordStyleOf(int kind, std::int32_t index) {
    return WithObjectKind(kind, [index](auto store) {
        using R = typename decltype(store)::Record;
        // at() throws for an index outside the array, but the spare record behind the last object
        // would still be read as if it were one. The kind is not checked here at all, so callers
        // test with ExistingObject first.
        const R& r = store.Live.at(static_cast<std::size_t>(index));
        RecordStyle s;
        s.Color = r.Color;
        // The branches are chosen at compile time because text records need not have pen fields,
        // nor the others font fields. Whatever a type lacks keeps the default of RecordStyle.
        if constexpr (kIsText<R>) {
            s.IsText = true;
            s.FontName = r.FontName.Value();
            s.FontSize = r.FontSize;
            s.FontStyle = r.FontStyle;
        } else {
            s.PenStyle = r.PenStyle;
            s.PenWidth = r.PenWidth;
        }
        if constexpr (kHasFillStyle<R>) {
            s.HasBrushColor = s.HasBrushStyle = true;
            s.BrushColor = r.FillColor;
            s.BrushStyle = r.FillStyle;
            s.Filled = r.Filled;
        } else if constexpr (kHasHeadFill<R>) {
            // HasBrushStyle stays false for arrow heads, which is how TakeSourceStyleInto knows to
            // keep the brush style already in the image style.
            s.HasBrushColor = true;
            s.BrushColor = r.FillColor;
            s.Filled = r.HeadFilled;
        }
        return s;
    });
}

void TakeSourceStyleInto(ImageStyle& style, int kind, std::int32_t index) {
    // If the object does not exist, the style stays as it was.
    if (!ExistingObject(kind, index)) return;
    const RecordStyle s = RecordStyleOf(kind, index);
    if (s.IsText) {
        // A text changes only the text group. Pen and brush keep their values, so in a mixed
        // selection the settings for later shapes survive a text in between.
        style.TextColor = s.Color;
        style.FontName = s.FontName;
        style.FontSize = s.FontSize;
        style.FontStyle = s.FontStyle;
        return;
    }
    style.Color = s.Color;
    style.PenStyle = s.PenStyle;
    style.PenWidth = s.PenWidth;
    // The kind is tested because a segment's record type has arrow-head fields and so reports a
    // brush colour. On this return the fill already in the style is kept.
    if (kind == kKindSTR || !s.HasBrushColor) return;   // a segment copies its line only
    style.Filled = s.Filled;
    style.BrushColor = s.BrushColor;
    if (s.HasBrushStyle) style.BrushStyle = s.BrushStyle;
}

RecordString LabelField(const QString& text) {
    RecordString value{};
    value.Set(text);
    return value;
}

// The kinds listed are the ones without provenance. Any other valid kind answers true, so a newly
// added kind counts as carrying it unless it is listed here; numbers outside the valid range
// answer false.
bool CarriesProvenance(int kind) {
    switch (kind) {
    case kKindGPE:
    case kKindGHE:
    case kKindGVE:
    case kKindGTE:
    case kKindBHO:
    case kKindBVE:
    case kKindTEE:
    case kKindTME: return false;
    default: return kind >= 0 && kind < kObjectKindCount;
    }
}

OperationProvenance TranslationProvenance(double dx, double dy) {
    OperationProvenance op;
    op.Number = 1;
    op.Code = QStringLiteral("V");
    op.Param1 = dx;
    op.Param2 = dy;
    return op;
}

void WriteProvenance(int kind, std::int32_t index, std::int32_t parent, const OperationProvenance& op) {
    if (!CarriesProvenance(kind) || !ExistingObject(kind, index)) return;
    WithObjectKind(kind, [&](auto store) {
        using R = typename decltype(store)::Record;
        // The lambda is compiled for every record type, so the member test is what lets types
        // without these fields build. For them the body is empty.
        if constexpr (requires(R r) { r.TransformKind; r.OperationParams; }) {
            R& r = store.Live[static_cast<std::size_t>(index)];
            r.TransformKind = op.Number;
            r.HasAuxLines = 1;
            // In a run that changes objects in place, parent and index are the same, so the record
            // names itself as its parent.
            r.ParentIndex = parent;
            r.IsOriginObject = 0;
            r.OperationCode.Set(op.Code);
            // The two parameters are the translation's; the other operations
            // keep their points in fields of their own.
            if (op.Number == 1) {
                r.OperationParams[0] = op.Param1;
                r.OperationParams[1] = op.Param2;
                // A circle keeps the shift a second time in fields of its own, and both copies
                // must stay equal.
                if constexpr (std::is_same_v<R, TKreis>) {
                    r.TranslationX = op.Param1;
                    r.TranslationY = op.Param2;
                }
            }
        }
    });
}

// Source must name an existing object, since it is used below without a check; RunTransformation
// makes sure of that first.
std::int32_t AppendImageObject(int kind, std::int32_t source, const ImageStyle& style) {
    return WithObjectKind(kind, [&](auto store) {
        using R = typename decltype(store)::Record;
        const std::int32_t image = store.LastIndex + 1;
        if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
        ObjectNames->append(ObjectEntry(kind, image));
        store.LastIndex = image;
        // One record more than the objects need is kept. With LastIndex 4 the image becomes index
        // 5 and the array gets 7 records, 0..6, of which the last is spare.
        const std::size_t size = static_cast<std::size_t>(image) + 2;
        store.Live.resize(size, R{});
        // The backup keeps what it holds; it only grows with the live array
        // so that code walking both never reads past its end.
        if (store.Saved.size() < size) store.Saved.resize(size, R{});
        // The source is copied by value, and only after the resize, which may move the whole
        // array. A reference taken earlier would dangle.
        const R from = store.Live[static_cast<std::size_t>(source)];
        R& to = store.Live[static_cast<std::size_t>(image)];
        CopyRecord(kind, to, from, style);
        // The copy rules do not touch Hidden, so it is cleared here and the image shows even when
        // its source is hidden.
        to.Hidden = 0;
        return image;
    });
}

void RunTransformation(const TransformationRun& run) {
    // The two lists run in parallel, so the shorter one sets the limit. The count is fixed before
    // the loop, and entries that a callback appends to the selection are not transformed in the
    // same run.
    const qsizetype n = std::min(ObjectSelectionKinds.size(), ObjectSelectionIndices.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The first three characters of an entry are the kind code. The two globals are set before
        // the check below because the callbacks read them; after a skipped entry they still name
        // that entry.
        SelectedObjectKind = ObjectSelectionKinds.at(i).left(3);
        SelectedObjectIndex = ObjectSelectionIndices.at(i).trimmed().toInt();
        const int kind = ObjectKindOfCode(SelectedObjectKind);
        if (!ExistingObject(kind, SelectedObjectIndex)) continue;
        if (run.KeepOriginal) {
            // The style must be loaded before the image is made, as AppendImageObject reads it at
            // once. A single selected object keeps the dialog's style. Style must not be null when
            // KeepOriginal is set.
            if (n >= 2 && run.TakeSourceStyle) run.TakeSourceStyle();
            NewObjectIndex = AppendImageObject(kind, SelectedObjectIndex, *run.Style);
            // The listener is called before the geometry runs, so at this moment the image still
            // lies on its source.
            if (run.OnNewImage) run.OnNewImage(ObjectEntry(kind, NewObjectIndex));
        } else {
            NewObjectIndex = SelectedObjectIndex;
        }
        if (run.Geometry) run.Geometry(kind, NewObjectIndex);
        // This comes after the geometry, so the common fields overwrite anything the geometry step
        // put into them.
        if (run.CommonProvenance) WriteProvenance(kind, NewObjectIndex, SelectedObjectIndex, run.Provenance);
    }
}

}  // namespace kv
