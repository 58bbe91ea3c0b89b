// Blocks of the spatial construction: which blocks are listed, which objects
// belong to a block, deleting blocks with the renumbering of the objects
// left, and dissolving blocks. The cases and their results are worked out by
// hand from the rules: a record array closes up over the removed records,
// the number in every remaining name is its record's new index, points and
// texts share one array.
#include <gtest/gtest.h>

#include "construction3d/BlockStore3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/SceneFiles.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// One object to create: its code and its block ("" for a free object).
struct Made {
    const char* code;
    const char* block;
};

// Creates the objects in order; each record's Color is its creation number,
// so a record that moved can be recognised.
void Build(std::initializer_list<Made> objects) {
    ResetObjectStore3D();
    int made = 0;
    for (const Made& m : objects) {
        const QString code = QString::fromLatin1(m.code);
        const std::int32_t n = CreateObject3D(code);
        WithObjectArray3D(code, [&](auto& array, std::int32_t&) {
            auto& r = array[static_cast<std::size_t>(n)];
            r.Color = made;
            r.IsBlockMember = *m.block ? 1 : 0;
            SetRecordText(r.BlockName, QString::fromLatin1(m.block));
        });
        ++made;
    }
}

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* n : names) list.append(QString::fromLatin1(n));
    return list;
}

// The creation numbers of the records 0..counter of a code's array.
std::vector<int> Tags(const char* code) {
    std::vector<int> tags;
    WithObjectArray3D(QString::fromLatin1(code), [&](auto& array, std::int32_t& last) {
        for (std::int32_t i = 0; i <= last; ++i) tags.push_back(test::Copied(array[static_cast<std::size_t>(i)].Color));
    });
    return tags;
}

class BlockStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ResetObjectStore3D(); }
    void TearDown() override { ResetObjectStore3D(); }
};

TEST_F(BlockStoreTest, DeletingBlocksClosesTheArraysAndRenumbersTheRest) {
    struct Case {
        const char* what;
        std::initializer_list<Made> objects;
        std::initializer_list<const char*> deleted;   // the blocks ticked, in list order
        std::initializer_list<const char*> names;     // ObjectNames3D afterwards
        const char* code;                             // the array looked at
        std::vector<int> tags;                        // its records afterwards (creation numbers)
        std::int32_t last;                            // its counter afterwards
        std::initializer_list<const char*> listed;    // the blocks listed afterwards
        void (*adjust)() = nullptr;                   // a change to the store before the deletion
    };
    const Case cases[] = {
        {"free ellipse after block B moves down",
         {{"ELL", "A"}, {"KUG", "A"}, {"ELL", "B"}, {"KUG", "B"}, {"ELL", ""}},
         {"B"},
         {"ELL-0", "KUG-0", "ELL-1"},
         "ELL",
         {0, 4},
         1,
         {"A"}},
        {"the spheres of the same case", {{"ELL", "A"}, {"KUG", "A"}, {"ELL", "B"}, {"KUG", "B"}, {"ELL", ""}},
         {"B"}, {"ELL-0", "KUG-0", "ELL-1"}, "KUG", {1}, 0, {"A"}},
        {"two blocks of one array, removed in gathered order", {{"ELL", "A"}, {"ELL", ""}, {"ELL", "B"}, {"ELL", "A"}},
         {"A", "B"}, {"ELL-0"}, "ELL", {1}, 0, {}},
        {"points and texts share one numbering", {{"PKT", "A"}, {"TXT", ""}, {"TXT", "A"}, {"PKT", ""}},
         {"A"}, {"TXT-0", "PKT-1"}, "PKT", {1, 3}, 1, {}},
        {"a block of many kinds loses all of them",
         {{"STR", "Haus"}, {"KUG", ""}, {"VIE", "Haus"}, {"QUA", "Haus"}, {"STR", ""}, {"DRE", "Dach"}},
         {"Haus"}, {"KUG-0", "STR-0", "DRE-0"}, "STR", {4}, 0, {"Dach"}},
        {"names that differ in capitals are one block", {{"KUG", "Tisch"}, {"KUG", ""}, {"KUG", "TISCH"}, {"KUG", "tisch"}},
         {"Tisch"}, {"KUG-0"}, "KUG", {1}, 0, {}},
        {"an object matched by its name alone goes too",
         {{"KEG", "Lampe"}, {"KEG", "Lampe"}, {"KEG", ""}, {"KEG", "Dach"}},
         {"lampe"}, {"KEG-0", "KEG-1"}, "KEG", {2, 3}, 1, {"Dach"},
         [] { Objects3DKEG[1].IsBlockMember = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.objects);
        if (c.adjust) c.adjust();
        DeleteBlocks3D(Names(c.deleted));
        EXPECT_EQ(ObjectNames3D, Names(c.names));
        EXPECT_EQ(Tags(c.code), c.tags);
        EXPECT_EQ(LastIndexOf3D(QString::fromLatin1(c.code)), c.last);
        ForEachObjectArray3D([](auto& array, std::int32_t& last, const char* code) {
            EXPECT_EQ(array.size(), static_cast<std::size_t>(last) + 2) << code;
        });
        EXPECT_EQ(ListedBlocks3D(), Names(c.listed));
    }
}

TEST_F(BlockStoreTest, TheListHoldsEachMemberBlockOnceAsItsFirstMemberWritesIt) {
    Build({{"ELL", ""}, {"STR", "Tisch"}, {"TXT", "Stuhl"}, {"KUG", "TISCH"}, {"PKT", "Tisch"}, {"DRE", "Bett"}});
    Objects3DDRE[0].IsBlockMember = 0;   // a name without membership is not listed
    EXPECT_EQ(ListedBlocks3D(), Names({"Tisch", "Stuhl"}));
    EXPECT_EQ(BlockMemberNames3D(QStringLiteral("tisch")), Names({"STR-0", "KUG-0", "PKT-1"}));
    EXPECT_EQ(BlockMemberNames3D(QStringLiteral("Bett")), Names({"DRE-0"}));
    EXPECT_FALSE(NoObjectInBlock3D());
    // A member without a block name (saved as ".blo") names no block, and
    // deleting or dissolving "no name" leaves the free objects alone.
    Objects3DSTR[0].IsBlockMember = 1;
    Objects3DSTR[0].BlockName.Length = 0;
    Objects3DELL[0].IsBlockMember = 1;
    EXPECT_EQ(ListedBlocks3D(), Names({"Stuhl", "TISCH"}));
    EXPECT_TRUE(BlockMemberNames3D(QString()).isEmpty());
    const QStringList before = ObjectNames3D;
    DeleteBlocks3D({QString()});
    EXPECT_EQ(ObjectNames3D, before);
    // Names without a record, or with a number that is none, are passed over.
    ObjectNames3D.append(QStringLiteral("KUG-7"));
    ObjectNames3D.append(QStringLiteral("KUG-x"));
    EXPECT_EQ(ListedBlocks3D(), Names({"Stuhl", "TISCH"}));
}

TEST_F(BlockStoreTest, ExtractingKeepsEveryObjectAndClearsOnlyTheBlockFields) {
    Build({{"STR", "Tisch"}, {"KUG", ""}, {"ZYL", "TISCH"}, {"PKT", "Stuhl"}});
    Objects3DSTR[0].AX = 1.5;
    Objects3DZYL[0].Radius = 2.25;
    const QStringList before = ObjectNames3D;
    ExtractBlocks3D(Names({"Tisch"}));
    EXPECT_EQ(ObjectNames3D, before);
    EXPECT_EQ(Objects3DSTR[0].IsBlockMember, 0);
    EXPECT_EQ(Objects3DSTR[0].BlockName.Length, 0);
    EXPECT_EQ(Objects3DZYL[0].BlockName.Length, 0);
    EXPECT_EQ(test::Copied(Objects3DSTR[0].AX), 1.5);
    EXPECT_EQ(test::Copied(Objects3DZYL[0].Radius), 2.25);
    EXPECT_EQ(test::Copied(Objects3DZYL[0].Color), 2);
    EXPECT_EQ(RecordTextValue(Objects3DPKT[0].BlockName), QStringLiteral("Stuhl"));
    EXPECT_EQ(ListedBlocks3D(), Names({"Stuhl"}));
    EXPECT_FALSE(NoObjectInBlock3D());
    ExtractBlocks3D(Names({"STUHL"}));
    EXPECT_TRUE(NoObjectInBlock3D());
    // With the block fields cleared the file is that of the same objects
    // made free in the first place.
    const QByteArray extracted = SerializeScene3D();
    Build({{"STR", ""}, {"KUG", ""}, {"ZYL", ""}, {"PKT", ""}});
    Objects3DSTR[0].AX = 1.5;
    Objects3DZYL[0].Radius = 2.25;
    EXPECT_EQ(extracted, SerializeScene3D());
}

}  // namespace
}  // namespace kv
