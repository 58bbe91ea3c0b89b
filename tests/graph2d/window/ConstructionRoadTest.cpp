// The road of "Construction with objects": from the main menu to the graph
// window, a circle made through the "Objects I" menu and its dialog, saved as
// an object file, and back to an empty store; the three examples of the menu
// with their drawings and views.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../GraphTestState.h"
#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/dialogs/ObjectPaletteWindow.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

class ConstructionRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        styles_ = GraphStyles;
        fills_ = FillColours;
        MainWindowTest::SetUp();
        Start(false);
    }
    // The command leaves the topic mode and the picker switch set, as the
    // main menu does; later tests in this process start from scratch.
    void TearDown() override {
        MainWindowTest::TearDown();
        test::ResetGraphState();
        GraphStyleIndex = 0;
        // The start reads the style records and fill colours of the settings.
        GraphStyles = styles_;
        FillColours = fills_;
    }
    decltype(GraphStyles) styles_{};
    decltype(FillColours) fills_{};
};

TEST_F(ConstructionRoad, ACircleIsMadeSavedAndGoneAfterClosing) {
    const QString path = ProgramFolder + QStringLiteral("/Graphics/road.obo");
    QDir().mkpath(ProgramFolder + QStringLiteral("/Graphics"));
    test::MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing: do not save the changes again
    test::ModalScript modal;
    bool shown = false;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects"));
        EXPECT_EQ(GraphStyleIndex, kStyleObjectConstruction);
        EXPECT_NE(gObjectPaletteWindow, nullptr);   // the object palette
        EXPECT_FALSE(graph.M_Objektdateispeichernunter->Enabled());
        {
            test::ModalScript dialog;
            dialog.Expect(QStringLiteral("Form152"), [](Form& f) {
                test::SetText(f, "Ed_A", QStringLiteral("1"));
                test::SetText(f, "Ed_B", QStringLiteral("1"));
                test::SetText(f, "Ed_C", QStringLiteral("2"));
                test::Click(f, "Btn_Ok");
            });
            test::Trigger(graph, "M15");
            test::ProcessDeferredDeletes();
        }
        ASSERT_EQ(LastIndexKRE, 0);
        const int x = static_cast<int>(Round(ObjectPixelX(3)));
        const int y = static_cast<int>(Round(ObjectPixelY(1)));
        bool ink = false;
        for (int d = -1; d <= 1; ++d) ink = ink || (GraphObjectLayer->Canvas().Pixel(x + d, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_TRUE(ink);
        test::DialogScript files;
        files.Save(path);
        test::Trigger(graph, "M_Objektdateispeichernunter");
        EXPECT_EQ(QFileInfo(path).size(), 1076);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Konstruktion1");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 225);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(ObjectConstructionMode, 0);
    EXPECT_TRUE(ObjectNames->isEmpty());
    EXPECT_EQ(LastIndexKRE, -1);
}

// Whether the object layer carries ink at the world point (x, y), within a
// pixel either way.
bool InkAt(double x, double y) {
    const int px = static_cast<int>(Round(ObjectPixelX(x)));
    const int py = static_cast<int>(Round(ObjectPixelY(y)));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}

struct ExampleCase {
    const char* item;
    const char* file;
    QStringList objects;
    // World points the drawing passes through, and points inside its
    // empty spaces.
    std::vector<std::pair<double, double>> inked, blank;
};

// Each example opens the construction with its drawing and the window's
// state for it: example 1 with the object labels, example 2 with filled
// pickers whose menu items are locked, example 3 without pickers; closing
// leaves an empty store and no example behind.
TEST_F(ConstructionRoad, TheExamplesOpenWithTheirDrawings) {
    const double r = 3 * std::sqrt(10.0);
    const ExampleCase cases[] = {
        // The triangle A(-15 / -3), B(3 / -3), C(-3 / 9), the bisectors
        // through M(-6 / 0) and the circumcircle of radius 3 sqrt(10)
        // through A, B, C.
        {"M_KonstrBsp1", "Example1.obo",
         {"DRE-0", "GVE-0", "GPE-0", "GPE-1", "PKT-0", "KRE-0"},
         {{-15, -3}, {3, -3}, {-3, 9}, {-6, r}, {-6, -r}, {-6 - r, 0}, {-6, 5}, {-2, 2}, {-10, 4}},
         {{-1.3, -6.3}, {-11.3, 5.7}}},
        // The vectors (4 / 1), (1 / 4) from O(-4 / -2.5), their sum (5 / 5)
        // and the two other sides of their parallelogram.
        {"M_KonstrBsp2", "Example2.obo",
         {"PFE-0", "PFE-1", "STR-0", "STR-1", "PFE-2"},
         {{-2, -2}, {-3.5, -0.5}, {0.5, 0.5}, {-1, 2}, {-2.5, -1}},
         {{-1, -1}, {-4.5, 2}}},
        // A circle of radius 1.4 about the origin and six about the corners
        // of its hexagon, each through the centre.
        {"M_KonstrBsp3", "Example3.obo",
         {"KRE-0", "KRE-1", "KRE-2", "KRE-3", "KRE-4", "KRE-5", "KRE-6"},
         {{1.4, 0}, {0, 1.4}, {-1.4, 0}, {-2.8, 0}, {0.7, 2.6124356}, {-0.7, -2.6124356}},
         {{-3.5, 2.5}, {-4, -2}}},
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(folder.CopyData(QStringLiteral("Graphics/") + QString::fromLatin1(c.file)));
        // As after the program's start: nothing made yet that closing would offer to save.
        ObjectsModified = 0;
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            auto& graph = static_cast<GraphWindow&>(form);
            QCoreApplication::processEvents();
            EXPECT_EQ(graph.Caption(),
                      QStringLiteral("Construction with objects [") + QString::fromLatin1(c.file) + QStringLiteral("]"));
            EXPECT_EQ(*ObjectNames, c.objects);
            EXPECT_EQ(ExampleFileLoaded, 1);
            const std::string item = c.item;
            EXPECT_EQ(ShowObjectLabels, item == "M_KonstrBsp1" ? 1 : 0);
            EXPECT_EQ(PickersFilled, item == "M_KonstrBsp2" ? 1 : 0);
            if (item == "M_KonstrBsp2") {
                for (MenuItem* m : {graph.M_Anfasser, graph.M_Anfass_Fuell, graph.M_AnfasserRechteck,
                                    graph.M_AnfasserKreis})
                    EXPECT_FALSE(m->Enabled());
            }
            if (item == "M_KonstrBsp1") {
                // The circumcircle's radius 3 sqrt 10 = 9.486833, as the circle
                // dialog's field of three decimals holds it: rounded, not cut.
                ASSERT_FALSE(ObjectsKRE.empty());
                EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 9.487);
            }
            if (item == "M_KonstrBsp3") {
                EXPECT_EQ(PickersVisible, 0);
                EXPECT_EQ(graph.M_Anfasser->Caption(), QStringLiteral("Show mouse pickers"));
            }
            test::Snapshot(graph, QString::fromLatin1(c.file));
            for (const auto& [x, y] : c.inked) EXPECT_TRUE(InkAt(x, y)) << x << " / " << y;
            for (const auto& [x, y] : c.blank) EXPECT_FALSE(InkAt(x, y)) << x << " / " << y;
            form.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(gGraphWindow, nullptr);
        EXPECT_TRUE(ObjectNames->isEmpty());
        EXPECT_EQ(ConstructionExample, 0);
        EXPECT_EQ(ExampleRunning, 0);
        EXPECT_EQ(ObjectConstructionMode, 0);
    }
}

// An example whose file is missing is told with message 199, naming the file
// it looked for, and the construction opens empty.
TEST_F(ConstructionRoad, AMissingExampleIsToldAndTheConstructionOpensEmpty) {
    QFile::remove(ProgramFolder + QStringLiteral("/Graphics/Example2.obo"));
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        EXPECT_TRUE(ObjectNames->isEmpty());
        EXPECT_EQ(ExampleFileLoaded, 0);
        EXPECT_EQ(form.Caption(), QStringLiteral("Construction with objects"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_KonstrBsp2");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 199);
    EXPECT_EQ(boxes.Shown()[0].Text,
              QStringLiteral("Example file could not be found. Construction will be opened in the normal mode.\n\"") +
                  ProgramFolder + QStringLiteral("/Graphics/Example2.obo\""));
}

}  // namespace
}  // namespace kv
