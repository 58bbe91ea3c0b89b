// What the image steps of the round and cornered figures share: the record
// at an index of a kind's array, lengths scaled and points summed in
// extended precision, the four rim pickers of a circle, and the provenance
// of the record types that keep the five map parameters in
// OperationParams[2] .. [6].
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "objects2d/transform/AffineImages.h"

namespace kv::shape_images {

template <class R>
R* RecordAt(std::vector<R>& live, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= live.size()) return nullptr;
    return &live[static_cast<std::size_t>(index)];
}

// v * s, computed in extended precision and stored as a double.
inline double Scaled(double v, double s) { return static_cast<double>(static_cast<long double>(v) * s); }
inline double Sum(double a, double b) { return static_cast<double>(static_cast<long double>(a) + b); }

// The length factor of the map: k of the stretching and the similarity, m of the shearings.
inline double LengthFactor(const AffineMap& map) {
    return map.Operation == AffineOperation::ShearingX || map.Operation == AffineOperation::ShearingY ? map.M
                                                                                                        : map.K;
}

// The pickers right of, above, left of and below the centre at the radius,
// into four x and four y fields given by arrays (the records are packed, so
// they are written through their addresses).
inline void RimPickers(void* xs, void* ys, double cx, double cy, double r) {
    const double px[4] = {Sum(cx, r), cx, Sum(cx, -r), cx};
    const double py[4] = {cy, Sum(cy, r), cy, Sum(cy, -r)};
    std::memcpy(xs, px, sizeof px);
    std::memcpy(ys, py, sizeof py);
}

// As WriteAffineProvenance, for the records whose stretching factor,
// similarity factor, similarity angle and the two shearing factors lie in
// OperationParams[2] .. [6].
template <class R>
void WriteAffineProvenanceFromSecond(R& r, std::int32_t parent, const AffineMap& map) {
    WriteAffineProvenance(r, parent, map, 2);
}

}  // namespace kv::shape_images
