// The glossary lines: header skipped, term and translation split at the
// first run of three blanks, lines without such a run left out.
#include <gtest/gtest.h>

#include "topics/numbers/GlossaryTerms.h"

namespace kv {
namespace {

TEST(GlossaryItems, SplitsEachLineAtTheFirstRunOfThreeBlanks) {
    const QStringList lines{
        QStringLiteral("circle   header line is skipped"),
        QStringLiteral("circle   Kreis"),
        QStringLiteral("cube  Würfel"),                     // two blanks: no entry
        QStringLiteral("cone Kegel"),                       // one blank: no entry
        QStringLiteral("  right angle      rechter Winkel  "),
        QStringLiteral("a   b   c"),                        // cut at the first run
        QStringLiteral(""),
        QStringLiteral("   Null"),                          // no term: the item is trimmed whole
    };
    EXPECT_EQ(GlossaryItems(lines), (QStringList{QStringLiteral("circle\tKreis"),
                                                 QStringLiteral("right angle\trechter Winkel"),
                                                 QStringLiteral("a\tb   c"), QStringLiteral("Null")}));
    EXPECT_TRUE(GlossaryItems({}).isEmpty());
    EXPECT_TRUE(GlossaryItems({QStringLiteral("only   a header")}).isEmpty());
}

}  // namespace
}  // namespace kv
