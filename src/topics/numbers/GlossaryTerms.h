// The lines of a glossary list: a header line, then one term per line, a run
// of at least three blanks, and its translation.
#pragma once
#include <QStringList>

namespace kv {

// The items of the list box, "term<tab>translation", in file order: the first
// line is the header and skipped; a line without three blanks in a row is no
// entry; a term that itself holds three blanks is cut at the first run.
QStringList GlossaryItems(const QStringList& lines);

}  // namespace kv
