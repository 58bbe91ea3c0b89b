// The lines of the numerical analysis of a 3D object. Every computation runs
// in extended precision on copies of the record's fields.
#include "construction3d/ObjectCharacters3D.h"

#include <cmath>
#include <numbers>

#include "construction3d/ObjectStore.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

using Ext = long double;

constexpr Ext kPi = std::numbers::pi_v<long double>;
constexpr Ext kTwoPi = 2 * kPi;
constexpr Ext kFourPi = 4 * kPi;
constexpr Ext kFourPiThirds = 4 * kPi / 3;
constexpr Ext kHalfPi = kPi / 2;
constexpr Ext kPiThirds = kPi / 3;
constexpr Ext kOneThird = 1.0L / 3;

// fixed(p, d): d decimals, exponent form beyond p integer digits; "-" for a
// value that a division by zero has left without meaning.
QString Fixed(Ext v, int p, int d) {
    if (!std::isfinite(v)) return QStringLiteral("-");
    return FloatToStrF(v, ffFixed, p, d);
}
QString F123(Ext v) { return Fixed(v, 12, 3); }
QString F104(Ext v) { return Fixed(v, 10, 4); }
QString F103(Ext v) { return Fixed(v, 10, 3); }

Ext Deg(Ext radians) { return radians * 180 / kPi; }
Ext ArcCosDeg(Ext x) { return Deg(ClampedArcCos(x)); }

QString Triple(Ext x, Ext y, Ext z, QString (*format)(Ext)) {
    return format(x) + u'/' + format(y) + u'/' + format(z);
}

// How a kind writes its position group: "Axis" or "Axes" in the angle lines,
// and whether the two spacer lines hold one blank.
struct GroupStyle {
    bool Axes = false;
    bool BlankSpacers = false;
};

template <class R>
void AppendPosition(QStringList& out, const R& r, GroupStyle style) {
    const QString spacer = style.BlankSpacers ? QStringLiteral(" ") : QString();
    const QString axis = style.Axes ? QStringLiteral("-Axes) = ") : QStringLiteral("-Axis) = ");
    const Ext alpha = r.Alpha, beta = r.Beta, gamma = r.Gamma;
    out << QString() << QStringLiteral(" Center :")
        << QStringLiteral(" M (") + Triple(r.X, r.Y, r.Z, &F123) + u')' << spacer
        << QStringLiteral(" Angle of inclination : ")
        << QStringLiteral(" alpha (X") + axis + F123(alpha) + QStringLiteral("°")
        << QStringLiteral(" beta (Y") + axis + F123(beta) + QStringLiteral("°")
        << QStringLiteral(" gamma (Z") + axis + F123(gamma) + QStringLiteral("°") << spacer;
}

QString Vertex(int k, Ext x, Ext y, Ext z) {
    return QStringLiteral(" P") + IntToStr(k) + QStringLiteral(" (") + Triple(x, y, z, &F123) + u')';
}

void AppendCircle(QStringList& out, const TObject3DKRE& o) {
    AppendPosition(out, o, {});
    const Ext r = o.Radius;
    out << QStringLiteral(" Radius r = ") + F123(r) << QStringLiteral(" Perimeter p = ") + F123(kTwoPi * r)
        << QStringLiteral(" Area A = ") + F123(kPi * r * r);
}

void AppendEllipse(QStringList& out, const TObject3DELL& o) {
    AppendPosition(out, o, {});
    const Ext a = o.A, b = o.B;
    out << QStringLiteral(" Axis a = ") + F123(a) << QStringLiteral(" Axis b = ") + F123(b);
    Ext e, eta, p;
    if (a >= b) {
        e = std::sqrt(a * a - b * b);
        eta = e / a;
        p = b * b / a;
    } else {
        e = std::sqrt(b * b - a * a);
        eta = e / b;
        p = a * a / b;
    }
    out << QStringLiteral(" Num. eccentricity eta = ") + F123(eta)
        << QStringLiteral(" Lin. eccentricity e = ") + F123(e) << QStringLiteral(" Parameter p = ") + F123(p)
        << QStringLiteral(" Perimeter p = ") + F123(kHalfPi * (std::sqrt(2 * (a * a + b * b)) + (a + b)))
        << QStringLiteral(" Area A = ") + F123(kPi * a * b);
}

// The angles of the vector from B to A with the three axes.
void AppendLine(QStringList& out, const TObject3DSTR& o) {
    const Ext ax = o.AX, ay = o.AY, az = o.AZ, bx = o.BX, by = o.BY, bz = o.BZ;
    const Ext l = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
    out << QString()
        << QStringLiteral(" Straight line through points A(") + Triple(ax, ay, az, &F123) +
               QStringLiteral(")  and B(") + Triple(bx, by, bz, &F123) + u')'
        << QString() << QStringLiteral(" Abs. length AB: ") + F104(l) + QStringLiteral(" LU")
        << QStringLiteral(" Angle of inclination alpha : ") + F104(ArcCosDeg((ax - bx) / l)) + QStringLiteral(" °")
        << QStringLiteral(" Angle of inclination beta : ") + F104(ArcCosDeg((ay - by) / l)) + QStringLiteral(" °")
        << QStringLiteral(" Angle of inclination gamma : ") + F104(ArcCosDeg((az - bz) / l)) + QStringLiteral(" °")
        << QStringLiteral(" Centre point of line CM(") + Triple((ax + bx) / 2, (ay + by) / 2, (az + bz) / 2, &F103) +
               u')';
}

void AppendSphere(QStringList& out, const TObject3DKUG& o) {
    const Ext r = o.Radius;
    out << QString() << QStringLiteral(" Center :") << QStringLiteral(" M (") + Triple(o.X, o.Y, o.Z, &F123) + u')'
        << QString() << QStringLiteral(" Radius r = ") + F104(r) << QStringLiteral(" Area A = ") + F104(r * r * kFourPi)
        << QStringLiteral(" Volume V = ") + F104(kFourPiThirds * r * r * r)
        << QStringLiteral(" Perimeter p = ") + F104(kTwoPi * r);
}

void AppendPoint(QStringList& out, const TObject3DPKT& o) {
    out << QStringLiteral(" M(") + Triple(o.X, o.Y, o.Z, &F123) + u')';
}

void AppendCylinder(QStringList& out, const TObject3DZYL& o, bool hollow) {
    AppendPosition(out, o, {true, false});
    const Ext r = o.Radius, h = o.Height;
    out << QStringLiteral(" Radius r = ") + F104(r) << QStringLiteral(" Height h = ") + F104(h);
    if (hollow) {
        out << QStringLiteral(" Base circle area Ag = ") + F104(kPi * r * r);
    } else {
        out << QStringLiteral(" Base area Ag = ") + F104(kPi * r * r)
            << QStringLiteral(" Surface area A = ") + F104(kTwoPi * r * (r + h));
    }
    out << QStringLiteral(" Lateral surface M = ") + F104(kTwoPi * r * h)
        << QStringLiteral(" Volume V = ") + F104(r * r * kPi * h)
        << QStringLiteral(" Perimeter p = ") + F104(kTwoPi * r);
}

void AppendCone(QStringList& out, const TObject3DKEG& o) {
    AppendPosition(out, o, {true, true});
    const Ext r = o.Radius, h = o.Height;
    const Ext s = std::sqrt(h * h + r * r);
    out << QStringLiteral(" Radius r = ") + F104(r) << QStringLiteral(" Height h = ") + F104(h)
        << QStringLiteral(" Base circle area Ag = ") + F104(kPi * r * r)
        << QStringLiteral(" Lateral surface M = ") + F104(kPi * r * s)
        << QStringLiteral(" Surface area O = ") + F104(kPi * r * (r + s))
        << QStringLiteral(" Volume V = ") + F104(r * r * kPiThirds * h)
        << QStringLiteral(" Perimeter base circle p = ") + F104(kTwoPi * r)
        << QStringLiteral(" Cone angle phi = ") + F104(90 - ArcCosDeg(h / s))
        << QStringLiteral(" Slant height s = ") + F104(s);
}

void AppendParallelepiped(QStringList& out, const TObject3DQUA& o) {
    AppendPosition(out, o, {true, false});
    const Ext a = o.DeltaX, b = o.DeltaY, c = o.DeltaZ;
    out << QStringLiteral(" Edge length a = ") + F123(a) << QStringLiteral(" Edge length b = ") + F123(b)
        << QStringLiteral(" Edge length c = ") + F123(c) << QString()
        << QStringLiteral(" Volume V = ") + F104(a * b * c)
        << QStringLiteral(" Area A = ") + F104(2 * (a * b + a * c + b * c))
        << QStringLiteral(" Length of diagonal d = ") + F104(std::sqrt(c * c + b * b + a * a)) << QString()
        << QStringLiteral(" Edge points :");
    // The corner slots 1, 3, 4, 5, 7, 8, 9 and 12 of the scene build hold the
    // eight corners.
    constexpr int kSlots[] = {0, 2, 3, 4, 6, 7, 8, 11};
    int k = 1;
    for (int slot : kSlots) out << Vertex(k++, o.CornerX[slot], o.CornerY[slot], o.CornerZ[slot]);
}

void AppendTriangle(QStringList& out, const TObject3DDRE& o) {
    const Ext ax = o.AX, ay = o.AY, az = o.AZ, bx = o.BX, by = o.BY, bz = o.BZ, cx = o.CX, cy = o.CY, cz = o.CZ;
    out << QString() << QStringLiteral(" Edge points :")
        << QStringLiteral(" A (") + Triple(ax, ay, az, &F123) + u')'
        << QStringLiteral(" B (") + Triple(bx, by, bz, &F123) + u')'
        << QStringLiteral(" C (") + Triple(cx, cy, cz, &F123) + u')' << QStringLiteral(" ");
    auto length = [](Ext x, Ext y, Ext z) { return std::sqrt(x * x + y * y + z * z); };
    const Ext c = length(ax - bx, ay - by, az - bz);   // |AB|
    const Ext b = length(ax - cx, ay - cy, az - cz);   // |AC|
    const Ext a = length(bx - cx, by - cy, bz - cz);   // |BC|
    const Ext p = c + b + a, s = p / 2;
    out << QStringLiteral(" Perimeter p = ") + F104(p)
        << QStringLiteral(" Inradius r = ") + F104(std::sqrt((s - c) * (s - b) * (s - a) / s))
        << QStringLiteral(" Circumradius R = ") + F104((c * b * a) / (4 * std::sqrt(s * (s - c) * (s - b) * (s - a))))
        << QString();
    // (A - B).(A - C), (B - C).(A - B) and (B - C).(A - C).
    const Ext tA = ((ax - bx) * (ax - cx) + (ay - by) * (ay - cy) + (az - bz) * (az - cz)) / (c * b);
    const Ext tB = ((bx - cx) * (ax - bx) + (by - cy) * (ay - by) + (bz - cz) * (az - bz)) / (a * c);
    const Ext tC = ((bx - cx) * (ax - cx) + (by - cy) * (ay - cy) + (bz - cz) * (az - cz)) / (a * b);
    out << QStringLiteral(" Angle alpha: ") + F104(ArcCosDeg(tA)) + QStringLiteral(" °")
        << QStringLiteral(" Angle beta: ") + F104(180 - ArcCosDeg(tB)) + QStringLiteral(" °")
        << QStringLiteral(" Angle gamma: ") + F104(ArcCosDeg(tC)) + QStringLiteral(" °");
}

void AppendPyramid(QStringList& out, const TObject3DPYR& o) {
    AppendPosition(out, o, {});
    const Ext a = o.A, b = o.B, h = o.Height;
    out << QStringLiteral(" Length a = ") + F123(a) << QStringLiteral(" Length b = ") + F123(b)
        << QStringLiteral(" Height h = ") + F123(h) << QStringLiteral(" Volume V = ") + F123(kOneThird * a * b * h);
}

void AppendRectangle(QStringList& out, const TObject3DVIE& o) {
    AppendPosition(out, o, {false, true});
    const Ext a = o.A, b = o.B;
    out << QStringLiteral(" Length a = ") + F123(a) << QStringLiteral(" Length b = ") + F123(b)
        << QStringLiteral(" Area A = ") + F123(a * b) << QStringLiteral(" Perimeter p = ") + F123(2 * (a + b))
        << QStringLiteral(" Length of diagonals d = ") + F104(std::sqrt(b * b + a * a)) << QString()
        << QStringLiteral(" Edge points :");
    for (int k = 0; k < 4; ++k) out << Vertex(k + 1, o.CornerX[k], o.CornerY[k], o.CornerZ[k]);
}

void AppendHollowCylinder(QStringList& out, const TObject3DZYL& o) { AppendCylinder(out, o, true); }
void AppendSolidCylinder(QStringList& out, const TObject3DZYL& o) { AppendCylinder(out, o, false); }

struct KindTexts {
    const char16_t* Header;
    const char16_t* CodeText;
};

// The header, then the lines of the kind, when the record at n exists.
template <auto* Array, auto* Last, auto Write>
void AppendKind(QStringList& out, const KindTexts& texts, std::int32_t n) {
    if (n < 0 || n > *Last || static_cast<std::size_t>(n) >= Array->size()) return;
    out << QString::fromUtf16(texts.Header) + IntToStr(n) + QString::fromUtf16(texts.CodeText) + IntToStr(n) + u')';
    Write(out, (*Array)[static_cast<std::size_t>(n)]);
}

struct Kind {
    const char16_t* Code;
    KindTexts Texts;
    void (*Append)(QStringList& out, const KindTexts& texts, std::int32_t n);
};

// The kinds in the order the window tests the code.
constexpr Kind kKinds[] = {
    {u"KRE", {u"Object :  Circle No. ", u"   (CIR-"}, &AppendKind<&Objects3DKRE, &LastIndex3DKRE, &AppendCircle>},
    {u"ELL", {u"Object :  Ellipse No. ", u"   (ELL-"}, &AppendKind<&Objects3DELL, &LastIndex3DELL, &AppendEllipse>},
    {u"STR", {u"Object :  Straight line No. ", u"   (LIN-"}, &AppendKind<&Objects3DSTR, &LastIndex3DSTR, &AppendLine>},
    {u"KUG", {u"Object :  Sphere No. ", u"   (SPH-"}, &AppendKind<&Objects3DKUG, &LastIndex3DKUG, &AppendSphere>},
    {u"PKT", {u"Object :  Point No. ", u"   (PNT-"}, &AppendKind<&Objects3DPKT, &LastIndex3DPKT, &AppendPoint>},
    {u"ZYL", {u"Object :  Cylinder No. ", u"   (CYL-"},
     &AppendKind<&Objects3DZYL, &LastIndex3DZYL, &AppendSolidCylinder>},
    {u"HOH", {u"Object :  Hollow cylinder No. ", u"   (HCL-"},
     &AppendKind<&Objects3DHOH, &LastIndex3DHOH, &AppendHollowCylinder>},
    {u"KEG", {u"Object :  Cone No. ", u"   (CON-"}, &AppendKind<&Objects3DKEG, &LastIndex3DKEG, &AppendCone>},
    {u"QUA", {u"Object :  Parallelepiped No. ", u"   (PAR-"},
     &AppendKind<&Objects3DQUA, &LastIndex3DQUA, &AppendParallelepiped>},
    {u"DRE", {u"Object :  Triangle No. ", u"   (TRI-"}, &AppendKind<&Objects3DDRE, &LastIndex3DDRE, &AppendTriangle>},
    {u"PYR", {u"Object :  Pyramid No. ", u"   (PYR-"}, &AppendKind<&Objects3DPYR, &LastIndex3DPYR, &AppendPyramid>},
    {u"VIE", {u"Object :  Rectangle No. ", u"   (REC-"},
     &AppendKind<&Objects3DVIE, &LastIndex3DVIE, &AppendRectangle>},
};

}  // namespace

QStringList ObjectCharacterLines3D(const QString& code, std::int32_t index) {
    QStringList out;
    for (const Kind& kind : kKinds) {
        if (code != QString::fromUtf16(kind.Code)) continue;
        kind.Append(out, kind.Texts, index);
        break;
    }
    return out;
}

}  // namespace kv
