// Listings of saved formulas: a title that names the form of the formulas and
// one column of formulas, taken straight from the window's list box.
#include "reports/FormulaListings.h"

#include "graph2d/modes/Unit1.h"
#include "reports/Unit21.h"

namespace kv {

namespace {

constexpr int kTitleBandHeight = 40;

// The page shows the title and one column of formulas without a heading.
void ListingHeader(TForm21& form, const QString& title) {
    form.QRBand1->Height = kTitleBandHeight;
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[1]->Caption = title;
    form.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 6, 31, 32, 33, 34, 35}, false);
    form.SetLabelsEnabled({2}, true);
}

}  // namespace

ListBox* FunctionsIFormulas() { return Form1 ? Form1->Lb_Formeln : nullptr; }

QString FunctionsIFormula(int index) { return Form1->Lb_Formeln->Items()[index]; }

void FunctionsIListingHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved formulae in explicit form"));
}

}  // namespace kv
