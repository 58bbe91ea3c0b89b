// The circle segment, circular arc and circle section made from the graph
// window's object menu through their dialogs, and drawn on its object layer.
#include <gtest/gtest.h>

#include <functional>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

class CirclePartCreationTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
    }
    void TearDown() override {
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
    // Chooses the menu item and answers its dialog with the edits' texts, a
    // filled figure where the dialog offers it, then OK.
    static void Create(GraphWindow& graph, const char* item, const char* dialog,
                       std::initializer_list<std::pair<const char*, const char*>> inputs) {
        Answer(dialog, inputs, [&] { Trigger(graph, item); });
    }
    static void Answer(const char* dialog, std::initializer_list<std::pair<const char*, const char*>> inputs,
                       const std::function<void()>& command) {
        ModalScript modal;
        modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
            for (const auto& [name, text] : inputs) SetText(f, name, QString::fromLatin1(text));
            if (auto* fill = f.findChild<CheckBox*>(QStringLiteral("Chb_Fuell"))) fill->SetChecked(true);
            Click(f, "Btn_Ok");
        });
        command();
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 1u);
    }
    // The colour of the object layer at the world point.
    static TColor LayerAt(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x)));
        const int py = static_cast<int>(Round(ObjectPixelY(y)));
        return GraphObjectLayer->Canvas().Pixel(px, py) & 0xFFFFFF;
    }
};

TEST_F(CirclePartCreationTest, TheThreeKindsFromTheMenuAreStoredAndDrawn) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_TRUE(graph.M19->Enabled());
        EXPECT_TRUE(graph.M20->Enabled());
        // The section's menu item is not shown; its command is what the
        // objects palette runs.
        EXPECT_FALSE(graph.x1->Visible());
        // A segment of 120 degrees above (-4, 0), an arc of 90 degrees above
        // (0, 0), a sector of 60 degrees above (4, 0), all of radius 2.
        Create(graph, "M19", "Form155", {{"Ed_A", "-4"}, {"Ed_D", "2"}, {"Ed_C", "120"}});
        Create(graph, "M20", "Form165", {{"Ed_D", "2"}, {"Ed_C", "90"}});
        Answer("Form150", {{"Ed_A", "4"}, {"Ed_D", "2"}, {"Ed_C", "60"}}, [&] { graph.x1Click(&graph); });
        ASSERT_EQ(*ObjectNames, (QStringList{"KRS-0", "KRB-0", "KRA-0"}));
        EXPECT_TRUE(graph.M_Objektdateispeichernunter->Enabled());
        Snapshot(graph, QStringLiteral("circle-parts"));
        const TColor fill = 0xFF0000;   // the dialogs' blue brush
        // The cap above the chord at height 1 is filled, the disc below it not.
        EXPECT_EQ(LayerAt(-4, 1.5), fill);
        EXPECT_NE(LayerAt(-4, 0.5), fill);
        // The arc is never filled, the sector is between its radii only.
        EXPECT_NE(LayerAt(0, 1.5), fill);
        EXPECT_EQ(LayerAt(4, 1.5), fill);
        EXPECT_NE(LayerAt(4, -1), fill);
        EXPECT_NE(LayerAt(2.7, 1), fill);
    });
}

}  // namespace
}  // namespace kv::test
