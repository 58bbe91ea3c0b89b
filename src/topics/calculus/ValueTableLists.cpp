// Result columns of the value tables window. Every text is what the window
// holds when the report form is made; the report computes nothing.
#include "topics/calculus/ValueTableLists.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MoreControls.h"
#include "reports/ReportRegistry.h"
#include "topics/calculus/Unit67.h"
#include "topics/calculus/ValueTablesCalc.h"

namespace kv {

namespace {

constexpr int kFunctionLineSize = 12;
// Where the column headings stand in the form; the first page moves some of
// them over their values.
constexpr int kHeading2Left = 200;
constexpr int kHeading3Left = 384;

QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

}  // namespace

bool ValueTableLines(TForm21&) {
    const auto copy = [](const std::unique_ptr<QStringList>& from, QStringList& to) {
        if (from) to << *from;
    };
    copy(ValueTableX, *ReportList1);
    copy(ValueTableFx, *ReportList2);
    copy(ValueTableDerivative, *ReportList3);
    const qsizetype longest = std::max({ReportList1->size(), ReportList2->size(), ReportList3->size()});
    for (QStringList* list : {ReportList1.get(), ReportList2.get(), ReportList3.get()})
        while (list->size() < longest) list->append(QString());
    return true;
}

void ValueTableHeader(TForm21& form) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[1]->Caption = QStringLiteral("Table of function values");
    ReportLabel& function = *form.QRLabel[31];
    function.Font.Size = kFunctionLineSize;
    ReportLabel& first = *form.QRLabel[6];
    ReportLabel& second = *form.QRLabel[7];
    ReportLabel& third = *form.QRLabel[8];
    const bool firstPage = form.Rep_1.PageNumber() <= 1;
    const TForm67* w = Form67;
    const int page = w && w->PageControl1 ? w->PageControl1->ActivePageIndex() : TForm67::kPageFunction;
    switch (page) {
    case TForm67::kPageFunction:
        if (w) function.Caption = QStringLiteral("f(x) = ") + Trimmed(w->Ed_Formel);
        if (firstPage) {
            // Placed, not shifted: a second generation puts them in the same place.
            second.Left = kHeading2Left + 20;
            third.Left = kHeading3Left + 20;
        }
        first.Caption = QStringLiteral("Position x");
        second.Caption = QStringLiteral("f(x)");
        third.Caption = ValueTableDerivative && !ValueTableDerivative->isEmpty() ? QStringLiteral("f´(x)") : QString();
        break;
    case TForm67::kPageParametric:
        if (w)
            function.Caption = QStringLiteral("f(k) = x = ") + Trimmed(w->Ed_Formel_X) +
                               QStringLiteral("     f(k) = y = ") + Trimmed(w->Ed_Formel_Y);
        first.Caption = QStringLiteral("k");
        if (firstPage) {
            second.Left = kHeading2Left + 15;
            third.Left = kHeading3Left + 10;
        }
        second.Caption = QStringLiteral("f(k) = x");
        third.Caption = QStringLiteral("f(k) = y");
        break;
    case TForm67::kPagePolar:
        if (w) function.Caption = QStringLiteral("f(w) = ") + Trimmed(w->Ed_Formel_Polar);
        first.Caption = QStringLiteral("k");
        second.Caption = QStringLiteral("x-value ");
        third.Caption = QStringLiteral("y-value ");
        break;
    default:
        if (w && w->Cbb_Sonderfkt) function.Caption = Trim(w->Cbb_Sonderfkt->Text());
        first.Caption = QStringLiteral("Position x");
        second.Caption = QStringLiteral("f(x)");
        third.Caption = QString();
        break;
    }
    form.SetLabelsEnabled({32, 33, 34, 35, 9, 10}, false);
    form.SetLabelsEnabled({4, 5, 7, 8, 31}, true);
}

namespace {

constexpr const char* kTopic = "Table of function values (Form67)";

bool WindowOpen() { return IsFormAssigned(Form67); }

const ReportRegistration kBlock{ContentBlock{kTopic, 230, &WindowOpen, &ValueTableLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportValueTable, RowSource::WorkList2, nullptr, &ValueTableHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 300, &WindowOpen, &WorkList<&ReportList1>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 60, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 60, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
