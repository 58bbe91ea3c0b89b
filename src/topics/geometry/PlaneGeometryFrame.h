// The family of the plane geometry topic windows on the topic frame
// (core/forms/TopicFrame.h), which gives them the window shape, the standard
// menu with "Print preview", closing on Esc and releasing on close, the
// status text and the focus of the top panel. The family adds the values
// that differ per window, the examples menus with the graph layouts, the
// two kinds of number edits, and the hand-off of a figure to the 2D graph
// window.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/forms/ReportKind.h"
#include "core/forms/TopicFrame.h"
#include "graph2d/window/GraphHandOff.h"

namespace kv {

class CheckBox;
class GroupBox;

// When a window writes its topic text into the main window's status bar.
using StatusTextMoment = StatusMoment;

struct PlaneGeometryWindowValues {
    int Unit;                        // the window's number: EllipsePolygonWindow is 70, its colour ini section "U70"
    const char16_t* StatusText;      // begins with one blank
    StatusMoment StatusWritten;
    int HelpContext;
    PrintCommand Print;              // "Print preview"
    int GraphStyleIndex;             // -1: the window has no graph
    bool RestoreStyleAfterLayout;    // the layouts end with RestoreTopicStyle
};

// The values of window `unit`; nullptr for a window not in the table.
const PlaneGeometryWindowValues* FindPlaneGeometryWindow(int unit);

class PlaneGeometryForm : public TopicFrame {
public:
    PlaneGeometryForm(QWidget* parent, int unit);

    const PlaneGeometryWindowValues& Values() const { return values_; }

    // The family's menu items; a window adds its examples to Beispiele1.
    MenuItem* Beispiele1 = nullptr;
    MenuItem* BeispieleII1 = nullptr;
    std::array<MenuItem*, 4> GraphLayouts{};   // GraphLayout11 .. GraphLayout41
    MenuItem*& Drucken1 = PrintMenu;           // "&Print"
    MenuItem* Ausdrucken1 = nullptr;           // "Print preview"

    // --- the family's commands ------------------------------------------------------
    void Drucken1Click(QObject* Sender) { PrintCommandClick(Sender); }
    void GraphLayout11Click(QObject* Sender);

protected:
    // Builds the standard menu into the window's menu members, with its
    // handlers bound; the caption of the first examples menu differs between
    // windows. addMenus adds a window's own menus after the examples.
    void BuildStandardMenu(const QString& examplesCaption = QStringLiteral("&Examples I"),
                           const QString& examplesIICaption = QStringLiteral("E&xamples II"),
                           const std::function<void(MainMenu*)>& addMenus = {});
    // Sizes the window and makes its two panels in the topic face colour: the
    // top panel fills the client area above the bottom panel.
    void BuildPanels(int width, int topHeight, int bottomHeight, Panel*& top, Panel*& bottom) {
        BuildTopAndBottomPanels(top, bottom, width, topHeight, bottomHeight);
    }
    // Enables the graph layout items when the layout table knows the window;
    // called from FormCreate, when the form variable is set.
    void EnableGraphLayouts();

private:
    PlaneGeometryWindowValues values_;
};

// --- number edits ----------------------------------------------------------------------

// The mask of measure edits while they are entered (comma or point by DecimalComma).
inline constexpr char16_t kMeasureEditMask[] = u"999999,999;1; ";

// Measure edits: on entering they get the measure mask and their whole text
// is selected; a click selects all (an empty edit gets a mask first) and
// disables the graph button, since the results no longer match the inputs;
// on leaving a value that aligns to zero empties the edit.
void MeasureEditEnter(QObject* Sender);
void MeasureEditClick(QObject* Sender, QWidget* graphButton);
void MeasureEditExit(QObject* Sender);
// Coordinate edits: a click selects all; on leaving the number is aligned.
void CoordinateEditClick(QObject* Sender);
void CoordinateEditExit(QObject* Sender);
// Enter in an edit of a group: the focus moves to the next control in tab
// order; from the last edit of the group back to the first. The key is
// consumed when `consume` is set.
void MoveOnEnter(QObject* Sender, std::uint16_t& key, const std::vector<QWidget*>& group, bool consume = true);

// --- the triangle windows' display group ----------------------------------------------

// Where the rows of a triangle window's display group stand.
struct TriangleDisplayRows {
    int width;          // of the group
    int rowHeight;      // from one row to the next
    int boxWidth;       // of a check box
    const char* lastPreviewName;   // the name of the excircles' pen sample
};

// The eight pen samples of a triangle window's display group (the triangle,
// then one per special line) and, from the second row on, the seven boxes
// "Bisectors" .. "Excircles" beside them.
void BuildTriangleDisplayRows(GroupBox* group, const TriangleDisplayRows& rows, std::array<Image*, 8>& previews,
                              const std::array<CheckBox**, 7>& boxes);

}  // namespace kv
