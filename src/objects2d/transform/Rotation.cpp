// The rotation's geometry, kind by kind, and what it records in its images.
#include "objects2d/transform/Rotation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>

#include "core/formula/FormulaText.h"
#include "core/numeric/GeometryRoutines.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ArcAndLinePickers.h"
#include "objects2d/transform/PackedFields.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

using namespace packed_fields;

constexpr long double kPi = std::numbers::pi_v<long double>;

// Turns one (x, y) pair of a record, given by the fields' addresses.
struct Turner {
    const RotationParameters& p;
    void operator()(void* xField, void* yField) const {
        double x = Load(xField), y = Load(yField);
        RotatePoint(p, x, y);
        Store(xField, x);
        Store(yField, y);
    }
    // Entries first..last of a pair of arrays of `bytes` bytes each.
    void Range(void* xs, void* ys, std::size_t bytes, int first, int last) const {
        first = std::max(first, 0);
        last = std::min(last, static_cast<int>(bytes / sizeof(double)) - 1);
        for (int i = first; i <= last; ++i) (*this)(Element(xs, i), Element(ys, i));
    }
};

double Sum(double a, double b) { return static_cast<double>(static_cast<long double>(a) + b); }

// The four rim pickers right, above, left and below the centre, into the
// first four entries of two arrays.
void RimPickers(void* xs, void* ys, double cx, double cy, double r) {
    const double rims[4][2] = {{Sum(cx, r), cy}, {cx, Sum(cy, r)}, {Sum(cx, -r), cy}, {cx, Sum(cy, -r)}};
    for (int i = 0; i < 4; ++i) {
        Store(Element(xs, i), rims[i][0]);
        Store(Element(ys, i), rims[i][1]);
    }
}

void Rotate(int kind, TKreis& r, const RotationParameters& p) {
    const Turner turn{p};
    turn(&r.CentreX, &r.CentreY);
    if (kind == kKindKKO) {
        r.EquationCentreX = r.CentreX;
        r.EquationCentreY = r.CentreY;
        const long double ex = r.EquationCentreX, ey = r.EquationCentreY;
        r.EquationC = static_cast<double>(ex * ex + ey * ey - static_cast<long double>(r.EquationRadiusSquare));
    }
    turn(&r.MainPointX, &r.MainPointY);
    static_assert(sizeof r.SidePointsX >= 4 * sizeof(double) && sizeof r.SidePointsY >= 4 * sizeof(double));
    RimPickers(r.SidePointsX, r.SidePointsY, r.CentreX, r.CentreY, r.Radius);
    if (kind == kKindKDP) {
        turn.Range(r.PassPointX, r.PassPointY, sizeof r.PassPointX, 0, 2);
        turn.Range(r.DragRefPointX, r.DragRefPointY, sizeof r.DragRefPointX, 0, 2);
        turn(&r.DragRefCentreX, &r.DragRefCentreY);
    }
}

// Sections, arcs and segments: centre and arc ends turn, the own turn grows
// by alpha, and the pickers are set from the turned centre.
template <class R>
    requires std::is_same_v<R, TKreisAusschnitt> || std::is_same_v<R, TKreisAbschnitt>
void Rotate(int, R& r, const RotationParameters& p) {
    const Turner turn{p};
    turn(&r.CentreX, &r.CentreY);
    turn(&r.T1X, &r.T1Y);
    turn(&r.T2X, &r.T2Y);
    r.RotationAngle = AddRotationAngle(r.RotationAngle, p.Alpha);
    r.OperationAngle = p.Alpha;
    PlaceArcPickers(r);
}

void Rotate(int, TEllipse& r, const RotationParameters& p) {
    const Turner turn{p};
    r.RotationAngle = AddRotationAngle(r.RotationAngle, p.Alpha);
    r.OperationAngle = p.Alpha;
    turn(&r.CentreX, &r.CentreY);
    turn(&r.Vertex1X, &r.Vertex1Y);
    turn(&r.Vertex2X, &r.Vertex2Y);
    turn(&r.Vertex3X, &r.Vertex3Y);
    turn(&r.Vertex4X, &r.Vertex4Y);
    turn(&r.MainPointX, &r.MainPointY);
    turn.Range(r.SidePointsX, r.SidePointsY, sizeof r.SidePointsX, 0, 3);
}

void Rotate(int, TPunkt& r, const RotationParameters& p) {
    const Turner turn{p};
    turn(&r.X, &r.Y);
    turn(&r.MainPointX, &r.MainPointY);
}

template <class R>
void RotatePointSeries(R& r, const RotationParameters& p) {
    const Turner turn{p};
    turn.Range(r.PointsX, r.PointsY, sizeof r.PointsX, 0, r.CountOfPoints - 1);
    turn(&r.MainPointX, &r.MainPointY);
    turn.Range(r.PointPickerX, r.PointPickerY, sizeof r.PointPickerX, 0, r.CountOfPoints - 1);
}
void Rotate(int, TPunktFolge& r, const RotationParameters& p) { RotatePointSeries(r, p); }
void Rotate(int, TPoly& r, const RotationParameters& p) { RotatePointSeries(r, p); }
void Rotate(int, TPolygon& r, const RotationParameters& p) { RotatePointSeries(r, p); }

template <class R>
void RotateLineSeries(R& r, const RotationParameters& p) {
    const Turner turn{p};
    const int segments = r.LastSegmentIndex;   // a copy: the record is packed
    const int last = std::min(segments, 100);
    for (int i = 0; i <= last; ++i) {
        turn(&r.X1[i], &r.Y1[i]);
        turn(&r.X2[i], &r.Y2[i]);
    }
    turn(&r.MainPointX, &r.MainPointY);
    turn.Range(r.StartPickerX, r.StartPickerY, sizeof r.StartPickerX, 0, r.LastSegmentIndex);
    turn.Range(r.EndPickerX, r.EndPickerY, sizeof r.EndPickerX, 0, r.LastSegmentIndex);
}
void Rotate(int, TLinienfolge& r, const RotationParameters& p) { RotateLineSeries(r, p); }
void Rotate(int, TPfeilfolge& r, const RotationParameters& p) { RotateLineSeries(r, p); }

void Rotate(int, TPfeil& r, const RotationParameters& p) {
    const Turner turn{p};
    turn(&r.X1, &r.Y1);
    turn(&r.X2, &r.Y2);
    turn.Range(r.PickerX, r.PickerY, sizeof r.PickerX, 0, 1);
}

void Rotate(int kind, TGerade& r, const RotationParameters& p) {
    const Turner turn{p};
    switch (kind) {
    case kKindGHE: {
        // X1 holds the line's y, Y1 its picker's resting x: the line stays
        // horizontal through the turned resting place.
        double x = r.Y1, y = r.X1;
        turn(&x, &y);
        r.X1 = y;
        r.Y1 = x;
        r.PickerX[0] = r.X1;
        r.PickerY[0] = r.Y1;
        return;
    }
    case kKindGVE: {
        // X1 holds the line's x, Y1 its picker's resting y.
        turn(&r.X1, &r.Y1);
        r.PickerX[0] = r.X1;
        r.PickerY[0] = r.Y1;
        return;
    }
    default: break;
    }
    turn(&r.X1, &r.Y1);
    turn(&r.X2, &r.Y2);
    if (kind == kKindGSE) {
        turn.Range(r.PickerX, r.PickerY, sizeof r.PickerX, 0, 1);
    } else if (kind == kKindGTE) {
        PlaceLineSlope(r);
    }
}

// A horizontal range is the band between Y1 and Y2, a vertical one between
// X1 and X2. The band keeps its direction and width and moves with its
// middle, which lies on the line x = 0 (y = 0) as the range dialogs leave it;
// the pickers rest on the bounds at the turned middle.
void Rotate(int kind, TBereich& r, const RotationParameters& p) {
    const Turner turn{p};
    if (kind == kKindBHO) {
        r.X1 = 0;
        r.X2 = 0;
        const long double middle = (static_cast<long double>(r.Y1) + r.Y2) / 2;
        double x = 0, y = static_cast<double>(middle);
        turn(&x, &y);
        const long double shift = y - middle;
        r.Y1 = static_cast<double>(r.Y1 + shift);
        r.Y2 = static_cast<double>(r.Y2 + shift);
        r.PickerX[0] = r.PickerX[1] = x;
        r.PickerY[0] = r.Y1;
        r.PickerY[1] = r.Y2;
    } else {
        r.Y1 = 0;
        r.Y2 = 0;
        const long double middle = (static_cast<long double>(r.X1) + r.X2) / 2;
        double x = static_cast<double>(middle), y = 0;
        turn(&x, &y);
        const long double shift = x - middle;
        r.X1 = static_cast<double>(r.X1 + shift);
        r.X2 = static_cast<double>(r.X2 + shift);
        r.PickerX[0] = r.X1;
        r.PickerX[1] = r.X2;
        r.PickerY[0] = r.PickerY[1] = y;
    }
}

void Rotate(int, TRechteck& r, const RotationParameters& p) {
    const Turner turn{p};
    turn(&r.X1, &r.Y1);
    turn(&r.X2, &r.Y2);
    turn(&r.X3, &r.Y3);
    turn(&r.X4, &r.Y4);
    // The rectangle's own turn lies in the third operation parameter.
    r.OperationParams[2] = AddRotationAngle(r.OperationParams[2], p.Alpha);
    r.OperationAngle = p.Alpha;
    r.MainPointX = static_cast<double>((static_cast<long double>(r.X1) + r.X2) / 2);
    r.MainPointY = static_cast<double>((static_cast<long double>(r.Y1) + r.Y2) / 2);
    const double xs[4] = {r.X1, r.X2, r.X3, r.X4}, ys[4] = {r.Y1, r.Y2, r.Y3, r.Y4};
    for (int i = 0; i < 4; ++i) {
        r.SidePointsX[i] = xs[i];
        r.SidePointsY[i] = ys[i];
        r.RelX[i] = Sum(xs[i], -r.MainPointX);
        r.RelY[i] = Sum(ys[i], -r.MainPointY);
    }
}

void Rotate(int, TDreieck& r, const RotationParameters& p) {
    const Turner turn{p};
    TriangleCircleCentres(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
    double ix = static_cast<double>(IncentreX), iy = static_cast<double>(IncentreY);
    // Collinear corners have no incircle: the centre picker then turns from
    // where it was instead of becoming not a number.
    if (!std::isfinite(ix) || !std::isfinite(iy)) ix = r.MainPointX, iy = r.MainPointY;
    turn(&r.X1, &r.Y1);
    turn(&r.X2, &r.Y2);
    turn(&r.X3, &r.Y3);
    turn(&ix, &iy);
    r.MainPointX = ix;
    r.MainPointY = iy;
    turn.Range(r.SidePointsX, r.SidePointsY, sizeof r.SidePointsX, 0, 2);
}

void Rotate(int, TVieleck& r, const RotationParameters& p) {
    const Turner turn{p};
    turn(&r.CentreX, &r.CentreY);
    r.CentreCopyX = r.CentreX;
    r.CentreCopyY = r.CentreY;
    r.RotationAngle = AddRotationAngle(r.RotationAngle, p.Alpha);
    r.OperationAngle = p.Alpha;
    const std::int64_t n = std::isfinite(r.CornerCount) ? Round(r.CornerCount) : -1;
    turn.Range(r.CornerX, r.CornerY, sizeof r.CornerX, 0, static_cast<int>(std::clamp<std::int64_t>(n, -1, 100)));
    turn(&r.MainPointX, &r.MainPointY);
    static_assert(sizeof r.SidePointsX >= 4 * sizeof(double) && sizeof r.SidePointsY >= 4 * sizeof(double));
    RimPickers(r.SidePointsX, r.SidePointsY, r.CentreX, r.CentreY, r.Circumradius);
}

template <class R>
void RotateText(R& r, const RotationParameters& p) {
    const Turner turn{p};
    turn(&r.X, &r.Y);
    r.MainPointX = r.X;
    r.MainPointY = r.Y;
}
void Rotate(int, TTextzeile& r, const RotationParameters& p) {
    RotateText(r, p);
    r.Angle = AddRotationAngle(r.Angle, p.Alpha);   // the line is written turned with the figure
}
void Rotate(int, TTextfeld& r, const RotationParameters& p) { RotateText(r, p); }

// Where a record type keeps the angle of a rotation that made it, for the
// types without a turn of their own.
void* RecordedAlphaField(TKreis& r) { return &r.RotationAngle; }
template <class R>
void* RecordedAlphaField(R& r) {
    if constexpr (requires { r.OperationParams[2]; }) return &r.OperationParams[2];
    else return nullptr;
}

}  // namespace

bool RotationRefused(double alpha) { return alpha == 0 || alpha > 360; }

void RotatePoint(const RotationParameters& p, double& x, double& y) {
    const long double dx = static_cast<long double>(x) - p.Px, dy = static_cast<long double>(y) - p.Py;
    double r = static_cast<double>(std::sqrt(dx * dx + dy * dy));
    if (r == 0) r = 1e-9;
    double phi = static_cast<double>(ClampedArcCos(dx / r) * 180 / kPi);
    if (!(y > p.Py)) phi = -phi;
    const double beta = static_cast<double>(static_cast<long double>(phi) + p.Alpha);
    const long double b = kPi * beta / 180;
    x = static_cast<double>(std::cos(b) * r + p.Px);
    y = static_cast<double>(std::sin(b) * r + p.Py);
}

double AddRotationAngle(double angle, double alpha) {
    long double a = static_cast<long double>(angle) + alpha;
    if (a >= 360) a = std::fabs(360 - a);
    if (a <= -360) a += 360;
    return static_cast<double>(a);
}

double RecordedRotationAlpha(double alpha) { return alpha >= 360 ? std::fabs(360 - alpha) : alpha; }

void RotateObject(int kind, std::int32_t index, const RotationParameters& p) {
    if (kind < 0 || kind >= kObjectKindCount) return;
    WithObjectKind(kind, [&](auto store) {
        if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return;
        Rotate(kind, store.Live[static_cast<std::size_t>(index)], p);
    });
}

void WriteRotationProvenance(int kind, std::int32_t index, const RotationParameters& p) {
    if (!CarriesProvenance(kind)) return;
    WithObjectKind(kind, [&](auto store) {
        using R = typename decltype(store)::Record;
        if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return;
        if constexpr (requires(R r) { r.RotationPointX; r.MarkRotationPoint; r.RotationPointText; }) {
            R& r = store.Live[static_cast<std::size_t>(index)];
            r.RotationPointX = p.Px;
            r.RotationPointY = p.Py;
            r.RotationPointText = LabelField(p.PointLabel);
            r.MarkRotationPoint = p.MarkPoint ? 1 : 0;
            // Sections, arcs, segments, ellipses, rectangles and regular
            // polygons took the angle with their own turn.
            constexpr bool kOwnTurn = requires(R r) { r.OperationAngle; };
            if constexpr (!kOwnTurn) {
                if (void* alpha = RecordedAlphaField(r)) Store(alpha, RecordedRotationAlpha(p.Alpha));
            }
        }
    });
}

OperationProvenance RotationProvenance() {
    OperationProvenance op;
    op.Number = 2;
    op.Code = QStringLiteral("D");
    return op;
}

}  // namespace kv
