// The road of "Construction with objects": from the main menu to the graph
// window, a circle made through the "Objects I" menu and its dialog, saved as
// an object file, and back to an empty store.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "../GraphTestState.h"
#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/dialogs/Unit249.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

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
        auto& graph = static_cast<TForm2&>(form);
        QCoreApplication::processEvents();
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects"));
        EXPECT_EQ(GraphStyleIndex, kStyleObjectConstruction);
        EXPECT_NE(Form249, nullptr);   // the object palette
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
    test::Trigger(*Form106, "M_Konstruktion1");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 225);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(ObjectConstructionMode, 0);
    EXPECT_TRUE(ObjectNames->isEmpty());
    EXPECT_EQ(LastIndexKRE, -1);
}

}  // namespace
}  // namespace kv
