// A construction holding an object of every kind, each in its own cell of a
// grid over the plot, made from the graph window's menus through the kinds'
// dialogs: every kind is drawn where it was put, the construction goes through
// the object file and back byte for byte, and the loaded one draws the same.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <set>
#include <vector>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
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

// The grid: five columns of eight units centred on -16, -8, 0, 8 and 16,
// five rows between the heights 12, 5.5, 0, -5.5, -11 and -16. The kinds
// drawn across the whole plot lie on the borders between the cells: the
// vertical ones at x = -12, -4, 4, 12, the horizontal ones at y = 5.5, 0,
// -5.5, -11.
void BuildEveryKind(TForm2& graph) {
    const auto item = [&](const char* name) { return [&graph, name] { Trigger(graph, name); }; };
    using I = Inputs;
    const auto n = [](double v) { return QString::number(v); };
    // Lines and ranges on the cell borders.
    Answer("Form137", I{{"Ed_A", n(-12)}}, item("M4"));
    Answer("Form160", I{{"Ed_A", n(-4)}, {"Ed_B", n(4)}}, item("Verticalrange1"));
    Answer("Form135", I{{"Ed_A", n(12)}, {"Ed_B", n(-14)}, {"Ed_C", n(12)}, {"Ed_D", n(10)}}, item("M1"));
    // The slope form has no visible menu item; its command runs all the same.
    Answer("Form139", I{{"Ed_A", n(0)}, {"Ed_B", n(5.5)}}, [&] { graph.M2Click(&graph); });
    Answer("Form136", I{{"Ed_A", n(0)}}, item("M3"));
    Answer("Form140", I{{"Ed_A", n(-5.5)}, {"Ed_B", n(-11)}}, item("HorizontalRange1"));
    // First row: point, line, line segment, arrow, double arrow.
    Answer("Form148", I{{"Ed_A", n(-16)}, {"Ed_B", n(8.75)}}, item("M23"));
    Answer("Form138", I{{"Ed_A", n(-10.5)}, {"Ed_B", n(7.5)}, {"Ed_C", n(-5.5)}, {"Ed_D", n(10)}}, item("M6"));
    Answer("Form161", I{{"Ed_A", n(-2.5)}, {"Ed_B", n(7.5)}, {"Ed_C", n(2.5)}, {"Ed_D", n(10)}}, item("M7"));
    Answer("Form154", I{{"Ed_A", n(5.5)}, {"Ed_B", n(7.5)}, {"Ed_C", n(10.5)}, {"Ed_D", n(10)}}, item("M25"));
    Answer("Form163", I{{"Ed_A", n(13.5)}, {"Ed_B", n(7.5)}, {"Ed_C", n(18.5)}, {"Ed_D", n(10)}}, item("M26"));
    // Second row: the four circles and the ellipse, all about y = 2.5.
    Answer("Form152", I{{"Ed_A", n(-16)}, {"Ed_B", n(2.5)}, {"Ed_C", n(2)}}, item("M15"));
    Answer("Form146", I{{"Ed_A", n(-8)}, {"Ed_B", n(2.5)}, {"Ed_C", n(4)}}, item("M13"));
    Answer("Form151",
           I{{"Ed_Ax", n(-2)}, {"Ed_Ay", n(2.5)}, {"Ed_Bx", n(2)}, {"Ed_By", n(2.5)}, {"Ed_Cx", n(0)}, {"Ed_Cy", n(4.5)}},
           [&] { graph.M14Click(&graph); });
    // x² + y² - 16x - 5y = -66.25: centre (8, 2.5), radius 2.
    Answer("Form153", I{{"Ed_A", n(-16)}, {"Ed_B", n(-5)}, {"Ed_C", n(-66.25)}}, item("N561"));
    Answer("Form147", I{{"Ed_A", n(16)}, {"Ed_B", n(2.5)}, {"Ed_C", n(3)}, {"Ed_D", n(1.5)}, {"Ed_Dreh", n(0)}},
           item("M22"));
    // Third row: circle segment, arc and section about centres at y = -4.75,
    // triangle, rectangle.
    Answer("Form155", I{{"Ed_A", n(-16)}, {"Ed_B", n(-4.75)}, {"Ed_D", n(3.5)}, {"Ed_C", n(150)}}, item("M19"), true);
    Answer("Form165", I{{"Ed_A", n(-8)}, {"Ed_B", n(-4.75)}, {"Ed_D", n(3.5)}, {"Ed_C", n(120)}}, item("M20"));
    Answer("Form150", I{{"Ed_A", n(0)}, {"Ed_B", n(-4.75)}, {"Ed_D", n(3.5)}, {"Ed_C", n(90)}},
           [&] { graph.x1Click(&graph); }, true);
    Answer("Form142",
           I{{"Ed_A", n(5)}, {"Ed_B", n(-4.75)}, {"Ed_C", n(11)}, {"Ed_D", n(-4.75)}, {"Ed_E", n(8)}, {"Ed_F", n(-1)}},
           item("M10"));
    Answer("Form141", I{{"Ed_A", n(13)}, {"Ed_B", n(-4.5)}, {"Ed_C", n(19)}, {"Ed_D", n(-1)}, {"Ed_Dreh", n(0)}},
           item("M9"));
    // Fourth row: regular polygon, polygon, polyline, series of lines, series of arrows.
    Answer("Form143", I{{"Ed_A", n(-16)}, {"Ed_B", n(-8.25)}, {"Ed_C", n(6)}, {"Ed_D", n(2.2)}},
           [&] { graph.Regularpolygon1Click(&graph); });
    AnswerSeries("Form164", {{-10.5, -10}, {-5.5, -10}, {-6.5, -6.5}, {-9.5, -6.5}}, item("Polygon3"));
    AnswerSeries("Form145", {{-2.5, -10}, {0, -6.5}, {2.5, -10}}, item("Polylinie2"));
    AnswerSeries("Form144", {{5, -10, 11, -10}, {5, -8.5, 11, -7}, {5, -6.5, 11, -6.5}}, item("Linienfolge1"));
    {
        // The series of arrows and of points have no visible menu item: they
        // are set as an object file leaves them, the next repaint draws them.
        BeginNewObject(kKindPFO);
        TPfeilfolge& arrows = ObjectsPFO[0];
        const double ends[2][4] = {{13, -10, 19, -10}, {13, -8.5, 18, -6.5}};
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
            points.PointsX[k] = points.PointPickerX[k] = -18 + k;
            points.PointsY[k] = points.PointPickerY[k] = -14.5 + 0.5 * k;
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
    Answer("Form149", I{{"Ed_A", n(-10.5)}, {"Ed_B", n(-12.5)}, {"Ed_Text", QStringLiteral("A text line")}},
           item("Textzeile2"));
    Answer("Form156",
           I{{"Ed_A", n(-3)}, {"Ed_B", n(-12)}, {"Memo_Text", QStringLiteral("A text field\nof three\nlines")}},
           item("Textfeld2"));
}

struct Probe {
    const char* kind;
    double x, y;
    bool ink;   // drawn there, or left white
};

// Points on every object, and a few beside them that must stay white.
const Probe kProbes[] = {
    {"GVE", -12, 10, true},       {"GVE", -12, -14, true},      {"BVE", -4, 10, true},
    {"BVE", 4, -14, true},        {"BVE", 0, 5, false}  ,       {"GPE", 12, -14, true},
    {"GPE", 12, 10, true},        {"GTE", -14, 5.5, true},      {"GTE", 18, 5.5, true},
    {"GHE", -10, 0, true},        {"BHO", -10, -5.5, true},     {"BHO", 2, -11, true},
    {"BHO", -4.5, -8.25, false},  {"PKT", -16, 8.75, true},     {"GSE", -8, 8.75, true},
    {"STR", 0, 8.75, true},       {"PFE", 8, 8.75, true},       {"PFD", 16, 8.75, true},
    {"KRE", -14, 2.5, true},      {"KRE", -16, 2.5, false},     {"KRV", -6, 2.5, true},
    {"KDP", 0, 0.5, true},        {"KDP", 0, 2.5, false},       {"KKO", 10, 2.5, true},
    {"KKO", 8, 4.5, true},        {"ELL", 16, 4, true},         {"ELL", 16, 2.5, false},
    {"KRS", -16, -1.25, true},    {"KRB", -8, -1.25, true},     {"KRB", -8, -3, false},
    {"KRA", 0, -1.25, true},      {"DRE", 8, -4.75, true},      {"DRE", 6.5, -2.875, true},
    {"DRE", 8, -3, false},        {"REC", 13, -4.5, true},      {"REC", 19, -1, true},
    {"VIE", -13.8, -8.25, true},  {"VIE", -16, -8.25, false},   {"PLY", -8, -10, true},
    {"PLY", -10, -8.25, true},    {"POL", -1.25, -8.25, true},  {"POL", 0, -10, false},
    {"LFO", 8, -10, true},        {"LFO", 8, -7.75, true},      {"PFO", 16, -10, true},
    {"PFO", 15.5, -7.5, true},    {"PUF", -18, -14.5, true},    {"PUF", -14, -12.5, true},
};

// The filled figures show their blue brush inside.
const Probe kFills[] = {{"KRS", -16, -2.5, true}, {"KRA", 0, -3, true}, {"KRB", -8, -2.5, false}};

// Each text is written somewhere inside its cell.
struct Cell {
    const char* kind;
    double left, top, right, bottom;
};
const Cell kTextCells[] = {{"TEE", -11.8, -11.2, -4.2, -15.8}, {"TME", -3.8, -11.2, 3.8, -15.8}};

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
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([&](TForm2& graph) {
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
}

}  // namespace
}  // namespace kv::test
