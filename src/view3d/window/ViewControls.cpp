/*
 * Turns scroll bar positions, keys and scene kinds into plain return values; nothing here draws,
 * and the only outside state it reads is CurveFamilyOpen, which the two caption functions consult
 * at each call. A key goes through KeyRotationCommand to a small code, and one of the two command
 * tables turns that code into a ViewCommand. The code carries no mark of its table, so the mode
 * used to make it must also choose the table. Picture captions come from one table of rows,
 * searched from the top, where the first row whose range holds the kind wins.
 */
#include "view3d/window/ViewControls.h"

#include "platform/base/NumberText.h"
#include "view3d/builders/ParamCurveState.h"

namespace kv {

namespace {

constexpr std::uint8_t kShift = 1, kAlt = 2, kCtrl = 4;   // ShiftState bits of the key events

struct CaptionRow {
    // Both ends are inclusive and compared by enum value, so a range such as first to last
    // two-planes scene relies on those kinds being numbered consecutively.
    TSceneKind from, to;   // kinds
    // The closing hyphen is the minus sign of the lower bound: a range of 10 is appended directly
    // and reads "-10.000 <= X, Y, Z <= 10.000". The range is therefore expected to be positive.
    const char16_t* stem;    // with the axes
    const char16_t* frameStem;   // with the frame only; nullptr: the stem
    const char16_t* plain;
    bool axisExtent;         // the range is AxisExtent, not AxisLabelRange
};

// The picture captions that depend on the kind alone.
constexpr CaptionRow kCaptions[] = {
    {kSceneLinePointDirection, kSceneLinePointDirection, u"3D-Vector graphics - Straight line in space   -", nullptr,
     u"3D-Vector graphics - Straight line in space ", true},
    {kSceneLineTwoPoints, kSceneLineTwoPoints, u"3D-Vector graphics - Straight line in space   -", nullptr,
     u"3D-Vector graphics - Straight line in space ", true},
    {kScenePlanePointDirection, kScenePlanePointDirection, u"3D-Vector graphics - Plane in space   -", nullptr,
     u"3D-Vector graphics - Plane in space  ", true},
    {kScenePlaneThreePoints, kScenePlaneThreePoints, u"3D-Vector graphics - Plane in space   -", nullptr,
     u"3D-Vector graphics - Plane in space  ", true},
    {kScenePlaneNormal, kScenePlaneNormal, u"3D-Vector graphics - Plane in space   -", nullptr,
     u"3D-Vector graphics - Plane in space  ", true},
    {kScenePlaneCoordinate, kScenePlaneCoordinate, u"3D-Vector graphics - Plane in space   -", nullptr,
     u"3D-Vector graphics - Plane in space  ", true},
    {kSceneTwoPlanesFirst, kSceneTwoPlanesLast, u"3D-Vector graphics - Planes in space   -", nullptr,
     u"3D-Vector graphics - Planes in space  ", true},
    {kSceneSpaceGrids, kSceneSpaceGrids, u"3D - Space grid structures -", nullptr, u"3D - Space grid structures", true},
    {kSceneRotationParaboloid, kSceneRotationParaboloid, u"3D - Rotation paraboloid -", nullptr,
     u"3D - Rotation paraboloid", true},
    {kSceneSecondOrderSurfaces, kSceneSecondOrderSurfaces, u"3D-Second-order surfaces   -", nullptr,
     u"3D-Second-order surfaces  ", false},
    {kSceneExplicitSurface, kSceneExplicitSurface, u"3D-Surfaces in explicit form   -",
     u"3D-Surfaces in explicit form -", u"3D-Surfaces in explicit form  ", false},
    {kSceneParametricSurface, kSceneParametricSurface, u"3D-Surfaces in parametric form   -", nullptr,
     u"3D-Surfaces in parametric form  ", false},
    {kSceneImplicitFunction, kSceneImplicitFunction, u"3D-Implicit function   -", nullptr, u"3D-Implicit function  ", false},
    {kSceneSphereLine, kSceneSphereLine, u"3D-Vector graphics - Sphere and straight line in space   -", nullptr,
     u"3D-Vector graphics - Sphere and straight line in space  ", true},
    {kSceneSphereSphere, kSceneSphereSphere, u"3D-Vector graphics - Spheres in space   -", nullptr,
     u"3D-Vector graphics - Spheres in space  ", false},
    {kSceneRegularPolyhedra, kSceneRegularPolyhedra, u"3D - Regular polyhedrons    -", nullptr,
     u"3D - Regular polyhedrons   ", false},
    {kSceneParametricCurves, kSceneParametricCurves, u"3D-Parametric curves   -", nullptr, u"3D-Parametric curves  ", false},
    {kSceneSelfbuild, kSceneSelfbuildExample, u"3D-Selfbuild   -", nullptr, u"3D-Selfbuild  ", true},
};

}  // namespace

// Position 50 gives 0.5, 100 gives 1 and 101 gives 1.2. The factor jumps where the divisor
// changes: 139 gives 8.8, 140 gives 11, and 200 gives 26. Position 0 gives a factor of 0.
double StretchFactor(int position) {
    if (position <= 100) return position / 100.0;
    if (position <= 139) return (position - 100) / 5.0 + 1;
    return (position - 100) / 4.0 + 1;
}

// Rounding errors of the repeated addition count too: from 0 to 1 in steps of 0.1, ten additions
// end just below 1, so the result is 11. A start at or above the end gives 0 whatever the step is.
int ParameterStepCount(double from, double to, double step) {
    int count = 0;
    double value = from;
    while (value < to) {
        // The negated comparison also refuses a NaN step. The limit ends the loop too when a step
        // is so small that adding it leaves the value unchanged; exactly kMaxParameterSteps steps
        // are still accepted.
        if (!(step > 0) || count >= kMaxParameterSteps) return 0;
        value += step;
        ++count;
    }
    return count;
}

// Multiplying keeps the rounding error from growing with the position, unlike the sum in
// ParameterStepCount. Position 3 with step 0.25 and start 1 gives 1.75.
double ParameterValue(int position, double step, double start) { return position * step + start; }

ViewCommand AbsoluteViewCommand(std::int32_t code) {
    using enum ViewOperation;
    switch (code) {
    case 1: return {Scale, 1.01};
    case 2: return {Scale, 0.99};
    // The 1 after the operation only fills Factor, so that the next three numbers land in StepX,
    // StepY and StepZ.
    case 3: return {Rotate, 1, 0, 1, 0};
    case 4: return {Rotate, 1, 0, -1, 0};
    case 5: return {Rotate, 1, 1, 0, 0};
    case 6: return {Rotate, 1, -1, 0, 0};
    case 7: return {Rotate, 1, 0, 0, 1};
    case 8: return {Rotate, 1, 0, 0, -1};
    case 9: return {Translate, 1, 0, 1, 0};
    case 10: return {Translate, 1, -1, 0, 0};
    case 11: return {Translate, 1, 1, 0, 0};
    case 12: return {Translate, 1, 0, -1, 0};
    // Moves along Z go 5 units per command, those along X and Y only 1.
    case 13: return {Translate, 1, 0, 0, -5};
    case 14: return {Translate, 1, 0, 0, 5};
    default: return {};
    }
}

// The numbering differs from the absolute table: code 1 turns about Z here but enlarges there.
ViewCommand RelativeViewCommand(std::int32_t code) {
    using enum ViewOperation;
    switch (code) {
    case 1: return {Rotate, 1, 0, 0, 1};
    case 2: return {Rotate, 1, 0, 0, -1};
    case 3: return {Rotate, 1, 1, 0, 0};
    case 4: return {Rotate, 1, -1, 0, 0};
    case 5: return {Rotate, 1, 0, 1, 0};
    case 6: return {Rotate, 1, 0, -1, 0};
    default: return {};
    }
}

std::int32_t KeyRotationCommand(std::uint16_t key, std::uint8_t shift, bool relative, bool integrals) {
    // Other bits of the shift state are masked out first. The comparison is for equality, so
    // Ctrl+Alt or Ctrl+Shift gives 0.
    const std::uint8_t mods = shift & (kShift | kAlt | kCtrl);
    if (mods != kCtrl && mods != kAlt) return 0;
    const bool ctrl = mods == kCtrl;
    int row;   // 0 X, 1 Y, 2 Z
    switch (key) {
    // 88 to 90 are the character codes of the capitals X, Y and Z.
    case 88: row = 0; break;
    case 89: row = 1; break;
    case 90: row = 2; break;
    default: return 0;
    }
    if (relative) {
        // Ctrl+X 1, Alt+X 2, Ctrl+Y 3, Alt+Y 4, Ctrl+Z 5, Alt+Z 6; the integrals scene X 3/4, Y 5/6, Z 1/2
        static constexpr std::int32_t kPlain[3] = {1, 3, 5};
        static constexpr std::int32_t kIntegrals[3] = {3, 5, 1};
        // Each base is the Ctrl code, and the next number is the opposite turn for Alt. Outside
        // the integrals scene the letter differs from the step it sets: Alt+Y gives 3 + 1 = 4,
        // which is StepX -1. With integrals, X, Y and Z set the step of the same letter.
        return (integrals ? kIntegrals : kPlain)[row] + (ctrl ? 0 : 1);
    }
    // Ctrl+Z 3, Alt+Z 4, Ctrl+Y 5, Alt+Y 6, Ctrl+X 7, Alt+X 8; the integrals scene Y 3/4, X 5/6, Z 7/8
    static constexpr std::int32_t kPlain[3] = {7, 5, 3};
    static constexpr std::int32_t kIntegrals[3] = {5, 3, 7};
    // The bases pair with AbsoluteViewCommand so that a key sets the same step as in relative
    // mode: plain Ctrl+X gives 7 here and 1 there, both StepZ 1.
    return (integrals ? kIntegrals : kPlain)[row] + (ctrl ? 0 : 1);
}

QString PanelCaption(TSceneKind kind) {
    switch (kind) {
    case kSceneIntegrals: return QStringLiteral("3D-Integrals");
    case kSceneExplicitSurface: return QStringLiteral("3D-Surfaces in explicit form");
    case kSceneParametricCurves:
        return CurveFamilyOpen ? QStringLiteral("3D-Curve families of parametric curves")
                               : QStringLiteral("3D-Parametric curves");
    case kSceneRegularPolyhedra: return QStringLiteral("3D-Polyhedrons");
    case kSceneSelfbuild:
    case kSceneSelfbuildExample: return QStringLiteral("3D-Selfbuild");
    case kSceneImplicitFunction: return QStringLiteral("3D-Implicit function");
    case kSceneSpaceGrids: return QStringLiteral("3D-Space grid structures");
    case kSceneRotationParaboloid: return QStringLiteral("3D-Rotation paraboloid");
    case kSceneObjects: return QStringLiteral("3D-Objects in space");
    case kSceneParametricSurface: return QStringLiteral("3D-Surfaces in parametric form");
    case kSceneTriangle:
    case kScenePyramid:
    case kSceneFigureLine:
    case kSceneCube:
    case kSceneParallelepiped: return QStringLiteral("Objects in space");
    default: return QStringLiteral("3D-Vector graphics");
    }
}

// The curve family row is not consulted; the result holds for it because its flag is false like
// that of the parametric curves. Changing one flag means changing both.
bool CaptionRangeIsAxisExtent(TSceneKind kind) {
    for (const CaptionRow& row : kCaptions) {
        if (kind >= row.from && kind <= row.to) return row.axisExtent;
    }
    return false;
}

QString CaptionNumber(double value) { return FloatToStrF(value, ffFixed, 10, 3); }

// The curve families share kind 102 with the parametric curves.
constexpr CaptionRow kCurveFamilyCaption{kSceneParametricCurves, kSceneParametricCurves,
                                         u"3D-Curve families - parametric form   -", nullptr,
                                         u"3D-Curve families - parametric form  ", false};

QString PictureCaption(TSceneKind kind, double range, bool axesShown, bool frameShown) {
    for (const CaptionRow& listed : kCaptions) {
        // With a curve family open, its row replaces every listed row, so the first pass already
        // matches.
        const CaptionRow& row = kind == kSceneParametricCurves && CurveFamilyOpen ? kCurveFamilyCaption : listed;
        if (kind < row.from || kind > row.to) continue;
        const QString r = CaptionNumber(range);
        // Axes take precedence over the frame. The unit is a fortieth of the full width from
        // -range to range: a range of 10 gives 0.500.
        if (axesShown)
            return QString::fromUtf16(row.stem) + r + QStringLiteral(" <= X, Y, Z <= ") + r +
                   QStringLiteral("    1 unit = ") + CaptionNumber(range * 2 / 40);
        if (frameShown)
            return QString::fromUtf16(row.frameStem ? row.frameStem : row.stem) + r + QStringLiteral(" <= X, Y, Z <= ") + r;
        return QString::fromUtf16(row.plain);
    }
    return {};
}

}  // namespace kv
