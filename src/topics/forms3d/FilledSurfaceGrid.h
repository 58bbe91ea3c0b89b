// The grid of the filled surface view: a formula z = f(x,y) sampled on a
// rectangle, with a hidden mark for every point where it cannot be evaluated,
// the z range and the caption of the view. Explicit surfaces keep their
// values; implicit functions show the region where the value is positive,
// flat at height 0.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace kv {

struct FilledSurfaceInput {
    QString Formula;          // trimmed, in X and Y
    double RangeX = 3;        // half width sampled for X (the topic's "Coordinate range Y:")
    double RangeY = 3;        // half width sampled for Y (the topic's "Coordinate range X:")
    int Count = 40;           // grid points in each direction
    bool Implicit = false;
};

struct FilledSurfaceGridValues {
    int CountX = 0, CountY = 0;
    // Element (s, j), s = 1..CountX, j = 1..CountY, at [(s - 1) * CountY + (j - 1)].
    std::vector<double> Values;
    std::vector<std::uint8_t> Hidden;
    double RangeXLow = 0, RangeXHigh = 0, RangeYLow = 0, RangeYHigh = 0;
    double ZMax = 0;          // the z range is -ZMax .. ZMax
    QString Caption;

    double Value(int s, int j) const { return Values[Index(s, j)]; }
    bool IsHidden(int s, int j) const { return Hidden[Index(s, j)] != 0; }
    std::size_t Index(int s, int j) const {
        return static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(CountY) + static_cast<std::size_t>(j - 1);
    }
};

// The coordinate of grid point k of n over the half width `range`:
// (k - n / 2) * 2 * range / n, the remainder of n / 2 dropped.
double FilledGridCoordinate(int k, int n, double range);

// The value of the formula at (x, y) as the view takes it: pi, then X, then Y
// put into the text (a zero as 0.00001), evaluated in radians. Failed: the
// evaluation error is set, the value 0.
double FilledSurfaceValue(const QString& formula, double x, double y, bool& failed);

// Fills the grid: the values (explicit) or 0 where positive (implicit), the
// hidden marks, the z range (1.05 times the largest magnitude for explicit
// surfaces, 1 for implicit functions; 1 when every value is 0) and the caption.
FilledSurfaceGridValues FillFilledSurfaceGrid(const FilledSurfaceInput& input);

}  // namespace kv
