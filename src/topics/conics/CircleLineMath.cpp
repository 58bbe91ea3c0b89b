// The calculation of "Circle - Straight line - Point" on field texts and a
// copy of the shared values.
#include "topics/conics/CircleLineMath.h"

#include <cmath>
#include <numbers>

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

// Copies the shared values into one struct, so that a calculation can work without touching them.
// StoreCircleLineValues is the way back, and both lists must name the same members: one left out
// here would reach the calculation with the struct's default, one left out there would lose its
// result.
CircleLineValues CurrentCircleLineValues() {
    CircleLineValues v;
    v.ResultValid = CircleLineResultValid;
    v.ShowLine = CircleLineShowLine;
    v.CentreX = CircleLineCentreX;
    v.CentreY = CircleLineCentreY;
    v.Radius = CircleLineRadius;
    v.PointX = CircleLinePointX;
    v.PointY = CircleLinePointY;
    v.PointDistance = CircleLinePointDistance;
    v.Touch1X = CircleLineTouch1X;
    v.Touch1Y = CircleLineTouch1Y;
    v.Touch2X = CircleLineTouch2X;
    v.Touch2Y = CircleLineTouch2Y;
    v.LineValues = CircleLineLineValues;
    v.LineCuts = CircleLineLineCuts;
    v.NoCut1 = CircleLineNoCut1;
    v.NoCut2 = CircleLineNoCut2;
    v.Chord = CircleLineChord;
    v.CentreDistance = CircleLineCentreDistance;
    v.Centre2X = CircleLineCentre2X;
    v.Centre2Y = CircleLineCentre2Y;
    v.Radius2 = CircleLineRadius2;
    v.Inputs = CircleLineInputs;
    v.ChordalePoints = CircleLineChordalePoints;
    v.CirclesCuts = CirclesCutPoints;
    v.CirclesNoCut1 = CirclesNoCut1;
    v.CirclesNoCut2 = CirclesNoCut2;
    return v;
}

// Puts a set of values back into the shared variables, replacing all that CurrentCircleLineValues
// reads. ResultValid is copied like the rest and not tested, so the values of a stopped run are
// stored too if the caller passes them.
void StoreCircleLineValues(const CircleLineValues& v) {
    CircleLineResultValid = v.ResultValid;
    CircleLineShowLine = v.ShowLine;
    CircleLineCentreX = v.CentreX;
    CircleLineCentreY = v.CentreY;
    CircleLineRadius = v.Radius;
    CircleLinePointX = v.PointX;
    CircleLinePointY = v.PointY;
    CircleLinePointDistance = v.PointDistance;
    CircleLineTouch1X = v.Touch1X;
    CircleLineTouch1Y = v.Touch1Y;
    CircleLineTouch2X = v.Touch2X;
    CircleLineTouch2Y = v.Touch2Y;
    CircleLineLineValues = v.LineValues;
    CircleLineLineCuts = v.LineCuts;
    CircleLineNoCut1 = v.NoCut1;
    CircleLineNoCut2 = v.NoCut2;
    CircleLineChord = v.Chord;
    CircleLineCentreDistance = v.CentreDistance;
    CircleLineCentre2X = v.Centre2X;
    CircleLineCentre2Y = v.Centre2Y;
    CircleLineRadius2 = v.Radius2;
    CircleLineInputs = v.Inputs;
    CircleLineChordalePoints = v.ChordalePoints;
    CirclesCutPoints = v.CirclesCuts;
    CirclesNoCut1 = v.CirclesNoCut1;
    CirclesNoCut2 = v.CirclesNoCut2;
}

// Brings A t^2 + B t + C = 0 to the form t^2 + p t + q = 0 and returns the smaller root first; the
// callers rely on that order when they pair x with y. For 1, -4, 3 it gets p = -4, q = 3 and d = 4
// - 3 = 1, so the roots are 1 and 3.
std::optional<std::array<long double, 2>> SolveCircleQuadratic(long double A, long double B, long double C) {
    const long double p = B / A;
    const long double q = C / A;
    // A = 0 makes the quotients infinite or NaN, so it ends here without a result.
    if (!std::isfinite(p) || !std::isfinite(q)) return std::nullopt;
    long double d = (p / 2) * (p / 2) - q;
    // A value this close to 0 counts as a touching line with two equal roots. Rounding could
    // otherwise push it just below 0 and lose the point.
    if (std::fabs(d) < 1e-10L) d = 0;
    // Written as a negation so that NaN is refused as well.
    if (!(d >= 0) || !std::isfinite(d)) return std::nullopt;
    const long double root = std::sqrt(d);
    return std::array<long double, 2>{-p / 2 - root, -p / 2 + root};
}

// Subtracts the equations of two circles, each in the form x^2 + y^2 + a x + b y + c = 0. The
// squares cancel and the line through the common points remains. For centre (0, 0) with r2 = 9 and
// centre (2.5, 0) with rho2 = 6.25 it is 5x - 9 = 0 apart from the nudge, so x = 1.8.
ChordOfContact ChordOfContactOf(long double mx, long double my, long double r2, long double tx, long double ty,
                                long double rho2) {
    constexpr long double kNudge = 1e-20L;
    long double a1 = -2 * mx, b1 = -2 * my;
    const long double c1 = mx * mx + my * my - r2;
    const long double a2 = -2 * tx, b2 = -2 * ty, c2 = tx * tx + ty * ty - rho2;
    // PointAndTangents divides by both A and B, so neither may be 0, not even for a vertical or
    // horizontal chord.
    if (a2 == a1) a1 -= kNudge;
    if (b2 == b1) b1 -= kNudge;
    ChordOfContact chord{a1 - a2, b1 - b2, c1 - c2};
    // Beside a larger a1 or b1 the nudge is lost in rounding and the difference is still 0, hence
    // this second check.
    if (chord.A == 0) chord.A = kNudge;
    if (chord.B == 0) chord.B = kNudge;
    return chord;
}

QString CirclePointText(long double x, long double y) {
    return Format(QStringLiteral("(%f/%f)"), {x, y});
}

namespace {

constexpr long double kTiny = 1e-20L;   // stands in for a zero that would divide

// A failure inside a guarded step: the step ends and takes its failure branch.
struct StepFailed {};

// Values are written into the fields rounded to 12 significant digits with
// three decimals.
QString FixedText(long double value) {
    return FloatToStrF(value, ffFixed, 12, 3);
}

// The tangent equations use 10 significant digits.
QString EquationNumber(long double value) {
    return FloatToStrF(value, ffFixed, 10, 3);
}

// Turns an infinite or NaN result into a failed step, so that it does not reach a field or a later
// comparison.
long double Finite(long double value) {
    if (!std::isfinite(value)) throw StepFailed{};
    return value;
}

long double Divide(long double a, long double b) {
    if (b == 0) throw StepFailed{};
    return Finite(a / b);
}

// The throwing form of SolveCircleQuadratic, for use inside a try block that catches StepFailed.
std::array<long double, 2> Solve(long double A, long double B, long double C) {
    const auto roots = SolveCircleQuadratic(A, B, C);
    if (!roots) throw StepFailed{};
    return *roots;
}

// A point on one of the perpendicular bisectors of a chord of the triangle.
enum class ChordKind { Oblique, Vertical, Horizontal, Degenerate };

// Holds the middle and the direction of a chord. The kind describes the chord, not its bisector: a
// vertical chord has the horizontal bisector y = midY, a horizontal one the vertical bisector x =
// midX. The slope is set for oblique chords only.
struct Chord {
    ChordKind kind = ChordKind::Oblique;
    long double midX = 0, midY = 0;
    long double slope = 0;   // of the bisector of an oblique chord
};

Chord ChordOf(long double x1, long double y1, long double x2, long double y2) {
    Chord c;
    c.midX = (x1 + x2) / 2;
    c.midY = (y1 + y2) / 2;
    const bool vertical = x1 == x2;
    const bool horizontal = y1 == y2;
    if (vertical && horizontal) c.kind = ChordKind::Degenerate;
    else if (vertical) c.kind = ChordKind::Vertical;
    else if (horizontal) c.kind = ChordKind::Horizontal;
    else {
        // The bisector's slope from the chord's angle in degrees.
        constexpr long double kDegree = std::numbers::pi_v<long double> / 180;
        // The chord is oblique here, so x2 - x1 is not 0. From (0, 0) to (2, 2) alpha is 45
        // degrees and the bisector's slope is -tan(45°) = -1.
        const long double alpha = std::atan((y2 - y1) / (x2 - x1)) / kDegree;
        c.slope = Finite(-std::tan((90 - alpha) * kDegree));
    }
    return c;
}

// The y of the oblique bisector at x, and its x at y.
long double BisectorY(const Chord& c, long double x) { return c.slope * (x - c.midX) + c.midY; }
// A slope of 0 has no single x for a given y; Divide then fails the step.
long double BisectorX(const Chord& c, long double y) { return Divide(y - c.midY, c.slope) + c.midX; }

// The centre of the circle through A, B and C from the bisectors of AC and BC.
std::array<long double, 2> ThreePointCentre(const Chord& ac, const Chord& bc) {
    using K = ChordKind;
    if (ac.kind == K::Oblique && bc.kind == K::Oblique) {
        // Sets the two bisector equations equal and solves for x. Equal slopes mean parallel
        // bisectors without a common point, and Divide fails the step.
        const long double x = Divide(bc.midY - ac.midY + ac.slope * ac.midX - bc.slope * bc.midX, ac.slope - bc.slope);
        return {x, Finite(BisectorY(ac, x))};
    }
    // A vertical chord fixes the centre's y at its middle and a horizontal one the centre's x; the
    // other chord's bisector supplies the missing coordinate.
    if (ac.kind == K::Vertical && bc.kind == K::Oblique) return {BisectorX(bc, ac.midY), ac.midY};
    if (bc.kind == K::Vertical && ac.kind == K::Oblique) return {BisectorX(ac, bc.midY), bc.midY};
    if (ac.kind == K::Horizontal && bc.kind == K::Oblique) return {ac.midX, Finite(BisectorY(bc, ac.midX))};
    if (bc.kind == K::Horizontal && ac.kind == K::Oblique) return {bc.midX, Finite(BisectorY(ac, bc.midX))};
    if (ac.kind == K::Vertical && bc.kind == K::Horizontal) return {bc.midX, ac.midY};
    if (ac.kind == K::Horizontal && bc.kind == K::Vertical) return {ac.midX, bc.midY};
    // What is left is a chord of length 0, two vertical chords or two horizontal ones. Both chords
    // end in C, so the three points then lie on one line or coincide.
    throw StepFailed{};
}

// Runs one calculation in place on the outcome. The fields start as the input texts and are
// overwritten with computed numbers, so later steps read what earlier ones wrote. Failures go two
// ways: StepFailed is caught within the step that raised it, while a ConvertError from Read leaves
// Run and is caught in CalculateCircleLine.
class Calculation {
public:
    Calculation(const CircleLineInput& input, CircleLineOutcome& out) : in_(input), out_(out), v_(out.Values) {
        out_.Fields = input.Fields;
    }

    void Run();

private:
    // The field's number: the value this calculation wrote into it, or the
    // number its text holds. A written value is never read back from its
    // text, which holds it rounded to the field's decimals (or not at all
    // when the field cannot hold it).
    long double Read(CircleLineField f) const {
        if (out_.Written[f]) return *out_.Written[f];
        return StrToFloat(Trim(out_.Fields[f]));
    }
    // The field's number inside a guarded step.
    long double ReadGuarded(CircleLineField f) const {
        if (out_.Written[f]) return *out_.Written[f];
        long double value = 0;
        // Unlike in Read, a text that is no number fails only the step, whose catch block decides
        // how to go on.
        if (!TryStrToFloat(Trim(out_.Fields[f]), value)) throw StepFailed{};
        return value;
    }
    void Write(CircleLineField f, long double value) {
        out_.Fields[f] = FixedText(value);
        out_.Align[f] = true;
        out_.Written[f] = value;
    }
    void Clear(CircleLineField f) {
        out_.Fields[f].clear();
        out_.Align[f] = true;
        // The written value has to go too, or Read would still return it for the emptied field.
        out_.Written[f].reset();
    }
    void SetText(CircleLineLabel l, const QString& text) { out_.Labels[l] = text; }
    void Show(std::initializer_list<CircleLineLabel> labels, bool visible) {
        for (CircleLineLabel l : labels) out_.Visible[l] = visible;
    }
    void Stop(int message, const QString& argument) {
        // Marks the result as invalid and records the message but does not end the run; the
        // calling method has to return afterwards.
        v_.ResultValid = 0;
        out_.Message = CircleLineMessage{message, argument};
    }

    bool ThreePointForm();
    void CartesicForm();
    void VectorialForm();
    bool IsCircle();
    void PointAndTangents();
    bool LineAndCircle();
    void CircleAndCircle();
    void Cut(long double x1, long double y1, long double x2, long double y2, std::array<long double, 4>& cuts,
             std::uint8_t& noCut1, std::uint8_t& noCut2);
    QString CutText(const std::array<long double, 4>& cuts, std::uint8_t noCut1, std::uint8_t noCut2);

    const CircleLineInput& in_;
    CircleLineOutcome& out_;
    CircleLineValues& v_;
};

// The steps follow their dependencies. The chosen input form first fills in the other description
// of the circle, so that centre, r^2 and coefficients are all present; IsCircle then checks them,
// and only after that come the point, the line and the second circle. A stop returns early and
// leaves the values of the later steps as they were passed in.
void Calculation::Run() {
    v_.ShowLine = in_.LinePointDirection || in_.LineTwoPoints ? 1 : 0;
    v_.ResultValid = 1;

    if (in_.Form == CircleInputForm::ThreePoints && !ThreePointForm()) return;
    if (in_.Form == CircleInputForm::Cartesic) CartesicForm();
    if (in_.Form == CircleInputForm::Vectorial) VectorialForm();
    if (!IsCircle()) return;
    // Checked before the point and the line are worked out, so a second circle with r^2 = 0 stops
    // the whole run.
    if (in_.UseCircle2 && Read(kFieldCircle2Radius2) == 0) {
        Stop(121, QStringLiteral("no circle"));
        return;
    }

    // The circle values every run that got here passes on.
    v_.CentreX = Read(kFieldCentreX);
    v_.CentreY = Read(kFieldCentreY);
    // The field holds r^2 and Radius its root, so 25 gives 5. This also replaces the r^2 that
    // ThreePointForm or CartesicForm has left in v_.Radius.
    v_.Radius = std::sqrt(std::fabs(Read(kFieldRadius2)));
    v_.PointX = Read(kFieldPointX);
    v_.PointY = Read(kFieldPointY);
    v_.PointDistance = std::hypot(v_.CentreX - v_.PointX, v_.CentreY - v_.PointY);

    if (in_.UsePoint) PointAndTangents();
    // An invalid line ends the run, so the second circle is not worked out then.
    if (v_.ShowLine && !LineAndCircle()) return;
    if (in_.UseCircle2) CircleAndCircle();
}

// For A(0, 0), B(4, 0), C(0, 3) the sides are 5, 3 and 4, s is 6 and the Heron product 36. AC is
// vertical with its middle at y = 1.5, the bisector of BC has x = 2 there, and r^2 = 4 + 2.25 =
// 6.25. A failed step, such as a coordinate that is no number, stops the run with message 101.
bool Calculation::ThreePointForm() {
    try {
        const long double ax = ReadGuarded(kFieldAX), ay = ReadGuarded(kFieldAY);
        const long double bx = ReadGuarded(kFieldBX), by = ReadGuarded(kFieldBY);
        const long double cx = ReadGuarded(kFieldCX), cy = ReadGuarded(kFieldCY);
        const long double a = std::hypot(bx - cx, by - cy);
        const long double b = std::hypot(ax - cx, ay - cy);
        const long double c = std::hypot(ax - bx, ay - by);
        // Three points on a line span no triangle: no circle.
        const long double s = (a + b + c) / 2;
        const long double heron = s * (s - a) * (s - b) * (s - c);
        // Written as a negation so that NaN counts as a failure too.
        if (!(heron > 0)) throw StepFailed{};
        const auto centre = ThreePointCentre(ChordOf(ax, ay, cx, cy), ChordOf(bx, by, cx, cy));
        const long double x = centre[0], y = centre[1];
        // r^2 and c from the circle through A about that centre: the radius
        // of Heron's formula (abc / 4 area) and x^2 + y^2 - r^2 both lose
        // their digits when the points lie nearly on a line.
        const long double r2 = Finite((ax - x) * (ax - x) + (ay - y) * (ay - y));
        v_.Radius = r2;
        Write(kFieldCentreX, x);
        Write(kFieldCentreY, y);
        Write(kFieldRadius2, r2);
        Write(kFieldCoeffA, -2 * x);
        Write(kFieldCoeffB, -2 * y);
        // With r^2 = |A - M|^2 the squares of the centre drop out of x^2 + y^2 - r^2, and 2 A·M -
        // |A|^2 remains. In the example above A is the origin and c is 0.
        Write(kFieldCoeffC, Finite(2 * (ax * x + ay * y) - (ax * ax + ay * ay)));
    } catch (const StepFailed&) {
        Stop(101, QString());
        return false;
    }
    return true;
}

// Completes the square: a = -4, b = -6 and c = 4 give the centre (2, 3) and r^2 = 4 + 9 - 4 = 9.
// The result can be 0 or negative; IsCircle, which runs next, rejects such values.
void Calculation::CartesicForm() {
    const long double a = Read(kFieldCoeffA), b = Read(kFieldCoeffB), c = Read(kFieldCoeffC);
    v_.CentreX = -a / 2;
    v_.CentreY = -b / 2;
    v_.Radius = v_.CentreX * v_.CentreX + v_.CentreY * v_.CentreY - c;
    Write(kFieldCentreX, v_.CentreX);
    Write(kFieldCentreY, v_.CentreY);
    Write(kFieldRadius2, v_.Radius);
}

// The reverse of CartesicForm: centre (2, 3) and r^2 = 9 give the coefficients -4, -6 and 4, which
// IsCircle reads.
void Calculation::VectorialForm() {
    const long double x = Read(kFieldCentreX), y = Read(kFieldCentreY), r2 = Read(kFieldRadius2);
    Write(kFieldCoeffA, -2 * x);
    Write(kFieldCoeffB, -2 * y);
    Write(kFieldCoeffC, x * x + y * y - r2);
}

bool Calculation::IsCircle() {
    const long double a = Read(kFieldCoeffA), b = Read(kFieldCoeffB), c = Read(kFieldCoeffC);
    // This is r^2 worked out again from the coefficients: a = b = 0 and c = 1 give -1, which no
    // real circle has. The field is tested for 0 separately, because a single point does not count
    // as a circle either.
    const long double d = (a / 2) * (a / 2) + (b / 2) * (b / 2) - c;
    if (!(d < 0) && Read(kFieldRadius2) != 0) return true;
    if (in_.Form == CircleInputForm::Cartesic) {
        // In this form the centre and r^2 were derived from the coefficients, so the numbers of a
        // circle that does not exist are removed. The other forms keep these fields.
        for (CircleLineField f : {kFieldCentreX, kFieldCentreY, kFieldRadius2}) Clear(f);
        out_.CentreFieldsReset = true;
    }
    Stop(121, QStringLiteral("no circle"));
    return false;
}

// Computes the touch points and tangent equations first and then sorts P by its distance from the
// centre. For a point inside the circle the equations have no real roots; that is an expected
// case, so the failure is only noted and the run goes on with the line and the second circle.
void Calculation::PointAndTangents() {
    bool completed = true;
    std::array<QString, 2> equations;
    try {
        const long double xm = ReadGuarded(kFieldCentreX), ym = ReadGuarded(kFieldCentreY);
        const long double r2 = ReadGuarded(kFieldRadius2);
        const long double px = ReadGuarded(kFieldPointX), py = ReadGuarded(kFieldPointY);
        // The circle over PM as diameter touches C1 where the tangents do.
        const long double d = std::hypot(xm - px, ym - py);
        const long double tx = (px + xm) / 2, ty = (py + ym) / 2;
        const long double rho2 = (d / 2) * (d / 2);
        const ChordOfContact chord = ChordOfContactOf(xm, ym, r2, tx, ty, rho2);
        const long double da = chord.A, db = chord.B, dc = chord.C;
        // The chord of contact da x + db y + dc = 0 cut with C1, once for y, once for x.
        const long double u = Finite(-dc / da), k = Finite(-db / da);
        // Puts x = k y + u into the circle equation. The x values are solved separately below, so
        // the roots still have to be paired.
        auto ys = Solve(k * k + 1, 2 * k * (u - xm) - 2 * ym, (u - xm) * (u - xm) - r2 + ym * ym);
        // The chord of contact is perpendicular to PM, so its direction follows from where P lies,
        // and this swap and the one for x together keep each x with its y. For M(0, 0), r^2 = 25
        // and P(5, 5) the y values become 5, 0 while x stays 0, 5, which gives (0, 5) and (5, 0).
        if (xm < px) std::swap(ys[0], ys[1]);
        v_.Touch1Y = ys[0];
        v_.Touch2Y = ys[1];
        const long double w = Finite(-dc / db), j = Finite(-da / db);
        auto xs = Solve(j * j + 1, 2 * j * (w - ym) - 2 * xm, (w - ym) * (w - ym) - r2 + xm * xm);
        if (ym > py) std::swap(xs[0], xs[1]);
        v_.Touch1X = xs[0];
        v_.Touch2X = xs[1];
        const std::array<std::array<long double, 2>, 2> touches{{{v_.Touch1X, v_.Touch1Y}, {v_.Touch2X, v_.Touch2Y}}};
        for (std::size_t i = 0; i < 2; ++i) {
            const long double xi = touches[i][0], yi = touches[i][1];
            const long double dx = px - xi;
            // A negative number brings its own minus, so the plus is added only when dx is 0 or
            // greater. Touch point (0, 5) with P(5, 5) gives 0 for X, 5 for Y and 25 on the right:
            // the line y = 5.
            equations[i] = EquationNumber(yi - py) + (dx < 0 ? QStringLiteral("*X") : QStringLiteral("*X+")) +
                           EquationNumber(dx) + QStringLiteral("*Y = ") +
                           EquationNumber((yi - py) * xi - (xi - px) * yi);
        }
    } catch (const StepFailed&) {
        completed = false;
    }

    const QString pointText = CirclePointText(v_.PointX, v_.PointY);
    // Each of the three branches sets the visibility of all seven point and tangent labels, so no
    // label keeps the state of another case.
    if (v_.PointDistance > v_.Radius) {
        Show({kLabelPoint, kLabelTangentHead, kLabelTouchCaption, kLabelTangent1, kLabelTangent2, kLabelTouch1,
              kLabelTouch2},
             true);
        SetText(kLabelPoint, QStringLiteral("Point lies extern"));
        SetText(kLabelTangent1, equations[0]);
        SetText(kLabelTangent2, equations[1]);
        SetText(kLabelTangentHead, QStringLiteral("Tangents through P :"));
        SetText(kLabelTouch1, QStringLiteral("B1 ") + CirclePointText(v_.Touch1X, v_.Touch1Y));
        SetText(kLabelTouch2, QStringLiteral("B2 ") + CirclePointText(v_.Touch2X, v_.Touch2Y));
    } else if (v_.PointDistance == v_.Radius) {
        Show({kLabelPoint, kLabelTangentHead}, true);
        Show({kLabelTouchCaption, kLabelTangent1, kLabelTangent2, kLabelTouch1, kLabelTouch2}, false);
        if (completed) {
            SetText(kLabelPoint, QStringLiteral("Point touches circle"));
            SetText(kLabelTangentHead, QStringLiteral("Touch point :") + pointText);
        } else {
            SetText(kLabelPoint, QStringLiteral("Point lies on circle"));
            SetText(kLabelTangentHead, QStringLiteral("Touch point : ") + pointText);
        }
    } else {
        Show({kLabelPoint}, true);
        Show({kLabelTangentHead, kLabelTouchCaption, kLabelTangent1, kLabelTangent2, kLabelTouch1, kLabelTouch2},
             false);
        SetText(kLabelPoint, QStringLiteral("Point lies intern"));
    }
}

bool Calculation::LineAndCircle() {
    const long double xl = Read(kFieldLineLeftX), yl = Read(kFieldLineLeftY);
    const long double xr = Read(kFieldLineRightX), yr = Read(kFieldLineRightY);
    const bool twoPoints = in_.LineTwoPoints;
    // A direction of (0, 0) or two equal points determine no line.
    if ((!twoPoints && xr == 0 && yr == 0) || (twoPoints && xl == xr && yl == yr)) {
        Stop(121, QStringLiteral("no straight line"));
        return false;
    }
    // Cut only raises these flags, so they must be cleared before the call.
    v_.NoCut1 = 0;
    v_.NoCut2 = 0;
    // The order is x1, x2, y1, y2, which is why the call of Cut picks the indices 0, 2, 1, 3. A
    // direction is added to its point to get a second point: (1, 2) with direction (3, 4) gives
    // {1, 4, 2, 6}.
    v_.LineValues = twoPoints ? std::array<long double, 4>{xl, xr, yl, yr}
                              : std::array<long double, 4>{xl, xl + xr, yl, yl + yr};
    Cut(v_.LineValues[0], v_.LineValues[2], v_.LineValues[1], v_.LineValues[3], v_.LineCuts, v_.NoCut1, v_.NoCut2);
    SetText(kLabelLineCuts, CutText(v_.LineCuts, v_.NoCut1, v_.NoCut2));
    Show({kLabelLineCuts}, true);
    return true;
}

void Calculation::CircleAndCircle() {
    // r1 and r2 are squared radii, as the fields hold them, and go into Inputs that way; only
    // v_.Radius2 takes the root.
    const long double x1c = Read(kFieldCentreX), y1c = Read(kFieldCentreY), r1 = Read(kFieldRadius2);
    const long double x2c = Read(kFieldCircle2X), y2c = Read(kFieldCircle2Y), r2 = Read(kFieldCircle2Radius2);
    v_.CentreDistance = std::hypot(x1c - x2c, y1c - y2c);
    v_.Centre2X = x2c;
    v_.Centre2Y = y2c;
    v_.Radius2 = std::sqrt(std::fabs(r2));
    v_.Inputs = {r1, r2, x1c, y1c, x2c, y2c};
    v_.ChordalePoints = {0, 0, 0, 0};
    v_.CirclesNoCut1 = 0;
    v_.CirclesNoCut2 = 0;
    Show({kLabelCircleCuts}, true);
    // Equal circles share all their points, so there is no single line to cut with. The chordale
    // points stay 0 and Cut is not called.
    if (x1c == x2c && y1c == y2c && r1 == r2) {
        v_.CirclesNoCut1 = 1;
        v_.CirclesNoCut2 = 1;
        SetText(kLabelCircleCuts, QStringLiteral("Circles are congruent"));
        return;
    }
    // The chordale: two of its points, one coordinate fixed, the other computed.
    auto& p = v_.ChordalePoints;   // X1, Y1, X2, Y2
    try {
        // Subtracting the circle equations leaves (2 y2 - 2 y1) y = (2 x1 - 2 x2) x + constant.
        // Centres (0, 0) and (6, 0) with r^2 = 25 each give the constant 36.
        const long double constant = -x1c * x1c - y1c * y1c + x2c * x2c + y2c * y2c + r1 - r2;
        // Solves for the coordinate whose factor is not 0. In the example the centres have the
        // same y, so y is set to 1 and 2 and x is -36 / -12 = 3 both times.
        if (y2c != y1c) {
            for (int i = 0; i < 2; ++i) {
                const long double x = i + 1;
                p[static_cast<std::size_t>(2 * i)] = x;
                p[static_cast<std::size_t>(2 * i + 1)] = Divide((2 * x1c - 2 * x2c) * x + constant, 2 * y2c - 2 * y1c);
            }
        } else {
            for (int i = 0; i < 2; ++i) {
                const long double y = i + 1;
                p[static_cast<std::size_t>(2 * i + 1)] = y;
                p[static_cast<std::size_t>(2 * i)] = Divide((2 * y2c - 2 * y1c) * y - constant, 2 * x1c - 2 * x2c);
            }
        }
    } catch (const StepFailed&) {
        // Circles with the same centre but different radii come here, as both factors are 0. Cut
        // still runs but never lowers a flag, so CutText reports no intersection.
        v_.CirclesNoCut1 = 1;
        v_.CirclesNoCut2 = 1;
    }
    Cut(p[0], p[1], p[2], p[3], v_.CirclesCuts, v_.CirclesNoCut1, v_.CirclesNoCut2);
    SetText(kLabelCircleCuts, CutText(v_.CirclesCuts, v_.CirclesNoCut1, v_.CirclesNoCut2));
}

// Cuts the line through two points with the first circle and stores x, x, y, y in cuts. Each
// coordinate has its own equation and its own flag, so one can fail without the other. The first
// circle is enough for the chordale too, because a point of the chordale that lies on one circle
// also lies on the other.
void Calculation::Cut(long double x1, long double y1, long double x2, long double y2,
                      std::array<long double, 4>& cuts, std::uint8_t& noCut1, std::uint8_t& noCut2) {
    const long double xm = Read(kFieldCentreX), ym = Read(kFieldCentreY), r2 = Read(kFieldRadius2);
    // A vertical line gets a very steep slope instead of an infinite one: (3, 1) and (3, 2) give m
    // = 1e20. With r^2 = 25 around (0, 0) the x equation then yields 3 twice, and the y equation
    // below yields -4 and 4.
    const long double m = (y2 - y1) / (x2 - x1 == 0 ? kTiny : x2 - x1);
    const long double b = y1 - x1 * m;
    try {
        auto xs = Solve(m * m + 1, 2 * m * (b - ym) - 2 * xm, (b - ym) * (b - ym) - r2 + xm * xm);
        // Together with the swap of the y values this pairs the coordinates for rising and falling
        // lines alike. For the line from (0, 0) to (1, 1) and r^2 = 2 both lists turn into 1, -1,
        // so the points are (1, 1) and (-1, -1).
        if (y1 < y2) std::swap(xs[0], xs[1]);
        cuts[0] = xs[0];
        cuts[1] = xs[1];
    } catch (const StepFailed&) {
        noCut1 = 1;
    }
    try {
        const long double slope = m == 0 ? kTiny : m;
        const long double k = 1 / slope, e = -b / slope;   // x = k y + e
        auto ys = Solve(k * k + 1, 2 * k * (e - xm) - 2 * ym, (e - xm) * (e - xm) - r2 + ym * ym);
        if (x1 < x2) std::swap(ys[0], ys[1]);
        cuts[2] = ys[0];
        cuts[3] = ys[1];
    } catch (const StepFailed&) {
        noCut2 = 1;
    }
}

QString Calculation::CutText(const std::array<long double, 4>& cuts, std::uint8_t noCut1, std::uint8_t noCut2) {
    const QString none = QStringLiteral("None intersection point");
    if (!noCut1 && !noCut2) {
        // Two equal pairs are a single touch point, which is written once.
        if (cuts[0] == cuts[1] && cuts[2] == cuts[3]) return CirclePointText(cuts[0], cuts[2]);
        return Format(QStringLiteral("(%f/%f) ; (%f/%f )"), {cuts[0], cuts[2], cuts[1], cuts[3]});
    }
    if (noCut1 && noCut2) return none;
    // One solve failed: the point of the other counts when it lies inside C1.
    const long double x = noCut1 ? cuts[1] : cuts[0];
    const long double y = noCut1 ? cuts[3] : cuts[2];
    v_.Chord = std::hypot(x - v_.CentreX, y - v_.CentreY);
    if (v_.Chord < v_.Radius) return Format(QStringLiteral("(%f/%f )"), {x, y});
    return none;
}

}  // namespace

// Starts from a copy of the former values, so whatever a run does not reach keeps its earlier
// state. The shared variables are left alone; the two functions at the top of the file read and
// store them.
CircleLineOutcome CalculateCircleLine(const CircleLineInput& input, const CircleLineValues& before) {
    CircleLineOutcome out;
    out.Values = before;
    Calculation calculation(input, out);
    try {
        calculation.Run();
    } catch (const ConvertError& e) {
        // A field text that is no number can end the run midway. Fields, labels and values set up
        // to then stay in the outcome, so ResultValid has to be reset here for the caller to tell
        // such a run from a complete one.
        out.Values.ResultValid = 0;
        out.ConvertFailure = e.Message();
    }
    return out;
}

}  // namespace kv
