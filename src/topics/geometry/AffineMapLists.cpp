// The lists of "Operations with affine maps": its maps and its transformed
// coordinates, as the window lists them when the report form is made; and
// the sheet of "Affine maps". The reports compute nothing.
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "reports/ReportBands.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "reports/ResultsReportState.h"
#include "topics/geometry/AffineCompositionText.h"
#include "topics/geometry/AffineOperationsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"

namespace kv {

namespace {

constexpr const char* kTopic = "Operations with affine maps (Form100)";

QStringList Items(ListBox* list) {
    QStringList lines;
    for (int k = 0; k < list->count(); ++k) lines << list->Items()[k];
    return lines;
}

// The window test comes first, and the topic then selects one of the two lists.
// TransformationLines and CoordinateLines use the window pointer without a test of their own, so
// they depend on these conditions being registered beside them.
bool TransformationsPrinted() { return IsFormAssigned(gAffineOperationsWindow) && ReportTopic == kReportAffineTransformations; }
bool CoordinatesPrinted() { return IsFormAssigned(gAffineOperationsWindow) && ReportTopic == kReportAffineCoordinates; }

bool TransformationLines(ReportSurface&) {
    *ReportList1 = Items(gAffineOperationsWindow->Lb_Verknuepf);
    // The raw lines stay in ReportList1 and the three parts go to lists 2 to 4. They must be
    // filled together, since TransformationRow reads one index from all three.
    TransformationRows rows = TransformationReportRows(*ReportList1);
    *ReportList2 = rows.First;
    *ReportList3 = rows.Second;
    *ReportList4 = rows.Third;
    return true;
}

bool CoordinateLines(ReportSurface&) {
    *ReportList1 = CoordinateReportRows(Items(gAffineOperationsWindow->Lb_Koord));
    return true;
}

// Both kinds of composition report share this header, so a change here shows in the maps and in
// the coordinates.
void CompositionHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Affine maps - Multiple transformation"));
    page.SetLabelLeft(1, 0);
    page.SetLabelsEnabled({4, 5, 6, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
    page.SetLabelsEnabled({2}, true);
}

// A matrix row "1", "0", "2" prints as " 1 0 2". A heading has two empty parts before it and so
// appears after three blanks.
QString TransformationRow(int index) {
    return u' ' + WorkListEntry(ReportList2, index) + u' ' + WorkListEntry(ReportList3, index) + u' ' +
           WorkListEntry(ReportList4, index);
}

QString CoordinateRow(int index) { return u' ' + WorkListEntry(ReportList1, index); }

// The functions above have no direct caller here and are reached through the pointers in these
// records, so their signatures must keep fitting the record types.
const ReportRegistration kTransformationBlock{
    ContentBlock{kTopic, 333, &TransformationsPrinted, &TransformationLines}};
const ReportRegistration kCoordinateBlock{ContentBlock{kTopic, 334, &CoordinatesPrinted, &CoordinateLines}};
// The rows are taken from work list 2, where the first column stands, not from list 1, which still
// holds blank lines and both rules of each pair.
const ReportRegistration kTransformationKind{
    ResultsReportKind{kReportAffineTransformations, RowSource::WorkList2, nullptr, &CompositionHeader, nullptr}};
const ReportRegistration kCoordinateKind{
    ResultsReportKind{kReportAffineCoordinates, RowSource::WorkList1, nullptr, &CompositionHeader, nullptr}};
const ReportRegistration kTransformationColumn{
    CellRow{kTopic, DetailColumn::Column1, 335, &TransformationsPrinted, &TransformationRow}};
const ReportRegistration kCoordinateColumn{
    CellRow{kTopic, DetailColumn::Column1, 336, &CoordinatesPrinted, &CoordinateRow}};

// --- the sheet of "Affine maps" ------------------------------------------------------

QString Raw(const MaskEdit* edit) { return Trim(edit->Text()); }

void AffineMapSheet(ReportSurface& page) {
    if (!gAffineMapsWindow) return;
    const AffineMapsWindow& w = *gAffineMapsWindow;
    page.CentreLabel(21);
    page.SetLabelText(21, QStringLiteral("Affine map"));
    const int lines = w.Lb_Ausgabe->count();
    // With an empty result list the sheet carries its title only; the inputs are not printed
    // either.
    if (lines == 0) return;
    page.PlaceLabel(108, 24, 96, QStringLiteral("Coordinates:"));
    const int n = std::clamp(w.Sp_Punktezahl->Value(), 1, 12);
    static constexpr int kPointLabels[] = {74, 75, 17};
    for (int row = 0; row < 3; ++row) {
        QString text;
        // Four points to a row: with n = 6 row 0 holds P1 to P4, row 1 holds P5 and P6, and row 2
        // stays empty. Its label is placed all the same, with an empty text.
        for (int k = 4 * row + 1; k <= std::min(n, 4 * row + 4); ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            text += QStringLiteral("  P") + IntToStr(k) + QStringLiteral(" (") + Raw(w.Ed_X[i]) + u'/' +
                    Raw(w.Ed_Y[i]) + u')';
        }
        page.PlaceLabel(kPointLabels[row], 24, 128 + 32 * row, text);
    }
    page.PlaceLabel(18, 24, 224, QStringLiteral("Standard transformation: "));
    page.AddLabelFontStyle(18, fsBold | fsUnderline);
    // The index is negative when no standard map is selected, and the label then gets an empty
    // text instead of an entry lookup.
    const int index = w.Lb_Trans_art->ItemIndex();
    page.PlaceLabel(36, 256, 224, index >= 0 ? w.Lb_Trans_art->Items()[index] : QString());
    page.PlaceLabel(19, 24, 256, QStringLiteral("Transformation:"));
    page.AddLabelFontStyle(19, fsBold | fsUnderline);
    page.PlaceLabel(122, 72, 296, QStringLiteral("Matrix"));
    page.PlaceLabel(123, 256, 296, QStringLiteral("Vector"));
    // The matrix is set out as it is written, with A1, B1, C1 at height 320 and A2, B2, C2 at 360.
    // The label numbers follow no order, so each must be kept with its own position.
    page.PlaceLabel(94, 24, 320, Raw(w.Ed_Matrix_A1));
    page.PlaceLabel(95, 112, 320, Raw(w.Ed_Matrix_B1));
    page.PlaceLabel(96, 256, 320, Raw(w.Ed_Vektor_C1));
    page.PlaceLabel(58, 24, 360, Raw(w.Ed_Matrix_A2));
    page.PlaceLabel(12, 120, 360, Raw(w.Ed_Matrix_B2));
    page.PlaceLabel(15, 264, 360, Raw(w.Ed_Vektor_C2));
    page.PlaceLabel(20, 24, 424, QStringLiteral("Point coordinates :"));
    page.AddLabelFontStyle(20, fsBold | fsUnderline);
    // Label numbers and heights run in parallel, one pair per result line. All twelve labels are
    // placed each time: those past the end of the list get an empty text, and entries after the
    // twelfth are not printed.
    static constexpr int kLineLabels[] = {22, 51, 101, 66, 67, 68, 69, 70, 71, 72, 73, 115};
    static constexpr int kLineTops[] = {456, 488, 520, 560, 592, 624, 656, 688, 720, 752, 784, 816};
    for (int k = 0; k < 12; ++k)
        page.PlaceLabel(kLineLabels[k], 24, kLineTops[k], k < lines ? w.Lb_Ausgabe->Items()[k] : QString());
}

// This sheet has no row or header function: the whole page is laid out by the one function at the
// end of the record.
const ReportRegistration kSheetKind{
    ResultsReportKind{kReportAffineMap, RowSource::OnePass, nullptr, nullptr, &AffineMapSheet}};

}  // namespace

}  // namespace kv
