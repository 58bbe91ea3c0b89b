// The sheets of the vector calculators: one page with the input vectors of
// the window and its results, the vector names with their arrows above them.
// Every text on the page is one of the window's: edit values without their
// blanks, result labels (a label still at its own name prints nothing).
#include "core/forms/FormHelpers.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/lines-in-space/ScalarProductWindow.h"
#include "topics/lines-in-space/ParallelepipedalProductWindow.h"
#include "topics/lines-in-space/VectorProductWindow.h"
#include "topics/lines-in-space/VectorProjectionWindow.h"
#include "topics/lines-in-space/TripleProductWindow.h"

namespace kv {

namespace {

// The text is taken when the sheet is filled and printed as it was typed, without a conversion to
// a number.
QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

// Places and fills the labels of one sheet and enables exactly those.
class Sheet {
public:
    // Label 21 carries the title on all five sheets. It does not go through Put, so it is centred,
    // filled and enabled here. The sheet object keeps only a reference to the page and lives as
    // long as one fill function runs.
    Sheet(ReportSurface& page, const QString& title) : page_(page) {
        page.CentreLabel(21);
        page.SetLabelText(21, title);
        page.SetLabelsEnabled({21}, true);
    }
    // A label at (left, top) with a text; an arrow keeps the caption it has.
    void Put(int number, int left, int top, const QString* text = nullptr) {
        // The null pointer, not an empty string, marks an arrow. A result that has not been
        // calculated yet arrives as an empty text and is still placed, which replaces the caption
        // the label had.
        if (text)
            page_.PlaceLabel(number, left, top, *text);
        else
            page_.MoveLabel(number, left, top);
    }
    void Text(int number, int left, int top, const QString& text) { Put(number, left, top, &text); }
    void Arrow(int number, int left, int top) { Put(number, left, top); }
    // Three labels one under the other, 32 units apart, from the top of the first row.
    void Column(std::initializer_list<int> numbers, int left, std::initializer_list<QString> texts) {
        // The rows lie at 162, 194 and 226. Texts are read in step with the numbers without a
        // check of their own, so both lists need the same length; the comma expression moves top
        // on only after the label is placed.
        int top = 162;
        auto text = texts.begin();
        for (int number : numbers) Text(number, left, top, *text++), top += 32;
    }

private:
    ReportSurface& page_;
};

// The five fill functions share one pattern. Each reads the form variable of its window at the
// time of the call and leaves the page untouched, title included, when no window is open. Labels
// 26 to 28 take the first vector and 29, 36, 37 the second; the third column, where there is one,
// uses 38 to 40.
void VectorProductSheet(ReportSurface& page) {
    if (!gVectorProductWindow) return;
    const VectorProductWindow& w = *gVectorProductWindow;
    Sheet s(page, QStringLiteral("Vector product"));
    s.Arrow(52, 120, 104);
    s.Arrow(53, 271, 104);
    // Arrows 54 and 76 both belong to the heading "a X b" at 400: the first stands over its a, the
    // second 24 units to the right over its b.
    s.Arrow(54, 400, 104);
    s.Arrow(76, 424, 104);
    s.Text(11, 125, 128, QStringLiteral("a"));
    s.Text(13, 274, 128, QStringLiteral("b"));
    s.Text(14, 400, 128, QStringLiteral("a X b"));
    s.Column({26, 27, 28}, 112, {EditValue(w.Ed_1), EditValue(w.Ed_2), EditValue(w.Ed_3)});
    // The signs stand at 194, the middle row of the columns, so that they read as operators
    // between whole vectors.
    s.Text(23, 184, 194, QStringLiteral("X"));
    s.Column({29, 36, 37}, 256, {EditValue(w.Ed_4), EditValue(w.Ed_5), EditValue(w.Ed_6)});
    s.Text(24, 328, 194, QStringLiteral("="));
    s.Column({38, 39, 40}, 408,
             {ComputedLabelText(*w.Lbl_X), ComputedLabelText(*w.Lbl_Y), ComputedLabelText(*w.Lbl_Z)});
    s.Text(58, 24, 330, QStringLiteral("Area of the parallelepiped : ") + ComputedLabelText(*w.Lbl_A));
    s.Text(59, 24, 362, QStringLiteral("Angle between these vectors :") + ComputedLabelText(*w.Lbl_Winkel));
}

// Besides the two vectors this sheet shows the factor of each, Ed_7 and Ed_8, to the left of its
// column. There is no third column; the results follow as lines of text below.
void ScalarProductSheet(ReportSurface& page) {
    if (!gScalarProductWindow) return;
    const ScalarProductWindow& w = *gScalarProductWindow;
    const QString times = QStringLiteral("    * ");
    Sheet s(page, QStringLiteral("Scalar product"));
    s.Arrow(52, 120, 104);
    s.Arrow(53, 271, 104);
    s.Text(11, 125, 128, QStringLiteral("a"));
    s.Text(13, 274, 128, QStringLiteral("b"));
    // Only the middle component gets the star, since the factors stand in that row too. With
    // factors 2 and 4 and middle components 3 and 5 the row at 194 reads 2 * 3 * 4 * 5 from left
    // to right.
    s.Column({26, 27, 28}, 112, {EditValue(w.Ed_1), EditValue(w.Ed_2) + times, EditValue(w.Ed_3)});
    s.Text(18, 24, 194, EditValue(w.Ed_7) + times);
    s.Text(23, 184, 194, EditValue(w.Ed_8) + times);
    s.Column({29, 36, 37}, 256, {EditValue(w.Ed_4), EditValue(w.Ed_5), EditValue(w.Ed_6)});
    s.Text(58, 24, 330, QStringLiteral("Scalar product: ") + ComputedLabelText(*w.Lbl_Erg_Skalar));
    s.Text(59, 24, 362, QStringLiteral("Length 1. vector: ") + ComputedLabelText(*w.Lbl_Erg_Laeng_Vek_1));
    s.Text(20, 24, 424, QStringLiteral("Length 2. vector: ") + ComputedLabelText(*w.Lbl_Erg_Laeng_Vek_2));
    s.Text(22, 24, 456, QStringLiteral("Angle between these vectors: ") + ComputedLabelText(*w.Lbl_Erg_Winkel));
}

// Here the third column is an input, the vector c from Ed_9 to Ed_11, in the labels that hold the
// result on the vector product sheet.
void ParallelepipedSheet(ReportSurface& page) {
    if (!gParallelepipedalProductWindow) return;
    const ParallelepipedalProductWindow& w = *gParallelepipedalProductWindow;
    Sheet s(page, QStringLiteral("Parallelepipedal product"));
    s.Arrow(52, 120, 104);
    s.Arrow(53, 266, 104);
    s.Arrow(54, 415, 104);
    s.Text(11, 125, 128, QStringLiteral("a"));
    s.Text(13, 269, 128, QStringLiteral("b"));
    s.Text(14, 415, 128, QStringLiteral("c"));
    s.Column({26, 27, 28}, 112, {EditValue(w.Ed_1), EditValue(w.Ed_2), EditValue(w.Ed_3)});
    s.Column({29, 36, 37}, 256, {EditValue(w.Ed_4), EditValue(w.Ed_5), EditValue(w.Ed_6)});
    s.Column({38, 39, 40}, 408, {EditValue(w.Ed_9), EditValue(w.Ed_10), EditValue(w.Ed_11)});
    s.Text(58, 24, 330, QStringLiteral("Parallelepipedal product a * (b x c) : ") + ComputedLabelText(*w.Lbl_Spat));
    s.Text(59, 24, 362, QStringLiteral("Volume of parallelepipedal : ") + ComputedLabelText(*w.Lbl_Vol));
    // The remark only while the window shows it (the vectors are coplanar).
    s.Text(20, 24, 424, w.Lbl_Text->isVisibleTo(w.Lbl_Text->parentWidget()) ? w.Lbl_Text->Caption() : QString());
}

void ProjectionSheet(ReportSurface& page) {
    if (!gVectorProjectionWindow) return;
    const VectorProjectionWindow& w = *gVectorProjectionWindow;
    Sheet s(page, QStringLiteral("Vectorial projection"));
    s.Arrow(52, 120, 104);
    s.Arrow(53, 266, 104);
    s.Arrow(54, 400, 104);
    s.Text(11, 125, 128, QStringLiteral("a"));
    s.Text(13, 269, 128, QStringLiteral("b"));
    s.Text(14, 400, 128, QStringLiteral("ba"));
    s.Column({26, 27, 28}, 112, {EditValue(w.Ed_1), EditValue(w.Ed_2), EditValue(w.Ed_3)});
    s.Column({29, 36, 37}, 256, {EditValue(w.Ed_4), EditValue(w.Ed_5), EditValue(w.Ed_6)});
    // This arrow stands between the columns, at the place where the vector product sheet has its
    // equals sign, and leads from the inputs to the result. On that other sheet the same label 76
    // is part of a heading.
    s.Arrow(76, 328, 194);
    s.Column({38, 39, 40}, 408,
             {ComputedLabelText(*w.Lbl_X), ComputedLabelText(*w.Lbl_Y), ComputedLabelText(*w.Lbl_Z)});
}

// Three input columns on top and the two results side by side below them, each under its own
// formula.
void TripleProductSheet(ReportSurface& page) {
    if (!gTripleProductWindow) return;
    const TripleProductWindow& w = *gTripleProductWindow;
    Sheet s(page, QStringLiteral("Triple product"));
    s.Arrow(52, 120, 104);
    s.Arrow(53, 261, 104);
    s.Arrow(54, 400, 104);
    s.Text(11, 125, 128, QStringLiteral("a"));
    s.Text(13, 264, 128, QStringLiteral("b"));
    s.Text(14, 400, 128, QStringLiteral("c"));
    s.Column({26, 27, 28}, 112, {EditValue(w.Ed_1), EditValue(w.Ed_2), EditValue(w.Ed_3)});
    s.Column({29, 36, 37}, 246, {EditValue(w.Ed_4), EditValue(w.Ed_5), EditValue(w.Ed_6)});
    s.Column({38, 39, 40}, 388, {EditValue(w.Ed_9), EditValue(w.Ed_10), EditValue(w.Ed_11)});
    // One arrow for each letter of the two formulas: 55 to 57 belong to "(a X b) X c", 60 to 62 to
    // "(a X c) X b". They lie 24 units above their text, the same distance as between the arrows
    // at 104 and the names at 128. If a formula moves, its three arrows must move with it.
    s.Arrow(55, 117, 336);
    s.Arrow(56, 146, 336);
    s.Arrow(57, 175, 336);
    s.Arrow(60, 263, 336);
    s.Arrow(61, 292, 336);
    s.Arrow(62, 316, 336);
    s.Text(12, 120, 360, QStringLiteral("(a X b) X c"));
    s.Text(15, 264, 360, QStringLiteral("(a X c) X b"));
    const Label* first[] = {w.Lbl_X_1, w.Lbl_Y_1, w.Lbl_Z_1};
    const Label* second[] = {w.Lbl_X_2, w.Lbl_Y_2, w.Lbl_Z_2};
    const int firstNumbers[] = {41, 42, 43}, secondNumbers[] = {44, 45, 46};
    const int firstLefts[] = {137, 137, 132}, secondLefts[] = {281, 281, 276};
    // Row k of both results is placed in one pass, at 394, 426 and 458. The arrays must stay in
    // step: entry k of the labels, numbers and left edges describes the same component. The third
    // row starts 5 units further left than the others.
    for (int k = 0; k < 3; ++k) {
        s.Text(firstNumbers[k], firstLefts[k], 394 + 32 * k, ComputedLabelText(*first[k]));
        s.Text(secondNumbers[k], secondLefts[k], 394 + 32 * k, ComputedLabelText(*second[k]));
    }
}

// Each constant ties a report kind to the function that fills its page. Only the function's
// address is stored here; the window is looked up when the sheet is filled, so it need not exist
// at registration. A further sheet needs both a fill function and a constant of this form.
const ReportRegistration kVectorProduct{
    ResultsReportKind{kReportVectorProduct, RowSource::OnePass, nullptr, nullptr, &VectorProductSheet}};
const ReportRegistration kScalarProduct{
    ResultsReportKind{kReportScalarProduct, RowSource::OnePass, nullptr, nullptr, &ScalarProductSheet}};
const ReportRegistration kParallelepiped{
    ResultsReportKind{kReportParallelepipedProduct, RowSource::OnePass, nullptr, nullptr, &ParallelepipedSheet}};
const ReportRegistration kProjection{
    ResultsReportKind{kReportVectorProjection, RowSource::OnePass, nullptr, nullptr, &ProjectionSheet}};
const ReportRegistration kTripleProduct{
    ResultsReportKind{kReportTripleProduct, RowSource::OnePass, nullptr, nullptr, &TripleProductSheet}};

}  // namespace

}  // namespace kv
