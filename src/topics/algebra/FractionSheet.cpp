// The sheet of "Calculation with fractions": the two fractions, the
// operation and the shortened result with its decimal value.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/FractionsWindow.h"

namespace kv {

namespace {

// Fills the sheet in stages: the title in every case, the two fractions once all four edits hold
// text, and the sign with the result once an operation is recorded. Result texts are taken from
// the window's labels and not calculated again.
void FractionSheet(ReportSurface& page) {
    page.CentreLabel(21);
    page.SetLabelText(21, QStringLiteral("Calculation with fractions"));
    page.SetLabelsEnabled({21}, true);
    if (!gFractionsWindow) return;
    const FractionsWindow& w = *gFractionsWindow;
    const QString a1 = Trim(w.Ed_Zaehl_Li->Text()), b1 = Trim(w.Ed_Nenn_Li->Text()), a2 = Trim(w.Ed_Zaehl_Re->Text()),
                  b2 = Trim(w.Ed_Nenn_Re->Text());
    if (a1.isEmpty() || b1.isEmpty() || a2.isEmpty() || b2.isEmpty()) return;
    const QString bar = QStringLiteral("-------");
    // Rows 128, 160 and 192 hold numerator, bar and denominator; the first fraction starts at 24,
    // the second around 184 and the result at 336.
    page.PlaceLabel(74, 24, 128, a1);
    page.PlaceLabel(75, 24, 160, bar);
    page.PlaceLabel(17, 24, 192, b1);
    page.PlaceLabel(102, 192, 128, a2);
    page.PlaceLabel(103, 184, 160, bar);
    page.PlaceLabel(104, 184, 192, b2);
    // FractionOperation is 0 from the window's creation until an operation is carried out. The
    // test also keeps the index into kSigns within 0 to 3.
    if (FractionOperation < 1 || FractionOperation > 4) return;
    static const char* const kSigns[] = {"+", "-", "*", "/"};
    page.PlaceLabel(108, 24, 96, QStringLiteral("Fractions:"));
    page.PlaceLabel(87, 112, 160, QString::fromLatin1(kSigns[FractionOperation - 1]));
    page.PlaceLabel(88, 256, 160, QStringLiteral("="));
    page.PlaceLabel(105, 336, 128, w.Lbl_Erg_Zaehler->Caption());
    page.PlaceLabel(106, 336, 160, bar);
    page.PlaceLabel(107, 336, 192, w.Lbl_Erg_Nenner->Caption());
    page.PlaceLabel(19, 24, 256, QStringLiteral("Numerical result : ") + w.Lbl_Erg_Num->Caption());
}

// Constructed at program start, it ties this sheet to kReportFractions, the kind named by the
// window's print command.
const ReportRegistration kKind{ResultsReportKind{kReportFractions, RowSource::OnePass, nullptr, nullptr, &FractionSheet}};

}  // namespace

}  // namespace kv
