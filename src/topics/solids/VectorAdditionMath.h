// The computation of the graphical vector addition, free of widgets: the
// resultant's length and direction angles, the texts the window shows, the
// size of the chain in the 3D window and the three columns of its list.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kv {

using VectorPoint = std::array<long double, 3>;

struct VectorResultant {
    long double Length = 0;
    // The angles with the x, y and z axes in degrees; all 0 for the zero vector.
    long double Alpha = 0, Beta = 0, Gamma = 0;
};

// Length and direction angles of (x, y, z). Each angle is taken from the
// arc tangent of the component across the axis over the component along it,
// so that an angle near 0 or 180 degrees keeps its digits.
VectorResultant ResultantOf(const VectorPoint& v);

// A length or component as the window writes it: fixed, 3 decimals, at most
// 10 significant digits, the current separator.
QString VectorValueText(long double value);
// An angle: the same followed by " °".
QString VectorAngleText(long double degrees);

// What the Graph button hands the 3D window about the chain's points
// (point 0 first): the largest absolute coordinate and the longest arrow,
// the resultant from point 0 to the last point included.
struct VectorChainSize {
    double Extent = 0;
    double MaxLength = 0;
};
VectorChainSize ChainSizeOf(const std::vector<VectorPoint>& points);

// The list of the window (three component lines per entry, a "+" line
// between entries) as three report columns, one row per entry, each text
// without its surrounding blanks.
struct VectorListColumns {
    QStringList X, Y, Z;
};
VectorListColumns VectorListColumnsOf(const QStringList& lines);

}  // namespace kv
