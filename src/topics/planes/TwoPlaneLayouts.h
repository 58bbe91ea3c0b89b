// The "Graph - Layout" items of the two-plane windows. The columns:
// LayoutActive, example, scaling, function term, hatching, object colours
// 1 to 3, frame fill, frame colour, frame on, coordinate axes, frame style,
// and what is reset afterwards (scaling, function term, hatching); -1 leaves
// a setting alone.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv::two_plane_layouts {

inline constexpr std::int64_t W = 0xFFFFFF, Y = 0x00FFFF, Blue = 0xFF0000, N = -1;

// Both planes in normal form.
inline constexpr std::array<PairLayoutRow, 8> kNormalForms{{
    {5, 1, 1, N, 0, W, W, Y, 0x808080, 0, 1, 0, 3, true, false, false},
    {6, 1, 1, N, 1, W, W, Y, 0x808080, 0, 1, 0, 3, true, false, true},
    {2, 1, 1, N, 1, Blue, W, Y, 0x808040, 0, 1, 0, 3, true, false, true},
    {2, 1, 1, N, 1, Blue, W, Y, 0x800000, 0, 1, 0, 3, true, false, true},
    {3, 2, 0, N, 0, W, W, Y, 0x008000, 0, 1, 1, 3, false, false, false},
    {4, 2, 0, N, 0, W, W, Y, 0x800000, 0xFFFFFF, 1, 0, 2, false, false, false},
    {5, 2, 1, N, 0, W, W, W, 0xFF0000, 0, 1, 1, 3, false, false, false},
    {1, 2, 0, N, 0, W, W, Y, 0xFF0000, 0, 0, 0, 0, false, false, false},
}};

// Both planes in coordinate form.
inline constexpr std::array<PairLayoutRow, 8> kCoordinateForms{{
    {5, 1, 1, N, 0, W, W, Y, 0x808080, 0, 1, 0, 3, true, false, false},
    {6, 1, 1, N, 1, W, W, Y, 0x808080, 0, 1, 0, 3, true, false, true},
    {2, 2, 1, N, 1, Blue, W, Y, 0x808040, 0, 1, 0, 3, true, false, true},
    {2, 2, 1, N, 1, Blue, W, Y, 0x800000, 0, 1, 0, 3, true, false, true},
    {3, 2, 0, N, 0, W, W, Y, 0x008000, 0, 1, 1, 3, false, false, false},
    {4, 2, 0, N, 0, W, W, Y, 0x800000, 0xFFFFFF, 1, 0, 2, false, false, false},
    {5, 2, 1, N, 0, W, W, W, 0xFF0000, 0, 1, 1, 3, false, false, false},
    {1, 2, 0, N, 1, W, W, Y, 0xFF0000, 0, 0, 0, 0, false, false, true},
}};

// Two point-direction planes, and the mixed pairs with a point-direction plane.
inline constexpr std::array<PairLayoutRow, 8> kWithPointDirection{{
    {5, 1, 1, N, 0, W, W, Y, 0x808080, 0, 1, 0, 3, true, false, false},
    {6, 1, 1, 1, 1, W, W, Y, 0x808080, 0, 1, 0, 3, true, true, true},
    {2, 2, 1, N, 0, W, W, Y, 0x808040, 0, 1, 0, 3, true, false, true},
    {2, 2, 1, N, 0, W, W, Y, 0x800000, 0, 1, 0, 3, true, false, true},
    {3, 2, 0, N, 0, W, W, Y, 0x008000, 0, 1, 1, 3, false, false, false},
    {4, 2, 0, 1, 1, W, W, N, 0x800000, 0xFFFFFF, 1, 0, 2, false, true, true},
    {5, 2, 1, 1, 0, W, W, N, 0xFF0000, 0, 1, 1, 3, false, true, false},
    {1, 2, 0, N, 1, W, N, N, 0xFF0000, 0, 0, 0, 0, false, false, true},
}};

// A plane in normal form with one in coordinate form.
inline constexpr std::array<PairLayoutRow, 8> kNormalWithCoordinate{{
    {5, 1, 1, N, 0, W, W, Y, 0x808080, 0, 1, 0, 3, true, false, false},
    {6, 1, 1, N, 1, W, W, Y, 0x808080, 0, 1, 0, 3, true, false, true},
    {2, 2, 1, N, 0, W, W, Y, 0x808040, 0, 1, 0, 3, true, false, true},
    {2, 2, 1, N, 0, W, W, Y, 0x800000, 0, 1, 0, 3, true, false, true},
    {3, 2, 0, N, 0, W, W, Y, 0x008000, 0, 1, 1, 3, false, false, false},
    {4, 2, 0, N, 1, W, W, N, 0x800000, 0xFFFFFF, 1, 0, 2, false, false, true},
    {5, 2, 1, N, 0, W, W, N, 0xFF0000, 0, 1, 1, 3, false, false, false},
    {1, 2, 0, N, 1, W, N, N, 0xFF0000, 0, 0, 0, 0, false, false, true},
}};

}  // namespace kv::two_plane_layouts
