// The lines of the object lists: the texts of each kind from hand-made
// records, the origin mark, the kinds without a line, and the pictogram's
// pixels in the object's pen and fill.
#include <gtest/gtest.h>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ObjectListEntries.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

// Checks what ObjectListEntryOf and DrawObjectListEntry make of objects placed straight into the
// global store, without any dialog or window. A test creates records through New, sets the fields
// it needs, and asks for an entry by its name, such as KRE-0. It then compares the returned texts
// and flags, or the pixels drawn on a bitmap. The store, ObjectNames and AuxObjectsMode are
// globals shared by the tests, so SetUp and TearDown bring them to a known state around each one.
class ObjectListEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh name list comes with the emptied store, because New appends to ObjectNames and
        // the two have to describe the same objects.
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        AuxObjectsMode = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        AuxObjectsMode = 0;
    }
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        // The index returned for the kind serves twice: for the name in ObjectNames and for the
        // record in the vector. The caller must pass the vector that belongs to the kind.
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        // The reference points into the vector itself, so growth of that vector can leave it
        // dangling. The tests finish with one record before they create the next of the same kind.
        return live[static_cast<std::size_t>(i)];
    }
};

TEST_F(ObjectListEntriesTest, NamesAndValuesOfTheKinds) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.CentreX = -2.5, c.CentreY = 0, c.Radius = 1;
    TKreis& k = New(kKindKKO, ObjectsKKO);
    // The equation's linear terms are minus twice the centre: -2 * -1 gives +2.000*X and -2 * 3
    // gives -6.000*Y. EquationC appears unchanged on the right side.
    k.EquationCentreX = -1, k.EquationCentreY = 3, k.EquationC = 6;
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = 1, p.Y = 2, p.Radius = 3;
    TLinienfolge& l = New(kKindLFO, ObjectsLFO);
    // This is a zero-based last index, so 2 is listed as three lines. The polyline below stores a
    // count, and its 2 is listed as 2.
    l.LastSegmentIndex = 2;
    TPoly& pl = New(kKindPOL, ObjectsPOL);
    pl.CountOfPoints = 2;
    TGerade& h = New(kKindGHE, ObjectsGHE);
    // The horizontal line keeps its height in X1: the entry reads Y = 1.250 although no Y field is
    // set.
    h.X1 = 1.25;
    TPfeil& s = New(kKindSTR, ObjectsSTR);
    s.X1 = 0, s.Y1 = 1, s.X2 = 2, s.Y2 = -3;
    TBereich& b = New(kKindBHO, ObjectsBHO);
    b.Y1 = -1, b.Y2 = 1;
    // Nothing is set on this record, so its expected line also pins the start values of a new
    // circle, centre 0/0 and radius 0.
    New(kKindKRE, ObjectsKRE);   // KRE-1 for the number in the name

    struct Case {
        const char* name;
        ObjectListVariant variant;
        const char* text;
        const char* values;
    };
    // GHE-0 appears twice because its label depends on the variant: written out in the check list,
    // shortened in the plain one. Coordinates carry three decimals, while the point's rp is
    // printed as a whole number.
    const Case cases[] = {
        {"KRE-0", ObjectListVariant::Check, "Circle No. 0  (CM-0)", "   M (-2.500/0.000)   r = 1.000"},
        {"KRE-1", ObjectListVariant::Plain, "Circle No. 1  (CM-1)", "   M (0.000/0.000)   r = 0.000"},
        {"KKO-0", ObjectListVariant::Check, "Circle (coord.) No. 0  (CC-0)", "   K : X^2 + Y^2 +2.000*X-6.000*Y = 6.000"},
        {"PKT-0", ObjectListVariant::Check, "Point No. 0  (P-0)", "   P (1.000/2.000)   rp = 3"},
        {"LFO-0", ObjectListVariant::Check, "Series of lines No. 0  (SL-0)", "  Count of lines : 3"},
        {"POL-0", ObjectListVariant::Check, "Polyline No. 0  (PL-0)", "  Count of lines : 2"},
        {"GHE-0", ObjectListVariant::Check, "Horizontal line No. 0  (HL-0)", "   Y = 1.250"},
        {"GHE-0", ObjectListVariant::Plain, "Hor. line No. 0  (HL-0)", "   Y = 1.250"},
        {"STR-0", ObjectListVariant::Check, "Line segment No. 0  (S-0)", "   A (0.000/1.000)   B (2.000/-3.000)"},
        {"BHO-0", ObjectListVariant::Plain, "Horizontal range No. 0  (HR-0)", "   Y1 = -1.000   Y2 = 1.000"},
    };
    for (const Case& t : cases) {
        // The trace gives the name only, so a failure of GHE-0 has to be told apart by the label
        // in the message.
        SCOPED_TRACE(t.name);
        const ObjectListEntry e = ObjectListEntryOf(QString::fromLatin1(t.name), t.variant);
        EXPECT_TRUE(e.Drawn);
        EXPECT_EQ(e.Name, QString::fromLatin1(t.text));
        EXPECT_EQ(e.Values, QString::fromLatin1(t.values));
    }
}

TEST_F(ObjectListEntriesTest, KindsWithoutALineAndMissingObjectsStayEmpty) {
    New(kKindTEE, ObjectsTEE);
    New(kKindGPE, ObjectsGPE);
    New(kKindGVE, ObjectsGVE);
    // Two different reasons for an empty entry meet here: TEE and GPE have records but no line in
    // this variant, while KRE-0 has no record and XYZ is no known kind.
    for (const char* name : {"TEE-0", "GPE-0", "KRE-0", "XYZ-1"})
        EXPECT_FALSE(ObjectListEntryOf(QString::fromLatin1(name), ObjectListVariant::Check).Drawn) << name;
    EXPECT_TRUE(ObjectListEntryOf(QStringLiteral("GVE-0"), ObjectListVariant::Check).Drawn);
    // The same GVE record loses its line through the mode alone, so the entry depends on global
    // state as well as on the object.
    AuxObjectsMode = 1;
    EXPECT_FALSE(ObjectListEntryOf(QStringLiteral("GVE-0"), ObjectListVariant::Check).Drawn);
}

TEST_F(ObjectListEntriesTest, OriginMarkOnlyForOriginObjectsAndVisibleOnlyWithAuxiliaryLines) {
    New(kKindKRE, ObjectsKRE);
    TKreis& image = New(kKindKRE, ObjectsKRE);
    // Only the second circle is changed: a new record already counts as an origin object, which
    // the check of KRE-0 relies on.
    image.IsOriginObject = 0;
    EXPECT_TRUE(ObjectListEntryOf(QStringLiteral("KRE-0"), ObjectListVariant::Check).OriginMark);
    EXPECT_FALSE(ObjectListEntryOf(QStringLiteral("KRE-1"), ObjectListVariant::Check).OriginMark);
    // The entry's flag and the mark's text are separate. In mode 0 an origin object has its flag
    // set, but the text is just a blank; mode 1 adds the letter.
    EXPECT_EQ(ObjectListOriginMark(), QStringLiteral(" "));
    AuxObjectsMode = 1;
    EXPECT_EQ(ObjectListOriginMark(), QStringLiteral(" U"));
}

TEST_F(ObjectListEntriesTest, PictogramIsDrawnInThePenAndFilledOnlyWhenTheObjectIs) {
    TKreis& filled = New(kKindKRE, ObjectsKRE);
    filled.Color = 0x0000FF;
    filled.FillColor = 0x00FF00;
    filled.FillStyle = 0;
    filled.Filled = 1;
    TKreis& open = New(kKindKRE, ObjectsKRE);
    open.Color = 0x0000FF;
    // The open circle gets the same fill colour as the filled one, so a white centre proves that
    // Filled decides and not the colour.
    open.FillColor = 0x00FF00;
    for (const auto& [name, inside] : {std::pair{"KRE-0", TColor{0x00FF00}}, std::pair{"KRE-1", TColor{0xFFFFFF}}}) {
        SCOPED_TRACE(name);
        Bitmap bitmap(400, 20);
        Canvas& canvas = bitmap.Canvas();
        canvas.Brush.SetColor(clWhite);
        // The mask in the checks below drops the top byte of the pixel value, leaving the three
        // colour bytes to compare.
        DrawObjectListEntry(canvas, QRect(0, 0, 400, 20), QString::fromLatin1(name), ObjectListVariant::Plain);
        // The circle's box is (17, 2)-(33, 18): its centre and its left rim.
        EXPECT_EQ(canvas.Pixel(25, 10) & 0xFFFFFF, inside);
        EXPECT_EQ(canvas.Pixel(17, 10) & 0xFFFFFF, 0x0000FF);
        // Shifted by 15 in the check list.
        Bitmap check(400, 20);
        check.Canvas().Brush.SetColor(clWhite);
        // The rectangle starts at 20, yet the rim is looked for at 17 + 15 = 32. The shift
        // therefore counts from the canvas edge and not from the rectangle's left side.
        DrawObjectListEntry(check.Canvas(), QRect(20, 0, 380, 20), QString::fromLatin1(name), ObjectListVariant::Check);
        EXPECT_EQ(check.Canvas().Pixel(32, 10) & 0xFFFFFF, 0x0000FF);
    }
}

TEST_F(ObjectListEntriesTest, ListingLayoutsDrawEveryKindWithTheirOwnLabelsAndTexts) {
    TKreis& d = New(kKindKDP, ObjectsKDP);
    // One coordinate per point is set and the others keep their zero, which gives P1 (1/0), P2
    // (0/2) and P3 (-1/0). A mixed-up index or axis would show in the text.
    d.PassPointX[0] = 1, d.PassPointY[1] = 2, d.PassPointX[2] = -1;
    TKreis& k = New(kKindKKO, ObjectsKKO);
    k.EquationCentreX = -1, k.EquationCentreY = 3, k.EquationC = 6;
    TBereich& h = New(kKindBHO, ObjectsBHO);
    h.Y1 = -1, h.Y2 = 1;
    TBereich& v = New(kKindBVE, ObjectsBVE);
    v.X1 = 2, v.X2 = 3;
    TTextzeile& t = New(kKindTEE, ObjectsTEE);
    t.X = 1, t.Y = -2, t.Angle = 30;
    TTextfeld& f = New(kKindTME, ObjectsTME);
    f.X = 0.5, f.Y = 4;
    TGerade& g = New(kKindGPE, ObjectsGPE);
    g.X1 = 0, g.Y1 = 1, g.X2 = 2, g.Y2 = 3;
    // The text follows the size of the slope and the intercept. A zero intercept drops its term, a
    // slope of 1e-6 counts as level and leaves Y = 2.000, and a slope of 20000 counts as upright,
    // with the intercept printed as X.
    const struct {
        double m, b;
        const char* text;
    } slopes[] = {
        {2, 1.5, "   Y = 2.000*X+1.500"},  {-0.5, -1, "   Y = -0.500*X-1.000"}, {3, 0, "   Y = 3.000*X"},
        {1e-6, 2, "   Y = 2.000"},          {20000, -4, "   X = -4.000"},
    };
    for (const auto& slope : slopes) {
        // The loop creates GTE-0 to GTE-4 in the order of the table, which is why the cases below
        // can take slopes[0] to slopes[4] as their expected values.
        TGerade& line = New(kKindGTE, ObjectsGTE);
        line.Slope = slope.m, line.Intercept = slope.b;
    }

    struct Case {
        const char* name;
        const char* text;        // the plain list
        const char* checkText;   // the check list, where its full label differs
        const char* values;
    };
    // A null checkText means that both listings share one label. For KDP the two differ by a
    // single space before the bracket. The coordinate circle starts with C here, where the check
    // list of the first test has K.
    const Case cases[] = {
        {"KDP-0", "Circle(3 Pt.) No. 0  (CP-0)", "Circle (3 Pt.) No. 0  (CP-0)",
         "   P1 (1.000/0.000)   P2 (0.000/2.000)   P3 (-1.000/0.000)"},
        {"KKO-0", "Circle (coord.) No. 0  (CC-0)", nullptr, "   C : X^2 + Y^2 +2.000*X-6.000*Y = 6.000"},
        {"BHO-0", "Hor. range No. 0  (HR-0)", "Horizontal range No. 0  (HR-0)", "   Y1 = -1.000   Y2 = 1.000"},
        {"BVE-0", "Vert. range No. 0  (VR-0)", "Vertical range No. 0  (VR-0)", "   X1 = 2.000   X2 = 3.000"},
        {"TEE-0", "Text No. 0  (TE-0)", nullptr, "   P (1.000/-2.000)   alpha = 30.000°"},
        {"TME-0", "Text field No. 0  (TF-0)", nullptr, "   P (0.500/4.000)"},
        {"GPE-0", "2P-Line No. 0  (LP-0)", nullptr, "   P1 (0.000/1.000)   P2 (2.000/3.000)"},
        {"GTE-0", "Straight line No. 0  (SS-0)", nullptr, slopes[0].text},
        {"GTE-1", "Straight line No. 1  (SS-1)", nullptr, slopes[1].text},
        {"GTE-2", "Straight line No. 2  (SS-2)", nullptr, slopes[2].text},
        {"GTE-3", "Straight line No. 3  (SS-3)", nullptr, slopes[3].text},
        {"GTE-4", "Straight line No. 4  (SS-4)", nullptr, slopes[4].text},
    };
    AuxObjectsMode = 1;   // the listing draws ranges and lines in either construction
    for (ObjectListVariant variant : {ObjectListVariant::Listing, ObjectListVariant::ListingCheck}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const ObjectListEntry e = ObjectListEntryOf(QString::fromLatin1(c.name), variant);
            const bool check = variant == ObjectListVariant::ListingCheck;
            EXPECT_TRUE(e.Drawn);
            // UTF-8 is needed for the degree sign in the text object's values: it takes two bytes
            // in the source string, and a Latin-1 conversion would make two characters of it.
            EXPECT_EQ(e.Name, QString::fromUtf8(check && c.checkText ? c.checkText : c.text));
            EXPECT_EQ(e.Values, QString::fromUtf8(c.values));
        }
    }
    // Texts have no origin mark; lines made by their dialogs have.
    EXPECT_FALSE(ObjectListEntryOf(QStringLiteral("TEE-0"), ObjectListVariant::Listing).OriginMark);
    EXPECT_TRUE(ObjectListEntryOf(QStringLiteral("GPE-0"), ObjectListVariant::Listing).OriginMark);
    EXPECT_FALSE(ObjectListEntryOf(QStringLiteral("ABC-0"), ObjectListVariant::Listing).Drawn);
}

TEST_F(ObjectListEntriesTest, ListingCheckListMarksHiddenObjectsAndShiftsThePictogram) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.Color = 0x0000FF;
    c.Hidden = 1;
    EXPECT_TRUE(ObjectListEntryOf(QStringLiteral("KRE-0"), ObjectListVariant::ListingCheck).HiddenMark);
    // The record is still hidden here; the plain listing just does not report it. Only the check
    // variant turns Hidden into a mark.
    EXPECT_FALSE(ObjectListEntryOf(QStringLiteral("KRE-0"), ObjectListVariant::Listing).HiddenMark);
    ObjectsKRE[0].Hidden = 0;
    EXPECT_FALSE(ObjectListEntryOf(QStringLiteral("KRE-0"), ObjectListVariant::ListingCheck).HiddenMark);
    // Both variants get the same rectangle, so the difference between rim 17 and rim 32 comes from
    // the variant alone.
    for (const auto& [variant, rim] : {std::pair{ObjectListVariant::Listing, 17}, std::pair{ObjectListVariant::ListingCheck, 32}}) {
        Bitmap bitmap(400, 20);
        bitmap.Canvas().Brush.SetColor(clWhite);
        DrawObjectListEntry(bitmap.Canvas(), QRect(0, 0, 400, 20), QStringLiteral("KRE-0"), variant);
        EXPECT_EQ(bitmap.Canvas().Pixel(rim, 10) & 0xFFFFFF, 0x0000FF) << rim;
    }
}

TEST_F(ObjectListEntriesTest, HiddenMarkFollowsTheOriginMarkOrTakesItsPlace) {
    // The origin mark has ink only in this mode. In mode 0 it is a blank, and the left count for
    // KRE-0 would lose its " U".
    AuxObjectsMode = 1;
    for (int i = 0; i < 2; ++i) New(kKindKRE, ObjectsKRE).Hidden = 1;
    // KRE-1 is hidden but no origin object, so its hidden mark has no origin mark before it and
    // moves to the left place.
    ObjectsKRE[1].IsOriginObject = 0;
    New(kKindTEE, ObjectsTEE).Hidden = 1;
    // Ink of the marks between 60 and 90 px, left and right of 71 px.
    auto ink = [](const char* name) {
        Bitmap bitmap(400, 20);
        Canvas& canvas = bitmap.Canvas();
        canvas.Brush.SetColor(clWhite);
        canvas.Font.Color = 0xFF0000;
        DrawObjectListEntry(canvas, QRect(0, 0, 400, 20), QString::fromLatin1(name), ObjectListVariant::ListingCheck);
        std::pair<int, int> count{0, 0};
        // The strip begins at 60, clear of the shifted circle, whose box ends at 33 + 15 = 48.
        // Pixels must match the font colour exactly, so blended edge pixels of the letters do not
        // count.
        for (int x = 60; x < 88; ++x)
            for (int y = 0; y < 20; ++y)
                if ((canvas.Pixel(x, y) & 0xFFFFFF) == 0xFF0000) (x < 71 ? count.first : count.second)++;
        return count;
    };
    const auto origin = ink("KRE-0"), image = ink("KRE-1"), text = ink("TEE-0");
    EXPECT_GT(origin.first, 0);    // " U"
    EXPECT_GT(origin.second, 0);   // " a" behind it
    EXPECT_GT(image.first, 0);     // " a" in the place of the origin mark
    EXPECT_EQ(image.second, 0);
    EXPECT_EQ(text.first, 0);      // texts: " a" at the later place
    EXPECT_GT(text.second, 0);
}

TEST_F(ObjectListEntriesTest, TextPictogramIsTheWordInTheListFont) {
    New(kKindTEE, ObjectsTEE);
    Bitmap bitmap(400, 20);
    Canvas& canvas = bitmap.Canvas();
    canvas.Brush.SetColor(clWhite);
    canvas.Font.Color = 0xFF0000;
    DrawObjectListEntry(canvas, QRect(0, 0, 400, 20), QStringLiteral("TEE-0"), ObjectListVariant::Listing);
    int ink = 0;
    for (int x = 10; x < 50; ++x)
        for (int y = 0; y < 20; ++y) ink += (canvas.Pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    // The pixels counted have the font's colour, not one set on the record. More than ten of them
    // are asked for, so a few stray dots would not pass as a word.
    EXPECT_GT(ink, 10);
}

}  // namespace
}  // namespace kv
