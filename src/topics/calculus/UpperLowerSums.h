// The calculations of the "Upper and lower sums" window without its
// controls: the two sums of n rectangles under f and the lines it lists.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

struct RectangleSums {
    long double Upper = 0;   // O: each rectangle as high as the larger end value
    long double Lower = 0;   // U: as high as the smaller one
};

// n rectangles of the width |a - b| / n, the first starting at a. The term
// must have passed the formula check; n must be positive.
RectangleSums SumRectangleAreas(const QString& term, int n, long double a, long double b);

// The lines of the sums' result list: O, U, their mean and their difference.
QStringList RectangleSumLines(const RectangleSums& sums);

// The line of the oriented area; OVERFLOW from 120000 on.
QString OrientedAreaLine(long double area);

}  // namespace kv
