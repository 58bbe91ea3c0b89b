/*
 * Builds the text lines that one composition step adds to the list of maps and the list of
 * coordinates, and turns such lists into printable rows. The two halves are tied by markers in the
 * text: steps are parted by a pair of lines of "=", and the three values of a matrix row by two
 * tabs. The row functions recognise just these marks, so a change to what the line functions write
 * must be matched there. Nothing is kept between calls.
 */
#include "topics/geometry/AffineCompositionText.h"

#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

const QChar kTab(u'\t');

QString SeparatorRow() { return QString(70, QLatin1Char('-')); }

}  // namespace

QString CompositionRule() { return QString(74, QLatin1Char('=')); }

QStringList CompositionStepLines(int n, const std::array<QString, 6>& t1, const std::array<QString, 6>& t2,
                                 const PlaneAffineMap& p) {
    const QString step = IntToStr(n);
    // The texts are joined as typed, without number formatting. The two tabs per row are where
    // TransformationReportRows later cuts the line.
    const auto rows = [](const std::array<QString, 6>& t) {
        return QStringList{t[0] + kTab + t[1] + kTab + t[2], t[3] + kTab + t[4] + kTab + t[5]};
    };
    QStringList lines;
    lines << QStringLiteral("Transformation T1/") + step << QString() << rows(t1) << QString();
    lines << QStringLiteral("Transformation T2/") + step << QString() << rows(t2) << QString();
    lines << QStringLiteral("Resulting transformation ") + step << QString()
          << AffineNumberText(p.A11) + kTab + AffineNumberText(p.A12) + kTab + AffineNumberText(p.C1)
          << AffineNumberText(p.A21) + kTab + AffineNumberText(p.A22) + kTab + AffineNumberText(p.C2) << QString()
          << CompositionRule() << CompositionRule() << QString();
    return lines;
}

QStringList CoordinateStepHead(int n) {
    QStringList lines;
    // Step 1 has no rules before it, so in this list they stand between steps, whereas
    // CompositionStepLines closes its step with them.
    if (n > 1) lines << CompositionRule() << CompositionRule() << QString();
    lines << QStringLiteral("Coordinates after combination ") + IntToStr(n) << QString();
    return lines;
}

TransformationRows TransformationReportRows(const QStringList& lines) {
    TransformationRows rows;
    int rules = 0;
    for (const QString& line : lines) {
        if (Trim(line).isEmpty()) continue;
        if (line.contains(u'=')) {
            ++rules;
            // The pair of rules collapses into one separator: the first is only counted, the
            // second adds the row. All three lists grow by one entry, because an index must mean
            // the same row in each.
            if (rules % 2 == 0) {
                rows.First << SeparatorRow();
                rows.Second << QStringLiteral(" ");
                rows.Third << QStringLiteral(" ");
            }
            continue;
        }
        // A line without a tab, such as a heading, goes whole into Third. "1<tab>0<tab>2" gives 1,
        // 0 and 2, while "1<tab>0" gives 1, an empty Second and 0.
        const qsizetype first = line.indexOf(kTab);
        const QString before = first < 0 ? QString() : line.left(first);
        const QString rest = first < 0 ? line : line.mid(first + 1);
        const qsizetype second = rest.indexOf(kTab);
        rows.First << before;
        rows.Second << (second < 0 ? QString() : rest.left(second));
        rows.Third << (second < 0 ? rest : rest.mid(second + 1));
    }
    return rows;
}

QStringList CoordinateReportRows(const QStringList& lines) {
    QStringList rows;
    int rules = 0;
    for (const QString& line : lines) {
        if (Trim(line).isEmpty()) continue;
        if (line.contains(u'=')) {
            if (++rules % 2 == 0) rows << SeparatorRow();
            continue;
        }
        rows << line;
    }
    return rows;
}

}  // namespace kv
