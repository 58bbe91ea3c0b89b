// The road of "General quadrilateral with mouse": from the main menu to the
// graph window with its side panel, the corners dragged and typed, the
// diagonals, fill, labels and values switched and probed by pixel, the
// legend keys, hiding, Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/ModalScript.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/graph-topics/DraggedQuadrilateralPanel.h"
#include "topics/geometry/graph-topics/DraggedPolygonPointsDialog.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 24;
constexpr TColor kOutline = clMaroon;   // pen 1
constexpr TColor kDiagonal = clGreen;   // pen 2
constexpr TColor kFill = clYellow;

struct Corner {
    long double x, y;
};

class QuadrilateralGraphRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kRecord];
        savedFill_ = FillColours[37];
        // A plain white picture: no axes or grid, so the probes see the figure.
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[0] = kOutline;
        style.Colors[1] = kDiagonal;
        for (int k = 0; k < 2; ++k) style.Styles[k] = style.Bold[k] = 0;
        FillColours[37] = kFill;
        GraphShowText = 1;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        FillColours[37] = savedFill_;
        MainWindowTest::TearDown();
    }

    static Corner Point(int k) { return {PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]}; }
    static Corner Along(Corner p, Corner q, long double t) { return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; }
    static TColor Layer(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y); }
    static TColor Layer(Corner p) { return Layer(WorldToPlotX(p.x), WorldToPlotY(p.y)); }
    // Whether the colour lies within a pixel of the world point.
    static bool Near(Corner p, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(WorldToPlotX(p.x) + dx, WorldToPlotY(p.y) + dy) == colour) return true;
        return false;
    }
    // Whether the colour shows anywhere in the pixel box.
    static bool ColourIn(TColor colour, int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) == colour) return true;
        return false;
    }
    static bool ColourIn(TColor colour, QPoint at, int dx1, int dy1, int dx2, int dy2) {
        return ColourIn(colour, at.x() + dx1, at.y() + dy1, at.x() + dx2, at.y() + dy2);
    }
    static QPoint Pixel(Corner p) { return {WorldToPlotX(p.x), WorldToPlotY(p.y)}; }
    static bool ImageShows(const Image& image, TColor colour) {
        const QImage& picture = image.Picture();
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (FromQColor(QColor(picture.pixel(x, y))) == colour) return true;
        return false;
    }
    static void Check(CheckBox* box, bool on) {
        if (box->Checked() != on) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->Checked(), on);
    }
    static QStringList LegendLines() {
        QStringList lines;
        for (const LegendItem& item : CollectLegendItems()) lines << IntToStr(item.Line) + u' ' + item.Text;
        return lines;
    }
    static void TypeInto(DraggedPolygonPointsDialog& dialog, const Corner (&corners)[4]) {
        MaskEdit* const edits[4][2] = {{dialog.Ed_A_X, dialog.Ed_A_Y},
                                       {dialog.Ed_B_X, dialog.Ed_B_Y},
                                       {dialog.Ed_C_X, dialog.Ed_C_Y},
                                       {dialog.Ed_D_X, dialog.Ed_D_Y}};
        // Typed, then aligned as leaving the edit does.
        for (int k = 0; k < 4; ++k) {
            edits[k][0]->SetText(FloatToStr(corners[k].x));
            dialog.Ed_A_XExit(edits[k][0]);
            edits[k][1]->SetText(FloatToStr(corners[k].y));
            dialog.Ed_A_XExit(edits[k][1]);
        }
    }

    // The whole screen, graph and side panel together, for people to look
    // at (only when KV_SHOTS is set).
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);   // the window manager maps and paints the windows first
        QDir().mkpath(root + QStringLiteral("/QuadrilateralGraphRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/QuadrilateralGraphRoad/") +
                                                              name + QStringLiteral(".png"));
    }

    TopicGraphStyle saved_{};
    TColor savedFill_ = 0;
};

TEST_F(QuadrilateralGraphRoad, TheMenuOpensTheQuadrilateralWithItsDiagonalsAndFill) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gDraggedQuadrilateralPanel, nullptr);
        EXPECT_TRUE(gDraggedQuadrilateralPanel->isVisible());
        EXPECT_EQ(gDraggedQuadrilateralPanel->Caption(), QStringLiteral("Quadrilateral graphically"));
        EXPECT_EQ(GraphMode, kModeQuadrilateralGraphically);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Quadrilateral"));
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "1"}));
        // The pen samples beside the label and "Diagonals".
        EXPECT_TRUE(ImageShows(*gDraggedQuadrilateralPanel->Image17, kOutline));
        EXPECT_TRUE(ImageShows(*gDraggedQuadrilateralPanel->Image18, kDiagonal));

        // The scaling settings' OK redraws them in the stored pens.
        {
            GraphOptionsChoice choice;
            choice.working = GraphStyles[kRecord];
            choice.working.Colors[1] = clFuchsia;
            choice.edLi = FloatToStr(ViewXMin);
            choice.edRe = FloatToStr(ViewXMax);
            choice.edPar = FloatToStr(ViewYMax - ViewYMin);
            choice.edOb = FloatToStr(ViewYMax);
            choice.edUnt = FloatToStr(ViewYMin);
            test::MessageBoxScript refusals;   // the range is not what this looks at
            StoreGraphOptions(choice);
            EXPECT_TRUE(ImageShows(*gDraggedQuadrilateralPanel->Image18, clFuchsia));
            EXPECT_FALSE(ImageShows(*gDraggedQuadrilateralPanel->Image18, kDiagonal));
            GraphStyles[kRecord].Colors[1] = kDiagonal;
        }

        // The starting corners, drawn with their diagonals.
        EXPECT_EQ(PointCount, 4);
        const Corner A{-14, -6}, B{-8, 10}, C{4, 6}, D{-2, -4};
        const Corner expected[4] = {A, B, C, D};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(PointX[static_cast<std::size_t>(k)], expected[k - 1].x);
            EXPECT_EQ(PointY[static_cast<std::size_t>(k)], expected[k - 1].y);
        }
        EXPECT_TRUE(gDraggedQuadrilateralPanel->Chb_Diag->Checked());
        EXPECT_EQ(PickerX4, -2);
        EXPECT_EQ(FigureDY, -4);
        EXPECT_DOUBLE_EQ(EllipseEccentricities[0], std::hypot(18.0, 12.0));   // the diagonal e = |AC|
        // The angles at A, B and C left for the legend: with the angle at D
        // between the edge vectors DC (6, 10) and DA (-12, -2) they make 360.
        const double delta = std::atan2(6.0 * -2 - 10.0 * -12, 6.0 * -12 + 10.0 * -2) * 180 / M_PI;
        EXPECT_NEAR(static_cast<double>(SegmentAngle + RightTriangleAngle + GeneralTriangleGamma), 360 - delta, 1e-9);
        const struct {
            const char* what;
            Corner at;
            TColor colour;
        } probes[] = {
            {"side AB", Along(A, B, 0.4L), kOutline}, {"side BC", Along(B, C, 0.4L), kOutline},
            {"side CD", Along(C, D, 0.4L), kOutline}, {"side DA", Along(D, A, 0.4L), kOutline},
            {"diagonal e", Along(A, C, 0.3L), kDiagonal}, {"diagonal f", Along(B, D, 0.2L), kDiagonal},
        };
        for (const auto& p : probes) {
            SCOPED_TRACE(p.what);
            EXPECT_TRUE(Near(p.at, p.colour));
        }
        // The legend on the figure's layer: the title with its outline key
        // and the key of the diagonals, in the narrow columns.
        EXPECT_EQ(LegendLines(), (QStringList{"0 Quadrilateral", "1 Diagonals"}));
        EXPECT_EQ(Layer(35, 24), kOutline);
        EXPECT_EQ(Layer(30, 33), kDiagonal);
        EXPECT_TRUE(ColourIn(kOutline, 60, 12, 130, 26));
        EXPECT_TRUE(ColourIn(kDiagonal, 60, 27, 130, 41));

        // Without the diagonals: one item, no diagonal, no key for it.
        const Corner inside = Along(Along(A, B, 0.5L), C, 0.4L);
        Check(gDraggedQuadrilateralPanel->Chb_Diag, false);
        EXPECT_EQ(*GraphItemList, (QStringList{"0"}));
        EXPECT_FALSE(Near(Along(A, C, 0.3L), kDiagonal));
        EXPECT_TRUE(Near(Along(A, B, 0.4L), kOutline));
        EXPECT_EQ(LegendLines(), (QStringList{"0 Quadrilateral"}));
        EXPECT_NE(Layer(30, 33), kDiagonal);
        // Filled: the inside in the fill colour.
        EXPECT_NE(Layer(inside), kFill);
        Check(gDraggedQuadrilateralPanel->Chb_Fuell, true);
        EXPECT_EQ(Layer(inside), kFill);
        EXPECT_TRUE(Near(Along(C, D, 0.4L), kOutline));
        Check(gDraggedQuadrilateralPanel->Chb_Diag, true);
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "1"}));
        EXPECT_TRUE(Near(Along(B, D, 0.2L), kDiagonal));

        Check(gDraggedQuadrilateralPanel->Chb_Punkte, true);
        Check(gDraggedQuadrilateralPanel->Chb_Koord, true);
        Check(gDraggedQuadrilateralPanel->Chb_Werte, true);
        test::Snapshot(graph, QStringLiteral("everything-on"));
        ScreenShot(QStringLiteral("everything-on"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_ViereckMaus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gDraggedQuadrilateralPanel, nullptr);
    EXPECT_EQ(PickersEnabled, 0);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(QuadrilateralGraphRoad, EveryCornerFollowsTheMouse) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        // Each corner in turn to a new place; the others stay.
        const Corner targets[4] = {{-12, -9}, {-6, 12}, {9, 3}, {2, -7}};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            const Corner before[5] = {{}, Point(1), Point(2), Point(3), Point(4)};
            const Corner target = targets[k - 1];
            const QPoint from(PointPickers[static_cast<std::size_t>(k)].x() + 45,
                              PointPickers[static_cast<std::size_t>(k)].y());
            const QPoint to(WorldToPlotX(target.x) + 45, WorldToPlotY(target.y));
            QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
            EXPECT_EQ(GrabbedPoint, k);
            QTest::mouseMove(graph.Pb_PaintBox1, to);
            QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
            EXPECT_EQ(GrabbedPoint, 0);
            EXPECT_NEAR(PointX[static_cast<std::size_t>(k)], static_cast<double>(target.x), ViewScaleX);
            EXPECT_NEAR(PointY[static_cast<std::size_t>(k)], static_cast<double>(target.y), ViewScaleY);
            for (int other = 1; other <= 4; ++other) {
                if (other == k) continue;
                EXPECT_EQ(PointX[static_cast<std::size_t>(other)], before[other].x) << other;
                EXPECT_EQ(PointY[static_cast<std::size_t>(other)], before[other].y) << other;
            }
            // The sides to the moved corner are drawn to where it lies now.
            const Corner moved = Point(k), next = Point(k % 4 + 1);
            EXPECT_TRUE(Near(Along(moved, next, 0.3L), kOutline));
        }
        EXPECT_EQ(PickerX3, PointX[3]);
        EXPECT_EQ(FigureDX, PointX[4]);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_ViereckMaus");
    test::ProcessDeferredDeletes();
}

TEST_F(QuadrilateralGraphRoad, ValuesTakeTheTextButtonAndLabelsFollowTheBoxes) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        const QPoint a = Pixel(Point(1));
        const QPoint midBC = Pixel(Along(Point(2), Point(3), 0.5L));
        const QPoint midAC = Pixel(Along(Point(1), Point(3), 0.5L));
        EXPECT_FALSE(ColourIn(clBlack, 20, 20, 200, 340));
        EXPECT_EQ(Layer(35, 24), kOutline);   // the legend's title key

        // Values without Points: the side names and the value lines, no
        // corner labels; the text block goes off with its legend.
        Check(gDraggedQuadrilateralPanel->Chb_Werte, true);
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_FALSE(graph.Btn_Text->Enabled());
        EXPECT_NE(Layer(35, 24), kOutline);
        EXPECT_TRUE(ColourIn(clBlack, 20, 20, 200, 32));      // "Point A (" ...
        EXPECT_TRUE(ColourIn(clBlack, 20, 320, 200, 332));    // "Area A = " ...
        EXPECT_FALSE(ColourIn(clBlack, 20, 340, 200, 400));   // nothing after the area
        EXPECT_TRUE(ColourIn(clBlack, midBC, 10, 10, 20, 22));      // "a"
        EXPECT_TRUE(ColourIn(kDiagonal, midAC, 10, 10, 20, 22));    // "e"
        EXPECT_FALSE(ColourIn(clBlack, a, 15, -5, 30, 8));

        Check(gDraggedQuadrilateralPanel->Chb_Werte, false);
        EXPECT_TRUE(graph.Btn_Text->Enabled());
        EXPECT_EQ(GraphShowText, 0);   // the text block stays off
        EXPECT_FALSE(ColourIn(clBlack, 20, 20, 200, 32));
        EXPECT_FALSE(ColourIn(clBlack, midBC, 10, 10, 20, 22));

        // The corner labels: the letter alone, the coordinates alone, both.
        const struct {
            bool points, coordinates;
            int right;   // how far right of the label's start black shows
        } labels[] = {{true, false, 10}, {false, true, 60}, {true, true, 60}};
        for (const auto& l : labels) {
            SCOPED_TRACE(testing::Message() << l.points << l.coordinates);
            Check(gDraggedQuadrilateralPanel->Chb_Punkte, l.points);
            Check(gDraggedQuadrilateralPanel->Chb_Koord, l.coordinates);
            EXPECT_TRUE(ColourIn(clBlack, a, 15, -5, 25, 8));
            EXPECT_EQ(ColourIn(clBlack, a, 15 + l.right, -5, 15 + l.right + 20, 8), l.right > 10);
        }
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_ViereckMaus");
    test::ProcessDeferredDeletes();
}

TEST_F(QuadrilateralGraphRoad, PointCoordinatesTypeTheCornersAndRefuseOneTypedTwice) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        const Corner typed[4] = {{-6, -5}, {7, -4}, {8, 6}, {-5, 7}};
        test::ModalScript dialog;
        dialog.Expect(QStringLiteral("Form93"), [&](Form& f) {
            auto& d = static_cast<DraggedPolygonPointsDialog&>(f);
            EXPECT_EQ(d.Caption(), QStringLiteral("Point coordinates - Quadrilateral"));
            EXPECT_TRUE(d.Ed_D_X->isVisible());
            EXPECT_TRUE(d.Lbl_D->isVisible());
            // The starting corner D, as the dialog shows it.
            EXPECT_EQ(StrToFloat(Trim(d.Ed_D_X->Text())), -2);
            EXPECT_EQ(StrToFloat(Trim(d.Ed_D_Y->Text())), -4);
            // A click into an edit selects its text: what is typed then replaces it.
            QTest::mouseClick(d.Ed_A_Y, Qt::LeftButton);
            QTest::keyClicks(d.Ed_A_Y, QStringLiteral("-5"));
            d.Ed_A_XExit(d.Ed_A_Y);
            EXPECT_EQ(StrToFloat(Trim(d.Ed_A_Y->Text())), -5);
            TypeInto(d, typed);
            QTest::mouseClick(d.Btn_OK, Qt::LeftButton);
        });
        QTest::mouseClick(gDraggedQuadrilateralPanel->Btn_Punkte, Qt::LeftButton);
        ASSERT_EQ(dialog.Shown().size(), 1u);
        EXPECT_EQ(DialogCancelled, 0);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(PointX[static_cast<std::size_t>(k)], typed[k - 1].x);
            EXPECT_EQ(PointY[static_cast<std::size_t>(k)], typed[k - 1].y);
        }
        EXPECT_EQ(PointPickers[4], QPoint(WorldToPlotX(-5), static_cast<int>(std::lrint(ViewOriginY - 7 / ViewScaleY + 5))));
        // The panel redrew the figure from the typed corners.
        EXPECT_EQ(PickerX4, -5);
        EXPECT_TRUE(Near(Along(typed[2], typed[3], 0.5L), kOutline));
        EXPECT_TRUE(Near(Along(typed[1], typed[3], 0.5L), kDiagonal));

        // D typed on B: message 117 names B, the dialog stays open and the
        // pickers go back to the figure last drawn.
        test::MessageBoxScript boxes;
        boxes.Answer(mrOk);
        test::ModalScript again;
        again.Expect(QStringLiteral("Form93"), [&](Form& f) {
            auto& d = static_cast<DraggedPolygonPointsDialog&>(f);
            d.Ed_D_X->SetText(d.Ed_B_X->Text());
            d.Ed_D_Y->SetText(d.Ed_B_Y->Text());
            PickerX4 = 99;   // as a drag in between would leave it
            QTest::mouseClick(d.Btn_OK, Qt::LeftButton);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 117);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("[7.000 / -4.000]")))
                << boxes.Shown()[0].Text.toStdString();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(PickerX4, FigureDX);
            EXPECT_EQ(FigureDX, -5);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QTest::mouseClick(gDraggedQuadrilateralPanel->Btn_Punkte, Qt::LeftButton);
        EXPECT_EQ(again.Shown().size(), 1u);
        EXPECT_EQ(DialogCancelled, 1);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gDraggedPolygonPointsDialog, nullptr);
        // Cancelled: no redraw, the figure still shows the corner D of before.
        EXPECT_EQ(PointX[4], 7);
        EXPECT_TRUE(Near(Along(typed[2], typed[3], 0.5L), kOutline));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_ViereckMaus");
    test::ProcessDeferredDeletes();
}

TEST_F(QuadrilateralGraphRoad, HideShowsAgainAndEscapeClosesTheGraphWindow) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gDraggedQuadrilateralPanel, nullptr);
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        QTest::mouseClick(gDraggedQuadrilateralPanel->Btn_Hide, Qt::LeftButton);
        EXPECT_FALSE(gDraggedQuadrilateralPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gDraggedQuadrilateralPanel->isVisible());
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        // Esc in the panel ends the topic by closing the graph window.
        QTest::keyClick(gDraggedQuadrilateralPanel, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_ViereckMaus");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gDraggedQuadrilateralPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(TopicFormOpen, 0);
}

}  // namespace
}  // namespace kv
