// The creation commands of the graph window's object menus, driven from the
// menu through the kinds' dialogs, and the drawing of what they made.
#include <gtest/gtest.h>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

class GraphObjectCreationTest : public GraphWindowTest {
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
    // Chooses the menu item and answers its dialog with the edits' texts, then OK (or Cancel).
    static void Create(TForm2& graph, const char* item, const char* dialog,
                       std::initializer_list<std::pair<const char*, const char*>> inputs, bool ok = true) {
        ModalScript modal;
        modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
            for (const auto& [name, text] : inputs) SetText(f, name, QString::fromLatin1(text));
            Click(f, ok ? "Btn_Ok" : "Btn_Abbruch");
        });
        Trigger(graph, item);
        ProcessDeferredDeletes();
    }
    // True when a pixel of the object layer within one pixel of the world point is not white.
    static bool InkNear(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x)));
        const int py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    }
};

TEST_F(GraphObjectCreationTest, CircleFromTheMenuIsStoredDrawnAndCommitted) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](TForm2& graph) {
        EXPECT_TRUE(graph.M15->Enabled());
        EXPECT_FALSE(graph.M_Objektdateispeichernunter->Enabled());
        Create(graph, "M15", "Form152", {{"Ed_A", "1"}, {"Ed_B", "0.5"}, {"Ed_C", "2"}});
        ASSERT_EQ(*ObjectNames, QStringList{QStringLiteral("KRE-0")});
        EXPECT_EQ(ObjectsKRE[0].CentreX, 1.0);
        EXPECT_EQ(ObjectsKRE[0].CentreY, 0.5);
        EXPECT_EQ(ObjectsKRE[0].Radius, 2.0);
        EXPECT_EQ(LastIndexKREUndo, 0);
        EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
        EXPECT_TRUE(graph.M_Objektdateispeichernunter->Enabled());
        // The circle is on the object layer, its centre not.
        EXPECT_TRUE(InkNear(3.0, 0.5));
        EXPECT_TRUE(InkNear(1.0, 2.5));
        EXPECT_FALSE(InkNear(1.0, 0.5));
        Create(graph, "M23", "Form148", {{"Ed_A", "-2"}, {"Ed_B", "1"}});
        Create(graph, "M3", "Form136", {{"Ed_A", "-1"}});
        Snapshot(graph, QStringLiteral("construction"));
    });
}

TEST_F(GraphObjectCreationTest, CancelledDialogLeavesStoreAndCommandsAsBefore) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](TForm2& graph) {
        Create(graph, "M23", "Form148", {{"Ed_A", "1"}, {"Ed_B", "1"}});
        ASSERT_EQ(LastIndexPKT, 0);
        const bool saveEnabled = graph.M_Objektdateispeichernunter->Enabled();
        Create(graph, "M15", "Form152", {{"Ed_C", "1"}}, false);
        EXPECT_EQ(*ObjectNames, QStringList{QStringLiteral("PKT-0")});
        EXPECT_EQ(LastIndexKRE, -1);
        EXPECT_EQ(ObjectsKRE.size(), 1u);
        EXPECT_EQ(graph.M_Objektdateispeichernunter->Enabled(), saveEnabled);
    });
}

TEST_F(GraphObjectCreationTest, KindsWithoutDialogKeepTheirCommandsDisabled) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](TForm2& graph) {
        struct Case {
            MenuItem* item;
            bool enabled;
        };
        const Case cases[] = {{graph.M1, true},   {graph.M3, true},   {graph.M4, true},   {graph.M6, true},
                              {graph.M15, true},  {graph.M13, true},  {graph.N561, true}, {graph.M23, true},
                              {graph.M7, false},  {graph.M9, false},  {graph.M10, false}, {graph.M22, false},
                              {graph.M25, false}, {graph.Polygon3, false}, {graph.Textzeile2, false},
                              {graph.HorizontalRange1, false}};
        for (const Case& c : cases) EXPECT_EQ(c.item->Enabled(), c.enabled) << c.item->objectName().toStdString();
        // Hiding the last object and deleting have no forms yet.
        Create(graph, "M23", "Form148", {{"Ed_A", "1"}});
        EXPECT_FALSE(graph.M_Loesch_Zuletzt->Enabled());
        EXPECT_FALSE(graph.Btn_Loesch_Endguelt->Enabled());
        // Nor have the picker and object snap options.
        graph.M_MenueChange(&graph);
        EXPECT_FALSE(graph.Btn_Fang->Enabled());
        EXPECT_FALSE(graph.Btn_Anfasser->Enabled());
        EXPECT_FALSE(graph.M_Koord->Enabled());
    });
}

}  // namespace
}  // namespace kv::test
