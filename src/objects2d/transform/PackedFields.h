// The records are packed, so their double fields are never bound to double
// references: a field is copied out and back through its address.
#pragma once
#include <cstring>

namespace kv::packed_fields {

inline double Load(const void* field) {
    double v;
    std::memcpy(&v, field, sizeof v);
    return v;
}
inline void Store(void* field, double v) { std::memcpy(field, &v, sizeof v); }
// Element i of a packed array of doubles.
inline void* Element(void* array, int i) { return static_cast<char*>(array) + i * sizeof(double); }

}  // namespace kv::packed_fields
