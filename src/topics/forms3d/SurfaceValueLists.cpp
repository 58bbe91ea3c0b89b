// Columns of the surfaces' value table. Every text is what the table window
// holds when the report form is made; the report computes nothing.
#include "topics/forms3d/SurfaceValueLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "topics/forms3d/SurfaceValueTable.h"
#include "topics/forms3d/Unit110.h"
#include "topics/forms3d/Unit182.h"
#include "topics/forms3d/Unit201.h"

namespace kv {

namespace {

constexpr int kFunctionLineSize = 12;

}  // namespace

bool SurfaceValueLines(TForm21&) {
    const auto copy = [](const std::unique_ptr<QStringList>& from, QStringList& to) {
        if (from) to << *from;
    };
    copy(ParamSurfaceValueArgs1, *ReportList1);
    copy(ParamSurfaceValueArgs2, *ReportList2);
    copy(ParamSurfaceValues, *ReportList3);
    return true;
}

void SurfaceValuesHeader(TForm21& form) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[31]->Font.Size = kFunctionLineSize;
    const QString formula = Form182 ? Trim(Form182->Ed_Formel->Text()) : QString();
    if (Form110) {
        form.QRLabel[1]->Caption = QStringLiteral(" Surface in explicit form");
        form.QRLabel[31]->Caption = QStringLiteral("z = f(x,y) = ") + formula;
        form.QRLabel[6]->Caption = QStringLiteral("X-Value ");
        form.QRLabel[7]->Caption = QStringLiteral("Y-Value ");
        form.QRLabel[8]->Caption = QStringLiteral("Z-Value ");
    }
    if (Form201) {
        static constexpr const char16_t* kHeads[3][2] = {
            {u" x(u,v) = ", u"x-value "}, {u" y(u,v) = ", u"y-value "}, {u" z(u,v) = ", u"z-value "}};
        form.QRLabel[1]->Caption = QStringLiteral(" Surface in parametric form");
        if (ParamSurfaceValueFunction >= 1 && ParamSurfaceValueFunction <= 3) {
            const auto& head = kHeads[ParamSurfaceValueFunction - 1];
            form.QRLabel[31]->Caption = QString::fromUtf16(head[0]) + formula;
            form.QRLabel[8]->Caption = QString::fromUtf16(head[1]);
        }
        form.QRLabel[6]->Caption = QStringLiteral("u-value ");
        form.QRLabel[7]->Caption = QStringLiteral("v-value ");
    }
    form.SetLabelsEnabled({6, 7, 2, 4, 8, 5, 31}, true);
    form.SetLabelsEnabled({9, 10, 33, 32, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Surfaces: function values (Form182)";

bool Printed() { return ReportTopic == kReportSurfaceValues; }

const ReportRegistration kBlock{ContentBlock{kTopic, 240, [] { return IsFormAssigned(Form182); }, &SurfaceValueLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportSurfaceValues, RowSource::WorkList1, nullptr, &SurfaceValuesHeader, nullptr}};
const ReportRegistration kColumn1{
    CellRow{kTopic, DetailColumn::Column1, 30, [] { return IsFormAssigned(Form182); }, &WorkList<&ReportList1>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 40, &Printed, &WorkList<&ReportList2>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 20, &Printed, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
