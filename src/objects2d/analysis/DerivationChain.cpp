// The graphical analysis of an object's derivation.
#include "objects2d/analysis/DerivationChain.h"

#include <algorithm>
#include <initializer_list>

#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/GroupProperties.h"

namespace kv {

namespace {

// Linear search, meant for the short lists of kinds below.
bool IsOneOf(int kind, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The kinds whose records take the whole fill, and those that take the fill
// colour and the fill switch only.
bool TakesWholeFill(int kind) {
    return IsOneOf(kind, {kKindDRE, kKindREC, kKindVIE, kKindPLY, kKindKRE, kKindKRV, kKindKKO, kKindKDP, kKindKRA,
                          kKindKRS, kKindELL});
}
bool TakesFillSwitch(int kind) { return IsOneOf(kind, {kKindPKT, kKindPFE, kKindPFD, kKindPFO, kKindPUF}); }
// The kinds with a fill: both sets above and the two ranges.
bool HasFill(int kind) { return TakesWholeFill(kind) || TakesFillSwitch(kind) || kind == kKindBHO || kind == kKindBVE; }

// The member is chosen at compile time: HeadFilled wins where a record has both, and a record with
// neither is left alone.
template <class R>
void SetFilled(R& r, std::uint8_t filled) {
    if constexpr (requires { r.HeadFilled; }) r.HeadFilled = filled;
    else if constexpr (requires { r.Filled; }) r.Filled = filled;
}

// An index must pass both the store's last index and the real size of the array. The size is cast
// to a signed type, so a negative index is not compared as a huge unsigned one.
bool InArray(std::int64_t index, std::int32_t last, std::size_t size) {
    return index >= 0 && index <= last && index < static_cast<std::int64_t>(size);
}

}  // namespace

ChainProperties GroupChainProperties() {
    return {GroupLineColor, GroupLineStyle, GroupLineWidth, GroupFillColor, GroupFillPattern, GroupFilled};
}

std::vector<std::int32_t> DerivationChainOf(int kind, std::int32_t index) {
    return WithObjectKind(kind, [&](auto store) {
        std::vector<std::int32_t> chain;
        const auto& live = store.Live;
        if (!InArray(index, store.LastIndex, live.size())) return chain;
        // A record type without the mark counts as made by its dialog, so its walk ends after one
        // parent.
        auto origin = [&](std::int32_t i) {
            const auto& r = live[static_cast<std::size_t>(i)];
            if constexpr (requires { r.IsOriginObject; }) return r.IsOriginObject == 1;
            else return true;
        };
        auto parent = [&](std::int32_t i) -> std::int32_t {
            const auto& r = live[static_cast<std::size_t>(i)];
            if constexpr (requires { r.ParentIndex; }) return r.ParentIndex;
            else return 0;
        };
        // Object 0 with ParentIndex 0 enters through the loop instead, as its own parent, which
        // gives [0].
        if (index != 0) chain.push_back(index);
        // At least one parent is taken; a chain that runs in a circle
        // without an origin object ends after as many steps as the array
        // has records.
        std::int32_t current = index;
        // The bound allows live.size() + 1 passes, so a circle can put an index in the chain more
        // than once: 3 records without an origin mark yield up to 4 parents.
        for (std::size_t step = 0; step <= live.size(); ++step) {
            const std::int32_t p = parent(current);
            if (!InArray(p, store.LastIndex, live.size())) break;
            chain.push_back(p);
            current = p;
            if (origin(current)) break;
        }
        // Object 4 made by its dialog with ParentIndex 0 gives [4, 0], cut to [4] if object 0 is
        // an origin too. A derived object 7 with parent 4 keeps [7, 4], because origin(7) is
        // false.
        if (chain.size() == 2 && origin(chain[0]) && origin(chain[1])) chain.pop_back();
        return chain;
    });
}

void GiveChainProperties(int kind, std::int32_t index, const ChainProperties& p) {
    WithObjectKind(kind, [&](auto store) {
        if (!InArray(index, store.LastIndex, store.Live.size())) return;
        auto& r = store.Live[static_cast<std::size_t>(index)];
        if constexpr (requires { r.PenStyle; r.PenWidth; }) {
            r.Color = p.LineColor;
            r.PenStyle = p.LineStyle;
            r.PenWidth = p.LineWidth;
            // kKindBHO and kKindBVE are in neither set, so their fill stays untouched here,
            // although ResetPropertiesOfAllObjects clears their switch.
            if (TakesWholeFill(kind) || TakesFillSwitch(kind)) {
                if constexpr (requires { r.FillColor; }) r.FillColor = p.FillColor;
                SetFilled(r, p.Filled);
            }
            if (TakesWholeFill(kind)) {
                if constexpr (requires { r.FillStyle; }) r.FillStyle = p.FillPattern;
            }
        }
    });
}

void ResetPropertiesOfAllObjects() {
    ForEachObjectKind([](auto store) {
        if (store.Kind == kKindTEE || store.Kind == kKindTME) return;
        // Signed 64-bit arithmetic makes last = -1 for an empty array, which skips the loop; an
        // unsigned size would wrap.
        const std::int64_t last = std::min<std::int64_t>(store.LastIndex, static_cast<std::int64_t>(store.Live.size()) - 1);
        for (std::int64_t i = 0; i <= last; ++i) {
            auto& r = store.Live[static_cast<std::size_t>(i)];
            if constexpr (requires { r.PenStyle; r.PenWidth; }) {
                r.Color = 0;
                r.PenWidth = 1;
                r.PenStyle = 0;
                if (HasFill(store.Kind)) SetFilled(r, 0);
            }
        }
    });
}

// Works in two passes, because the second reads Hidden to tell which members are already shown;
// every object has to be hidden first.
void ShowChainAlone(int kind, const std::vector<std::int32_t>& rootFirst, const ChainProperties& properties) {
    ForEachObjectKind([](auto store) {
        const bool dropAuxLines = IsAnalysableKind(store.Kind) || store.Kind == kKindGPE;
        const std::int64_t last = std::min<std::int64_t>(store.LastIndex, static_cast<std::int64_t>(store.Live.size()) - 1);
        for (std::int64_t i = 0; i <= last; ++i) {
            auto& r = store.Live[static_cast<std::size_t>(i)];
            r.Hidden = 1;
            if constexpr (requires { r.HasAuxLines; })
                if (dropAuxLines) r.HasAuxLines = 0;
        }
    });
    WithObjectKind(kind, [&](auto store) {
        auto& live = store.Live;
        // DerivationChainOf returns the object first, so its result must be reversed for this
        // loop. With [4, 7] and 4 the parent of 7, object 4 is visible when 7 tests it; in the
        // order [7, 4] object 7 would get no auxiliary lines.
        for (std::int32_t member : rootFirst) {
            if (!InArray(member, store.LastIndex, live.size())) continue;
            auto& r = live[static_cast<std::size_t>(member)];
            // Cleared before the parent test, so a member that is its own parent passes that test.
            r.Hidden = 0;
            std::int32_t parent = 0;
            if constexpr (requires { r.ParentIndex; }) parent = r.ParentIndex;
            if (!InArray(parent, store.LastIndex, live.size()) || live[static_cast<std::size_t>(parent)].Hidden != 0)
                continue;
            if constexpr (requires { r.HasAuxLines; }) r.HasAuxLines = 1;
            GiveChainProperties(kind, member, properties);
        }
    });
}

}  // namespace kv
