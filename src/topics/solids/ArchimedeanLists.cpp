// The printed point tables of "Archimedean solids" and "Special Polyhedrons":
// the name of the chosen solid as the title, then every line of the window's
// point list split at its tabs into the columns point, X, Y and Z (the list's
// own first line is the heading row); the report computes nothing.
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "reports/ReportBands.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/solids/ArchimedeanSolidsWindow.h"
#include "topics/solids/JohnsonPolyhedraWindow.h"

namespace kv {

namespace {

// The content block and its column rows carry the same name string, so both use this constant.
constexpr const char* kArchimedean = "Archimedean solids (Form314)";
constexpr const char* kSpecial = "Special Polyhedrons (Form315)";

// Takes the list as it stands at the moment of printing, heading and empty line included. The
// column registrations below read ReportList2 to ReportList5 for point, X, Y and Z.
bool PointTable(const PolyhedronListForm& window) {
    SplitIntoFourColumns(window.ListBox3->Items().ToStringList());
    return true;
}

// With nothing selected ItemIndex is negative, and the result is an empty string instead of an
// access outside the list.
QString Selected(ListBox* list) {
    const int k = list->ItemIndex();
    return k >= 0 && k < list->Items().Count() ? list->Items()[k] : QString();
}

// The header copes with a window that does not exist: the title is then empty.
void ArchimedeanHeader(ReportSurface& page) {
    PointTableHeader(page, gArchimedeanSolidsWindow ? Selected(gArchimedeanSolidsWindow->ListBox1) : QString());
}

// The window has two lists of solids, and the checked radio button tells which one holds the
// choice. Without a window or a checked button the title stays empty.
void SpecialHeader(ReportSurface& page) {
    QString title;
    if (gJohnsonPolyhedraWindow && gJohnsonPolyhedraWindow->RadioButton1->Checked()) title = Selected(gJohnsonPolyhedraWindow->ListBox1);
    else if (gJohnsonPolyhedraWindow && gJohnsonPolyhedraWindow->RadioButton2->Checked()) title = Selected(gJohnsonPolyhedraWindow->ListBox2);
    PointTableHeader(page, title);
}

// These two tests guard the content blocks, whose lambdas dereference the window pointers without
// checking them.
bool ArchimedeanOpen() { return IsFormAssigned(gArchimedeanSolidsWindow); }
bool SpecialOpen() { return IsFormAssigned(gJohnsonPolyhedraWindow); }

// PointTable needs a living window, so ArchimedeanOpen has to hold before the lambda runs.
const ReportRegistration kArchimedeanBlock{
    ContentBlock{kArchimedean, 12, &ArchimedeanOpen, [](ReportSurface&) { return PointTable(*gArchimedeanSolidsWindow); }}};
const ReportRegistration kSpecialBlock{
    ContentBlock{kSpecial, 14, &SpecialOpen, [](ReportSurface&) { return PointTable(*gJohnsonPolyhedraWindow); }}};
// The kind given here is the value that the column conditions below compare with ReportTopic,
// which keeps the cells of the two reports apart.
const ReportRegistration kArchimedeanKind{
    ResultsReportKind{kReportArchimedeanSolids, RowSource::WorkList2, nullptr, &ArchimedeanHeader, nullptr}};
const ReportRegistration kSpecialKind{
    ResultsReportKind{kReportSpecialPolyhedra, RowSource::WorkList2, nullptr, &SpecialHeader, nullptr}};

// Column 1 asks for both the open window and the matching topic. Both windows fill the same
// ReportList2, so the topic decides whose row applies when both are open.
const ReportRegistration kArchimedeanColumn1{CellRow{kArchimedean, DetailColumn::Column1, 42,
                                                     [] { return ArchimedeanOpen() && ReportTopic == kReportArchimedeanSolids; },
                                                     &WorkList<&ReportList2>}};
const ReportRegistration kSpecialColumn1{CellRow{kSpecial, DetailColumn::Column1, 44,
                                                 [] { return SpecialOpen() && ReportTopic == kReportSpecialPolyhedra; },
                                                 &WorkList<&ReportList2>}};
// Column 2 tests the window alone. With both windows open both rows apply, but they read the same
// ReportList3 and so yield the same text.
const ReportRegistration kArchimedeanColumn2{
    CellRow{kArchimedean, DetailColumn::Column2, 22, &ArchimedeanOpen, &WorkList<&ReportList3>}};
const ReportRegistration kSpecialColumn2{CellRow{kSpecial, DetailColumn::Column2, 24, &SpecialOpen, &WorkList<&ReportList3>}};
// Columns 3 and 4 test the topic alone; they read the work lists and never touch the window.
const ReportRegistration kArchimedeanColumn3{CellRow{kArchimedean, DetailColumn::Column3, 4,
                                                     [] { return ReportTopic == kReportArchimedeanSolids; },
                                                     &WorkList<&ReportList4>}};
const ReportRegistration kSpecialColumn3{CellRow{kSpecial, DetailColumn::Column3, 6,
                                                 [] { return ReportTopic == kReportSpecialPolyhedra; },
                                                 &WorkList<&ReportList4>}};
// The fourth part of each split line, the Z value, comes from ReportList5.
const ReportRegistration kArchimedeanColumn4{CellRow{kArchimedean, DetailColumn::Column4, 12,
                                                     [] { return ReportTopic == kReportArchimedeanSolids; },
                                                     &WorkList<&ReportList5>}};
const ReportRegistration kSpecialColumn4{CellRow{kSpecial, DetailColumn::Column4, 13,
                                                 [] { return ReportTopic == kReportSpecialPolyhedra; },
                                                 &WorkList<&ReportList5>}};

}  // namespace

}  // namespace kv
