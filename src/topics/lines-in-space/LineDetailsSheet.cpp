// The printed page of the straight line details sheet: its texts as the
// sheet shows them, laid out on the sheet report of the results form.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/lines-in-space/LineDetailsWindow.h"

namespace kv {

namespace {

using L = LineLabel;

void LineDetailsPage(ReportSurface& page) {
    const LineDetailsWindow& sheet = *gLineDetailsWindow;
    auto text = [&sheet](L l) { return sheet.Visible(l)->Caption(); };
    auto put = [&page](int number, int left, int top, const QString& caption) {
        page.SetLabelLeft(number, left);
        page.SetLabelTop(number, top);
        page.SetLabelText(number, caption);
    };
    page.CentreLabel(21);
    page.SetLabelText(21, QStringLiteral("Straight line"));

    put(74, 24, 108,
        QStringLiteral("2-Point-Form : P1 (") + text(L::A_X) + u'/' + text(L::A_Y) + u'/' + text(L::A_Z) +
            QStringLiteral(")       P2 (") + text(L::B_X) + u'/' + text(L::B_Y) + u'/' + text(L::B_Z) + u')');
    page.SetLabelLeft(52, 120);
    page.SetLabelTop(52, 155);
    page.SetLabelLeft(53, 260);
    page.SetLabelTop(53, 155);
    put(12, 124, 170, QStringLiteral("a"));
    put(15, 264, 170, QStringLiteral("b"));
    put(18, 24, 224, QStringLiteral("PD-form: "));
    const int tops[] = {192, 224, 256};
    const int point[] = {26, 27, 28}, direction[] = {29, 36, 37};
    const L p[] = {L::X1, L::Y1, L::Z1}, u[] = {L::X2, L::Y2, L::Z2};
    for (int k = 0; k < 3; ++k) {
        put(point[k], 112, tops[k], text(p[k]));
        put(direction[k], 256, tops[k], text(u[k]));
    }
    put(94, 24, 320, QStringLiteral("Intersection point with the x,y,z - plane: "));
    put(58, 24, 360, QStringLiteral("Sx : ") + text(L::SX));
    put(59, 24, 392, QStringLiteral("Sy : ") + text(L::SY));
    put(20, 24, 424, QStringLiteral("Sz : ") + text(L::SZ));
    put(22, 24, 456, QStringLiteral("Vector angle "));
    put(51, 24, 488, QStringLiteral("Vector angle "));
    put(101, 24, 520, QStringLiteral("Vector angle "));
    // The Greek letters themselves, where the sheet's design font maps a, b, g to them.
    put(42, 132, 456, QStringLiteral("\u03B1 = ") + text(L::Alpha));
    put(43, 132, 488, QStringLiteral("\u03B2 = ") + text(L::Beta));
    put(113, 132, 520, QStringLiteral("\u03B3 = ") + text(L::Gamma));
    put(67, 24, 592, QStringLiteral("Distance from origin : ") + text(L::Ursprung));
    put(68, 24, 624, QStringLiteral("Length of the line P1-P2 = ") + text(L::Strecke));

    // The labels the sheet design enables and this page does not use.
    page.SetLabelsEnabled({108, 102, 103, 104, 105, 106, 107, 112}, false);
    page.SetLabelsEnabled({21, 74, 52, 53, 12, 15, 18, 26, 27, 28, 29, 36, 37, 94, 58, 59, 20, 22, 51, 101, 42, 43,
                           113, 67, 68},
                          true);
}

const ReportRegistration kKind{
    ResultsReportKind{kReportLineDetails, RowSource::OnePass, nullptr, nullptr, &LineDetailsPage}};

}  // namespace

}  // namespace kv
