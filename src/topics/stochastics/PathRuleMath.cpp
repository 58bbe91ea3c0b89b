#include "topics/stochastics/PathRuleMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/formula/FormulaText.h"
#include "platform/base/Rounding.h"

namespace kv {

QStringList PathRuleWords(int level) {
    QStringList words{QString()};
    for (int step = 0; step < level; ++step) {
        QStringList longer;
        for (const QString& w : words) longer << w + u'r' << w + u'g';
        words = longer;
    }
    return words;
}

QString PathRuleName(const QString& word) {
    QString name;
    for (QChar c : word) {
        if (!name.isEmpty()) name += u'-';
        name += c;
    }
    return name;
}

// With p = position / 100 and q = (100 - position) / 100, a path of k steps
// has the probability N / 100^k, N being the product of the positions and
// their complements. It is held as the least extended not below that
// fraction: its 15-digit text is the fraction's own decimal text, and its
// fixed texts round as the fraction does (a half up). A product of the
// inexact factors 0.99 and 0.01 would lie a little off instead, so that
// 9.9E-7 read 9.90000000000003E-7 and its result text fell to "0".
long double PathRuleProbability(const QString& word, int position) {
    std::int64_t numerator = 1, denominator = 1;
    for (QChar c : word) {
        numerator *= c == u'r' ? position : 100 - position;
        denominator *= 100;
    }
    const long double n = static_cast<long double>(numerator), d = static_cast<long double>(denominator);
    long double v = n / d;
    // v * d - n, rounded once, has the sign of v minus the fraction.
    if (std::fma(v, d, -n) < 0) v = std::nextafter(v, std::numeric_limits<long double>::infinity());
    return v;
}

QStringList PathRuleListLines(int depth, int position) {
    const QStringList words = PathRuleWords(depth);
    const int perLine = depth <= 2 ? static_cast<int>(words.size()) : 4;
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!line.isEmpty()) line += u'\t';
        line += words[i] + QStringLiteral(": ") + FormatResultNumber(true, PathRuleProbability(words[i], position));
        if ((i + 1) % perLine == 0) lines << line, line.clear();
    }
    return lines;
}

std::vector<PathTreeBranch> PathTreeBranches(int depth, int width, int height, int left) {
    const long double u = static_cast<long double>(width) / 44, X = left, H = height;
    const auto r = [](long double v) { return static_cast<int>(Round(v)); };
    std::vector<PathTreeBranch> out;
    const auto add = [&](long double x1, long double y1, long double x2, long double y2, bool red) {
        out.push_back({r(x1), r(y1), r(x2), r(y2), red});
    };
    if (depth >= 4)
        for (int i = 0; i < 8; ++i) {
            add((5 * i + 1) * u + X + 10, H - 45, (5 * i + 3) * u + X, H - 85, true);
            add((5 * i + 5) * u + X - 10, H - 45, (5 * i + 3) * u + X, H - 85, false);
        }
    if (depth >= 3)
        for (int i = 0; i < 4; ++i) {
            add((10 * i + 2) * u + X + 25, H - 105, (10 * i + 6) * u + X - 5, H - 145, true);
            add((10 * i + 10) * u + X - 35, H - 105, (10 * i + 6) * u + X - 5, H - 145, false);
        }
    int n[4];
    for (int i = 0; i < 4; ++i) n[i] = r((10 * i + 4) * u + X + 25);
    const long double e = n[0] + n[1], f = n[2] + n[3];
    if (depth >= 2) {
        add(e / 2, H - 205, n[0], H - 165, true);
        add(e / 2, H - 205, n[1], H - 165, false);
        add(f / 2, H - 205, n[2], H - 165, true);
        add(f / 2, H - 205, n[3], H - 165, false);
    }
    add(e / 2, H - 225, static_cast<long double>(width) / 2, H - 265, true);
    add(f / 2, H - 225, static_cast<long double>(width) / 2, H - 265, false);
    return out;
}

}  // namespace kv
