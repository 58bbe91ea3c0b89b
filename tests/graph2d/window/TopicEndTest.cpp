// An interactive topic ended with Esc on its panel while the graph window
// stays open: the formula "(X)" the topic was started with is taken back,
// so the next redraw of the graph draws no line y = x nobody asked for.
#include <gtest/gtest.h>

#include <QTest>

#include "app/MainWindowFixture.h"
#include "app/MainWindow.h"
#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class TopicEnd : public test::MainWindowTest {};

TEST_F(TopicEnd, EscapeOnThePanelTakesBackTheStartFormula) {
    const struct {
        const char* command;
        std::uint8_t mode;
        const char* panel;
    } cases[] = {
        {"M_Thales", kModeThales, "Form254"},
        {"M_Hoehensatz", kModeHeightFormula, "Form257"},
        {"M_SinusCosinus", kModeSineCosineParameters, "Form271"},
        {"M_VieleckMaus", kModePolygons, "Form279"},
        {"M_Polynome2", kModePolynomialsII, "Form307"},
        {"M_Logarithmus", kModeLogarithmicFunction, "Form272"},
        {"M_Glockenkurve", kModeBellCurve, "Form306"},
        {"M_Bewegungen", kModePlaneMotions, "Form320"},
        {"M_KreisGeradePunktMaus", kModeCircleLinePoint, "Form296"},
    };
    Start(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        bool driven = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            ASSERT_EQ(GraphMode, c.mode);
            Form* panel = ParameterFormNamed(QString::fromLatin1(c.panel));
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(GraphFormulaList && GraphFormulaList->contains(QStringLiteral("(X)")));
            QTest::keyClick(panel, Qt::Key_Escape);
            test::ProcessDeferredDeletes();
            EXPECT_EQ(GraphMode, 0);
            EXPECT_FALSE(GraphFormulaList && GraphFormulaList->contains(QStringLiteral("(X)")));
            driven = true;
            graph.Close();
        });
        test::Trigger(*gMainWindow, c.command);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(driven);
    }
}

}  // namespace
}  // namespace kv
