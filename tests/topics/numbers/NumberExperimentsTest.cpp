// The number experiments of the "Numbers" window. Expected values come from
// the worked examples and from an independent script (exact fractions for the
// Leibniz sums, pi from Machin's formula in whole numbers, a brute-force
// search for the triples).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "topics/numbers/NumberExperiments.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

TEST(NumberExperiments, HeronIterations) {
    // The iteration starts at half the radicand whatever the exponent: 100 with exponent 3 starts
    // at 50, and the next value is (2*50 + 100/50^2)/3 = 33.3466666667. Each line holds step and
    // value, then an empty line and the result follow. Radicand 0 gives no steps, only these last
    // two.
    const struct {
        const char* radicand;
        const char* exponent;
        QStringList lines;
        bool reset;
    } cases[] = {
        {"10", "2",
         {"0\t5.0000000000", "1\t3.5000000000", "2\t3.1785714286", "3\t3.1623194222", "4\t3.1622776604",
          "5\t3.1622776602", "", "Exactly  3.16227766016838"},
         false},
        {"100", "3",
         {"0\t50.0000000000", "1\t33.3466666667", "2\t22.2610871255", "3\t14.9079892640", "4\t10.0886420142",
          "5\t7.0532628641", "6\t5.3722119659", "7\t4.7364493295", "8\t4.6434759942", "9\t4.6415896005",
          "10\t4.6415888336", "", "Exactly  4.64158883361278"},
         false},
        {"0", "2", {"", "Exactly  0"}, false},
        // an exponent of 0 or above 1000 becomes 2
        {"10", "0", {}, true},
        {"10", "1001", {}, true},
        // no number: no line, and the conversion's message
        {"", "2", {}, false},
        {"10", "", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.radicand) + " " + c.exponent);
        const HeronOutcome out = HeronRoot(QString::fromLatin1(c.radicand), QString::fromLatin1(c.exponent));
        EXPECT_EQ(out.ExponentReset, c.reset);
        if (c.reset) {
            // The rows with a reset carry no expected lines. The square root of 10 as the result
            // proves that exponent 2 was used in place of the one given.
            EXPECT_EQ(out.Lines.last(), QStringLiteral("Exactly  3.16227766016838"));
        } else {
            EXPECT_EQ(out.Lines, c.lines);
        }
        // A message is due only where no lines are expected and nothing was reset, which here
        // means the two empty inputs.
        EXPECT_EQ(out.Message.isEmpty(), !c.lines.isEmpty() || c.reset);
    }
    // An overflow keeps the lines written, shows no result and says why.
    const HeronOutcome big = HeronRoot(QStringLiteral("9999999"), QStringLiteral("1000"));
    EXPECT_EQ(big.Lines.first(), QStringLiteral("0\t4999999.5000000000"));
    EXPECT_FALSE(big.Lines.last().startsWith(QStringLiteral("Exactly")));
    EXPECT_FALSE(big.Message.isEmpty());
    // No line may show an upper-case NAN or INF as if it were a value.
    for (const QString& line : big.Lines) EXPECT_FALSE(line.contains(u'N') || line.contains(u'I')) << line.toStdString();
}

TEST(NumberExperiments, PythagoreanTriples) {
    const TriplesOutcome small = PythagoreanTriples(3, 20, {});
    // Only triples without a common factor are listed: 6, 8, 10 is missing although it lies within
    // the range.
    EXPECT_EQ(small.Lines, (QStringList{"3\t4\t5", "5\t12\t13", "8\t15\t17"}));
    EXPECT_EQ(PythagoreanTriples(3, 500, {}).Lines.size(), 90);
    // The limit applies to the legs, not the hypotenuse: only 158 such triples have a hypotenuse
    // up to 1000, but 179 have both legs within it.
    EXPECT_EQ(PythagoreanTriples(3, 1000, {}).Lines.size(), 179);
    const TriplesOutcome none = PythagoreanTriples(30, 20, {});
    // A lower limit above the upper one is reported as not run, which differs from a search that
    // found nothing.
    EXPECT_FALSE(none.Ran);
    EXPECT_TRUE(none.Lines.isEmpty());
    int polls = 0;
    // The eleventh poll asks to stop. The result fits one poll for each shortest leg: 3 to 12 take
    // ten, and 13 is no longer searched. Triples found before stay, followed by the abort line.
    const TriplesOutcome stopped = PythagoreanTriples(3, 1000, [&] { return ++polls > 10; });
    EXPECT_TRUE(stopped.Aborted);
    EXPECT_EQ(stopped.Lines, (QStringList{"3\t4\t5", "5\t12\t13", "7\t24\t25", "8\t15\t17", "9\t40\t41",
                                          "11\t60\t61", "12\t35\t37", " Calculation aborted"}));
}

TEST(NumberExperiments, DigitsOfPi) {
    // The last two digits asked for are not shown: 100 gives 98, with "3." and 48 decimals on the
    // first line and 49 digits on the second.
    EXPECT_EQ(PiDigits(100, {}).Lines,
              (QStringList{"3.141592653589793238462643383279502884197169399375",
                           "1058209749445923078164062862089986280348253421170"}));
    EXPECT_EQ(PiDigits(4, {}).Lines, QStringList{"3.1"});
    // With two digits held back, 4 is the smallest count that gives a line.
    for (int n : {3, 1, 0, -5}) EXPECT_TRUE(PiDigits(n, {}).Lines.isEmpty()) << n;
    // Far beyond where 32-bit cells overflow.
    const QStringList many = PiDigits(5000, {}).Lines;
    // 4998 digits: 49 on the first line, 50 on each of the next 98 and 49 on the last.
    ASSERT_EQ(many.size(), 100);
    EXPECT_EQ(many[60], QStringLiteral("61567945208095146550225231603881930142093762137855"));
    EXPECT_EQ(many[99], QStringLiteral("3978054193414473774418426312986080998886874132604"));
    int polls = 0;
    const PiOutcome stopped = PiDigits(100, [&] { return ++polls > 5; });
    EXPECT_TRUE(stopped.Aborted);
    // Unlike the triples, an aborted run keeps no digits.
    EXPECT_EQ(stopped.Lines, QStringList{QStringLiteral(" Calculation aborted")});
}

TEST(NumberExperiments, LeibnizSeries) {
    const LeibnizOutcome out = LeibnizSeries({});
    // 999 lines of partial sums, one empty line and the result.
    ASSERT_EQ(out.Lines.size(), 1001);
    // The first line already holds two terms: 4*(1 - 1/3) = 2.6666666667.
    EXPECT_EQ(out.Lines[0], QStringLiteral("0\t2.6666666667\tError =  -0.4749259869"));
    // 4 s - pi is -0.00099999975000031... for the term 1/1999.
    EXPECT_EQ(out.Lines[998], QStringLiteral("1996000\t3.1405926538\tError =  -0.0009999998"));
    EXPECT_EQ(out.Lines[999], QString());
    EXPECT_EQ(out.Lines[1000], QStringLiteral("Exactly: 3.14059265383979"));
}

TEST(NumberExperiments, RandomNumbersAndTheirCounts) {
    const QStringList reals = RandomReals(40);
    ASSERT_EQ(reals.size(), 40);
    for (int k = 0; k < 40; ++k) {
        const QStringList parts = reals[k].split(u'\t');
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0], QString::number(k + 1));
        EXPECT_TRUE(parts[1].startsWith(QStringLiteral("0."))) << parts[1].toStdString();
        // "0." and ten decimals make twelve characters.
        EXPECT_EQ(parts[1].size(), 12);
    }
    for (const QString& line : RandomIntegers(200, 7)) {
        const int v = line.section(u'\t', 1).toInt();
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
    // A range of 0 still gives lines, all with the value 0, while a count of 0 or less gives none.
    for (const QString& line : RandomIntegers(5, 0)) EXPECT_EQ(line.section(u'\t', 1), QStringLiteral("0"));
    EXPECT_TRUE(RandomReals(0).isEmpty());
    EXPECT_TRUE(RandomIntegers(-3, 10).isEmpty());
}

TEST(NumberExperiments, CollatzSequence) {
    // The start itself is not listed: step 1 is already 6/2 = 3, and the list ends on reaching 1.
    EXPECT_EQ(CollatzSequence(6),
              (QStringList{"1\t3", "2\t10", "3\t5", "4\t16", "5\t8", "6\t4", "7\t2", "8\t1"}));
    for (int start : {1, 0, -7}) EXPECT_TRUE(CollatzSequence(start).isEmpty()) << start;
    const QStringList from27 = CollatzSequence(27);
    EXPECT_EQ(from27.size(), 111);
    EXPECT_TRUE(from27.contains(QStringLiteral("77\t9232")));
    // A start whose path leaves 32 bits: from 8,400,511 it climbs to 159,424,614,880.
    const QStringList far = CollatzSequence(8400511);
    EXPECT_EQ(far.last().section(u'\t', 1), QStringLiteral("1"));
    // The tab in the searched ending makes the whole value match, not just its last digits.
    EXPECT_TRUE(std::any_of(far.begin(), far.end(), [](const QString& l) { return l.endsWith(QStringLiteral("\t159424614880")); }));
}

TEST(NumberExperiments, BuffonNeedles) {
    // Without a crossing the estimate 2*tosses/crossings would divide by zero, so the text stays
    // empty.
    EXPECT_TRUE(PiEstimateText(10, 0).isEmpty());
    // 2*1000/637 = 3.139717.
    EXPECT_EQ(PiEstimateText(1000, 637), QStringLiteral("3.139717"));
    // A needle of length 1 crosses when its centre is at most sin/2 from the line, the limit
    // included: with sin 0.5, an offset of 0.25 crosses and 0.26 does not.
    const struct {
        float offset, sin;
        bool crosses;
    } cases[] = {{0.0f, 0.0f, true}, {0.25f, 0.5f, true}, {-0.25f, 0.5f, true}, {0.26f, 0.5f, false},
                 {-0.5f, 1.0f, true}, {0.4f, 0.7f, false}};
    for (const auto& c : cases) EXPECT_EQ((Needle{c.offset, 0, c.sin}.Crosses()), c.crosses) << c.offset;
    // A fixed seed gives the same tosses in each run. With 200,000 of them the estimate scatters
    // by about 0.005, so the tolerance of 0.03 is wide enough for other seeds too.
    RandSeed = 12345;
    std::int64_t crossings = 0;
    constexpr int kTosses = 200000;
    for (int i = 0; i < kTosses; ++i) {
        const Needle n = TossNeedle();
        ASSERT_GE(n.Offset, -0.5f);
        ASSERT_LT(n.Offset, 0.5f);
        ASSERT_GE(n.Sin, 0.0f);
        ASSERT_NEAR(n.Cos * n.Cos + n.Sin * n.Sin, 1.0f, 1e-5f);
        if (n.Crosses()) ++crossings;
    }
    // the crossing probability is 2 / pi
    EXPECT_NEAR(2.0 * kTosses / crossings, 3.14159, 0.03);
}

}  // namespace
}  // namespace kv
