// Columns of the surfaces' value table. Every text is what the table window
// holds when the report form is made; the report computes nothing.
#include "topics/forms3d/SurfaceValueLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/forms3d/SurfaceValueTable.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/SurfaceValuesWindow.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"

namespace kv {

namespace {

constexpr int kFunctionLineSize = 12;

}  // namespace

// Fills the three work lists that the columns below print from. The page itself is not needed, and
// the result is true even if there was nothing to copy.
bool SurfaceValueLines(ReportSurface&) {
    // Appends to the list without clearing it first. A table column that does not exist adds
    // nothing.
    const auto copy = [](const std::unique_ptr<QStringList>& from, QStringList& to) {
        if (from) to << *from;
    };
    copy(ParamSurfaceValueArgs1, *ReportList1);
    copy(ParamSurfaceValueArgs2, *ReportList2);
    copy(ParamSurfaceValues, *ReportList3);
    return true;
}

// Explicit surfaces come first and parametric ones second, so with both windows open the
// parametric texts replace those of labels 1, 6 and 7.
void SurfaceValuesHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelFontSize(31, kFunctionLineSize);
    // Without the value window the formula is empty and label 31 shows just the function's name.
    const QString formula = gSurfaceValuesWindow ? Trim(gSurfaceValuesWindow->Ed_Formel->Text()) : QString();
    if (gExplicitSurfacesWindow) {
        page.SetLabelText(1, QStringLiteral(" Surface in explicit form"));
        page.SetLabelText(31, QStringLiteral("z = f(x,y) = ") + formula);
        page.SetLabelText(6, QStringLiteral("X-Value "));
        page.SetLabelText(7, QStringLiteral("Y-Value "));
        page.SetLabelText(8, QStringLiteral("Z-Value "));
    }
    if (gParametricSurfacesWindow) {
        static constexpr const char16_t* kHeads[3][2] = {
            {u" x(u,v) = ", u"x-value "}, {u" y(u,v) = ", u"y-value "}, {u" z(u,v) = ", u"z-value "}};
        page.SetLabelText(1, QStringLiteral(" Surface in parametric form"));
        // The function number counts from 1 and the table from 0: 2 picks " y(u,v) = " and
        // "y-value ". With a number outside 1 to 3, labels 31 and 8 keep the text they had.
        if (ParamSurfaceValueFunction >= 1 && ParamSurfaceValueFunction <= 3) {
            const auto& head = kHeads[ParamSurfaceValueFunction - 1];
            page.SetLabelText(31, QString::fromUtf16(head[0]) + formula);
            page.SetLabelText(8, QString::fromUtf16(head[1]));
        }
        page.SetLabelText(6, QStringLiteral("u-value "));
        page.SetLabelText(7, QStringLiteral("v-value "));
    }
    // Both sets are given in full, so the visible labels do not depend on what was switched on
    // before.
    page.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31}, true);
    page.SetLabelsEnabled({9, 10, 33, 32, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Surfaces: function values (Form182)";

bool Printed() { return ReportTopic == kReportSurfaceValues; }

// Depends on the value window being there, not on the report's number, as the texts to copy belong
// to its table.
const ReportRegistration kBlock{ContentBlock{kTopic, 240, [] { return IsFormAssigned(gSurfaceValuesWindow); }, &SurfaceValueLines}};
// The list getter is nullptr because the rows are counted by the first work list, not by a list
// box.
const ReportRegistration kKind{
    ResultsReportKind{kReportSurfaceValues, RowSource::WorkList1, nullptr, &SurfaceValuesHeader, nullptr}};
// The first column is tied to the window, the other two to the report's number.
const ReportRegistration kColumn1{
    CellRow{kTopic, DetailColumn::Column1, 30, [] { return IsFormAssigned(gSurfaceValuesWindow); }, &WorkList<&ReportList1>}};
// The work list is named by the address of its pointer, so the list is looked up when a row is
// printed.
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 40, &Printed, &WorkList<&ReportList2>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 20, &Printed, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
