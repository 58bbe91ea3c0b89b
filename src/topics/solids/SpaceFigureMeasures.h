// The measures of a straight line, triangle, pyramid, cube or right
// parallelepiped in space, written as the lines of the result text and of
// the 3D picture's description. Widget-free: the window passes the texts of
// its twelve edits as they show (blanks removed) and their numbers.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kv {

enum class SpaceFigure : std::uint8_t { StraightLine, Triangle, Pyramid, Cube, Parallelepiped };

// The edits in the order Ed_A_X, Ed_A_Y, Ed_A_Z, Ed_B_X, ... Ed_D_Z.
struct SpaceFigureEdits {
    std::array<QString, 12> Texts;
    std::array<long double, 12> Values{};
};

struct SpaceFigureResult {
    bool Ok = true;
    // The word of message 121 when not Ok: "no straight line", "no triangle", ...
    QString Refusal;
    QStringList Lines;    // the result text
    QStringList Legend;   // the lines for the 3D picture's description
};

// Angles come from atan2 of the cross and scalar products and the triangle's
// area from half the length of the cross product, so that long thin figures
// keep their true angles and areas. A figure whose points coincide (or a face
// of no area) ends the text where the division fails, with its refusal word.
SpaceFigureResult MeasureSpaceFigure(SpaceFigure figure, const SpaceFigureEdits& input);

}  // namespace kv
