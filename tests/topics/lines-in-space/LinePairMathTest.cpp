// The relation of two straight lines against exact values: every row of the
// table was computed with rational arithmetic from the decimal texts of its
// inputs (steps of 0.1, as a student types them), the square roots and the
// angle last, at 40 digits. `Misjudged` marks the pairs that exact-zero tests
// on binary doubles get wrong (meeting lines taken as skew with d = 0,
// identical lines as parallel with d = 0, parallel lines as skew or meeting);
// the comment of each row says what such tests report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "topics/space-parts/LinePairMath.h"

namespace kv {
namespace {

// One row of the table: two lines in space and what is exactly true of them. The rows are written
// as plain brace lists, so the order of the fields here is the order of the values there, and
// moving a field would silently give numbers another meaning wherever the types still fit.
struct PairCase {
    // With true the direction has to be formed first. The second row goes from (-0.52, 0.6, -0.98)
    // to (0.58, -2.4, 1.92), which makes (1.1, -3, 2.9), and t = -0.8 leads to the meeting point
    // (-1.4, 3, -3.3). With false Second is used as it stands: the first row reaches (4.1, 4.7,
    // 0.5) from (4.9, 2.5, 4.5) with t = -2 along (0.4, -1.1, 2).
    bool TwoPoints;        // the first line through P and Second, else P with the direction Second
    // The second line has one form only: Q is a point and v its direction, whatever TwoPoints
    // says. In the first row (10.4, 5.12, -3.28) - 2.1 * (3, 0.2, -1.8) gives the same (4.1, 4.7,
    // 0.5).
    Vec3 P, Second, Q, v;
    LineRelation Relation;
    // The shortest distance between the lines, so 0 for meeting and for identical ones. Parallel
    // example: P (-1.4, -2.1, -3.8) with direction (-2, 0, 2.5), and Q (-1.6, -3.3, -2.55). Q - P
    // = (-0.2, -1.2, 1.25) has the squared length 3.0425, of which 3.525 * 3.525 / 10.25 = 1.2123
    // lies along the line, and the root of the remaining 1.8302 is 1.3529.
    double Distance;
    // For skew lines these are the ends of the common perpendicular, the first on the line through
    // P and the second on the line through Q. Parallel and identical lines have no single such
    // pair; their zeros only fill the row and are not compared.
    Vec3 FootFirst, FootSecond;   // the common point of meeting lines in both
    // Lies between 0 and 180 and is not folded to the acute angle, so turning one direction round
    // changes it. In the first row the product of the directions is 1.2 - 0.22 - 3.6 = -2.62,
    // which is negative, and the angle is 108.82 rather than 71.18.
    double Angle;                 // degrees, of the directions (meeting lines)
    // Goes only into the trace text of a failure. It does not loosen or change what is expected of
    // the row.
    bool Misjudged;
};

// The rows stand in blocks: meeting, parallel, identical and skew lines. An identical row can be
// checked by hand: from (0.4, -3.1, -3.6) to (2.1, -4.8, -0.7) the direction is (1.7, -1.7, 2.9);
// v = (5.1, -5.1, 8.7) is three times that, and Q - P = (-1.19, 1.19, -2.03) is -0.7 times that.
// Decimals such as 0.1 have no exact binary form, so in doubles these multiples need not come out
// exactly.
const PairCase kPairs[] = {
    {false, {4.9, 2.5, 4.5}, {0.4, -1.1, 2}, {10.4, 5.12, -3.28}, {3, 0.2, -1.8}, LineRelation::Intersecting, 0.0, {4.1, 4.7, 0.5}, {4.1, 4.7, 0.5}, 108.82251037563151, true},  // literal: skew 4.6221e-16
    {true, {-0.52, 0.6, -0.98}, {0.58, -2.4, 1.92}, {-4.26, 2.34, -6.27}, {2.6, 0.6, 2.7}, LineRelation::Intersecting, 0.0, {-1.4, 3.0, -3.3}, {-1.4, 3.0, -3.3}, 57.1306562766893, true},  // literal: skew 2.5823e-16
    {true, {2.22, -1.17, 2.79}, {3.02, -2.47, -0.11}, {3.28, 2.06, 4.18}, {-0.7, -2.4, -1.2}, LineRelation::Intersecting, 0.0, {2.3, -1.3, 2.5}, {2.3, -1.3, 2.5}, 48.34702922311368, true},  // literal: skew 2.943e-16
    {true, {-2.2, -3.6, 6.1}, {-3.1, -3.6, 6.5}, {-1.9, -1.6, 0.9}, {1.2, -1, 2}, LineRelation::Intersecting, 0.0, {0.5, -3.6, 4.9}, {0.5, -3.6, 4.9}, 96.43227350488506, true},  // literal: skew 7.1523e-16
    {true, {3.94, 1.38, 6.62}, {6.04, 2.08, 9.42}, {3.73, 2.5, 1.65}, {1.3, 1, -0.5}, LineRelation::Intersecting, 0.0, {1.0, 0.4, 2.7}, {1.0, 0.4, 2.7}, 70.62837131727613, true},  // literal: skew 1.5383e-16
    {false, {8.39, 0.25, -5.56}, {2.9, 1.5, -1.6}, {6.9, -0.9, 3.6}, {2.3, 1, 2.9}, LineRelation::Intersecting, 0.0, {2.3, -2.9, -2.2}, {2.3, -2.9, -2.2}, 75.33178301225269, true},  // literal: skew 5.2687e-16
    {true, {-2.66, 2.87, -0.74}, {-1.26, 2.57, -0.14}, {-0.33, 1.75, -2.68}, {0.3, 0.5, 2.8}, LineRelation::Intersecting, 0.0, {0.0, 2.3, 0.4}, {0.0, 2.3, 0.4}, 63.94798242220444, true},  // literal: skew 5.0099e-16
    {false, {5.72, -1.92, 2.6}, {-1.2, -2.8, 1}, {2.24, -7.61, 1.09}, {-2.4, -2.9, -2.9}, LineRelation::Intersecting, 0.0, {4.4, -5.0, 3.7}, {4.4, -5.0, 3.7}, 57.8829375269352, true},  // literal: skew 6.883e-16
    {true, {0.7, 2.4, -3.9}, {0.5, 2.6, -1.4}, {5.3, 2, -8.7}, {2.3, -0.2, -2.4}, LineRelation::Intersecting, 0.0, {0.7, 2.4, -3.9}, {0.7, 2.4, -3.9}, 140.87696333090108, true},  // literal: skew 3.36e-17
    {true, {-4.36, 0.45, 1.26}, {-3.56, 1.95, -0.54}, {2.12, -4.2, -0.44}, {2.4, -1.5, -0.8}, LineRelation::Intersecting, 0.0, {-4.6, 0.0, 1.8}, {-4.6, 0.0, 1.8}, 81.23193531152457, true},  // literal: skew 4.3195e-16
    {true, {-8.85, 2.15, -4}, {-6.15, 1.65, -2.8}, {-1.53, 5.65, -3.66}, {-0.3, -2.5, 1.4}, LineRelation::Intersecting, 0.0, {-2.1, 0.9, -1.0}, {-2.1, 0.9, -1.0}, 75.78503546189349, true},  // literal: skew 4.2451e-16
    {true, {-0.2, -6.38, 1.22}, {2.3, -8.58, 3.52}, {-5.4, -0.4, -1.3}, {-1.7, 2.9, 0.7}, LineRelation::Intersecting, 0.0, {-3.7, -3.3, -2.0}, {-3.7, -3.3, -2.0}, 130.47164992797934, true},  // literal: skew 3.3606e-16
    {true, {-4.8, 5.6, -7}, {-5.1, 7.5, -9.8}, {0.52, -1.12, 0.21}, {-2.6, 0.6, 0.7}, LineRelation::Intersecting, 0.0, {-3.9, -0.1, 1.4}, {-3.9, -0.1, 1.4}, 90.24456184928425, false},  // literal: intersecting 0
    {true, {1.58, 5.02, 1.15}, {-0.62, 7.22, -1.35}, {3.24, 3.72, 1.76}, {-2.4, 1.8, -0.6}, LineRelation::Intersecting, 0.0, {1.8, 4.8, 1.4}, {1.8, 4.8, 1.4}, 28.412375562606805, true},  // literal: skew 7.0702e-16
    {false, {-5.34, 4.2, 0.32}, {-1.1, 2, -1.2}, {-4.9, 0.52, -2.72}, {0, -1.8, -2.2}, LineRelation::Intersecting, 0.0, {-4.9, 3.4, 0.8}, {-4.9, 3.4, 0.8}, 97.52535050626436, true},  // literal: skew 6.8748e-16
    {false, {0.86, -4.4, 0.46}, {-1.9, -0.5, -2.4}, {1.54, -8.44, -4.98}, {-0.9, 2.4, 2.8}, LineRelation::Intersecting, 0.0, {0.1, -4.6, -0.5}, {0.1, -4.6, -0.5}, 121.83256756512337, true},  // literal: skew 8.8791e-16
    {false, {1.58, 0.54, -1.43}, {2.4, 1.2, -0.9}, {3.25, 8.19, -3.47}, {0.5, -2.1, 0.3}, LineRelation::Intersecting, 0.0, {4.7, 2.1, -2.6}, {4.7, 2.1, -2.6}, 104.9378423570561, true},  // literal: skew 2.9806e-16
    {false, {-6.51, -4.39, -2.97}, {0.9, 0.1, -0.7}, {-9.84, -9.87, -7.66}, {-2.4, -2.7, -1.6}, LineRelation::Intersecting, 0.0, {-4.8, -4.2, -4.3}, {-4.8, -4.2, -4.3}, 106.83942534145629, true},  // literal: skew 7.1823e-16
    {true, {-3.49, -2.05, 5.47}, {-3.39, -0.55, 7.17}, {-8.8, 3.32, 9.58}, {-2, 2.7, 2.3}, LineRelation::Intersecting, 0.0, {-3.6, -3.7, 3.6}, {-3.6, -3.7, 3.6}, 32.88304001108327, true},  // literal: skew 1.2393e-15
    {false, {-0.36, 7.04, 3.52}, {-1.4, 2.6, 2.8}, {4.38, -1.28, 4.96}, {-0.8, 1.3, -2.6}, LineRelation::Intersecting, 0.0, {2.3, 2.1, -1.8}, {2.3, 2.1, -1.8}, 103.09614640428549, true},  // literal: skew 5.3885e-16
    {true, {0.8, -1.6, 3.6}, {1.5, -1.2, 4}, {-3.64, -0.69, 4.32}, {1.6, -0.9, -0.8}, LineRelation::Intersecting, 0.0, {-0.6, -2.4, 2.8}, {-0.6, -2.4, 2.8}, 75.86901576043884, true},  // literal: skew 3.8115e-16
    {true, {0.1, -2.45, -0.5}, {0.9, -4.35, 1.9}, {-3.7, -5, -6.7}, {1.3, 2.7, 1.3}, LineRelation::Intersecting, 0.0, {-1.1, 0.4, -4.1}, {-1.1, 0.4, -4.1}, 95.38560914290234, true},  // literal: skew 3.4529e-16
    {true, {4.25, 1.98, 4.93}, {5.75, 4.58, 7.03}, {1.13, -1.69, -1.44}, {0.3, 2.1, -1.4}, LineRelation::Intersecting, 0.0, {0.8, -4.0, 0.1}, {0.8, -4.0, 0.1}, 71.39872791808658, true},  // literal: skew 2.013e-16
    {false, {-9.01, -8.89, -0.42}, {2.3, 2.7, 1.6}, {-3.6, 0.5, 3.5}, {-0.8, 2.1, -0.4}, LineRelation::Intersecting, 0.0, {-2.8, -1.6, 3.9}, {-2.8, -1.6, 3.9}, 68.95032007903907, true},  // literal: skew 4.2862e-16
    {false, {1.6, -1.8, -5.5}, {-1.9, 2, 0.4}, {-5.14, 4.44, -5.26}, {2.6, -0.6, 2.4}, LineRelation::Intersecting, 0.0, {-4.1, 4.2, -4.3}, {-4.1, 4.2, -4.3}, 121.18473713716571, true},  // literal: skew 4.1512e-16
    {false, {-1.9, 3.7, 0.7}, {-0.4, 2.5, 0.2}, {-3.62, -3.1, 3.78}, {-2.1, -1.5, 2.9}, LineRelation::Intersecting, 0.0, {-1.1, -1.3, 0.3}, {-1.1, -1.3, 0.3}, 103.67005338378853, true},  // literal: skew 9.2714e-17
    {false, {1.9, 3.04, -4.93}, {0, -2.6, -0.3}, {9.74, 1.06, -0.7}, {-2.8, 0.8, -1.5}, LineRelation::Intersecting, 0.0, {1.9, 3.3, -4.9}, {1.9, 3.3, -4.9}, 100.96016168259605, true},  // literal: skew 6.8261e-16
    {true, {-3.12, 2.04, -4.33}, {-4.32, 3.44, -4.63}, {-2.52, 1.66, -4.51}, {1.6, -0.8, -0.7}, LineRelation::Intersecting, 0.0, {-3.0, 1.9, -4.3}, {-3.0, 1.9, -4.3}, 142.05550836258826, true},  // literal: skew 1.2893e-16
    {false, {-8.45, -10.32, -2.59}, {-2.5, -2.8, -0.1}, {0.54, -3.52, -1.04}, {2.9, -2.2, 2.1}, LineRelation::Intersecting, 0.0, {-1.2, -2.2, -2.3}, {-1.2, -2.2, -2.3}, 94.72556307403349, true},  // literal: skew 6.2125e-16
    {true, {1.22, -0.77, -0.05}, {2.02, 0.93, 1.45}, {4.92, -8.5, -6.86}, {-2.9, 2.5, 2.2}, LineRelation::Intersecting, 0.0, {-0.3, -4.0, -2.9}, {-0.3, -4.0, -2.9}, 60.48643835040507, true},  // literal: skew 3.8454e-16
    {true, {2.5, -4.7, -0.3}, {0.1, -3.9, -1.9}, {6.86, -6.12, 0.34}, {-6, 2, -4}, LineRelation::Parallel, 1.910310371192523, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 1.775
    {true, {1.3, 1.4, -2.4}, {4.1, 1.3, -2.1}, {2.4, 2, -0.5}, {-2.8, 0.1, -0.3}, LineRelation::Parallel, 1.8859516436046586, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 1.6371
    {true, {-3.7, -3.2, -3.5}, {-2, -3.2, -5.6}, {-4, -4.5, -4.8}, {-0.85, 0, 1.05}, LineRelation::Parallel, 1.6717884771491778, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 1.3333
    {true, {1.6, -2.4, -4.4}, {-0.4, -5, -1.6}, {2.1, -3.66, -6.12}, {-1, -1.3, 1.4}, LineRelation::Parallel, 2.109298410596812, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {false, {4.5, -3, -4.4}, {-3, 0.7, -1.5}, {2, -4.38, -4.3}, {-9, 2.1, -4.5}, LineRelation::Parallel, 2.166309322735726, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {true, {2.3, 4.5, -3.9}, {4.9, 4.6, -3.2}, {9.4, 6.2, -3.8}, {-1.3, -0.05, -0.35}, LineRelation::Parallel, 2.26789182575654, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 1.9628
    {true, {4.6, 3.5, 4.3}, {7.1, 6.1, 2.8}, {4.55, 1.24, 5.85}, {7.5, 7.8, -4.5}, LineRelation::Parallel, 1.7233269661446007, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 3
    {true, {-2.7, 1.7, 0}, {-3, 1.1, 1.1}, {-3.28, 1.74, -0.64}, {0.6, 1.2, -2.2}, LineRelation::Parallel, 0.7501405490796335, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.25607
    {false, {4.9, -1.5, 0}, {1.1, 1.2, 2.8}, {3.82, -3.56, -4.14}, {-0.55, -0.6, -1.4}, LineRelation::Parallel, 0.6114415915101032, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 0.61144
    {true, {-2.4, 0.1, -0.1}, {-1.8, -2, -1.7}, {-2.28, 0.98, -0.02}, {1.2, -4.2, -3.2}, LineRelation::Parallel, 0.5482951376593636, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {false, {2.1, -4.2, 3.5}, {-2.1, 2.1, -2.4}, {-1.13, -3.37, 0.28}, {1.05, -1.05, 1.2}, LineRelation::Parallel, 1.835755975068582, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 1.8358
    {false, {-0.1, -2.8, -3.1}, {2.6, 2.1, -2.4}, {-3.36, -3.56, -1.76}, {-2.6, -2.1, 2.4}, LineRelation::Parallel, 1.6035364048789171, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 1.6035
    {true, {-3.4, -4.8, 2.6}, {-1.5, -4.9, 3.1}, {-0.84, -6.24, 2.8}, {-1.9, 0.1, -0.5}, LineRelation::Parallel, 1.3875042193291993, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.42973
    {true, {4.4, 3.1, 3.6}, {4.2, 4.8, 5.4}, {5.32, 3.73, 2.62}, {-0.6, 5.1, 5.4}, LineRelation::Parallel, 1.4418889555474304, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {true, {-3.1, 5, -3.1}, {-0.8, 6.1, -2.9}, {-2.32, 5.16, -2.38}, {1.15, 0.55, 0.1}, LineRelation::Parallel, 0.6848848649864163, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.64682
    {true, {-4.8, -4.4, 0}, {-4.8, -3.2, 1.9}, {-4.4, -2.58, 2.74}, {0, -0.6, -0.95}, LineRelation::Parallel, 0.4070906192449388, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.25
    {true, {-3, 2.2, 1.3}, {-3.1, 3, 1.8}, {-3.59, 2.82, -0.35}, {-0.25, 2, 1.25}, LineRelation::Parallel, 1.836845121397011, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 1.6667
    {true, {4.7, -4.5, 3.7}, {7, -6.4, 4.7}, {7.22, -7.66, 3.9}, {-4.6, 3.8, -2}, LineRelation::Parallel, 1.3529765166274892, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.44721
    {true, {3.7, 1.8, -1.2}, {3.9, 1.8, -0.9}, {5.02, 0.8, -1.22}, {0.1, 0, 0.15}, LineRelation::Parallel, 1.4935759876113537, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 1
    {true, {-0.6, 4.1, -3.3}, {1.7, 3.9, -5.2}, {-3.35, 5.8, -0.45}, {-2.3, 0.2, 1.9}, LineRelation::Parallel, 1.5007119861333769, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 2.8039
    {false, {1.2, 0.5, -3.3}, {-2, 2.7, -2.5}, {0, 4.65, -5.35}, {-4, 5.4, -5}, LineRelation::Parallel, 1.6924138200210974, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 1.6924
    {false, {-4.4, -3.1, 2.9}, {0.1, 1.1, -0.3}, {-2.73, -1.63, 1.19}, {0.05, 0.55, -0.15}, LineRelation::Parallel, 1.9611882984519189, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 1.9612
    {true, {-3.9, 4.8, 0.7}, {-2.9, 3.6, -1.4}, {-3, 2.96, -0.57}, {0.5, -0.6, -1.05}, LineRelation::Parallel, 0.9694305650421572, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.89443
    {false, {-2.6, 2.9, 2.2}, {1.4, -1.3, 2.5}, {-5.34, 3.28, -3.3}, {-2.8, 2.6, -5}, LineRelation::Parallel, 2.2097899712804647, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 2.2098
    {false, {-4.4, 0.4, 2.6}, {-2.3, -2.4, -1.8}, {-4.2, 1.1, 3.5}, {1.15, 1.2, 0.9}, LineRelation::Parallel, 0.5921695707817416, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 0.59217
    {false, {-1.4, -2.1, -3.8}, {-2, 0, 2.5}, {-1.6, -3.3, -2.55}, {-1, 0, 1.25}, LineRelation::Parallel, 1.3528650717787878, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: parallel 1.3529
    {false, {-3.2, 3.7, -3.4}, {1.2, 0.2, 0.2}, {-3.9, 2, -4.7}, {3, 0.5, 0.5}, LineRelation::Parallel, 1.9250427199634326, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {true, {2.4, -4.4, 3.9}, {2.5, -2.6, 2.3}, {3.04, -0.68, 0.46}, {-0.05, -0.9, 0.8}, LineRelation::Parallel, 0.44070042826151135, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {true, {0.4, -3.1, -3.6}, {2.1, -4.8, -0.7}, {-0.79, -1.91, -5.63}, {5.1, -5.1, 8.7}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.37947
    {true, {2.6, 1.3, -3.1}, {4.7, 2, -4.7}, {-0.34, 0.32, -0.86}, {-2.1, -0.7, 1.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 3.2519e-16
    {true, {-2.1, 4.2, 1.6}, {-1.3, 3.5, 4.1}, {-2.66, 4.69, -0.15}, {2.4, -2.1, 7.5}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.18127
    {true, {0.6, -1.7, 2.5}, {-1.2, -3.3, 5.1}, {0.96, -1.38, 1.98}, {-4.5, -4, 6.5}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 5.426e-17
    {false, {-4.4, 2.3, 3.8}, {-1.8, 2.6, -0.5}, {-2.06, -1.08, 4.45}, {0.9, -1.3, 0.25}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 6.6884e-16
    {false, {0.2, -4.3, 2.4}, {-0.3, 2, 0.2}, {0.11, -3.7, 2.46}, {0.6, -4, -0.4}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 1.0689e-16
    {true, {4.7, 4.2, -0.3}, {2.1, 1.3, -0.4}, {9.38, 9.42, -0.12}, {1.3, 1.45, 0.05}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.16094
    {false, {-4.4, 0.6, -3.9}, {2.5, -1, -2.7}, {-4.9, 0.8, -3.36}, {-2.5, 1, 2.7}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 8.2352e-17
    {true, {1, -2.6, -3.7}, {2.1, -1, -6.3}, {2.98, 0.28, -8.38}, {2.75, 4, -6.5}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.42426
    {false, {-2.2, 0, 4.1}, {-1, -0.7, 1.6}, {-0.5, 1.19, 1.38}, {-2, -1.4, 3.2}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 4.5492e-16
    {true, {-3.5, 0.1, -3.8}, {-0.8, -0.1, -5.5}, {0.55, -0.2, -6.35}, {5.4, -0.4, -3.4}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.21209
    {true, {4.9, 1, 1.4}, {7.3, 2, 2.9}, {7.78, 2.2, 3.2}, {7.2, 3, 4.5}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.22361
    {true, {-2.3, -0.5, -4.3}, {-4.1, -2.2, -3.5}, {1.3, 2.9, -5.9}, {-3.6, -3.4, 1.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.66679
    {false, {-4.2, 2.9, 4.5}, {3, 1.7, -2.8}, {-10.2, -0.5, 10.1}, {6, 3.4, -5.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 3.9991e-16
    {false, {-0.3, -2, -4.7}, {0.7, -2.5, 1}, {-0.16, -2.5, -4.5}, {0.7, -2.5, 1}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 1.6724e-16
    {false, {-4, -2.4, -2.2}, {-0.1, -0.7, -0.5}, {-4.03, -2.61, -2.35}, {-0.3, -2.1, -1.5}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 2.1865e-16
    {false, {0.7, -3.1, 4.8}, {-2.8, 2.7, -1.3}, {5.46, -7.69, 7.01}, {-5.6, 5.4, -2.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 4.8425e-16
    {false, {4.9, 0.5, 2.3}, {0, 1.9, 1.2}, {4.9, -2.73, 0.26}, {0, -0.95, -0.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: identical 0
    {true, {-3.8, -0.6, -4.1}, {-5, -2.9, -3.5}, {-5.6, -4.05, -3.2}, {-1.2, -2.3, 0.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.50747
    {false, {2.2, -2.1, 1.1}, {-0.6, 0.4, -0.3}, {2.92, -2.58, 1.46}, {-1.8, 1.2, -0.9}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {false, {3.2, 2.1, -0.5}, {1.9, 2.6, 0.7}, {6.24, 6.26, 0.62}, {0.95, 1.3, 0.35}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 3.3009e-16
    {false, {-0.1, 3.8, -1.2}, {-2.5, 1.9, -2.8}, {-3.85, 6.65, -5.4}, {-6.25, 4.75, -7}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 5.9712e-16
    {false, {0.4, -1.7, -2.5}, {1, 2, 0}, {0.7, -1.1, -2.5}, {-2, -4, 0}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, false},  // literal: identical 0
    {true, {-3.1, 3.8, -0.6}, {-5.8, 1.1, 2.1}, {0.68, 7.58, -4.38}, {-8.1, -8.1, 8.1}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {true, {-2.1, -3.1, 0.3}, {-1.5, -5.7, -0.2}, {-1.98, -3.62, 0.2}, {-0.6, 2.6, 0.5}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: skew 0.03638
    {false, {-2.4, 4.3, 3.8}, {-2.7, -2, -0.3}, {-4.56, 2.7, 3.56}, {-5.4, -4, -0.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 1.6455e-16
    {false, {2.6, -4.4, 4.2}, {1.6, 2.8, 0.6}, {3.08, -3.56, 4.38}, {0.8, 1.4, 0.3}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: parallel 3.6453e-16
    {true, {-1, -2.8, -4.8}, {-1.8, -4.8, -4}, {-1.08, -3, -4.72}, {-1.6, -4, 1.6}, LineRelation::Identical, 0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0, true},  // literal: intersecting 0
    {false, {-4.5, -4.3, 1.7}, {2.9, -2.1, -1}, {-1, -1, -4.8}, {-0.7, -1.7, -1.7}, LineRelation::Skew, 7.646035043337863, {-2.5480984533930022, -5.713445947542999, 1.0269305011700007}, {-0.9096525715066089, -0.7805848165160504, -4.58058481651605}, 69.63114616601236, false},  // literal: skew 7.646
    {false, {-1.1, -3.2, -3.7}, {0.5, 1.1, -0.8}, {-3.9, 2.5, 4.4}, {-1.9, -2.8, 1.6}, LineRelation::Skew, 9.972423770377402, {-5.2786676463384765, -12.393068821944649, 2.9858682341415625}, {-9.603722752877786, -5.905486162135684, 9.203134949791819}, 168.22651977256885, false},  // literal: skew 9.9724
    {true, {2.7, 1, -0.1}, {-0.2, 4, 0}, {1.1, -0.9, -5}, {-1, -2.3, 2.7}, LineRelation::Skew, 5.052982492891455, {3.3268721364900267, 0.35151158294135165, -0.12161628056862162}, {0.5060171380552587, -2.2661605824729047, -3.3962462727491984}, 104.03490222478655, false},  // literal: skew 5.053
    {false, {2.2, 1.9, 1.1}, {-0.8, -0.7, 2.7}, {4.1, 2.8, -0.3}, {0, -0.9, 0.9}, LineRelation::Skew, 1.4796600756234317, {2.812121212121212, 2.4356060606060606, -0.9659090909090909}, {4.1, 2.9507575757575757, -0.45075757575757575}, 34.05204295580911, false},  // literal: skew 1.4797
    {true, {4.7, -4.7, 2.6}, {5.5, -4.5, 5.2}, {-3.7, -2.6, 4.3}, {-0.2, 1, 2.5}, LineRelation::Skew, 4.068339294526037, {0.07963369963369964, -5.855091575091575, -12.416190476190476}, {-2.4434432234432233, -8.882783882783883, -11.406959706959707}, 27.373298890373082, false},  // literal: skew 4.0683
    {true, {-2.4, 1.1, 2.4}, {-5.4, 3.9, 3.8}, {-1.8, -4.9, -4.5}, {-1.6, 2.8, -1.4}, LineRelation::Skew, 5.606776643847695, {4.263731894348196, -5.11948310139165, -0.709741550695825}, {0.2223800056802045, -8.439165009940357, -2.7304174950298212}, 45.52315930985217, false},  // literal: skew 5.6068
    {true, {-1.1, -4.4, 4.3}, {1.4, -1.5, 6.9}, {-3.7, 2, -0.7}, {1.7, -2.6, -1.3}, LineRelation::Skew, 6.990229390774898, {-2.457954256229024, -5.975226937225668, 2.887727573521815}, {-0.9741501477467053, -2.1689468328579804, -2.78447341642899}, 115.33856558794078, false},  // literal: skew 6.9902
    {false, {-3, -1.9, -2.9}, {2.1, -2.4, 0.5}, {-1.6, 4.7, -1.6}, {2.2, 0.4, -3}, LineRelation::Skew, 5.6041358189391, {-5.6088381921390456, 1.0815293624446232, -3.5211519505092963}, {-2.3076734384028823, 4.571332102108567, -0.6349907658142513}, 79.69801034391388, false},  // literal: skew 5.6041
    {true, {1.1, -1.7, 3.9}, {-1.8, -0.9, 6.4}, {-4.8, 0.7, -0.3}, {-1.1, -2.5, 0.6}, LineRelation::Skew, 7.194346039436899, {-0.7617521232560477, -1.186413207377642, 5.504958726944869}, {-5.32846920066649, -0.5010663651511121, -0.011744072363733088}, 75.76347806278895, false},  // literal: skew 7.1943
    {true, {-1.4, -1.2, -2.8}, {-0.9, -1.5, -1.5}, {-0.7, 2.1, 4.2}, {2.6, 1.4, -0.6}, LineRelation::Skew, 4.9756154568975175, {0.6787953795379538, -2.4472772277227723, 2.6048679867986797}, {-1.2223597359735974, 1.8187293729372938, 4.320544554455446}, 88.66533901244512, false},  // literal: skew 4.9756
    {false, {1.1, -0.4, 3.8}, {-0.2, 1.3, -1.7}, {-0.7, -4.7, -2.1}, {-0.8, -1.6, 2.7}, LineRelation::Skew, 7.142058557853532, {1.0733418807633512, -0.22672222496178313, 3.5734059864884857}, {-1.2141870900932, -5.7283741801864, -0.36461857093545047}, 159.24925041916202, false},  // literal: skew 7.1421
    {false, {2.6, -3, 0.8}, {1.5, 2.7, -0.2}, {-3.5, -4.7, -1.1}, {2.4, 2.4, -1.8}, LineRelation::Skew, 4.991627738357313, {0.8660519884470118, -6.121106420795379, 1.0311930682070651}, {-2.974516774050211, -4.174516774050211, -1.4941124194623416}, 28.60278965031991, false},  // literal: skew 4.9916
    {false, {1.3, 3.4, -3.6}, {-0.8, -0.3, 2.3}, {-2.3, 1.3, -1.6}, {0.9, 0.2, -1.1}, LineRelation::Skew, 1.5065012619232419, {2.7891702996332435, 3.9584388623624664, -7.881364611445575}, {2.9520863608054806, 2.467130302401218, -8.019216663206699}, 160.04003178225443, false},  // literal: skew 1.5065
    {true, {0.9, -3.3, -2.9}, {-1.6, -3, -2.6}, {-2.9, -1.3, -4.5}, {2.1, 2.2, -2}, LineRelation::Skew, 0.7672035608488627, {-4.484903212075233, -2.653811614550972, -2.253811614550972}, {-4.611548984404769, -3.093051316995472, -2.8699533481859345}, 124.21373831091833, false},  // literal: skew 0.7672
    {true, {2.1, 4.5, -3.2}, {3.7, 6.7, -5.6}, {2.5, -1.6, 3.9}, {2, -0.8, 1.5}, LineRelation::Skew, 0.44684134668356024, {-1.0660194310217332, 0.1467232823451169, 1.5490291465325998}, {-0.9995279443020785, -0.20018882227916862, 1.2753540417734412}, 103.11099461211363, false},  // literal: skew 0.44684
    {false, {-1, 1.2, -2.5}, {0.1, 0.5, -1.2}, {-2.5, -2.6, -4}, {-1.9, 3, -2.2}, LineRelation::Skew, 4.033333333333333, {-0.8835555555555555, 1.7822222222222222, -3.8973333333333335}, {-3.5724444444444443, -0.9066666666666666, -5.241777777777778}, 43.51213247117222, false},  // literal: skew 4.0333
    {true, {-0.3, 2.2, 5}, {-2.3, 5, 4.6}, {-3, 2.1, 1.7}, {-1.8, -0.1, 1.7}, LineRelation::Skew, 3.72788064002759, {-1.5440399098191586, 3.941655873746822, 4.751192018036169}, {-3.698345085623831, 2.0612030507986763, 2.359548136422507}, 72.08778517295839, false},  // literal: skew 3.7279
    {true, {-4.2, 4.2, 2.1}, {-3.6, 3.9, 1.8}, {2.1, -1.5, -2.8}, {2, 0, -1.6}, LineRelation::Skew, 2.319310242291876, {5.232, -0.516, -2.616}, {3.92, -1.5, -4.256}, 26.797257587642992, false},  // literal: skew 2.3193
    {false, {-0.8, -2, 4.1}, {-2.3, 1.1, -1.1}, {-3.2, 1.1, -1.4}, {-2.2, 0.6, -0.9}, LineRelation::Skew, 3.3538066492219816, {-16.400586443259712, 5.461150038080731, -3.3611500380807313}, {-15.434714394516375, 4.436740289413557, -6.405110434120335}, 9.69088042070588, false},  // literal: skew 3.3538
    {false, {4.5, -3.8, 2.7}, {0.9, -0.8, -2.4}, {0.7, 2.7, 2.7}, {0.1, 2.8, 0.6}, LineRelation::Skew, 4.229629584651316, {4.367905670971364, -3.6825828186412126, 3.052251544076362}, {0.4893655249859629, -3.1977653003930375, 1.4361931499157776}, 117.81455155839427, false},  // literal: skew 4.2296
    {true, {2.7, 2.1, 2.4}, {5.2, 3.4, 4.6}, {1.9, 1.2, -4.1}, {0.7, -1.3, -1.5}, LineRelation::Skew, 3.1734607856627712, {0.32425245783623674, 0.8646112780748432, 0.30934216289588834}, {0.7494984582959291, 3.33664572030756, -1.6346395534912768}, 115.50587622918374, false},  // literal: skew 3.1735
    {true, {0.7, -4.7, -4.1}, {1.4, -5.5, -1.6}, {-3.7, 2.8, -1.3}, {1.6, -1.3, -1.3}, LineRelation::Skew, 2.9070711823885866, {0.1317176681336769, -4.05053447786706, -6.129579756665439}, {2.041386336405692, -1.8648763983296248, -5.964876398329625}, 99.47565558046557, false},  // literal: skew 2.9071
    {true, {4.3, -2.5, -2.4}, {3.9, -5.3, -4.5}, {-2.7, -2.2, -0.8}, {-2.1, 3, 2.5}, LineRelation::Skew, 0.537603554334868, {3.1806239007567174, -10.335632694702978, -8.276724521027234}, {3.222728439184072, -10.661040627405818, -7.850867189504847}, 145.09568846557463, false},  // literal: skew 0.5376
    {true, {-0.6, -1.7, 2.2}, {0, -4.4, 2.7}, {3.8, 4.9, 2.5}, {2.5, -2.6, -1.7}, LineRelation::Skew, 5.195197484984323, {-2.287466363986218, 5.89359863793798, 0.7937780300114853}, {1.4570055000591484, 7.3367142799384855, 4.093236259959779}, 46.81487304423867, false},  // literal: skew 5.1952
    {true, {1, 3.1, -4.4}, {2.3, 1.2, -3.7}, {2, -0.7, -2.7}, {0, -2.3, 0.6}, LineRelation::Skew, 0.527578039569016, {2.0793324052654207, 1.5225141769197699, -3.818821012549389}, {2.0, 1.6541722111900423, -3.314131881180011}, 33.1255298808732, false},  // literal: skew 0.52758
    {false, {0.9, -4.7, 4}, {-1.3, 1.3, -0.4}, {-0.5, -4.1, 0.4}, {-1.1, 2.5, 1.4}, LineRelation::Skew, 0.9786761676458557, {-2.7760548239720504, -1.0239451760279494, 2.8689062080085996}, {-2.0939801128728837, -0.4773179252889008, 2.4287019618382155}, 44.48279995326938, false},  // literal: skew 0.97868
    {true, {4, -3.4, 4.4}, {1.6, -1.6, 2.2}, {2.5, 3.8, -4.6}, {-2.8, 2.7, 1.7}, LineRelation::Skew, 5.338760467839366, {-3.5323939824786943, 2.2492954868590207, -2.504694483938803}, {-0.0274304639144538, 6.237165090203224, -3.0654886469090816}, 60.23495849925815, false},  // literal: skew 5.3388
    {true, {3.4, -0.4, -1.1}, {3.7, -1.5, -1.7}, {0.9, -2.7, 3.3}, {-1.1, 0, 1.8}, LineRelation::Skew, 0.27974395778405425, {4.023332530700698, -2.6855526125692273, -2.3466650614013966}, {4.261714423308452, -2.7, -2.200987238141103}, 121.25059900815249, false},  // literal: skew 0.27974
};

// Turns the relation into a word, so that a failed comparison prints "skew" against "parallel" and
// not two bare enum values. The table test and the worked cases both compare through it.
const char* Name(LineRelation r) {
    // There is no default branch, which lets compilers that check switches over enums warn when a
    // relation is added without a name.
    switch (r) {
    case LineRelation::Identical: return "identical";
    case LineRelation::Parallel: return "parallel";
    case LineRelation::Skew: return "skew";
    case LineRelation::Intersecting: return "intersecting";
    }
    // Reached only by a value outside the four relations. The text equals none of the names above,
    // so such a result fails the comparison with a row.
    return "?";
}

// The scale of a row: the largest absolute value among its twelve numbers, but at least 1. The
// tolerances of the table test are multiplied by it, since rounding errors grow with the numbers
// that go in. The first row has 10.4 as its largest number and so allows 1.04e-8.
double Size(const PairCase& c) {
    // The starting value is the lower limit, so a row with only small numbers keeps a tolerance of
    // 1e-9 instead of one shrinking towards zero.
    double s = 1;
    for (const Vec3* a : {&c.P, &c.Second, &c.Q, &c.v})
        for (double x : *a) s = std::max(s, std::fabs(x));
    return s;
}

// Forms the direction of the first line, lets RelateLines judge the pair and compares the result
// in steps: relation and distance for each row, the common point and the angle for meeting lines,
// and the two feet where they are defined. The checks do not stop the loop, so one run reports all
// rows that differ.
TEST(LinePairRelation, MatchesTheExactRelationOfEveryPair) {
    for (const PairCase& c : kPairs) {
        // Names the form of the first line and the two points P and Q, which is enough to find the
        // row in the table.
        SCOPED_TRACE(testing::Message() << (c.TwoPoints ? "two points " : "point-direction ") << c.P[0] << " "
                                        << c.P[1] << " " << c.P[2] << " / " << c.Q[0] << " " << c.Q[1] << " "
                                        << c.Q[2] << (c.Misjudged ? " (misjudged by exact zeros)" : ""));
        // The direction of a line through two points is their difference in doubles, as the window forms it.
        const Vec3 u = c.TwoPoints ? Vec3{c.Second[0] - c.P[0], c.Second[1] - c.P[1], c.Second[2] - c.P[2]} : c.Second;
        // A direction formed from two points already carries the rounding of the subtraction,
        // while v goes in as written. Both lines can thus be slightly off their decimal values,
        // and the relation still has to come out as the exact one.
        const LinePairOutcome out = RelateLines(c.P, u, c.Q, c.v);
        // Compared without tolerance, and this is the check that matters for meeting lines: a pair
        // taken as skew at a distance of 4.6e-16 would pass the distance check below, as that is
        // far inside its limit.
        EXPECT_STREQ(Name(out.Relation), Name(c.Relation));
        // Taken from the input and not from the result. Lines at a small angle can have feet far
        // outside the input: the skew row with an angle of 9.69 degrees has its first foot at x =
        // -16.4 while its largest input is 4.1, and the limit remains 4.1e-9.
        const double size = Size(c);
        // Also catches a wrong relation by its number where the lines are parallel: the first
        // parallel row is 1.9103 apart, against the 1.775 noted in its comment for exact-zero
        // tests.
        EXPECT_NEAR(out.Distance, c.Distance, 1e-9 * size);
        // Only meeting lines have a common point and an angle to compare. Intersection has no
        // column of its own in the table; it is held against FootFirst, which contains the common
        // point in these rows.
        if (c.Relation == LineRelation::Intersecting) {
            // The index after the check tells which coordinate failed: 0 for x, 1 for y, 2 for z.
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(out.Intersection[k], c.FootFirst[k], 1e-9 * size) << k;
            // The limit is not multiplied by the size, because scaling a scene leaves its angles
            // as they are.
            EXPECT_NEAR(out.AngleDegrees, c.Angle, 1e-9);
        }
        // For meeting lines both feet have to coincide with the common point; for skew lines they
        // are two different points. The other two relations are left out, as any point of the line
        // could serve as a foot there.
        if (c.Relation == LineRelation::Intersecting || c.Relation == LineRelation::Skew) {
            for (int k = 0; k < 3; ++k) {
                // Each foot is held against its own column, so feet given in exchanged order fail.
                // In the row with distance 4.0333 they are (-0.8836, 1.7822, -3.8973) and
                // (-3.5724, -0.9067, -5.2418). They differ by (-2.6889, -2.6889, -1.3444), whose
                // length sqrt(16.2678) is that distance again.
                EXPECT_NEAR(out.FootFirst[k], c.FootFirst[k], 1e-9 * size) << k;
                EXPECT_NEAR(out.FootSecond[k], c.FootSecond[k], 1e-9 * size) << k;
            }
        }
    }
}

// The worked cases of the dialog, the scene and the common perpendicular.
struct WorkedCase {
    // Says in words what the case shows and serves as its trace text.
    const char* Name;
    // Here u is a direction in every row; the form with two points does not occur, so the values
    // go to RelateLines unchanged.
    Vec3 P, u, Q, v;
    LineRelation Relation;
    double Distance;
    // Empty braces give zero vectors. They stand in the identical and parallel rows, where the
    // feet are not compared.
    Vec3 FootFirst, FootSecond;
    // In degrees, and compared for meeting lines only. The 0 in the skew rows is a filler and not
    // their angle: the lines of "skew at 2" have perpendicular directions.
    double Angle;
};

// Small numbers that can be followed on paper. "parallel at 5" is the 3-4-5 triangle across the x
// axis. In the skew case with sqrt(6) the cross product of the directions is (1, -1, -2) with
// length sqrt(6); its product with Q - P = (0, 0, 3) is -6, and 6 / sqrt(6) = sqrt(6). The second
// foot is reached at -1 times v: (0, 0, 3) - (1, -1, 1) = (-1, 1, 2).
const WorkedCase kWorked[] = {
    {"one line twice", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, LineRelation::Identical, 0, {}, {}, 0},
    {"congruent, opposite directions", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {-1, 0, 0}, LineRelation::Identical, 0, {}, {}, 0},
    {"parallel at 5", {0, 0, 0}, {1, 0, 0}, {0, 3, 4}, {1, 0, 0}, LineRelation::Parallel, 5, {}, {}, 0},
    {"skew at 2", {0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {0, 1, 0}, LineRelation::Skew, 2, {0, 0, 0}, {0, 0, 2}, 0},
    {"perpendicular, meeting in (4/2/3)", {1, 2, 3}, {1, 0, 0}, {4, 0, 3}, {0, 1, 0}, LineRelation::Intersecting, 0,
     {4, 2, 3}, {4, 2, 3}, 90},
    {"obtuse angle", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 1, 0}, LineRelation::Intersecting, 0, {0, 0, 0}, {0, 0, 0}, 135},
    {"parallel in the x-y plane, meeting in (1/1/1)", {0, 0, 0}, {1, 1, 1}, {0, 0, 1}, {1, 1, 0},
     LineRelation::Intersecting, 0, {1, 1, 1}, {1, 1, 1}, std::acos(2 / std::sqrt(6.0)) * 180 / 3.14159265358979323846},
    {"skew, feet (0/0/0) and (-1/1/2)", {0, 0, 0}, {1, 1, 0}, {0, 0, 3}, {1, -1, 1}, LineRelation::Skew,
     std::sqrt(6.0), {0, 0, 0}, {-1, 1, 2}, 0},
    {"skew, perpendicular (0/0/1) to (0/0/0)", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}, LineRelation::Skew, 1,
     {0, 0, 0}, {0, 0, 1}, 0},
};

// Goes through the same comparisons as the table test, but with a fixed limit of 1e-12: no number
// in these rows exceeds 5, so no scaling by size is needed and the limit can be much tighter.
TEST(LinePairRelation, WorkedCases) {
    for (const WorkedCase& c : kWorked) {
        SCOPED_TRACE(c.Name);
        const LinePairOutcome out = RelateLines(c.P, c.u, c.Q, c.v);
        EXPECT_STREQ(Name(out.Relation), Name(c.Relation));
        EXPECT_NEAR(out.Distance, c.Distance, 1e-12);
        // The three named meeting points can be checked by hand. For (4/2/3) the first line takes
        // 3 steps of (1, 0, 0) from (1, 2, 3) and the second takes 2 steps of (0, 1, 0) from (4,
        // 0, 3).
        if (c.Relation == LineRelation::Intersecting) {
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(out.Intersection[k], c.FootFirst[k], 1e-12);
            // One expected angle, acos(2 / sqrt(6)), about 35.26 degrees, is itself computed in
            // doubles, so a small allowance is needed here.
            EXPECT_NEAR(out.AngleDegrees, c.Angle, 1e-9);
        }
        // In "skew, perpendicular (0/0/1) to (0/0/0)" the point Q = (0, 1, 1) is not itself the
        // foot. One step back along v leads to (0, 0, 1), which shows that the feet are really
        // computed and not just taken from the given points.
        if (c.Relation == LineRelation::Intersecting || c.Relation == LineRelation::Skew) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(out.FootFirst[k], c.FootFirst[k], 1e-12);
                EXPECT_NEAR(out.FootSecond[k], c.FootSecond[k], 1e-12);
            }
        }
    }
}

// Whether something counts as zero has to be judged relative to the input. In the first pair an
// offset of 0.001 stands beside a coordinate of 1000, a ratio of 1e-6, and must not be rounded
// away. In the last pair the lines lie in the plane z = 0 and their directions differ by a ratio
// of 1e-6 as well; they do meet, though only at x = -1000000, where 1 - 1000 * 0.001 = 0.
TEST(LinePairRelation, ToleranceFollowsTheSizeOfTheInput) {
    // A genuine small offset of a large scene stays skew, and the same
    // offset of a scene a million times smaller too.
    EXPECT_EQ(RelateLines({1000, 0, 0}, {1, 0, 0}, {0, 500, 0.001}, {0, 1, 0}).Relation, LineRelation::Skew);
    // Directions and offset are all 0.001 here, so the cross product of the directions is only
    // 0.000001. A fixed limit above that would take these perpendicular directions for parallel,
    // although the offset is as large as the rest of the scene.
    EXPECT_EQ(RelateLines({0, 0, 0}, {0.001, 0, 0}, {0, 0, 0.001}, {0, 0.001, 0}).Relation, LineRelation::Skew);
    // Directions that differ by 1e-6 of their length are not parallel.
    EXPECT_EQ(RelateLines({0, 0, 0}, {1000, 0, 0}, {0, 1, 0}, {1000, 0.001, 0}).Relation, LineRelation::Intersecting);
}

// The arguments are point and direction of the first line, then point and direction of the second.
// In the first call (t, 0, t) = (1 + s, 0, -s) gives t = 0.5 and s = -0.5. The last call has
// directions of different length, (0, 0, 1) and (0, 0, 2), so parallel has to be recognised by
// more than equal vectors, and the result is empty.
TEST(LinePairRelation, IntersectSpaceLinesOfTwoMeetingLines) {
    // Both lines in the plane y = 0: the point (0.5/0/0.5).
    const std::optional<Vec3> r = IntersectSpaceLines({0, 0, 0}, {1, 0, 1}, {1, 0, 0}, {1, 0, -1});
    // Fatal, because the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(r.has_value());
    // At 0.5 neighbouring doubles are about 1.1e-16 apart, so the limit leaves room for roughly
    // nine of these steps and no more.
    EXPECT_NEAR((*r)[0], 0.5, 1e-15);
    EXPECT_NEAR((*r)[1], 0, 1e-15);
    EXPECT_NEAR((*r)[2], 0.5, 1e-15);
    // The perpendicular through the foot (-1/1/2) meets the first line in the origin.
    const std::optional<Vec3> f = IntersectSpaceLines({-1, 1, 2}, {1, -1, -2}, {0, 0, 0}, {1, 1, 0});
    // This takes up the skew worked case with the feet (0/0/0) and (-1/1/2). The direction (1, -1,
    // -2) is the cross product of its two directions, and one step of it from (-1, 1, 2) leads to
    // the origin, which lies on the first line.
    ASSERT_TRUE(f.has_value());
    // The expected point is the origin, so one absolute limit serves all three coordinates; a
    // limit relative to an expected 0 would allow no deviation.
    for (double x : *f) EXPECT_NEAR(x, 0, 1e-15);
    // Parallel directions meet nowhere.
    EXPECT_FALSE(IntersectSpaceLines({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 2}).has_value());
}

}  // namespace
}  // namespace kv
