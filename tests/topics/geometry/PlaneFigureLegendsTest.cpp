/*
 * Checks the legend of the ellipse and regular polygon window in two forms: as the list of
 * LegendItem records that CollectLegendItems or the two value painters build, and as the pixels
 * PaintLegend leaves on a bitmap. The fixture fills the window's fields, labels and check boxes
 * with known values and sets distinct pen and fill colours. A test then sets the global figure
 * flags or the switches and compares the outcome with items from the static helpers. Window,
 * flags, styles and fill colours are global state, so TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "topics/geometry/PlaneFigureLegends.h"
#include "platform/gfx/Bitmap.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {

// Googletest finds PrintTo by argument-dependent lookup, so it is declared in kv before the
// unnamed namespace opens; declared inside that namespace it would name a different function. It
// must be visible before the first comparison of items, or a failure would not print through it.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

// The "Ellipse - Regular polygon" window with the values of the ellipse
// a = 5, b = 3 (e = 4, numerical eccentricity 0.8, area 15 pi, half
// parameter 9/5, perimeter about 25.527) and of the hexagon of circumradius 8.
class PlaneFigureLegends : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        savedStyles_ = GraphStyles;
        savedFills_ = FillColours;
        // Slot 0 is the ellipse, 1 the polygon, 2 the circles. All pens and fills differ, so an
        // item or pixel that took the wrong slot cannot match by chance.
        GraphStyles[17].Colors[0] = clNavy;
        GraphStyles[17].Colors[1] = clMaroon;
        GraphStyles[17].Colors[2] = clGreen;
        FillColours[2] = clYellow;
        FillColours[3] = clAqua;
        CreateFormIfNeeded(gEllipsePolygonWindow);
        EllipsePolygonWindow& f = *gEllipsePolygonWindow;
        // The blanks and trailing zeros matter: " 5.000 " must reach the legend as "5" and "
        // 0.800" as "0.8". Label captions are expected unchanged, so " 25.527" keeps its blank and
        // "48.000" its zeros.
        Edit(f.Ed_Halb_A, "Ed_Halb_A", " 5.000 ");
        Edit(f.Ed_Halb_B, "Ed_Halb_B", "3.000");
        Edit(f.Ed_Lin_Exz, "Ed_Lin_Exz", "4.000");
        Edit(f.Ed_Num_Exz, "Ed_Num_Exz", " 0.800");
        Edit(f.Ed_Flaeche_Ellipse, "Ed_Flaeche_Ellipse", "47.124");
        Edit(f.Ed_HalbParam, "Ed_HalbParam", "1.800");
        Edit(f.Ed_Ecken_n, "Ed_Ecken_n", " 6   ");
        Edit(f.Ed_Ru, "Ed_Ru", "8.000 ");
        Text(f.Lbl_Umfang_Ellipse, "Lbl_Umfang_Ellipse", " 25.527");
        Text(f.Lbl_ri, "Lbl_ri", "6.928");
        Text(f.Lbl_Zentri, "Lbl_Zentri", "120°");
        Text(f.Lbl_Flaeche, "Lbl_Flaeche", "166.277");
        Text(f.LbL_Innenwinkelsumme, "LbL_Innenwinkelsumme", "720°");
        Text(f.Lbl_Diag_Zahl, "Lbl_Diag_Zahl", "9");
        Text(f.Lbl_Umfang, "Lbl_Umfang", "48.000");
        // Every switch starts unchecked so that a test turns on just what it examines; the two
        // value switches are checked again below. The first pair is spelled out because the
        // element type of the list is deduced from it.
        for (auto [box, name] : {std::pair{&f.Chb_Color, "Chb_Color"}, {&f.Chb_Werte, "Chb_Werte"},
                                 {&f.Chb_Werte_Vieleck, "Chb_Werte_Vieleck"}, {&f.Chb_Alles, "Chb_Alles"},
                                 {&f.Chb_Fuell, "Chb_Fuell"}}) {
            if (!*box) *box = Make<CheckBox>(gEllipsePolygonWindow, name);
            (*box)->SetChecked(false);
        }
        f.Chb_Werte->SetChecked(true);
        f.Chb_Werte_Vieleck->SetChecked(true);
    }
    void TearDown() override {
        if (gEllipsePolygonWindow) gEllipsePolygonWindow->Free();
        // The flags are globals that outlive the test; left set, they would show a figure in the
        // next one.
        EllipseGraph = RegularPolygonGraph = 0;
        GraphStyles = savedStyles_;
        FillColours = savedFills_;
        PainterStateTest::TearDown();
    }
    static void Edit(MaskEdit*& edit, const char* name, const char* text) {
        if (!edit) edit = Make<MaskEdit>(gEllipsePolygonWindow, name);
        edit->SetEditMask(QString());   // the text as typed, blanks and all
        edit->SetText(QString::fromUtf8(text));
    }
    static void Text(Label*& label, const char* name, const char* caption) {
        if (!label) label = Make<Label>(gEllipsePolygonWindow, name);
        label->SetCaption(QString::fromUtf8(caption));
    }
    // Fields not named here keep their defaults, so comparing with a Value also checks that a
    // value line carries no key, fill or colour of its own.
    static LegendItem Value(int line, const char* text) { return LegendItem{.Line = line, .Text = QString::fromUtf8(text)}; }
    static std::vector<LegendItem> EllipseValues() {
        return {Value(1, "Half axis a = 5"),
                Value(2, "Half axis b = 3"),
                Value(3, "Linear ecc. e = 4"),
                Value(4, "Numerical Ecc. "),
                LegendItem{.Line = 4, .Text = QStringLiteral("e ="), .TextX = 188, .Greek = true},
                LegendItem{.Line = 4, .Text = QStringLiteral("0.8"), .TextX = 208},
                Value(5, "Area A = 47.124"),
                Value(6, "Half parameter p = 1.8"),
                Value(7, "Perimeter p =  25.527")};
    }
    static std::vector<LegendItem> PolygonValues(int start) {
        return {Value(start, "Count of edges n = 6"),
                Value(start + 1, "Circumradius R = 8"),
                Value(start + 2, "Inradius r = 6.928"),
                Value(start + 3, "Interior angle = 120°"),
                Value(start + 4, "Area A = 166.277"),
                Value(start + 5, "Sum of angles = 720°"),
                Value(start + 6, "Sum of diagonals nd = 9"),
                Value(start + 7, "Perimeter p = 48.000")};
    }
    // Box reads left, top, right, bottom. Neither key sets Fill or TextColour, which is the
    // outline form; tests for filled keys add both.
    static LegendItem EllipseKey() {
        return LegendItem{.Line = 0, .Text = QStringLiteral("Ellipse"), .Record = 17, .Slot = 0,
                          .Key = LegendKey::Ellipse, .Box = {80, 15, 90, 21}};
    }
    static LegendItem PolygonKey() {
        return LegendItem{.Line = 0, .Text = QStringLiteral("Polygon"), .Record = 17, .Slot = 1,
                          .Key = LegendKey::Rectangle, .Box = {55, 14, 65, 24}};
    }
    // The colours of the text written right of the keys on a line.
    static QSet<TColor> TextColours(Bitmap& layer, int line) {
        QSet<TColor> colours;
        for (int y = 15 * line + 12; y < 15 * line + 26; ++y)
            for (int x = 105; x < 170; ++x) colours.insert(layer.Canvas().Pixel(x, y));
        colours.remove(clWhite);
        return colours;
    }

    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
    std::array<std::int32_t, kFillColourCount> savedFills_{};
};

TEST_F(PlaneFigureLegends, EllipseKeyThenItsValuesFromLineOne) {
    EllipseGraph = 1;
    std::vector<LegendItem> expected = EllipseValues();
    expected.push_back(EllipseKey());
    EXPECT_EQ(CollectLegendItems(), expected);

    gEllipsePolygonWindow->Chb_Color->SetChecked(true);   // filled: the name in black
    expected.back().Fill = clYellow;
    expected.back().TextColour = clBlack;
    EXPECT_EQ(CollectLegendItems(), expected);
}

TEST_F(PlaneFigureLegends, PolygonValuesFollowTheCircleLineWhenItIsShown) {
    RegularPolygonGraph = 1;
    std::vector<LegendItem> expected = PolygonValues(1);
    expected.push_back(PolygonKey());
    EXPECT_EQ(CollectLegendItems(), expected);

    gEllipsePolygonWindow->Chb_Alles->SetChecked(true);
    gEllipsePolygonWindow->Chb_Fuell->SetChecked(true);
    expected = PolygonValues(2);
    expected.push_back(PolygonKey());
    expected.back().Fill = clAqua;
    expected.back().TextColour = clBlack;
    expected.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("Circumcircle/Incircle"), .Record = 17, .Slot = 2});
    EXPECT_EQ(CollectLegendItems(), expected);
}

TEST_F(PlaneFigureLegends, ValueListsStopAtLineNine) {
    std::vector<LegendItem> items;
    PaintRegularPolygonLegend(items, CurrentEllipsePolygonLegendValues(), 4);   // offsets 6 and 7 would fall on lines 10 and 11
    std::vector<LegendItem> expected = PolygonValues(4);
    expected.resize(6);
    EXPECT_EQ(items, expected);

    items.clear();
    PaintEllipseLegend(items, CurrentEllipsePolygonLegendValues(), 4);   // the perimeter (offset 6) would fall on line 10
    EXPECT_EQ(items.size(), 8u);     // offset 3 writes three texts
    EXPECT_EQ(items.back(), Value(9, "Half parameter p = 1.8"));
}

TEST_F(PlaneFigureLegends, ShowValuesUncheckedLeavesOnlyTheKeys) {
    gEllipsePolygonWindow->Chb_Werte->SetChecked(false);
    gEllipsePolygonWindow->Chb_Werte_Vieleck->SetChecked(false);
    EllipseGraph = 1;
    // Each figure has its own value switch; with both off, the key alone must still appear while
    // the figure's flag is set.
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{EllipseKey()}));
    EllipseGraph = 0;
    RegularPolygonGraph = 1;
    EXPECT_EQ(CollectLegendItems(), (std::vector<LegendItem>{PolygonKey()}));
    RegularPolygonGraph = 0;
    EXPECT_TRUE(CollectLegendItems().empty());   // the window open, no figure shown
}

TEST_F(PlaneFigureLegends, EmptyFieldsGiveTheTextsAlone) {
    gEllipsePolygonWindow->Ed_Halb_A->SetText(QStringLiteral("   "));
    gEllipsePolygonWindow->Ed_Num_Exz->SetText(QString());
    std::vector<LegendItem> items;
    PaintEllipseLegend(items, CurrentEllipsePolygonLegendValues(), 1);
    EXPECT_EQ(items[0], Value(1, "Half axis a = "));
    EXPECT_EQ(items[5], (LegendItem{.Line = 4, .Text = QString(), .TextX = 208}));
}

// The keys as drawn: filled keys in the fill colour, outlined in the slot's
// pen, the name in black; outline keys with the name in the slot colour.
TEST_F(PlaneFigureLegends, FilledAndOutlineKeysAsDrawn) {
    struct Case {
        bool ellipse;
        bool filled;
        int insideX, insideY, edgeX, edgeY;
        TColor pen, fill;
    };
    // The inside points are the centres of the key boxes. The polygon's edge point is x = 64, not
    // 65, because the right bound of its box is exclusive.
    static constexpr Case kCases[] = {
        {true, false, 85, 18, 80, 18, clNavy, clYellow},
        {true, true, 85, 18, 80, 18, clNavy, clYellow},
        {false, false, 60, 19, 64, 19, clMaroon, clAqua},
        {false, true, 60, 19, 64, 19, clMaroon, clAqua},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.ellipse ? "ellipse" : "polygon") << (c.filled ? " filled" : " outline"));
        EllipseGraph = c.ellipse;
        RegularPolygonGraph = !c.ellipse;
        gEllipsePolygonWindow->Chb_Color->SetChecked(c.filled);
        gEllipsePolygonWindow->Chb_Fuell->SetChecked(c.filled);
        Bitmap layer(300, 170);
        PaintLegend(layer.Canvas());
        EXPECT_EQ(layer.Canvas().Pixel(c.insideX, c.insideY), c.filled ? c.fill : clWhite);
        EXPECT_EQ(layer.Canvas().Pixel(c.edgeX, c.edgeY), c.pen);
        EXPECT_EQ(layer.Canvas().Pixel(75, 18), clWhite);   // no key line on line 0
        // Comparing whole sets also fails when the text is missing, which gives an empty set, or
        // when its edges are blended into further shades.
        EXPECT_EQ(TextColours(layer, 0), QSet<TColor>{c.filled ? clBlack : c.pen});
        EXPECT_EQ(TextColours(layer, 2), QSet<TColor>{clBlack});   // a value line
    }
}

TEST_F(PlaneFigureLegends, CircleKeyLineOnLineOne) {
    RegularPolygonGraph = 1;
    gEllipsePolygonWindow->Chb_Alles->SetChecked(true);
    Bitmap layer(300, 170);
    PaintLegend(layer.Canvas());
    for (int x : {55, 75, 94}) EXPECT_EQ(layer.Canvas().Pixel(x, 33), clGreen) << x;
    EXPECT_EQ(layer.Canvas().Pixel(95, 33), clWhite);
    EXPECT_EQ(TextColours(layer, 1), QSet<TColor>{clGreen});
    EXPECT_EQ(TextColours(layer, 2), QSet<TColor>{clBlack});
}

}  // namespace
}  // namespace kv
