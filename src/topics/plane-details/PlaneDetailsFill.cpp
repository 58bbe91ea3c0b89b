/*
 * Fills the labels of a plane panel from one of four inputs: a point with two directions, three
 * points, a point with a normal vector, or the coefficients of ax + by + cz = d. Each route works
 * out the remaining forms and leaves {d, a, b, c} in the shared PlaneCoordForm, which the
 * equation, the axis points and CloseFirstPanel read. The first two routes meet in
 * FillFromDirections, the other two use WriteDerivedPointDirection. The closing functions build on
 * what a fill left behind, so a fill has to come first. Labels also serve as input for later
 * steps, which makes the order of writing matter.
 */
#include "topics/plane-details/PlaneDetailsFill.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/NumberText.h"
#include "view3d/builders/PlanePolygon.h"

namespace kv {

namespace {

using L = PlaneLabel;
// In each of these triples the index 0, 1, 2 stands for x, y, z; the loops below rely on that to
// match labels with coordinates.
constexpr L kPoint[] = {L::X1, L::Y1, L::Z1};
constexpr L kDir1[] = {L::X2, L::Y2, L::Z2};
constexpr L kDir2[] = {L::X3, L::Y3, L::Z3};
constexpr L kNormal[] = {L::NX, L::NY, L::NZ};
constexpr L kPart[] = {L::RX, L::RY, L::RZ};
constexpr L kAxis[] = {L::SX, L::SY, L::SZ};

bool Visible(const PlanePanel& p) { return p.Kind == PlanePanelKind::Visible; }

// Reads a number back from the text of a label. The label must have been written before, and the
// result carries whatever rounding the shown text has.
long double LabelNumber(const PlanePanel& p, L label) { return StrToFloat(p[label].trimmed()); }

void WriteAxisPoints(PlanePanel& p) {
    // PlaneCoordForm holds d at index 0 and the coefficients of x, y, z at 1 to 3. All four must
    // be set before this call.
    const double d = PlaneCoordForm[0];
    for (int k = 0; k < 3; ++k) p[kAxis[k]] = AxisPointText(p.Kind, k, d, PlaneCoordForm[1 + k]);
}

void WriteEquation(PlanePanel& p) {
    p[L::Formel] = CoordinateFormText(p.Kind, PlaneCoordForm[1], PlaneCoordForm[2], PlaneCoordForm[3], PlaneCoordForm[0]);
}

// Point-part text of the normal form for a coordinate that came from an edit.
QString EditPointPart(const PlanePanel& p, int axis, const QString& text) {
    const long double v = EditNumber(text);
    // A visible panel keeps the coordinate as typed; any other kind gets the number in the format
    // of DetailsResult.
    const QString S = Visible(p) ? text.trimmed() : DetailsResult(v).trimmed();
    return PointPartText(axis, S, v);
}

// Steps 2 to 9 of the point-direction fill step, once the nine point and
// direction labels are written: n = u x v and what follows from it.
void FillFromDirections(PlanePanel& p, const EditTriple& P, const std::array<double, 3>& u,
                        const std::array<double, 3>& v) {
    // Cross product by components: u = (1, 0, 0) and v = (0, 1, 0) give n = (0, 0, 1). Parallel
    // directions give the zero vector, and then den below is 0 as well.
    const double nx = static_cast<double>(static_cast<long double>(u[1]) * v[2] - static_cast<long double>(u[2]) * v[1]);
    const double ny = static_cast<double>(static_cast<long double>(u[2]) * v[0] - static_cast<long double>(u[0]) * v[2]);
    const double nz = static_cast<double>(static_cast<long double>(u[0]) * v[1] - static_cast<long double>(u[1]) * v[0]);
    const double n[] = {nx, ny, nz};
    for (int k = 0; k < 3; ++k) p[kNormal[k]] = DetailsNumber(p.Kind, n[k]);
    for (int k = 0; k < 3; ++k) p[kPart[k]] = EditPointPart(p, k, P[k]);
    PlaneCoordForm[1] = nx;
    PlaneCoordForm[2] = ny;
    PlaneCoordForm[3] = nz;
    // Distance from the origin, from the point as typed.
    const double s1 = static_cast<double>((EditNumber(P[0]) - 0) * nx);
    const double s2 = static_cast<double>((EditNumber(P[1]) - 0) * ny);
    const double s3 = static_cast<double>((EditNumber(P[2]) - 0) * nz);
    // The distance is |P * n| / |n|: the point (0, 0, 5) with n = (0, 0, 2) gives 10 / 2 = 5.
    const double num = std::fabs(static_cast<double>(static_cast<long double>(s1) + s2 + s3));
    const double den = std::fabs(static_cast<double>(std::sqrt(static_cast<long double>(nx) * nx +
                                                               static_cast<long double>(ny) * ny +
                                                               static_cast<long double>(nz) * nz)));
    p[L::Ursprung] = OriginDistanceText(p.Kind, static_cast<double>(CheckedDiv(num, den)));
    // d from the point as the panel shows it.
    const long double qx = LabelNumber(p, L::X1), qy = LabelNumber(p, L::Y1), qz = LabelNumber(p, L::Z1);
    // Needs the point labels already written. If they show rounded numbers, this d can differ
    // slightly from the product used for the distance. It must be stored before the two calls
    // below, which read it.
    PlaneCoordForm[0] = static_cast<double>(qx * nx + qy * ny + qz * nz);
    WriteEquation(p);
    WriteAxisPoints(p);
}

// The numbers of a triple as doubles (trimmed, or with every blank removed).
std::array<double, 3> Numbers(const EditTriple& t, bool stripBlanks) {
    std::array<double, 3> r{};
    for (int k = 0; k < 3; ++k)
        r[k] = static_cast<double>(stripBlanks ? StrToFloat(StripBlanks(t[k])) : EditNumber(t[k]));
    return r;
}

// The point-direction form derived from a normal vector by its first
// non-zero pivot a, c, b: P0, u, v of the cases 1 (a), 2 (c), 3 (b).
void WriteDerivedPointDirection(PlanePanel& p, double a, double b, double c, double d) {
    // The point lies on the axis of the pivot, and each direction has a 1 in one of the other two
    // coordinates. The three cases exclude each other, so exactly one writes the nine labels.
    const QString zero = DetailsZero(p.Kind), one = DetailsOne(p.Kind);
    auto N = [&](double x) { return DetailsNumber(p.Kind, x); };
    // With 2x + 4y + 6z = 8: q = 4, s = -2, t = -3, so the point is (4, 0, 0) and the directions
    // are (-2, 1, 0) and (-3, 0, 1). Both are perpendicular to (2, 4, 6).
    if (a != 0) {
        const double q = d / a, s = -b / a, t = -c / a;
        p[L::X1] = N(q), p[L::Y1] = zero, p[L::Z1] = zero;
        p[L::X2] = N(s), p[L::Y2] = one, p[L::Z2] = zero;
        p[L::X3] = N(t), p[L::Y3] = zero, p[L::Z3] = one;
    }
    // With 3y + 6z = 12: q = 2 and t = -0.5, so the point is (0, 0, 2) and the directions are (1,
    // 0, 0) and (0, 1, -0.5).
    if (a == 0 && c != 0) {
        const double q = d / c, s = -a / c, t = -b / c;
        p[L::X1] = zero, p[L::Y1] = zero, p[L::Z1] = N(q);
        p[L::X2] = one, p[L::Y2] = zero, p[L::Z2] = N(s);
        p[L::X3] = zero, p[L::Y3] = one, p[L::Z3] = N(t);
    }
    if (a == 0 && c == 0) {
        // Only b is left as a pivot and it has not been tested against 0, hence the checked
        // divisions here in place of the plain ones above. With 4y = 8 the point is (0, 2, 0).
        const double q = static_cast<double>(CheckedDiv(d, b));
        const double s = static_cast<double>(CheckedDiv(-a, b)), t = static_cast<double>(CheckedDiv(-c, b));
        p[L::X1] = zero, p[L::Y1] = N(q), p[L::Z1] = zero;
        p[L::X2] = one, p[L::Y2] = N(s), p[L::Z2] = zero;
        p[L::X3] = zero, p[L::Y3] = N(t), p[L::Z3] = one;
    }
}

}  // namespace

long double EditNumber(const QString& text) { return StrToFloat(text.trimmed()); }

// The labels are written first because FillFromDirections reads the point back from them.
// stripBlanks affects only the labels of a panel that is not visible; the calculation itself takes
// the directions trimmed.
void FillFromPointDirection(PlanePanel& p, const EditTriple& P, const EditTriple& u, const EditTriple& v,
                            bool stripBlanks) {
    if (Visible(p)) {
        for (int k = 0; k < 3; ++k) {
            p[kPoint[k]] = P[k];
            p[kDir1[k]] = u[k];
            p[kDir2[k]] = v[k];
        }
    } else {
        const auto pn = Numbers(P, stripBlanks), un = Numbers(u, stripBlanks), vn = Numbers(v, stripBlanks);
        for (int k = 0; k < 3; ++k) {
            p[kPoint[k]] = DetailsResult(pn[k]);
            p[kDir1[k]] = DetailsResult(un[k]);
            p[kDir2[k]] = DetailsResult(vn[k]);
        }
    }
    FillFromDirections(p, P, Numbers(u, false), Numbers(v, false));
}

// A becomes the point, B - A and C - A become the directions: A = (1, 2, 3) and B = (2, 2, 3) give
// u = (1, 0, 0). The differences were never typed, so they are formatted as numbers for every kind
// of panel, while A keeps its typed text on a visible one.
void FillFromThreePoints(PlanePanel& p, const EditTriple& A, const EditTriple& B, const EditTriple& C) {
    std::array<double, 3> u{}, v{};
    for (int k = 0; k < 3; ++k) {
        const long double a = EditNumber(A[k]);
        const long double du = EditNumber(B[k]) - a;
        const long double dv = EditNumber(C[k]) - a;
        p[kPoint[k]] = Visible(p) ? A[k] : DetailsResult(a);
        p[kDir1[k]] = DetailsNumber(p.Kind, du);
        p[kDir2[k]] = DetailsNumber(p.Kind, dv);
        u[k] = static_cast<double>(du);
        v[k] = static_cast<double>(dv);
    }
    FillFromDirections(p, A, u, v);
}

// trimNormal matters only on a visible panel, where the normal vector is shown as typed; the
// numbers are always read from trimmed text.
void FillFromNormalForm(PlanePanel& p, const EditTriple& P, const EditTriple& n, bool trimNormal) {
    const double a = static_cast<double>(EditNumber(n[0]));
    const double b = static_cast<double>(EditNumber(n[1]));
    const double c = static_cast<double>(EditNumber(n[2]));
    const double abc[] = {a, b, c};
    for (int k = 0; k < 3; ++k)
        p[kNormal[k]] = Visible(p) ? (trimNormal ? n[k].trimmed() : n[k]) : DetailsResult(abc[k]);
    for (int k = 0; k < 3; ++k) p[kPart[k]] = EditPointPart(p, k, P[k]);
    const long double px = EditNumber(P[0]), py = EditNumber(P[1]), pz = EditNumber(P[2]);
    PlaneCoordForm[1] = a;
    PlaneCoordForm[2] = b;
    PlaneCoordForm[3] = c;
    // Here d comes straight from the edits, not from labels: P = (1, 2, 3) and n = (2, 0, 1) give
    // 2 + 0 + 3 = 5.
    const double d = static_cast<double>((px * a + py * b) + pz * c);
    PlaneCoordForm[0] = d;
    WriteEquation(p);
    WriteAxisPoints(p);
    WriteDerivedPointDirection(p, a, b, c, d);
    const double s1 = static_cast<double>(px * a), s2 = static_cast<double>(py * b), s3 = static_cast<double>(pz * c);
    const double num = std::fabs((s1 + s2) + s3);
    const double den = static_cast<double>(
        std::fabs(std::sqrt((static_cast<long double>(a) * a + static_cast<long double>(b) * b) +
                            static_cast<long double>(c) * c)));
    p[L::Ursprung] = OriginDistanceText(p.Kind, static_cast<double>(CheckedDiv(num, den)));
}

void FillFromCoordinateForm(PlanePanel& p, double a, double b, double c, double d) {
    PlaneCoordForm = {d, a, b, c};
    WriteEquation(p);
    WriteAxisPoints(p);
    WriteDerivedPointDirection(p, a, b, c, d);
    // The normal form from the directions as shown.
    const long double ux = LabelNumber(p, L::X2), uy = LabelNumber(p, L::Y2), uz = LabelNumber(p, L::Z2);
    const long double vx = LabelNumber(p, L::X3), vy = LabelNumber(p, L::Y3), vz = LabelNumber(p, L::Z3);
    // This normal can be a multiple of (a, b, c), because the directions are scaled to the pivot.
    // For (2, 4, 6) it is (1, 2, 3); if only b is non-zero it is (0, -1, 0), whatever the sign of
    // b.
    p[L::NX] = DetailsNumber(p.Kind, static_cast<double>(uy * vz - uz * vy));
    p[L::NY] = DetailsNumber(p.Kind, static_cast<double>(uz * vx - ux * vz));
    p[L::NZ] = DetailsNumber(p.Kind, static_cast<double>(ux * vy - uy * vx));
    long double x[3];
    for (int k = 0; k < 3; ++k) {
        // This route has no typed point, so the point part is built from the derived point as its
        // labels show it.
        x[k] = LabelNumber(p, kPoint[k]);
        const QString S = Visible(p) ? p[kPoint[k]].trimmed() : DetailsResult(x[k]).trimmed();
        p[kPart[k]] = PointPartText(k, S, x[k]);
    }
    PlaneCoordForm[1] = a;
    PlaneCoordForm[2] = b;
    PlaneCoordForm[3] = c;
    const long double num = std::fabs(a * (x[0] - 0) + b * (x[1] - 0) + c * (x[2] - 0));
    const long double den = std::sqrt(static_cast<long double>(a) * a + static_cast<long double>(b) * b +
                                      static_cast<long double>(c) * c);
    p[L::Ursprung] = OriginDistanceText(p.Kind, static_cast<double>(CheckedDiv(num, den)));
}

// Writes three points of the plane and the normal vector. Without typedPoints they are the panel's
// point A, then A plus each direction; otherwise the nine texts are taken in the order A, B, C
// with x, y, z each.
void CloseFirstPanel(PlanePanel& p, const std::array<QString, 9>* typedPoints) {
    constexpr L kA[] = {L::A_X, L::A_Y, L::A_Z}, kB[] = {L::B_X, L::B_Y, L::B_Z}, kC[] = {L::C_X, L::C_Y, L::C_Z};
    if (!typedPoints) {
        for (int k = 0; k < 3; ++k) {
            if (Visible(p)) p[kA[k]] = p[kPoint[k]].trimmed();
            else p[kA[k]] = DetailsResult(LabelNumber(p, kPoint[k]));
            // A has to be written before B and C, since both read it back: a point coordinate 1
            // and a direction coordinate 2 give 3.
            p[kB[k]] = DetailsNumber(p.Kind, LabelNumber(p, kDir1[k]) + LabelNumber(p, kA[k]));
        }
        for (int k = 0; k < 3; ++k) p[kC[k]] = DetailsNumber(p.Kind, LabelNumber(p, kDir2[k]) + LabelNumber(p, kA[k]));
    } else {
        const L all[] = {L::A_X, L::A_Y, L::A_Z, L::B_X, L::B_Y, L::B_Z, L::C_X, L::C_Y, L::C_Z};
        for (int k = 0; k < 9; ++k) p[all[k]] = DetailsNumber(p.Kind, EditNumber((*typedPoints)[k]));
    }
    // Taken from PlaneCoordForm and not from the normal labels, so after FillFromCoordinateForm
    // this shows the given coefficients, not their scaled multiple. No other fill may run in
    // between, as it would overwrite them.
    const double a = PlaneCoordForm[1], b = PlaneCoordForm[2], c = PlaneCoordForm[3];
    p[L::NormX] = DetailsNumber(p.Kind, a);
    p[L::NormY] = DetailsNumber(p.Kind, b);
    p[L::NormZ] = DetailsNumber(p.Kind, c);
    if (Visible(p))
        p[L::Betrag_Norm] = DetailsFixed(std::sqrt(static_cast<long double>(a) * a + static_cast<long double>(b) * b +
                                                   static_cast<long double>(c) * c));
}

// Unlike CloseFirstPanel, this reads only the panel's own labels, the normal vector included, so a
// fill of another panel in between does no harm. Every result goes through DetailsResult, whatever
// the panel's kind.
void CloseSecondPanel(PlanePanel& p) {
    constexpr L kA[] = {L::A_X, L::A_Y, L::A_Z}, kB[] = {L::B_X, L::B_Y, L::B_Z}, kC[] = {L::C_X, L::C_Y, L::C_Z};
    constexpr L kNorm[] = {L::NormX, L::NormY, L::NormZ};
    for (int k = 0; k < 3; ++k) p[kA[k]] = DetailsResult(LabelNumber(p, kPoint[k]));
    for (int k = 0; k < 3; ++k) p[kB[k]] = DetailsResult(LabelNumber(p, kDir1[k]) + LabelNumber(p, kA[k]));
    for (int k = 0; k < 3; ++k) p[kC[k]] = DetailsResult(LabelNumber(p, kDir2[k]) + LabelNumber(p, kA[k]));
    for (int k = 0; k < 3; ++k) p[kNorm[k]] = DetailsResult(LabelNumber(p, kNormal[k]));
}

}  // namespace kv
