// The curves of "Polynomials I".
#include "topics/algebra/PolynomialsIGraph.h"

#include "graph2d/painters/CurveSources.h"
#include "topics/algebra/AlgebraGraphValues.h"

namespace kv {

long double PolynomialsIValue(int degree, int derivative, long double x, bool& defined) {
    defined = degree >= 1 && degree <= 5 && derivative >= 0 && derivative <= 2;
    if (!defined) return 0;
    long double sum = 0;
    for (int i = 0; i <= degree; ++i) {
        const int power = degree - i;
        if (power < derivative) continue;
        long double factor = PolyCoefficients[i];
        for (int k = 0; k < derivative; ++k) factor *= power - k;
        sum += factor * GeneralPower(x, power - derivative);
    }
    return sum;
}

}  // namespace kv
