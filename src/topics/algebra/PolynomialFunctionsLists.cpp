// The sheet of "Polynomial functions": the two polynomials as a fraction,
// written from the coefficient edits, and the four result memos line by line.
#include <QFontMetrics>

#include "core/forms/NumberFieldText.h"
#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/PolynomialFunctionsWindow.h"

namespace kv {

namespace {

// The polynomial from its edits (a8 first), a leading "+" removed. A
// coefficient that is no number throws ConvertError, which ends the page.
QString SheetPolynomial(const std::array<MaskEdit*, 9>& edits) {
    QString text;
    for (int i = 0; i < 9; ++i)
        text += FormatPolynomialTerm(TrimTrailingZeros(edits[static_cast<std::size_t>(i)]->Text()),
                                     static_cast<std::uint8_t>(8 - i));
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text;
}

void PolynomialSheet(ReportSurface& page) {
    page.CentreLabel(21);
    page.SetLabelText(21, QStringLiteral("Polynomials"));
    page.SetLabelsEnabled({21}, true);
    if (!gPolynomialFunctionsWindow) return;
    const PolynomialFunctionsWindow& w = *gPolynomialFunctionsWindow;
    page.PlaceLabel(108, 24, 96, QStringLiteral("Polynomials:"));
    const QString a = SheetPolynomial(w.Ed_A), b = SheetPolynomial(w.Ed_B);
    page.PlaceLabel(75, 24, 175, a);
    page.PlaceLabel(18, 24, 214, b);
    // The bar: the shortest run of "-" wider than the wider polynomial, in
    // the form's own font made bold.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int widest = std::max(metrics.horizontalAdvance(a), metrics.horizontalAdvance(b));
    QString bar = QStringLiteral("-");
    while (metrics.horizontalAdvance(bar) <= widest) bar += u'-';
    page.PlaceLabel(17, 24, 192, bar);
    const struct {
        const Memo* memo;
        int heading, top;
        const char* caption;
        std::vector<std::pair<int, int>> rows;   // label, top
    } sections[] = {
        {w.Memo5, 90, 288, "Sum:", {{94, 320}, {58, 360}, {59, 392}, {20, 424}, {22, 456}}},
        {w.Memo6, 51, 488, "Product:", {{101, 520}, {66, 560}, {67, 592}, {68, 624}, {69, 656}}},
        {w.Memo8, 70, 688, "Quotient:", {{71, 720}, {72, 752}, {73, 784}, {115, 816}, {116, 848}}},
        {w.Memo7, 117, 880, "Remainder:", {{118, 912}, {119, 944}, {120, 976}, {121, 1000}}},
    };
    for (const auto& s : sections) {
        page.PlaceLabel(s.heading, 24, s.top, QString::fromLatin1(s.caption));
        page.AddLabelFontStyle(s.heading, fsBold | fsUnderline);
        QStringList lines = s.memo->Text().split(u'\n');
        if (s.memo->Text().isEmpty()) lines.clear();
        // A memo longer than its section prints no line of it.
        const bool fits = lines.size() <= static_cast<qsizetype>(s.rows.size());
        for (std::size_t i = 0; i < s.rows.size(); ++i) {
            const QString text = fits && static_cast<qsizetype>(i) < lines.size() ? lines[static_cast<qsizetype>(i)] : QString();
            page.PlaceLabel(s.rows[i].first, 24, s.rows[i].second, text);
        }
    }
}

const ReportRegistration kKind{
    ResultsReportKind{kReportPolynomialFunctions, RowSource::OnePass, nullptr, nullptr, &PolynomialSheet}};

}  // namespace

}  // namespace kv
