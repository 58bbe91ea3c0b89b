// The road of "Triangle with mouse": from the main menu to the graph window
// with its side panel, the corners typed in the point coordinates, every
// special line and circle switched on and probed by pixel, the legend keys,
// and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "topics/geometry/graph-topics/MouseTriangleMath.h"
#include "topics/geometry/graph-topics/DraggedTrianglePanel.h"
#include "topics/geometry/graph-topics/DraggedPolygonPointsDialog.h"

namespace kv {
namespace {

// The style record this topic draws with; the first test confirms it against GraphStyleIndex.
constexpr std::size_t kRecord = 23;
// Pens 1 to 7 of the figure: triangle, medians, bisectors, circles,
// altitudes, perpendicular bisectors, excircles.
constexpr TColor kPens[7] = {clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clFuchsia};
// Not among the pens, so a pixel in this colour can come from the filling but not from a line.
constexpr TColor kFill = clYellow;

// Opens the main window and gives the figure known colours, so that the tests can tell from one
// pixel which line was drawn there. The styles and fill colours are globals shared with other
// tests, hence the copies that TearDown writes back. The helpers work on world coordinates and
// read the object layer of the open graph window, so they may be called only while that window
// exists.
class TriangleGraphRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // Copied before the first change below; a later copy would make TearDown restore the test
        // colours.
        saved_ = GraphStyles[kRecord];
        savedFill_ = FillColours[36];
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        for (int k = 0; k < 7; ++k) {
            // Seven different colours: two lines sharing a pen could not be told apart by a probe.
            style.Colors[k] = kPens[k];
            style.Styles[k] = 0;
            style.Bold[k] = 0;
        }
        FillColours[36] = kFill;
        // On at the start, so that the test of the values can see the box switch it off.
        GraphShowText = 1;
    }
    void TearDown() override {
        // Put back before the base class takes the main window down.
        GraphStyles[kRecord] = saved_;
        FillColours[36] = savedFill_;
        MainWindowTest::TearDown();
    }

    // The borders do not count as inside, so a probe never sits on the outermost edge of the view.
    static bool InView(TrianglePoint p) {
        return p.x > ViewXMin && p.x < ViewXMax && p.y > ViewYMin && p.y < ViewYMax;
    }
    // The one pixel the point maps to, without tolerance. It suits areas and centre marks; thin
    // lines need Near.
    static TColor Layer(TrianglePoint p) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(p.x), WorldToPlotY(p.y));
    }
    // Whether the colour lies within a pixel of the world point.
    static bool Near(TrianglePoint p, TColor colour) {
        // Looks at a block of 3 by 3 pixels, because a drawn line may be rounded to the pixel next
        // to the one its world point maps to.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(p.x) + dx, WorldToPlotY(p.y) + dy) == colour)
                    return true;
        return false;
    }
    // The point at fraction t of the way from p to q: 0 gives p, 1 gives q, and a t above 1 goes
    // on beyond q.
    static TrianglePoint Along(TrianglePoint p, TrianglePoint q, long double t) {
        return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
    }
    // Sets a box by a real mouse click, so that its click handling and the redraw run as for a
    // user. A box already in the wanted state is left alone, as a click would turn it over. The
    // assertion catches a click that had no effect, but a failure leaves this helper and not the
    // calling test.
    static void Check(CheckBox* box, bool on) {
        if (box->Checked() != on) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->Checked(), on);
    }
    // Types the corners into the point coordinates and confirms them.
    static void TypeCorners(TrianglePoint A, TrianglePoint B, TrianglePoint C) {
        // The script must be in place before the button is clicked, since the click opens the
        // dialog and the lambda fills it in while the click is still being handled.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form93"), [&](Form& form) {
            auto& dialog = static_cast<DraggedPolygonPointsDialog&>(form);
            const std::pair<MaskEdit*, long double> texts[] = {{dialog.Ed_A_X, A.x}, {dialog.Ed_A_Y, A.y},
                                                               {dialog.Ed_B_X, B.x}, {dialog.Ed_B_Y, B.y},
                                                               {dialog.Ed_C_X, C.x}, {dialog.Ed_C_Y, C.y}};
            // Typed, then aligned as leaving the edit does.
            for (const auto& [edit, value] : texts) {
                edit->SetText(FloatToStr(value));
                // One exit handler serves all six fields and is told by its argument which one was
                // left.
                dialog.Ed_A_XExit(edit);
            }
            QTest::mouseClick(dialog.Btn_OK, Qt::LeftButton);
        });
        QTest::mouseClick(gDraggedTrianglePanel->Btn_Punkte, Qt::LeftButton);
        // Without this a button that opened nothing would go unnoticed, as the checks in the
        // lambda would not run.
        ASSERT_EQ(modal.Shown().size(), 1u);
    }

    TopicGraphStyle saved_{};
    TColor savedFill_ = 0;
};

// The checks run in the lambda while the graph window is open. Trigger comes back after the window
// has closed, and the lines after it look at what the topic leaves behind.
TEST_F(TriangleGraphRoad, EverySpecialLineAndCircleIsDrawnInItsPen) {
    // Proves that the lambda ran; if the window did not open, its checks would be skipped without
    // a failure.
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gDraggedTrianglePanel, nullptr);
        EXPECT_TRUE(gDraggedTrianglePanel->isVisible());
        EXPECT_EQ(GraphMode, kModeTriangleGraphically);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(PointCount, 3);
        EXPECT_EQ(Panel(1), QStringLiteral(" Triangle"));
        EXPECT_FALSE(gDraggedTrianglePanel->Chb_HL->isVisible());

        // Clearly scalene, so that the lines from one corner lie apart.
        const TrianglePoint A{-4, -3}, B{5, -2.5L}, C{-2, 4};
        // The points count from 1 in the order A, B, C, so C is point 3 and B point 2.
        TypeCorners(A, B, C);
        EXPECT_EQ(PointX[3], -2);
        EXPECT_EQ(PointY[2], -2.5);
        // The picker row uses the fixed offset of 5 pixels. A has y = -3, so its row lies 3 /
        // ViewScaleY below the origin row, plus 5.
        EXPECT_EQ(PointPickers[1], QPoint(WorldToPlotX(-4), static_cast<int>(std::lrint(ViewOriginY + 3 / ViewScaleY + 5))));
        EXPECT_EQ(PickerX3, -2);   // the figure drew the typed corners
        // The expected feet, centres and radii, computed from the same corners that were typed in.
        const MouseTriangle t = ComputeMouseTriangle(A, B, C);
        const TrianglePoint centroid = Along(t.MidBC, A, 2.0L / 3);

        // Only the outline, filled: the inside is in the fill colour.
        EXPECT_TRUE(Near(Along(A, B, 0.3L), kPens[0]));
        // Checked before the box is ticked too, so that the fill colour found afterwards must come
        // from the filling.
        EXPECT_NE(Layer(centroid), kFill);
        Check(gDraggedTrianglePanel->Chb_Fuell, true);
        EXPECT_EQ(Layer(centroid), kFill);
        Check(gDraggedTrianglePanel->Chb_Fuell, false);

        for (CheckBox* box : {gDraggedTrianglePanel->Chb_SH, gDraggedTrianglePanel->Chb_WH, gDraggedTrianglePanel->Chb_Kreise, gDraggedTrianglePanel->Chb_Hoehen,
                              gDraggedTrianglePanel->Chb_Mittel, gDraggedTrianglePanel->Chb_Inkreis, gDraggedTrianglePanel->Chb_Ankreise})
            Check(box, true);
        // Chb_HL shows up with the special lines. It was hidden at the start and hides again
        // below, where the incircle alone stays on.
        EXPECT_TRUE(gDraggedTrianglePanel->Chb_HL->isVisible());
        ASSERT_NE(GraphItemList, nullptr);
        // Seven boxes are ticked and the outline is always there, yet there are seven items and
        // not eight, because the incircle adds none.
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
        test::Snapshot(graph, QStringLiteral("every-line"));

        // The probes keep away from places where lines meet. Those at 0.2 start from the foot on
        // the opposite side, since lines from one corner lie farthest apart there. The last one
        // uses t = 2 to reach past the circumcentre: from the midpoint (0.5, -2.75) to about
        // (0.25, 1.82).
        const struct {
            const char* what;
            TrianglePoint at;
            TColor colour;
        } probes[] = {
            {"side AB", Along(A, B, 0.3L), kPens[0]},
            {"side CA", Along(C, A, 0.7L), kPens[0]},
            {"median from A", Along(t.MidBC, A, 0.2L), kPens[1]},
            {"median from B", Along(t.MidCA, B, 0.2L), kPens[1]},
            {"bisector from A", Along(t.D, A, 0.2L), kPens[2]},
            {"bisector from C", Along(t.E, C, 0.2L), kPens[2]},
            {"incentre mark", t.Incentre, kPens[3]},
            {"incircle", {t.Incentre.x, t.Incentre.y + t.Inradius}, kPens[3]},
            {"circumcentre mark", t.Circumcentre, kPens[3]},
            {"circumcircle", {t.Circumcentre.x - t.Circumradius, t.Circumcentre.y}, kPens[3]},
            {"altitude from A", Along(t.FootA, A, 0.2L), kPens[4]},
            {"altitude from C", Along(t.FootC, C, 0.2L), kPens[4]},
            {"perpendicular bisector of AB", Along(t.MidAB, t.Circumcentre, 2), kPens[5]},
        };
        for (const auto& p : probes) {
            SCOPED_TRACE(p.what);
            // A point outside the view could not show its line, so such a probe is reported as a
            // bad choice of point and not as a missing line.
            ASSERT_TRUE(InView(p.at));
            EXPECT_TRUE(Near(p.at, p.colour));
        }
        // An excentre can lie far outside the triangle and off the view. Those are passed over,
        // and the count makes sure that at least two were really probed.
        int excentres = 0;
        for (const Excircle& e : t.Excircles) {
            if (!InView(e.Centre)) continue;
            ++excentres;
            EXPECT_EQ(Layer(e.Centre), kPens[6]);
        }
        EXPECT_GE(excentres, 2);
        // The legend keys the lines switched on, in the panel's order.
        QStringList keys;
        // The legend has eight entries against the seven items above, as here the incircle gets a
        // line of its own.
        for (const LegendItem& item : CollectLegendItems()) keys << IntToStr(item.Line) + u' ' + item.Text;
        EXPECT_EQ(keys, (QStringList{"0 Triangle", "1 Angle bisectors", "2 Perpendiculars", "3 Circumcircle",
                                     "4 Altitudes", "5 Medians", "6 Incircle", "7 Excircles"}));

        // Without the lines the probes show the background again.
        for (CheckBox* box : {gDraggedTrianglePanel->Chb_SH, gDraggedTrianglePanel->Chb_WH, gDraggedTrianglePanel->Chb_Kreise, gDraggedTrianglePanel->Chb_Hoehen,
                              gDraggedTrianglePanel->Chb_Mittel, gDraggedTrianglePanel->Chb_Ankreise})
            Check(box, false);
        EXPECT_FALSE(gDraggedTrianglePanel->Chb_HL->isVisible());
        EXPECT_EQ(*GraphItemList, (QStringList{"0"}));   // the incircle has no item of its own
        EXPECT_FALSE(Near(Along(t.MidBC, A, 0.2L), kPens[1]));
        // Incircle and circumcircle share a pen. The incentre mark must stay, because Chb_Inkreis
        // was not among the boxes switched off, while the circumcentre mark must be gone.
        EXPECT_EQ(Layer(t.Incentre), kPens[3]);
        EXPECT_NE(Layer(t.Circumcentre), kPens[3]);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_DreieckMaus");
    // Carries out the pending deletions; the window and panel pointers are compared with null
    // after that.
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gDraggedTrianglePanel, nullptr);
    EXPECT_EQ(PickersEnabled, 0);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

// C = (0, 0) is the midpoint of A and B, so the triangle has no area and no circle through its
// corners. Both circle boxes are ticked before the corners are typed, so the redraw has to cope
// with them switched on.
TEST_F(TriangleGraphRoad, ACornerOnTheOppositeSideLeavesOnlyTheOutline) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        Check(gDraggedTrianglePanel->Chb_Inkreis, true);
        Check(gDraggedTrianglePanel->Chb_Kreise, true);
        const TrianglePoint A{-4, -2}, B{4, 2}, C{0, 0};
        TypeCorners(A, B, C);
        EXPECT_TRUE(Near(Along(A, B, 0.3L), kPens[0]));
        // No circle and no centre mark anywhere on the line.
        for (long double s : {0.1L, 0.5L, 0.9L}) EXPECT_FALSE(Near(Along(A, B, s), kPens[3])) << double(s);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_DreieckMaus");
    test::ProcessDeferredDeletes();
}

// Black is neither a pen nor the fill colour here, so black pixels in the searched rectangles
// stand for text.
TEST_F(TriangleGraphRoad, ValuesTakeTheTextButtonAndLabelsFollowTheBoxes) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        // Searches a rectangle of the object layer for black; x2 and y2 themselves are left out.
        auto blackIn = [](int x1, int y1, int x2, int y2) {
            for (int x = x1; x < x2; ++x)
                for (int y = y1; y < y2; ++y)
                    if (GraphObjectLayer->Canvas().Pixel(x, y) == clBlack) return true;
            return false;
        };
        // The places of the values must be empty first, or the text found after the tick would
        // prove nothing.
        EXPECT_FALSE(blackIn(20, 10, 160, 430));
        Check(gDraggedTrianglePanel->Chb_Werte, true);
        // The values switch the text block off and lock its button. Unticking the box unlocks the
        // button but does not bring the text back.
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_FALSE(graph.Btn_Text->Enabled());
        EXPECT_TRUE(blackIn(20, 10, 160, 22));     // "Point A (" ...
        EXPECT_TRUE(blackIn(20, 390, 160, 402));   // "Area A = " ...
        EXPECT_FALSE(blackIn(20, 410, 160, 442));  // no excircle lines
        Check(gDraggedTrianglePanel->Chb_Werte, false);
        EXPECT_TRUE(graph.Btn_Text->Enabled());
        EXPECT_EQ(GraphShowText, 0);   // the text block stays off
        // The corner labels beside A.
        const QPoint a(WorldToPlotX(PointX[1]), WorldToPlotY(PointY[1]));
        // Looked at before the tick as well, so that the black found afterwards is the label and
        // no other part of the drawing.
        EXPECT_FALSE(blackIn(a.x() + 15, a.y() - 5, a.x() + 30, a.y() + 8));
        Check(gDraggedTrianglePanel->Chb_Punkte, true);
        EXPECT_TRUE(blackIn(a.x() + 15, a.y() - 5, a.x() + 30, a.y() + 8));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_DreieckMaus");
    test::ProcessDeferredDeletes();
}

// Three scripts are nested: one for the graph window, one for the dialog opened from it, and one
// that answers the message box the dialog raises.
TEST_F(TriangleGraphRoad, PointCoordinatesRefuseACornerTypedTwiceAndCancelKeepsTheFigure) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        const double ax = PointX[1], ay = PointY[1];
        test::ModalScript dialog;
        test::MessageBoxScript boxes;
        // The answer is laid ready before the click on OK, because the box appears during that
        // click.
        boxes.Answer(mrOk);
        dialog.Expect(QStringLiteral("Form93"), [&](Form& f) {
            auto& d = static_cast<DraggedPolygonPointsDialog&>(f);
            EXPECT_EQ(d.Caption(), QStringLiteral("Point coordinates - Triangle"));
            EXPECT_FALSE(d.Ed_D_X->isVisible());
            EXPECT_TRUE(d.Ed_C_Y->isVisible());
            EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat(Trim(d.Ed_A_X->Text()))), ax);
            EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat(Trim(d.Ed_A_Y->Text()))), ay);
            // C gets the texts of A, so two corners coincide exactly as typed and OK must refuse
            // them with message 117.
            d.Ed_C_X->SetText(d.Ed_A_X->Text());
            d.Ed_C_Y->SetText(d.Ed_A_Y->Text());
            QTest::mouseClick(d.Btn_OK, Qt::LeftButton);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 117);
            // The message names the doubled corner with three decimals: a corner at (2, -1) would
            // read [2.000 / -1.000].
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(Format(QStringLiteral("[%.3f / %.3f]"), {ax, ay})))
                << boxes.Shown()[0].Text.toStdString();
            EXPECT_TRUE(d.isVisible());   // still open for a correction
            QTest::mouseClick(d.Btn_Abbruch, Qt::LeftButton);
        });
        QTest::mouseClick(gDraggedTrianglePanel->Btn_Punkte, Qt::LeftButton);
        EXPECT_EQ(dialog.Shown().size(), 1u);
        EXPECT_EQ(DialogCancelled, 1);
        // The typed values stay in the points until the next drag.
        EXPECT_EQ(PointX[3], ax);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_DreieckMaus");
    test::ProcessDeferredDeletes();
}

// The corners as the point coordinates show them: each coordinate at the
// fields' three decimals (2.71828 is 2.718, -1.41421 is -1.414, not the two
// decimals 2.720 and -1.410), and a corner beyond what a field holds
// ("#99999,999": 1234567.5 needs seven places) leaves its field empty with
// message 81 and stays where it is on OK.
TEST_F(TriangleGraphRoad, PointCoordinatesShowEachCornerAtTheirDecimalsOrNotAtAll) {
    // One corner A as stored, the texts its two fields should show, and the messages expected in
    // order.
    struct Case {
        const char* name;
        double ax, ay;
        const char* shownX;
        const char* shownY;
        double storedX, storedY;   // A after OK
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"A (2.71828 / -1.41421)", 2.71828, -1.41421, "2.718", "-1.414", 2.718, -1.414, {}},
        {"A (1234567.5 / 0.5)", 1234567.5, 0.5, "", "0.500", 1234567.5, 0.5, {81}},
    };
    // The topic is opened anew for each case, so the corner of one case does not reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            QCoreApplication::processEvents();
            // Written straight to the points, as the second case has a value that could not be
            // typed into the field.
            PointX[1] = c.ax;
            PointY[1] = c.ay;
            // Kept to show that OK leaves corner B alone when just A is unusual.
            const double bx = PointX[2], by = PointY[2];
            test::ModalScript dialog;
            test::MessageBoxScript boxes;
            dialog.Expect(QStringLiteral("Form93"), [&](Form& f) {
                auto& d = static_cast<DraggedPolygonPointsDialog&>(f);
                EXPECT_EQ(Trim(d.Ed_A_X->Text()), QString::fromLatin1(c.shownX));
                EXPECT_EQ(Trim(d.Ed_A_Y->Text()), QString::fromLatin1(c.shownY));
                // The user passes through the fields: an empty one shows no
                // number after it either.
                test::Click(d, "Ed_A_X");
                test::Click(d, "Ed_A_Y");
                // An empty expected text means the field must yield no number at all, not a 0.
                EXPECT_EQ(test::ShownNumber(*d.Ed_A_X).has_value(), *c.shownX != '\0');
                QTest::mouseClick(d.Btn_OK, Qt::LeftButton);
            });
            QTest::mouseClick(gDraggedTrianglePanel->Btn_Punkte, Qt::LeftButton);
            EXPECT_EQ(dialog.Shown().size(), 1u);
            std::vector<int> shown;
            for (const MessageBoxRequest& r : boxes.Shown()) shown.push_back(r.CatalogueIndex);
            // The whole list is compared, so the first case also fails on a message that should
            // not appear.
            EXPECT_EQ(shown, c.messages);
            // OK stores what the field shows, so 2.71828 becomes 2.718. The empty field stores
            // nothing, and 1234567.5 stays.
            EXPECT_DOUBLE_EQ(PointX[1], c.storedX);
            EXPECT_DOUBLE_EQ(PointY[1], c.storedY);
            EXPECT_DOUBLE_EQ(PointX[2], bx);
            EXPECT_DOUBLE_EQ(PointY[2], by);
            form.Close();
        });
        test::Trigger(*gMainWindow, "M_DreieckMaus");
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
