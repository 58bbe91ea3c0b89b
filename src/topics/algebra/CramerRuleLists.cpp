// Result list of "Cramer's Rule": every text is what the window's edits and
// labels hold when the report form is made.
#include "topics/algebra/CramerRuleLists.h"

#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {

namespace {

constexpr int kCreationBandHeight = 60;

// Trims the blank that CramerNumberText puts behind a number, so the texts join up without gaps.
QString T(const MaskEdit* edit) { return Trim(edit->Text()); }
QString T(const Label* label) { return Trim(label->Caption()); }

// A coefficient after another: its own minus, or a plus put in front.
QString Signed(const MaskEdit* edit) {
    // The text 3 becomes "+3" while -1 stays "-1", which lets Equation set the coefficient of Y
    // directly behind "*X".
    return edit->Text().contains(u'-') ? T(edit) : u'+' + T(edit);
}

QString Equation(const MaskEdit* a, const MaskEdit* b, const MaskEdit* c) {
    return T(a) + QStringLiteral("*X") + Signed(b) + QStringLiteral("*Y") + QStringLiteral(" = ") + T(c);
}

QString SchemeRow(const Label* left, const Label* right) {
    return QStringLiteral("| ") + T(left) + QStringLiteral("  ") + T(right) + QStringLiteral(" |");
}

}  // namespace

bool CramerRuleLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kCreationBandHeight);
    // The pointer is dereferenced unchecked. The registrations below pass WindowOpen along with
    // this function, and FormClose sets the pointer back to null.
    const CramersRuleWindow& w = *gCramersRuleWindow;
    QStringList& lines = *ReportList1;
    // The equations go in front of what earlier windows put into the list.
    lines.insert(0, QStringLiteral("Equation 1 : ") + Equation(w.Ed_A_1, w.Ed_B_1, w.Ed_C_1));
    lines.insert(1, QStringLiteral("Equation 2 : ") + Equation(w.Ed_A_2, w.Ed_B_2, w.Ed_C_2));
    // The inserts run at 0, 1 and 2 in turn, so the equations keep their order and a blank line
    // parts them from what follows.
    lines.insert(2, QString());
    // Everything from here is appended at the end of the list, behind lines that were already in
    // it. The value captions begin with "= ", so "D " and "= 5.00" make "D = 5.00".
    lines << QString() << QStringLiteral("Det. for the matrix of coefficient D:") << QString()
          << SchemeRow(w.Lbl_a11, w.Lbl_a12) << SchemeRow(w.Lbl_a21, w.Lbl_a22)
          << QStringLiteral("D ") + T(w.Lbl_Erg1) << QString() << QStringLiteral("Determinant D(x):") << QString()
          << SchemeRow(w.Lbl_b1, w.Lbl_a12_re) << SchemeRow(w.Lbl_b2, w.Lbl_a22_re)
          << QStringLiteral("D(x) ") + T(w.Lbl_Erg2) << QString() << QStringLiteral("Determinant D(y):") << QString()
          << SchemeRow(w.Lbl_a11_re, w.Lbl_b1_re) << SchemeRow(w.Lbl_a21_re, w.Lbl_b2_re)
          << QStringLiteral("D(y) ") + T(w.Lbl_Erg3) << QString() << QStringLiteral("Result: ") + T(w.Lbl_Loesung)
          << QString() << QStringLiteral("Line equation 1: ") + T(w.Lbl_Gleichung1) << QString()
          << QStringLiteral("Line equation 2: ") + T(w.Lbl_Gleichung2);
    return true;
}

void CramerRuleHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Cramer's rule"));
    page.SetLabelText(6, QString());
    page.SetLabelsEnabled({2, 6}, true);
    // Labels are switched off as well as on, so the listed ones don't depend on the state they had
    // before.
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Cramer's rule (Form94)";

// Block and column share this condition: without the window there are no controls to read.
bool WindowOpen() { return IsFormAssigned(gCramersRuleWindow); }

// These constants register the report by being constructed, so no call to them appears here. The
// block fills ReportList1 through CramerRuleLines and the column prints that same list; both carry
// kTopic.
const ReportRegistration kBlock{ContentBlock{kTopic, 140, &WindowOpen, &CramerRuleLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportCramerRule, RowSource::WorkList1, nullptr, &CramerRuleHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 120, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
