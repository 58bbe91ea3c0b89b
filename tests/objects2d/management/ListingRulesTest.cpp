// The rules of the listing of visible objects: which objects each mode
// lists, what hiding and showing do to the objects and, in the construction
// with auxiliary lines, to their auxiliary lines and those of their images,
// which objects the delete mode offers and how deleting renumbers a kind,
// and the snapshot that Cancel puts back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/management/ListingRules.h"
#include "support/RecordValues.h"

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
    SaveObjectState(snapshot);
    // An edit, a new object and a hidden circle while the listing is open.
    ObjectsPKT[0].X = 5;
    New(kKindPKT, ObjectsPKT);
    ObjectsKRE[0].Hidden = 1;
    RestoreObjectState(snapshot);
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("PKT-0"), QStringLiteral("KRE-0")}));
    EXPECT_EQ(LastIndexPKT, 0);
    EXPECT_EQ(ObjectsPKT.size(), 2u);
    EXPECT_EQ(test::Copied(ObjectsPKT[0].X), 1.0);
    EXPECT_EQ(ObjectsKRE[0].Hidden, 0);
    EXPECT_EQ(LastIndexELL, -1);
    EXPECT_EQ(ObjectsELL.size(), 1u);   // an empty kind keeps its spare record
}

// Deleting ticked objects. Each case builds line segments, circles and
// points whose records carry their creation index (in X1, CentreX and X),
// puts their names into ObjectNames in the given order and deletes the
// ticked ones; afterwards the names and, per kind, the creation indices of
// the records left show where every object went.
TEST_F(ListingRulesTest, DeletingMovesTheLaterRecordsDownAndRenumbersTheirNamesInPlace) {
    struct Case {
        const char* what;
        QStringList names;
        QStringList ticked;
        QStringList namesAfter;
        std::vector<double> segments, circles, points;
    };
    const auto L = [](std::initializer_list<const char*> items) {
        QStringList list;
        for (const char* item : items) list.append(QString::fromLatin1(item));
        return list;
    };
    const Case cases[] = {
        {"two of five segments",
         L({"STR-0", "STR-1", "STR-2", "STR-3", "STR-4"}), L({"STR-1", "STR-3"}),
         L({"STR-0", "STR-1", "STR-2"}), {0, 2, 4}, {}, {}},
        {"the only object of a kind", L({"PKT-0", "KRE-0"}), L({"KRE-0"}), L({"PKT-0"}), {}, {}, {0}},
        {"a kind brought to the front out of order",
         L({"KRE-2", "KRE-0", "KRE-1"}), L({"KRE-0"}), L({"KRE-1", "KRE-0"}), {}, {1, 2}, {}},
        {"several kinds in one press; the others keep their numbers",
         L({"KRE-0", "STR-0", "PKT-0", "KRE-1", "STR-1", "PKT-1", "KRE-2"}), L({"KRE-2", "STR-0", "KRE-0"}),
         L({"PKT-0", "KRE-0", "STR-0", "PKT-1"}), {1}, {1}, {0, 1}},
        {"every object", L({"STR-0", "PKT-0"}), L({"PKT-0", "STR-0"}), L({}), {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearObjectStore();
        ObjectsModified = 0;
        for (const QString& name : c.names) {
            int kind = -1;
            std::int32_t index = 0;
            ASSERT_TRUE(ParseObjectEntry(name, kind, index));
            const std::int32_t i = BeginNewObject(kind);
            if (kind == kKindSTR) ObjectsSTR[static_cast<std::size_t>(i)].X1 = i;
            if (kind == kKindKRE) ObjectsKRE[static_cast<std::size_t>(i)].CentreX = i;
            if (kind == kKindPKT) ObjectsPKT[static_cast<std::size_t>(i)].X = i;
        }
        *ObjectNames = c.names;
        DeleteListedObjects(c.ticked);
        EXPECT_EQ(*ObjectNames, c.namesAfter);
        EXPECT_EQ(ObjectsModified, 1);
        const auto left = [](const auto& records, std::int32_t last, auto field) {
            std::vector<double> values;
            // Read through memcpy: the packed field may lie at any address.
            for (std::int32_t i = 0; i <= last; ++i) {
                double value = 0;
                std::memcpy(&value, &(records[static_cast<std::size_t>(i)].*field), sizeof value);
                values.push_back(value);
            }
            return values;
        };
        EXPECT_EQ(left(ObjectsSTR, LastIndexSTR, &TPfeil::X1), c.segments);
        EXPECT_EQ(left(ObjectsKRE, LastIndexKRE, &TKreis::CentreX), c.circles);
        EXPECT_EQ(left(ObjectsPKT, LastIndexPKT, &TPunkt::X), c.points);
        // A kind that had objects keeps one spare record behind its last one.
        const auto had = [&c](const char* code) {
            return std::any_of(c.names.begin(), c.names.end(), [code](const QString& n) { return n.startsWith(QLatin1String(code)); });
        };
        if (had("STR")) {
            EXPECT_EQ(ObjectsSTR.size(), c.segments.size() + 1);
        }
        if (had("KRE")) {
            EXPECT_EQ(ObjectsKRE.size(), c.circles.size() + 1);
        }
        if (had("PKT")) {
            EXPECT_EQ(ObjectsPKT.size(), c.points.size() + 1);
        }
    }
}

TEST_F(ListingRulesTest, DeletingLeavesBlocksProvenanceAndTheOtherArraysAlone) {
    for (int i = 0; i < 3; ++i) {
        TKreis& c = New(kKindKRE, ObjectsKRE);
        c.BlockMember = 1;
        c.BlockName.Set(QStringLiteral("Wheels"));
    }
    // KRE-2 was made from KRE-0 by a transformation.
    ObjectsKRE[2].IsOriginObject = 0;
    ObjectsKRE[2].ParentIndex = 0;
    ObjectsKRE[2].Radius = 7;
    ObjectsKRESaved = ObjectsKRE;
    ObjectsKREUndo = ObjectsKRE;
    LastIndexKREUndo = 2;
    GrabbedObjectKRE = 2;
    DeleteListedObjects({QStringLiteral("KRE-0")});
    ASSERT_EQ(LastIndexKRE, 1);
    for (std::int32_t i = 0; i <= LastIndexKRE; ++i) {
        EXPECT_EQ(ObjectsKRE[static_cast<std::size_t>(i)].BlockMember, 1);
        EXPECT_EQ(ObjectsKRE[static_cast<std::size_t>(i)].BlockName.Value(), QStringLiteral("Wheels"));
    }
    // The image moved to index 1 and still names index 0 as its parent.
    EXPECT_EQ(test::Copied(ObjectsKRE[1].Radius), 7.0);
    EXPECT_EQ(test::Copied(ObjectsKRE[1].ParentIndex), 0);
    EXPECT_EQ(ObjectsKRE[1].IsOriginObject, 0);
    EXPECT_EQ(ObjectsKRESaved.size(), 4u);
    EXPECT_EQ(ObjectsKREUndo.size(), 4u);
    EXPECT_EQ(LastIndexKREUndo, 2);
    EXPECT_EQ(GrabbedObjectKRE, 2);
    // Names of no existing object delete nothing.
    DeleteListedObjects({QStringLiteral("KRE-5"), QStringLiteral("ABC-0")});
    EXPECT_EQ(LastIndexKRE, 1);
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("KRE-0"), QStringLiteral("KRE-1")}));
}

TEST_F(ListingRulesTest, WithAuxiliaryLinesDeleteOffersTheNewestObjectOfAKindAndEveryTextLineAndRange) {
    for (int i = 0; i < 3; ++i) New(kKindKRE, ObjectsKRE);
    New(kKindTEE, ObjectsTEE);
    New(kKindPKT, ObjectsPKT);
    New(kKindTEE, ObjectsTEE);
    for (int kind : {kKindGHE, kKindGHE, kKindBVE, kKindBVE, kKindGPE, kKindGPE, kKindSTR, kKindSTR}) {
        BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, WithObjectKind(kind, [](auto store) { return store.LastIndex; })));
    }
    ObjectNames->append(QStringLiteral("XYZ-0"));
    EXPECT_EQ(NewestObjectEntries(),
              (QStringList{QStringLiteral("KRE-2"), QStringLiteral("TEE-0"), QStringLiteral("PKT-0"),
                           QStringLiteral("TEE-1"), QStringLiteral("GHE-0"), QStringLiteral("GHE-1"),
                           QStringLiteral("BVE-0"), QStringLiteral("BVE-1"), QStringLiteral("GPE-0"),
                           QStringLiteral("GPE-1"), QStringLiteral("STR-1")}));
}

TEST_F(ListingRulesTest, HelpTopicOfEachMode) {
    const std::pair<ListingMode, int> cases[] = {{ListingMode::Hide, 1961}, {ListingMode::Show, 1962},
                                                 {ListingMode::Properties, 1963}, {ListingMode::Delete, 1969}};
    for (const auto& [mode, context] : cases) EXPECT_EQ(ListingHelpContext(mode), context);
    AuxObjectsMode = 1;
    EXPECT_EQ(ListingHelpContext(ListingMode::Delete), 1971);
}

// "Show last hidden object" in the construction with auxiliary lines: the
// shown object gets its lines back only when its parent is visible, the
// objects made from it get theirs in any case; outside it nothing changes
// the lines.
TEST_F(ListingRulesTest, ShowingTheFirstHiddenObjectFollowsItsParentAndItsImages) {
    const struct {
        bool auxMode;
        bool parentHidden;
        std::vector<int> lines;   // HasAuxLines of KRE-0, KRE-1, KRE-2 after the command
    } cases[] = {
        {true, false, {0, 1, 1}},
        {true, true, {0, 0, 1}},
        {false, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "aux " << c.auxMode << " parent hidden " << c.parentHidden);
        ClearObjectStore();
        MakeChain();
        AuxObjectsMode = c.auxMode ? 1 : 0;
        for (std::int32_t i = 0; i <= 2; ++i) ObjectsKRE[static_cast<std::size_t>(i)].HasAuxLines = 0;
        ObjectsKRE[1].Hidden = 1;
        if (c.parentHidden) {
            // The parent hidden too, but after KRE-1 in the list, so that
            // KRE-1 is still the first hidden entry.
            ObjectsKRE[0].Hidden = 1;
            ObjectNames->move(1, 0);
        }
        ASSERT_TRUE(ShowFirstHiddenObject());
        EXPECT_EQ(ObjectsKRE[1].Hidden, 0);
        EXPECT_EQ(ObjectsKRE[0].Hidden, c.parentHidden ? 1 : 0);
        EXPECT_EQ(AuxLines(), c.lines);
    }
    // Nothing hidden: nothing to show.
    EXPECT_FALSE(ShowFirstHiddenObject());
}

// Hiding the last created and every object switches the lines off, also for
// kinds without them (texts, ranges) only the Hidden byte changes; showing
// every object switches them on only in the construction with auxiliary lines.
TEST_F(ListingRulesTest, HideAndShowEveryObjectAndTheLastCreated) {
    MakeChain();
    TTextzeile& text = New(kKindTEE, ObjectsTEE);
    TBereich& range = New(kKindBHO, ObjectsBHO);
    EXPECT_TRUE(HideLastCreatedObject());
    EXPECT_EQ(range.Hidden, 1);
    EXPECT_EQ(text.Hidden, 0);
    HideAllObjects();
    EXPECT_EQ(text.Hidden, 1);
    EXPECT_EQ(AuxLines(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(HideLastCreatedObject());   // all hidden already
    ShowAllObjects();
    EXPECT_EQ(text.Hidden, 0);
    EXPECT_EQ(range.Hidden, 0);
    EXPECT_EQ(AuxLines(), (std::vector<int>{0, 0, 0}));
    AuxObjectsMode = 1;
    HideAllObjects();
    ShowAllObjects();
    EXPECT_EQ(AuxLines(), (std::vector<int>{1, 1, 1}));
    // An empty construction: nothing to hide or show.
    ClearObjectStore();
    EXPECT_FALSE(HideLastCreatedObject());
    EXPECT_FALSE(ShowFirstHiddenObject());
}

}  // namespace
}  // namespace kv
