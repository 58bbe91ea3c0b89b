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

// The commands "Bring object in front" and "Set object behind" of the
// object context menu. They act on the grabbed object of the kind whose
// number FrontObjectKind (resp. BackObjectKind) holds and clear the other
// variable; none of them repaints.
// BringObjectToFront swaps the grabbed record with the kind's last record,
// SendObjectToBack with its first; the two names in ObjectNames swap their
// numbers in place, so each object keeps its place in the list and its name
// follows its record. A kind number outside 1..29 changes nothing else.
void BringObjectToFront();
void SendObjectToBack();
// Clears both draw-order marks of every record and FrontObjectKind and
// BackObjectKind.
void ResetDrawOrder();

}  // namespace kv
