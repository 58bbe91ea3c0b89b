// Values of the conic-section windows that their calculations leave for the
// graph window's painters, legends and figures, and for the sheets.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "graph2d/state/StateList.h"

namespace kv {

// The one-character text of a length that is infinite (tangent and normal
// length at a vertex, or where the normals are vertical).
inline QString ConicInfinityText() { return QString(QChar(0x221E)); }

// --- conic sections with midpoint formula (gMidpointConicWindow) ------------------------------------
inline constinit std::unique_ptr<QStringList> ConicPointListX{}, ConicPointListY{};
inline constinit double ConicHalfAxisA = 0, ConicHalfAxisB = 0;
inline constinit double ConicLineSlope = 0, ConicLineIntercept = 0;
inline constinit double AsymptoteSlope1 = 0, AsymptoteSlope2 = 0, AsymptoteShiftX = 0, AsymptoteShiftY = 0;
inline constinit std::uint8_t ConicInputRejected = 0, ConicNoAsymptotes = 0, ConicShowAsymptotes = 0;
inline constinit std::uint8_t ConicLineGraph = 0;
inline constinit double ConicLineValue1 = 0, ConicLineValue2 = 0;
// The analysis at a position (second variant).
inline constinit std::uint8_t ConicAnalysisValid = 0, ConicFirstPairVoid = 0, ConicSecondPairVoid = 0;
inline constinit double ConicAuxValue = 0;
inline constinit std::array<double, 4> ConicTangentLines{}, ConicNormalLines{};
// Figure A (the tangents) and B (the normals): point 1, the foot on the x axis, point 2.
inline constinit double ConicFigA1X = 0, ConicFigA1Y = 0, ConicFigA2X = 0, ConicFigA2Y = 0, ConicFigA3X = 0,
                        ConicFigA3Y = 0;
inline constinit double ConicFigB1X = 0, ConicFigB1Y = 0, ConicFigB2X = 0, ConicFigB2Y = 0, ConicFigB3X = 0,
                        ConicFigB3Y = 0;

// --- conic sections in axis-parallel position (gAxisParallelConicWindow) --------------------------------
inline constinit std::unique_ptr<QStringList> AxisConicPointListX{}, AxisConicPointListY{};
inline constinit double AxisConicHalfAxisA = 0, AxisConicHalfAxisB = 0;
inline constinit double AxisConicValueA = 0, AxisConicValueB = 0;   // the asymptote slopes b/a, -b/a
inline constinit std::uint8_t AxisConicInputRejected = 0, AxisConicSwitch = 0, AxisConicShowAsymptotes = 0;
inline constinit std::uint8_t AxisParallelConicLineGraph = 0;
// 1 while analysis results exist; 1 where the normals are vertical; 1 at a vertex.
inline constinit std::uint8_t AxisConicFlagA = 0, AxisConicFlagB = 0, AxisConicFlagC = 0;
// [0] the axis-parallel normal, [1..4] tangent 1 and 2, [5..8] normal 1 and 2 (slope, intercept).
inline constinit std::array<double, 9> AxisConicPointBuffer{};
// [0] -c, [1] d: the shift of the asymptotes; [2..7] the tangent figure A.x, B.x, A.y, B.y, C.x, C.y.
inline constinit std::array<double, 8> AxisConicPoints{};
inline constinit double ConicAxisFig1X = 0, ConicAxisFig2X = 0, ConicAxisFig1Y = 0, ConicAxisFig2Y = 0,
                        ConicAxisFig3X = 0, ConicAxisFig3Y = 0;

// The mode panels' conic buttons as the calculations read them in the
// mouse-driven topics: "Parabola horizontal" and "Parabola vertical" checked.
inline constinit std::uint8_t ConicPanelParabola = 0, ConicPanelParabolaVertical = 0;
// The slope the first mode panel sets for the straight line in slope form.
inline constinit double ConicPanelSlope = 0;

// --- general equation (gGeneralConicWindow) --------------------------------------------------------
// Declared from a list (StateList.h): ResetGeneralConicState() puts every
// value back to its start value, as the program starts with them.
#define KV_GENERAL_CONIC_STATE(X)                                                             \
    X(std::uint8_t, GeneralConicValid, 0)   /* the last calculation reached a proper conic */ \
    X(std::uint8_t, ConicSectionsGraph, 0)  /* the graph window draws the general conic */    \
    X(double, GeneralConicAngle, 0)                                                           \
    X(double, GeneralConicQuadDet, 0)                                                         \
    X(double, GeneralConicCentreX, 0)                                                         \
    X(double, GeneralConicCentreY, 0)                                                         \
    X(double, GeneralConicSemiAxisA, 0)                                                       \
    X(double, GeneralConicSemiAxisB, 0)                                                       \
    X(double, GeneralConicSignedAxisA, 0)                                                     \
    X(double, GeneralConicSignedAxisB, 0)
KV_GENERAL_CONIC_STATE(KV_DECLARE_STATE)

inline void ResetGeneralConicState() {
    KV_GENERAL_CONIC_STATE(KV_RESET_STATE)
}

}  // namespace kv
