// The rules of the group properties dialog apart from its window: which
// controls each kind shows, what the entries of the two style boxes store,
// and which fields of each record type receive the chosen values.
#include <gtest/gtest.h>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/GroupProperties.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// Creates records in the global object store, puts choices into the Group... globals, calls
// ApplyGroupProperties with a kind code and reads the record fields back. Store and choices are
// shared by the tests, so both are reset before and after each one. New marks a record with
// starting values and ChooseValues picks different ones, so a field still holding its starting
// value was not written. The tests of the controls and of the style box entries only call lookup
// functions and need no records.
class GroupPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // New appends through this pointer, so the list must exist before a test makes its first
        // object.
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        ResetGroupProperties();
    }
    void TearDown() override {
        ClearObjectStore();
        ResetGroupProperties();
    }
    // The reference points into the kind's vector. A second New of the same kind may move the
    // records, so earlier ones must then be read again by index.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        r.Color = 0x123456;
        // Record types without a PenWidth field skip this block at compile time, so one helper
        // serves texts as well as drawn objects.
        if constexpr (requires { r.PenWidth; }) {
            r.PenStyle = 4;
            r.PenWidth = 7;
        }
        return r;
    }
    // Values none of the records start with.
    static void ChooseValues() {
        GroupLineColor = 0x0000FF;
        GroupLineStyle = 2;
        GroupLineWidth = 2;
        GroupFillColor = 0x00FF00;
        GroupFillPattern = 6;
        GroupFilled = 1;
        GroupDiameter = 5;
    }
};

TEST_F(GroupPropertiesTest, EachKindShowsItsControls) {
    const struct {
        const char* kind;
        // The flags stand in the order of the comparisons below: PKT, for example, shows line,
        // fill colour and diameter, but no fill pattern.
        bool line, fillColour, fillPattern, diameter, font, lower;
    } cases[] = {
        {"KRE", true, true, true, false, false, false},  {"VIE", true, true, true, false, false, false},
        {"KRB", true, false, false, false, false, true}, {"GTE", true, false, false, false, false, true},
        {"STR", true, false, false, false, false, true}, {"PFE", true, true, false, false, false, false},
        {"PKT", true, true, false, true, false, false},  {"PUF", true, true, false, true, false, false},
        {"TEE", false, false, false, false, true, false}, {"TME", false, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const GroupControls shown = GroupControlsOf(QString::fromLatin1(c.kind));
        EXPECT_EQ(test::Copied(shown.Line), c.line);
        EXPECT_EQ(test::Copied(shown.FillColour), c.fillColour);
        EXPECT_EQ(test::Copied(shown.FillPattern), c.fillPattern);
        EXPECT_EQ(test::Copied(shown.Diameter), c.diameter);
        EXPECT_EQ(test::Copied(shown.Font), c.font);
        EXPECT_EQ(test::Copied(shown.Lower), c.lower);
    }
}

TEST_F(GroupPropertiesTest, TheStyleBoxEntriesStoreTheirStyles) {
    // Solid, dash, dash-dot, dot, thick solid.
    const PenChoice pens[5] = {{0, 1}, {1, 1}, {3, 1}, {2, 1}, {0, 2}};
    // The entry number is not the style number: entry 2 stores style 3 and entry 3 stores style 2.
    // Entry 4 repeats style 0 and differs from entry 0 only in its width of 2, so both fields are
    // compared.
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(PenChoiceOfEntry(e).Style, pens[e].Style) << e;
        EXPECT_EQ(PenChoiceOfEntry(e).Width, pens[e].Width) << e;
    }
    // Solid, horizontal, vertical, backward diagonal, forward diagonal, cross, diagonal cross.
    const std::uint8_t patterns[7] = {0, 2, 3, 5, 4, 6, 7};
    // Here too the order differs from the stored codes: entry 3 gives 5, entry 4 gives 4.
    for (int e = 0; e < 7; ++e) EXPECT_EQ(FillPatternOfEntry(e), patterns[e]) << e;
    // Entries outside the box, below 0 or past the last one, fall back to width 1 and pattern 0.
    EXPECT_EQ(PenChoiceOfEntry(-1).Width, 1);
    EXPECT_EQ(FillPatternOfEntry(7), 0);
}

TEST_F(GroupPropertiesTest, EveryObjectOfTheKindTakesTheValuesOfItsFields) {
    New(kKindKRE, ObjectsKRE);
    New(kKindKRE, ObjectsKRE);
    ObjectsKRE[1].Hidden = 1;   // hidden objects take the values too
    // KKO uses the same record type as KRE but its own vector, so this record shows that the kind
    // code selects the objects, not the type.
    const TKreis& other = New(kKindKKO, ObjectsKKO);
    ChooseValues();
    ApplyGroupProperties(u"KRE");
    // The addresses are taken after the last New of this kind, when the vector no longer grows.
    for (const TKreis* k : {&ObjectsKRE[0], &ObjectsKRE[1]}) {
        EXPECT_EQ(test::Copied(k->Color), 0x0000FF);
        EXPECT_EQ(test::Copied(k->PenStyle), 2);
        EXPECT_EQ(test::Copied(k->PenWidth), 2);
        EXPECT_EQ(test::Copied(k->FillColor), 0x00FF00);
        EXPECT_EQ(test::Copied(k->FillStyle), 6);
        EXPECT_EQ(test::Copied(k->Filled), 1);
    }
    EXPECT_EQ(test::Copied(other.Color), 0x123456);   // another kind is left alone
    EXPECT_EQ(test::Copied(other.PenWidth), 7);
}

TEST_F(GroupPropertiesTest, PointsTakeTheDiameterAndArrowsTheHeadFill) {
    // Each kind gets one object in its own vector, so all these references stay valid until the
    // checks.
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.Radius = 3;
    TPunktFolge& s = New(kKindPUF, ObjectsPUF);
    TPfeil& arrow = New(kKindPFE, ObjectsPFE);
    TPfeil& line = New(kKindSTR, ObjectsSTR);
    // Neither value equals a chosen one (0x00FF00 and 1), so a write to the line's fill fields
    // would show.
    line.FillColor = 0x445566;
    line.HeadFilled = 0;
    TPfeilfolge& arrows = New(kKindPFO, ObjectsPFO);
    ChooseValues();
    for (const char* code : {"PKT", "PUF", "PFE", "STR", "PFO"}) ApplyGroupProperties(QString::fromLatin1(code));
    // The chosen diameter goes into Radius as it is, without halving: 5 replaces 3.
    EXPECT_EQ(test::Copied(p.Radius), 5.0);
    EXPECT_EQ(test::Copied(p.Filled), 1);
    // The pattern reaches the point although its dialog shows no pattern control.
    EXPECT_EQ(test::Copied(p.FillStyle), 6);
    EXPECT_EQ(test::Copied(s.PointSize), 5.0);
    EXPECT_EQ(test::Copied(s.Filled), 1);
    for (const auto* r : {&arrow}) {
        EXPECT_EQ(test::Copied(r->Color), 0x0000FF);
        EXPECT_EQ(test::Copied(r->FillColor), 0x00FF00);
        EXPECT_EQ(test::Copied(r->HeadFilled), 1);
    }
    EXPECT_EQ(test::Copied(arrows.FillColor), 0x00FF00);
    EXPECT_EQ(test::Copied(arrows.HeadFilled), 1);
    EXPECT_EQ(test::Copied(arrows.PenWidth), 2);
    // A straight line takes the pen only.
    EXPECT_EQ(test::Copied(line.Color), 0x0000FF);
    EXPECT_EQ(test::Copied(line.PenStyle), 2);
    EXPECT_EQ(test::Copied(line.FillColor), 0x445566);
    EXPECT_EQ(test::Copied(line.HeadFilled), 0);
}

TEST_F(GroupPropertiesTest, AnArcReceivesTheFillDefaultsItsDialogDoesNotShow) {
    TKreisAusschnitt& arc = New(kKindKRB, ObjectsKRB);
    arc.FillColor = 0x00FF00;
    arc.FillStyle = 4;
    arc.Filled = 1;
    ResetGroupProperties();
    // Only the line colour is chosen; the other choices stay at their defaults.
    GroupLineColor = 0x0000FF;
    ApplyGroupProperties(u"KRB");
    EXPECT_EQ(test::Copied(arc.Color), 0x0000FF);
    // The defaults 0xFF0000, pattern 0 and unfilled replace the arc's own 0x00FF00, 4 and 1, so
    // applying a line colour also resets its fill.
    EXPECT_EQ(test::Copied(arc.FillColor), 0xFF0000);
    EXPECT_EQ(test::Copied(arc.FillStyle), 0);
    EXPECT_EQ(test::Copied(arc.Filled), 0);
}

TEST_F(GroupPropertiesTest, TextsTakeTheFont) {
    TTextzeile& t = New(kKindTEE, ObjectsTEE);
    t.FontName.Set(QStringLiteral("Courier"));
    t.FontSize = 20;
    t.FontStyle = 3;
    TTextfeld& field = New(kKindTME, ObjectsTME);
    GroupFontColor = 0x0000FF;
    GroupFontName = QString(50, QLatin1Char('F'));
    GroupFontSize = 14;
    GroupFontStyle = 2;
    ApplyGroupProperties(u"TEE");
    EXPECT_EQ(test::Copied(t.Color), 0x0000FF);
    EXPECT_EQ(t.FontName.Value(), QString(40, QLatin1Char('F')));   // cut to 40 characters
    EXPECT_EQ(test::Copied(t.FontSize), 14);
    EXPECT_EQ(test::Copied(t.FontStyle), 2);
    // Only TEE has been applied so far, so the TME text keeps its starting colour.
    EXPECT_EQ(test::Copied(field.Color), 0x123456);
    ResetGroupProperties();
    ApplyGroupProperties(u"TME");
    // After the reset the defaults are written like any choice: colour 0, Arial, size 8, style 0.
    EXPECT_EQ(test::Copied(field.Color), 0);
    EXPECT_EQ(field.FontName.Value(), QStringLiteral("Arial"));
    EXPECT_EQ(test::Copied(field.FontSize), 8);
    EXPECT_EQ(test::Copied(field.FontStyle), 0);
}

TEST_F(GroupPropertiesTest, AnUnknownCodeOrAnEmptyKindChangesNothing) {
    TKreis& k = New(kKindKRE, ObjectsKRE);
    ChooseValues();
    ApplyGroupProperties(u"XYZ");
    // Unlike XYZ this code names a real kind, but one without objects.
    ApplyGroupProperties(u"ELL");   // no ellipse exists
    EXPECT_EQ(test::Copied(k.Color), 0x123456);
    // The last index of an empty kind is -1, and applying to it must not create a record.
    EXPECT_EQ(LastIndexELL, -1);
}

}  // namespace
}  // namespace kv
