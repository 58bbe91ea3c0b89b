#include "topics/stochastics/PathRuleMath.h"

#include "core/formula/FormulaText.h"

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

long double PathRuleProbability(const QString& word, long double p) {
    long double product = 1;
    for (QChar c : word) product *= c == u'r' ? p : 1 - p;
    return product;
}

QStringList PathRuleListLines(int depth, long double p) {
    const QStringList words = PathRuleWords(depth);
    const int perLine = depth <= 2 ? static_cast<int>(words.size()) : 4;
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!line.isEmpty()) line += u'\t';
        line += words[i] + QStringLiteral(": ") + FormatResultNumber(true, PathRuleProbability(words[i], p));
        if ((i + 1) % perLine == 0) lines << line, line.clear();
    }
    return lines;
}

}  // namespace kv
