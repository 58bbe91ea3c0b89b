// The frame every plane geometry topic window shares: the values that differ
// per window, the standard menu (close, examples, graph layouts, print, help),
// closing on Esc and releasing on close, the topic text in the main window's
// status bar, the two kinds of number edits, and the hand-off of a figure to
// the 2D graph window.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/forms/ReportKind.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/ui/Form.h"

namespace kv {

class CheckBox;
class GroupBox;
class Image;
class MainMenu;
class MaskEdit;
class MenuItem;
class Panel;

// When a window writes its topic text into the main window's status bar.
enum class StatusTextMoment : std::uint8_t { FormCreate, FormPaint, FormActivate };

struct PlaneGeometryWindowValues {
    int Unit;                        // the window's number: TForm70 is 70, its colour ini section "U70"
    const char16_t* StatusText;      // begins with one blank
    StatusTextMoment StatusWritten;
    int HelpContext;
    TReportKind ReportKind;          // 0: no print preview
    std::uint8_t Report;             // the report of the report form: 1 or 2
    int GraphStyleIndex;             // -1: the window has no graph
    bool RestoreStyleAfterLayout;    // the layouts end with RestoreTopicStyle
};

// The values of window `unit`; nullptr for a window not in the table.
const PlaneGeometryWindowValues* FindPlaneGeometryWindow(int unit);

// The items of the standard menu; a window adds its examples to Beispiele1.
struct PlaneGeometryMenu {
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Beenden1 = nullptr;
    MenuItem* Beispiele1 = nullptr;
    MenuItem* BeispieleII1 = nullptr;
    std::array<MenuItem*, 4> GraphLayouts{};   // GraphLayout11 .. GraphLayout41
    MenuItem* Drucken1 = nullptr;              // "&Print"
    MenuItem* Ausdrucken1 = nullptr;           // "Print preview"
    MenuItem* N2 = nullptr;
    MenuItem* InZwischenablagekopieren1 = nullptr;
    MenuItem* Fensterausdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
};

class PlaneGeometryForm : public Form, public PlaneGeometryMenu {
public:
    PlaneGeometryForm(QWidget* parent, int unit);

    const PlaneGeometryWindowValues& Values() const { return values_; }

    // --- the standard commands ----------------------------------------------------
    void Beenden1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void GraphLayout11Click(QObject* Sender);
    void InZwischenablagekopieren1Click(QObject* Sender);
    void Fensterausdrucken1Click(QObject* Sender);

    // Writes the window's topic text into panel 1 of the main window's status bar.
    void WriteStatusText() const;

protected:
    // Builds the standard menu into the window's menu members, with its
    // handlers bound; the caption of the first examples menu differs between
    // windows.
    void BuildStandardMenu(const QString& examplesCaption = QStringLiteral("&Examples I"),
                                        const QString& examplesIICaption = QStringLiteral("E&xamples II"));
    // Sizes the window and makes its two panels in the topic face colour: the
    // top panel fills the client area above the bottom panel.
    void BuildPanels(int width, int topHeight, int bottomHeight, Panel*& top, Panel*& bottom);
    // Enables the graph layout items when the layout table knows the window;
    // called from FormCreate, when the form variable is set.
    void EnableGraphLayouts();
    // The panel that takes the focus when the window is activated.
    virtual QWidget* TopPanel() const = 0;
    // Gives the top panel the focus when it can take it.
    void FocusTopPanel() const;

    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    PlaneGeometryWindowValues values_;
    std::array<MenuItem*, 4> layoutItems_{};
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
