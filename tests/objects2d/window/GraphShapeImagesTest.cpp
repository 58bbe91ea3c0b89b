// Circles, ellipses, circle parts, rectangles and regular polygons
// stretched, turned and sheared as a user does it in the graph window:
// through "Select operation for objects" and the operations hub's buttons
// and menu; the images against hand-computed points, and the repainted
// construction.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/ViewMapping.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

constexpr TColor kBlue = 0xFF0000;

class GraphShapeImagesTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        TopicFormOpen = 0;
        PickersEnabled = 1;
        GraphMarginLayout = 0;
        GraphMode = kModeObjectConstruction;
        GraphStyleIndex = kStyleObjectConstruction;
        GraphShowText = 0;
        SetLinearScalingForGraph();
        AuxObjectsMode = 0;
        ObjectConstructionMode = 1;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
        TransformDone = 0;
        ObjectsModified = 0;
    }
    void TearDown() override {
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        ClearObjectStore();
        GraphItemList.reset();
        GraphWindowTest::TearDown();
    }
    template <class R>
    static R& Add(std::vector<R>& live, int kind) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        r.Color = kBlue;
        r.PenWidth = 1;
        return r;
    }
    // The circle about (1; 1) of radius 1; the ellipse about (-2; 1) with the
    // half axes 1 and 0.5; the square about (1; -2) of circumradius 1 with 4
    // corners; the sector about (-2; -2) of radius 1 with the ends (-2; -1)
    // and (-1; -2); the rectangle (2; 2) - (3; 3).
    static void MakeFigure() {
        TKreis& c = Add(ObjectsKRE, kKindKRE);
        c.CentreX = c.MainPointX = 1, c.CentreY = c.MainPointY = 1, c.Radius = 1;
        TEllipse& e = Add(ObjectsELL, kKindELL);
        e.CentreX = e.MainPointX = -2, e.CentreY = e.MainPointY = 1, e.HalfAxisA = 1, e.HalfAxisB = 0.5;
        e.Vertex1X = -3, e.Vertex1Y = 1, e.Vertex2X = -1, e.Vertex2Y = 1, e.Vertex3X = -2, e.Vertex3Y = 1.5;
        e.Vertex4X = -2, e.Vertex4Y = 0.5;
        const double ex[4] = {-1, -2, -3, -2}, ey[4] = {1, 1.5, 1, 0.5};
        for (int i = 0; i < 4; ++i) e.SidePointsX[i] = ex[i], e.SidePointsY[i] = ey[i];
        TVieleck& v = Add(ObjectsVIE, kKindVIE);
        v.CornerCount = 4, v.Circumradius = 1, v.CentreX = v.CentreCopyX = v.MainPointX = 1;
        v.CentreY = v.CentreCopyY = v.MainPointY = -2;
        TKreisAusschnitt& a = Add(ObjectsKRA, kKindKRA);
        a.CentreX = a.MainPointX = a.SidePointsX[0] = a.SidePointsX[1] = -2, a.CentreY = a.MainPointY = -2;
        a.Radius = 1, a.SectionAngle = 90, a.RotationAngle = -45, a.T1X = -2, a.T1Y = -1, a.T2X = -1, a.T2Y = -2;
        a.SidePointsY[0] = -1, a.SidePointsY[1] = -2;
        TRechteck& r = Add(ObjectsREC, kKindREC);
        r.X1 = 2, r.Y1 = 2, r.X2 = 3, r.Y2 = 3, r.X3 = 3, r.Y3 = 2, r.X4 = 2, r.Y4 = 3;
        const double rx[4] = {2, 3, 3, 2}, ry[4] = {2, 3, 2, 3};
        for (int i = 0; i < 4; ++i) r.SidePointsX[i] = rx[i], r.SidePointsY[i] = ry[i];
        r.MainPointX = r.MainPointY = 2.5;
    }
    static bool BlueNear(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x))), py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) == kBlue) return true;
        return false;
    }
    static CheckListBox& List(Form& hub) { return *static_cast<CheckListBox*>(FindControl(hub, "CheckLb_Objekte")); }
};

TEST_F(GraphShapeImagesTest, TheHubTurnsCirclesEllipsesAndPolygonsAndShearsSectorsAndRectangles) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
                for (int i = 0; i < 3; ++i) List(hub).SetChecked(i, true);   // KRE-0, ELL-0, VIE-0
                Click(hub, "Btn_DrehStreck");
                ASSERT_EQ(List(hub).Items().Count(), 8);
                Click(hub, "Btn_Ok");
            });
            modal.Expect(QStringLiteral("Form172"), [](Form& f) {
                Snapshot(f, QStringLiteral("similarity-shapes"));
                static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(true);
                SetText(f, "Ed_A", QStringLiteral("0"));
                SetText(f, "Ed_B", QStringLiteral("0"));
                SetText(f, "Ed_C", QStringLiteral("90"));
                SetText(f, "Ed_D", QStringLiteral("2"));
                Click(f, "Btn_Ok");
            });
            Trigger(graph, "M_Operation_Ausfuehren");
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 2u);
        }
        EXPECT_EQ(TransformDone, 1);
        EXPECT_EQ(ObjectNames->mid(5),
                  (QStringList{QStringLiteral("KRE-1"), QStringLiteral("ELL-1"), QStringLiteral("VIE-1")}));
        // (x; y) turned by 90 about the origin is (-y; x), then doubled.
        ASSERT_EQ(LastIndexKRE, 1);
        EXPECT_NEAR(Copied(ObjectsKRE[1].CentreX), -2, 1e-9);
        EXPECT_NEAR(Copied(ObjectsKRE[1].CentreY), 2, 1e-9);
        EXPECT_EQ(Copied(ObjectsKRE[1].Radius), 2.0);
        EXPECT_NEAR(Copied(ObjectsKRE[1].SidePointsX[0]), 0, 1e-9);
        EXPECT_EQ(ObjectsKRE[1].OperationCode.Value(), QStringLiteral("DS"));
        EXPECT_TRUE(BlueNear(0, 2));    // the image circle's east point
        EXPECT_TRUE(BlueNear(-2, 4));   // and its north point
        EXPECT_TRUE(BlueNear(2, 1));    // the source stays
        // The ellipse about (-2; -4), its half axis a now along the y axis.
        ASSERT_EQ(LastIndexELL, 1);
        EXPECT_NEAR(Copied(ObjectsELL[1].CentreX), -2, 1e-9);
        EXPECT_NEAR(Copied(ObjectsELL[1].CentreY), -4, 1e-9);
        EXPECT_EQ(Copied(ObjectsELL[1].HalfAxisA), 2.0);
        EXPECT_EQ(Copied(ObjectsELL[1].RotationAngle), 90.0);
        EXPECT_NEAR(Copied(ObjectsELL[1].Vertex2X), -2, 1e-9);   // the end of a: (1; 0) turned and doubled
        EXPECT_NEAR(Copied(ObjectsELL[1].Vertex2Y), -2, 1e-9);
        // The square about (4; 2) with circumradius 2: its corners, as the drawing
        // computed them, lie on that circle.
        ASSERT_EQ(LastIndexVIE, 1);
        const TVieleck& v = ObjectsVIE[1];
        EXPECT_NEAR(Copied(v.CentreX), 4, 1e-9);
        EXPECT_NEAR(Copied(v.CentreY), 2, 1e-9);
        EXPECT_EQ(Copied(v.Circumradius), 2.0);
        EXPECT_NEAR(Copied(v.SidePointsY[1]), 4, 1e-9);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(std::hypot(Copied(v.CornerX[i]) - 4, Copied(v.CornerY[i]) - 2), 2, 1e-6) << i;
            EXPECT_TRUE(BlueNear(Copied(v.CornerX[i]), Copied(v.CornerY[i]))) << i;
        }
        Snapshot(graph, QStringLiteral("turned-shapes"));

        // The hub's menu: the sector and the rectangle sheared along x by 1, in place.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
                List(hub).SetChecked(3, true);   // KRA-0
                List(hub).SetChecked(4, true);   // REC-0
                Trigger(hub, "ScherungXAchse1");
                Click(hub, "Btn_Ok");
            });
            modal.Expect(QStringLiteral("Form173"), [](Form& f) {
                SetText(f, "Ed_A", QStringLiteral("1"));
                Click(f, "Btn_Ok");
            });
            Trigger(graph, "M_Operation_Ausfuehren");
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 2u);
        }
        EXPECT_EQ(LastIndexKRA, 0);
        EXPECT_EQ(LastIndexREC, 0);
        // x + y: the sector's centre (-4; -2), ends (-3; -1) and (-3; -2); radius 1.
        EXPECT_EQ(Copied(ObjectsKRA[0].CentreX), -4.0);
        EXPECT_EQ(Copied(ObjectsKRA[0].T1X), -3.0);
        EXPECT_EQ(Copied(ObjectsKRA[0].T2X), -3.0);
        EXPECT_EQ(Copied(ObjectsKRA[0].MainPointX), -4.0);
        EXPECT_EQ(ObjectsKRA[0].OperationCode.Value(), QStringLiteral("SX"));
        // Drawn from the centre towards its ends: a radius along y = -2 and the arc between 0 and 45 degrees.
        EXPECT_TRUE(BlueNear(-3.5, -2));
        EXPECT_TRUE(BlueNear(-4 + std::cos(M_PI / 8), -2 + std::sin(M_PI / 8)));
        // The rectangle becomes the parallelogram (4; 2), (5; 2), (6; 3), (5; 3).
        EXPECT_EQ(Copied(ObjectsREC[0].X1), 4.0);
        EXPECT_EQ(Copied(ObjectsREC[0].X2), 6.0);
        EXPECT_EQ(Copied(ObjectsREC[0].SidePointsX[3]), 5.0);
        EXPECT_EQ(ObjectsREC[0].OperationCode.Value(), QStringLiteral("SX"));
        EXPECT_TRUE(BlueNear(4.5, 2));   // its lower edge
        EXPECT_TRUE(BlueNear(5.5, 3));   // its upper edge
        EXPECT_TRUE(BlueNear(4.5, 2.5));   // the slanted edges
        EXPECT_TRUE(BlueNear(5.5, 2.5));
        Snapshot(graph, QStringLiteral("sheared-shapes"));
    });
}

}  // namespace
}  // namespace kv::test
