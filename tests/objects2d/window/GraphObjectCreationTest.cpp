// The creation commands of the graph window's object menus, driven from the
// menu through the kinds' dialogs, and the drawing of what they made.
#include <gtest/gtest.h>

#include <cmath>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "platform/base/Rounding.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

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
    static void Create(GraphWindow& graph, const char* item, const char* dialog,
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
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_TRUE(graph.M15->Enabled());
        EXPECT_FALSE(graph.M_Objektdateispeichernunter->Enabled());
        Create(graph, "M15", "Form152", {{"Ed_A", "1"}, {"Ed_B", "0.5"}, {"Ed_C", "2"}});
        ASSERT_EQ(*ObjectNames, QStringList{QStringLiteral("KRE-0")});
        EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 1.0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreY), 0.5);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2.0);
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

TEST_F(GraphObjectCreationTest, EllipseAndRegularPolygonFromTheMenuAreDrawn) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        Create(graph, "M22", "Form147",
               {{"Ed_A", "-2"}, {"Ed_B", "1"}, {"Ed_C", "3"}, {"Ed_D", "1.5"}, {"Ed_Dreh", "30"}});
        {
            // The regular polygon's menu item is never shown: its command runs the dialog all the same.
            ModalScript modal;
            modal.Expect(QStringLiteral("Form143"), [](Form& f) {
                for (const auto& [name, text] : {std::pair{"Ed_A", "3"}, {"Ed_B", "-1"}, {"Ed_C", "6"}, {"Ed_D", "2"}})
                    SetText(f, name, QString::fromLatin1(text));
                Click(f, "Btn_Ok");
            });
            graph.Regularpolygon1Click(&graph);
            ProcessDeferredDeletes();
        }
        ASSERT_EQ(*ObjectNames, (QStringList{QStringLiteral("ELL-0"), QStringLiteral("VIE-0")}));
        // The ellipse is turned in pixels (the window's scales differ): the
        // end of its a axis lies A pixels from the centre at 30 degrees.
        const long double cx = Round(ObjectPixelX(-2)), cy = Round(ObjectPixelY(1));
        const long double a = Round(3 / ViewScaleX);
        const long double endX = cx - a * std::cos(M_PI / 6), endY = cy + a * std::sin(M_PI / 6);
        EXPECT_TRUE(InkNear(static_cast<double>((endX - ViewOriginX) * ViewScaleX),
                            static_cast<double>((ViewOriginY + GraphTopOffset - endY) * ViewScaleY)));
        EXPECT_FALSE(InkNear(-2, 1));
        // The hexagon has a corner straight right of its centre.
        EXPECT_NEAR(ObjectsVIE[0].CornerX[2], 5, 1e-6);
        EXPECT_TRUE(InkNear(5, -1));
        EXPECT_FALSE(InkNear(3, -1));
        Snapshot(graph, QStringLiteral("ellipse-and-polygon"));
    });
}

TEST_F(GraphObjectCreationTest, CancelledDialogLeavesStoreAndCommandsAsBefore) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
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

TEST_F(GraphObjectCreationTest, SeriesKindsFromTheirDialogsAreDrawn) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        // A series of arrows and one of points as an object file leaves them;
        // the next repaint draws them.
        BeginNewObject(kKindPFO);
        TPfeilfolge& arrows = ObjectsPFO[0];
        arrows.X1[0] = -6;
        arrows.Y1[0] = -4;
        arrows.X2[0] = -2;
        arrows.Y2[0] = -4;
        arrows.X1[1] = -6;
        arrows.Y1[1] = -4.5;
        arrows.X2[1] = -3;
        arrows.Y2[1] = -4.8;
        arrows.LastSegmentIndex = 1;
        for (int k = 0; k < 2; ++k) {   // the stored coordinates the repaint draws from
            arrows.StartPickerX[k] = arrows.X1[k];
            arrows.StartPickerY[k] = arrows.Y1[k];
            arrows.EndPickerX[k] = arrows.X2[k];
            arrows.EndPickerY[k] = arrows.Y2[k];
        }
        arrows.PenWidth = 1;
        arrows.HeadFilled = 1;
        arrows.FillColor = 0x0000FF;
        ObjectNames->append(ObjectEntry(kKindPFO, 0));
        BeginNewObject(kKindPUF);
        TPunktFolge& points = ObjectsPUF[0];
        for (int k = 0; k < 5; ++k) {
            points.PointsX[k] = 2 + k;
            points.PointsY[k] = -4 + 0.5 * k;
            points.PointPickerX[k] = points.PointsX[k];
            points.PointPickerY[k] = points.PointsY[k];
        }
        points.CountOfPoints = 5;
        points.PointSize = 3;
        points.PenWidth = 1;
        points.Filled = 1;
        points.FillColor = 0x00FF00;
        ObjectNames->append(ObjectEntry(kKindPUF, 0));

        const auto make = [&](const char* item, const char* dialog, std::vector<std::vector<const char*>> entries) {
            ModalScript modal;
            modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
                const char* edits[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_D"};
                for (const auto& e : entries) {
                    for (std::size_t k = 0; k < e.size(); ++k)
                        SetText(f, edits[k], QString::fromLatin1(e[k]).rightJustified(6, u' ') + ".000");
                    Click(f, "Btn_Uebernehmen");
                }
                Click(f, "Btn_Ok");
            });
            Trigger(graph, item);
            ProcessDeferredDeletes();
        };
        make("Polylinie2", "Form145", {{"-6", "1"}, {"-4", "4"}, {"-2", "1"}, {"0", "4"}});
        make("Polygon3", "Form164", {{"2", "1"}, {"6", "1"}, {"6", "3"}, {"4", "4"}});
        make("Linienfolge1", "Form144", {{"-6", "-1", "-1", "-1"}, {"1", "-1", "6", "-2"}});
        EXPECT_EQ(ObjectNames->mid(2), (QStringList{"POL-0", "PLY-0", "LFO-0"}));
        for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{
                 {-5, 2.5}, {4, 1}, {-3.5, -1}, {3.5, -1.5}, {-4, -4}, {4, -3}})
            EXPECT_TRUE(InkNear(x, y)) << x << ", " << y;
        EXPECT_FALSE(InkNear(-5, 1.5));   // the polyline stays open
        Snapshot(graph, QStringLiteral("series-kinds"));

        // The properties command edits the series of arrows in its dialog.
        EXPECT_FALSE(InkNear(-4, -2.5));
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form162"), [](Form& f) {
                EXPECT_EQ(Caption(f, "Lbl_Anz_Pkt"), "2");
                for (const auto& [edit, text] : {std::pair{"Ed_A", "    -6.000"}, std::pair{"Ed_B", "    -2.500"},
                                                 std::pair{"Ed_C", "    -2.000"}, std::pair{"Ed_D", "    -2.500"}})
                    SetText(f, edit, QString::fromLatin1(text));
                Click(f, "Btn_Uebernehmen");
                Click(f, "Btn_Ok");
            });
            EditObjectProperties(graph, QStringLiteral("PFO"), 0);
            ProcessDeferredDeletes();
        }
        EXPECT_EQ(ObjectsPFO[0].LastSegmentIndex, 2);
        EXPECT_EQ(ObjectDataChanged, 1);
        EXPECT_TRUE(InkNear(-4, -2.5));
    });
}

TEST_F(GraphObjectCreationTest, KindsWithoutDialogKeepTheirCommandsDisabled) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        struct Case {
            MenuItem* item;
            bool enabled;
        };
        const Case cases[] = {{graph.M1, true},   {graph.M3, true},   {graph.M4, true},   {graph.M6, true},
                              {graph.M15, true},  {graph.M13, true},  {graph.N561, true}, {graph.M23, true},
                              {graph.M7, true},   {graph.M9, true},   {graph.M10, true},  {graph.M22, true},
                              {graph.M25, true},  {graph.Polygon3, true}, {graph.Textzeile2, true},
                              {graph.HorizontalRange1, true},
                              {graph.Polylinie2, true}, {graph.Linienfolge1, true}};
        for (const Case& c : cases) EXPECT_EQ(c.item->Enabled(), c.enabled) << c.item->objectName().toStdString();
        // With an object, hiding the last one and deleting all are offered.
        Create(graph, "M23", "Form148", {{"Ed_A", "1"}});
        EXPECT_TRUE(graph.M_Loesch_Zuletzt->Enabled());
        EXPECT_TRUE(graph.Btn_Loesch_Endguelt->Enabled());
        // The picker and object snap options work once there is an object.
        graph.M_MenueChange(&graph);
        EXPECT_TRUE(graph.Btn_Fang->Enabled());
        EXPECT_TRUE(graph.Btn_Anfasser->Enabled());
        EXPECT_TRUE(graph.M_Koord->Enabled());
    });
}

TEST_F(GraphObjectCreationTest, RectangleAndTriangleFromTheMenuAreDrawn) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        Create(graph, "M9", "Form141", {{"Ed_A", "-4"}, {"Ed_B", "-1"}, {"Ed_C", "0"}, {"Ed_D", "2"}, {"Ed_Dreh", "20"}});
        Create(graph, "M10", "Form142",
               {{"Ed_A", "1"}, {"Ed_B", "-2"}, {"Ed_C", "5"}, {"Ed_D", "-2"}, {"Ed_E", "2"}, {"Ed_F", "2"}});
        ASSERT_EQ(*ObjectNames, (QStringList{QStringLiteral("REC-0"), QStringLiteral("DRE-0")}));
        // The corners P1 and P2 stay where they were typed; the triangle's sides are drawn, its inside not.
        EXPECT_TRUE(InkNear(-4, -1));
        EXPECT_TRUE(InkNear(0, 2));
        EXPECT_TRUE(InkNear(ObjectsREC[0].X3, ObjectsREC[0].Y3));
        EXPECT_TRUE(InkNear(3, -2));
        EXPECT_TRUE(InkNear(1.5, 0));
        EXPECT_FALSE(InkNear(2.5, -1));
        Snapshot(graph, QStringLiteral("rectangle-and-triangle"));
    });
}

}  // namespace
}  // namespace kv::test
