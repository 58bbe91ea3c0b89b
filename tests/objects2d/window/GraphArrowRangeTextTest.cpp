// Arrows, double arrows, line segments, ranges, texts and text fields made
// from the graph window's object menus through their dialogs, and drawn on
// the object layer of the construction.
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
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

// Each test starts from an empty object store in object construction mode and leaves the store
// empty, because store and modes are globals shared between tests. Objects are made by running the
// real menu item and its dialog, and the result is then read back as entries in ObjectNames and as
// pixels of the object layer.
class GraphArrowRangeTextTest : public GraphWindowTest {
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
    // Chooses the menu item, fills its dialog through fill and presses OK.
    static void Create(GraphWindow& graph, const char* item, const char* dialog, const std::function<void(Form&)>& fill) {
        // The script has to exist before Trigger, since the dialog opens and is answered while
        // Trigger is still running. That also makes it sound to capture fill by reference.
        ModalScript modal;
        modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
            fill(f);
            Click(f, "Btn_Ok");
        });
        Trigger(graph, item);
        // The closed dialog is disposed of here, so that the next Create does not start with the
        // old form still pending.
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 1u) << item;
    }
    static std::function<void(Form&)> Texts(std::initializer_list<std::pair<const char*, const char*>> inputs) {
        // The list is copied because the array behind an initializer_list dies with the caller's
        // full expression, while the returned function may be kept longer.
        std::vector<std::pair<const char*, const char*>> list(inputs);
        return [list](Form& f) {
            for (const auto& [name, text] : list) SetText(f, name, QString::fromLatin1(text));
        };
    }
    // The colour of the object layer at a world point.
    static TColor LayerAt(double x, double y) {
        // World coordinates become the nearest whole pixel. The mask drops the top byte, so a
        // comparison sees the three colour bytes alone.
        return GraphObjectLayer->Canvas().Pixel(static_cast<int>(Round(ObjectPixelX(x))),
                                                static_cast<int>(Round(ObjectPixelY(y)))) &
               0xFFFFFF;
    }
};

TEST_F(GraphArrowRangeTextTest, EveryKindIsMadeFromTheMenuAndDrawn) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        for (MenuItem* item : {graph.M25, graph.M26, graph.M7, graph.HorizontalRange1, graph.Verticalrange1,
                               graph.Textzeile2, graph.Textfeld2})
            EXPECT_TRUE(item->Enabled()) << item->objectName().toStdString();
        // The shaft runs from (-4, 3) to (-1, 3), so its middle, (-2.5, 3), is sampled below, away
        // from both ends. The next two objects repeat this at y = 2 and y = 1.
        Create(graph, "M25", "Form154", Texts({{"Ed_A", "-4"}, {"Ed_B", "3"}, {"Ed_C", "-1"}, {"Ed_D", "3"}}));
        Create(graph, "M26", "Form163", Texts({{"Ed_A", "-4"}, {"Ed_B", "2"}, {"Ed_C", "-1"}, {"Ed_D", "2"}}));
        Create(graph, "M7", "Form161", Texts({{"Ed_A", "-4"}, {"Ed_B", "1"}, {"Ed_C", "-1"}, {"Ed_D", "1"}}));
        Create(graph, "HorizontalRange1", "Form140", [](Form& f) {
            SetText(f, "Ed_A", QStringLiteral("-3"));
            SetText(f, "Ed_B", QStringLiteral("-2"));
            static_cast<CheckBox*>(FindControl(f, "Chb_Fuell"))->SetChecked(true);
        });
        Create(graph, "Verticalrange1", "Form160", Texts({{"Ed_A", "2"}, {"Ed_B", "3"}}));
        Create(graph, "Textzeile2", "Form149", Texts({{"Ed_A", "1"}, {"Ed_B", "4"}, {"Ed_Text", "A text line"}}));
        Create(graph, "Textfeld2", "Form156", [](Form& f) {
            SetText(f, "Ed_A", QStringLiteral("-4"));
            SetText(f, "Ed_B", QStringLiteral("-4"));
            SetText(f, "Memo_Text", QStringLiteral("A text field\nof three\nlines"));
        });
        // Entries stand in order of creation, and the index counts per kind, so each first object
        // gets 0.
        EXPECT_EQ(*ObjectNames, (QStringList{"PFE-0", "PFD-0", "STR-0", "BHO-0", "BVE-0", "TEE-0", "TME-0"}));
        // Shafts and borders in black, the range's band in blue.
        EXPECT_EQ(LayerAt(-2.5, 3), clBlack);
        EXPECT_EQ(LayerAt(-2.5, 2), clBlack);
        EXPECT_EQ(LayerAt(-2.5, 1), clBlack);
        EXPECT_EQ(LayerAt(2, 0), clBlack);
        EXPECT_EQ(LayerAt(3, 0), clBlack);
        // y = -2.5 lies midway between the borders -3 and -2, and x = 0.5 keeps clear of the
        // vertical range from 2 to 3.
        EXPECT_EQ(LayerAt(0.5, -2.5), 0xFF0000);
        Snapshot(graph, QStringLiteral("arrows-ranges-texts"));
    });
}

}  // namespace
}  // namespace kv::test
