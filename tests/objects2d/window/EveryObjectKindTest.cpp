// A construction holding an object of every kind, each in its own cell of a
// grid over the plot, made from the graph window's menus through the kinds'
// dialogs: every kind is drawn where it was put, the construction goes through
// the object file and back byte for byte, and the loaded one draws the same.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <set>
#include <vector>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

using Inputs = std::vector<std::pair<const char*, QString>>;

// A coordinate as the edits' mask shows it.
QString Masked(double v) { return QString::number(v, 'f', 3).rightJustified(10, u' '); }
// Answers the dialog the command opens: the edits' texts, a filled figure
// when asked for, then OK.
void Answer(const char* dialog, const Inputs& inputs, const std::function<void()>& command, bool filled = false) {
    ModalScript modal;
    modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
        for (const auto& [name, text] : inputs) SetText(f, name, text);
        if (filled) static_cast<CheckBox*>(FindControl(f, "Chb_Fuell"))->SetChecked(true);
        Click(f, "Btn_Ok");
    });
    command();
    ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u) << dialog;
}
// A series dialog: each row of coordinates taken over in turn, then OK.
void AnswerSeries(const char* dialog, const std::vector<std::vector<double>>& rows,
                  const std::function<void()>& command) {
    ModalScript modal;
    modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
        const char* edits[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_D"};
        for (const auto& row : rows) {
            for (std::size_t k = 0; k < row.size(); ++k) SetText(f, edits[k], Masked(row[k]));
            Click(f, "Btn_Uebernehmen");
        }
        Click(f, "Btn_Ok");
    });
    command();
    ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u) << dialog;
}
// The object layer's pixels around a world point, radius r pixels.
bool InkNear(double x, double y, int r = 1) {
    const int px = static_cast<int>(Round(ObjectPixelX(x)));
    const int py = static_cast<int>(Round(ObjectPixelY(y)));
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy)
            if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}
TColor LayerAt(double x, double y) {
    return GraphObjectLayer->Canvas().Pixel(static_cast<int>(Round(ObjectPixelX(x))),
                                            static_cast<int>(Round(ObjectPixelY(y)))) &
           0xFFFFFF;
}

class EveryObjectKindTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
        // Equal units on both axes, as the construction topic opens the window.
        AxisResolutionMode = 3;
        LinearScaling = 1;
    }
    void TearDown() override {
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
};

// The grid fits the view the construction opens with (x from -20 to 16, y
// from -14 to 12): five columns 7.2 units wide centred on -16.4, -9.2, -2,
// 5.2 and 12.4, five rows 5.2 units high centred on 9.4, 4.2, -1, -6.2 and
// -11.4. The kinds drawn across the whole plot lie on the borders between
// the cells: the vertical ones at x = -12.8, -5.6, 1.6, 8.8, the horizontal
// ones at y = 6.8, 1.6, -3.6, -8.8.
void BuildEveryKind(GraphWindow& graph) {
    const auto item = [&](const char* name) { return [&graph, name] { Trigger(graph, name); }; };
    using I = Inputs;
    const auto n = [](double v) { return QString::number(v); };
    // Lines and ranges on the cell borders.
    Answer("Form137", I{{"Ed_A", n(-12.8)}}, item("M4"));
    Answer("Form160", I{{"Ed_A", n(-5.6)}, {"Ed_B", n(1.6)}}, item("Verticalrange1"));
    Answer("Form135", I{{"Ed_A", n(8.8)}, {"Ed_B", n(-12)}, {"Ed_C", n(8.8)}, {"Ed_D", n(10)}}, item("M1"));
    // The slope form has no visible menu item; its command runs all the same.
    Answer("Form139", I{{"Ed_A", n(0)}, {"Ed_B", n(6.8)}}, [&] { graph.M2Click(&graph); });
    Answer("Form136", I{{"Ed_A", n(1.6)}}, item("M3"));
    Answer("Form140", I{{"Ed_A", n(-3.6)}, {"Ed_B", n(-8.8)}}, item("HorizontalRange1"));
    // First row: point, line, line segment, arrow, double arrow.
    Answer("Form148", I{{"Ed_A", n(-16.4)}, {"Ed_B", n(9.4)}}, item("M23"));
    Answer("Form138", I{{"Ed_A", n(-11.7)}, {"Ed_B", n(8.2)}, {"Ed_C", n(-6.7)}, {"Ed_D", n(10.6)}}, item("M6"));
    Answer("Form161", I{{"Ed_A", n(-4.5)}, {"Ed_B", n(8.2)}, {"Ed_C", n(0.5)}, {"Ed_D", n(10.6)}}, item("M7"));
    Answer("Form154", I{{"Ed_A", n(2.7)}, {"Ed_B", n(8.2)}, {"Ed_C", n(7.7)}, {"Ed_D", n(10.6)}}, item("M25"));
    Answer("Form163", I{{"Ed_A", n(9.9)}, {"Ed_B", n(8.2)}, {"Ed_C", n(14.9)}, {"Ed_D", n(10.6)}}, item("M26"));
    // Second row: the four circles and the ellipse, all about y = 4.2.
    Answer("Form152", I{{"Ed_A", n(-16.4)}, {"Ed_B", n(4.2)}, {"Ed_C", n(2)}}, item("M15"));
    Answer("Form146", I{{"Ed_A", n(-9.2)}, {"Ed_B", n(4.2)}, {"Ed_C", n(4)}}, item("M13"));
    Answer("Form151",
           I{{"Ed_Ax", n(-4)}, {"Ed_Ay", n(4.2)}, {"Ed_Bx", n(0)}, {"Ed_By", n(4.2)}, {"Ed_Cx", n(-2)}, {"Ed_Cy", n(6.2)}},
           [&] { graph.M14Click(&graph); });
    // x² + y² - 10.4x - 8.4y = -40.68: centre (5.2, 4.2), radius 2.
    Answer("Form153", I{{"Ed_A", n(-10.4)}, {"Ed_B", n(-8.4)}, {"Ed_C", n(-40.68)}}, item("N561"));
    Answer("Form147", I{{"Ed_A", n(12.4)}, {"Ed_B", n(4.2)}, {"Ed_C", n(3)}, {"Ed_D", n(1.5)}, {"Ed_Dreh", n(0)}},
           item("M22"));
    // Third row: circle segment, arc and section of radius 3 about centres at
    // y = -3.1, triangle, rectangle.
    Answer("Form155", I{{"Ed_A", n(-16.4)}, {"Ed_B", n(-3.1)}, {"Ed_D", n(3)}, {"Ed_C", n(150)}}, item("M19"), true);
    Answer("Form165", I{{"Ed_A", n(-9.2)}, {"Ed_B", n(-3.1)}, {"Ed_D", n(3)}, {"Ed_C", n(120)}}, item("M20"));
    Answer("Form150", I{{"Ed_A", n(-2)}, {"Ed_B", n(-3.1)}, {"Ed_D", n(3)}, {"Ed_C", n(90)}},
           [&] { graph.x1Click(&graph); }, true);
    Answer("Form142",
           I{{"Ed_A", n(2.7)}, {"Ed_B", n(-3.1)}, {"Ed_C", n(7.7)}, {"Ed_D", n(-3.1)}, {"Ed_E", n(5.2)}, {"Ed_F", n(0.9)}},
           item("M10"));
    Answer("Form141", I{{"Ed_A", n(9.9)}, {"Ed_B", n(-3.1)}, {"Ed_C", n(14.9)}, {"Ed_D", n(0.9)}, {"Ed_Dreh", n(0)}},
           item("M9"));
    // Fourth row: regular polygon, polygon, polyline, series of lines, series of arrows.
    Answer("Form143", I{{"Ed_A", n(-16.4)}, {"Ed_B", n(-6.2)}, {"Ed_C", n(6)}, {"Ed_D", n(2.2)}},
           [&] { graph.Regularpolygon1Click(&graph); });
    AnswerSeries("Form164", {{-11.7, -8}, {-6.7, -8}, {-7.7, -4.4}, {-10.7, -4.4}}, item("Polygon3"));
    AnswerSeries("Form145", {{-4.5, -8}, {-2, -4.4}, {0.5, -8}}, item("Polylinie2"));
    AnswerSeries("Form144", {{2.7, -8, 7.7, -8}, {2.7, -6.8, 7.7, -5.6}, {2.7, -4.4, 7.7, -4.4}}, item("Linienfolge1"));
    {
        // The series of arrows and of points have no visible menu item: they
        // are set as an object file leaves them, the next repaint draws them.
        BeginNewObject(kKindPFO);
        TPfeilfolge& arrows = ObjectsPFO[0];
        const double ends[2][4] = {{9.9, -8, 14.9, -8}, {9.9, -6.8, 13.9, -4.8}};
        for (int k = 0; k < 2; ++k) {
            arrows.X1[k] = arrows.StartPickerX[k] = ends[k][0];
            arrows.Y1[k] = arrows.StartPickerY[k] = ends[k][1];
            arrows.X2[k] = arrows.EndPickerX[k] = ends[k][2];
            arrows.Y2[k] = arrows.EndPickerY[k] = ends[k][3];
        }
        arrows.LastSegmentIndex = 1;
        arrows.PenWidth = 1;
        arrows.HeadFilled = 1;
        arrows.FillColor = 0x0000FF;
        ObjectNames->append(ObjectEntry(kKindPFO, 0));
        // Fifth row: series of points.
        BeginNewObject(kKindPUF);
        TPunktFolge& points = ObjectsPUF[0];
        for (int k = 0; k < 5; ++k) {
            points.PointsX[k] = points.PointPickerX[k] = -18.4 + k;
            points.PointsY[k] = points.PointPickerY[k] = -12.4 + 0.5 * k;
        }
        points.CountOfPoints = 5;
        points.PointSize = 3;
        points.PenWidth = 1;
        points.Filled = 1;
        points.FillColor = 0x00FF00;
        ObjectNames->append(ObjectEntry(kKindPUF, 0));
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    }
    // Fifth row: text line and text field.
    Answer("Form149", I{{"Ed_A", n(-11.7)}, {"Ed_B", n(-10.5)}, {"Ed_Text", QStringLiteral("A text line")}},
           item("Textzeile2"));
    Answer("Form156",
           I{{"Ed_A", n(-4.5)}, {"Ed_B", n(-10)}, {"Memo_Text", QStringLiteral("A text field\nof three\nlines")}},
           item("Textfeld2"));
}

struct Probe {
    const char* kind;
    double x, y;
    bool ink;   // drawn there, or left white
};

// Points on every object, and a few beside them that must stay white.
const Probe kProbes[] = {
    {"GVE", -12.8, 10, true},     {"GVE", -12.8, -12, true},    {"BVE", -5.6, 10, true},
    {"BVE", 1.6, -12, true},      {"BVE", -2, -13.5, false},    {"GPE", 8.8, -12, true},
    {"GPE", 8.8, 10, true},       {"GTE", -14, 6.8, true},      {"GTE", 14, 6.8, true},
    {"GHE", -8, 1.6, true},       {"BHO", -8, -3.6, true},      {"BHO", 4, -8.8, true},
    {"BHO", -12.2, -6.2, false},  {"PKT", -16.4, 9.4, true},    {"GSE", -9.2, 9.4, true},
    {"STR", -2, 9.4, true},       {"PFE", 5.2, 9.4, true},      {"PFD", 12.4, 9.4, true},
    {"KRE", -14.4, 4.2, true},    {"KRE", -16.4, 4.2, false},   {"KRV", -7.2, 4.2, true},
    {"KDP", -2, 2.2, true},       {"KDP", -2, 4.2, false},      {"KKO", 7.2, 4.2, true},
    {"KKO", 5.2, 6.2, true},      {"ELL", 12.4, 5.7, true},     {"ELL", 12.4, 4.2, false},
    {"KRS", -16.4, -0.1, true},   {"KRB", -9.2, -0.1, true},    {"KRB", -9.2, -1.2, false},
    {"KRA", -2, -0.1, true},      {"DRE", 5.2, -3.1, true},     {"DRE", 3.95, -1.1, true},
    {"DRE", 5.2, -1.5, false},    {"REC", 9.9, -3.1, true},     {"REC", 14.9, 0.9, true},
    {"VIE", -14.2, -6.2, true},   {"VIE", -16.4, -6.2, false},  {"PLY", -9.2, -8, true},
    {"PLY", -11.2, -6.2, true},   {"POL", -3.25, -6.2, true},   {"POL", -2, -8, false},
    {"LFO", 5.2, -8, true},       {"LFO", 5.2, -6.2, true},     {"PFO", 12.4, -8, true},
    {"PFO", 11.9, -5.8, true},    {"PUF", -18.4, -12.4, true},  {"PUF", -14.4, -10.4, true},
};

// The filled figures show their blue brush inside.
const Probe kFills[] = {{"KRS", -16.4, -1, true}, {"KRA", -2, -1.5, true}, {"KRB", -9.2, -1, false}};

// Each text is written somewhere inside its cell.
struct Cell {
    const char* kind;
    double left, top, right, bottom;
};
const Cell kTextCells[] = {{"TEE", -12.5, -9.1, -5.9, -13.8}, {"TME", -5.3, -9.1, 1.3, -13.8}};

bool InkInCell(const Cell& c) {
    const int l = static_cast<int>(Round(ObjectPixelX(c.left))), r = static_cast<int>(Round(ObjectPixelX(c.right)));
    const int t = static_cast<int>(Round(ObjectPixelY(c.top))), b = static_cast<int>(Round(ObjectPixelY(c.bottom)));
    for (int x = l; x <= r; ++x)
        for (int y = t; y <= b; ++y)
            if ((GraphObjectLayer->Canvas().Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}

void ExpectEveryKindDrawn() {
    for (const Probe& p : kProbes)
        EXPECT_EQ(InkNear(p.x, p.y), p.ink) << p.kind << " at " << p.x << ", " << p.y;
    for (const Probe& p : kFills)
        EXPECT_EQ(LayerAt(p.x, p.y) == 0xFF0000, p.ink) << p.kind << " at " << p.x << ", " << p.y;
    for (const Cell& c : kTextCells) EXPECT_TRUE(InkInCell(c)) << c.kind;
}

TEST_F(EveryObjectKindTest, EveryKindIsDrawnInItsCellAndSurvivesTheObjectFile) {
    const QString first = folder_->Path() + QStringLiteral("/every-kind.obo");
    const QString second = folder_->Path() + QStringLiteral("/every-kind-again.obo");
    MessageBoxScript boxes;
    RunGraphWindow([&](GraphWindow& graph) {
        BuildEveryKind(graph);
        // One object of each kind, and nothing else.
        std::set<int> kinds;
        for (const QString& entry : *ObjectNames) {
            int kind = -1;
            std::int32_t index = -1;
            ASSERT_TRUE(ParseObjectEntry(entry, kind, index)) << entry.toStdString();
            EXPECT_EQ(index, 0) << entry.toStdString();
            kinds.insert(kind);
        }
        EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kObjectKindCount));
        EXPECT_EQ(ObjectNames->size(), kObjectKindCount);
        ExpectEveryKindDrawn();
        Snapshot(graph, QStringLiteral("every-object-kind"));

        DialogScript dialogs;
        dialogs.Save(first);
        Trigger(graph, "M_Objektdateispeichernunter");
        QFile saved(first);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        saved.close();

        // Cleared and repainted, the cells are white again.
        ClearAllObjects(true);
        graph.UpdateObjectCommands(-1);
        for (const Probe& p : kProbes) EXPECT_FALSE(InkNear(p.x, p.y)) << p.kind;

        dialogs.Open(first);
        Trigger(graph, "M_Objekteladen");
        EXPECT_EQ(ObjectNames->size(), kObjectKindCount);
        ExpectEveryKindDrawn();
        Snapshot(graph, QStringLiteral("every-object-kind-loaded"));

        // Saved again, the loaded construction gives the same bytes.
        dialogs.Save(second);
        Trigger(graph, "M_Objektdateispeichernunter");
        QFile again(second);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_TRUE(again.readAll() == bytes);
    });
    // The construction closed was loaded from a file and not changed since:
    // closing asks nothing.
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv::test
