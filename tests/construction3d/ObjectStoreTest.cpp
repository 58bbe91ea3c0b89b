// The object store: naming and numbering, deleting with renumbering, the
// snapshot of the operation windows, and the list texts of the objects.
#include <gtest/gtest.h>

#include "construction3d/ObjectListText.h"
#include "construction3d/ObjectStore.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// Exercises the global object store directly, without any window. Tests create objects by code,
// then compare the name list, the last index of a kind and the record arrays, which have to stay
// in step through creating, deleting and restoring. The arrays hold one zero record more than
// there are objects, so the expected sizes are the last index plus two. The fixture empties the
// store before and after each test, because numbering continues from whatever is left in it.
class ObjectStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ResetObjectStore3D(); }
    void TearDown() override { ResetObjectStore3D(); }
    static QStringList Names(std::initializer_list<const char*> names) {
        QStringList list;
        for (const char* n : names) list.append(QString::fromLatin1(n));
        return list;
    }
};

TEST_F(ObjectStoreTest, PointsAndTextsShareOneNumbering) {
    CreateObject3D(QStringLiteral("PKT"));
    CreateObject3D(QStringLiteral("TXT"));
    CreateObject3D(QStringLiteral("PKT"));
    CreateObject3D(QStringLiteral("ZYL"));
    CreateObject3D(QStringLiteral("HOH"));
    // The counter shared by PKT and TXT runs 0, 1, 2 across both codes, while ZYL and HOH each
    // start at 0.
    EXPECT_EQ(ObjectNames3D, Names({"PKT-0", "TXT-1", "PKT-2", "ZYL-0", "HOH-0"}));
    EXPECT_EQ(LastIndex3DPKT, 2);
    EXPECT_EQ(Objects3DPKT.size(), 4u);
    // Stops the test if the spare is missing, since the next line reads element 1.
    ASSERT_EQ(Objects3DZYL.size(), 2u);
    EXPECT_EQ(test::Copied(Objects3DZYL[1].Height), 0);   // the zero spare
    EXPECT_EQ(Objects3DZYL[0].PenWidth, 1);
}

TEST_F(ObjectStoreTest, DeletingCompactsAndRenumbers) {
    // A store to build, the names to delete and the state expected afterwards. A last index of -1
    // means that no object of that kind is left.
    struct Case {
        std::initializer_list<const char*> create;
        std::initializer_list<const char*> remove;
        std::initializer_list<const char*> expected;
        std::int32_t lastEll, lastPkt;
    };
    // In the last row the numbers 0 to 3 are shared by points and texts. Removing PKT-2 and TXT-1
    // leaves the old numbers 0 and 3, which close up to PKT-0 and TXT-1, so the shared last index
    // is 1. The names to delete are given in falling order there, and all of them refer to the
    // numbering before the deletion.
    const Case cases[] = {
        {{"ELL", "ELL", "ELL", "ELL"}, {"ELL-1"}, {"ELL-0", "ELL-1", "ELL-2"}, 2, -1},
        {{"ELL", "ELL", "ELL", "ELL"}, {"ELL-1", "ELL-2"}, {"ELL-0", "ELL-1"}, 1, -1},
        {{"ELL", "KUG", "ELL"}, {"ELL-1"}, {"ELL-0", "KUG-0"}, 0, -1},
        {{"PKT", "TXT", "PKT", "TXT"}, {"PKT-0"}, {"TXT-0", "PKT-1", "TXT-2"}, -1, 2},
        {{"PKT", "TXT", "PKT", "TXT"}, {"PKT-2", "TXT-1"}, {"PKT-0", "TXT-1"}, -1, 1},
    };
    for (const Case& c : cases) {
        ResetObjectStore3D();
        for (const char* code : c.create) {
            const QString k = QString::fromLatin1(code);
            const std::int32_t n = CreateObject3D(k);
            // Marks each record with the number it was created under, so that a record can still
            // be recognised once it has moved. The lambda is generic because each kind has its own
            // record type.
            WithObjectArray3D(k, [&](auto& array, std::int32_t&) { array[static_cast<std::size_t>(n)].Color = n; });
        }
        DeleteObjects3D(Names(c.remove));
        EXPECT_EQ(ObjectNames3D, Names(c.expected));
        EXPECT_EQ(LastIndex3DELL, c.lastEll);
        EXPECT_EQ(LastIndex3DPKT, c.lastPkt);
        // Also holds when no ellipse exists: -1 + 2 leaves the spare record alone.
        EXPECT_EQ(Objects3DELL.size(), static_cast<std::size_t>(c.lastEll + 2));
        // Every remaining name addresses its own former record (the colour is its old number).
        for (const QString& name : ObjectNames3D) {
            const ObjectName3D parsed = ParseObjectName3D(name);
            EXPECT_TRUE(ObjectExists3D(parsed.Code, parsed.Index)) << name.toStdString();
        }
    }
    // The former TXT-3 is TXT-1 now, with its own record.
    EXPECT_EQ(Objects3DPKT[1].Color, 3);
}

TEST_F(ObjectStoreTest, BlockMembersAreNotListedButRenumbered) {
    CreateObject3D(QStringLiteral("KUG"));
    CreateObject3D(QStringLiteral("KUG"));
    Objects3DKUG[1].IsBlockMember = 1;
    SetRecordText(Objects3DKUG[1].BlockName, QStringLiteral("Haus"));
    // A block member drops out of the free names but stays in `ObjectNames3D`.
    EXPECT_EQ(FreeObjectNames3D(), Names({"KUG-0"}));
    DeleteObjects3D(Names({"KUG-0"}));
    EXPECT_EQ(ObjectNames3D, Names({"KUG-0"}));
    // The sphere that was KUG-1 has moved to index 0 and brought its block flag along, so the
    // whole record is shifted and not just its name.
    EXPECT_EQ(Objects3DKUG[0].IsBlockMember, 1);
    const ObjectCounts3D counts = CountObjects3D();
    EXPECT_EQ(counts.BlockMembers, 1);
    EXPECT_EQ(counts.Free, 0);
}

TEST_F(ObjectStoreTest, DeleteAllAndTheSnapshot) {
    CreateObject3D(QStringLiteral("STR"));
    Objects3DSTR[0].AX = 5;
    const ObjectSnapshot3D snapshot = SaveObjectState3D();
    CreateObject3D(QStringLiteral("STR"));
    // Two changes follow the snapshot, a second line and a new value in the first. Restoring has
    // to undo both: the name list, the counter and the array shrink back, and AX returns to 5.
    Objects3DSTR[0].AX = 9;
    RestoreObjectState3D(snapshot);
    EXPECT_EQ(ObjectNames3D, Names({"STR-0"}));
    EXPECT_EQ(LastIndex3DSTR, 0);
    EXPECT_EQ(Objects3DSTR.size(), 2u);
    EXPECT_EQ(Objects3DSTR[0].AX, 5);
    EXPECT_EQ(Objects3DSTRSaved.size(), 2u);
    DeleteAllObjects3D();
    EXPECT_TRUE(ObjectNames3D.isEmpty());
    EXPECT_EQ(LastIndex3DSTR, -1);
    // Deleting everything also empties the saved array completely, without leaving a spare record
    // in it.
    EXPECT_TRUE(Objects3DSTRSaved.empty());
}

TEST_F(ObjectStoreTest, RecordTextsAreCutAndSpelledInWindows1252) {
    CreateObject3D(QStringLiteral("TXT"));
    // The record field holds 100 characters, so the last 20 of these 120 are cut off.
    SetRecordText(Objects3DPKT[0].Text, QString(120, QLatin1Char('x')));
    EXPECT_EQ(RecordTextValue(Objects3DPKT[0].Text).size(), 100);
    SetRecordText(Objects3DPKT[0].Text, QStringLiteral("\u00fc\u20ac"));
    // The cast matters where char is signed: the byte 0xFC would otherwise compare as -4. The euro
    // sign is the telling case, because Windows-1252 has it at 0x80 and Latin-1 lacks it.
    EXPECT_EQ(static_cast<std::uint8_t>(Objects3DPKT[0].Text.Chars[0]), 0xFC);
    EXPECT_EQ(static_cast<std::uint8_t>(Objects3DPKT[0].Text.Chars[1]), 0x80);
    EXPECT_EQ(RecordTextValue(Objects3DPKT[0].Text), QStringLiteral("\u00fc\u20ac"));
}

TEST_F(ObjectStoreTest, ListEntryTexts) {
    CreateObject3D(QStringLiteral("STR"));
    auto& l = Objects3DSTR[0];
    l.AX = 1, l.AY = 2, l.AZ = 3, l.BX = 4, l.BY = 5, l.BZ = 6;
    // The same line is shown as LIN-0 in the delete window and under its stored name STR-0 in the
    // operation windows.
    EXPECT_EQ(ObjectListTitle(QStringLiteral("STR-0"), ObjectListKind::DeleteWindow),
              QStringLiteral("Line No. 0  (LIN-0)"));
    EXPECT_EQ(ObjectListTitle(QStringLiteral("STR-0"), ObjectListKind::Operations),
              QStringLiteral("Line No. 0  (STR-0)"));
    EXPECT_EQ(ObjectListValues(QStringLiteral("STR-0")),
              QStringLiteral("   A (1.000/2.000/3.000)   B (4.000/5.000/6.000)"));
    {
        // The guard is confined to this block, since the texts expected further down use the
        // decimal point again.
        test::ScopedDecimalSeparator comma(',');
        EXPECT_EQ(ObjectListValues(QStringLiteral("STR-0")),
                  QStringLiteral("   A (1,000/2,000/3,000)   B (4,000/5,000/6,000)"));
    }
    // No rectangle or hollow cylinder exists here: the title is formed from the name alone,
    // whereas the values need a stored record.
    EXPECT_EQ(ObjectListTitle(QStringLiteral("VIE-2"), ObjectListKind::DeleteWindow),
              QStringLiteral("Rectangle No. 2  (REC-2)"));
    EXPECT_EQ(ObjectListTitle(QStringLiteral("HOH-1"), ObjectListKind::DeleteWindow),
              QStringLiteral("Hollow cylinder No. 1  (HCL-1)"));
    CreateObject3D(QStringLiteral("DRE"));
    Objects3DDRE[0].AX = -0.5;
    // Spacing is part of the text: P2 and P3 have two blanks before the bracket, P1 has one.
    EXPECT_EQ(ObjectListValues(QStringLiteral("DRE-0")),
              QStringLiteral("   P1 (-0.500/0.000/0.000)   P2  (0.000/0.000/0.000)   P3  (0.000/0.000/0.000)"));
    CreateObject3D(QStringLiteral("TXT"));
    SetRecordText(Objects3DPKT[0].Text, QStringLiteral("Haus"));
    EXPECT_EQ(ObjectListValues(QStringLiteral("TXT-0")), QStringLiteral("   P (0.000/0.000/0.000) Text : Haus"));
    CreateObject3D(QStringLiteral("KRE"));
    Objects3DKRE[0].Radius = 2;
    EXPECT_EQ(ObjectListValues(QStringLiteral("KRE-0")),
              QStringLiteral("   M (0.000/0.000/0.000)   r = 2.000   alpha = 0.000   beta = 0.000   gamma = 0.000"));
}

}  // namespace
}  // namespace kv
