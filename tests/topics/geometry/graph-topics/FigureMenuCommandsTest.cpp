// The demonstrations of the graph window that the main menu starts: each
// menu command opens the graph window in its mode with its parameter form
// and the mode's caption.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "../../../app/MainWindowFixture.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/LineSlopePanel.h"

namespace kv {
namespace {

// Starts demonstrations through the main menu and inspects the graph window from a callback that
// runs while the window is open. SetUp starts the program first, because the tests trigger their
// commands on gMainWindow. Each test registers its callback for Form2 before it triggers the
// command, and the callback closes the form so that the test can go on. The local flag shown is
// set inside the callback and checked afterwards: without it, a command that opened no window
// would pass, since none of the inner checks would have run.
class FigureMenuCommands : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

struct MenuCase {
    const char* Item;
    std::uint8_t Mode;
    const char* ParameterForm;
};

constexpr MenuCase kCommands[] = {
    {"M_KomplexFormen", kModeComplexFormats, "Form303"},
    {"M_Logistisch1", kModeLogisticEquationI, "Form312"},
    {"M_Logistisch2", kModeLogisticEquationII, "Form313"},
    {"M_VektorAddition2D", kModeVectorAddition, "Form330"},
    {"M_Resultante", kModeResultant, "Form351"},
    {"M_ParabelDreiPunkte", kModeParabolaThreePoints, "Form347"},
    {"M_NormalGraph", kModeNormalDistribution, "Form288"},
    {"M_KreisVektorform", kModeCircleVectorForm, "Form269"},
};

TEST_F(FigureMenuCommands, EachOpensTheGraphWindowInItsModeWithItsPanel) {
    for (const MenuCase& c : kCommands) {
        SCOPED_TRACE(c.Item);
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            EXPECT_EQ(GraphMode, c.Mode);
            Form* panel = ParameterFormOfMode(c.Mode);
            // ASSERT_NE returns from the lambda alone, which keeps the null panel from being
            // dereferenced below; the loop over the commands still goes on.
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->objectName(), QString::fromLatin1(c.ParameterForm));
            EXPECT_TRUE(panel->isVisible());
            test::Snapshot(form, QString::fromLatin1(c.Item));
            form.Close();
        });
        test::Trigger(*gMainWindow, c.Item);
        // Run between the commands because the rows share one main window.
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }
}

TEST_F(FigureMenuCommands, SlopeOfAStraightLineRunsWithItsPanel) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        EXPECT_EQ(LineSlopeMode, 1);
        ASSERT_NE(gLineSlopePanel, nullptr);
        EXPECT_TRUE(gLineSlopePanel->isVisible());
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_GeradeSteigungGraph");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    // The callback saw 1 here, so a mode left switched on after the window has closed fails.
    EXPECT_EQ(LineSlopeMode, 0);
}

}  // namespace
}  // namespace kv
