// A paint of the function graph, paint after paint in one window: the
// picture is cleared and drawn on in place and the layers that copy it take
// their pixels only when read, so every layer read after a paint must hold
// exactly what that paint gave it, and nothing of the paint before. The
// events pumped by the first Esc poll of the paint do not paint the graph
// area, which holds the new axes alone then.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <array>
#include <utility>
#include <vector>

#include "GraphWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Surface.h"
#include "topics/calculus/FunctionsIWindow.h"

namespace kv {
namespace {

class GraphRepaint : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        saved_ = GraphStyles;
        GraphStyles[0].Colors[0] = clRed;
        GraphStyles[0].Colors[1] = clBlue;
        CreateFormIfNeeded(gFunctionsIWindow);
        GraphFormulaListMode = 1;
        GraphShowText = 1;
        PickersEnabled = GraphMarginLayout = 1;
    }
    void TearDown() override {
        if (gFunctionsIWindow) gFunctionsIWindow->Free();
        PickersEnabled = GraphMarginLayout = 0;
        GraphShowText = 0;
        GraphFormulaListMode = 0;
        GraphFormulaList.reset();
        GraphItemList.reset();
        GraphStyles = saved_;
        GraphWindowTest::TearDown();
    }
    static void Show(QStringList formulas, QStringList items) {
        for (int k = 0; k < formulas.size(); ++k) gFunctionsIWindow->FormulaEdit(items[k].toInt())->SetText(formulas[k]);
        GraphFormulaList = std::make_unique<QStringList>(std::move(formulas));
        GraphItemList = std::make_unique<QStringList>(std::move(items));
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

int Count(const QImage& image, TColor colour) {
    const QRgb pixel = ToQColor(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == pixel;
    return count;
}

// The second paint draws a blue level line where the first drew a sloping
// red one. The picture, the curve layer, the auxiliary layer and the
// composite picture are read after it: none keeps a red pixel, the picture
// and the curve layer show the blue line, and the auxiliary layer holds the
// picture as it was before the curves, 4 pixels lower, under the colour.
TEST_F(GraphRepaint, LayersReadAfterAPaintHoldWhatThatPaintGaveThem) {
    RunGraphWindow([&](GraphWindow& graph) {
        Show({"X/3"}, {"0"});
        graph.PaintGraph(graph.Pb_PaintBox1);
        ASSERT_GT(Count(GraphPicture->Image(), clRed), 0);

        Show({"-3"}, {"1"});
        graph.PaintGraph(graph.Pb_PaintBox1);
        const QImage picture = GraphPicture->Image().copy();
        ASSERT_NE(CurveLayer(), nullptr);
        ASSERT_NE(AuxLayer(), nullptr);
        ASSERT_NE(Composite(), nullptr);
        const QImage curves = CurveLayer()->Image().copy();
        const QImage aux = AuxLayer()->Image().copy();
        for (const auto& [name, image] :
             {std::pair{"picture", picture}, std::pair{"curve layer", curves}, std::pair{"auxiliary layer", aux},
              std::pair{"composite", Composite()->Image().copy()}}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Count(image, clRed), 0);
        }
        EXPECT_GT(Count(picture, clBlue), 100);
        EXPECT_GT(Count(curves, clBlue), 100);
        EXPECT_EQ(Count(aux, clBlue), 0);
        // The layers take the screen's size; the picture is a pixel narrower.
        ASSERT_GE(aux.width(), picture.width());
        ASSERT_GE(aux.height(), picture.height());
        const QRgb background = ToQColor(GraphMainColor).rgb(), blue = ToQColor(clBlue).rgb();
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (y < 4) {
                    differing += aux.pixel(x, y) != background;
                } else if (picture.pixel(x, y - 4) != blue) {
                    differing += aux.pixel(x, y) != picture.pixel(x, y - 4);
                }
            }
        }
        EXPECT_EQ(differing, 0);
        // The screen shows the picture.
        EXPECT_GT(Count(graph.PaintBox1Canvas().SourcePixels(QRect(0, 4, picture.width(), 300)), clBlue), 0);
    });
}

// Collects the regions a widget is painted in.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Esc is polled before every curve. At the first poll the graph area holds
// the new axes alone and is not painted on the screen; from then on it is,
// and after the paint what was drawn reaches the screen.
TEST_F(GraphRepaint, TheGraphAreaIsNotShownWithTheAxesAlone) {
    RunGraphWindow([&](GraphWindow& graph) {
        Show({"1", "2", "3"}, {"0", "1", "2"});
        Surface* area = HostSurface(graph.Pb_PaintBox1);
        ASSERT_NE(area, nullptr);
        std::vector<bool> held;
        const EscapeKeyHook old = SetEscapeKeyHook([&] {
            held.push_back(area->PaintsHeld());
            QCoreApplication::processEvents();
            return false;
        });
        graph.PaintGraph(graph.Pb_PaintBox1);
        SetEscapeKeyHook(old);
        EXPECT_EQ(held, (std::vector<bool>{true, false, false}));
        EXPECT_FALSE(area->PaintsHeld());
        PaintedRegions regions(area);
        QCoreApplication::processEvents();
        EXPECT_TRUE(regions.painted.contains(graph.Pb_PaintBox2->geometry()));
    });
}

}  // namespace
}  // namespace kv
