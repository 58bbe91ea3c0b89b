// The objects palette of the construction with objects: created hidden with
// the graph window, shown by "Show operation form" at the lower right of the
// window, its eight buttons running the creation commands of the menus (the
// palette hidden while a dialog is open), "&Hide", and Esc, which closes the
// whole graph window.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "../../graph2d/window/TopicPanelPlace.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectPaletteWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/RangeControls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

class ObjectPaletteTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
        TopicFormOpen = 0;
    }
    void TearDown() override {
        ObjectConstructionMode = 0;
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
    static void ShowPalette(GraphWindow& graph) {
        ASSERT_TRUE(graph.Btn_Operationsformular->isEnabled());
        Click(graph, "Btn_Operationsformular");
        ASSERT_NE(gObjectPaletteWindow, nullptr);
        ASSERT_TRUE(gObjectPaletteWindow->isVisible());
    }
};

TEST_F(ObjectPaletteTest, ShowOperationFormPlacesThePaletteAtTheLowerRight) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        ASSERT_NE(gObjectPaletteWindow, nullptr);   // made with the window, hidden
        EXPECT_FALSE(gObjectPaletteWindow->isVisible());
        EXPECT_EQ(gObjectPaletteWindow->Caption(), QStringLiteral("Objects"));
        EXPECT_EQ(gObjectPaletteWindow->ClientWidth(), 497);
        EXPECT_EQ(gObjectPaletteWindow->ClientHeight(), 117);
        const char* const captions[] = {"Line", "Arrow", "D-Arrow", "Text", "Circle", "Triangle", "Rectangle", "Polygon"};
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("SpeedButton%1").arg(i + 1);
            auto* b = gObjectPaletteWindow->findChild<SpeedButton*>(name);
            ASSERT_NE(b, nullptr) << name.toStdString();
            EXPECT_EQ(b->Caption(), QString::fromLatin1(captions[i]));
        }
        ShowPalette(graph);
        EXPECT_FALSE(graph.Btn_Operationsformular->isEnabled());
        EXPECT_EQ(TopicFormOpen, 1);
        // The frame's left edge at client width - palette width + 10 from
        // the graph window's frame, as far as the screen lets it (a window
        // manager may move it by its frame's width); its foot on the plot
        // box's last row, above the x axis numbers.
        const int wanted = graph.frameGeometry().left() + graph.ClientWidth() - gObjectPaletteWindow->width() + 10;
        const QRect screen = graph.screen()->availableGeometry();
        EXPECT_NEAR(gObjectPaletteWindow->frameGeometry().left(),
                    std::min(wanted, screen.right() + 1 - gObjectPaletteWindow->frameGeometry().width()), 20);
        EXPECT_EQ(gObjectPaletteWindow->frameGeometry().bottom(), test::TopicPanelFootRow(graph));
        Snapshot(*gObjectPaletteWindow, QStringLiteral("objects-palette"));
        // "&Hide": the palette goes, "Show operation form" is offered again.
        Click(*gObjectPaletteWindow, "bsSkinSpeedButton2");
        EXPECT_FALSE(gObjectPaletteWindow->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->isEnabled());
        ShowPalette(graph);
    });
}

TEST_F(ObjectPaletteTest, EachButtonRunsItsKindsCreationCommand) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        ShowPalette(graph);
        struct Case {
            const char* button;
            const char* dialog;
        };
        const Case cases[] = {
            {"SpeedButton1", "Form138"}, {"SpeedButton2", "Form154"}, {"SpeedButton3", "Form163"},
            {"SpeedButton4", "Form149"}, {"SpeedButton5", "Form152"}, {"SpeedButton6", "Form142"},
            {"SpeedButton7", "Form141"}, {"SpeedButton8", "Form164"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            bool hiddenMeanwhile = false;
            ModalScript modal;
            modal.Expect(QString::fromLatin1(c.dialog), [&](Form& f) {
                hiddenMeanwhile = !gObjectPaletteWindow->isVisible();
                Click(f, "Btn_Abbruch");
            });
            Click(*gObjectPaletteWindow, c.button);
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 1u);
            EXPECT_TRUE(hiddenMeanwhile);
            EXPECT_TRUE(gObjectPaletteWindow->isVisible());
            EXPECT_TRUE(ObjectNames->isEmpty());
        }
        // A confirmed circle is in the construction, the palette back.
        ModalScript modal;
        modal.Expect(QStringLiteral("Form152"), [](Form& f) {
            SetText(f, "Ed_A", QStringLiteral("1"));
            SetText(f, "Ed_B", QStringLiteral("2"));
            SetText(f, "Ed_C", QStringLiteral("3"));
            Click(f, "Btn_Ok");
        });
        Click(*gObjectPaletteWindow, "SpeedButton5");
        ProcessDeferredDeletes();
        EXPECT_EQ(*ObjectNames, QStringList{QStringLiteral("KRE-0")});
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 3.0);
        EXPECT_TRUE(gObjectPaletteWindow->isVisible());
        EXPECT_TRUE(graph.M_Eigenschaft->Enabled());
    });
}

TEST_F(ObjectPaletteTest, AHiddenPaletteStaysHiddenAfterAMenuDialog) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        ShowPalette(graph);
        Click(*gObjectPaletteWindow, "bsSkinSpeedButton2");
        ModalScript modal;
        modal.Expect(QStringLiteral("Form152"), [](Form& f) { Click(f, "Btn_Abbruch"); });
        Trigger(graph, "M15");
        ProcessDeferredDeletes();
        EXPECT_FALSE(gObjectPaletteWindow->isVisible());
    });
}

TEST_F(ObjectPaletteTest, EscInThePaletteClosesTheGraphWindow) {
    MessageBoxScript boxes;
    ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [](Form& form) {
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        Click(graph, "Btn_Operationsformular");
        ASSERT_NE(gObjectPaletteWindow, nullptr);
        QTest::keyClick(gObjectPaletteWindow, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (gGraphWindow && gGraphWindow->isVisible()) form.Close();   // keeps a failing run from hanging
    });
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gObjectPaletteWindow, nullptr);   // released with the window
}

}  // namespace
}  // namespace kv::test
