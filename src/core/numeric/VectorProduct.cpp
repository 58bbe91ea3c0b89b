#include "core/numeric/VectorProduct.h"

#include <cmath>

namespace kv {

long double Vektorprodukt(const std::array<long double, 6>& V) {
    const long double x = V[1] * V[5] - V[2] * V[4];
    const long double y = V[2] * V[3] - V[0] * V[5];
    const long double z = V[0] * V[4] - V[1] * V[3];
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace kv
