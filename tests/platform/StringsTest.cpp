/*
 * Checks the string helpers, which count characters from 1, and the rounding to whole numbers. The
 * cases concentrate on the edges: positions before or behind the text, empty input, letters
 * outside ASCII, and exact halves.
 */
#include <gtest/gtest.h>

#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"

namespace kv {
namespace {

TEST(Strings, PositionsCountFromOne) {
    EXPECT_EQ(Pos(QStringLiteral("lo"), QStringLiteral("hello")), 4);
    EXPECT_EQ(Pos(QStringLiteral("h"), QStringLiteral("hello")), 1);
    EXPECT_EQ(Pos(QStringLiteral("z"), QStringLiteral("hello")), 0);
    // An empty search text counts as not found and does not match at position 1.
    EXPECT_EQ(Pos(QString(), QStringLiteral("hello")), 0);
}

TEST(Strings, CopyClampsItsRange) {
    struct Case { int index, count; const char* expected; };
    // An index below 1 is taken as 1 without shortening the count: (0, 2) gives "he", not "h". A
    // range that runs past the end is cut there.
    constexpr Case cases[] = {
        {2, 3, "ell"}, {0, 2, "he"}, {-5, 1, "h"}, {5, 10, "o"}, {6, 1, ""}, {2, 0, ""}, {2, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "," << c.count);
        EXPECT_EQ(Copy(QStringLiteral("hello"), c.index, c.count), QString::fromUtf8(c.expected));
    }
}

TEST(Strings, DeleteIgnoresPositionsOutsideTheText) {
    struct Case { int index, count; const char* expected; };
    // Unlike in Copy, an index of 0 is not moved to 1: the text stays as it is. A count that is
    // too large deletes up to the end.
    constexpr Case cases[] = {
        {2, 2, "hlo"}, {4, 100, "hel"}, {0, 1, "hello"}, {6, 1, "hello"}, {1, 0, "hello"}, {1, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "," << c.count);
        QString s = QStringLiteral("hello");
        Delete(s, c.index, c.count);
        EXPECT_EQ(s, QString::fromUtf8(c.expected));
    }
}

TEST(Strings, InsertPlacesBeforeTheIndexAndClamps) {
    QString s = QStringLiteral("abc");
    Insert(QStringLiteral("XY"), s, 2);
    EXPECT_EQ(s, QStringLiteral("aXYbc"));
    // Works on the result of the step before. An index far behind the end appends, and 0 inserts
    // at the front.
    Insert(QStringLiteral("!"), s, 99);
    EXPECT_EQ(s, QStringLiteral("aXYbc!"));
    Insert(QStringLiteral("<"), s, 0);
    EXPECT_EQ(s, QStringLiteral("<aXYbc!"));
}

TEST(Strings, TrimRemovesBlanksAndControlCharacters) {
    const QString s = QStringLiteral("\t a b \r\n");
    EXPECT_EQ(Trim(s), QStringLiteral("a b"));
    EXPECT_EQ(TrimLeft(s), QStringLiteral("a b \r\n"));
    EXPECT_EQ(TrimRight(s), QStringLiteral("\t a b"));
    // Text made of blanks alone becomes empty.
    EXPECT_EQ(Trim(QStringLiteral("  ")), QString());
}

TEST(Strings, CaseChangesTouchAsciiLettersOnly) {
    // The sharp s and the umlaut stay as they are, while the plain letters around them change.
    EXPECT_EQ(UpperCase(QStringLiteral("straße äb 1x")), QStringLiteral("STRAßE äB 1X"));
    EXPECT_EQ(LowerCase(QStringLiteral("ÄBC Z")), QStringLiteral("Äbc z"));
    // The locale variant changes every letter but keeps the length.
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("straße äb")), QStringLiteral("STRAßE ÄB"));
}

TEST(Strings, IndexOfTextIgnoresCase) {
    const QStringList list{QStringLiteral("Alpha"), QStringLiteral("beta")};
    EXPECT_EQ(IndexOfText(list, QStringLiteral("BETA")), 1);
    EXPECT_EQ(IndexOfText(list, QStringLiteral("alpha")), 0);
    EXPECT_EQ(IndexOfText(list, QStringLiteral("gamma")), -1);
}

TEST(Strings, ShownCaptionDropsTheAccessKeyMark) {
    EXPECT_EQ(ShownCaption(QStringLiteral("&Plane in &Coordinate-Form")), QStringLiteral("Plane in Coordinate-Form"));
    // A doubled mark stands for one visible "&", while a single one is dropped, even as the last
    // character.
    EXPECT_EQ(ShownCaption(QStringLiteral("Save && &close")), QStringLiteral("Save & close"));
    EXPECT_EQ(ShownCaption(QStringLiteral("Ends with &")), QStringLiteral("Ends with "));
}

TEST(Rounding, HalvesGoToEvenAndTruncationTowardZero) {
    struct Case { long double value; std::int64_t round, trunc; };
    // 2.5 and 3.5 go to 2 and 4, their even neighbours. The value just below one half must give 0;
    // as a double it would already be 0.5, so it also shows that the extended precision is kept.
    constexpr Case cases[] = {
        {2.5L, 2, 2}, {3.5L, 4, 3}, {-2.5L, -2, -2}, {-2.7L, -3, -2}, {2.7L, 3, 2},
        {0.49999999999999999L, 0, 0}, {1e18L, 1000000000000000000, 1000000000000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(Round(c.value), c.round);
        EXPECT_EQ(Trunc(c.value), c.trunc);
    }
}

}  // namespace
}  // namespace kv
