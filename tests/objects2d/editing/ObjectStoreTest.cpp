// The object store: names of objects, the sizing rule of a new object and
// emptying the store.
#include <gtest/gtest.h>

#include "objects2d/editing/ObjectStore.h"

namespace kv {
namespace {

// The store is global, so every test begins and ends with it cleared. Clearing also empties
// ObjectNames, which is why the list is created before the first clearing and released only after
// the last.
class ObjectStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        // Clearing leaves the undo marks alone, so they are set to -1 here; otherwise the marks of
        // an earlier test would carry over.
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
    }
};

TEST(ObjectEntries, AreTakenApartByCodeAndNumberAfterTheFirstHyphen) {
    struct Case {
        const char* entry;
        bool valid;
        int kind;
        std::int32_t index;
    };
    // The rejected entries cover an unknown code, a missing number, a letter after the digits, no
    // hyphen at all, and 99999999999, which exceeds the 32-bit maximum of 2147483647.
    const Case cases[] = {
        {"KRE-10", true, kKindKRE, 10},  {"PKT-0", true, kKindPKT, 0},      {"KRB-123456", true, kKindKRB, 123456},
        {"GSE-7", true, kKindGSE, 7},    {"XYZ-1", false, 0, 0},            {"KRE-", false, 0, 0},
        {"KRE-1a", false, 0, 0},         {"KR", false, 0, 0},               {"KRE-99999999999", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        int kind = -1;
        std::int32_t index = -1;
        ASSERT_EQ(ParseObjectEntry(QString::fromLatin1(c.entry), kind, index), c.valid);
        // After a rejected entry nothing is expected of kind and index, so callers must look at
        // the result first.
        if (!c.valid) continue;
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(ObjectEntry(kind, index), QString::fromLatin1(c.entry));
    }
}

// A kind's number is its position in this list: KRE is 0 and KRB is 28. A kind inserted in the
// middle shifts every later number, and the loop needs a code here for each number below
// kObjectKindCount.
TEST(ObjectKinds, KnowEveryCodeOnceInBlockOrder) {
    const char* blockOrder[] = {"KRE", "DRE", "PFE", "TEE", "TME", "STR", "LFO", "GHE", "GVE", "GPE",
                                "GTE", "GSE", "BHO", "BVE", "REC", "VIE", "KRV", "ELL", "PKT", "KRA",
                                "KRS", "KDP", "KKO", "POL", "PFO", "PFD", "PLY", "PUF", "KRB"};
    for (int block = 0; block < kObjectKindCount; ++block)
        EXPECT_EQ(ObjectKindOfCode(QString::fromLatin1(blockOrder[block])), block) << blockOrder[block];
    int operable = 0, image = 0;
    for (const ObjectKindInfo& info : kObjectKinds) {
        operable += info.Operable;
        image += info.Image;
    }
    EXPECT_EQ(operable, 25);
    EXPECT_EQ(image, 21);
}

TEST_F(ObjectStoreTest, FirstObjectOfAKindGetsIndexZeroAndASpareRecord) {
    EXPECT_EQ(BeginNewObject(kKindKRE), 0);
    EXPECT_EQ(LastIndexKRE, 0);
    // The arrays hold one record more than there are objects: last index 0 gives size 2.
    EXPECT_EQ(ObjectsKRE.size(), 2u);
    EXPECT_EQ(ObjectsKRESaved.size(), 2u);
    const TKreis& circle = ObjectsKRE[0];
    EXPECT_EQ(circle.Hidden, 0);
    EXPECT_EQ(circle.IsOriginObject, 1);
    EXPECT_EQ(circle.HasAuxLines, 1);
    EXPECT_EQ(circle.ParentIndex, 0);
    EXPECT_EQ(circle.TransformKind, 0);
    EXPECT_EQ(circle.OperationCode.Value(), QStringLiteral("N"));

    // Cancelling takes back the index and one record but keeps the spare one, so the size is 1,
    // not 0.
    CancelNewObject(kKindKRE);
    EXPECT_EQ(LastIndexKRE, -1);
    EXPECT_EQ(ObjectsKRE.size(), 1u);
    EXPECT_EQ(ObjectsKRESaved.size(), 1u);
}

TEST_F(ObjectStoreTest, ClearingEmptiesEveryArrayAndKeepsTheUndoMarks) {
    // PKT is begun twice, so its last index becomes 1, while GSE and VIE stop at 0 and KRE stays
    // at -1.
    for (int kind : {kKindPKT, kKindPKT, kKindGSE, kKindVIE}) {
        const std::int32_t index = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, index));
    }
    // Filling an undo array gives the clearing something to empty there.
    ObjectsPKTUndo = ObjectsPKT;
    CommitUndoMarks();
    EXPECT_EQ(LastIndexPKTUndo, 1);

    ClearObjectStore();
    ForEachObjectKind([](auto store) {
        SCOPED_TRACE(kObjectKinds[store.Kind].Code);
        EXPECT_TRUE(store.Live.empty());
        EXPECT_TRUE(store.Saved.empty());
        EXPECT_TRUE(store.Undo.empty());
        EXPECT_EQ(store.LastIndex, -1);
    });
    EXPECT_TRUE(ObjectNames->isEmpty());
    EXPECT_EQ(LastIndexPKTUndo, 1);
    EXPECT_EQ(LastIndexGSEUndo, 0);
    EXPECT_EQ(LastIndexKREUndo, -1);
}

TEST_F(ObjectStoreTest, HiddenOfAnEntryLooksAtTheNamedRecord) {
    BeginNewObject(kKindPKT);
    BeginNewObject(kKindPKT);
    // Only the second point is hidden, so an answer taken from the wrong record would show.
    ObjectsPKT[1].Hidden = 1;
    EXPECT_EQ(HiddenOfEntry(QStringLiteral("PKT-0")), 0);
    EXPECT_EQ(HiddenOfEntry(QStringLiteral("PKT-1")), 1);
    EXPECT_EQ(HiddenOfEntry(QStringLiteral("PKT-2")), -1);   // the spare record is no object
    EXPECT_EQ(HiddenOfEntry(QStringLiteral("KRE-0")), -1);
    EXPECT_EQ(HiddenOfEntry(QStringLiteral("ABC-0")), -1);
}

TEST(RecordTexts, KeepTheirTextsAndShortStringsCutToTheirLength) {
    RecordString label{};
    EXPECT_EQ(label.Value(), QString());
    label.Set(QStringLiteral("P'"));
    RecordString copy = label;
    EXPECT_EQ(copy.Value(), QStringLiteral("P'"));
    // An empty text brings the handle to 0, and the copy made before keeps its own text.
    label.Set(QString());
    EXPECT_EQ(label.Handle, 0u);
    EXPECT_EQ(copy.Value(), QStringLiteral("P'"));

    ShortString<2> code{};
    code.Set(QStringLiteral("DSX"));
    EXPECT_EQ(code.Length, 2);
    EXPECT_EQ(code.Value(), QStringLiteral("DS"));
    ShortString<100> name{};
    name.Set(QString::fromUtf8("Würfel €"));   // Windows-1252 holds both
    // Chars holds one byte per character, counted from 0: ü is at 1 and the euro sign at 7.
    EXPECT_EQ(name.Chars[1], 0xFC);
    EXPECT_EQ(name.Chars[7], 0x80);
    EXPECT_EQ(name.Value(), QString::fromUtf8("Würfel €"));
}

}  // namespace
}  // namespace kv
