// The sheet of "Numerical vector addition": factor of a, a, the operator with
// the factor of b, b, and c in one row, the lengths below. Every text is one
// of the window's: edit values without their blanks, result labels (a label
// still at its own name prints nothing).
#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/VectorAdditionWindow.h"

namespace kv {

namespace {

QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

void VectorAdditionSheet(ReportSurface& page) {
    page.CentreLabel(21);
    page.SetLabelText(21, QStringLiteral("Numerical vector addition"));
    page.SetLabelsEnabled({21}, true);
    if (!gVectorAdditionWindow) return;
    const VectorAdditionWindow& w = *gVectorAdditionWindow;
    const auto text = [&page](int number, int left, int top, const QString& caption) {
        page.PlaceLabel(number, left, top, caption);
    };
    for (auto [number, left] : {std::pair{52, 120}, std::pair{53, 256}, std::pair{54, 400}})
        page.MoveLabel(number, left, 114);   // the arrows over a, b and c
    text(11, 120, 128, QStringLiteral("a"));
    text(13, 264, 128, QStringLiteral("b"));
    text(14, 400, 128, QStringLiteral("c"));
    text(87, 112, 160, EditValue(w.Ed_1));
    text(26, 112, 192, EditValue(w.Ed_2));
    text(27, 112, 224, EditValue(w.Ed_3));
    text(17, 24, 192, EditValue(w.Ed_7) + QStringLiteral("   * "));
    QString op = w.Cb_Addi->ItemIndex() >= 0 ? w.Cb_Addi->Items()[w.Cb_Addi->ItemIndex()] : QString();
    op.remove(u' ');
    text(104, 184, 192, op + EditValue(w.Ed_8) + QStringLiteral(" * "));
    text(88, 256, 160, EditValue(w.Ed_4));
    text(29, 256, 192, EditValue(w.Ed_5));
    text(36, 256, 224, EditValue(w.Ed_6));
    text(107, 336, 192, QStringLiteral("  =  "));
    text(89, 408, 160, w.Lbl_X->Caption());
    text(38, 408, 192, w.Lbl_Y->Caption());
    text(39, 408, 224, w.Lbl_Z->Caption());
    text(90, 24, 288, QStringLiteral("| b | = ") + ComputedLabelText(*w.Lbl_Betrag2));
    text(94, 24, 320, QStringLiteral("| c | = ") + ComputedLabelText(*w.Lbl_BetragGes));
    text(58, 24, 360, QStringLiteral("| a | = ") + ComputedLabelText(*w.Lbl_Betrag1));
}

const ReportRegistration kKind{
    ResultsReportKind{kReportVectorAddition, RowSource::OnePass, nullptr, nullptr, &VectorAdditionSheet}};

}  // namespace

}  // namespace kv
