// The hand-off of the ellipse and the regular polygon to the graph window:
// what the window gets, and that the topic flags are set only while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "EllipsePolygonFixture.h"
#include "graph2d/state/ViewMapping.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

struct HandOff {
    QStringList items;
    std::uint8_t ellipse = 0, polygon = 0, circles = 0, formulaMode = 9, linearScaling = 9, showText = 9;
    QString n, R;
};

class EllipsePolygonGraph : public test::EllipsePolygonTest {
protected:
    // Runs the menu item or button and records what the graph window finds
    // while it is open; the window is closed at once.
    std::vector<HandOff> Run(const char* control, bool menu, bool graphExpected = true) {
        std::vector<HandOff> seen;
        test::ModalScript modal;
        auto record = [&seen](Form& graph) {
            HandOff h;
            if (GraphItemList) h.items = *GraphItemList;
            h.ellipse = EllipseGraph;
            h.polygon = RegularPolygonGraph;
            h.circles = PolygonCirclesShown;
            h.formulaMode = GraphFormulaListMode;
            h.linearScaling = LinearScaling;
            h.showText = GraphShowText;
            h.n = Trim(gEllipsePolygonWindow->Ed_Ecken_n->Text());
            h.R = Trim(gEllipsePolygonWindow->Ed_Ru->Text());
            seen.push_back(h);
            test::Snapshot(graph, QStringLiteral("graph"));
            graph.Close();
        };
        if (graphExpected) modal.Expect(QStringLiteral("Form2"), record);
        if (menu) test::Trigger(*gEllipsePolygonWindow, control);
        else test::Click(*gEllipsePolygonWindow, control);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gGraphWindow, nullptr);
        EXPECT_EQ(EllipseGraph, 0);
        EXPECT_EQ(RegularPolygonGraph, 0);
        EXPECT_EQ(GraphItemList, nullptr);
        EXPECT_EQ(EllipsePolygonValid, 0);
        return seen;
    }
};

TEST_F(EllipsePolygonGraph, PolygonExampleHandsOverPolygonAndCircles) {
    Open();
    AxisResolutionMode = 3;
    LinearScaling = 0;
    const std::vector<HandOff> seen = Run("Beispiel4", true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].items, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(seen[0].polygon, 1);
    EXPECT_EQ(seen[0].ellipse, 0);
    EXPECT_EQ(seen[0].circles, 1);
    EXPECT_EQ(seen[0].formulaMode, 0);
    EXPECT_EQ(seen[0].n, QStringLiteral("8"));
    EXPECT_EQ(seen[0].R, QStringLiteral("5.000"));
    EXPECT_EQ(seen[0].linearScaling, 1);
    EXPECT_EQ(seen[0].showText, 1);
    EXPECT_EQ(ExampleRunning, 0);  // the graph window clears it
    EXPECT_TRUE(gEllipsePolygonWindow->Chb_Fuell->Checked());
    EXPECT_TRUE(gEllipsePolygonWindow->Chb_Werte_Vieleck->Checked());
}

TEST_F(EllipsePolygonGraph, PolygonExampleSitsOnTheOriginOfTheScales) {
    // The example's octagon of circumradius 5 (inradius 4.62), filled and
    // with its circles, must lie centred on the world origin of the plot box:
    // points 4.2 from the origin in all four directions are inside the fill,
    // points 5.3 away are outside both circles. A plot drawn a margin too far
    // right would put the left probes outside and the right ones inside.
    const auto savedFills = FillColours;
    Open();
    AxisResolutionMode = 3;
    LinearScaling = 0;
    struct Probe {
        double x, y;
        bool filled;
    };
    constexpr Probe kProbes[] = {{4.2, 0.5, true},   {-4.2, 0.5, true},   {0.5, 4.2, true},  {0.5, -4.2, true},
                                 {5.3, 0.5, false},  {-5.3, 0.5, false},  {0.5, 5.3, false}, {0.5, -5.3, false}};
    int probed = 0;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        const TColor fill = FillColours[3];   // the example sets the fill colour
        for (const Probe& p : kProbes) {
            SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
            const TColor c = graph.PaintBox2Canvas().Pixel(WorldToPlotX(p.x), WorldToPlotY(p.y));
            EXPECT_EQ(c == fill, p.filled) << std::hex << c;
            ++probed;
        }
        graph.Close();
    });
    test::Trigger(*gEllipsePolygonWindow, "Beispiel4");
    test::ProcessDeferredDeletes();
    FillColours = savedFills;
    EXPECT_EQ(probed, static_cast<int>(std::size(kProbes)));
}

TEST_F(EllipsePolygonGraph, PolygonWithoutCircles) {
    Open();
    const std::vector<HandOff> seen = Run("Beispiel2Vieleckgraphisch1", true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].items, QStringList{QStringLiteral("1")});
    EXPECT_EQ(seen[0].circles, 0);
    EXPECT_EQ(seen[0].n, QStringLiteral("10"));
    EXPECT_FALSE(gEllipsePolygonWindow->Chb_Fuell->Checked());
}

TEST_F(EllipsePolygonGraph, EllipseExamplesHandOverTheEllipse) {
    struct Case {
        const char* item;
        double a, b;
        bool values;
    };
    constexpr Case kCases[] = {{"Beispiel3", 10, 5, true}, {"Beispiel2Ellipsegraphisch1", 12, 4.5, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        Open();
        const std::vector<HandOff> seen = Run(c.item, true);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].items, QStringList{QStringLiteral("0")});
        EXPECT_EQ(seen[0].ellipse, 1);
        EXPECT_EQ(seen[0].polygon, 0);
        EXPECT_DOUBLE_EQ(EllipseHalfAxisA, c.a);
        EXPECT_DOUBLE_EQ(EllipseHalfAxisB, c.b);
        EXPECT_EQ(gEllipsePolygonWindow->Chb_Werte->Checked(), c.values);
        EXPECT_EQ(gEllipsePolygonWindow->Chb_Color->Checked(), c.values);
        gEllipsePolygonWindow->Free();
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EllipsePolygonGraph, SecondEllipseExampleTypesTheLocalesSeparator) {
    test::ScopedDecimalSeparator comma(u',');
    Open();
    const std::vector<HandOff> seen = Run("Beispiel2Ellipsegraphisch1", true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(EllipseHalfAxisB, 4.5);
    EXPECT_EQ(Trim(gEllipsePolygonWindow->Ed_Halb_B->Text()), QStringLiteral("4,500"));
}

TEST_F(EllipsePolygonGraph, GraphRecomputesFromTheFirstFilledPair) {
    EllipsePolygonWindow& form = Open();
    test::SetText(form, "Ed_Halb_A", QStringLiteral("10"));
    test::SetText(form, "Ed_Halb_B", QStringLiteral("5"));
    test::Click(form, "Btn_Ellipse");
    // the user changes e by the keyboard: Graph stays enabled, and the ellipse
    // is computed again from a and b
    form.Ed_Lin_Exz->SetText(QStringLiteral("     1.000"));
    ASSERT_TRUE(form.Btn_Graph->Enabled());
    const std::vector<HandOff> seen = Run("Btn_Graph", false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(EllipseEccentricities[0], 8.660254037844387);
    EXPECT_NEAR(Shown(form.Ed_Lin_Exz->Text()), 8.660, 0.0006);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EllipsePolygonGraph, LayoutsShowTheFirstPolygonExampleAndRestoreTheColours) {
    GraphStyles[17].Colors[1] = clMaroon;
    GraphStyles[17].Bold[1] = 1;
    Open();
    for (const char* layout : {"GraphLayout11", "GraphLayout31"}) {
        SCOPED_TRACE(layout);
        const std::vector<HandOff> seen = Run(layout, true);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].items, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(seen[0].n, QStringLiteral("8"));
        // Copies: the style record is packed, and a reference to its fields
        // would be misaligned.
        const auto color = GraphStyles[17].Colors[1];
        const auto bold = GraphStyles[17].Bold[1];
        EXPECT_EQ(color, clMaroon);
        EXPECT_EQ(bold, 1);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EllipsePolygonGraph, RefusedPolygonOpensNoGraph) {
    EllipsePolygonWindow& form = Open();
    test::Trigger(form, "Beispiel2");
    test::SetText(form, "Ed_Ecken_n", QStringLiteral("2"));
    ASSERT_TRUE(form.Btn_Graph->Enabled());
    QApplication::setActiveWindow(&form);
    const std::vector<HandOff> seen = Run("Btn_Graph", false, false);
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 102);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_Ecken_n);
    EXPECT_FALSE(form.Btn_Graph->Enabled());
}

TEST_F(EllipsePolygonGraph, GraphOfThreeEllipseValuesSkipsTheCount) {
    EllipsePolygonWindow& form = Open();
    test::Trigger(form, "Beispiel1");
    test::SetText(form, "Ed_HalbParam", QStringLiteral("     2.000"));   // a third value, typed without clicking
    const std::vector<HandOff> seen = Run("Btn_Graph", false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(EllipseEccentricities[2], 1.125);          // row (a, b) overwrites p
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace kv
