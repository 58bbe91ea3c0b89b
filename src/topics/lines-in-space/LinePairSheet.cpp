// The sheet of the second straight line dialog: both lines, each in its
// form, and the dialog's results.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/lines-in-space/LineRelationSheet.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/SecondLineDialog.h"

namespace kv {

namespace {

QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

}  // namespace

// A caption that still equals the label's own object name, ignoring case, means that no result was
// ever written to it. Such a row gives a null string, so neither the heading nor the name is
// printed.
QString ResultLine(const Label& prefix, const Label& value) {
    if (UpperCase(value.Caption()) == UpperCase(value.objectName())) return {};
    return ComputedLabelText(prefix) + value.Caption();
}

void SecondLineSheet(ReportSurface& page) {
    const SecondLineDialog* d = gSecondLineDialog;
    const bool fromPointDirection = gLinePointDirectionWindow != nullptr;
    // Needs the dialog and at least one line window; otherwise the page is left as it is. With
    // both line windows open the point-direction one wins.
    if (!d || (!fromPointDirection && !gLineTwoPointWindow)) return;
    auto place = [&page](int number, int left, int top, const QString& caption) {
        page.SetLabelLeft(number, left);
        page.SetLabelTop(number, top);
        // A null caption moves the label and keeps its text, which is how the arrow labels are
        // placed. An empty but non-null string would overwrite the text.
        if (!caption.isNull()) page.SetLabelText(number, caption);
    };
    page.CentreLabel(21);
    page.SetLabelText(21, fromPointDirection ? QStringLiteral("Distance of a line in PD-form to a line in PD-form")
                                             : QStringLiteral("Distance of a line in PD-form to a line in 2P-form"));
    // s1 is the point-direction window's line beside a second line of the
    // dialog, and the dialog's line beside a line through two points.
    const std::array<const MaskEdit*, 6> s1 =
        fromPointDirection ? std::array<const MaskEdit*, 6>{gLinePointDirectionWindow->Ed_1, gLinePointDirectionWindow->Ed_2, gLinePointDirectionWindow->Ed_3, gLinePointDirectionWindow->Ed_4,
                                                            gLinePointDirectionWindow->Ed_5, gLinePointDirectionWindow->Ed_6}
                           : std::array<const MaskEdit*, 6>{d->Ed_1, d->Ed_2, d->Ed_3, d->Ed_4, d->Ed_5, d->Ed_6};
    // The roles swap with the caller: the dialog's line is s2 beside a point-direction window but
    // s1 beside a two-point window, so the column captions below depend on the same flag.
    const std::array<const MaskEdit*, 6> s2 =
        fromPointDirection ? std::array<const MaskEdit*, 6>{d->Ed_1, d->Ed_2, d->Ed_3, d->Ed_4, d->Ed_5, d->Ed_6}
                           : std::array<const MaskEdit*, 6>{gLineTwoPointWindow->Ed_4, gLineTwoPointWindow->Ed_5, gLineTwoPointWindow->Ed_6, gLineTwoPointWindow->Ed_7,
                                                            gLineTwoPointWindow->Ed_8, gLineTwoPointWindow->Ed_9};
    const int s1Left = fromPointDirection ? 125 : 120;
    place(11, s1Left, 148, QStringLiteral("a"));
    place(13, 264, 148, QStringLiteral("b"));
    place(52, s1Left, 124, QString());
    place(53, fromPointDirection ? 261 : 256, 124, QString());
    place(18, 24, 224, QStringLiteral("Line s1: "));
    constexpr int kS1Rows[] = {192, 224, 256}, kS2Rows[] = {424, 456, 488};
    constexpr int kS1Left[] = {26, 27, 28}, kS1Right[] = {29, 36, 37};
    constexpr int kS2Left[] = {41, 42, 43}, kS2Right[] = {44, 45, 46};
    // Elements 0 to 2 fill the left column and 3 to 5 the right one. For r = 1, label 27 takes
    // s1[1] and label 36 takes s1[4], both at top 224.
    for (int r = 0; r < 3; ++r) {
        place(kS1Left[r], 112, kS1Rows[r], EditValue(s1[static_cast<std::size_t>(r)]));
        place(kS1Right[r], 256, kS1Rows[r], EditValue(s1[static_cast<std::size_t>(r + 3)]));
        place(kS2Left[r], 112, kS2Rows[r], EditValue(s2[static_cast<std::size_t>(r)]));
        place(kS2Right[r], 256, kS2Rows[r], EditValue(s2[static_cast<std::size_t>(r + 3)]));
    }
    if (fromPointDirection) {
        place(12, 125, 380, QStringLiteral("a"));
        place(15, 269, 380, QStringLiteral("b"));
        place(55, 122, 356, QString());
        place(60, 268, 356, QString());
    } else {
        // Labels 55 and 60 are not placed in this branch; they are disabled at the end instead.
        place(12, 120, 380, QStringLiteral("P1"));
        place(15, 264, 380, QStringLiteral("P2"));
    }
    place(22, 24, 456, QStringLiteral("Line s2: "));
    // A result line that prints nothing is empty, never its design caption.
    const std::pair<const Label*, const Label*> results[] = {
        {d->Lbl_Links_Ergebnis, d->Lbl_Ergebnis}, {d->Lbl_Links_SP, d->Lbl_SP}, {d->Lbl_Links_SW, d->Lbl_SW}};
    for (int k = 0; k < 3; ++k) {
        place(66 + k, 24, 560 + 32 * k, QString());
        // Written directly and not through `place`, because ResultLine returns a null string for
        // an unused row and `place` would then keep the old text. For k = 2 this is label 68 at
        // top 624.
        page.SetLabelText(66 + k, ResultLine(*results[k].first, *results[k].second));
    }
    // Labels 55 and 60 stay out of this list since their state depends on the form of the second
    // line.
    page.SetLabelsEnabled({11, 13, 52, 53, 18, 26, 27, 28, 29, 36, 37, 12, 15, 22, 41, 42, 43, 44, 45, 46, 66, 67, 68},
                          true);
    // A line through two points has no arrows over its points.
    page.SetLabelsEnabled({55, 60}, fromPointDirection);
}

namespace {

const ReportRegistration kKind{
    ResultsReportKind{kReportSecondLine, RowSource::OnePass, nullptr, nullptr, &SecondLineSheet}};

}  // namespace

}  // namespace kv
