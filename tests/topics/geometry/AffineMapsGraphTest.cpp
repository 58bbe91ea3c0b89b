// The affine-map windows opened from the Geometry menu and their graphs: the
// items each Graph hands the graph window with the fill boxes on and off,
// the graphic examples of both windows (their switches, the figure they
// show, probed by pixel, and the styles given back afterwards) and the
// legend block with its keys, matrix and coordinates.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineOperationsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"

namespace kv {

void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

struct World {
    double x, y;
};

// Whether the colour is within two pixels of the world point on the figure's paint box.
bool Near(GraphWindow& graph, World p, TColor colour) {
    const Canvas& c = graph.PaintBox2Canvas();
    const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (c.Pixel(px + dx, py + dy) == colour) return true;
    return false;
}

QStringList Items(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) list << QString::fromLatin1(item);
    return list;
}

class AffineMapsGraph : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        AffineMapGraph = AffineStepCount = 0;
        AffineMultiExample = 0;
        AffinePointCount = 4;
        saved_ = GraphStyles[kStyleAffineMaps];
    }
    void TearDown() override {
        GraphStyles[kStyleAffineMaps] = saved_;
        MainWindowTest::TearDown();
    }
    // The window from the Geometry menu; `inside` works it and it is closed after.
    void InAffineMaps(const std::function<void(AffineMapsWindow&)>& inside) {
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form99"), [&](Form& form) {
            shown = true;
            inside(static_cast<AffineMapsWindow&>(form));
            if (gAffineMapsWindow) form.Close();
        });
        test::Trigger(*gMainWindow, "M_Affin");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        EXPECT_EQ(gAffineMapsWindow, nullptr);
    }
    // "Multiple transformation" of the window; `inside` works the composition window.
    static void InComposition(AffineMapsWindow& w, const std::function<void(AffineOperationsWindow&)>& inside) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form100"), [&](Form& form) {
            inside(static_cast<AffineOperationsWindow&>(form));
            form.Close();
        });
        test::Click(w, "Btn_Mehrfach");
        ASSERT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form100")});
    }
    // `press` opens the graph window; `probe` looks at it, with the items it was handed.
    static void InGraph(const std::function<void()>& press, const std::function<void(GraphWindow&, const QStringList&)>& probe) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            QCoreApplication::processEvents();
            auto& graph = static_cast<GraphWindow&>(form);
            graph.Repaint();
            EXPECT_EQ(AffineMapPlot, 1);
            ASSERT_NE(GraphItemList, nullptr);
            probe(graph, *GraphItemList);
            graph.Close();
        });
        press();
        ASSERT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(AffineMapPlot, 0);
        EXPECT_EQ(AffineMapFromForm99, 0);
        EXPECT_EQ(GraphItemList, nullptr);
    }
    TopicGraphStyle saved_{};
};

TEST_F(AffineMapsGraph, EachGraphHandsTheItemsOfItsFillBoxes) {
    InAffineMaps([&](AffineMapsWindow& w) {
        test::Trigger(w, "Beispiell11");   // F1 and its translation by (2, 0)
        // "Fill with contours" is on at start: one item, both figures filled.
        InGraph([&] { test::Click(w, "Btn_Graph"); }, [&](GraphWindow& graph, const QStringList& items) {
            EXPECT_EQ(items, Items({"1"}));
            EXPECT_EQ(AffineMapFromForm99, 1);
            EXPECT_TRUE(Near(graph, {1, 1}, FillColours[6]));
            EXPECT_TRUE(Near(graph, {3, 1}, FillColours[7]));
        });
        EXPECT_EQ(AffineMapGraph, 1);
        // Both boxes off: the three items and the two outlines in slots 0 and 2.
        test::Click(w, "Chb_Kontur");
        ASSERT_FALSE(w.Chb_Kontur->Checked());
        InGraph([&] { test::Click(w, "Btn_Graph"); }, [&](GraphWindow& graph, const QStringList& items) {
            EXPECT_EQ(items, Items({"0", "1", "2"}));
            const TopicGraphStyle& style = GraphStyles[kStyleAffineMaps];
            EXPECT_TRUE(Near(graph, {1, 0.625}, style.Colors[0]));   // A (0.5/0.5) to B (1.5/0.75)
            EXPECT_TRUE(Near(graph, {3, 0.625}, style.Colors[2]));   // A´ (2.5/0.5) to B´ (3.5/0.75)
            EXPECT_FALSE(Near(graph, {1, 1}, FillColours[6]));
        });
        test::Click(w, "Chb_Fuell");
        InGraph([&] { test::Click(w, "Btn_Graph"); },
                [&](GraphWindow&, const QStringList& items) { EXPECT_EQ(items, Items({"1"})); });
        test::Click(w, "Chb_Fuell");
        // The composition window: its own steps, one item beyond "5" per step after the first.
        InComposition(w, [&](AffineOperationsWindow& c) {
            EXPECT_EQ(AffineMapGraph, 0);
            test::Trigger(c, "Beispiell11");
            ASSERT_EQ(AffineStepCount, 3);
            test::Click(c, "Chb_Kontur");
            ASSERT_FALSE(c.Chb_Kontur->Checked());
            InGraph([&] { test::Click(c, "Btn_Graph"); }, [&](GraphWindow& graph, const QStringList& items) {
                EXPECT_EQ(items, Items({"3", "4", "5", "6", "7"}));
                const TopicGraphStyle& style = GraphStyles[kStyleAffineMaps];
                // The start figure (-4.5/1.5) .. (-3.5/1.5) in slot 3, step 1 in slot 5.
                EXPECT_TRUE(Near(graph, {-4.5, 2}, style.Colors[3]));
                EXPECT_TRUE(Near(graph, {-1, 0.5}, style.Colors[5]));   // A1 (-1.25/0.25) to B1 (-0.75/0.75)
            });
            test::Click(c, "Btn_Zurueck");
            test::Click(c, "Btn_Zurueck");
            InGraph([&] { test::Click(c, "Btn_Graph"); },
                    [&](GraphWindow&, const QStringList& items) { EXPECT_EQ(items, Items({"3", "4", "5"})); });
            test::Click(c, "Chb_Kontur");
            InGraph([&] { test::Click(c, "Btn_Graph"); }, [&](GraphWindow& graph, const QStringList& items) {
                EXPECT_EQ(items, Items({"4"}));
                EXPECT_TRUE(Near(graph, {-4, 2}, FillColours[8]));
                EXPECT_TRUE(Near(graph, {-0.5, 0.5}, FillColours[9]));
            });
            // The steps survive the looks at the graph: the next one is step 4.
            test::Click(c, "Btn_Trans");
            EXPECT_EQ(AffineStepCount, 4);
        });
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The graphic examples of the affine-maps window and the layouts that run
// them: what each switches, the figure it shows and its fill or outline.
TEST_F(AffineMapsGraph, GraphicExamplesShowTheirFigureWithTheirSwitches) {
    struct Case {
        const char* item;
        World a, aImage;          // point A and its image
        World inside, insideImage;   // a point inside the figure and one inside the image (filled cases)
        int showText;             // -1: not set by this item
        bool values, contours, labels;
        QStringList items;
    };
    const Case cases[] = {
        {"Beispiel1graphisch1", {0.5, 0.5}, {2.5, 0.5}, {1, 1}, {3, 1}, 0, false, true, true, Items({"1"})},
        {"Beispiel1graphisch2", {-1, 0.5}, {1, -0.5}, {0.3, 1.6}, {-0.3, -1.6}, 1, true, true, true, Items({"1"})},
        {"Beispiel3graphisch1", {-2, -0.5}, {2, 0.5}, {}, {}, 1, true, false, true, Items({"0", "1", "2"})},
        {"Beispiel4graphisch1", {-2, -0.5}, {2, 0.5}, {-1, 0.3}, {1, -0.3}, 0, false, true, false, Items({"1"})},
        {"GraphLayout31", {-2, -0.5}, {2, 0.5}, {}, {}, -1, true, false, true, Items({"0", "1", "2"})},
        {"GraphLayout11", {0.5, 0.5}, {2.5, 0.5}, {1, 1}, {3, 1}, -1, false, true, true, Items({"1"})},
    };
    TopicGraphStyle& style = GraphStyles[kStyleAffineMaps];
    for (std::size_t k = 0; k < 24; ++k) style.Colors[k] = static_cast<TColor>(0x010203 * (k + 1));
    const TopicGraphStyle before = style;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const bool layout = QByteArray(c.item).startsWith("GraphLayout");
        InAffineMaps([&](AffineMapsWindow& w) {
            InGraph([&] { test::Trigger(w, c.item); }, [&](GraphWindow& graph, const QStringList& items) {
                EXPECT_EQ(ExampleRunning, 1);
                if (c.showText >= 0) {
                    EXPECT_EQ(GraphShowText, c.showText);
                }
                EXPECT_EQ(w.Chb_Werte->Checked(), c.values);
                EXPECT_EQ(w.Chb_Kontur->Checked(), c.contours);
                EXPECT_EQ(w.Chb_Punkt->Checked(), c.labels);
                EXPECT_EQ(w.Chb_Hilfslinie->Checked(), c.labels);
                EXPECT_EQ(items, c.items);
                EXPECT_DOUBLE_EQ(AffineFigureX[0], c.a.x);
                EXPECT_DOUBLE_EQ(AffineFigureY[0], c.a.y);
                EXPECT_NEAR(AffineImageX[0], c.aImage.x, 1e-12);
                EXPECT_NEAR(AffineImageY[0], c.aImage.y, 1e-12);
                // The examples 1 to 3 draw in their own colours: blue, gray, red ...
                if (!layout) {
                    const bool ownColours = c.item != std::string_view("Beispiel4graphisch1");
                    EXPECT_EQ(GraphStyles[kStyleAffineMaps].Colors[0] == 0xFF0000, ownColours);
                    EXPECT_EQ(GraphStyles[kStyleAffineMaps].Colors[2] == 0x0000FF, ownColours);
                    if (ownColours) {
                        EXPECT_EQ(GraphStyles[kStyleAffineMaps].RasterZeig, 0);   // no grid in this window's examples
                    }
                    EXPECT_EQ(ViewXMin, -5);
                    EXPECT_EQ(ViewXMax, 5);
                    EXPECT_EQ(ViewYMin, -7);
                    EXPECT_EQ(ViewYMax, 3);
                }
                if (c.contours) {
                    EXPECT_TRUE(Near(graph, c.inside, FillColours[6]));
                    EXPECT_TRUE(Near(graph, c.insideImage, FillColours[7]));
                } else {
                    // A (-2/-0.5) to B (-1/-0.5), and its image, reflected at the origin.
                    EXPECT_TRUE(Near(graph, {-1.5, -0.5}, GraphStyles[kStyleAffineMaps].Colors[0]));
                    EXPECT_TRUE(Near(graph, {1.5, 0.5}, GraphStyles[kStyleAffineMaps].Colors[2]));
                }
            });
            // The example's colours are given back once the graph has closed.
            if (!layout) {
                const TopicGraphStyle& after = GraphStyles[kStyleAffineMaps];
                EXPECT_TRUE(std::equal(std::begin(after.Colors), std::end(after.Colors), std::begin(before.Colors)));
            }
        });
    }
}

// The composition window's graphic examples: the steps each shows, filled
// from the start figure on.
TEST_F(AffineMapsGraph, CompositionGraphicExamplesShowTheirSteps) {
    struct Case {
        const char* item;
        int steps;
        World start;          // inside the start figure
        World firstImage;     // point A after step 1
        bool labels;
    };
    const Case cases[] = {
        {"Beispiel1graphisch1", 3, {-4, 2}, {-1.25, 0.25}, true},
        {"Beispiel1graphisch2", 3, {-1, 0.3}, {-0.5, -0.5}, true},
        {"Beispiel3graphisch1", 4, {-3.5, -1.5}, {-1.5, 0.5}, true},
        {"cc1", 4, {-3.5, -1.5}, {-1.5, 0.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        InAffineMaps([&](AffineMapsWindow& w) {
            test::Trigger(w, "Beispiell11");
            InComposition(w, [&](AffineOperationsWindow& composition) {
                InGraph([&] { test::Trigger(composition, c.item); }, [&](GraphWindow& graph, const QStringList& items) {
                    EXPECT_EQ(ExampleRunning, 1);
                    EXPECT_EQ(AffineMapFromForm99, 0);
                    EXPECT_EQ(AffineMapGraph, c.steps);
                    EXPECT_EQ(items, Items({"4"}));
                    EXPECT_EQ(composition.Chb_Punkt->Checked(), c.labels);
                    EXPECT_EQ(composition.Chb_Hilfslinie->Checked(), c.labels);
                    EXPECT_NEAR(AffineStepImageX[0][0], c.firstImage.x, 1e-12);
                    EXPECT_NEAR(AffineStepImageY[0][0], c.firstImage.y, 1e-12);
                    EXPECT_TRUE(Near(graph, c.start, FillColours[8]));
                    // The composition's example colours, with the grid.
                    EXPECT_EQ(test::Copied(GraphStyles[kStyleAffineMaps].Colors[0]), 0xFF0000);
                    EXPECT_EQ(test::Copied(GraphStyles[kStyleAffineMaps].RasterZeig), 1);
                });
            });
        });
    }
}

// Where the user sees the legend: the filled keys of both windows are
// squares of their fill colours, framed in black, at the keys' places.
TEST_F(AffineMapsGraph, FilledKeysShowTheirSquaresInTheLegend) {
    // Whether a square of ten pixels with its top left corner at (x, y)
    // shows the fill inside a black frame.
    const auto framedSquare = [](const Canvas& c, int x, int y, TColor fill) {
        for (int k = 0; k < 10; ++k)
            for (const auto& [px, py] : {std::pair{x + k, y}, {x + k, y + 9}, {x, y + k}, {x + 9, y + k}})
                if (c.Pixel(px, py) != clBlack) return false;
        for (int dx = 1; dx < 9; ++dx)
            for (int dy = 1; dy < 9; ++dy)
                if (c.Pixel(x + dx, y + dy) != fill) return false;
        return true;
    };
    // The squares of lines 0 .. fills - 1 from (50, 15 line + 14) on the
    // legend, and one above the other in the graph area where the legend
    // stands.
    const auto expectSquares = [&](GraphWindow& graph, const std::vector<TColor>& fills) {
        ASSERT_NE(TextLayer, nullptr);
        for (std::size_t line = 0; line < fills.size(); ++line)
            EXPECT_TRUE(framedSquare(TextLayer->Canvas(), 50, 15 * static_cast<int>(line) + 14, fills[line])) << line;
        const Canvas& screen = graph.PaintBox1Canvas();
        std::optional<QPoint> first;
        for (int x = 0; x < 200 && !first; ++x)
            for (int y = 0; y < 200 && !first; ++y)
                if (framedSquare(screen, x, y, fills[0])) first = QPoint(x, y);
        ASSERT_TRUE(first.has_value());
        for (std::size_t line = 1; line < fills.size(); ++line)
            EXPECT_TRUE(framedSquare(screen, first->x(), first->y() + 15 * static_cast<int>(line), fills[line])) << line;
    };
    InAffineMaps([&](AffineMapsWindow& w) {
        // "Operations with affine maps" after Settings > "Show text": the
        // start figure and its three steps.
        test::Trigger(w, "Beispiell11");
        InComposition(w, [&](AffineOperationsWindow& c) {
            test::Trigger(c, "Beispiell11");
            ASSERT_EQ(AffineStepCount, 3);
            InGraph([&] { test::Click(c, "Btn_Graph"); }, [&](GraphWindow& graph, const QStringList&) {
                ASSERT_EQ(GraphShowText, 0);
                test::Trigger(graph, "M_Text");
                ASSERT_EQ(GraphShowText, 1);
                expectSquares(graph, {FillColours[8], FillColours[9], FillColours[10], FillColours[11]});
                test::Snapshot(graph, "composition-legend");
            });
        });
        // Examples I > "Example 2 graphically": the text on, the figures filled.
        InGraph([&] { test::Trigger(w, "Beispiel1graphisch2"); }, [&](GraphWindow& graph, const QStringList&) {
            ASSERT_EQ(GraphShowText, 1);
            expectSquares(graph, {FillColours[6], FillColours[7]});
            test::Snapshot(graph, "affine-legend");
        });
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The point labels of a filled figure stay readable where they stand on its
// fill: no pixel of a letter touches the fill. D of F1, at the figure's top
// left corner (0.5/1.5), writes its letter into the origin figure; the
// letter is what "Show point inscription" adds to the picture.
TEST_F(AffineMapsGraph, PointLabelsOnAFillStandOutFromIt) {
    InAffineMaps([&](AffineMapsWindow& w) {
        test::Trigger(w, "Beispiell11");
        test::Click(w, "Chb_Kontur");
        test::Click(w, "Chb_Fuell");
        ASSERT_FALSE(w.Chb_Kontur->Checked());
        ASSERT_TRUE(w.Chb_Fuell->Checked());
        ASSERT_TRUE(w.Chb_Punkt->Checked());
        // The pixels right of and below the point, a pixel round them kept.
        const auto pixels = [](GraphWindow& graph) {
            const Canvas& c = graph.PaintBox2Canvas();
            const int left = WorldToPlotX(0.5), top = WorldToPlotY(1.5);
            std::vector<std::vector<TColor>> area(14, std::vector<TColor>(17));
            for (int x = 0; x < 14; ++x)
                for (int y = 0; y < 17; ++y) area[x][y] = c.Pixel(left - 1 + x, top - 1 + y);
            return area;
        };
        std::vector<std::vector<TColor>> with, without;
        InGraph([&] { test::Click(w, "Btn_Graph"); }, [&](GraphWindow& graph, const QStringList&) {
            with = pixels(graph);
            test::Snapshot(graph, "labels-on-fill");
        });
        test::Click(w, "Chb_Punkt");
        InGraph([&] { test::Click(w, "Btn_Graph"); },
                [&](GraphWindow& graph, const QStringList&) { without = pixels(graph); });
        const TColor fill = FillColours[6];
        int letter = 0, onFill = 0, touching = 0;
        for (std::size_t x = 1; x + 1 < with.size(); ++x)
            for (std::size_t y = 1; y + 1 < with[x].size(); ++y) {
                if (without[x][y] == with[x][y]) continue;
                if (without[x][y] == fill) ++onFill;
                if (with[x][y] != clBlack) continue;
                ++letter;
                if (with[x + 1][y] == fill || with[x - 1][y] == fill || with[x][y + 1] == fill || with[x][y - 1] == fill)
                    ++touching;
            }
        EXPECT_GT(letter, 0);   // the label is written
        EXPECT_GT(onFill, 0);   // on the fill
        EXPECT_EQ(touching, 0);
    });
}

// The legend block, read from the windows as the graph window reads it.
class AffineMapsLegend : public AffineMapsGraph {
protected:
    static int BoldWidth(const QString& text) {
        QFont font = CanvasFont{}.ToQFont();
        font.setBold(true);
        return QFontMetrics(font).horizontalAdvance(text);
    }
    static LegendItem Text(int x, int y, const QString& text, bool bold = true) {
        return LegendItem{.Line = 0, .Text = text, .TextX = x, .TextDY = y - 12, .Bold = bold};
    }
    static LegendItem Bar(int x, int y1, int y2) {
        return LegendItem{.Line = 0, .Key = LegendKey::Segment, .Box = {x, y1, x, y2}, .KeyColour = clBlack,
                          .ThinSolidKey = true};
    }
    static LegendItem Square(int line, const QString& text, TColor fill) {
        return LegendItem{.Line = line, .Text = text, .TextX = 70, .Key = LegendKey::Rectangle,
                          .Box = {50, 15 * line + 14, 60, 15 * line + 24}, .Fill = fill, .TextColour = fill,
                          .KeyColour = clBlack, .ThinSolidKey = true};
    }
    static LegendItem KeyLine(int line, const QString& text, int slot) {
        return LegendItem{.Line = line, .Text = text, .Record = kStyleAffineMaps, .Slot = slot, .TextX = 100};
    }
    // The matrix with its brackets, the column vector and the result lines.
    static std::vector<LegendItem> Matrix(const QString& row1, const QString& row2, const QString& c1,
                                          const QString& c2, const QStringList& lines) {
        const int w = std::max(BoldWidth(row1), BoldWidth(row2)) + 10;
        std::vector<LegendItem> items = {Bar(55, 51, 94),
                                         Text(65, 53, row1),
                                         Text(65, 83, row2),
                                         Bar(w + 65, 51, 96),
                                         Text(w + 70, 71, QStringLiteral("*")),
                                         Text(w + 80, 53, QStringLiteral("X")),
                                         Text(w + 80, 83, QStringLiteral("Y")),
                                         Text(w + 90, 68, QStringLiteral("+")),
                                         Text(w + 100, 53, c1),
                                         Text(w + 100, 83, c2)};
        for (int i = 0; i < lines.size(); ++i) items.push_back(Text(55, 15 * i + 110, lines[i], false));
        return items;
    }
};

TEST_F(AffineMapsLegend, KeysMatrixAndCoordinatesOfTheWindows) {
    const QString a = QString::fromUtf8("\xC2\xB4");
    const QStringList f1 = {"Point A (0.500/0.500) -> Point A" + a + " (2.500/0.500)",
                            "Point B (1.500/0.750) -> Point B" + a + " (3.500/0.750)",
                            "Point C (1.500/1.250) -> Point C" + a + " (3.500/1.250)",
                            "Point D (0.500/1.500) -> Point D" + a + " (2.500/1.500)"};
    InAffineMaps([&](AffineMapsWindow& w) {
        test::Trigger(w, "Beispiell11");
        std::vector<LegendItem> expected = {Square(0, QStringLiteral("Origin"), FillColours[6]),
                                            Square(1, QStringLiteral("Transf. object"), FillColours[7])};
        for (const LegendItem& item : Matrix("1  0", "0  1", "2", "0", f1)) expected.push_back(item);
        EXPECT_EQ(CollectLegendItems(), expected);
        // Outlines: the keys in slots 0 and 2.
        test::Click(w, "Chb_Kontur");
        expected[0] = KeyLine(0, QStringLiteral("Origin"), 0);
        expected[1] = KeyLine(1, QStringLiteral("Transf. object"), 2);
        EXPECT_EQ(CollectLegendItems(), expected);
        // The rotation: the rows name their angles, and the wider rows move the bracket and the vector.
        w.Sp_Punktezahl->SetValue(1);
        test::Choose(w, "Lb_Trans_art", kAffineRotationIndex);
        const QString row1 = QStringLiteral("COS(45)  -SIN(-45)"), row2 = QStringLiteral("SIN(45)  COS(45)");
        ASSERT_GT(BoldWidth(row1), BoldWidth("1  0"));
        std::vector<LegendItem> rotation = {KeyLine(0, QStringLiteral("Origin"), 0),
                                            KeyLine(1, QStringLiteral("Transf. object"), 2)};
        for (const LegendItem& item :
             Matrix(row1, row2, "0", "0", {"Point A (0.500/0.500) -> Point A" + a + " (0.000/0.707)"}))
            rotation.push_back(item);
        EXPECT_EQ(CollectLegendItems(), rotation);
        // While the composition window is open: the keys of the start figure and of each step shown.
        test::Trigger(w, "Beispiell11");
        InComposition(w, [&](AffineOperationsWindow& c) {
            EXPECT_EQ(CollectLegendItems(), std::vector<LegendItem>{Square(0, QStringLiteral("Origin"), FillColours[8])});
            test::Trigger(c, "Beispiell11");
            std::vector<LegendItem> steps = {Square(0, QStringLiteral("Origin"), FillColours[8])};
            for (int r = 1; r <= 3; ++r)
                steps.push_back(Square(r, QStringLiteral("Transf. object no. ") + QString::number(r),
                                       FillColours[static_cast<std::size_t>(8 + r)]));
            EXPECT_EQ(CollectLegendItems(), steps);
            test::Click(c, "Chb_Kontur");
            steps = {KeyLine(0, QStringLiteral("Origin"), 0)};
            for (int r = 1; r <= 3; ++r)
                steps.push_back(KeyLine(r, QStringLiteral("Transf. object no. ") + QString::number(r), r + 4));
            EXPECT_EQ(CollectLegendItems(), steps);
        });
    });
}

}  // namespace
}  // namespace kv
