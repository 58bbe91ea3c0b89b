// The block rules apart from their windows: the block list, extracting and
// deleting blocks, the operations a set of blocks allows and the snapshot
// the block operations put back.
#include <gtest/gtest.h>

#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/BlockRules.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

class BlockRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        ForEachObjectKind([](auto store) {
            store.LastIndexUndo = -1;
            store.Undo.clear();
        });
        ObjectsModified = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
    }
    // An object of the kind in the block (nullptr: none); member false keeps
    // the member flag clear while the name is set.
    static std::int32_t Add(int kind, const char* block, bool member = true, double x = 0) {
        const std::int32_t i = BeginNewObject(kind);
        WithObjectKind(kind, [&](auto store) {
            auto& r = store.Live[static_cast<std::size_t>(i)];
            if constexpr (requires { r.MainPointX; }) r.MainPointX = x;
            if (block) {
                r.BlockMember = member ? 1 : 0;
                r.BlockName.Set(QString::fromLatin1(block));
            }
        });
        ObjectNames->append(ObjectEntry(kind, i));
        return i;
    }
};

TEST_F(BlockRulesTest, TheListNamesEachBlockOnceInTheOrderOfItsFirstMember) {
    Add(kKindPKT, nullptr);
    Add(kKindKRE, "Plan");
    Add(kKindELL, "Roof", false);   // a name without the member flag lists nothing
    Add(kKindPKT, "PLAN");
    Add(kKindGSE, "Wall");
    Add(kKindKRE, "Roof");
    EXPECT_EQ(BlockListNames(), (QStringList{"Plan", "Wall", "Roof"}));
    // The name alone decides which objects belong to a listed block, block by block.
    EXPECT_EQ(BlockMemberEntries({"roof", "plan"}), (QStringList{"ELL-0", "KRE-1", "KRE-0", "PKT-1"}));
}

TEST_F(BlockRulesTest, ExtractingFreesTheMembersAndMovesNothing) {
    Add(kKindPKT, "Plan");
    Add(kKindKRE, "PLAN");
    Add(kKindKRE, "Wall");
    const QStringList names = *ObjectNames;
    ExtractBlocks({"plan"});
    EXPECT_EQ(*ObjectNames, names);
    EXPECT_EQ(ObjectsPKT[0].BlockMember, 0);
    EXPECT_EQ(ObjectsPKT[0].BlockName.Length, 0);
    EXPECT_EQ(ObjectsPKT[0].BlockName.Chars[0], 'P');   // the characters stay in the record
    EXPECT_EQ(ObjectsKRE[0].BlockMember, 0);
    EXPECT_EQ(ObjectsKRE[1].BlockName.Value(), QStringLiteral("Wall"));
    EXPECT_EQ(BlockListNames(), QStringList{"Wall"});
    EXPECT_EQ(ObjectsModified, 0);
}

TEST_F(BlockRulesTest, DeletingRemovesTheMembersAndRenumbersTheRest) {
    for (int i = 0; i < 5; ++i) Add(kKindELL, i == 1 || i == 3 ? "Gone" : nullptr, true, i);
    Add(kKindPKT, "Gone");
    Add(kKindPKT, "gone", false);   // joined by its name alone
    ObjectsELLUndo.resize(6);
    LastIndexELLUndo = 4;
    DeleteBlocks({"GONE"});
    EXPECT_EQ(*ObjectNames, (QStringList{"ELL-0", "ELL-1", "ELL-2"}));
    EXPECT_EQ(LastIndexELL, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(test::Copied(ObjectsELL[static_cast<std::size_t>(i)].MainPointX), 2.0 * i);
    EXPECT_EQ(ObjectsELL.size(), 4u);
    EXPECT_EQ(ObjectsELLSaved.size(), 4u);
    EXPECT_EQ(LastIndexPKT, -1);
    EXPECT_EQ(ObjectsPKT.size(), 1u);
    EXPECT_EQ(ObjectsPKTSaved.size(), 1u);
    EXPECT_EQ(ObjectsELLUndo.size(), 6u);   // the undo snapshot is not touched
    EXPECT_EQ(LastIndexELLUndo, 4);
    EXPECT_EQ(ObjectsModified, 0);
}

TEST_F(BlockRulesTest, TwoBlocksReadTwiceAreDeletedWholeAndEveryNameStaysValid) {
    // Block A read twice with block B in between: the list shows A once.
    for (const char* block : {"A", "B", "A"}) {
        Add(kKindKRE, block);
        Add(kKindPKT, block);
        Add(kKindKRE, block);
    }
    Add(kKindKRE, nullptr, true, 42);
    ASSERT_EQ(BlockListNames(), (QStringList{"A", "B"}));
    DeleteBlocks(BlockListNames());
    EXPECT_EQ(*ObjectNames, QStringList{"KRE-0"});
    EXPECT_EQ(test::Copied(ObjectsKRE[0].MainPointX), 42.0);
    EXPECT_EQ(LastIndexKRE, 0);
}

TEST_F(BlockRulesTest, TheKindsOfTheTickedBlocksChooseTheOperations) {
    struct Case {
        int kind;
        bool allButTranslation, shearing;
    };
    const Case cases[] = {
        {kKindSTR, true, true},   {kKindDRE, true, true},   {kKindPFE, true, true},   {kKindLFO, true, true},
        {kKindGSE, true, true},   {kKindPOL, true, true},   {kKindPFO, true, true},   {kKindPFD, true, true},
        {kKindPLY, true, true},   {kKindELL, true, false},  {kKindKRE, true, false},  {kKindREC, true, false},
        {kKindVIE, true, false},  {kKindKRV, true, false},  {kKindPKT, true, false},  {kKindKRA, true, false},
        {kKindKRS, true, false},  {kKindKDP, true, false},  {kKindKKO, true, false},  {kKindPUF, true, false},
        {kKindKRB, true, false},  {kKindTEE, false, false}, {kKindTME, false, false}, {kKindGHE, false, false},
        {kKindGVE, false, false}, {kKindGPE, false, false}, {kKindGTE, false, false}, {kKindBHO, false, false},
        {kKindBVE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kObjectKinds[c.kind].Code);
        ClearObjectStore();
        Add(kKindSTR, "Block");   // a segment allows everything
        Add(c.kind, "block");
        Add(kKindTEE, "Other");   // a block not ticked restricts nothing
        const BlockOperations ops = OperationsForBlocks({"Block"});
        EXPECT_TRUE(ops.Translation);
        for (bool b : {ops.Rotation, ops.Similarity, ops.PointReflection, ops.LineReflection, ops.Stretching})
            EXPECT_EQ(b, c.allButTranslation);
        EXPECT_EQ(ops.Shearing, c.shearing);
    }
    const BlockOperations none = OperationsForBlocks({});
    EXPECT_TRUE(none.Rotation && none.Shearing);
}

TEST_F(BlockRulesTest, TheSnapshotPutsTheConstructionBackByteForByte) {
    Add(kKindKRE, "House", true, 1);
    Add(kKindPKT, "House", true, 2);
    Add(kKindGSE, nullptr);
    const QByteArray before = ObjectFileBytes({});
    BlockOperationSnapshot snapshot;
    SaveBlockOperationState(snapshot);
    EXPECT_EQ(LastIndexKREUndo, 0);
    EXPECT_EQ(LastIndexGSEUndo, 0);
    EXPECT_EQ(LastIndexELLUndo, -1);
    // Moved in place twice, an image added, one more object made.
    ObjectsKRE[0].MainPointX = 5;
    ObjectsPKT[0].MainPointX = -7;
    Add(kKindKRE, nullptr, true, 9);
    ObjectsKRE[0].MainPointX = 6;
    Add(kKindELL, nullptr);
    RestoreBlockOperationState(snapshot);
    EXPECT_EQ(ObjectFileBytes({}), before);
    EXPECT_EQ(ObjectsKRE.size(), 2u);
    EXPECT_EQ(ObjectsELL.size(), 1u);
}

}  // namespace
}  // namespace kv
