/*
 * Keeps one row of values for each plane geometry window and supplies the menus, edit handlers and
 * display rows these windows share. A form looks up its row by unit number, hands part of it to
 * the topic frame as the base is constructed, and keeps a copy for its own commands.
 * BuildStandardMenu fills the menu item pointers, so it has to run before EnableGraphLayouts,
 * which compares and switches those items. The free functions at the end keep no state and work on
 * the sender or the controls passed to them.
 */
#include "topics/geometry/PlaneGeometryFrame.h"

#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayouts.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr PrintCommand PrintPreview(TReportKind kind) { return {"Ausdrucken1", u"Print preview", ReportForm::Results, kind, 1}; }

// Only the windows built so far are listed.
constexpr PlaneGeometryWindowValues kWindows[] = {
    {68, u" Right-angled triangle", StatusMoment::FormCreate, 2910, PrintPreview(kReportRightTriangle), 16, false},
    {69, u" General triangle", StatusMoment::FormPaint, 2900, PrintPreview(kReportGeneralTriangle), 15, true},
    {70, u" Ellipse - Regular polygon", StatusMoment::FormPaint, 3000, PrintPreview(kReportEllipsePolygon), 17, true},
    {71, u" Angles and triangles in a circle", StatusMoment::FormCreate, 3200, PrintPreview(kNoReport), 20, true},
    {96, u" Polygons", StatusMoment::FormCreate, 3410,
     {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportPolygons, 2}, 22, false},
    {99, u" Affine maps", StatusMoment::FormActivate, 3400, {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportAffineMap, 2}, 21, true},
    {74, u" Quadrilateral", StatusMoment::FormCreate, 3020, PrintPreview(kReportQuadrilateral), 19, true},
    {76, u" Circular segment - Circular section", StatusMoment::FormPaint, 3010, PrintPreview(kReportCircleParts), 18, true},
    {88, u" Coordinate systems - Euler's triangle", StatusMoment::FormPaint, 4100, PrintPreview(kReportCoordinateSystems), -1, false},
};

// A window not in the table has no print command.
constexpr PlaneGeometryWindowValues kUnlisted{0, u"", StatusMoment::FormPaint, 0, PrintPreview(kNoReport), -1, false};

// Never fails: an unknown number gives kUnlisted. Either way the reference is to static storage,
// which FamilyValues relies on.
const PlaneGeometryWindowValues& RowOf(int unit) {
    const PlaneGeometryWindowValues* row = FindPlaneGeometryWindow(unit);
    return row ? *row : kUnlisted;
}

// The family's part of the frame's record; a window writes its status text
// in FormCreate itself.
TopicFrameValues FamilyValues(const PlaneGeometryWindowValues& row) {
    // The print span points at the command inside the row and copies nothing, so the row must
    // outlive every use of the span. Passing a temporary row here would leave it dangling. A row
    // with kNoReport, such as window 71, gives an empty span.
    return {.Unit = row.Unit,
            .StatusText = row.StatusText,
            .StatusWritten = row.StatusWritten,
            .HelpContext = row.HelpContext,
            .Print = row.Print.Kind == kNoReport ? std::span<const PrintCommand>() : std::span(&row.Print, 1),
            .Menu = {.Print = "Drucken1"}};
}

}  // namespace

const PlaneGeometryWindowValues* FindPlaneGeometryWindow(int unit) {
    // The rows are not sorted by number (99 stands before 74), so the search is linear and the
    // first match counts.
    for (const PlaneGeometryWindowValues& v : kWindows) {
        if (v.Unit == unit) return &v;
    }
    return nullptr;
}

// The base is constructed before values_, so the row is looked up a second time here; the member
// cannot be read yet.
PlaneGeometryForm::PlaneGeometryForm(QWidget* parent, int unit)
    : TopicFrame(parent, FamilyValues(RowOf(unit))), values_(RowOf(unit)) {}

void PlaneGeometryForm::BuildStandardMenu(const QString& examplesCaption, const QString& examplesIICaption,
                                          const std::function<void(MainMenu*)>& addMenus) {
    FrameMenu menu;
    // Captures the captions and addMenus by reference, so it may be called only while
    // BuildStandardMenu is still running.
    menu.AddMenus = [&](MainMenu* bar) {
        std::tie(Beispiele1, BeispieleII1) = AddExampleMenus(bar, examplesCaption, examplesIICaption);
        // This handler runs on later clicks, when the locals are gone, and therefore captures
        // nothing but the window.
        const std::vector<MenuItem*> layouts = AddLayoutItems(
            BeispieleII1, kGraphLayoutItemNames, [this](QObject* Sender) { GraphLayout11Click(Sender); });
        // The array has four places, so the list must not be longer. With a shorter one the
        // remaining places stay null, which EnableGraphLayouts allows for.
        std::copy(layouts.begin(), layouts.end(), GraphLayouts.begin());
        if (addMenus) addMenus(bar);
    };
    BuildFrameMenu(menu);
    // Stays null for a window without a print command.
    if (!PrintItems.empty()) Ausdrucken1 = PrintItems.front();
}

void PlaneGeometryForm::EnableGraphLayouts() {
    // The layouts exist for the windows the layout table lists; it finds a
    // window's items through its form variable, so this runs once that is set.
    const auto lists = [this](const GraphLayoutTopic& t) { return t.items && t.items()[0] == GraphLayouts[0]; };
    // A window counts as listed when the first item of some table entry is the very object in
    // GraphLayouts[0].
    const bool listed = std::ranges::any_of(GraphLayoutTopics(), lists);
    for (MenuItem* item : GraphLayouts) {
        if (item) item->SetEnabled(listed);
    }
}

void PlaneGeometryForm::GraphLayout11Click(QObject* Sender) {
    ApplyGraphLayout(Sender);
    if (values_.RestoreStyleAfterLayout) RestoreTopicStyle();
}

void MeasureEditEnter(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) {
        SetEditMasks({edit}, QString::fromUtf16(kMeasureEditMask));
        edit->selectAll();
    }
}

// A null graphButton is allowed, for a window that has none to disable.
void MeasureEditClick(QObject* Sender, QWidget* graphButton) {
    SelectAllMaskEditWithMask(Sender);
    if (graphButton) graphButton->setEnabled(false);
}

void MeasureEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbersOrClear({edit});
}

void CoordinateEditClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void CoordinateEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void BuildTriangleDisplayRows(GroupBox* group, const TriangleDisplayRows& rows, std::array<Image*, 8>& previews,
                              const std::array<CheckBox**, 7>& boxes) {
    // Names, captions and `boxes` share one index, so a change of order has to be made in all
    // three.
    static constexpr const char* kBoxNames[] = {"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H", "Chb_M", "Chb_Ankreise"};
    static constexpr const char* kBoxCaptions[] = {"Bisectors", "Medians",       "Incircle", "Circumcircle",
                                                   "Altitudes", "Perpendiculars", "Excircles"};
    const char* previewNames[] = {"Image1", "Image2", "Image3", "Image4",
                                  "Image5", "Image6", "Image7", rows.lastPreviewName};
    for (int k = 0; k < 8; ++k) {
        // With a row height of 20, row 2 has top 60: its sample stands at 63 and its box at 58,
        // which centres both on about the same line.
        const int top = 20 + rows.rowHeight * k;
        previews[static_cast<std::size_t>(k)] = Make<Image>(group, previewNames[k], {rows.width - 52, top + 3, 42, 12});
        // Row 0 is the triangle itself and has no box, so row k fills boxes[k - 1]. Each entry
        // must point to a valid CheckBox pointer, as it is written through unchecked.
        if (k == 0) continue;
        *boxes[static_cast<std::size_t>(k - 1)] = Make<CheckBox>(group, kBoxNames[k - 1], {8, top - 2, rows.boxWidth, 20},
                                                                 QString::fromLatin1(kBoxCaptions[k - 1]));
    }
}

void MoveOnEnter(QObject* Sender, std::uint16_t& key, const std::vector<QWidget*>& group, bool consume) {
    auto* from = qobject_cast<QWidget*>(Sender);
    if (key != 13 || !from || group.empty()) return;
    // Only the ends of the group matter here: from any other edit SelectNext decides the target,
    // whatever the order inside the vector.
    if (from == group.back()) group.front()->setFocus(Qt::TabFocusReason);
    else if (auto* form = dynamic_cast<Form*>(from->window())) form->SelectNext(from);
    // Reached for every Enter that passed the first test, even if the sender's window is no Form
    // and the focus stays.
    if (consume) key = 0;
}


}  // namespace kv
