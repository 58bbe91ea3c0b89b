// The shortcuts of the construction window's object menus, pressed as a user
// presses them: each opens the dialog of its own item, every time, also where
// a title of the menu bar shows the same letter as its access key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

class ConstructionKeys : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
    }
    void TearDown() override {
        ObjectConstructionMode = 0;
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
};

// Alt+P is the straight line in two-point form (the first item that shows
// it); pressed twice it opens that dialog twice. No other item of "Objects I"
// shows Alt+P.
TEST_F(ConstructionKeys, AltPOpensTheTwoPointLineEveryTime) {
    RunGraphWindow([](GraphWindow& graph) {
        QApplication::setActiveWindow(&graph);
        QCoreApplication::processEvents();
        auto* objects = graph.findChild<MenuItem*>(QStringLiteral("M_Objekte"));
        ASSERT_NE(objects, nullptr);
        QStringList withAltP;
        for (int i = 0; i < objects->Count(); ++i)
            if (objects->Items(i)->ShortCut() == QKeySequence(Qt::ALT | Qt::Key_P))
                withAltP << objects->Items(i)->Name();
        EXPECT_EQ(withAltP, QStringList{QStringLiteral("M1")});
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            QApplication::setActiveWindow(&graph);   // as the closed dialog gives the window back
            ModalScript modal;
            modal.Expect(QStringLiteral("Form135"), [](Form& dialog) { dialog.Close(); });
            QTest::keyClick(&graph, Qt::Key_P, Qt::AltModifier);
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form135")});
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);   // no menu opened instead
        }
    });
}

}  // namespace
}  // namespace kv::test
