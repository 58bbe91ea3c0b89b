/*
 * Turns the raw lines of a glossary list into tab-separated pairs, cutting each entry at its first
 * run of three blanks.
 */
#include "topics/numbers/GlossaryTerms.h"

namespace kv {

QStringList GlossaryItems(const QStringList& lines) {
    QStringList items;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype run = line.indexOf(QStringLiteral("   "));
        if (run < 0) continue;
        const QString term = line.left(run).trimmed();
        const QString translation = line.mid(run).trimmed();
        // The outer trim removes the tab when one side is empty, so the other side stands alone.
        items << (term + u'\t' + translation).trimmed();
    }
    return items;
}

}  // namespace kv
