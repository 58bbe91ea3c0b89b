// The functions of the 3D integrals window in the 3D picture's description
// block: which lines, in which colours and at which offsets, and how they
// are placed.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "view3d/engine/SceneLegend.h"

namespace kv {

struct IntegralsDescription {
    enum class Placing : std::uint8_t {
        None,             // nothing to write
        Single,           // one line centred on its own width
        CentredBlock,     // the lines start where the widest is centred
        AlignedOnFirst,   // the lines start where the first is centred
    };
    Placing How = Placing::None;
    std::vector<SceneLegendLine> Lines;
};

// kind: 1 explicit, 2 parametric, 3 polar; shown: 1, 2 or 3 as the radio
// buttons "f1", "f2" and "both" of the explicit form; upper and lower the
// texts of the two function edits, trimmed.
IntegralsDescription DescribeIntegrals(int kind, int shown, const QString& upper, const QString& lower,
                                       TColor color1, TColor color2);

}  // namespace kv
