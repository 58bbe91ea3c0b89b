// The legend of the triangle topics: the keys of the triangle and of the
// special lines switched on, and the value lists under them, read from the
// right-angled triangle's window in both decimal separators and from a
// general triangle's values.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "topics/geometry/TriangleLegends.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/RightTriangleWindow.h"

namespace kv {
namespace {

// A legend line as "line x text", with "[r.s]" for a key of record r slot s
// and "+dy" for a shifted text.
QStringList Lines(const std::vector<LegendItem>& items) {
    QStringList lines;
    for (const LegendItem& item : items) {
        QString line = IntToStr(item.Line) + u' ' + IntToStr(item.TextX) + u' ' + item.Text;
        // A negative Record marks a text without a key, so value lines carry no bracket. Tests
        // further down rely on this to tell keys from values.
        if (item.Record >= 0) line += QStringLiteral(" [%1.%2]").arg(item.Record).arg(item.Slot);
        // The shift is written only when it is not zero; a shift of -1 ends the line in " -1",
        // after whatever spaces the text itself ends in.
        if (item.TextDY) line += QStringLiteral(" %1").arg(item.TextDY);
        lines << line;
    }
    return lines;
}

// The parameter is the decimal separator. It reaches the program through the
// ScopedDecimalSeparator each test sets up first, and the expected texts through Dec.
class RightTriangleLegend : public test::MainWindowTest, public testing::WithParamInterface<char16_t> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // This global outlives a single test, so it is reset here to keep an earlier test's
        // triangle out of the next window.
        RightTriangleStored = {};
    }
    // Opens the window, runs the first numeric example, checks the boxes and
    // hands the window to `read`.
    void WithExample(const std::vector<const char*>& boxes, const std::function<void(RightTriangleWindow&)>& read) {
        test::ModalScript modal;
        // The callback has to be registered before the menu item is triggered below, because it
        // runs while that call is still showing the window.
        modal.Expect(QStringLiteral("Form68"), [&](Form& form) {
            auto& w = static_cast<RightTriangleWindow&>(form);
            test::Trigger(w, "Beispiel1");
            // The boxes are clicked after the example has run, and a click toggles, so naming a
            // box twice would switch it off again.
            for (const char* box : boxes) test::Click(w, box);
            read(w);
            // Closing the window lets the Trigger call below return. The global is tested first in
            // case `read` has already closed it.
            if (gRightTriangleWindow) test::Click(*gRightTriangleWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_RechtwDreieck");
        test::ProcessDeferredDeletes();
    }
    // Expected numbers are written with a point and converted here: "Side b = 10.392" becomes
    // "Side b = 10,392" for the comma. Every point in the text is replaced, so only texts whose
    // points are all decimal points may be passed.
    QString Dec(const char* text) const {
        QString s = QString::fromUtf8(text);
        s.replace(u'.', GetParam());
        return s;
    }
};

TEST_P(RightTriangleLegend, KeysThenTheValuesOfTheWindow) {
    // Set before the window opens, so that the example's inputs and its results are both written
    // with the separator under test.
    test::ScopedDecimalSeparator separator(GetParam());
    WithExample({"Chb_W", "Chb_H", "Chb_Werte"}, [&](RightTriangleWindow& w) {
        // The literal numbers follow from c = 12 and a = 6: b = sqrt(144 - 36) = 10.392, h = 6 *
        // 10.392 / 12 = 5.196, p = 36 / 12 = 3, q = 12 - 3 = 9. An angle takes three items on one
        // line, at x 105, 146 and 166. The remaining values are compared with the window's own
        // labels.
        const QStringList expected = {
            // The values first, from line 1 + 2 checked boxes.
            "3 105 " + Dec("Side a = 6"), "4 105 " + Dec("Side b = 10.392"), "5 105 " + Dec("Side c = 12"),
            "6 105 " + Dec("Height h = 5.196"), "7 105 Hyp. segment p = 3", "8 105 Hyp. segment q = 9", "9 105 Angle", "9 146 a =", "9 166 30\u00B0", "10 105 Angle",
            "10 146 b =", "10 166 60\u00B0", "11 105 " + Dec("Area A = 31.177"),
            "12 105 Bisector ba = " + w.Lbl_WH_A->Caption(), "13 105 Bisector bb = " + w.Lbl_WH_B->Caption(),
            "14 105 Bisector bc = " + w.Lbl_WH_C->Caption(), "15 105 Median ma = " + w.Lbl_SH_A->Caption(),
            "16 105 Median mb = " + w.Lbl_SH_B->Caption(), "17 105 Median mc = " + w.Lbl_SH_C->Caption(),
            // Three free lines where the excircles stand when they are shown.
            "21 105 Perimeter p = " + w.Lbl_Umfang->Caption(), "22 105 Inradius r = " + w.Lbl_Inkreis->Caption(),
            "23 105 Circumradius R = " + w.Lbl_Umkreis->Caption(), "24 105 Incentre I " + w.Lbl_MP_In->Caption(),
            "25 105 Circumcentre O " + w.Lbl_MP_UM->Caption(),
            // The block: the triangle and the two lines switched on, without gaps.
            "0 105 Triangle [16.0]", "1 105 Bisectors [16.1]", "2 105 Altitudes [16.5]"};
        EXPECT_EQ(Lines(CollectLegendItems()), expected);
        // The expected list is built from these same captions, so two empty texts would match as
        // well. This check and the next make sure the labels were filled, and with the separator
        // under test.
        EXPECT_FALSE(w.Lbl_WH_A->Caption().isEmpty());
        EXPECT_TRUE(w.Lbl_Umfang->Caption().contains(GetParam()));
    });
}

TEST_P(RightTriangleLegend, ExcirclesListTheirCentresWithTheYTurnedBack) {
    test::ScopedDecimalSeparator separator(GetParam());
    WithExample({"Chb_Werte", "Chb_Ankreise"}, [&](RightTriangleWindow& w) {
        // Overwritten after the example has calculated, so the legend must read these shared
        // values when it is collected. They hold y negated: -2 is listed as 2.000 and 4.25 as
        // -4.250.
        ExcircleCentreAX = 1.5;
        ExcircleCentreAY = -2;
        ExcircleCentreCX = 3;
        ExcircleCentreCY = 4.25;
        ExcircleCentreBX = -7;
        ExcircleCentreBY = 1;
        const QStringList lines = Lines(CollectLegendItems());
        EXPECT_TRUE(lines.contains("16 105 Excircle ra = " + w.Lbl_Ankr_A->Caption() + Dec("  MPA1 (1.500 / 2.000)")));
        EXPECT_TRUE(lines.contains("17 105 Excircle rb = " + w.Lbl_Ankr_B->Caption() + Dec("  MPA2 (3.000 / -4.250)")));
        EXPECT_TRUE(lines.contains("18 105 Excircle rc = " + w.Lbl_Ankr_C->Caption() + Dec("  MPA3 (-7.000 / -1.000)")));
        EXPECT_TRUE(lines.contains("19 105 Perimeter p = " + w.Lbl_Umfang->Caption()));
    });
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, RightTriangleLegend, testing::Values(u'.', u','));

class TriangleLegendKeys : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

// With five or six keys the two centres stand in a second column beside
// the first values; with four they end the list.
TEST_F(TriangleLegendKeys, ManyKeysMoveTheCentresToASecondColumn) {
    const struct {
        std::vector<const char*> boxes;
        QStringList centres;
    } cases[] = {
        {{"Chb_W", "Chb_S", "Chb_In", "Chb_Um"}, {"26 105 Incentre I ", "27 105 Circumcentre O "}},
        {{"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H"}, {"6 225 Incentre I  -1", "7 225 Circumcentre O  -1"}},
        {{"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H", "Chb_M"}, {"7 225 Incentre I  -1", "8 225 Circumcentre O  -1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes.size());
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form68"), [&](Form& form) {
            auto& w = static_cast<RightTriangleWindow&>(form);
            for (const char* box : c.boxes) test::Click(w, box);
            test::Click(w, "Chb_Werte");
            QStringList centres;
            // The radius lines read "Inradius" and "Circumradius", so these two words pick out the
            // centres alone, in whichever column they stand.
            for (const QString& line : Lines(CollectLegendItems()))
                if (line.contains(QStringLiteral("Incentre")) || line.contains(QStringLiteral("Circumcentre"))) centres << line;
            EXPECT_EQ(centres, c.centres);
            test::Click(w, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_RechtwDreieck");
        test::ProcessDeferredDeletes();
    }
}

TEST_F(TriangleLegendKeys, AFilledTriangleKeyHasBlackTextAndNoValuesWithoutShowValues) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form68"), [&](Form& form) {
        auto& w = static_cast<RightTriangleWindow&>(form);
        test::Click(w, "Chb_Color");
        test::Click(w, "Chb_M");
        const std::vector<LegendItem> items = CollectLegendItems();
        // An assertion that stops the callback, because the checks below index both items.
        ASSERT_EQ(Lines(items), (QStringList{"0 105 Triangle [16.0]", "1 105 Perpendiculars [16.6]"}));
        EXPECT_EQ(items[0].Key, LegendKey::Triangle);
        // Compared with the current setting instead of a fixed colour, so the test holds for
        // whatever fill colour is configured.
        EXPECT_EQ(items[0].Fill, std::optional<TColor>(FillColours[1]));
        EXPECT_EQ(items[0].TextColour, std::optional<TColor>(clBlack));
        EXPECT_FALSE(items[1].Fill);
        test::Click(w, "Btn_Fertig");
    });
    test::Trigger(*gMainWindow, "M_RechtwDreieck");
    test::ProcessDeferredDeletes();
}

// The graphical examples and the first layout, from the window's menu to
// the graph with its legend.
TEST_F(TriangleLegendKeys, TheGraphicalExamplesShowTheTriangleWithItsLegend) {
    const struct {
        const char* item;
        QStringList keys;        // the lines of the legend before the values
        const char* firstValue;  // the first value line, or nullptr
    } cases[] = {
        {"Beispiel3",
         {"0 105 Triangle [16.0]", "1 105 Bisectors [16.1]", "2 105 Medians [16.2]", "3 105 Inscribed circle [16.3]",
          "4 105 Circumscr. circle [16.4]"},
         "5 105 Side a = 6"},
        {"Beispiel4", {"0 105 Triangle [16.0]"}, nullptr},
        {"GraphLayout11",
         {"0 105 Triangle [16.0]", "1 105 Bisectors [16.1]", "2 105 Medians [16.2]", "3 105 Inscribed circle [16.3]",
          "4 105 Circumscr. circle [16.4]"},
         "5 105 Side a = 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        bool drawn = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form68"), [&](Form& form) {
            // The menu item alone leads to the graph; Btn_Graph is not clicked. Form68 is
            // therefore expected first and Form2 after it.
            test::Trigger(form, c.item);
            if (gRightTriangleWindow) test::Click(*gRightTriangleWindow, "Btn_Fertig");
        });
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            drawn = true;
            auto& graph = static_cast<GraphWindow&>(form);
            graph.Repaint();
            EXPECT_EQ(TriangleGraph, 1);
            EXPECT_EQ(GraphShowText, 1);
            const QStringList lines = Lines(CollectLegendItems());
            QStringList keys;
            for (const QString& line : lines)
                if (line.contains(QStringLiteral("[16."))) keys << line;
            EXPECT_EQ(keys, c.keys);
            // Values are collected before the keys, so the first item is a value line when values
            // are shown. Without them the legend must hold the keys and nothing else.
            if (c.firstValue) EXPECT_EQ(lines.first(), QString::fromLatin1(c.firstValue));
            else EXPECT_EQ(lines.size(), c.keys.size());
            if (QString::fromLatin1(c.item) == QStringLiteral("Beispiel3"))
                test::Snapshot(graph, QStringLiteral("right-triangle-with-values"));
            graph.Close();
        });
        test::Trigger(*gMainWindow, "M_RechtwDreieck");
        test::ProcessDeferredDeletes();
        // The legend checks sit inside the graph's callback and would be skipped silently if the
        // graph did not open; the flag turns that into a failure.
        EXPECT_TRUE(drawn);
    }
}

// The general triangle's lists from the values its window shows.
TEST(GeneralTriangleLegend, BothInputModesAndTheLastLine) {
    TriangleLegendValues v;
    // A reference into `v`, so the switches changed below take effect in the next call that is
    // given `v`.
    TriangleLegendWindow& w = v.Window;
    w.Open = w.Values = true;
    // Names and texts are paired by index and must stay equally long, since the loop runs over the
    // names only. The stray spaces in some texts exercise the trimming. A name left out, such as
    // that of a bisector, gives an empty value.
    const char* names[] = {"Ed_a", "Ed_b", "Ed_c", "Ed_alpha", "Ed_Beta", "Ed_Gamma", "Ed_A_X", "Ed_A_Y",
                           "Ed_B_X", "Ed_B_Y", "Ed_C_X", "Ed_C_Y", "Lbl_Flaeche", "Lbl_MP_UM", "Lbl_Ankr_A"};
    const char* texts[] = {" 4.500 ", "5.000", "6.000", " 41.410 ", "55.770", "82.820", " -1.000", "2.000",
                           "3.500", "0.000", "1.000", "4.000", "9.92157", "(1.2/3.4)", "5.5"};
    for (std::size_t k = 0; k < std::size(names); ++k) w.Texts.insert(QString::fromLatin1(names[k]), QString::fromLatin1(texts[k]));

    w.ThreePoints = true;
    std::vector<LegendItem> items;
    PaintGeneralTriangleLegend(items, v, 1);
    QStringList lines = Lines(items);
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], QStringLiteral("1 105 Point A (-1.000/2.000)"));
    EXPECT_EQ(lines[2], QStringLiteral("3 105 Point C (1.000/4.000)"));
    EXPECT_EQ(lines[3], QStringLiteral("4 105 Bisector ba = "));
    EXPECT_EQ(lines[15], QStringLiteral("16 105 Area A = 9.92157"));
    EXPECT_EQ(lines[17], QStringLiteral("18 105 Circumcentre O (1.2/3.4)"));

    w.ThreePoints = false;
    w.ByElements = true;
    w.Excircles = true;
    items.clear();
    // Three sides and three angles replace the points, making 21 lines: 7 to 27. Each angle adds
    // three items, so from the first angle on an item's index no longer gives its line.
    PaintGeneralTriangleLegend(items, v, 7);
    lines = Lines(items);
    EXPECT_EQ(lines[0], QStringLiteral("7 105 Side a = 4.500"));   // sides are trimmed only
    EXPECT_EQ(lines[3], QStringLiteral("10 105 Angle"));
    EXPECT_EQ(lines[5], QStringLiteral("10 166 41.41\u00B0"));     // angles lose their trailing zeros
    EXPECT_EQ(lines.last(), QStringLiteral("27 105 Circumcentre O (1.2/3.4)"));   // no excircle fits

    // Beginning two lines higher puts the circumcentre on 25 and leaves 26 and 27 for two
    // excircles; the third is dropped. Index 1 belongs to rb, and its y is turned back from 2.5 to
    // -2.500. The radius text was not supplied, hence the run of spaces.
    v.ExcentreY[1] = 2.5;
    items.clear();
    PaintGeneralTriangleLegend(items, v, 5);
    EXPECT_EQ(Lines(items).last(), QStringLiteral("27 105 Excircle rb =   MPA2 (0.000 / -2.500)"));
    // With the values switched off nothing is listed, even though the window still counts as open.
    w.Values = false;
    items.clear();
    PaintGeneralTriangleLegend(items, v, 1);
    EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace kv
