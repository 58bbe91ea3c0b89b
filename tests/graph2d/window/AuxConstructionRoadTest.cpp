// The road of "Construction with objects and auxiliary lines": from the main
// menu to the graph window with its display switches, a circle made and
// turned through the operations hub, the turn undone with "Undo last
// executed operation", and the command's state reset after closing; the
// three examples of the menu with their operations' images.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "../GraphTestState.h"
#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

class AuxConstructionRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        styles_ = GraphStyles;
        fills_ = FillColours;
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        ClearObjectStore();
        MainWindowTest::TearDown();
        test::ResetGraphState();
        GraphStyleIndex = 0;
        GraphStyles = styles_;
        FillColours = fills_;
    }
    decltype(GraphStyles) styles_{};
    decltype(FillColours) fills_{};
};

// Whether the object layer carries ink at the world point (x, y), within a pixel either way.
bool InkAt(double x, double y) {
    const int px = static_cast<int>(Round(ObjectPixelX(x)));
    const int py = static_cast<int>(Round(ObjectPixelY(y)));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}

TEST_F(AuxConstructionRoad, ACircleIsTurnedAndTheTurnUndone) {
    boxes.Answer(mrNo);   // closing: do not save the changes
    test::ModalScript modal;
    bool shown = false;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects and auxiliary lines"));
        EXPECT_EQ(GraphStyleIndex, kStyleAuxConstruction);
        EXPECT_EQ(AuxConstructionMode, 1);
        EXPECT_EQ(AuxObjectsMode, 1);
        EXPECT_EQ(GraphMarginLayout, 1);
        for (MenuItem* m : {graph.M_Hilfslinien, graph.M_Referenz}) EXPECT_TRUE(m->Visible());
        for (SpeedButton* b : {graph.Btn_Hilfslinien, graph.Btn_Referenz}) EXPECT_TRUE(b->isVisible());
        {
            test::ModalScript dialog;
            dialog.Expect(QStringLiteral("Form152"), [](Form& f) {
                test::SetText(f, "Ed_A", QStringLiteral("2"));
                test::SetText(f, "Ed_B", QStringLiteral("0"));
                test::SetText(f, "Ed_C", QStringLiteral("1"));
                test::Click(f, "Btn_Ok");
            });
            test::Trigger(graph, "M15");
            test::ProcessDeferredDeletes();
        }
        EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
        {
            // A quarter turn about the origin: the centre (2 / 0) goes to (0 / 2).
            test::ModalScript hub;
            hub.Expect(QStringLiteral("Form168"), [](Form& f) {
                test::Click(f, "BitBtn1");
                test::Click(f, "Btn_Drehung");
                test::Click(f, "Btn_Ok");
            });
            hub.Expect(QStringLiteral("Form167"), [](Form& f) {
                test::SetText(f, "Ed_A", QStringLiteral("0"));
                test::SetText(f, "Ed_B", QStringLiteral("0"));
                test::SetText(f, "Ed_C", QStringLiteral("90"));
                static_cast<CheckBox*>(test::FindControl(f, "Chb_Objekt_Neu"))->SetChecked(true);
                test::Click(f, "Btn_Ok");
            });
            test::Trigger(graph, "M_Operation_Ausfuehren");
            test::ProcessDeferredDeletes();
        }
        ASSERT_EQ(*ObjectNames, (QStringList{QStringLiteral("KRE-0"), QStringLiteral("KRE-1")}));
        // The turning step goes through the clamped arccosine: well below 1e-6 off.
        EXPECT_NEAR(ObjectsKRE[1].CentreX, 0, 1e-6);
        EXPECT_NEAR(ObjectsKRE[1].CentreY, 2, 1e-6);
        EXPECT_TRUE(InkAt(0, 3));    // the top of the image circle
        EXPECT_TRUE(graph.M_Letzte_OP->Enabled());
        EXPECT_TRUE(graph.M_Hilfslinien->Enabled());
        EXPECT_TRUE(graph.M_Referenz->Enabled());
        test::Snapshot(graph, QStringLiteral("aux-construction-turned"));

        test::Trigger(graph, "M_Letzte_OP");
        EXPECT_EQ(*ObjectNames, QStringList{QStringLiteral("KRE-0")});
        EXPECT_EQ(LastIndexKRE, 0);
        EXPECT_FALSE(InkAt(0, 3));
        EXPECT_TRUE(InkAt(3, 0));
        EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
        EXPECT_FALSE(graph.M_Hilfslinien->Enabled());
        EXPECT_FALSE(graph.M_Referenz->Enabled());
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_KonstrHilf1");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(AuxConstructionMode, 0);
    EXPECT_EQ(AuxObjectsMode, 0);
    EXPECT_EQ(PickersEnabled, 0);
    EXPECT_EQ(GraphMarginLayout, 0);
    EXPECT_EQ(ConstructionExample, 0);
}

struct ExampleCase {
    const char* item;
    const char* file;
    QStringList objects;
    bool referencePoints;   // an operation with a reference point or line made images
    // World points the drawing passes through, by hand from the example's
    // objects and operations.
    std::vector<std::pair<double, double>> inked;
};

TEST_F(AuxConstructionRoad, TheExamplesOpenWithTheirImages) {
    const ExampleCase cases[] = {
        // The triangle (-4 / -2), (-1 / -2), (-3 / 1) and its image moved by (5 / 1).
        {"M_KonstrHilfBsp1", "Example1.obm", {"DRE-0", "DRE-1"}, false,
         {{-4, -2}, {-1, -2}, {-3, 1}, {1, -1}, {4, -1}, {2, 2}, {2.5, -1}}},
        // The circle about (-2 / 1) of radius 1 and the segment to (-1 / 1),
        // turned by 90 degrees about (0 / 1), (x, y) to (1 - y, 1 + x): the
        // circle about (0 / -1), the segment from there to (0 / 0).
        {"M_KonstrHilfBsp2", "Example2.obm", {"KRE-0", "STR-0", "KRE-1", "STR-1"}, true,
         {{-3, 1}, {-2, 2}, {-1.5, 1}, {1, -1}, {0, -2}, {-1, -1}, {0, -0.5}}},
        // The triangle (-4 / -1), (-1 / -1), (-1 / 2) reflected at the y-axis,
        // the point (-3 / -2) reflected at (0 / -1) to (3 / 0).
        {"M_KonstrHilfBsp3", "Example3.obm", {"DRE-0", "PKT-0", "DRE-1", "PKT-1"}, true,
         {{-4, -1}, {-1, 2}, {4, -1}, {1, 2}, {2.5, -1}, {-3, -2}, {3, 0}}},
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.item);
        ClearObjectStore();
        ASSERT_TRUE(folder.CopyData(QStringLiteral("Graphics/") + QString::fromLatin1(c.file)));
        ObjectsModified = 0;
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            auto& graph = static_cast<GraphWindow&>(form);
            QCoreApplication::processEvents();
            EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects and auxiliary lines [") +
                                           QString::fromLatin1(c.file) + QStringLiteral("]"));
            EXPECT_EQ(*ObjectNames, c.objects);
            EXPECT_EQ(ExampleFileLoaded, 1);
            EXPECT_TRUE(graph.M_Hilfslinien->Enabled());
            EXPECT_EQ(graph.M_Referenz->Enabled(), c.referencePoints);
            EXPECT_FALSE(graph.M_Letzte_OP->Enabled());   // nothing to undo in a file just opened
            // The file shows the labels; the switches name what their next click does.
            EXPECT_EQ(ShowObjectLabels, 1);
            EXPECT_EQ(graph.M_Beschrift->Caption(), QStringLiteral("Hide object label"));
            EXPECT_EQ(graph.M_Hilfslinien->Caption(), QStringLiteral("Hide auxiliary lines"));
            // The file keeps the reference points switch as the enabled state
            // of its button; read back, a disabled one leaves them not hidden.
            EXPECT_EQ(graph.M_Referenz->Caption(), c.referencePoints ? QStringLiteral("Show reference points")
                                                                     : QStringLiteral("Hide reference points"));
            test::Snapshot(graph, QString::fromLatin1(c.file));
            for (const auto& [x, y] : c.inked) {
                EXPECT_TRUE(InkAt(x, y)) << x << " / " << y;
                // Inside the view the example opens with.
                EXPECT_TRUE(x > ViewXMin && x < ViewXMax && y > ViewYMin && y < ViewYMax) << x << " / " << y;
            }
            form.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(ConstructionExample, 0);
        EXPECT_EQ(AuxConstructionMode, 0);
    }
}

// An example just opened holds no change, even after a construction changed
// earlier in the session: closing it asks nothing.
TEST_F(AuxConstructionRoad, AnExampleJustOpenedClosesWithoutTheSaveQuestion) {
    ASSERT_TRUE(folder.CopyData(QStringLiteral("Graphics/Example2.obm")));
    ObjectsModified = 1;   // left by a construction changed and not saved
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        EXPECT_EQ(ObjectNames->size(), 4);
        EXPECT_EQ(ObjectsModified, 0);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_KonstrHilfBsp2");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
