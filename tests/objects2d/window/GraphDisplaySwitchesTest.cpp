// The display switches of the graph window in the construction with
// auxiliary lines, driven from their menu items and buttons after a
// rotation made images: each click flips its flag, names the next click's
// action in the caption and the hint, changes the records and redraws.
#include <gtest/gtest.h>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

using Edits = std::vector<std::pair<const char*, const char*>>;

// Flips the display switches of the graph window and checks that the flag, the caption, the hint,
// the object records and the drawn layer follow together. The tests that need images first build a
// circle and a point and rotate them through the real dialogs, which puts the sources at index 0
// and the images at index 1 of their kinds. Pictures of the object layer taken before and after a
// click show whether it was redrawn differently. The flags and records are globals, so the fixture
// sets the auxiliary modes before the window runs and clears them afterwards.
class GraphDisplaySwitchesTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        AuxConstructionMode = 1;
        AuxObjectsMode = 1;
        GraphStyleIndex = kStyleAuxConstruction;
        TransformDone = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        AuxConstructionMode = 0;
        AuxObjectsMode = 0;
        GraphWindowTest::TearDown();
    }
    static void Create(GraphWindow& graph, const char* item, const char* dialog, const Edits& inputs) {
        ModalScript modal;
        // Capturing by reference is enough here: the dialog opens and closes inside Trigger, while
        // the inputs are still alive.
        modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
            for (const auto& [name, text] : inputs) SetText(f, name, QString::fromLatin1(text));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, item);
        ProcessDeferredDeletes();
    }
    // A circle and a point, turned by 90 degrees about (1, 1) into images KRE-1 and PKT-1.
    static void MakeRotatedFigure(GraphWindow& graph) {
        Create(graph, "M15", "Form152", {{"Ed_A", "-1"}, {"Ed_B", "0.5"}, {"Ed_C", "2"}});
        Create(graph, "M23", "Form148", {{"Ed_A", "3"}, {"Ed_B", "2"}});
        ModalScript modal;
        // Both handlers are queued before the trigger, in the order in which the dialogs open: the
        // hub that selects the objects and the operation, then the dialog with the centre and the
        // angle.
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            Click(hub, "BitBtn1");   // "Select all objects"
            Click(hub, "Btn_Drehung");
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form167"), [](Form& f) {
            SetText(f, "Ed_A", QStringLiteral("1"));
            SetText(f, "Ed_B", QStringLiteral("1"));
            SetText(f, "Ed_C", QStringLiteral("90"));
            static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(true);
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        // Last index 1 means two objects of the kind, so the rotation added images and kept the
        // sources. The tests rely on this when they read elements 0 and 1.
        ASSERT_EQ(LastIndexKRE, 1);
        ASSERT_EQ(LastIndexPKT, 1);
    }
    // The deep copy detaches the picture from the layer, so later drawing cannot change it and two
    // states can be compared.
    static QImage ObjectLayer() { return GraphObjectLayer->Image().copy(); }
};

TEST_F(GraphDisplaySwitchesTest, ReferencePointsShowWithGeneratedLabelsAndHideAgain) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        MakeRotatedFigure(graph);
        EXPECT_EQ(ReferencePointsHidden, 1);   // the window starts with them hidden
        EXPECT_EQ(graph.M_Referenz->Caption(), QStringLiteral("Show reference points"));
        // The hint starts with a wording of its own: after hiding again it reads "Show reference
        // points", while the caption returns to its first text.
        EXPECT_EQ(graph.Btn_Referenz->Hint(), QStringLiteral("Fade in reference points"));
        EXPECT_TRUE(graph.M_Referenz->Enabled());
        const QImage without = ObjectLayer();

        Trigger(graph, "M_Referenz");
        EXPECT_EQ(ReferencePointsHidden, 0);
        EXPECT_EQ(graph.M_Referenz->Caption(), QStringLiteral("Hide reference points"));
        EXPECT_EQ(graph.Btn_Referenz->Hint(), QStringLiteral("Hide reference points"));
        // The two numbers in the label match the indices of source and image, 0 and 1; the doubled
        // backslash is a single one in the text.
        EXPECT_EQ(ObjectsKRE[1].RotationPointText.Value(), QStringLiteral("CM-0\\1-RP"));
        EXPECT_EQ(ObjectsPKT[1].RotationPointText.Value(), QStringLiteral("P-0\\1-RP"));
        EXPECT_EQ(ObjectsKRE[1].MarkRotationPoint, 1);
        // The rotation centre and its label are drawn now.
        EXPECT_NE(ObjectLayer(), without);
        Snapshot(graph, QStringLiteral("reference-points"));

        Click(graph, "Btn_Referenz");
        EXPECT_EQ(ReferencePointsHidden, 1);
        EXPECT_EQ(graph.M_Referenz->Caption(), QStringLiteral("Show reference points"));
        EXPECT_EQ(graph.Btn_Referenz->Hint(), QStringLiteral("Show reference points"));
        // Hiding empties the generated text and clears the mark in the record itself, so the
        // switch acts on the stored objects and not just on the drawing.
        EXPECT_EQ(ObjectsKRE[1].RotationPointText.Value(), QString());
        EXPECT_EQ(ObjectsKRE[1].MarkRotationPoint, 0);
    });
}

TEST_F(GraphDisplaySwitchesTest, AuxiliaryLinesHideForEveryObjectAndComeBackWhereTheParentIsVisible) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeRotatedFigure(graph);
        EXPECT_EQ(graph.Btn_Hilfslinien->Hint(), QStringLiteral("Hide auxiliary lines"));
        EXPECT_TRUE(graph.M_Hilfslinien->Enabled());
        ASSERT_EQ(ObjectsKRE[1].HasAuxLines, 1);
        const QImage with = ObjectLayer();

        Trigger(graph, "M_Hilfslinien");
        EXPECT_EQ(AuxLinesHidden, 1);
        EXPECT_EQ(graph.M_Hilfslinien->Caption(), QStringLiteral("Show auxiliary lines"));
        EXPECT_EQ(graph.Btn_Hilfslinien->Hint(), QStringLiteral("Show auxiliary lines"));
        // The sources at index 0 lose their lines along with the images at index 1.
        for (const auto has : {ObjectsKRE[0].HasAuxLines, ObjectsKRE[1].HasAuxLines, ObjectsPKT[0].HasAuxLines,
                               ObjectsPKT[1].HasAuxLines})
            EXPECT_EQ(has, 0);
        EXPECT_NE(ObjectLayer(), with);

        // The circle's source hidden: its image gets no auxiliary lines back, the point's does.
        ObjectsKRE[0].Hidden = 1;
        Click(graph, "Btn_Hilfslinien");
        EXPECT_EQ(AuxLinesHidden, 0);
        EXPECT_EQ(graph.M_Hilfslinien->Caption(), QStringLiteral("Hide auxiliary lines"));
        EXPECT_EQ(graph.Btn_Hilfslinien->Hint(), QStringLiteral("Hide auxiliary lines"));
        // Showing again decides object by object: KRE-1 stays at 0 because its source KRE-0 is
        // hidden, while PKT-1 gets 1 because PKT-0 is visible.
        EXPECT_EQ(ObjectsKRE[1].HasAuxLines, 0);
        EXPECT_EQ(ObjectsPKT[1].HasAuxLines, 1);
        EXPECT_EQ(ObjectsPKT[0].HasAuxLines, 1);   // a dialog's object follows its kind's object 0
    });
}

TEST_F(GraphDisplaySwitchesTest, ObjectLabelsAlternateTheirTextsOnItemAndButton) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeRotatedFigure(graph);
        // This first caption does not return: after a full round the item reads "Show object
        // label", so the check below expects a different text for the same flag value 0.
        EXPECT_EQ(graph.M_Beschrift->Caption(), QStringLiteral("Show signification"));
        EXPECT_EQ(ShowObjectLabels, 0);
        const QImage without = ObjectLayer();
        Trigger(graph, "M_Beschrift");
        EXPECT_EQ(ShowObjectLabels, 1);
        EXPECT_EQ(graph.M_Beschrift->Caption(), QStringLiteral("Hide object label"));
        EXPECT_EQ(graph.Btn_Beschrift->Hint(), QStringLiteral("Hide object label"));
        EXPECT_NE(ObjectLayer(), without);   // the labels are written
        Click(graph, "Btn_Beschrift");
        EXPECT_EQ(ShowObjectLabels, 0);
        EXPECT_EQ(graph.M_Beschrift->Caption(), QStringLiteral("Show object label"));
        EXPECT_EQ(graph.Btn_Beschrift->Hint(), QStringLiteral("Show object label"));
        // With the labels off again the layer has to match the first picture pixel for pixel, so
        // no trace of the texts may remain.
        EXPECT_EQ(ObjectLayer(), without);
    });
}

TEST_F(GraphDisplaySwitchesTest, WithoutObjectsTheAuxiliaryLinesSwitchOnlyFlipsItsFlagAndTexts) {
    RunGraphWindow([](GraphWindow& graph) {
        ASSERT_TRUE(ObjectNames->isEmpty());
        // Calls the click handler itself, so the check does not depend on whether the button can
        // be pressed while there are no objects.
        graph.Btn_HilfslinienClick(graph.Btn_Hilfslinien);
        EXPECT_EQ(AuxLinesHidden, 1);
        EXPECT_EQ(graph.M_Hilfslinien->Caption(), QStringLiteral("Show auxiliary lines"));
        graph.Btn_HilfslinienClick(graph.Btn_Hilfslinien);
        EXPECT_EQ(AuxLinesHidden, 0);
        EXPECT_EQ(graph.Btn_Hilfslinien->Hint(), QStringLiteral("Hide auxiliary lines"));
    });
}

TEST_F(GraphDisplaySwitchesTest, OutsideTheAuxiliaryObjectsTheSwitchFlipsOnlyTheVisibilityOfTheLastImages) {
    // These lines replace the fixture's modes and must come before RunGraphWindow, so that the
    // window starts in the object construction.
    AuxConstructionMode = 0;
    AuxObjectsMode = 0;
    ObjectConstructionMode = 1;
    GraphStyleIndex = kStyleObjectConstruction;
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeRotatedFigure(graph);
        EXPECT_EQ(AuxLinesVisible, 0);
        graph.Btn_HilfslinienClick(graph.Btn_Hilfslinien);
        // In this mode the switch works on AuxLinesVisible, whose sense is opposite to
        // AuxLinesHidden: 1 means shown, so the caption now offers hiding. AuxLinesHidden keeps
        // its 0.
        EXPECT_EQ(AuxLinesVisible, 1);
        EXPECT_EQ(graph.M_Hilfslinien->Caption(), QStringLiteral("Hide auxiliary lines"));
        EXPECT_EQ(AuxLinesHidden, 0);
        // The repaint refreshes the drawing coordinates; what the switch would change stays.
        for (const auto has : {ObjectsKRE[0].HasAuxLines, ObjectsKRE[1].HasAuxLines, ObjectsPKT[0].HasAuxLines,
                               ObjectsPKT[1].HasAuxLines})
            EXPECT_EQ(has, 1);
        graph.Btn_HilfslinienClick(graph.Btn_Hilfslinien);
        EXPECT_EQ(AuxLinesVisible, 0);
        EXPECT_EQ(graph.Btn_Hilfslinien->Hint(), QStringLiteral("Show auxiliary lines"));
    });
    // The fixture's own TearDown resets the two auxiliary modes but not this one, so the test sets
    // it back. A failed ASSERT in the lambda leaves just the lambda, so this line is still
    // reached.
    ObjectConstructionMode = 0;
}

}  // namespace
}  // namespace kv::test
