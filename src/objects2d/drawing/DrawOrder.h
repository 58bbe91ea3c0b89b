// The order in which the object kinds are drawn: a fixed default, changed by
// the kind brought to the front or set behind from the object context menu.
// Kinds are numbered 1..29 as the draw-order commands number them.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

// The three-letter codes of the kind numbers 1..29 (index 0 unused).
inline constexpr const char* kDrawKindCodes[30] = {
    "",    "PLY", "PUF", "PKT", "TEE", "TME", "POL", "LFO", "PFO", "GSE", "STR", "GPE", "GTE", "BHO", "GHE",
    "GVE", "BVE", "PFD", "PFE", "KRE", "VIE", "REC", "ELL", "DRE", "KKO", "KDP", "KRV", "KRS", "KRA", "KRB",
};

using DrawOrder = std::array<std::uint8_t, 29>;

// The kinds in drawing order, first drawn first: the front order of
// frontKind when it is 1..29, otherwise the back order of backKind when that
// is 1..29, otherwise the default order.
DrawOrder ObjectDrawOrder(std::uint8_t frontKind, std::uint8_t backKind);

}  // namespace kv
