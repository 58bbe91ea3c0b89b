// The road of "Addition - Subtraction": from the Algebra menu to the graph
// window with its side panel, the scroll bars moving the arrows of the sum
// and the difference at three settings probed by pixel (the purple heads at
// a + b and a - b, the green heads of b and -b), the value labels in both
// separators, the radio buttons, "&Hide", Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "support/ModalScript.h"
#include "topics/numbers/AdditionSubtractionPanel.h"

namespace kv {
namespace {

class AdditionSubtractionRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The filled head of the arrow from x1 to its tip x2 on the row of y: ten
    // pixels back from the tip, two beside the shaft.
    static TColor Head(long double x1, long double x2, long double y) {
        const int back = x2 > x1 ? -10 : 10;
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x2) + back, WorldToPlotY(y) - 2);
    }
    // a and b in tenths: the sum and the difference by hand.
    static void ExpectArrows(int a, int b, bool addition, bool subtraction) {
        SCOPED_TRACE(testing::Message() << a << " " << b);
        const long double x = a / 10.0L, y = b / 10.0L;
        EXPECT_EQ(Head(0, y, 1.9L) == clGreen, addition && b != 0);
        EXPECT_EQ(Head(0, x + y, 0.6L) == clPurple, addition && a + b != 0);
        EXPECT_EQ(Head(x, x + y, 0.9L) == clGreen, addition && b != 0);
        EXPECT_EQ(Head(0, -y, -0.2L) == clGreen, subtraction && b != 0);
        EXPECT_EQ(Head(0, x - y, -1.5L) == clPurple, subtraction && a - b != 0);
        EXPECT_EQ(Head(0, x, 2.2L) == clRed, addition && a != 0);
        EXPECT_EQ(Head(0, x, -0.9L) == clRed, subtraction && a != 0);
    }
    static QStringList Values() { return {gAdditionSubtractionPanel->Label1->Caption(), gAdditionSubtractionPanel->Label2->Caption()}; }
};

TEST_F(AdditionSubtractionRoad, ScrollBarsAndRadioButtonsMoveTheArrows) {
    bool shown = false;
    ExampleRunning = 1;   // the command leaves it as it stands
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(ExampleRunning, 1);
        ExampleRunning = 0;
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        ASSERT_NE(gAdditionSubtractionPanel, nullptr);
        EXPECT_TRUE(gAdditionSubtractionPanel->isVisible());
        EXPECT_EQ(gAdditionSubtractionPanel->Caption(), QStringLiteral("Addition - Subtraction"));
        EXPECT_EQ(gAdditionSubtractionPanel->Label3->Caption(), QStringLiteral("Number A:"));
        EXPECT_EQ(gAdditionSubtractionPanel->Label4->Caption(), QStringLiteral("Number B:"));
        EXPECT_EQ(gAdditionSubtractionPanel->Rb_Rational_alles->Caption(), QStringLiteral("Addition and subtraction"));
        EXPECT_EQ(gAdditionSubtractionPanel->Rb_Rational_add->Caption(), QStringLiteral("Addition"));
        EXPECT_EQ(gAdditionSubtractionPanel->Rb_Rational_sub->Caption(), QStringLiteral("Subtraction"));
        EXPECT_TRUE(gAdditionSubtractionPanel->Rb_Rational_alles->Checked());
        EXPECT_EQ(GraphMode, kModeAdditionSubtraction);
        EXPECT_EQ(GraphStyleIndex, kModeAdditionSubtraction + 52);
        EXPECT_EQ(Panel(1), QStringLiteral(" Addition - Subtraction"));
        EXPECT_EQ(static_cast<double>(ViewXMin), -10);
        EXPECT_EQ(static_cast<double>(ViewXMax), 10);
        EXPECT_EQ(Values(), (QStringList{"1.5", "0.9"}));
        ExpectArrows(15, 9, true, true);

        gAdditionSubtractionPanel->Scr_Zahl_A->SetPosition(-42);
        gAdditionSubtractionPanel->Scr_Zahl_B->SetPosition(27);
        EXPECT_EQ(Values(), (QStringList{"-4.2", "2.7"}));
        ExpectArrows(-42, 27, true, true);

        test::Click(*gAdditionSubtractionPanel, "Rb_Rational_add");
        ExpectArrows(-42, 27, true, false);
        test::Click(*gAdditionSubtractionPanel, "Rb_Rational_sub");
        ExpectArrows(-42, 27, false, true);

        {
            test::ScopedDecimalSeparator comma(u',');
            gAdditionSubtractionPanel->Scr_Zahl_A->SetPosition(50);
            gAdditionSubtractionPanel->Scr_Zahl_B->SetPosition(-35);
            EXPECT_EQ(Values(), (QStringList{"5,0", "-3,5"}));
            ExpectArrows(50, -35, false, true);
            test::Click(*gAdditionSubtractionPanel, "Rb_Rational_alles");
            ExpectArrows(50, -35, true, true);
            // a + b = 0: no purple arrow of the sum.
            gAdditionSubtractionPanel->Scr_Zahl_B->SetPosition(-50);
            ExpectArrows(50, -50, true, true);
            test::Snapshot(graph, QStringLiteral("number-line"));
        }
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_AddSub");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gAdditionSubtractionPanel, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

// Each equation stands in its own half of the picture, the sum above the
// line at y = 0.35 and the difference below it, on a small and a large
// screen: text pixels in the strip left of the arrows, between the number
// line and the separating line or below that line. The values of the number
// line stand under its ticks.
TEST_F(AdditionSubtractionRoad, EachEquationStandsInItsHalf) {
    const auto textIn = [](long double top, long double bottom) {
        int count = 0;
        for (int x = 15; x < 180; ++x)
            for (int y = WorldToPlotY(top); y <= WorldToPlotY(bottom); ++y)
                if (GraphObjectLayer->Canvas().Pixel(x, y) == clBlack) ++count;
        return count;
    };
    for (const auto& screen : {std::pair{1024, 768}, std::pair{1600, 1000}}) {
        // Named copies: lambdas below capture them (a structured binding
        // cannot be captured by every compiler the build supports).
        const int width = screen.first, height = screen.second;
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        SetScreen(width, height);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            form.SetWindowState(WindowState::Normal);
            form.resize(width, height);   // the size of the maximised window
            QCoreApplication::processEvents();
            ASSERT_NE(gAdditionSubtractionPanel, nullptr);
            const struct {
                const char* choice;
                bool sum, difference;
            } kChoices[] = {{"Rb_Rational_alles", true, true},
                            {"Rb_Rational_add", true, false},
                            {"Rb_Rational_sub", false, true}};
            // The values of the number line stand under its ticks: in the
            // picture (the plot 45 pixels in, four rows up) beside the tick
            // of 5 nothing but the line between the tick's ends, the value
            // below them.
            const auto picture = [](int x, int y) { return GraphPicture->Canvas().Pixel(x + 45, y - 4); };
            const int tick = WorldToPlotX(5), line = WorldToPlotY(2.7L);
            ASSERT_EQ(picture(tick, WorldToPlotY(2.65L)), clBlack);
            int beside = 0, below = 0;
            for (int x = tick - 12; x <= tick + 12; ++x) {
                if (std::abs(x - tick) <= 1) continue;
                for (int y = WorldToPlotY(2.8L); y <= WorldToPlotY(2.6L); ++y)
                    if (std::abs(y - line) > 1 && picture(x, y) == clBlack) ++beside;
                for (int y = WorldToPlotY(2.6L) + 1; y <= WorldToPlotY(2.6L) + 20; ++y)
                    if (picture(x, y) == clBlack) ++below;
            }
            EXPECT_EQ(beside, 0);
            EXPECT_GT(below, 5);
            for (const auto& c : kChoices) {
                SCOPED_TRACE(c.choice);
                test::Click(*gAdditionSubtractionPanel, c.choice);
                // 2.5 lies below the number line and its ticks (2.6 .. 2.8);
                // the separating line itself is left out.
                EXPECT_EQ(textIn(2.5L, 0.4L) > 0, c.sum);
                EXPECT_EQ(textIn(0.3L, -2) > 0, c.difference);
            }
            form.Close();
        });
        test::Trigger(*gMainWindow, "M_AddSub");
        test::ProcessDeferredDeletes();
    }
}

TEST_F(AdditionSubtractionRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gAdditionSubtractionPanel, nullptr);
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        gAdditionSubtractionPanel->Scr_Zahl_B->SetPosition(-12);
        test::Click(*gAdditionSubtractionPanel, "Btn_Hide");
        EXPECT_FALSE(gAdditionSubtractionPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gAdditionSubtractionPanel->isVisible());
        EXPECT_EQ(gAdditionSubtractionPanel->Label2->Caption(), QStringLiteral("-1.2"));
        QTest::keyClick(gAdditionSubtractionPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gAdditionSubtractionPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        EXPECT_TRUE(graph.isVisible());
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        EXPECT_NE(Head(0, 1.5L, 2.2L), clRed);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_AddSub");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

}  // namespace
}  // namespace kv
