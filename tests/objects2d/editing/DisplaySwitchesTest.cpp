// What the display switches change in the records: the auxiliary lines of
// every object, and the marks and generated labels of the operation points.
#include <gtest/gtest.h>

#include "graph2d/state/GraphWorkState.h"
#include "objects2d/editing/DisplaySwitches.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv::test {
namespace {

// Builds small constructions in the global object store, turns the display switches for auxiliary
// lines and reference points, and reads the resulting flags, marks and label texts back from the
// records. The store, the name list and the two switch variables are globals, so SetUp brings them
// to a known start before each test: no objects, auxiliary lines not hidden, reference points
// hidden. An object's index follows from the order in which New is called for its kind, and the
// expected values rely on that order.
class DisplaySwitchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        AuxLinesHidden = 0;
        ReferencePointsHidden = 1;
    }
    void TearDown() override { ClearObjectStore(); }

    // `live` has to be the vector that belongs to `kind`, because the index from BeginNewObject is
    // used in it unchecked. The result refers into that vector and dangles once the vector
    // reallocates, so use it before adding another object of the same kind.
    template <class R>
    static R& New(int kind, std::vector<R>& live, std::int32_t parent, std::uint8_t hidden, std::uint8_t auxLines) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        r.ParentIndex = parent;
        r.Hidden = hidden;
        r.HasAuxLines = auxLines;
        return r;
    }
};

// Showing does not restore the earlier flags but derives them from the parent: KRE-2 starts
// without lines and gets them, KRE-3 starts with them and ends without, as KRE-1 is hidden. The
// object's own Hidden flag does not count, so hidden KRE-1 still gets lines through visible KRE-0.
TEST_F(DisplaySwitchesTest, HidingThenShowingGivesAuxLinesToEveryObjectWithAVisibleParent) {
    // Circles: 0 visible, 1 hidden, 2 from 0 (had none), 3 from 1, 4 with a parent that does not exist.
    New(kKindKRE, ObjectsKRE, 0, 0, 1);
    New(kKindKRE, ObjectsKRE, 0, 1, 1);
    New(kKindKRE, ObjectsKRE, 0, 0, 0);
    New(kKindKRE, ObjectsKRE, 1, 0, 1);
    New(kKindKRE, ObjectsKRE, 7, 0, 0);
    // A horizontal line made by a dialog follows its kind's object 0.
    New(kKindGHE, ObjectsGHE, 0, 0, 0);

    HideAllAuxLines();
    EXPECT_EQ(AuxLinesHidden, 1);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(ObjectsKRE[static_cast<std::size_t>(i)].HasAuxLines, 0) << i;
    EXPECT_EQ(ObjectsGHE[0].HasAuxLines, 0);

    ShowAllAuxLines();
    EXPECT_EQ(AuxLinesHidden, 0);
    const std::uint8_t expected[] = {1, 1, 1, 0, 0};   // parent 0 visible, parent 1 hidden, parent 7 missing
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(ObjectsKRE[static_cast<std::size_t>(i)].HasAuxLines, expected[i]) << i;
    EXPECT_EQ(ObjectsGHE[0].HasAuxLines, 1);
}

TEST_F(DisplaySwitchesTest, ReferencePointsGetGeneratedLabelsAndLoseThemWhenHidden) {
    New(kKindKRE, ObjectsKRE, 0, 0, 1);
    New(kKindKRE, ObjectsKRE, 0, 0, 1);
    New(kKindKRE, ObjectsKRE, 0, 0, 1);
    TKreis& image = New(kKindKRE, ObjectsKRE, 0, 0, 1);   // KRE-3, made from KRE-0
    image.RotationPointText.Set(QStringLiteral("typed by the user"));
    TPunkt& point = New(kKindPKT, ObjectsPKT, 0, 0, 1);
    TGerade& twoPoint = New(kKindGPE, ObjectsGPE, 0, 0, 1);
    twoPoint.RotationPointText.Set(QStringLiteral("A"));
    TGerade& horizontal = New(kKindGHE, ObjectsGHE, 0, 0, 1);
    horizontal.RotationPointText.Set(QStringLiteral("H"));

    ShowAllReferencePoints();
    EXPECT_EQ(ReferencePointsHidden, 0);
    struct Label {
        QString got, expected;
    };
    // A generated label holds a prefix of the kind, the parent index, a backslash and the object's
    // own index: KRE-3 with parent 0 starts with CM-0\3, and PKT-0, its own parent, with P-0\0.
    // The typed text of KRE-3 is overwritten.
    const Label labels[] = {
        {ObjectsKRE[3].RotationPointText.Value(), QStringLiteral("CM-0\\3-RP")},
        {ObjectsKRE[3].ReflectionPointText.Value(), QStringLiteral("CM-0\\3-IP")},
        {ObjectsKRE[3].LinePoint1Text.Value(), QStringLiteral("CM-0\\3-GP1")},
        {ObjectsKRE[3].LinePoint2Text.Value(), QStringLiteral("CM-0\\3-GP2")},
        {ObjectsKRE[3].StretchingPointText.Value(), QStringLiteral("CM-0\\3-SHP")},
        {ObjectsKRE[3].SimilarityPointText.Value(), QStringLiteral("CM-0\\3-DS")},
        {ObjectsPKT[0].RotationPointText.Value(), QStringLiteral("P-0\\0-RP")},
        {ObjectsGPE[0].RotationPointText.Value(), QStringLiteral("A")},   // marks only
        {ObjectsGHE[0].RotationPointText.Value(), QStringLiteral("H")},   // not a reference kind
    };
    for (const Label& l : labels) EXPECT_EQ(l.got, l.expected);
    // Five marks serve six labels, since MarkLinePoints covers both line points; a sum of 5 means
    // that all of them are set.
    for (const auto& r : {ObjectsKRE[3], ObjectsKRE[0]}) {
        EXPECT_EQ(r.MarkRotationPoint + r.MarkReflectionPoint + r.MarkLinePoints + r.MarkStretchingPoint +
                      r.MarkSimilarityPoint,
                  5);
    }
    EXPECT_EQ(point.MarkSimilarityPoint, 1);
    EXPECT_EQ(ObjectsGPE[0].MarkLinePoints, 1);
    EXPECT_EQ(ObjectsGHE[0].MarkLinePoints, 0);

    HideAllReferencePoints();
    EXPECT_EQ(ReferencePointsHidden, 1);
    // Hiding empties the label and does not bring back the text typed before showing.
    EXPECT_EQ(ObjectsKRE[3].RotationPointText.Value(), QString());
    EXPECT_EQ(ObjectsKRE[3].SimilarityPointText.Value(), QString());
    EXPECT_EQ(ObjectsKRE[3].MarkRotationPoint, 0);
    EXPECT_EQ(ObjectsGPE[0].MarkLinePoints, 0);
    EXPECT_EQ(ObjectsGPE[0].RotationPointText.Value(), QStringLiteral("A"));
    EXPECT_EQ(ObjectsGHE[0].RotationPointText.Value(), QStringLiteral("H"));
}

}  // namespace
}  // namespace kv::test
