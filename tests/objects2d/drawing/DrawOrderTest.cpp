/*
 * Checks how the 29 kinds of object are put in drawing order and how single objects move within
 * their kind. The first two tests compare what ObjectDrawOrder returns for a front and a back
 * kind, where 0 means none. The others work on global state: they fill the object store and the
 * name list, set a grabbed index and a kind, run a command and then read records, names and kinds
 * back. As that state outlives a test, the fixture rebuilds it before each one and clears it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/DrawOrder.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// Turns an order into one line of codes, so a failed comparison shows the whole order as text.
// Each entry is a kind number that serves directly as the index into kDrawKindCodes.
QString Codes(const DrawOrder& order) {
    QStringList codes;
    for (std::uint8_t k : order) codes << QString::fromLatin1(kDrawKindCodes[k]);
    return codes.join(u' ');
}

// Moving one kind can shift others too, so whole orders are compared. With front 9, GSE goes last,
// GTE takes the slot GSE had and PLY the slot GTE had. With front 5, TME is last as before, but
// POL moves up to just before it and PLY fills the gap POL left. With back 6, POL comes first and
// PLY goes between DRE and VIE, not into the old slot of POL.
TEST(DrawOrder, OrdersOfTheFrontAndBackKinds) {
    const struct {
        std::uint8_t front, back;
        const char* codes;
    } cases[] = {
        {0, 0, "PUF KRS KRA REC DRE VIE KRE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
               "BVE PKT TEE TME"},
        // Out of range counts as none.
        {30, 0, "PUF KRS KRA REC DRE VIE KRE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
                "BVE PKT TEE TME"},
        // The circle with centre and radius: the polygons take its place.
        {19, 0, "PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
                "BVE PKT TEE TME KRE"},
        {0, 19, "KRE PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB "
                "BHO BVE PKT TEE TME"},
        // A front kind wins over a back kind.
        {19, 25, "PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
                 "BVE PKT TEE TME KRE"},
        {1, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
               "PKT TEE TME PLY"},
        {0, 1, "PLY PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
               "BVE PKT TEE TME"},
        // Series of arrows in front: arrows still once, after GTE.
        {8, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PLY GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
               "PKT TEE TME PFO"},
        {5, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL PLY LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
               "PKT TEE POL TME"},
        {0, 6, "POL PUF KRS KRA REC DRE PLY VIE KRE KRV KDP KKO ELL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
               "BVE PKT TEE TME"},
        {9, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GTE GPE PLY PFE PFD STR KRB BHO BVE "
               "PKT TEE TME GSE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "front " << int(c.front) << " back " << int(c.back));
        EXPECT_EQ(Codes(ObjectDrawOrder(c.front, c.back)), QString::fromLatin1(c.codes));
    }
}

// Covers each kind from 1 to 29, once as the front kind and once as the back kind, with the other
// argument 0. This catches a rearrangement that loses a kind or lists it twice.
TEST(DrawOrder, EveryOrderDrawsEachKindOnce) {
    for (std::uint8_t k = 1; k <= 29; ++k) {
        for (const auto& [front, back] : {std::pair<std::uint8_t, std::uint8_t>{k, 0}, {0, k}}) {
            SCOPED_TRACE(testing::Message() << "front " << int(front) << " back " << int(back));
            DrawOrder order = ObjectDrawOrder(front, back);
            // The end position has to be read before the sort, which destroys the order. A front
            // kind is drawn last, so it lies on top, and a back kind is drawn first.
            EXPECT_EQ(front ? order.back() : order.front(), k);
            // Once sorted, a complete order without duplicates reads 1, 2, ... 29, so entry i must
            // equal i + 1.
            std::sort(order.begin(), order.end());
            for (std::uint8_t i = 0; i < 29; ++i) EXPECT_EQ(order[i], i + 1);
        }
    }
}

// "Bring object in front" and "Set object behind" on three circles KRE-0,
// KRE-1, KRE-2 (radii 1, 2, 3 tell the records apart) and a point between
// them in the list.
class DrawOrderCommands : public ::testing::Test {
protected:
    // Also called directly by a test that needs fresh records for each of its cases, so it must
    // work on a store that is already filled. It leaves GrabbedObjectKRE alone; a test sets that
    // itself.
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        FrontObjectKind = BackObjectKind = 0;
        for (double r : {1.0, 2.0, 3.0}) {
            const std::int32_t i = BeginNewObject(kKindKRE);
            ObjectsKRE[static_cast<std::size_t>(i)].Radius = r;
            ObjectNames->append(ObjectEntry(kKindKRE, i));
            // The point goes in after the first circle, which gives the list KRE-0, PKT-0, KRE-1,
            // KRE-2. A circle's place in the list therefore differs from its record index, and a
            // command that mixed up the two would fail.
            if (i == 0) ObjectNames->append(ObjectEntry(kKindPKT, BeginNewObject(kKindPKT)));
        }
    }
    void TearDown() override {
        ClearObjectStore();
        FrontObjectKind = BackObjectKind = 0;
        GrabbedObjectKRE = -1;
    }
    static std::vector<double> Radii() {
        std::vector<double> radii;
        // LastIndexKRE is the index of the last record, not a count, hence the <=. The radius goes
        // through Copied because push_back takes its argument by reference.
        for (std::int32_t i = 0; i <= LastIndexKRE; ++i) radii.push_back(test::Copied(ObjectsKRE[static_cast<std::size_t>(i)].Radius));
        return radii;
    }
    static QStringList L(std::initializer_list<const char*> items) {
        QStringList list;
        for (const char* item : items) list.append(QString::fromLatin1(item));
        return list;
    }
};

// Records trade places and the numbers in the names follow, so each list entry still means the
// same circle. Bringing KRE-0 to the front puts radius 1 at index 2, and the first entry, which
// stood for that circle, now reads KRE-2.
TEST_F(DrawOrderCommands, RecordsAndNameNumbersSwapWithTheLastOrTheFirstOfTheKind) {
    const struct {
        bool front;
        std::int32_t grabbed;
        std::vector<double> radii;
        const char* names;
    } cases[] = {
        // KRE-0 in front: records 0 and 2 swap, each name keeps its place.
        {true, 0, {3, 2, 1}, "KRE-2 PKT-0 KRE-1 KRE-0"},
        {true, 1, {1, 3, 2}, "KRE-0 PKT-0 KRE-2 KRE-1"},
        // The last one in front and the first one behind: nothing moves.
        {true, 2, {1, 2, 3}, "KRE-0 PKT-0 KRE-1 KRE-2"},
        {false, 0, {1, 2, 3}, "KRE-0 PKT-0 KRE-1 KRE-2"},
        {false, 2, {3, 2, 1}, "KRE-2 PKT-0 KRE-1 KRE-0"},
        {false, 1, {2, 1, 3}, "KRE-1 PKT-0 KRE-0 KRE-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.front ? "front " : "behind ") << c.grabbed);
        // Each case starts again from radii 1, 2, 3; otherwise the swaps of earlier cases would
        // add up.
        SetUp();
        GrabbedObjectKRE = c.grabbed;
        if (c.front) {
            FrontObjectKind = 19;
            BringObjectToFront();
        } else {
            BackObjectKind = 19;
            SendObjectToBack();
        }
        EXPECT_EQ(Radii(), c.radii);
        EXPECT_EQ(ObjectNames->join(u' '), QString::fromLatin1(c.names));
        // A command keeps its own kind set, since that kind still decides the drawing order after
        // the swap.
        EXPECT_EQ(FrontObjectKind, c.front ? 19 : 0);
        EXPECT_EQ(BackObjectKind, c.front ? 0 : 19);
    }
}

// The grabbed index stays 1 throughout, so the second command moves whichever record the first one
// left there. The radii go from 1, 2, 3 to 2, 1, 3 and then to 2, 3, 1.
TEST_F(DrawOrderCommands, EachCommandClearsTheOtherKindAndResetClearsBoth) {
    GrabbedObjectKRE = 1;
    BackObjectKind = 19;
    SendObjectToBack();
    FrontObjectKind = 19;
    BringObjectToFront();
    EXPECT_EQ(BackObjectKind, 0);
    EXPECT_EQ(FrontObjectKind, 19);
    // Behind, then front: 1 -> 0, then the record now at 1 (the former 0) -> 2.
    EXPECT_EQ(Radii(), (std::vector<double>{2, 3, 1}));
    // The marks are set by hand on two different records, so the reset has one of each sort to
    // clear.
    ObjectsKRE[0].FrontMark = ObjectsKRE[1].BackMark = 1;
    ResetDrawOrder();
    EXPECT_EQ(FrontObjectKind, 0);
    EXPECT_EQ(BackObjectKind, 0);
    EXPECT_EQ(ObjectsKRE[0].FrontMark, 0);
    EXPECT_EQ(ObjectsKRE[1].BackMark, 0);
    // The swap stays after the reset.
    EXPECT_EQ(Radii(), (std::vector<double>{2, 3, 1}));
}

TEST_F(DrawOrderCommands, NoKindOrNoGrabbedObjectChangesNothing) {
    const QStringList names = *ObjectNames;
    for (std::uint8_t kind : {0, 30}) {
        // This grab is valid, so only the kind can stop the command: with kind 19 the front
        // command would swap records 0 and 2.
        GrabbedObjectKRE = 0;
        FrontObjectKind = kind;
        BackObjectKind = 19;
        BringObjectToFront();
        // The opposite kind is cleared even when the command finds no usable kind of its own.
        EXPECT_EQ(BackObjectKind, 0);
        BackObjectKind = kind;
        FrontObjectKind = 19;
        SendObjectToBack();
        EXPECT_EQ(FrontObjectKind, 0);
    }
    // A kind chosen but nothing of it grabbed, or a grab past the last index.
    for (std::int32_t grabbed : {-1, 5}) {
        // The last index is 2, so -1 and 5 lie on either side of the valid range.
        GrabbedObjectKRE = grabbed;
        FrontObjectKind = 19;
        BringObjectToFront();
    }
    EXPECT_EQ(Radii(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(*ObjectNames, names);
}

}  // namespace
}  // namespace kv
