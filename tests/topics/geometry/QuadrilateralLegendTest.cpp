// The legend block of the "Quadrilateral" window: the texts of each figure
// on their lines, the keys of the diagonals, and the figure's key as drawn.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <tuple>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/forms/FormHelpers.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "platform/gfx/Bitmap.h"
#include "topics/geometry/QuadrilateralWindow.h"

namespace kv {
namespace {

// A line of text of the legend: its line, text and x.
using TextLine = std::tuple<int, std::string, int>;

TextLine At(int line, const char* text, int x = 105) { return {line, text, x}; }

// The window with a distinct value in every field the legend reads, so that
// a value written from the wrong field shows. The edits carry the blanks and
// zeros of their masks; the labels are written as they stand.
class QuadrilateralLegend : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        savedStyles_ = GraphStyles;
        savedFills_ = FillColours;
        GraphStyles[19].Colors[0] = clNavy;
        GraphStyles[19].Colors[1] = clMaroon;
        GraphStyles[19].Colors[2] = clPurple;
        for (int slot = 0; slot < 3; ++slot) {
            GraphStyles[19].Styles[slot] = 0;
            GraphStyles[19].Bold[slot] = 0;
        }
        FillColours[5] = clYellow;
        CreateFormIfNeeded(gQuadrilateralWindow);
        Fill();
    }
    void TearDown() override {
        if (gQuadrilateralWindow) gQuadrilateralWindow->Free();
        GraphStyles = savedStyles_;
        FillColours = savedFills_;
        PainterStateTest::TearDown();
    }
    static void Fill() {
        QuadrilateralWindow& w = *gQuadrilateralWindow;
        const std::pair<MaskEdit*, const char*> edits[] = {
            {w.Ed_1, "    10.500"}, {w.Ed_2, "     7.000"}, {w.Ed_3, "     3.250"},
            {w.Ed_4, "    30.000"}, {w.Ed_Diag_E, "    16.439"}, {w.Ed_Diag_F, "     5.268"}};
        for (const auto& [edit, text] : edits) {
            edit->SetEditMask(QString());
            edit->SetText(QString::fromLatin1(text));
        }
        const std::pair<Label*, const char*> labels[] = {
            {w.Lbl_Flaeche, "35"},         {w.Lbl_Diag_E, "16.43909"}, {w.Lbl_Diag_F, "5.26844"},
            {w.LbL_Umfang, "34.5"},        {w.Lbl_Hb, "5.1"},          {w.Lbl_DiagWinkel, "53.92399\u00B0"}};
        for (const auto& [label, caption] : labels) label->SetCaption(QString::fromUtf8(caption));
        for (CheckBox* box : {w.Chb_Color, w.Chb_Diag, w.Chb_Alles, w.Chb_Werte, w.Chb_Punkt}) box->SetChecked(false);
    }
    // The figure button, as the user checks it (which empties the fields), and
    // the fields written again.
    static void Choose(int kind) {
        RadioButton* buttons[] = {gQuadrilateralWindow->RG_Rechteck, gQuadrilateralWindow->RG_Parallel, gQuadrilateralWindow->RG_Trapez, gQuadrilateralWindow->RG_Drachen};
        buttons[kind]->SetChecked(true);
        Fill();
    }
    static std::vector<TextLine> Texts() {
        std::vector<TextLine> lines;
        for (const LegendItem& item : CollectLegendItems())
            if (!item.Text.isEmpty()) lines.emplace_back(item.Line, item.Text.toStdString(), item.TextX);
        return lines;
    }
    // The colours of the text written right of the keys on a line.
    static QSet<TColor> TextColours(Bitmap& layer, int line) {
        QSet<TColor> colours;
        for (int y = 15 * line + 12; y < 15 * line + 26; ++y)
            for (int x = 105; x < 200; ++x) colours.insert(layer.Canvas().Pixel(x, y));
        colours.remove(clWhite);
        return colours;
    }

    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
    std::array<std::int32_t, kFillColourCount> savedFills_{};
};

// Each figure's values in the order of its column, from line 3 with the
// diagonal keys and from line 1 without them; the angle line in three
// pieces, its letter in the Greek font.
TEST_F(QuadrilateralLegend, EachFigureWritesItsValuesInItsOrder) {
    const auto lines = [](std::initializer_list<std::vector<TextLine>> parts) {
        std::vector<TextLine> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const auto angle = [](int line, const char* typed) {
        return std::vector<TextLine>{At(line, "Angle"), At(line, "a =", 145), At(line, typed, 165)};
    };
    const std::vector<TextLine> diagonalKeys{At(1, "Diagonal e"), At(2, "Diagonal f")};
    struct Case {
        const char* name;
        int kind;
        bool diagonals, all;
        std::vector<TextLine> want;
    };
    const Case cases[] = {
        {"rectangle, no keys", 0, false, false,
         {At(0, "Rectangle"), At(1, "Side a = 10.5"), At(2, "Side b = 7"), At(3, "Area A = 35"),
          At(4, "Diagonal e = 16.43909"), At(5, "Diagonal f = 5.26844"), At(6, "Perimeter p = 34.5")}},
        // the parallelogram's diagonals are its edits, not the labels
        {"parallelogram with the diagonals", 1, true, false,
         lines({{At(0, "Parallelogram")}, diagonalKeys,
                {At(3, "Side a = 10.5"), At(4, "Side b = 7"), At(5, "Height ha = 3.25")}, angle(6, "30\u00B0"),
                {At(7, "Diagonal e = 16.439"), At(8, "Diagonal f = 5.268"), At(9, "Area A = 35"),
                 At(10, "Perimeter p = 34.5"), At(11, "Height hb = 5.1"),
                 At(12, "Angle between diag. = 53.92399\u00B0")}})},
        {"trapezoid, mark all", 2, false, true,
         lines({{At(0, "Trapezoid")}, diagonalKeys,
                {At(3, "Side a = 10.5"), At(4, "Side c = 7"), At(5, "Height ha = 3.25")}, angle(6, "30\u00B0"),
                {At(7, "Area A = 35"), At(8, "Diagonal e = 16.43909"), At(9, "Diagonal f = 5.26844"),
                 At(10, "Perimeter p = 34.5"), At(11, "Angle between diag. = 53.92399\u00B0")}})},
        // the deltoid's angle is its third edit
        {"deltoid, no keys", 3, false, false,
         lines({{At(0, "Deltoid"), At(1, "Side a = 10.5"), At(2, "Side c = 7")}, angle(3, "3.25\u00B0"),
                {At(4, "Area A = 35"), At(5, "Diagonal e = 16.43909"), At(6, "Diagonal f = 5.26844"),
                 At(7, "Perimeter p = 34.5"), At(8, "Angle between diag. = 53.92399\u00B0")}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.kind);
        gQuadrilateralWindow->Chb_Diag->SetChecked(c.diagonals);
        gQuadrilateralWindow->Chb_Alles->SetChecked(c.all);
        gQuadrilateralWindow->Chb_Werte->SetChecked(true);
        std::vector<TextLine> got = Texts();
        std::vector<TextLine> want = c.want;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

// "Show values" off leaves the name and the keys; the Greek letter of the
// angle line is marked as such.
TEST_F(QuadrilateralLegend, WithoutValuesOnlyTheNameAndTheKeys) {
    Choose(1);
    gQuadrilateralWindow->Chb_Alles->SetChecked(true);
    EXPECT_EQ(Texts(), (std::vector<TextLine>{At(0, "Parallelogram"), At(1, "Diagonal e"), At(2, "Diagonal f")}));
    gQuadrilateralWindow->Chb_Alles->SetChecked(false);
    EXPECT_EQ(Texts(), (std::vector<TextLine>{At(0, "Parallelogram")}));

    gQuadrilateralWindow->Chb_Werte->SetChecked(true);
    int greek = 0;
    for (const LegendItem& item : CollectLegendItems())
        if (item.Greek) {
            ++greek;
            EXPECT_EQ(item.Text, QStringLiteral("a ="));
            EXPECT_EQ(item.Line, 4);   // the values follow the name directly
        }
    EXPECT_EQ(greek, 1);
}

// The figure's picture as drawn: filled in the fill colour with the name in
// black, or an outline in the slot's pen with the name in its colour; the
// filled rectangle is one pixel taller than the outline.
TEST_F(QuadrilateralLegend, FigurePicturesAsDrawn) {
    struct Probe {
        int x, y;
        TColor filled, outline;   // the pixel with and without "Fill quadrilateral"
    };
    struct Case {
        const char* name;
        int kind;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // (75, 14) to (85, 24) or (85, 25): the border runs one pixel inside the right and lower bounds
        {"rectangle", 0, {{80, 19, clYellow, clWhite}, {75, 19, clNavy, clNavy}, {84, 19, clNavy, clNavy},
                          {80, 23, clYellow, clNavy}, {80, 24, clNavy, clWhite}, {80, 25, clWhite, clWhite},
                          {85, 19, clWhite, clWhite}}},
        // (75, 24), (85, 24), (90, 14), (80, 14)
        {"parallelogram", 1, {{83, 19, clYellow, clWhite}, {80, 24, clNavy, clNavy}, {85, 14, clNavy, clNavy},
                              {76, 16, clWhite, clWhite}}},
        // (74, 24), (85, 24), (95, 14), (80, 14)
        {"trapezoid", 2, {{84, 19, clYellow, clWhite}, {79, 24, clNavy, clNavy}, {90, 14, clNavy, clNavy},
                          {75, 16, clWhite, clWhite}}},
        // (75, 19), (80, 24), (90, 19), (80, 14)
        {"deltoid", 3, {{82, 19, clYellow, clWhite}, {80, 14, clNavy, clNavy}, {90, 19, clNavy, clNavy},
                        {76, 15, clWhite, clWhite}}},
    };
    for (const Case& c : cases) {
        for (bool filled : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (filled ? " filled" : " outline"));
            Choose(c.kind);
            gQuadrilateralWindow->Chb_Color->SetChecked(filled);
            Bitmap layer(300, 200);
            PaintLegend(layer.Canvas());
            for (const Probe& p : c.probes)
                EXPECT_EQ(layer.Canvas().Pixel(p.x, p.y), filled ? p.filled : p.outline) << p.x << ", " << p.y;
            EXPECT_EQ(TextColours(layer, 0), QSet<TColor>{filled ? clBlack : clNavy});
        }
    }
}

// "Mark all" alone shows both diagonal keys, each in its slot's colour.
TEST_F(QuadrilateralLegend, MarkAllShowsTheDiagonalKeys) {
    Choose(2);
    gQuadrilateralWindow->Chb_Alles->SetChecked(true);
    Bitmap layer(300, 200);
    PaintLegend(layer.Canvas());
    for (int x : {55, 75, 94}) {
        EXPECT_EQ(layer.Canvas().Pixel(x, 33), clMaroon) << x;
        EXPECT_EQ(layer.Canvas().Pixel(x, 48), clPurple) << x;
    }
    EXPECT_EQ(TextColours(layer, 1), QSet<TColor>{clMaroon});
    EXPECT_EQ(TextColours(layer, 2), QSet<TColor>{clPurple});
}

}  // namespace
}  // namespace kv
