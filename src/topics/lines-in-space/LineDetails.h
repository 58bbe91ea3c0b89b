// The representations of one straight line in space that the line details
// sheet lists: point-direction and two-point form, the angles of the direction
// with the axes, the trace points in the coordinate planes, the length of
// P1P2 and the distance from the origin. Widget-free: the sheet hands in the
// texts of the caller's edits and shows the texts that come back.
#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kv {

enum class LineLabel : std::uint8_t {
    X1, Y1, Z1, X2, Y2, Z2,          // point and direction of the point-direction form
    A_X, A_Y, A_Z, B_X, B_Y, B_Z,    // P1 and P2 of the two-point form
    Alpha, Beta, Gamma,              // angles of the direction with the x, y and z axis
    SX, SY, SZ,                      // trace points in the planes x = 0, y = 0, z = 0
    Ursprung,                        // distance from the origin
    Strecke,                         // length of P1P2
};
inline constexpr std::size_t kLineLabelCount = 20;

// The control name's base of a label ("X1" for Lbl_X1, "Strecke" for LbL_Strecke).
QString LineLabelBase(LineLabel label);
// The control name of a visible label (Lbl_X1, LbL_Strecke) and of its hidden twin (+ "Graph").
QString LineLabelName(LineLabel label);

// One line as a caller hands it over: the texts of its six edits. TwoPoints:
// P1 and P2; else the point P and the direction u.
struct LineInput {
    bool TwoPoints = false;
    std::array<QString, 3> First, Second;
};

// The texts of one set of labels: the visible labels (fixed-point numbers
// with three decimals, typed coordinates as they stand) or their hidden twins
// (the compact result-number texts, typed coordinates reformatted).
struct LineTexts {
    bool Compact = false;
    std::array<QString, kLineLabelCount> Texts{};
    QString& operator[](LineLabel l) { return Texts[static_cast<std::size_t>(l)]; }
    const QString& operator[](LineLabel l) const { return Texts[static_cast<std::size_t>(l)]; }
};

// What one fill carries from one caller block to the next: the last distance
// computed and the last trace point found.
struct LineFillState {
    double Distance = 0;
    std::optional<std::array<double, 3>> TracePoint;
};

// The text a trace label shows when the line has no point in that plane.
inline const QString kNoTracePoint = QStringLiteral("-------");

// Fills every label of `texts` from one caller's line. The coordinates are
// read from the trimmed edit texts; a text that is no number throws
// ConvertError from the unguarded steps, the distance and trace point steps
// swallow their failures. A direction of length 0 (two texts of one number)
// gives length 0 and "-------" for the angles and trace points.
void FillLineTexts(LineTexts& texts, const LineInput& line, LineFillState& state);

// The numbers of a line: P and u (u = P2 - P1 for two points).
struct LineNumbers {
    std::array<double, 3> P{}, U{};
};
LineNumbers LineNumbersOf(const LineInput& line);   // throws ConvertError

// The trace point of P + t u in the coordinate plane `axis` = 0 (0: x, 1: y,
// 2: z), or nothing when u lies parallel to it. A component of u counts as 0
// when it is at most 1e-12 times the largest coordinate magnitude of the
// line's data: the edits hold at most three decimals within +-999999, so a
// real component is never that small, while P2 - P1 of decimal inputs leaves
// binary rounding of that order.
std::optional<std::array<double, 3>> LineTracePoint(const LineNumbers& line, int axis);

// The distance of the line from the origin, |u x (O - P)| / |u|; nothing for u = 0.
std::optional<double> LineOriginDistance(const LineNumbers& line);

}  // namespace kv
