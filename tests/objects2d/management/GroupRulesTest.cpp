// The rules of the listing of object groups: which groups each mode lists
// and in which order, what hiding and showing a group does to the objects
// and their auxiliary-line bytes, and what deleting groups leaves.
#include <gtest/gtest.h>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/GroupRules.h"
#include "objects2d/management/OperationsHubRules.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

class GroupRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        ObjectsModified = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        ChooseForHide = ChooseGroupForDelete = ChooseGroupForProperties = 0;
    }
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        return live[static_cast<std::size_t>(i)];
    }
    static QStringList L(std::initializer_list<const char*> items) {
        QStringList list;
        for (const char* item : items) list.append(QString::fromLatin1(item));
        return list;
    }
};

TEST_F(GroupRulesTest, TheModeFollowsTheFlagsOfTheOpener) {
    const struct {
        std::uint8_t hide, del, props;
        GroupMode mode;
    } cases[] = {
        {0, 0, 0, GroupMode::Show},   {1, 0, 0, GroupMode::Hide},        {0, 1, 0, GroupMode::Delete},
        {0, 0, 1, GroupMode::Properties}, {1, 1, 0, GroupMode::Delete},
    };
    for (const auto& c : cases) {
        ChooseForHide = c.hide, ChooseGroupForDelete = c.del, ChooseGroupForProperties = c.props;
        EXPECT_EQ(CurrentGroupMode(), c.mode) << int(c.hide) << int(c.del) << int(c.props);
    }
}

TEST_F(GroupRulesTest, GroupsAreListedInTheFixedOrderByWhatTheyHaveToHideOrShow) {
    // Made in the order point, ellipse, circle, circle, circle, text.
    New(kKindPKT, ObjectsPKT).Hidden = 1;
    New(kKindELL, ObjectsELL);
    for (int i = 0; i < 3; ++i) New(kKindKRE, ObjectsKRE);
    ObjectsKRE[1].Hidden = 1;   // one of three circles hidden: listed for both
    New(kKindTEE, ObjectsTEE);
    EXPECT_EQ(GroupEntries(GroupMode::Hide), L({"KRE", "TEE", "ELL"}));
    EXPECT_EQ(GroupEntries(GroupMode::Show), L({"KRE", "PKT"}));
    EXPECT_EQ(GroupEntries(GroupMode::Delete), L({"KRE", "TEE", "PKT", "ELL"}));
    EXPECT_EQ(GroupEntries(GroupMode::Properties), L({"KRE", "TEE", "PKT", "ELL"}));
    // Only hidden objects: nothing to hide, everything to show or delete.
    for (auto* hidden : {&ObjectsKRE[0].Hidden, &ObjectsKRE[2].Hidden, &ObjectsELL[0].Hidden, &ObjectsTEE[0].Hidden})
        *hidden = 1;
    EXPECT_TRUE(GroupEntries(GroupMode::Hide).isEmpty());
    EXPECT_EQ(GroupEntries(GroupMode::Show), L({"KRE", "TEE", "PKT", "ELL"}));
    // An empty construction lists nothing.
    ClearObjectStore();
    for (GroupMode mode : {GroupMode::Hide, GroupMode::Show, GroupMode::Delete}) EXPECT_TRUE(GroupEntries(mode).isEmpty());
}

TEST_F(GroupRulesTest, CaptionsOfTheGroups) {
    EXPECT_EQ(QString::fromUtf16(GroupRowOf(u"GSE")->Caption), QStringLiteral("Line segments "));
    EXPECT_EQ(QString::fromUtf16(GroupRowOf(u"STR")->Caption), QStringLiteral("Straight lines "));
    EXPECT_EQ(QString::fromUtf16(GroupRowOf(u"PLY")->Caption), QStringLiteral("Polygons "));
    EXPECT_EQ(QString::fromUtf16(GroupRowOf(u"VIE")->Caption), QStringLiteral("Polygons "));
    EXPECT_EQ(QString::fromUtf16(GroupRowOf(u"GTE")->Caption), QStringLiteral("Straight lines in Slope-Form"));
    EXPECT_EQ(QString::fromUtf16(GroupRowOf(u"GTE")->CheckCaption), QStringLiteral("Lines in Slope-Form"));
    EXPECT_EQ(GroupRowOf(u"XYZ"), nullptr);
}

TEST_F(GroupRulesTest, HidingAndShowingAGroupSetTheAuxiliaryLineBytesByKind) {
    // Segments: hide clears, show sets the byte on every object, also where it was 0.
    New(kKindSTR, ObjectsSTR);
    New(kKindSTR, ObjectsSTR);   // the second may move the first: both by index
    ObjectsSTR[0].HasAuxLines = 1, ObjectsSTR[1].HasAuxLines = 0;
    // Lines (GSE): hide clears, show leaves; horizontal lines (GHE): never touched.
    TGerade& line = New(kKindGSE, ObjectsGSE);
    line.HasAuxLines = 1;
    TGerade& level = New(kKindGHE, ObjectsGHE);
    level.HasAuxLines = 1;
    TKreis& circle = New(kKindKRE, ObjectsKRE);
    for (const char* code : {"STR", "GSE", "GHE"}) HideGroup(QString::fromLatin1(code));
    EXPECT_EQ(ObjectsSTR[0].Hidden + ObjectsSTR[1].Hidden, 2);
    EXPECT_EQ(ObjectsSTR[0].HasAuxLines + ObjectsSTR[1].HasAuxLines, 0);
    EXPECT_EQ(test::Copied(line.Hidden), 1);
    EXPECT_EQ(test::Copied(line.HasAuxLines), 0);
    EXPECT_EQ(test::Copied(level.Hidden), 1);
    EXPECT_EQ(test::Copied(level.HasAuxLines), 1);
    EXPECT_EQ(test::Copied(circle.Hidden), 0);   // another group
    for (const char* code : {"STR", "GSE", "GHE"}) ShowGroup(QString::fromLatin1(code));
    EXPECT_EQ(ObjectsSTR[0].Hidden + ObjectsSTR[1].Hidden, 0);
    EXPECT_EQ(ObjectsSTR[0].HasAuxLines + ObjectsSTR[1].HasAuxLines, 2);
    EXPECT_EQ(test::Copied(line.Hidden), 0);
    EXPECT_EQ(test::Copied(line.HasAuxLines), 0);
    EXPECT_EQ(test::Copied(level.HasAuxLines), 1);
    // Hiding and showing change no name and leave the modified flag.
    EXPECT_EQ(*ObjectNames, L({"STR-0", "STR-1", "GSE-0", "GHE-0", "KRE-0"}));
    EXPECT_EQ(ObjectsModified, 0);
}

TEST_F(GroupRulesTest, DeletingTheCircleGroupKeepsThePoints) {
    New(kKindPKT, ObjectsPKT).Radius = 3;
    New(kKindKRE, ObjectsKRE);
    New(kKindPKT, ObjectsPKT).Radius = 4;
    New(kKindKRE, ObjectsKRE).BlockMember = 1;   // a block member goes with its group
    LastIndexKREUndo = 1;
    DeleteGroups(L({"KRE"}));
    EXPECT_EQ(*ObjectNames, L({"PKT-0", "PKT-1"}));
    EXPECT_EQ(LastIndexKRE, -1);
    EXPECT_TRUE(ObjectsKRE.empty());
    EXPECT_TRUE(ObjectsKRESaved.empty());
    EXPECT_EQ(LastIndexKREUndo, 1);   // the undo marks are the window's business
    EXPECT_EQ(LastIndexPKT, 1);
    EXPECT_EQ(test::Copied(ObjectsPKT[1].Radius), 4.0);
    EXPECT_EQ(ObjectsModified, 1);
    DeleteGroups(L({"PKT"}));
    EXPECT_TRUE(ObjectNames->isEmpty());
    EXPECT_EQ(LastIndexPKT, -1);
}

}  // namespace
}  // namespace kv
