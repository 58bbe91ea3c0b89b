// The two reflections from the operations hub of the graph window: the
// ticked objects are reflected at a point or in a line, as new images or in
// place; coordinates and provenance are checked against hand-computed
// values and the image is drawn where it belongs.
#include <gtest/gtest.h>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

class GraphReflectionHubTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
        TransformDone = 0;
        ObjectsModified = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        GraphWindowTest::TearDown();
    }
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        if constexpr (requires { r.PenWidth; }) r.PenWidth = 1;
        return r;
    }
    // A point, a horizontal line, a line segment through two points, a
    // circle and a circle in coordinate form, their pickers where the
    // dialogs put them (a repaint moves every object to its pickers).
    static void MakeFigure() {
        TPunkt& p = New(kKindPKT, ObjectsPKT);
        p.X = 1, p.Y = 2, p.Radius = 3, p.MainPointX = 1, p.MainPointY = 2;
        TGerade& h = New(kKindGHE, ObjectsGHE);
        h.X1 = 1, h.Y1 = 0, h.PickerX[0] = 1;
        TGerade& l = New(kKindGSE, ObjectsGSE);
        l.X1 = 0, l.Y1 = 0, l.X2 = 2, l.Y2 = 1, l.PickerX[0] = 0, l.PickerY[0] = 0, l.PickerX[1] = 2, l.PickerY[1] = 1;
        TKreis& c = New(kKindKRE, ObjectsKRE);
        c.CentreX = -1, c.CentreY = 0.5, c.Radius = 2, c.MainPointX = -1, c.MainPointY = 0.5;
        TKreis& k = New(kKindKKO, ObjectsKKO);   // x^2 + y^2 - 4x = 0
        k.CentreX = 2, k.CentreY = 0, k.Radius = 2, k.EquationCentreX = 2, k.EquationCentreY = 0;
        k.EquationRadiusSquare = 4, k.EquationC = 0, k.MainPointX = 2, k.MainPointY = 0;
    }
    // The values a reflection moves, read from record index.
    static std::vector<double> Moved(int kind, std::int32_t i) {
        const auto at = static_cast<std::size_t>(i);
        switch (kind) {
        case kKindPKT: return {ObjectsPKT[at].X, ObjectsPKT[at].Y, ObjectsPKT[at].MainPointX, ObjectsPKT[at].MainPointY};
        case kKindGHE: return {ObjectsGHE[at].X1, ObjectsGHE[at].PickerX[0], ObjectsGHE[at].PickerY[0]};
        case kKindGSE:
            return {ObjectsGSE[at].X1, ObjectsGSE[at].Y1, ObjectsGSE[at].X2, ObjectsGSE[at].Y2, ObjectsGSE[at].PickerX[1],
                    ObjectsGSE[at].PickerY[1]};
        case kKindKRE:
            return {ObjectsKRE[at].CentreX, ObjectsKRE[at].CentreY, ObjectsKRE[at].Radius, ObjectsKRE[at].SidePointsX[0],
                    ObjectsKRE[at].SidePointsY[0]};
        case kKindKKO:
            return {ObjectsKKO[at].CentreX, ObjectsKKO[at].CentreY, ObjectsKKO[at].EquationCentreX,
                    ObjectsKKO[at].EquationC};
        default: return {};
        }
    }
    static bool InkNear(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x)));
        const int py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    }
    static CheckListBox& List(Form& hub) { return *static_cast<CheckListBox*>(FindControl(hub, "CheckLb_Objekte")); }
    // Types the edits of a dialog, sets "Keep original object" and clicks OK.
    static std::function<void(Form&)> Fill(std::vector<std::pair<const char*, const char*>> edits, bool keep) {
        return [edits, keep](Form& f) {
            for (const auto& [name, text] : edits) SetText(f, name, QString::fromLatin1(text));
            static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(keep);
            Click(f, "Btn_Ok");
        };
    }
};

TEST_F(GraphReflectionHubTest, TickedObjectsAreReflectedAtAPointIntoImages) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            ASSERT_EQ(List(hub).Items().Count(), 5);
            Click(hub, "BitBtn1");   // "Select all objects"
            EXPECT_TRUE(FindControl(hub, "Btn_PunktSpiegel")->isEnabled());
            EXPECT_TRUE(FindControl(hub, "Btn_Ger_Spiegel")->isEnabled());
            Click(hub, "Btn_PunktSpiegel");
            ASSERT_EQ(List(hub).Items().Count(), 10);
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form169"), [](Form& dialog) {
            Snapshot(dialog, QStringLiteral("point-reflection-several"));
            Fill({{"Ed_A", "1"}, {"Ed_B", "-1"}}, true)(dialog);
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 2u);
        EXPECT_EQ(TransformDone, 1);
        EXPECT_EQ(ObjectsModified, 1);

        // Each image: (x, y) goes to (2 - x, -2 - y).
        struct Case {
            int kind;
            std::vector<double> image;
            bool provenance;
        };
        const Case cases[] = {
            {kKindPKT, {1, -4, 1, -4}, true},
            {kKindGHE, {-3, -3, 2}, false},   // y = 1 becomes y = -3; the picker from x = 0 to x = 2
            {kKindGSE, {2, -2, 0, -3, 0, -3}, true},
            {kKindKRE, {3, -2.5, 2, 5, -2.5}, true},
            {kKindKKO, {0, -2, 0, 0}, true},   // 0 + 4 - 4
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(kObjectKinds[c.kind].Code);
            EXPECT_EQ(WithObjectKind(c.kind, [](auto store) { return store.LastIndex; }), 1);
            EXPECT_EQ(Moved(c.kind, 1), c.image);
            EXPECT_TRUE(ObjectNames->contains(ObjectEntry(c.kind, 1)));
            const ObjectRecordState s = ObjectRecordStateAt(c.kind, 1);
            EXPECT_EQ(s.ParentIndex, 0);
            EXPECT_EQ(s.OperationCode, c.provenance ? QStringLiteral("P") : QString());
            EXPECT_EQ(s.HasAuxLines, c.provenance ? 1 : 0);
        }
        EXPECT_EQ(ObjectsKRE[1].TransformKind, 3);
        EXPECT_EQ(ObjectsKRE[1].ReflectionPointX, 1.0);
        EXPECT_EQ(ObjectsKRE[1].ReflectionPointY, -1.0);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].ReflectionPointY), -1.0);
        EXPECT_EQ(Moved(kKindKRE, 0), (std::vector<double>{-1, 0.5, 2, 0, 0}));   // the source stays
        // The image circle is drawn at its new place: its right and lowest points.
        EXPECT_TRUE(InkNear(5, -2.5));
        EXPECT_TRUE(InkNear(3, -4.5));
        Snapshot(graph, QStringLiteral("point-reflected-figure"));
    });
}

TEST_F(GraphReflectionHubTest, LineReflectionInPlaceAndARefusedLineThatKeepsTheDialogOpen) {
    MessageBoxScript boxes;
    boxes.Answer(mrOk);   // the refusal
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([&boxes](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            List(hub).SetChecked(0, true);   // the point
            List(hub).SetChecked(3, true);   // the circle
            Click(hub, "Btn_Ger_Spiegel");
            EXPECT_EQ(List(hub).Items().Count(), 5);   // in place: no new entries
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form170"), [&boxes](Form& dialog) {
            // P1 = P2 first: refused, the dialog stays.
            Click(dialog, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 174);
            EXPECT_TRUE(dialog.isVisible());
            // Then the line y = x.
            Fill({{"Ed_C", "1"}, {"Ed_D", "1"}}, false)(dialog);
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 2u);
        EXPECT_EQ(LastIndexPKT, 0);
        EXPECT_EQ(LastIndexKRE, 0);
        EXPECT_EQ(Moved(kKindPKT, 0), (std::vector<double>{2, 1, 2, 1}));
        EXPECT_EQ(Moved(kKindKRE, 0), (std::vector<double>{0.5, -1, 2, 2.5, -1}));
        EXPECT_EQ(ObjectsKRE[0].TransformKind, 4);
        EXPECT_EQ(ObjectsKRE[0].ParentIndex, 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].LinePoint2X), 1.0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].LinePoint2Y), 1.0);
        EXPECT_EQ(Moved(kKindGSE, 0), (std::vector<double>{0, 0, 2, 1, 2, 1}));   // not ticked
        EXPECT_TRUE(InkNear(2.5, -1));
        EXPECT_TRUE(InkNear(0.5, -3));
        Snapshot(graph, QStringLiteral("line-reflected-figure"));
    });
}

}  // namespace
}  // namespace kv::test
