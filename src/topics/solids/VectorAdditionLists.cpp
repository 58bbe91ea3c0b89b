// The list of "Graphical vector addition (3D)": the components of every entry
// of the window's list in three columns, under the sum, the absolute value
// and the angles of the resulting vector as the window shows them. The report
// computes nothing.
#include "platform/ui/Controls.h"
#include "reports/ReportBands.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "reports/ResultsReportState.h"
#include "topics/solids/GraphicalVectorAdditionWindow.h"
#include "topics/solids/VectorAdditionMath.h"

namespace kv {

namespace {

constexpr const char* kTopic = "Graphical vector addition (3D) (Form57)";
constexpr int kHeaderHeight = 227;

bool Printed() { return IsFormAssigned(gGraphicalVectorAdditionWindow) && ReportTopic == kReportGraphicalVectorAddition; }

bool VectorLines(ReportSurface&) {
    const VectorListColumns columns = VectorListColumnsOf(gGraphicalVectorAdditionWindow->Lb_Werte->Items().ToStringList());
    *ReportList2 << columns.X;
    *ReportList3 << columns.Y;
    *ReportList4 << columns.Z;
    return true;
}

QString CaptionOf(const Label* label) { return label ? label->Caption() : QString(); }

void VectorHeader(ReportSurface& page) {
    page.SetWidePageHeaderHeight(kHeaderHeight);
    page.SetLabelText(124, QStringLiteral("Vectorial addition"));
    page.CentreLabel(124);
    page.SetLabelTop(124, 8);
    const GraphicalVectorAdditionWindow* w = gGraphicalVectorAdditionWindow;
    const struct {
        int number, left, top;
        const char* text;
        const Label* value;
    } labels[] = {
        // The angle lines are too long to stand three in a row in the
        // heading's type: one under the other, each in full.
        {129, 8, 48, "Angle of the res. vector alpha: ", w ? w->Lbl_Res_Alpha : nullptr},
        {131, 8, 72, "Angle of the res. vector beta: ", w ? w->Lbl_Res_Beta : nullptr},
        {133, 8, 96, "Angle of the res. vector gamma: ", w ? w->Lbl_Res_Gamma : nullptr},
        {125, 8, 136, "Num. Sum Xcom : ", w ? w->Lbl_X_Wert : nullptr},
        {127, 272, 136, "Num. Sum Ycom : ", w ? w->Lbl_Y_Wert : nullptr},
        {139, 520, 136, "Num. Sum Zcom : ", w ? w->Lbl_Z_Wert : nullptr},
        {140, 8, 168, "Abs. value of resulting vector : ", w ? w->Lbl_Res : nullptr},
        {141, 0, 208, "X-Values", nullptr},
        {142, 184, 208, "Y-Values", nullptr},
        {143, 368, 208, "Z-Values", nullptr},
    };
    for (const auto& l : labels) page.PlaceLabel(l.number, l.left, l.top, QString::fromLatin1(l.text) + CaptionOf(l.value));
    page.SetLabelsEnabled({124, 134, 135, 136}, true);
    page.SetLabelsEnabled({126, 128, 130, 132, 145, 144, 137, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155}, false);
}

const ReportRegistration kBlock{ContentBlock{kTopic, 570, &Printed, &VectorLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportGraphicalVectorAddition, RowSource::WorkList2, nullptr, &VectorHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 570, &Printed, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 570, &Printed, &WorkList<&ReportList3>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 570, &Printed, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
