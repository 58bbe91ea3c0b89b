// The values of the distribution charts against exact values (binomial and
// hypergeometric as exact fractions, Poisson to 40 digits, each computed once
// outside the program): P(X = k), the running sums F(k), their four-decimal
// label texts, the mean and variance of the whole list against the closed
// forms, and the extreme settings of the scroll bars.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/NumberText.h"
#include "topics/stochastics/DistributionChartMath.h"

namespace kv {
namespace {

// Takes scroll bar positions, not parameters: p counts hundredths, so Binomial(20, 5) means
// probability 0.20 with five trials, and the valid positions tested below run from 1 to 99. Fields
// the designated initializer leaves out take their defaults.
DistributionChartSettings Binomial(int p, int n) {
    return {.Kind = DistributionChartKind::Binomial, .ProbabilityPosition = p, .Trials = n};
}
// The mean is in hundredths too, so 99 stands for 0.99. The sample size below, like Trials above,
// is a plain count.
DistributionChartSettings Poisson(int mu) { return {.Kind = DistributionChartKind::Poisson, .MeanPosition = mu}; }
// Only the sample size varies. The expected means in the table fix the rest: out of 200 elements n
// - 1 count as successes, for example 20 * 19 / 200 = 1.9 for n = 20. The last bar, k = n, is
// therefore always impossible and has probability 0.
DistributionChartSettings Hypergeometric(int n) {
    return {.Kind = DistributionChartKind::Hypergeometric, .SampleSize = n};
}

// One probed bar. A case lists selected values of k, not every bar, and the initializers are
// positional, so the order of the members matters.
struct Point {
    int k;
    // Long double is needed for the range as well as the digits: the smallest reference, about
    // 1.06e-358, would become 0 in a double.
    long double p, f;
    const char* p4;   // the label text of P(X = k), four decimals
    const char* f4;   // that of F(k)
};
struct Case {
    const char* name;
    DistributionChartSettings settings;
    // Values start at k = 0, so a binomial or hypergeometric list has n + 1 entries. The Poisson
    // list has no natural end and is expected to stop at k = 100, which gives 101.
    int bars;                       // the number of bars
    // For n = 5, p = 0.2 these are n * p = 1 and n * p * (1 - p) = 0.8; for Poisson both equal the
    // mean. With all 200 elements drawn the result is certain, so the variance is 0.
    long double mean, variance;     // closed forms
    std::vector<Point> points;
};

// Each F is the sum of P from 0 up to k: in the first case F(2) = 0.32768 + 0.4096 + 0.2048 =
// 0.94208. The rows favour the ends, where P or F is tiny, and values impossible for the sample:
// with n = 137 and 136 successes at least 73 must be drawn, so P(0) is 0.
const Case kCases[] = {
    {"binomial p 0.20 n 5", Binomial(20, 5), 6, 1.0L, 0.8L,
     {{0, 0.32768L, 0.32768L, "0.3277", "0.3277"},
      {1, 0.4096L, 0.73728L, "0.4096", "0.7373"},
      {2, 0.2048L, 0.94208L, "0.2048", "0.9421"},
      {3, 0.0512L, 0.99328L, "0.0512", "0.9933"},
      {4, 0.0064L, 0.99968L, "0.0064", "0.9997"},
      {5, 0.00032L, 1.0L, "0.0003", "1.0000"}}},
    {"binomial p 0.37 n 12", Binomial(37, 12), 13, 4.44L, 2.7972L,
     {{0, 0.0039091883284788279L, 0.0039091883284788279L, "0.0039", "0.0039"},
      {4, 0.23021652322446893L, 0.52488648273731821L, "0.2302", "0.5249"},
      {5, 0.21633044722045334L, 0.74121692995777155L, "0.2163", "0.7412"},
      {12, 0.0000065829520058400353L, 1.0L, "0.0000", "1.0000"}}},
    {"binomial p 0.99 n 50", Binomial(99, 50), 51, 49.5L, 0.495L,
     {{0, 1e-100L, 1e-100L, "0.0000", "0.0000"},
      {44, 0.000010211548185247635L, 0.000010896832026558182L, "0.0000", "0.0000"},
      {45, 0.00013479243604526878L, 0.00014568926807182696L, "0.0001", "0.0001"},
      {49, 0.30555861976643265L, 0.39499393286246335L, "0.3056", "0.3950"},
      {50, 0.60500606713753665L, 1.0L, "0.6050", "1.0000"}}},
    {"binomial p 0.01 n 50", Binomial(1, 50), 51, 0.5L, 0.495L,
     {{0, 0.60500606713753665L, 0.60500606713753665L, "0.6050", "0.6050"},
      {1, 0.30555861976643265L, 0.91056468690396930L, "0.3056", "0.9106"},
      {50, 1e-100L, 1.0L, "0.0000", "1.0000"}}},
    {"Poisson mu 0.20", Poisson(20), 101, 0.2L, 0.2L,
     {{0, 0.81873075307798186L, 0.81873075307798186L, "0.8187", "0.8187"},
      {1, 0.16374615061559637L, 0.98247690369357823L, "0.1637", "0.9825"},
      {2, 0.016374615061559637L, 0.99885151875513787L, "0.0164", "0.9989"},
      {3, 0.0010916410041039758L, 0.99994315975924184L, "0.0011", "0.9999"},
      {4, 0.000054582050205198791L, 0.99999774180944704L, "0.0001", "1.0000"},
      {5, 0.0000021832820082079516L, 0.99999992509145525L, "0.0000", "1.0000"},
      {100, 1.1120825221804920e-228L, 1.0L, "0.0000", "1.0000"}}},
    {"Poisson mu 0.57", Poisson(57), 101, 0.57L, 0.57L,
     {{0, 0.56552543869953710L, 0.56552543869953710L, "0.5655", "0.5655"},
      {1, 0.32234950005873615L, 0.88787493875827324L, "0.3223", "0.8879"},
      {3, 0.017455225428180562L, 0.99719977170319361L, "0.0175", "0.9972"},
      {100, 2.3438729006975836e-183L, 1.0L, "0.0000", "1.0000"}}},
    {"Poisson mu 0.99", Poisson(99), 101, 0.99L, 0.99L,
     {{0, 0.37157669102204569L, 0.37157669102204569L, "0.3716", "0.3716"},
      {1, 0.36786092411182523L, 0.73943761513387092L, "0.3679", "0.7394"},
      {2, 0.18209115743535349L, 0.92152877256922441L, "0.1821", "0.9215"},
      {7, 0.000068717015434839513L, 0.99999045917491084L, "0.0001", "1.0000"},
      {100, 1.4573513511758317e-159L, 1.0L, "0.0000", "1.0000"}}},
    {"Poisson mu 0.01", Poisson(1), 101, 0.01L, 0.01L,
     {{0, 0.99004983374916805L, 0.99004983374916805L, "0.9900", "0.9900"},
      {1, 0.0099004983374916805L, 0.99995033208665973L, "0.0099", "1.0000"},
      {100, 1.0608485826191417e-358L, 1.0L, "0.0000", "1.0000"}}},
    {"hypergeometric n 1", Hypergeometric(1), 2, 0.0L, 0.0L,
     {{0, 1.0L, 1.0L, "1.0000", "1.0000"}, {1, 0.0L, 1.0L, "0.0000", "1.0000"}}},
    {"hypergeometric n 20", Hypergeometric(20), 21, 1.9L, 1.5553266331658291L,
     {{0, 0.12202552018689623L, 0.12202552018689623L, "0.1220", "0.1220"},
      {1, 0.28623270167296647L, 0.40825822185986270L, "0.2862", "0.4083"},
      {2, 0.30028093242992188L, 0.70853915428978457L, "0.3003", "0.7085"},
      {10, 4.6225840734939083e-7L, 0.99999997722913060L, "0.0000", "1.0000"},
      {19, 1.1217239083595644e-25L, 1.0L, "0.0000", "1.0000"},
      {20, 0.0L, 1.0L, "0.0000", "1.0000"}}},
    {"hypergeometric n 137", Hypergeometric(137), 138, 93.16L, 9.4377165829145729L,
     {{0, 0.0L, 0.0L, "0.0000", "0.0000"},
      {100, 0.011245072977530344L, 0.99114532745338442L, "0.0112", "0.9911"},
      {136, 8.0652219546494295e-52L, 1.0L, "0.0000", "1.0000"},
      {137, 0.0L, 1.0L, "0.0000", "1.0000"}}},
    {"hypergeometric n 200", Hypergeometric(200), 201, 199.0L, 0.0L,
     {{0, 0.0L, 0.0L, "0.0000", "0.0000"},
      {198, 0.0L, 0.0L, "0.0000", "0.0000"},
      {199, 1.0L, 1.0L, "1.0000", "1.0000"},
      {200, 0.0L, 1.0L, "0.0000", "1.0000"}}},
};

// Equal to 12 significant digits, tiny values relative to themselves.
void ExpectClose(long double actual, long double expected) {
    // An expected zero cannot serve as a divisor, so it gets an absolute bound instead.
    if (expected == 0) {
        EXPECT_LT(std::fabs(actual), 1e-300L);
        return;
    }
    // The division happens in long double and only the quotient, near 1, is narrowed. Narrowing
    // first would turn values such as 1e-358 into 0 / 0. A result that underflowed to 0 gives the
    // quotient 0 and fails.
    EXPECT_NEAR(static_cast<double>(actual / expected), 1.0, 1e-12) << static_cast<double>(actual);
}

TEST(DistributionChartMath, ValuesSumsAndMomentsAgainstExactValues) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const DistributionChartValues v = ChartValues(c.settings);
        // The sizes are asserted, not just expected, because the loops below index all four lists
        // with the same k. A mismatch ends the whole test, including the remaining cases.
        ASSERT_EQ(static_cast<int>(v.P.size()), c.bars);
        ASSERT_EQ(static_cast<int>(v.F.size()), c.bars);
        ASSERT_EQ(v.PTexts.size(), c.bars);
        ASSERT_EQ(v.FTexts.size(), c.bars);
        for (const Point& pt : c.points) {
            SCOPED_TRACE(pt.k);
            const auto k = static_cast<std::size_t>(pt.k);
            ExpectClose(v.P[k], pt.p);
            // The relative check also holds for F(0) = 1e-100, which a sum formed as 1 minus the
            // upper tail would lose entirely.
            ExpectClose(v.F[k], pt.f);
            // What the chart reads back from its texts and writes over the bars.
            ExpectClose(StrToFloat(v.PTexts[pt.k]), pt.p);
            // The texts must carry at least 12 significant digits and an exponent, since they are
            // parsed back and held to the same tolerance as the numbers.
            ExpectClose(StrToFloat(v.FTexts[pt.k]), pt.f);
            // Rounding to four decimals happens only here, after parsing: 0.00032 reads "0.0003",
            // and F(4) = 0.999997... for Poisson 0.20 already reads "1.0000" although it is below
            // 1.
            EXPECT_EQ(FloatToStrF(StrToFloat(v.PTexts[pt.k]), ffFixed, 5, 4), QString::fromLatin1(pt.p4));
            EXPECT_EQ(FloatToStrF(StrToFloat(v.FTexts[pt.k]), ffFixed, 5, 4), QString::fromLatin1(pt.f4));
        }
        // Unlike the selected points, the moments cover every bar, so an error at a k missing from
        // the table shows up here. Cutting Poisson at 100 does not disturb them, as the means stay
        // below 1 and the tail is negligible.
        long double mean = 0, square = 0;
        for (std::size_t k = 0; k < v.P.size(); ++k) {
            mean += k * v.P[k];
            square += k * static_cast<long double>(k) * v.P[k];
        }
        EXPECT_NEAR(static_cast<double>(mean), static_cast<double>(c.mean), 1e-11);
        // Variance as E(X^2) - E(X)^2. For large means the two terms nearly cancel, 39601 - 39601
        // for n = 200, which costs digits; the tolerance is wider than that of the mean.
        EXPECT_NEAR(static_cast<double>(square - mean * mean), static_cast<double>(c.variance), 1e-9);
        EXPECT_NEAR(static_cast<double>(v.F.back()), 1.0, 1e-14);
    }
}

// Every position the scroll bars reach gives finite values in every text.
TEST(DistributionChartMath, TheExtremePositionsGiveFiniteValues) {
    std::vector<DistributionChartSettings> settings;
    // Combines the ends of each range with their neighbours and some middle positions: 20
    // binomial, 4 Poisson and 5 hypergeometric settings.
    for (int p : {1, 2, 50, 98, 99})
        for (int n : {3, 12, 49, 50}) settings.push_back(Binomial(p, n));
    for (int mu : {1, 2, 98, 99}) settings.push_back(Poisson(mu));
    for (int n : {1, 2, 100, 199, 200}) settings.push_back(Hypergeometric(n));
    for (const DistributionChartSettings& s : settings) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(s.Kind) << " " << s.ProbabilityPosition << " "
                                        << s.Trials << " " << s.MeanPosition << " " << s.SampleSize);
        const DistributionChartValues v = ChartValues(s);
        // Stops before the loop if no values came back. The loop takes its length from PTexts and
        // reads FTexts at the same index, so both must be equally long.
        ASSERT_FALSE(v.P.empty());
        for (qsizetype k = 0; k < v.PTexts.size(); ++k) {
            const long double p = StrToFloat(v.PTexts[k]), f = StrToFloat(v.FTexts[k]);
            EXPECT_TRUE(std::isfinite(p) && p >= 0 && p <= 1) << k;
            // F may pass 1 by a rounding error because it is a sum of rounded terms; a single P
            // gets no such allowance.
            EXPECT_TRUE(std::isfinite(f) && f >= 0 && f <= 1 + 1e-12L) << k;
        }
    }
}

// The density flag changes only the end of the first line; the parameter lines depend on the kind,
// two for Poisson with its single parameter and three in total for the others.
TEST(DistributionChartMath, ScrollBarTextsAndTitleLines) {
    const struct {
        DistributionChartSettings settings;
        bool density;
        QStringList lines;
    } cases[] = {
        {Binomial(20, 5), false,
         {"Binomial distribution - Distribution", "Probability p = 0.20", "Parameter n = 5"}},
        {Binomial(7, 50), true, {"Binomial distribution - Density", "Probability p = 0.07", "Parameter n = 50"}},
        {Poisson(20), false, {"Poisson distribution - Distribution", "Parameter my = 0.20"}},
        {Poisson(99), true, {"Poisson distribution - Density", "Parameter my = 0.99"}},
        {Hypergeometric(20), false,
         {"Hypergeometric distribution - Distribution", "Parameter n = 20", "Total number N = 200"}},
        {Hypergeometric(1), true,
         {"Hypergeometric distribution - Density", "Parameter n = 1", "Total number N = 200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.first().toStdString());
        EXPECT_EQ(ChartTitleLines(c.settings, c.density), c.lines);
    }
    // Small positions keep their leading zero, 5 becoming "0.05" and not "0.5". ChartCountText
    // takes the count itself, not the settings.
    EXPECT_EQ(ChartProbabilityText(Binomial(5, 3)), QStringLiteral("0.05"));
    EXPECT_EQ(ChartMeanText(Poisson(1)), QStringLiteral("0.01"));
    EXPECT_EQ(ChartCountText(200), QStringLiteral("200"));
}

}  // namespace
}  // namespace kv
