// Texts of the correlation window as it shows them when the report form is
// made; the report computes nothing.
#include "topics/stochastics/CorrelationLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/stochastics/NormalDistributionLists.h"
#include "topics/stochastics/CorrelationWindow.h"

namespace kv {

namespace {

// Copies the texts in list order; a null list gives an empty result, so a list box that was never
// created adds no rows.
QStringList Items(const ListBox* list) {
    QStringList items;
    if (!list) return items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

// Dereferences the window without a check, so it may run only while the window exists; its
// registration pairs it with WindowOpen for that reason. The lists filled with << are appended to,
// not cleared first.
bool CorrelationLines(ReportSurface&) {
    *ReportList1 << Items(gCorrelationWindow->Lb_Koord);
    // The same coordinate items go in whole to ReportList1 and split to ReportList2 and
    // ReportList3, which feed the first two columns.
    SplitAtFirstTab(Items(gCorrelationWindow->Lb_Koord), *ReportList2, *ReportList3);
    *ReportList4 << Items(gCorrelationWindow->ListBox1);
    *ReportList5 << Items(gCorrelationWindow->ListBox2);
    // True even when the window's lists are empty.
    return true;
}

// Can run without the window: labels 8 and 9 then keep the text they had, and label 10 is switched
// off.
void CorrelationHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Correlation between measured values"));
    page.CentreLabel(1);
    page.SetLabelText(6, QStringLiteral("X "));
    page.SetLabelText(7, QStringLiteral("Y "));
    if (const CorrelationWindow* w = gCorrelationWindow) {
        page.SetLabelText(8, Trim(w->Ed_Formel1->Text()));
        page.SetLabelText(9, Trim(w->Ed_Formel2->Text()));
    }
    page.SetLabelsEnabled({6, 7, 8, 9, 10, 2, 4, 5}, true);
    // Must follow the call that enables the whole group, which includes label 10 and would
    // otherwise switch it on again.
    if (!(gCorrelationWindow && gCorrelationWindow->Chb_Zus2->Checked())) page.SetLabelsEnabled({10}, false);
    page.SetLabelsEnabled({31, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Correlation (Form304)";

bool WindowOpen() { return IsFormAssigned(gCorrelationWindow); }
bool Printed() { return ReportTopic == kReportCorrelation; }

// These constants do their work by being constructed at program start, and no code refers to them
// by name. The conditions are passed as functions, so the window and the topic are looked at when
// a condition is called, not at registration.
const ReportRegistration kBlock{ContentBlock{kTopic, 10, &WindowOpen, &CorrelationLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportCorrelation, RowSource::WorkList2, nullptr, &CorrelationHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 40,
                                          [] { return IsFormAssigned(gCorrelationWindow) && Printed(); },
                                          &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 20, &WindowOpen, &WorkList<&ReportList3>}};
// The value columns print whenever this kind prints, the second only when
// the window computed a second formula.
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 10, &Printed, &WorkList<&ReportList4>}};
// ReportList5 is filled from ListBox2, so the second value column depends on that list having
// rows, whereas the header decides on label 10 by the Chb_Zus2 check box.
const ReportRegistration kColumn4{CellRow{kTopic, DetailColumn::Column4, 10,
                                          [] { return Printed() && WorkListCount(ReportList5) > 0; },
                                          &WorkList<&ReportList5>}};

}  // namespace

}  // namespace kv
