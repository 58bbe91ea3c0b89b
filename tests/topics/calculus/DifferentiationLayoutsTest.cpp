// The four graph layouts of "Differentiation", reached from the main menu:
// each shows the third graphical example in the layout's colours and leaves
// the window's own style as it was.
#include <gtest/gtest.h>

#include <QImage>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

constexpr int kRecord = 5;   // the style record of "Differentiation"

// What the graph window saw of the style record while the layout was shown.
struct Seen {
    TColor curve = 0, derivative = 0, axis = 0;
    std::uint8_t derivativeStyle = 0, showValues = 0, axisPixels = 0, userAxisPixels = 0;
};

struct LayoutCase {
    const char* item;
    TColor curve, derivative, axis;
    std::uint8_t derivativeStyle;   // 0 solid, 1 dashed
    std::uint8_t showValues;
};

// How many pixels of the given colour the graph's paint box shows, capped at 255.
std::uint8_t PixelsOf(GraphWindow& graph, TColor color) {
    const QImage* surface = graph.PaintBox1Canvas().Image();
    if (!surface) return 0;
    const QImage image = surface->convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = ToQColor(color).rgb() & 0xFFFFFF;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == wanted && ++count == 255) return 255;
    return static_cast<std::uint8_t>(count);
}

class DifferentiationLayouts : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(DifferentiationLayouts, EachLayoutShowsItsColoursAndRestoresTheStyle) {
    const LayoutCase cases[] = {
        {"GraphLayout11", clBlue, clGreen, clBlue, 0, 1},
        {"GraphLayout21", clGreen, clRed, clBlue, 0, 0},
        {"GraphLayout31", clBlue, clBlue, clBlue, 0, 1},
        {"GraphLayout41", clBlue, clBlack, clBlack, 1, 1},
    };
    // The user's own style, which no layout may leave behind.
    GraphStyles[kRecord].Colors[0] = clMaroon;
    GraphStyles[kRecord].Colors[1] = clOlive;
    GraphStyles[kRecord].Styles[1] = 2;
    GraphStyles[kRecord].KoordCol = clTeal;

    std::vector<bool> enabled;
    std::vector<Seen> seen;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form111"), [&](Form& form) {
        auto& topic = static_cast<DifferentiationWindow&>(form);
        for (const LayoutCase& c : cases) {
            auto* item = topic.findChild<MenuItem*>(QString::fromLatin1(c.item));
            enabled.push_back(item && item->Enabled());
            test::Trigger(topic, c.item);
        }
        topic.Close();
    });
    for (const LayoutCase& c : cases) {
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            graph.Repaint();
            test::Snapshot(graph, QString::fromLatin1(c.item));
            const TopicGraphStyle style = GraphStyles[kRecord];
            seen.push_back({style.Colors[0], style.Colors[1], style.KoordCol, style.Styles[1], GraphShowValues,
                            PixelsOf(graph, c.axis), PixelsOf(graph, clTeal)});
            graph.Close();
        });
    }
    test::Trigger(*gMainWindow, "M_Differentiation");

    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const LayoutCase& c = cases[k];
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(enabled[k]);
        EXPECT_EQ(seen[k].curve, c.curve);
        EXPECT_EQ(seen[k].derivative, c.derivative);
        EXPECT_EQ(seen[k].axis, c.axis);
        EXPECT_EQ(seen[k].derivativeStyle, c.derivativeStyle);
        EXPECT_EQ(seen[k].showValues, c.showValues);
        // The axes are drawn in the layout's colour, not in the user's.
        EXPECT_GT(seen[k].axisPixels, 200);
        EXPECT_EQ(seen[k].userAxisPixels, 0);
    }
    const TopicGraphStyle after = GraphStyles[kRecord];
    EXPECT_EQ(test::Copied(after.Colors[0]), clMaroon);
    EXPECT_EQ(test::Copied(after.Colors[1]), clOlive);
    EXPECT_EQ(after.Styles[1], 2);
    EXPECT_EQ(test::Copied(after.KoordCol), clTeal);
    EXPECT_EQ(GraphLayoutApplied, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
