/*
 * Computes the measures of a line, triangle, pyramid, cube or box in space and writes them as
 * finished text lines. MeasureSpaceFigure refuses plainly degenerate input, then binds a Writer to
 * the result and the input and lets one function per figure calculate and write. Two lists grow
 * side by side: Lines, the full text, and Legend, a copy that leaves some lines out for the
 * triangle and pyramid. A figure found degenerate on the way throws Fault, which is caught at the
 * end of MeasureSpaceFigure and replaces the half-written result with a refusal.
 */
#include "topics/solids/SpaceFigureMeasures.h"

#include <cmath>
#include <numbers>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

using LD = long double;
using V3 = std::array<LD, 3>;

// Carries no data: the catch in MeasureSpaceFigure chooses the refusal from the figure.
struct Fault {};

constexpr LD kPi = std::numbers::pi_v<long double>;

V3 Sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 Add(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
// The order of the factors sets the sign, which shows in the printed normal vectors: x cross y
// gives z, y cross x gives minus z. The length is twice the area of the triangle that the two
// vectors span.
V3 Cross(const V3& p, const V3& q) {
    return {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
}
LD Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
LD Length(const V3& a) { return std::sqrt(Dot(a, a)); }

// Stops the figure at a zero divisor or an operand that is not finite, so that no infinity from
// such a division reaches the text.
LD Div(LD a, LD b) {
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b)) throw Fault{};
    return a / b;
}

// The angle of two vectors in degrees, 0 .. 180; a zero vector has none.
LD Angle(const V3& a, const V3& b) {
    // Needs its own test, because atan2 of two zeros would return 0 and pass for a real angle.
    if (Length(a) == 0 || Length(b) == 0) throw Fault{};
    // Taking atan2 of sine and cosine parts needs no clamping and stays accurate near 0 and 180
    // degrees, where an arc cosine loses digits. For (1, 0, 0) and (1, 1, 0) it is atan2(1, 1),
    // which is 45 degrees.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * 180 / kPi;
}

// Three decimals are for calculated coordinates, four for lengths, angles, areas, volumes and
// normals.
QString F3(LD v) { return FloatToStrF(v, ffFixed, 10, 3); }
QString F4(LD v) { return FloatToStrF(v, ffFixed, 10, 4); }

QString PointText(const V3& p) { return F3(p[0]) + "/" + F3(p[1]) + "/" + F3(p[2]); }

// A line of one space, not the same text as the empty QString() lines used elsewhere; code that
// compares lines has to expect both.
const QString kBlank = QStringLiteral(" ");

// Writes into the caller's result through a reference and copies nothing, so the result and the
// input must outlive it. Both belong to the call of MeasureSpaceFigure that creates it.
class Writer {
public:
    Writer(SpaceFigureResult& r, const SpaceFigureEdits& in) : r_(r), in_(in) {}
    // The values lie flat, three to a point: point 1 is read from indexes 3, 4 and 5.
    V3 Point(int k) const {
        return {in_.Values[static_cast<std::size_t>(3 * k)], in_.Values[static_cast<std::size_t>(3 * k + 1)],
                in_.Values[static_cast<std::size_t>(3 * k + 2)]};
    }
    // Repeats the user's own text, not the parsed number, so the typed decimals appear unchanged.
    QString Typed(int k) const {
        return in_.Texts[static_cast<std::size_t>(3 * k)] + "/" + in_.Texts[static_cast<std::size_t>(3 * k + 1)] + "/" +
               in_.Texts[static_cast<std::size_t>(3 * k + 2)];
    }
    QString PointLine(int k) const { return QStringLiteral(" Point ") + QChar(u'A' + k) + "(" + Typed(k) + ")"; }
    void Both(const QString& line) {
        r_.Lines << line;
        r_.Legend << line;
    }
    void Text(const QString& line) { r_.Lines << line; }
    void Legend(const QString& line) { r_.Legend << line; }
    // The three vector angles of an edge with direction d: against the x, y and z axes.
    QStringList AngleGroup(const QString& edge, const V3& d) const {
        // The vector (1, 1, 0) gives 45, 45 and 90 degrees. Reversing an edge turns each angle
        // into 180 minus itself, so callers pass the vector from the first named point to the
        // second. A zero vector ends the figure through Angle.
        static const QString kAxes[3] = {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")};
        QStringList g;
        for (int k = 0; k < 3; ++k) {
            V3 axis{0, 0, 0};
            axis[static_cast<std::size_t>(k)] = 1;
            g << QStringLiteral(" Straight line ") + edge + QStringLiteral(" - Vector angle ") + kAxes[k] + ": " +
                     F4(Angle(d, axis)) + QStringLiteral(" \u00B0");
        }
        return g;
    }

private:
    SpaceFigureResult& r_;
    const SpaceFigureEdits& in_;
};

// The corners E1 .. E8 of a box around M with the half edges h.
void Corners(Writer& w, const V3& M, const V3& h) {
    // Fixes which corner gets which number: E1 has all minus signs and E8 all plus; E2 to E4 are
    // on the plus side of one axis, E5 to E7 on that of two.
    static constexpr int kSigns[8][3] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1},
                                         {1, 1, -1},   {-1, 1, 1},  {1, -1, 1},  {1, 1, 1}};
    for (int k = 0; k < 8; ++k) {
        V3 e;
        // Centre (1, 2, 3) with half edges of 1 gives E1 = (0, 1, 2) and E8 = (2, 3, 4).
        for (std::size_t a = 0; a < 3; ++a) e[a] = M[a] + kSigns[k][a] * h[a];
        w.Text(QStringLiteral(" E") + QString::number(k + 1) + "(" + PointText(e) + ")");
    }
}

void StraightLine(Writer& w) {
    // The direction angles of the vector from A to B.
    const V3 A = w.Point(0), B = w.Point(1), d = Sub(B, A);
    // Equal end points were refused before the call, so there is a direction to measure. From (0,
    // 0, 0) to (2, 2, 1) the length is 3, gamma about 70.5288 degrees and the centre (1, 1, 0.5).
    const LD L = Length(d);
    w.Both(w.PointLine(0));
    w.Both(w.PointLine(1));
    w.Both(QString());
    w.Both(QStringLiteral(" Length of straight line AB: ") + F4(L) + QStringLiteral(" LU"));
    w.Both(QString());
    static const char* kNames[3] = {" Vector angle alpha: ", " Vector angle beta: ", " Vector angle gamma: "};
    for (int k = 0; k < 3; ++k) {
        V3 axis{0, 0, 0};
        axis[static_cast<std::size_t>(k)] = 1;
        w.Both(QString::fromLatin1(kNames[k]) + F4(Angle(d, axis)) + QStringLiteral(" \u00B0"));
    }
    w.Both(QString());
    w.Both(QStringLiteral(" Centre point of line CM(") + PointText({(A[0] + B[0]) / 2, (A[1] + B[1]) / 2,
                                                                      (A[2] + B[2]) / 2}) + ")");
}

void Box(Writer& w, const SpaceFigureEdits& in, bool cube, SpaceFigureResult& r) {
    // The first three values are edge lengths here, not a point. A cube reads only the first and
    // ignores the other two.
    const LD a = in.Values[0], b = cube ? a : in.Values[1], c = cube ? a : in.Values[2];
    // The centre takes the place of the second point, values 3 to 5.
    const V3 M = w.Point(1);
    if (cube) {
        w.Text(QStringLiteral(" Edge lengths : ") + in.Texts[0]);
    } else {
        w.Text(QStringLiteral(" Edge length a : ") + in.Texts[0]);
        w.Text(QStringLiteral(" Edge length b : ") + in.Texts[1]);
        w.Text(QStringLiteral(" Edge length c : ") + in.Texts[2]);
        w.Text(QString());
    }
    w.Text(QStringLiteral(" Central point M(") + w.Typed(1) + ")");
    w.Text(QString());
    w.Text(QStringLiteral(" Edge points : "));
    w.Text(QString());
    // Corners expects half edges, measured from the centre outwards.
    Corners(w, M, {a / 2, b / 2, c / 2});
    w.Text(QString());
    // Edges 2, 3 and 6 give a volume of 36, a surface of 2 * (6 + 12 + 18) = 72 and a diagonal of
    // 7.
    w.Text(QStringLiteral(" Volume V : ") + F4(a * b * c) + QStringLiteral(" VU"));
    w.Text(QString());
    w.Text(QStringLiteral(" Total surface area A : ") + F4((a * b + a * c + b * c) * 2) + QStringLiteral(" SU"));
    w.Text(QString());
    w.Text((cube ? QStringLiteral(" Diagonal length d : ") : QStringLiteral(" Diagonal length ")) +
           F4(std::sqrt(a * a + b * b + c * c)) + QStringLiteral(" LU"));
    // The box writes only to Lines, so its legend is a complete copy, taken after the last line.
    r.Legend = r.Lines;
}

QString Vector4(const V3& n) { return F4(n[0]) + " | " + F4(n[1]) + " | " + F4(n[2]); }

void Triangle(Writer& w) {
    const V3 A = w.Point(0), B = w.Point(1), C = w.Point(2);
    // The test below compares the cross product with ab times ac, which makes it a limit on the
    // sine of the angle at A, independent of the triangle's size. Two equal points are refused
    // too: both sides are 0 when A is one of them, and the cross product vanishes when B equals C.
    const LD ab = Length(Sub(A, B)), ac = Length(Sub(A, C)), bc = Length(Sub(B, C));
    // Three points on one line (two equal ones among them) span no triangle;
    // the rounding of typed decimals leaves a cross product of a few units
    // in the last place, far below any true area.
    if (Length(Cross(Sub(B, A), Sub(C, A))) <= 1e-12L * ab * ac) throw Fault{};
    // The legend opens with an empty line that the full text does not have.
    w.Legend(QString());
    for (int k = 0; k < 3; ++k) w.Both(w.PointLine(k));
    w.Text(QString());
    w.Legend(QString());
    // Equal points have no angle: the text ends here.
    const LD alpha = Angle(Sub(A, B), Sub(A, C)), beta = Angle(Sub(B, A), Sub(B, C)), gamma = Angle(Sub(C, B), Sub(C, A));
    // The lines are formatted once and kept, because the text and the legend both print them but
    // with different lines in between.
    const QStringList angles{QStringLiteral(" Angle alpha: ") + F4(alpha) + QStringLiteral(" \u00B0"),
                             QStringLiteral(" Angle beta: ") + F4(beta) + QStringLiteral(" \u00B0"),
                             QStringLiteral(" Angle gamma: ") + F4(gamma) + QStringLiteral(" \u00B0")};
    const QStringList radii{QStringLiteral(" Length of radius vector A: ") + F4(Length(A)) + QStringLiteral(" LU"),
                            QStringLiteral(" Length of radius vector B: ") + F4(Length(B)) + QStringLiteral(" LU"),
                            QStringLiteral(" Length of radius vector C: ") + F4(Length(C)) + QStringLiteral(" LU")};
    // Both differences start at A reversed, and the two signs cancel, so this equals AB cross AC.
    const V3 n = Cross(Sub(A, B), Sub(A, C));
    const LD area = Length(n) / 2;
    const QString areaLine = QStringLiteral(" Surface A: ") + F4(area) + QStringLiteral(" SU");
    const V3 cm{(A[0] + B[0] + C[0]) / 3, (A[1] + B[1] + C[1]) / 3, (A[2] + B[2] + C[2]) / 3};
    const QString cmLine = QStringLiteral(" Centre of mass CM(") + PointText(cm) + ")";
    const QStringList lengths{QStringLiteral(" Length of straight line AB: ") + F4(ab) + QStringLiteral(" LU"),
                              QStringLiteral(" Length of straight line AC: ") + F4(ac) + QStringLiteral(" LU"),
                              QStringLiteral(" Length of straight line BC: ") + F4(bc) + QStringLiteral(" LU")};
    // Each edge XY is the vector from X to Y.
    const QStringList gAB = w.AngleGroup(QStringLiteral("AB"), Sub(B, A)), gAC = w.AngleGroup(QStringLiteral("AC"), Sub(C, A)),
                      gBC = w.AngleGroup(QStringLiteral("BC"), Sub(C, B));
    for (const QString& l : angles) w.Text(l);
    w.Text(QString());
    for (const QString& l : radii) w.Text(l);
    w.Text(QString());
    w.Text(QStringLiteral(" Normal vector n on ABC: (") + Vector4(n) + ")");
    // O is the origin, so the point coordinates serve directly as vectors. If O lies on the line
    // through the two points, the zero vector is printed and the figure goes on.
    w.Text(QStringLiteral(" Normal vector n on OAB: (") + Vector4(Cross(A, B)) + ")");
    w.Text(QStringLiteral(" Normal vector n on OAC: (") + Vector4(Cross(A, C)) + ")");
    w.Text(QStringLiteral(" Normal vector n on OBC: (") + Vector4(Cross(B, C)) + ")");
    w.Text(QString());
    w.Text(areaLine);
    w.Text(QString());
    w.Text(cmLine);
    w.Text(kBlank);
    for (const QString& l : lengths) w.Text(l);
    for (const QStringList* g : {&gAB, &gAC, &gBC}) {
        w.Text(kBlank);
        for (const QString& l : *g) w.Text(l);
    }
    w.Text(kBlank);
    // The centre points of the sides go to the full text only.
    w.Text(QStringLiteral(" Centre point of line AB  MP1(") + PointText({(A[0] + B[0]) / 2, (A[1] + B[1]) / 2, (A[2] + B[2]) / 2}) + ")");
    w.Text(QStringLiteral(" Centre point of line AC  MP2(") + PointText({(A[0] + C[0]) / 2, (A[1] + C[1]) / 2, (A[2] + C[2]) / 2}) + ")");
    w.Text(QStringLiteral(" Centre point of line BC  MP3(") + PointText({(B[0] + C[0]) / 2, (B[1] + C[1]) / 2, (B[2] + C[2]) / 2}) + ")");
    w.Text(QString());
    // The legend copy up to the lengths and angle groups; the radii of the
    // circles follow once they are known.
    for (const QString& l : angles) w.Legend(l);
    w.Legend(QString());
    for (const QString& l : radii) w.Legend(l);
    w.Legend(QString());
    w.Legend(areaLine);
    w.Legend(QString());
    w.Legend(cmLine);
    w.Legend(kBlank);
    for (const QString& l : lengths) w.Legend(l);
    for (const QStringList* g : {&gAB, &gAC, &gBC}) {
        w.Legend(kBlank);
        for (const QString& l : *g) w.Legend(g == &gAC && l.contains(QStringLiteral("gamma")) ? l.mid(1) : l);
    }
    w.Legend(kBlank);
    // Points on one line have no inscribed and no circumscribed circle.
    const LD p = ab + ac + bc;
    // The sides 3, 4 and 5 have area 6, so r = 12 / 12 = 1 and R = 60 / 24 = 2.5.
    const LD r = Div(2 * area, p), R = Div(ab * ac * bc, 4 * area);
    const QStringList circle{QStringLiteral(" Perimeter p : ") + F4(p), QStringLiteral(" Inradius r : ") + F4(r),
                             QStringLiteral(" Circumradius R : ") + F4(R)};
    // Goes to both lists at once, so the legend must already hold its earlier lines at this point.
    for (const QString& l : circle) w.Both(l);
}

void Pyramid(Writer& w) {
    const V3 A = w.Point(0), B = w.Point(1), C = w.Point(2), D = w.Point(3);
    for (int k = 0; k < 4; ++k) w.Both(w.PointLine(k));
    w.Both(QString());
    // Each normal is as long as twice its face's area, which the heights, the surfaces and the
    // volume below all rely on.
    const V3 nABC = Cross(Sub(B, C), Sub(A, C)), nABD = Cross(Sub(D, B), Sub(A, B)), nACD = Cross(Sub(D, C), Sub(A, C)),
             nBCD = Cross(Sub(B, C), Sub(D, B));
    const struct {
        const char* face;
        // off joins a corner of the face with the corner that is not on it. Its projection on n is
        // the height; the sign does not matter because the absolute value is taken.
        V3 n, off;
    } faces[] = {{"ABC", nABC, Sub(A, D)}, {"ABD", nABD, Sub(A, C)}, {"ACD", nACD, Sub(A, B)}, {"BCD", nBCD, Sub(C, A)}};
    LD hABC = 0;
    for (const auto& f : faces) {
        // A face of no area has no height: the text ends here.
        const LD h = Div(std::fabs(Dot(f.off, f.n)), Length(f.n));
        // The base is recognised by its address, so ABC must stay the first entry, or the volume
        // would pair a wrong height with nABC.
        if (&f == &faces[0]) hABC = h;
        w.Both(QStringLiteral(" Height to area of pyramid ") + QString::fromLatin1(f.face) + ": " + F4(h) +
               QStringLiteral(" LU"));
    }
    w.Both(kBlank);
    // The order counts: the centre points below take their names from this table by index.
    const struct {
        const char* name;
        V3 d;
    } edges[] = {{"AB", Sub(B, A)}, {"AC", Sub(C, A)}, {"BC", Sub(C, B)}, {"AD", Sub(D, A)}, {"BD", Sub(D, B)}, {"CD", Sub(D, C)}};
    for (const auto& e : edges) {
        const QStringList g = w.AngleGroup(QString::fromLatin1(e.name), e.d);
        for (const QString& l : g) w.Both(l);
        // A separator between the groups, in the full text only and not after the last edge.
        if (&e != &edges[5]) w.Text(kBlank);
    }
    w.Both(QString());
    for (const auto& f : faces)
        w.Both(QStringLiteral(" Surface ") + QString::fromLatin1(f.face) + ": " + F4(Length(f.n) / 2) + QStringLiteral(" SU"));
    w.Both(QString());
    for (const auto& e : edges)
        w.Both(QStringLiteral(" Length of straight line ") + QString::fromLatin1(e.name) + ": " + F4(Length(e.d)) +
               QStringLiteral(" LU"));
    const V3 points[4] = {A, B, C, D};
    // Index pairs into points, in the same order as edges: entry 3 is A and D, matching AD, and is
    // printed as MP4.
    static constexpr int kEnds[6][2] = {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}};
    for (int k = 0; k < 6; ++k) {
        const V3 m = Add(points[kEnds[k][0]], points[kEnds[k][1]]);
        w.Text(QStringLiteral(" Centre point of ") + QString::fromLatin1(edges[k].name) + " MP" + QString::number(k + 1) +
               "(" + PointText({m[0] / 2, m[1] / 2, m[2] / 2}) + ")");
    }
    w.Both(QString());
    // One third of base area times height. The corner points (0, 0, 0), (3, 0, 0), (0, 3, 0) and
    // (0, 0, 3) give 3 * 4.5 / 3 = 4.5.
    w.Both(QStringLiteral(" Volume V: ") + F4(hABC * (Length(nABC) / 2) / 3) + QStringLiteral(" VU"));
}

}  // namespace

// Returns either the finished text or a refusal with Ok false, and no Fault leaves it. The values
// must already be parsed and stand beside their typed texts at the same indexes.
SpaceFigureResult MeasureSpaceFigure(SpaceFigure figure, const SpaceFigureEdits& in) {
    SpaceFigureResult r;
    const auto& v = in.Values;
    // Clears the result before setting the refusal and hands back a copy, so a refused figure has
    // no lines.
    auto refuse = [&](const char* word) {
        r = {};
        r.Ok = false;
        r.Refusal = QString::fromLatin1(word);
        return r;
    };
    // Compares the points exactly: any difference in one coordinate still counts as a line.
    if (figure == SpaceFigure::StraightLine && v[0] == v[3] && v[1] == v[4] && v[2] == v[5])
        return refuse("no straight line");
    if (figure == SpaceFigure::Cube && v[0] == 0) return refuse("no cube");
    if (figure == SpaceFigure::Parallelepiped && (v[0] == 0 || v[1] == 0 || v[2] == 0))
        return refuse("no parallelepiped");
    Writer w(r, in);
    try {
        switch (figure) {
        case SpaceFigure::StraightLine: StraightLine(w); break;
        case SpaceFigure::Triangle: Triangle(w); break;
        case SpaceFigure::Pyramid: Pyramid(w); break;
        // The box functions also get the result itself, because they copy the whole text into the
        // legend at the end.
        case SpaceFigure::Cube: Box(w, in, true, r); break;
        case SpaceFigure::Parallelepiped: Box(w, in, false, r); break;
        }
    } catch (const Fault&) {
        // A refused figure shows no measures beside its refusal.
        r = {};
        r.Ok = false;
        // The box calls neither Angle nor Div and so raises no Fault; the word is therefore chosen
        // between pyramid and triangle only.
        r.Refusal = figure == SpaceFigure::Pyramid ? QStringLiteral("no pyramid") : QStringLiteral("no triangle");
    }
    return r;
}

}  // namespace kv
