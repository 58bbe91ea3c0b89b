// The enabled states of the object commands for constructions of a few objects.
#include <gtest/gtest.h>

#include <optional>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectCommandState.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {
namespace {

// Fills the object store with a few objects, gathers the inputs of the command rules from it, and
// checks the list of switches those rules return. The list is ordered and can name a control more
// than once, so the helpers replay it to find the state a control ends up in, keeping enabling and
// visibility apart. Objects, names and the two auxiliary modes are globals that feed the result,
// which is why they are reset before and after each test.
class ObjectCommandStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        AuxObjectsMode = AuxConstructionMode = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
        AuxObjectsMode = AuxConstructionMode = 0;
    }
    // A new dialog-made object of the kind; returns its index.
    static std::int32_t Add(int kind) {
        const std::int32_t index = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, index));
        return index;
    }
    // The switches of an update over the whole name list.
    static std::vector<CommandSwitch> Update(bool constructionStyle = false) {
        ObjectCommandInputs in = GatherObjectCommandInputs(static_cast<int>(ObjectNames->size()) - 1);
        in.ConstructionStyle = constructionStyle;
        return ObjectCommandSwitches(in);
    }
    // The enabled state the update leaves on a control (the last rule wins); none when untouched.
    static std::optional<bool> Enabled(const std::vector<CommandSwitch>& switches, const char* control) {
        std::optional<bool> state;
        for (const CommandSwitch& s : switches) {
            if (!s.Visibility && QLatin1String(s.Control) == QLatin1String(control)) state = s.On;
        }
        return state;
    }
    static std::optional<bool> Visible(const std::vector<CommandSwitch>& switches, const char* control) {
        std::optional<bool> state;
        for (const CommandSwitch& s : switches) {
            if (s.Visibility && QLatin1String(s.Control) == QLatin1String(control)) state = s.On;
        }
        return state;
    }
    // Comparing with a filled optional makes a control that no rule touched fail, even where false
    // is expected.
    static void ExpectStates(const std::vector<CommandSwitch>& switches,
                             std::initializer_list<std::pair<const char*, bool>> expected) {
        for (const auto& [control, on] : expected) {
            SCOPED_TRACE(control);
            EXPECT_EQ(Enabled(switches, control), std::optional<bool>(on));
        }
    }
};

TEST_F(ObjectCommandStateTest, OneVisibleObjectOffersHidingButNotShowing) {
    Add(kKindKRE);
    ExpectStates(Update(), {{"Btn_Loesch_Best", true}, {"M_Loesch_Alle", true}, {"Btn_Holen_Best", false},
                            {"M_Holen_Alle", false}, {"Btn_Eigenschaft_Best", true}, {"M_Eigenschaft", true},
                            {"Btn_Loesch_Endguelt", true}, {"M_Best_Objekt_Loeschen", true},
                            {"M_Objektdateispeichernunter", true}, {"Btn_Operationen", true}});
}

TEST_F(ObjectCommandStateTest, OneHiddenAmongTwoOffersEverything) {
    Add(kKindKRE);
    // Add has returned before the subscript is applied, so the index already belongs to a record
    // in the vector. KRE-0 stays visible, which gives one object to hide and one to show.
    ObjectsKRE[Add(kKindKRE)].Hidden = 1;
    ExpectStates(Update(), {{"Btn_Loesch_Best", true}, {"Btn_Holen_Best", true}, {"M_Holen_Zuletzt", true},
                            {"Btn_Beschrift", true}, {"M_Eigenschaft", true}, {"M_Optionen", true}});
    // In a construction style printing stays possible.
    ExpectStates(Update(true), {{"M_Drucken", true}, {"Sp_Btn_Drucken", true}});
}

// Buttons and menu items of the same command can differ here: Btn_Eigenschaft_Best is off while
// M_Eigenschaft_Best stays on. The construction style does not keep printing possible once nothing
// is visible.
TEST_F(ObjectCommandStateTest, AllHiddenOffersShowingDeletingAndTheTwoPropertiesItems) {
    ObjectsPKT[Add(kKindPKT)].Hidden = 1;
    ObjectsKRE[Add(kKindKRE)].Hidden = 1;
    ExpectStates(Update(true), {{"Btn_Loesch_Best", false}, {"M_Loesch_Alle", false}, {"Btn_Beschrift", false},
                                {"Btn_Eigenschaft_Best", false}, {"Btn_Eigenschaft_Zuletzt", false},
                                {"Btn_Grupp_Eigen", false}, {"M_Eigenschaft", false}, {"M_Eigenschaft_Best", true},
                                {"M_Eigenschaft_Zuletzt", true}, {"Btn_Holen_Alle", true}, {"M_Holen_Best", true},
                                {"Btn_Nr_Loeschen", true}, {"M_Loesch_Endguelt", true}, {"M_Drucken", false},
                                {"Sp_Btn_Drucken", false}, {"Btn_Operationen", false}, {"M_Analyse", false}});
}

TEST_F(ObjectCommandStateTest, OperationsNeedAVisibleOperableObjectOutsideBlocks) {
    struct Case {
        const char* what;
        int kind;
        bool auxTopic;
        bool hidden;
        bool blockMember;
        bool operable;
    };
    // The auxiliary topic matters by kind: it takes the horizontal line out of the operable
    // objects but leaves the circle in. Each case holds a single object, so its own state decides
    // the result.
    const Case cases[] = {
        {"text line", kKindTEE, false, false, false, false},
        {"straight line in two-point form", kKindGPE, false, false, false, false},
        {"horizontal line", kKindGHE, false, false, false, true},
        {"horizontal line in the auxiliary-lines topic", kKindGHE, true, false, false, false},
        {"vertical range in the auxiliary-lines topic", kKindBVE, true, false, false, false},
        {"circle in the auxiliary-lines topic", kKindKRE, true, false, false, true},
        {"hidden circle", kKindKRE, false, true, false, false},
        {"circle of a block", kKindKRE, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearObjectStore();
        AuxObjectsMode = c.auxTopic;
        const std::int32_t i = Add(c.kind);
        // The store object is passed by value, yet writes through Live have to reach the kind's
        // real records; otherwise the hidden circle and the circle of a block would come out
        // operable.
        WithObjectKind(c.kind, [&](auto store) {
            store.Live[static_cast<std::size_t>(i)].Hidden = c.hidden;
            store.Live[static_cast<std::size_t>(i)].BlockMember = c.blockMember;
        });
        EXPECT_EQ(AnyOperableObject(), c.operable);
        ExpectStates(Update(), {{"Btn_Operationen", c.operable}, {"M_Operationen", c.operable},
                                {"Btn_Analyse", c.operable}, {"M_Analyse", c.operable}});
    }
}

TEST_F(ObjectCommandStateTest, TransformedObjectsOfferAuxiliaryLinesAndReferencePoints) {
    struct Case {
        const char* code;
        std::uint8_t hasAuxLines;
        bool auxLines;
        bool referencePoints;
    };
    // Auxiliary lines are offered in each row, even for code "N" and for an image whose own flag
    // is 0. Reference points need more: "D" offers them with HasAuxLines 1 but not with 0, and "V"
    // or "SX" do not offer them at all.
    const Case cases[] = {
        {"D", 1, true, true},  {"DS", 1, true, true},  {"G", 1, true, true},  {"V", 1, true, false},
        {"SX", 1, true, false}, {"D", 0, true, false}, {"N", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClearObjectStore();
        Add(kKindKRE);
        // KRE-0 stays as the dialog made it; only KRE-1 is turned into an image by clearing its
        // origin flag. The reference is taken after both calls of Add, so neither can invalidate
        // it.
        TKreis& image = ObjectsKRE[static_cast<std::size_t>(Add(kKindKRE))];
        image.IsOriginObject = 0;
        image.HasAuxLines = c.hasAuxLines;
        image.OperationCode.Set(QString::fromLatin1(c.code));
        ExpectStates(Update(), {{"Btn_Hilfslinien", c.auxLines}, {"M_Hilfslinien", c.auxLines},
                                {"Btn_Referenz", c.referencePoints}, {"M_Referenz", c.referencePoints}});
    }
    // Dialog-made objects only: neither.
    ClearObjectStore();
    Add(kKindPKT);
    ExpectStates(Update(), {{"Btn_Hilfslinien", false}, {"Btn_Referenz", false}});
}

TEST_F(ObjectCommandStateTest, OptionMenuDisappearsOutsideTheAuxiliaryTopicWithoutBlocks) {
    Add(kKindPKT);
    // An engaged false is a switch that hides the menu; nullopt below means that the update holds
    // no visibility switch for it and leaves it as it is.
    EXPECT_EQ(Visible(Update(), "M_Optionen"), std::optional<bool>(false));
    AuxConstructionMode = 1;
    EXPECT_EQ(Visible(Update(), "M_Optionen"), std::nullopt);
    AuxConstructionMode = 0;
    // The block name alone is enough to stop the hiding; BlockMember is not set here.
    ObjectsPKT[0].BlockName.Set(QStringLiteral("House"));
    EXPECT_EQ(Visible(Update(), "M_Optionen"), std::nullopt);
}

// The state adds 1 for an image-kind object outside blocks and 2 for a member of any kind tried
// here. A text line outside blocks gives 0, as a member 2; a point outside blocks beside it makes
// 1 + 2 = 3, and releasing the text line leaves 1.
TEST_F(ObjectCommandStateTest, BlockMembershipCountsOthersOnlyAmongImageKinds) {
    EXPECT_EQ(GetBlockMembershipState(), 0);
    Add(kKindTEE);   // no image kind: counts only as a member
    EXPECT_EQ(GetBlockMembershipState(), 0);
    ObjectsTEE[0].BlockMember = 1;
    EXPECT_EQ(GetBlockMembershipState(), 2);
    Add(kKindPKT);
    EXPECT_EQ(GetBlockMembershipState(), 3);
    ObjectsTEE[0].BlockMember = 0;
    EXPECT_EQ(GetBlockMembershipState(), 1);
    EXPECT_TRUE(NoObjectInBlock());
}

TEST_F(ObjectCommandStateTest, ObjectsAtOpenDisableUndoAndAnEmptySearchMeansNothingHidden) {
    ObjectsPKT[Add(kKindPKT)].Hidden = 1;
    ObjectCommandInputs in = GatherObjectCommandInputs(-1);   // nothing searched
    // PKT-0 is hidden, but the search range ends before the first name, so it is not found and
    // Btn_Holen_Best ends up disabled.
    EXPECT_FALSE(in.HiddenInList);
    in.ObjectsAtOpen = true;
    const std::vector<CommandSwitch> switches = ObjectCommandSwitches(in);
    EXPECT_EQ(Enabled(switches, "Btn_letzte_OP"), std::optional<bool>(false));
    EXPECT_EQ(Enabled(switches, "Btn_Holen_Best"), std::optional<bool>(false));
    // This query does not depend on the searched range and still sees the hidden point.
    EXPECT_TRUE(AllObjectsHidden());
}

}  // namespace
}  // namespace kv
