// Draw orders of the object kinds.
#include "objects2d/drawing/DrawOrder.h"

#include <utility>

#include "graph2d/state/GraphWorkState.h"
#include "objects2d/editing/ObjectStore.h"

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

namespace {

// The store kind (block order) of a kind number 1..29, -1 for any other number.
int StoreKindOfNumber(std::uint8_t number) {
    for (int kind = 0; kind < kObjectKindCount; ++kind)
        if (kObjectKinds[kind].KindNumber == number) return kind;
    return -1;
}

// Swaps the grabbed record of the numbered kind with record `last` (the
// kind's last index when toLast, else 0) and the numbers of their names.
void SwapGrabbedRecord(std::uint8_t number, bool toLast) {
    const int kind = StoreKindOfNumber(number);
    if (kind < 0) return;
    WithObjectKind(kind, [kind, toLast](auto store) {
        const std::int32_t g = store.Grabbed;
        const std::int32_t n = toLast ? store.LastIndex : 0;
        const auto size = static_cast<std::int64_t>(store.Live.size());
        if (g < 0 || n < 0 || g > store.LastIndex || g >= size || n >= size || g == n) return;
        std::swap(store.Live[static_cast<std::size_t>(g)], store.Live[static_cast<std::size_t>(n)]);
        if (!ObjectNames) return;
        const QString nameG = ObjectEntry(kind, g), nameN = ObjectEntry(kind, n);
        const auto a = ObjectNames->indexOf(nameG), b = ObjectNames->indexOf(nameN);
        // The other commands keep names and records together; a name missing
        // from the list is left as it is.
        if (a >= 0) (*ObjectNames)[a] = nameN;
        if (b >= 0) (*ObjectNames)[b] = nameG;
    });
}

}  // namespace

void BringObjectToFront() {
    BackObjectKind = 0;
    if (FrontObjectKind < 1 || FrontObjectKind > 29) return;
    SwapGrabbedRecord(FrontObjectKind, true);
}

void SendObjectToBack() {
    FrontObjectKind = 0;
    if (BackObjectKind < 1 || BackObjectKind > 29) return;
    SwapGrabbedRecord(BackObjectKind, false);
}

void ResetDrawOrder() {
    ForEachObjectKind([](auto store) {
        for (std::int32_t i = 0; i <= store.LastIndex && static_cast<std::size_t>(i) < store.Live.size(); ++i)
            store.Live[static_cast<std::size_t>(i)].FrontMark = 0;
    });
    FrontObjectKind = 0;
    ForEachObjectKind([](auto store) {
        for (std::int32_t i = 0; i <= store.LastIndex && static_cast<std::size_t>(i) < store.Live.size(); ++i)
            store.Live[static_cast<std::size_t>(i)].BackMark = 0;
    });
    BackObjectKind = 0;
}

}  // namespace kv
