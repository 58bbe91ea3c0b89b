/*
 * Samples the formulas of a space curve, or of a family of curves, over the range of k and stores
 * the pieces inside the cube as segments. The formula texts are prepared first, then SampleCurve
 * evaluates both ends of each step and passes them to a CurveClipper, which cuts, scales and
 * appends. AxisLabelRange and ParamCurveFactor must be set before ScaledCurveClipper, which takes
 * the scale from one and the cutting planes from the other. The array starts with room to spare
 * and is trimmed to the written segments plus one before FinishSceneBuild gets it.
 */
#include "view3d/builders/ParamCurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/builders/RotationSolid.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr double kPi = std::numbers::pi;
// Only the starting size per step of resolution, 300 to 1200 elements for one curve;
// CurveClipper::Append enlarges the array when that runs out.
constexpr std::size_t kCapacityPerResolution = 300;

QString CaptionNumber(double v) { return FloatToStrF(v, ffFixed, 10, 3); }

// Reads AxisLabelRange, so the zoomed range must be stored before the call. A unit is a 40th of
// the cube's width: a range of 10 gives 0.5.
QString CurveCaption() {
    const double r = AxisLabelRange;
    if (Graph3DShowCoordAxes)
        return QStringLiteral("3D - Parametric curves   -") + CaptionNumber(r) + QStringLiteral(" <= X, Y, Z <= ") +
               CaptionNumber(r) + QStringLiteral("    1 unit = ") + CaptionNumber(2 * r / 40);
    if (Graph3DFrameStyle != 0)
        return QStringLiteral("3D - Parametric curves   -") + CaptionNumber(r) + QStringLiteral(" <= X, Y, Z <= ") +
               CaptionNumber(r);
    return QStringLiteral("3D - Parametric curves  ");
}

// A formula's value at k; a formula the evaluator cannot read counts as 0.
double ValueAt(const QString& formula, double k) {
    ReuseBracketCount = 0;
    try {
        return static_cast<double>(EvaluateFormula(formula, k, k));
    } catch (...) {
        return 0;
    }
}

using Point = std::array<double, 3>;

// Cuts one segment to the cube |c| * scale <= bound and appends what lies inside.
class CurveClipper {
public:
    // The inside tests compare scaled values with bound, while cuts are computed at face in
    // unscaled topic units. Both describe the same cube only while scale * face equals bound, as
    // with 0.2, 10 and 2. The array is held by reference and has to outlive the clipper.
    CurveClipper(SegmentArray& array, double scale, double bound, double face)
        : array_(array), scale_(scale), bound_(bound), face_(face) {}

    int Written() const { return written_; }

    // Tries the six faces in turn when an end lies outside. With a range of 10, the segment from
    // (5, 0, 0) to (15, 0, 0) meets the upper x face at t = 0.5, and the piece from (10, 0, 0) to
    // (5, 0, 0) is appended.
    void Add(const Point& p1, const Point& p2) {
        if (Inside(p1) && Inside(p2)) {
            Append(p1, p2);
            return;
        }
        // z upper, z lower, y upper, y lower, x lower, x upper
        static constexpr std::array<std::pair<int, int>, 6> kFaces = {
            {{2, 1}, {2, -1}, {1, 1}, {1, -1}, {0, -1}, {0, 1}}};
        for (const auto& [axis, side] : kFaces) {
            const auto a = static_cast<std::size_t>(axis);
            const bool out1 = Beyond(p1[a], side), out2 = Beyond(p2[a], side);
            const Point* in = nullptr;
            // The other end must lie strictly between the two faces of this axis; an end exactly
            // on the face would only give a piece of no length.
            if (out1 && Strictly(p2[a])) in = &p2;
            else if (out2 && Strictly(p1[a])) in = &p1;
            if (!in) continue;
            const double plane = side * face_;
            double denominator = (p2[a] - p1[a]) * plane;
            // The plane is 0 when the range is 0, and the product with it would then divide by
            // zero.
            if (denominator == 0) denominator = 0.001;
            const double t = ((plane - p1[a]) * plane) / denominator;
            const Point cut = {p1[0] + t * (p2[0] - p1[0]), p1[1] + t * (p2[1] - p1[1]), p1[2] + t * (p2[2] - p1[2])};
            // A cut that cannot be computed leaves the one before it.
            if (std::isfinite(cut[0]) && std::isfinite(cut[1]) && std::isfinite(cut[2])) cut_ = cut;
            bool othersInside = true;
            for (std::size_t b = 0; b < 3; ++b) {
                // The cut's own axis is left out of the test, because rounding may put it a trace
                // beyond the face it was computed for. The other two axes reject a cut that meets
                // the plane outside the cube's side.
                if (b != a && (!InsideValue((*in)[b]) || !InsideValue(cut_[b]))) othersInside = false;
            }
            if (othersInside) Append(cut_, *in);
        }
    }

private:
    bool BeyondUpper(double c) const { return c * scale_ > bound_; }
    bool BeyondLower(double c) const { return c * scale_ < -bound_; }
    bool Beyond(double c, int side) const { return side > 0 ? BeyondUpper(c) : BeyondLower(c); }
    bool InsideValue(double c) const { return !BeyondUpper(c) && !BeyondLower(c); }
    bool Inside(const Point& p) const { return InsideValue(p[0]) && InsideValue(p[1]) && InsideValue(p[2]); }
    bool Strictly(double c) const {
        const double v = c * scale_;
        return -bound_ < v && v < bound_;
    }

    // The topic point (x, y, z) goes in as (y, z, -x), scaled.
    void Append(const Point& a, const Point& b) {
        // Grows before writing, so that one element stays free behind the new segment; the + 2
        // lets even an empty array grow. A resize can move the elements, so a span of the array
        // must not be taken until sampling is over.
        if (static_cast<std::size_t>(SegmentCount) + 1 >= array_.size()) array_.resize(array_.size() * 2 + 2);
        AppendSegment(array_, a[1] * scale_, a[2] * scale_, -a[0] * scale_, b[1] * scale_, b[2] * scale_,
                      -b[0] * scale_);
        ++written_;
    }

    SegmentArray& array_;
    double scale_, bound_, face_;
    Point cut_{};
    int written_ = 0;
};

// Every step of k from the lower bound while k < the upper bound becomes a segment.
void SampleCurve(CurveClipper& clipper, const CurveFormulaTexts& texts, const CurveParameterRange& k,
                 std::uint8_t resolution) {
    // The last step may run past the upper bound by less than one dk. With a lower bound at or
    // above the upper one the loop does not start and nothing is written.
    const double dk = CurveParameterStep(k, resolution);
    for (double at = k.Lower; at < k.Upper; at += dk) {
        const double x1 = ValueAt(texts.X, at), x2 = ValueAt(texts.X, at + dk);
        const double y1 = ValueAt(texts.Y, at), y2 = ValueAt(texts.Y, at + dk);
        const double z1 = ValueAt(texts.Z, at), z2 = ValueAt(texts.Z, at + dk);
        clipper.Add({x1, y1, z1}, {x2, y2, z2});
        if (!(at + dk > at)) break;   // a step too small to move k on
    }
}

// Compares the exact text, so that the rounded pi as typed can be replaced by the full value; any
// other spelling is read as an ordinary number.
bool IsPiText(const QString& text, bool negative) {
    return negative ? (text == QStringLiteral("-3,14159") || text == QStringLiteral("-3.14159"))
                    : (text == QStringLiteral("3,14159") || text == QStringLiteral("3.14159"));
}

// The curves' scale from AxisLabelRange (2 for a range of 0), shrunk by the
// square root of 2 while the simulation runs so that the turning scene stays
// inside the picture, and the clipper that writes into the array with it.
CurveClipper ScaledCurveClipper(SegmentArray& array) {
    // Maps the range to the cube's half size of 2: a range of 10 gives 0.2. In the simulation
    // scale and bound shrink by the same factor, to about 0.141 and 1.414, so the curve is still
    // cut at 10.
    SceneScaleX = AxisLabelRange == 0 ? 2 : std::fabs(2 / AxisLabelRange);
    double bound = 2;
    if (Graph3DSimulationRunning) {
        SceneScaleX /= std::sqrt(2.0);
        bound = std::sqrt(2.0);
    }
    return CurveClipper(array, SceneScaleX, bound, ParamCurveFactor);
}

}  // namespace

SegmentSpan ParamCurveArrayOfResolution() {
    if (Resolution3D < 1 || Resolution3D > 4) return {};
    return ParamCurveSegments[Resolution3D - 1u];
}

void EmptyParamCurveArrays() {
    for (SegmentArray& a : ParamCurveSegments) a.clear();
}

// PI is replaced before the search for P, as its own P would otherwise be taken for the parameter.
// If no P is left, the trimmed texts are returned without brackets. With the value text 2, P+1
// becomes ((2)+1).
CurveFormulaTexts PrepareCurveFormulas(const ParamCurveInput& Input, double p) {
    CurveFormulaTexts plain{Input.X.trimmed(), Input.Y.trimmed(), Input.Z.trimmed()};
    if (!Input.ParameterMode) return plain;
    const QString pi = FloatToStr(std::numbers::pi_v<long double>);
    const auto bracketed = [&pi](const QString& text) {
        return SubstituteVariable2All(QStringLiteral("PI"), QStringLiteral("(") + text + QStringLiteral(")"), pi);
    };
    CurveFormulaTexts texts{bracketed(plain.X), bracketed(plain.Y), bracketed(plain.Z)};
    if (!texts.X.contains(u'P') && !texts.Y.contains(u'P') && !texts.Z.contains(u'P')) return plain;
    const QString value = QStringLiteral("(") + FormatResultNumber(true, p) + QStringLiteral(")");
    for (QString* t : {&texts.X, &texts.Y, &texts.Z}) t->replace(QStringLiteral("P"), value);
    return texts;
}

std::vector<CurveFormulaTexts> CurveFamilyFormulas(const CurveFamilyInput& Input) {
    const CurveFormulaTexts plain{Input.X.trimmed(), Input.Y.trimmed(), Input.Z.trimmed()};
    const QString pi = FloatToStr(std::numbers::pi_v<long double>);
    const auto bracketed = [&pi](const QString& text) {
        return SubstituteVariable2All(QStringLiteral("PI"), QStringLiteral("(") + text + QStringLiteral(")"), pi);
    };
    const CurveFormulaTexts texts{bracketed(plain.X), bracketed(plain.Y), bracketed(plain.Z)};
    if (!texts.X.contains(u'P') && !texts.Y.contains(u'P') && !texts.Z.contains(u'P')) return {plain};
    std::vector<CurveFormulaTexts> members;
    // A step of 0 or below would never bring p to the upper end; the negated test also turns away
    // a step that is not a number.
    if (!(Input.Step > 0)) return members;
    double p = Input.From;
    while (p <= Input.To && static_cast<int>(members.size()) < kMaxFamilyMembers) {
        // Repeated additions can miss 0 by a rounding remainder whose text has an exponent.
        // Setting p itself to 0 also lets the following values count on from an exact 0.
        if (FloatToStr(p).contains(u'E')) p = 0;
        QString value = FormatResultNumber(true, p);
        if (p < 0) value = QStringLiteral("(") + value + QStringLiteral(")");
        CurveFormulaTexts member = texts;
        for (QString* t : {&member.X, &member.Y, &member.Z}) t->replace(QStringLiteral("P"), value);
        members.push_back(member);
        p += Input.Step;
    }
    return members;
}

ParamCurveOutcome BuildCurveFamily(const ScenePicture& PaintBox, const CurveFamilyInput& Input) {
    ParamCurveOutcome outcome;
    BeginSceneBuild();
    RadianMode = 1;
    const std::vector<CurveFormulaTexts> members = CurveFamilyFormulas(Input);
    EmptyParamCurveArrays();
    const std::uint8_t resolution = Resolution3D;
    // The four arrays are already empty here, and the build ends without FinishSceneBuild and with
    // 0 segments.
    if (resolution < 1 || resolution > 4) return outcome;
    SegmentArray& array = ParamCurveSegments[resolution - 1u];
    // Room for all members in one array, 3000 elements for five members at medium resolution; the
    // minimum of 1 keeps it from being empty when there is no member.
    array.assign(std::max<std::size_t>(1, members.size()) * kCapacityPerResolution * resolution, TSegment3D{});

    // A range of 10 gives a cube of 15, and the cut, the scale and the labels all follow the
    // larger value.
    AxisLabelRange = Input.Range * kFamilyFrameMargin;
    ParamCurveFactor = AxisLabelRange;
    CurveClipper clipper = ScaledCurveClipper(array);
    if (Input.Bounds) {
        // One clipper serves all members, so their segments follow each other in the array and
        // Written gives the total.
        for (const CurveFormulaTexts& member : members) SampleCurve(clipper, member, *Input.Bounds, resolution);
    }
    outcome.Segments = clipper.Written();
    array.resize(static_cast<std::size_t>(outcome.Segments) + 1);
    FinishSceneBuild(PaintBox, {array});
    return outcome;
}

CurveParameterRange CurveRangeOfTexts(const QString& from, const QString& to) {
    CurveParameterRange range;
    range.Lower = IsPiText(from, true) ? -kPi : static_cast<double>(StrToFloat(from));
    range.Upper = IsPiText(to, false) ? kPi : static_cast<double>(StrToFloat(to));
    // The addition also gives equal bounds a range: 0 and 0 become 0 to 0.01.
    range.Upper += 0.01;
    return range;
}

double CurveParameterStep(const CurveParameterRange& range, std::uint8_t resolution) {
    const double length = range.Upper - range.Lower;
    // Pi cancels out with the next line, leaving length / (45 * 2^resolution): a range of 9 at
    // resolution 1 gives a step of 0.1.
    const double turns = length / (std::pow(2.0, resolution) * kPi);
    return turns * (4 * kPi / 180);
}

ParamCurveOutcome BuildParametricCurves(const ScenePicture& PaintBox, const ParamCurveInput& Input) {
    ParamCurveOutcome outcome;
    BeginSceneBuild();
    RadianMode = 1;
    double p = Input.ParameterPosition * SurfaceParamStep + SurfaceParamStart;
    // The value is put into the formulas as text, so a rounding remainder near 0 that would show
    // an exponent is taken as 0.
    if (FloatToStr(p).contains(u'E')) p = 0;
    const CurveFormulaTexts texts = PrepareCurveFormulas(Input, p);
    CurveFormulaX = texts.X;
    CurveFormulaY = texts.Y;
    CurveFormulaZ = texts.Z;

    const double range = Input.Range;
    // Clears all four arrays, so that a curve built at another resolution does not remain beside
    // the new one.
    EmptyParamCurveArrays();
    const std::uint8_t resolution = Resolution3D;
    if (resolution < 1 || resolution > 4) return outcome;
    SegmentArray& array = ParamCurveSegments[resolution - 1u];
    array.assign(kCapacityPerResolution * resolution, TSegment3D{});

    AxisExtent = range;
    const double zoom = Input.ZoomPosition / 100.0;
    // At position 50 a range of 10 becomes 5: the curve is cut at 5 and drawn twice as large.
    // AxisExtent keeps the range without the zoom.
    SceneExtent = zoom * AxisExtent;
    ParamCurveFactor = SceneExtent;
    AxisLabelRange = SceneExtent;
    outcome.Caption = CurveCaption();

    CurveClipper clipper = ScaledCurveClipper(array);

    // Bounds that are no numbers leave the curve empty.
    if (Input.Bounds) SampleCurve(clipper, texts, *Input.Bounds, resolution);
    outcome.Segments = clipper.Written();
    // Drops the unused tail but keeps one blank element after the last segment.
    array.resize(static_cast<std::size_t>(outcome.Segments) + 1);
    FinishSceneBuild(PaintBox, {array});
    return outcome;
}

}  // namespace kv
