// Draw orders of the object kinds.
#include "objects2d/drawing/DrawOrder.h"

namespace kv {

namespace {

enum : std::uint8_t {
    PLY = 1, PUF, PKT, TEE, TME, POL, LFO, PFO, GSE, STR, GPE, GTE, BHO, GHE, GVE,
    BVE, PFD, PFE, KRE, VIE, REC, ELL, DRE, KKO, KDP, KRV, KRS, KRA, KRB,
};

constexpr DrawOrder kDefaultOrder = {PUF, KRS, KRA, REC, DRE, VIE, KRE, PLY, KRV, KDP, KKO, ELL, POL, LFO, PFO,
                                     GHE, GVE, GSE, GPE, GTE, PFE, PFD, STR, KRB, BHO, BVE, PKT, TEE, TME};

// Three kinds have orders of their own instead of the rule.
struct OwnOrders {
    std::uint8_t kind;
    DrawOrder front, back;
};
constexpr OwnOrders kOwnOrders[] = {
    {TME,
     {PUF, KRS, KRA, REC, DRE, VIE, KRE, KRV, KDP, KKO, ELL, PLY, LFO, PFO, GHE,
      GVE, GSE, GPE, GTE, PFE, PFD, STR, KRB, BHO, BVE, PKT, TEE, POL, TME},
     {TME, PUF, KRS, KRA, REC, DRE, VIE, KRE, KRV, KDP, KKO, ELL, PLY, LFO, PFO,
      GHE, GVE, GSE, GPE, GTE, PFE, PFD, STR, KRB, BHO, BVE, PKT, TEE, POL}},
    {POL,
     {PUF, KRS, KRA, REC, DRE, PLY, VIE, KRE, KRV, KDP, KKO, ELL, LFO, PFO, GHE,
      GVE, GSE, GPE, GTE, PFE, PFD, STR, KRB, BHO, BVE, PKT, TEE, TME, POL},
     {POL, PUF, KRS, KRA, REC, DRE, PLY, VIE, KRE, KRV, KDP, KKO, ELL, LFO, PFO,
      GHE, GVE, GSE, GPE, GTE, PFE, PFD, STR, KRB, BHO, BVE, PKT, TEE, TME}},
    {GSE,
     {PUF, KRS, KRA, REC, DRE, VIE, KRE, KRV, KDP, KKO, ELL, POL, LFO, PFO, GHE,
      GVE, GTE, GPE, PLY, PFE, PFD, STR, KRB, BHO, BVE, PKT, TEE, TME, GSE},
     {GSE, PUF, KRS, KRA, REC, DRE, VIE, KRE, KRV, KDP, KKO, ELL, POL, LFO, PFO,
      GHE, GVE, GTE, GPE, PLY, PFE, PFD, STR, KRB, BHO, BVE, PKT, TEE, TME}},
};

// The default order with the chosen kind taken out and the polygons moved
// into its place, written from position `at` on.
void FillRest(DrawOrder& order, std::size_t at, std::uint8_t kind) {
    for (std::uint8_t k : kDefaultOrder) {
        if (k == PLY) continue;
        order[at++] = k == kind ? std::uint8_t{PLY} : k;
    }
}

}  // namespace

DrawOrder ObjectDrawOrder(std::uint8_t frontKind, std::uint8_t backKind) {
    const bool front = frontKind >= 1 && frontKind <= 29;
    const bool back = !front && backKind >= 1 && backKind <= 29;
    if (!front && !back) return kDefaultOrder;
    const std::uint8_t kind = front ? frontKind : backKind;
    for (const OwnOrders& own : kOwnOrders)
        if (own.kind == kind) return front ? own.front : own.back;
    DrawOrder order{};
    if (front) {
        FillRest(order, 0, kind);
        order[28] = kind;
    } else {
        order[0] = kind;
        FillRest(order, 1, kind);
    }
    return order;
}

}  // namespace kv
