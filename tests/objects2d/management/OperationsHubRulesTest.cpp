// The rules of the operations hub apart from its window: the objects it
// lists, the operations the ticked kinds allow, and the snapshot its Cancel
// button puts back.
#include <gtest/gtest.h>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/OperationsHubRules.h"
#include "objects2d/transform/TransformSelection.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

class OperationsHubRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        AuxObjectsMode = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        AuxObjectsMode = 0;
    }
    static void Add(int kind) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
    }
};

TEST_F(OperationsHubRulesTest, HiddenBlockTextAndFreeLineObjectsAreNotListed) {
    for (int kind : {kKindKRE, kKindKRE, kKindKRE, kKindTEE, kKindGPE, kKindGTE, kKindGHE, kKindBVE, kKindSTR})
        Add(kind);
    ObjectsKRE[1].Hidden = 1;
    ObjectsKRE[2].BlockMember = 1;
    const QStringList all = {"KRE-0", "GHE-0", "BVE-0", "STR-0"};
    EXPECT_EQ(OperationsHubEntries(), all);
    AuxObjectsMode = 1;
    EXPECT_EQ(OperationsHubEntries(), (QStringList{"KRE-0", "STR-0"}));
}

TEST_F(OperationsHubRulesTest, TickedKindsNarrowTheOperations) {
    const HubButtons none{};
    const HubButtons six = {true, true, true, true, true, true, false, false};
    const HubButtons all = {true, true, true, true, true, true, true, true};
    const HubButtons translation = {true, false, false, false, false, false, false, false};
    struct Case {
        std::vector<int> kinds;
        HubButtons before, after;
    };
    const Case cases[] = {
        {{kKindKRE, kKindSTR}, none, six},              // a circle forbids shearing, a segment does not bring it back
        {{kKindSTR, kKindKRE}, none, six},
        {{kKindSTR, kKindDRE}, none, all},
        {{kKindKRE, kKindSTR, kKindGHE}, none, translation},
        {{kKindGVE, kKindSTR}, all, translation},      // the walk stops at a kind that only translates
        {{}, six, six},                                 // nothing ticked leaves the buttons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kinds.size() << " kinds");
        EXPECT_EQ(NarrowButtons(c.before, c.kinds), c.after);
    }
    EXPECT_EQ(ButtonsOfGroup(OperationGroupOf(kKindBHO)), translation);
    EXPECT_EQ(ButtonsOfGroup(OperationGroupOf(kKindTME)), none);
}

TEST_F(OperationsHubRulesTest, SnapshotRestoresNamesArraysAndIndicesAfterNewObjects) {
    Add(kKindKRE);
    Add(kKindPKT);
    ObjectsKRE[0].CentreX = 4;
    QStringList names;
    TakeOperationSnapshot(names);
    EXPECT_EQ(LastIndexKREUndo, 0);
    EXPECT_EQ(ObjectsKRESaved.size(), 2u);
    // What two operations might do: one object changed in place, two added.
    ObjectsKRE[0].CentreX = 9;
    Add(kKindKRE);
    Add(kKindPKT);
    RestoreOperationSnapshot(names);
    EXPECT_EQ(*ObjectNames, (QStringList{"KRE-0", "PKT-0"}));
    EXPECT_EQ(LastIndexKRE, 0);
    EXPECT_EQ(LastIndexPKT, 0);
    EXPECT_EQ(ObjectsKRE.size(), 2u);
    EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 4.0);
    // The undo copy still holds the state of the opening.
    EXPECT_EQ(test::Copied(ObjectsKREUndo[0].CentreX), 4.0);
}

TEST_F(OperationsHubRulesTest, CommitMakesTheBackupsFollowAndNewIndexStartsAtTheLastObject) {
    Add(kKindKRE);
    QStringList names;
    TakeOperationSnapshot(names);
    Add(kKindKRE);
    ObjectsKRE[1].CentreX = 2;
    CommitOperationResults();
    EXPECT_EQ(ObjectsKRESaved.size(), 3u);
    EXPECT_EQ(test::Copied(ObjectsKRESaved[1].CentreX), 2.0);

    SelectedObjectKind = QStringLiteral("KRE");
    NewObjectIndex = 77;
    EXPECT_TRUE(InitNewObjectIndex());
    EXPECT_EQ(NewObjectIndex, 1);
    SelectedObjectKind = QStringLiteral("TEE");   // a kind the hub never lists
    EXPECT_TRUE(InitNewObjectIndex());
    EXPECT_EQ(NewObjectIndex, 1);
}

}  // namespace
}  // namespace kv
