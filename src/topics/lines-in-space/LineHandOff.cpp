/*
 * Turns the six numbers of a line into its two scene points and takes a view cube edge from the
 * largest magnitude met on the way.
 */
#include "topics/lines-in-space/LineHandOff.h"

#include <cmath>

namespace kv {

double LineSceneExtent(double E0) {
    return static_cast<double>(static_cast<long long>(std::trunc(std::fabs(E0 + 1)))) + 1;
}

LineSceneData LineSceneOf(bool twoPoints, const std::array<double, 3>& first, const std::array<double, 3>& second) {
    LineSceneData d;
    double e0 = std::fabs(first[0]);
    for (int k = 0; k < 3; ++k) {
        d.Line[k] = first[k];
        if (twoPoints) {
            d.Line[3 + k] = second[k];
            e0 = std::fmax(e0, std::fmax(std::fabs(first[k]), std::fabs(second[k])));
        } else {
            d.Line[3 + k] = static_cast<double>(static_cast<long double>(first[k]) + second[k]);
            // The sum bounds |P2| whatever the signs: 3 and -5 give P2 = -2 but E0 = 8, so an
            // extent of 10.
            e0 = std::fmax(e0, std::fabs(first[k]) + std::fabs(second[k]));
        }
    }
    d.Extent = LineSceneExtent(e0);
    return d;
}

}  // namespace kv
