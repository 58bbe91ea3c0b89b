// The rules of the listing of visible objects: which objects each mode
// lists, what hiding and showing do to the objects and, in the construction
// with auxiliary lines, to their auxiliary lines and those of their images,
// and the snapshot that Cancel puts back.
#include <gtest/gtest.h>

#include "graph2d/window/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/management/ListingRules.h"

namespace kv {
namespace {

class ListingRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        AuxObjectsMode = 0;
        ChooseForHide = ChooseForShow = ChooseForDelete = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        AuxObjectsMode = 0;
        ChooseForHide = ChooseForShow = ChooseForDelete = 0;
    }
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        return live[static_cast<std::size_t>(i)];
    }
    // A circle (KRE-0), its image KRE-1 and the image of that, KRE-2.
    static void MakeChain() {
        New(kKindKRE, ObjectsKRE);
        for (std::int32_t parent : {0, 1}) {
            TKreis& image = New(kKindKRE, ObjectsKRE);
            image.IsOriginObject = 0;
            image.ParentIndex = parent;
            image.HasAuxLines = 1;
        }
        ObjectsKRE[0].ParentIndex = -1;   // an origin object has no parent
    }
    static std::vector<int> AuxLines() {
        std::vector<int> lines;
        for (std::int32_t i = 0; i <= LastIndexKRE; ++i) lines.push_back(ObjectsKRE[static_cast<std::size_t>(i)].HasAuxLines);
        return lines;
    }
};

TEST_F(ListingRulesTest, ModesListVisibleOrHiddenObjectsOfEveryKindInCreationOrder) {
    New(kKindTEE, ObjectsTEE);
    TPunkt& hidden = New(kKindPKT, ObjectsPKT);
    hidden.Hidden = 1;
    TGerade& member = New(kKindGTE, ObjectsGTE);
    member.BlockMember = 1;
    New(kKindBVE, ObjectsBVE);
    New(kKindPKT, ObjectsPKT);
    ObjectNames->append(QStringLiteral("XYZ-0"));   // no kind of the construction
    ObjectNames->append(QStringLiteral("KRE-4"));   // no such object
    const QStringList visible{QStringLiteral("TEE-0"), QStringLiteral("GTE-0"), QStringLiteral("BVE-0"),
                              QStringLiteral("PKT-1")};
    EXPECT_EQ(ListingEntries(ListingMode::Hide), visible);
    EXPECT_EQ(ListingEntries(ListingMode::Properties), visible);
    EXPECT_EQ(ListingEntries(ListingMode::Show), QStringList{QStringLiteral("PKT-0")});
    AuxObjectsMode = 1;   // lines and ranges stay listed
    EXPECT_EQ(ListingEntries(ListingMode::Hide), visible);
}

TEST_F(ListingRulesTest, ModeFollowsTheOpenersFlag) {
    struct Case {
        std::uint8_t hide, show, del;
        ListingMode mode;
    };
    const Case cases[] = {{0, 0, 0, ListingMode::Properties}, {1, 0, 0, ListingMode::Hide},
                          {0, 1, 0, ListingMode::Show},       {0, 0, 1, ListingMode::Delete},
                          {1, 0, 1, ListingMode::Hide}};
    for (const Case& c : cases) {
        ChooseForHide = c.hide, ChooseForShow = c.show, ChooseForDelete = c.del;
        EXPECT_EQ(CurrentListingMode(), c.mode) << int(c.hide) << int(c.show) << int(c.del);
    }
}

TEST_F(ListingRulesTest, HidingSwitchesOffTheLinesOfTheObjectAndItsDirectImagesOnly) {
    MakeChain();
    // Without auxiliary lines only the hidden byte changes.
    EXPECT_TRUE(HideListedObject(QStringLiteral("KRE-1")));
    EXPECT_EQ(ObjectsKRE[1].Hidden, 1);
    EXPECT_EQ(AuxLines(), (std::vector<int>{1, 1, 1}));
    ObjectsKRE[1].Hidden = 0;
    AuxObjectsMode = 1;
    EXPECT_TRUE(HideListedObject(QStringLiteral("KRE-0")));
    // KRE-1 is the direct image of KRE-0; KRE-2 an image of an image.
    EXPECT_EQ(AuxLines(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(ObjectsKRE[0].Hidden, 1);
    EXPECT_EQ(ObjectsKRE[1].Hidden, 0);
}

TEST_F(ListingRulesTest, ShowingSwitchesOnImagesEvenHiddenAndItsOwnLinesOnlyUnderAVisibleParent) {
    MakeChain();
    AuxObjectsMode = 1;
    for (TKreis& c : ObjectsKRE) c.Hidden = 1, c.HasAuxLines = 0;
    // The parent KRE-0 is hidden: KRE-1's own lines stay off, its image's go on.
    EXPECT_TRUE(ShowListedObject(QStringLiteral("KRE-1")));
    EXPECT_EQ(ObjectsKRE[1].Hidden, 0);
    EXPECT_EQ(AuxLines(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(ObjectsKRE[2].Hidden, 1);
    // Showing the parent afterwards switches the lines of KRE-1 on too.
    EXPECT_TRUE(ShowListedObject(QStringLiteral("KRE-0")));
    EXPECT_EQ(AuxLines(), (std::vector<int>{0, 1, 1}));
}

TEST_F(ListingRulesTest, ShowingObjectAndHiddenParentGivesTheLinesWhateverTheOrder) {
    for (bool parentFirst : {true, false}) {
        SCOPED_TRACE(parentFirst);
        ClearObjectStore();
        MakeChain();
        AuxObjectsMode = 1;
        for (TKreis& c : ObjectsKRE) c.Hidden = 1, c.HasAuxLines = 0;
        const QStringList order = parentFirst ? QStringList{QStringLiteral("KRE-0"), QStringLiteral("KRE-1")}
                                              : QStringList{QStringLiteral("KRE-1"), QStringLiteral("KRE-0")};
        for (const QString& name : order) ShowListedObject(name);
        EXPECT_EQ(ObjectsKRE[1].HasAuxLines, 1);
    }
}

TEST_F(ListingRulesTest, KindsWithoutAuxiliaryLinesChangeOnlyTheirHiddenByte) {
    AuxObjectsMode = 1;
    TGerade& source = New(kKindGHE, ObjectsGHE);
    source.HasAuxLines = 1;
    TGerade& image = New(kKindGHE, ObjectsGHE);
    image.ParentIndex = 0;
    image.HasAuxLines = 1;
    New(kKindTEE, ObjectsTEE);
    New(kKindBHO, ObjectsBHO);
    for (const char* name : {"GHE-0", "TEE-0", "BHO-0"}) EXPECT_TRUE(HideListedObject(QString::fromLatin1(name))) << name;
    EXPECT_EQ(ObjectsGHE[0].Hidden, 1);
    EXPECT_EQ(ObjectsGHE[0].HasAuxLines, 1);
    EXPECT_EQ(ObjectsGHE[1].HasAuxLines, 1);
    EXPECT_EQ(ObjectsTEE[0].Hidden, 1);
    EXPECT_EQ(ObjectsBHO[0].Hidden, 1);
}

TEST_F(ListingRulesTest, NamesThatObjectNamesDoesNotHoldChangeNothing) {
    New(kKindPKT, ObjectsPKT);
    ObjectNames->clear();
    ObjectNames->append(QStringLiteral("PKT-7"));
    for (const char* name : {"PKT-0", "PKT-7", "ABC-0"}) {
        EXPECT_FALSE(HideListedObject(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(ShowListedObject(QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(ObjectsPKT[0].Hidden, 0);
}

TEST_F(ListingRulesTest, RestoreBringsBackNamesIndicesAndRecordsOfTheOpening) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = 1;
    New(kKindKRE, ObjectsKRE);
    ListingSnapshot snapshot;
    TakeListingSnapshot(snapshot);
    // An edit, a new object and a hidden circle while the listing is open.
    ObjectsPKT[0].X = 5;
    New(kKindPKT, ObjectsPKT);
    ObjectsKRE[0].Hidden = 1;
    RestoreListingSnapshot(snapshot);
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("PKT-0"), QStringLiteral("KRE-0")}));
    EXPECT_EQ(LastIndexPKT, 0);
    EXPECT_EQ(ObjectsPKT.size(), 2u);
    EXPECT_EQ(ObjectsPKT[0].X, 1.0);
    EXPECT_EQ(ObjectsKRE[0].Hidden, 0);
    EXPECT_EQ(LastIndexELL, -1);
    EXPECT_EQ(ObjectsELL.size(), 1u);   // an empty kind keeps its spare record
}

TEST_F(ListingRulesTest, HelpTopicOfEachMode) {
    const std::pair<ListingMode, int> cases[] = {{ListingMode::Hide, 1961}, {ListingMode::Show, 1962},
                                                 {ListingMode::Properties, 1963}, {ListingMode::Delete, 1969}};
    for (const auto& [mode, context] : cases) EXPECT_EQ(ListingHelpContext(mode), context);
    AuxObjectsMode = 1;
    EXPECT_EQ(ListingHelpContext(ListingMode::Delete), 1971);
}

}  // namespace
}  // namespace kv
