#include "objects2d/mouse/GroupDrag.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Every member as it lay at the press, and a way to write it back moved.
struct GroupMember {
    std::function<void(double dx, double dy, std::int32_t dpx, std::int32_t dpy)> Move;
};

std::vector<GroupMember>* groupMembers = nullptr;
double refWorldX = 0, refWorldY = 0;
std::int32_t refPixelX = 0, refPixelY = 0;

std::vector<GroupMember>& Members() {
    static std::vector<GroupMember> members;
    groupMembers = &members;
    return members;
}

// Adds d to the first n values of an array field of a packed record, in place.
#define KV_SHIFT(values, n, d)                                  \
    do {                                                        \
        for (int i_ = 0; i_ < (n); ++i_) (values)[i_] += (d);   \
    } while (0)

// The record moved by (dx, dy) world units and (dpx, dpy) pixels: every point
// and picker the kind moves as a whole.
template <class R>
void Translate(R& r, double dx, double dy, std::int32_t dpx, std::int32_t dpy) {
    if constexpr (requires { r.MainPointX; }) {
        r.MainPointX += dx;
        r.MainPointY += dy;
        r.MainPickerX += dpx;
        r.MainPickerY += dpy;
    }
    if constexpr (requires { r.SidePointsX; }) {
        KV_SHIFT(r.SidePointsX, static_cast<int>((sizeof(r.SidePointsX) / sizeof(r.SidePointsX[0]))), dx);
        KV_SHIFT(r.SidePointsY, static_cast<int>((sizeof(r.SidePointsY) / sizeof(r.SidePointsY[0]))), dy);
        for (std::size_t i = 0; i + 1 < (sizeof(r.SidePickers) / sizeof(r.SidePickers[0])); i += 2) {
            r.SidePickers[i] += dpx;
            r.SidePickers[i + 1] += dpy;
        }
    }
    if constexpr (requires { r.PickerPixels; }) {
        KV_SHIFT(r.PickerX, 2, dx);
        KV_SHIFT(r.PickerY, 2, dy);
        for (int i = 0; i < 4; i += 2) {
            r.PickerPixels[i] += dpx;
            r.PickerPixels[i + 1] += dpy;
        }
    }
    if constexpr (requires { r.PassPointX; }) {
        KV_SHIFT(r.PassPointX, 3, dx);
        KV_SHIFT(r.PassPointY, 3, dy);
        KV_SHIFT(r.DragRefPointX, 3, dx);
        KV_SHIFT(r.DragRefPointY, 3, dy);
        r.DragRefCentreX += dx;
        r.DragRefCentreY += dy;
    }
    if constexpr (requires { r.T1X; }) {
        r.T1X += dx;
        r.T2X += dx;
        r.T1Y += dy;
        r.T2Y += dy;
    }
    if constexpr (requires { r.CornerCopyX; }) {
        r.MainPointCopyX += dx;
        r.MainPointCopyY += dy;
        KV_SHIFT(r.CornerCopyX, 3, dx);
        KV_SHIFT(r.CornerCopyY, 3, dy);
    }
    if constexpr (requires { r.PointPickerX; }) {
        const int n = std::clamp<std::int32_t>(std::int32_t{r.CountOfPoints}, 0, 101);
        r.DragRefX += dx;
        r.DragRefY += dy;
        KV_SHIFT(r.PointPickerX, n, dx);
        KV_SHIFT(r.PointPickerY, n, dy);
        KV_SHIFT(r.PointDragRefX, n, dx);
        KV_SHIFT(r.PointDragRefY, n, dy);
    }
    if constexpr (requires { r.StartPickerX; }) {
        const int n = std::clamp<std::int32_t>(r.LastSegmentIndex + 1, 0, 101);
        r.DragRefX += dx;
        r.DragRefY += dy;
        KV_SHIFT(r.StartPickerX, n, dx);
        KV_SHIFT(r.EndPickerX, n, dx);
        KV_SHIFT(r.StartDragRefX, n, dx);
        KV_SHIFT(r.EndDragRefX, n, dx);
        KV_SHIFT(r.StartPickerY, n, dy);
        KV_SHIFT(r.EndPickerY, n, dy);
        KV_SHIFT(r.StartDragRefY, n, dy);
        KV_SHIFT(r.EndDragRefY, n, dy);
    }
}

// The slope form's line through its two moved points; for equal x a steep
// line through its first point.
void RecomputeSlope(TGerade& g) {
    if (g.PickerX[1] != g.PickerX[0]) {
        g.Slope = (g.PickerY[1] - g.PickerY[0]) / (g.PickerX[1] - g.PickerX[0]);
        g.Intercept = g.PickerY[0] - g.Slope * g.PickerX[0];
    } else {
        g.Slope = 1000;
        g.Intercept = g.PickerY[0] - 1000 * g.PickerX[0];
    }
}

bool TakesPart(int kind) {
    return kind != kKindGHE && kind != kKindGVE && kind != kKindBHO && kind != kKindBVE;
}

}  // namespace

void StoreGroupDragOffsets(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX,
                           double WorldY) {
    std::vector<GroupMember>& members = Members();
    members.clear();
    refWorldX = WorldX;
    refWorldY = WorldY;
    refPixelX = PixelX;
    refPixelY = PixelY;
    const QString name = UpperCase(BlockName);
    ForEachObjectKind([&](auto store) {
        if (!TakesPart(store.Kind)) return;
        using R = typename decltype(store)::Record;
        const auto n = std::min<std::size_t>(store.Live.size(),
                                             static_cast<std::size_t>(std::max<std::int32_t>(store.LastIndex + 1, 0)));
        for (std::size_t i = 0; i < n; ++i) {
            const R& r = store.Live[i];
            const bool member = (r.BlockMember != 0 && UpperCase(r.BlockName.Value()) == name) ||
                                (r.SnapRangeMark != 0 && r.BlockMember == 0);
            if (!member) continue;
            std::vector<R>* live = &store.Live;
            const R atPress = r;
            const bool slopeForm = store.Kind == kKindGTE;
            members.push_back({[live, i, atPress, slopeForm](double dx, double dy, std::int32_t dpx, std::int32_t dpy) {
                if (i >= live->size()) return;
                R moved = atPress;
                Translate(moved, dx, dy, dpx, dpy);
                if constexpr (requires { moved.Slope; }) {
                    if (slopeForm) RecomputeSlope(moved);
                }
                (*live)[i] = moved;
            }});
        }
    });
}

void MoveDraggedGroup(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX,
                      double WorldY) {
    (void)BlockName;
    if (!groupMembers) return;
    for (const GroupMember& m : *groupMembers)
        m.Move(WorldX - refWorldX, WorldY - refWorldY, PixelX - refPixelX, PixelY - refPixelY);
}

#undef KV_SHIFT

}  // namespace kv
