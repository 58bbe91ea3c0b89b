// Result list of the "Equations" window: the texts are what the window's
// edits and its solution list hold when the report form is made.
#include "topics/calculus/EquationsWindowLists.h"

#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {

namespace {

constexpr int kCreationBandHeight = 60;
constexpr int kHeaderBandHeight = 80;
// Longer sides than this together print the right side on a line of its own.
constexpr int kOneLineEquation = 49;

}  // namespace

bool EquationsWindowLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kCreationBandHeight);
    const EquationsWindow& w = *gEquationsWindow;
    const QString left = Trim(w.Ed_Gl_Links->Text());
    const QString right = Trim(w.Ed_Gl_Rechts->Text());
    if (left.isEmpty() || right.isEmpty()) return false;
    QStringList& lines = *ReportList1;
    Strings& items = const_cast<ListBox*>(w.Lb_Schnittpunkte)->Items();
    for (int i = 0; i < items.Count(); ++i) lines << u'X' + IntToStr(i + 1) + QStringLiteral(" :  ") + items[i];
    const QString range = QStringLiteral("Analysis range : ") + Trim(w.Ed_Von->Text()) + QStringLiteral(" <= x <= ") +
                          Trim(w.Ed_Bis->Text());
    QStringList head;
    if (left.size() + right.size() > kOneLineEquation)
        head << QStringLiteral("Equation : ") + left + QStringLiteral(" = ") << right;
    else
        head << QStringLiteral("Equation : ") + left + QStringLiteral(" = ") + right;
    head << QString() << range << QString() << QStringLiteral("Results :");
    // The head goes in front of everything the list holds, as inserted lines.
    lines = head + lines;
    return true;
}

void EquationsWindowHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kHeaderBandHeight);
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Results of equations"));
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 6, 31, 32, 33, 34, 35}, false);
    page.SetLabelsEnabled({2}, true);
}

namespace {

constexpr const char* kTopic = "Equations (Form75)";

bool WindowOpen() { return IsFormAssigned(gEquationsWindow); }

const ReportRegistration kBlock{ContentBlock{kTopic, 160, &WindowOpen, &EquationsWindowLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportEquations, RowSource::WorkList1, nullptr, &EquationsWindowHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 130, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
