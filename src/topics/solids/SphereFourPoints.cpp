#include "topics/solids/SphereFourPoints.h"

#include <cmath>

#include "core/numeric/LinearSolvers.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

SphereTriple Sub(const SphereTriple& u, const SphereTriple& v) { return {u.X - v.X, u.Y - v.Y, u.Z - v.Z}; }
SphereTriple AddHalf(const SphereTriple& p, const SphereTriple& d) { return {p.X + d.X / 2, p.Y + d.Y / 2, p.Z + d.Z / 2}; }
SphereTriple Cross(const SphereTriple& u, const SphereTriple& v) {
    return {u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
}
long double Dot(const SphereTriple& u, const SphereTriple& v) { return u.X * v.X + u.Y * v.Y + u.Z * v.Z; }

void SetRow(int i, const SphereTriple& row, long double rhs) {
    LinSysMatrix[i][1] = static_cast<double>(row.X);
    LinSysMatrix[i][2] = static_cast<double>(row.Y);
    LinSysMatrix[i][3] = static_cast<double>(row.Z);
    LinSysRhs[i] = static_cast<double>(rhs);
}

// Solves the system in LinSysMatrix/LinSysRhs of order 3; false when singular.
bool Solve3() {
    LinSysSize = 3;
    SolveLinearSystem(LinSysSize, LinSysMatrix, LinSysRhs, LinSysSolution);
    return LinSysSingular == 0;
}

SphereTriple Solution() { return {LinSysSolution[1], LinSysSolution[2], LinSysSolution[3]}; }

}  // namespace

FourPointSphere SolveFourPointSphere(const std::array<SphereTriple, 4>& Points, SphereFourPointWorkRecord& w) {
    const SphereTriple& A = Points[0];
    const SphereTriple& B = Points[1];
    const SphereTriple& C = Points[2];
    const SphereTriple& D = Points[3];
    w.BA = Sub(B, A);
    w.BC = Sub(B, C);
    w.BD = Sub(B, D);
    w.MidAB = AddHalf(A, w.BA);
    w.MidBC = AddHalf(C, w.BC);
    w.MidBD = AddHalf(D, w.BD);
    w.AB = Sub(B, A);
    w.AC = Sub(C, A);
    w.NormalABC = Cross(w.AB, w.AC);
    w.PointABC = A;
    w.AD = Sub(D, A);
    w.NormalABD = Cross(w.AB, w.AD);
    w.PointABD = A;

    FourPointSphere sphere;
    // the circle through A, B, C: mid-perpendicular planes of AB and BC, plane ABC
    SetRow(1, w.BA, Dot(w.BA, w.MidAB));
    SetRow(2, w.BC, Dot(w.BC, w.MidBC));
    SetRow(3, w.NormalABC, Dot(w.NormalABC, w.PointABC));
    if (!Solve3()) return sphere;
    w.CircumcentreABC = Solution();
    // the circle through A, B, D
    SetRow(1, w.BA, Dot(w.BA, w.MidAB));
    SetRow(2, w.BD, Dot(w.BD, w.MidBD));
    SetRow(3, w.NormalABD, Dot(w.NormalABD, w.PointABD));
    if (!Solve3()) return sphere;
    w.CircumcentreABD = Solution();
    // The centre of the sphere is as far from B as from A, C and D: it lies in
    // the mid-perpendicular planes of AB, BC and BD. Their normals B - A,
    // B - C and B - D are independent exactly when the four points do not lie
    // in one plane, so this system fails for those points only, whatever the
    // position of the points in space.
    SetRow(1, w.BA, Dot(w.BA, w.MidAB));
    SetRow(2, w.BC, Dot(w.BC, w.MidBC));
    SetRow(3, w.BD, Dot(w.BD, w.MidBD));
    if (!Solve3()) return sphere;
    sphere.Centre = Solution();
    const SphereTriple d = Sub(sphere.Centre, A);
    sphere.Radius = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
    sphere.Defined = true;
    return sphere;
}

SphereEditTexts HiddenSphereTexts(const FourPointSphere& s) {
    return {FloatToStr(s.Centre.X), FloatToStr(s.Centre.Y), FloatToStr(s.Centre.Z), FloatToStr(s.Radius * s.Radius)};
}

bool BeyondSphereEdits(long double v) {
    // The edits' mask holds five integer digits after a sign, and three
    // decimals: a value that shows as 100000.000 or more in size, below zero
    // as above it, does not fit (99999.9995 rounds to 100000.000).
    constexpr long double kLimit = 99999.9995L;
    return !(std::fabs(v) < kLimit);
}

SphereEditTexts VisibleSphereTexts(const FourPointSphere& s) {
    const auto tooLarge = BeyondSphereEdits;
    if (tooLarge(s.Centre.X) || tooLarge(s.Centre.Y) || tooLarge(s.Centre.Z) || tooLarge(s.Radius * s.Radius)) {
        const QString zero = FloatToStr(0);
        return {zero, zero, zero, zero};
    }
    return HiddenSphereTexts(s);
}

}  // namespace kv
