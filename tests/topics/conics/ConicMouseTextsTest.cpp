// The texts the conic sections dragged with the mouse take from their hidden
// computing window: the intersection points of the straight line in slope
// form as its slider sets it, and the parameter 2p of an ellipse whose
// vertical half axis is the longer one. Each topic is opened from the menu;
// the expected texts come from the closed forms, worked out by hand.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/conics/MidpointConicLinePanel.h"
#include "topics/conics/MidpointConicPanel.h"
#include "topics/conics/AxisParallelConicPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

class ConicMouseTexts : public test::MainWindowTest {
protected:
    void SetUp() override {
        savedStyles_ = GraphStyles;
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        GraphMode = kModeNone;
        PickersEnabled = 0;
        PointCount = 0;
        TopicFormOpen = 0;
        MainWindowTest::TearDown();
        GraphStyles = savedStyles_;
    }
    static QString Shown(const Label* label) {
        return label->isVisibleTo(label->window()) ? label->Caption() : QStringLiteral("<hidden>");
    }
    static bool RedNear(double x, double y) {
        const QPoint at(WorldToPlotX(x), WorldToPlotY(y));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(at.x() + dx, at.y() + dy) == clRed) return true;
        return false;
    }

    // Where a part of the scroll bar lies, as its style draws it.
    static QRect PartOf(ScrollBar& bar, QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        option.subControls = QStyle::SC_All;
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    }
    enum class Move { None, RightArrow, ThumbToLeftEnd, ThumbToRightEnd };
    // Moves the slider with the mouse: a click on its right arrow, or its
    // thumb dragged past an end of the groove.
    static void MoveSlider(ScrollBar& bar, Move move) {
        if (move == Move::None) return;
        if (move == Move::RightArrow) {
            QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, PartOf(bar, QStyle::SC_ScrollBarAddLine).center());
            return;
        }
        const QPoint thumb = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
        const QRect groove = PartOf(bar, QStyle::SC_ScrollBarGroove);
        const QPoint end(move == Move::ThumbToLeftEnd ? groove.left() - 20 : groove.right() + 20, thumb.y());
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, thumb);
        QTest::mouseMove(&bar, end);
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, end);
    }

    test::ScopedDecimalSeparator point_{u'.'};
    decltype(GraphStyles) savedStyles_{};
};

// The panel's start figures: the ellipse and the hyperbola through the
// vertices (-4, 0) and (0, 5), the line through (-4, -3); the parabola
// y^2 = -2x (P1 = (-2, 0)), the line through (-4, -4); the parabola x^2 = 2y
// (P1 = (0, 2)), the line through (-4, -4). The slider starts at 10, m = 0.1.
TEST_F(ConicMouseTexts, TheSlopeFormCutsTheConicWithTheSlopeOfItsSlider) {
    RunGraphCommand("M_KSGeradeMaus", [&](Form& graph) {
        ASSERT_EQ(GraphMode, kModeConicMidpointLine);
        ASSERT_NE(gMidpointConicLinePanel, nullptr);
        ASSERT_NE(gMidpointConicWindow, nullptr);
        MidpointConicLinePanel& panel = *gMidpointConicLinePanel;
        const struct {
            const char* name;
            RadioButton* conic;
            Move move;        // the slider moved after the conic is chosen
            int position;     // where the slider then stands
            const char *first, *second;
            bool onScreen;    // both points inside the start view
        } rows[] = {
            // x^2/16 - y^2/25 = 1 and y = 0.1x - 2.6: 24.84x^2 + 8.32x - 508.16 = 0,
            // x = (-4.16 +- 20 sqrt(31.6))/24.84
            {"hyperbola, m = 0.1", panel.Rb_Hyperbel, Move::None, 10, "IP1 (4.35861/-2.16414)",
             "IP2 (-4.69355/-3.06935)", true},
            // x^2/16 + y^2/25 = 1 and y = 0.1x - 2.6: x = (4.16 +- 20 sqrt(18.4))/25.16
            {"ellipse, m = 0.1", panel.Rb_Ellipse, Move::None, 10, "IP1 (3.57514/-2.24249)",
             "IP2 (-3.24445/-2.92445)", true},
            // y^2 = -2x and y = 0.1x - 3.6: y = (-1 +- sqrt 0.28)/0.1, x = y^2/-2
            {"parabola horizontal, m = 0.1", panel.Rb_Parabel, Move::None, 10, "IP1 (-11.08497/-4.7085)",
             "IP2 (-116.91503/-15.2915)", false},
            // y = 0.11x - 2.56: x = (-4.5056 +- 20 sqrt(31.4112))/24.8064, the first 13/3 with y = -25/12
            {"hyperbola, m = 0.11", panel.Rb_Hyperbel, Move::RightArrow, 11, "IP1 (4.33333/-2.08333)",
             "IP2 (-4.69659/-3.07663)", true},
            // y = -x - 7: 9x^2 - 224x - 1200 = 0, x = (112 +- 20 sqrt 58)/9
            {"hyperbola, m = -1", panel.Rb_Hyperbel, Move::ThumbToLeftEnd, -100, "IP1 (29.36838/-36.36838)",
             "IP2 (-4.4795/-2.5205)", false},
            // x^2 = 2y and y = x: x = 1 +- 1
            {"parabola vertical, m = 1", panel.Rb_Parabel_Vert, Move::ThumbToRightEnd, 100, "IP1 (2/2)",
             "IP2 (0/0)", true},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            QTest::mouseClick(r.conic, Qt::LeftButton);
            QTest::mouseClick(panel.Rb_2P, Qt::LeftButton);
            QTest::mouseClick(panel.Rb_PR, Qt::LeftButton);
            ASSERT_TRUE(panel.Scr_Steigung->isVisible());
            MoveSlider(*panel.Scr_Steigung, r.move);
            ASSERT_EQ(panel.Scr_Steigung->Position(), r.position);
            EXPECT_EQ(panel.Label4->Caption().trimmed().toStdString(),
                      QString::number(r.position / 100.0, 'f', 2).toStdString());
            const QString texts[2] = {QString::fromLatin1(r.first), QString::fromLatin1(r.second)};
            EXPECT_EQ(Shown(gMidpointConicWindow->Lbl_Schnittp_1).toStdString(), texts[0].toStdString());
            EXPECT_EQ(Shown(gMidpointConicWindow->Lbl_Schnittp_2).toStdString(), texts[1].toStdString());
            // The points the painters read back are the same two, in full precision.
            ASSERT_TRUE(ConicPointListX && ConicPointListY);
            ASSERT_EQ(ConicPointListX->size(), 2);
            for (int k = 0; k < 2; ++k) {
                const QString inner = texts[k].mid(5, texts[k].size() - 6);
                const double x = inner.section(u'/', 0, 0).toDouble(), y = inner.section(u'/', 1, 1).toDouble();
                EXPECT_NEAR(ConicPointListX->at(k).toDouble(), x, 5e-6) << k;
                EXPECT_NEAR(ConicPointListY->at(k).toDouble(), y, 5e-6) << k;
                if (r.onScreen) {
                    EXPECT_TRUE(RedNear(x, y)) << k;
                }
            }
            test::Snapshot(graph, QString::fromLatin1(r.name));
        }
    });
    EXPECT_EQ(gMidpointConicLinePanel, nullptr);
    EXPECT_EQ(ConicPanelSlope, 0);
}

// 2p of an ellipse is its chord through a focus, 2*minor^2/major, whichever
// axis is the longer one. Each topic starts on the ellipse with the half
// axes 4 (on x) and 5 (on y): 2*16/5 = 6.4. The midpoint topic then takes
// typed vertices: a = 0.2, b = 1 gives 2*0.04/1 = 0.08; a = 3, b = 5 gives
// 2*9/5 = 3.6; a = 5, b = 3 (the longer axis on x) gives 2*9/5 = 3.6 too.
TEST_F(ConicMouseTexts, TheEllipseParameterBelongsToItsLongerAxis) {
    const struct {
        const char* command;
        Label* (*parameter)();
    } topics[] = {
        {"M_KSGeradeMaus", [] { return gMidpointConicWindow ? gMidpointConicWindow->Lbl_Param : nullptr; }},
        {"M_KSMittelMaus", [] { return gMidpointConicWindow ? gMidpointConicWindow->Lbl_Param : nullptr; }},
        {"M_KSAchseMaus", [] { return gAxisParallelConicWindow ? gAxisParallelConicWindow->Lbl_Param : nullptr; }},
    };
    for (const auto& t : topics) {
        SCOPED_TRACE(t.command);
        RunGraphCommand(t.command, [&](Form& graph) {
            Label* parameter = t.parameter();
            ASSERT_NE(parameter, nullptr);
            EXPECT_EQ(Shown(parameter).toStdString(), "6.4");
            test::Snapshot(graph, QString::fromLatin1(t.command));
        });
    }
    RunGraphCommand("M_KSMittelMaus", [&](Form&) {
        ASSERT_NE(gMidpointConicPanel, nullptr);
        const struct {
            const char *b, *a;   // P1 = (0, b), P2 = (a, 0)
            const char* parameter;
        } typed[] = {{"1", "-0.2", "0.08"}, {"5", "-3", "3.6"}, {"3", "5", "3.6"}};
        for (const auto& row : typed) {
            SCOPED_TRACE(row.parameter);
            test::ModalScript points;
            points.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
                auto& d = static_cast<TopicPointsDialog&>(dialog);
                d.Ed_P1Y->SetText(QString::fromLatin1(row.b));
                d.Ed_P2X->SetText(QString::fromLatin1(row.a));
                test::Click(d, "BtnOK");
            });
            test::Click(*gMidpointConicPanel, "bsSkinSpeedButton1");
            test::ProcessDeferredDeletes();
            ASSERT_EQ(points.Shown(), std::vector<QString>{QStringLiteral("Form325")});
            EXPECT_EQ(Shown(gMidpointConicWindow->Lbl_Param).toStdString(), row.parameter);
        }
    });
}

}  // namespace
}  // namespace kv
