// The prime number lists, Euler's function, sums of two squares, the sieve's
// cells, the divisors and factors of the number analysis and the number type
// conversions. Expected values are the windows' own worked examples and
// counts and values worked out independently (trial division, Euler's
// function counted by gcd, Python's int conversions).
#include <gtest/gtest.h>

#include "topics/numbers/NumberAnalysis.h"
#include "topics/numbers/NumberTypes.h"
#include "topics/numbers/PrimeNumbers.h"

namespace kv {
namespace {

// Each table row ties three functions to the same n, so a change to one shows up beside the other
// two. Zero and negative input is checked for primality only, after the loop.
TEST(PrimeNumbers, PrimalityFactorTextsAndEulersFunction) {
    const struct {
        std::int32_t n;
        bool prime;
        // A power of two ends in an extra "*1" (2 gives "2*1", 8 gives "2*2*2*1"), while 9 stays
        // "3*3" and 12 stays "2*2*3". FactorisationText, tested further down, writes 8 without
        // that ending, so the two texts are not interchangeable.
        const char* factors;
        // The count of integers from 1 to n that share no factor with n. For 9999999 =
        // 3*3*239*4649 it is 6 * 238 * 4648 = 6637344.
        std::int32_t phi;
    } cases[] = {
        {1, false, "1", 1},         {2, true, "2*1", 1},       {3, true, "3", 2},
        {8, false, "2*2*2*1", 4},   {9, false, "3*3", 6},      {12, false, "2*2*3", 4},
        {45, false, "3*3*5", 24},   {49, false, "7*7", 42},    {97, true, "97", 96},
        {99, false, "3*3*11", 60},  {100, false, "2*2*5*5", 40}, {101, true, "101", 100},
        {128, false, "2*2*2*2*2*2*2*1", 64}, {150, false, "2*3*5*5", 40}, {200, false, "2*2*2*5*5", 80},
        {9999991, true, "9999991", 9999990}, {9999999, false, "3*3*239*4649", 6637344},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(IsPrimeNumber(c.n), c.prime);
        EXPECT_EQ(PrimeFactorText(c.n), QString::fromLatin1(c.factors));
        EXPECT_EQ(EulerPhi(c.n), c.phi);
    }
    EXPECT_FALSE(IsPrimeNumber(0));
    EXPECT_FALSE(IsPrimeNumber(-3));
    // Output arguments that every SumOfTwoSquares call below shares.
    std::int32_t i = 0, j = 0;
    const struct {
        std::int32_t c, i, j;
    } squares[] = {{5, 1, 2}, {13, 2, 3}, {997, 6, 31}, {9999937, 199, 3156}};
    for (const auto& s : squares) {
        // ASSERT rather than EXPECT: a failed search ends the test here, so i and j left from the
        // previous case are never compared.
        ASSERT_TRUE(SumOfTwoSquares(s.c, i, j)) << s.c;
        EXPECT_EQ(i, s.i);
        EXPECT_EQ(j, s.j);
    }
    // A square leaves 0 or 1 when divided by 4, so two squares never add up to a number of the
    // form 4n + 3 such as 7.
    EXPECT_FALSE(SumOfTwoSquares(7, i, j));
}

TEST(PrimeNumbers, EachKindListsItsRowsOverTheExampleRanges) {
    const struct {
        PrimeListKind kind;
        std::int32_t from, to;
        // Euler counts both ends of the range, so 100 to 200 gives 101 rows. Factors lists odd
        // numbers only, so 0 to 100 gives 50 rows, from 1 to 99.
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        {PrimeListKind::Primes, 1, 300, 62, "       2", "       293"},
        {PrimeListKind::Twins, 200, 888, 20, "227\t229", "881\t883"},
        {PrimeListKind::Quadruplets, 0, 1000, 5, "5\t7\t11\t13", "821\t823\t827\t829"},
        {PrimeListKind::Factors, 0, 100, 50, "1\t=  1", "99\t=  3*3*11"},
        {PrimeListKind::Euler, 100, 200, 101, "f (100)\t=  40", "f (200)\t=  80"},
        {PrimeListKind::FourNPlusOne, 1, 1000, 80, "5\t =   1^2 + 2^2", "997\t =   6^2 + 31^2"},
        {PrimeListKind::Cousins, 1, 1000, 41, "3\t7", "967\t971"},
        {PrimeListKind::Sexy, 1, 1000, 74, "5\t11", "991\t997"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        int rows = 0;
        // The empty third argument means no stop condition. The row callback receives a running
        // count that has to start at 1 and grow by one per call, which the local counter checks.
        const PrimeListOutcome out = ComputePrimeList(c.kind, c.from, c.to, {}, [&](const QString&, int count) {
            EXPECT_EQ(count, ++rows);
        });
        EXPECT_EQ(out.Message, 0);
        EXPECT_FALSE(out.Aborted);
        EXPECT_EQ(out.Count, c.count);
        // Must be an ASSERT: front() and back() below are invalid on an empty list, and every
        // expected count is above zero.
        ASSERT_EQ(out.Rows.size(), c.count);
        EXPECT_EQ(out.Rows.front(), QString::fromLatin1(c.first));
        EXPECT_EQ(out.Rows.back(), QString::fromLatin1(c.last));
    }
    const PrimeListOutcome factors = ComputePrimeList(PrimeListKind::Factors, 0, 100);
    // Only odd numbers have a row, so index k holds 2k + 1, and index 22 holds 45.
    EXPECT_EQ(factors.Rows[22], QStringLiteral("45\t=  3*3*5"));
    EXPECT_EQ(ComputePrimeList(PrimeListKind::Euler, 100, 200).Rows[1], QStringLiteral("f (101)\t=  100"));
    EXPECT_EQ(ComputePrimeList(PrimeListKind::Euler, 1, 2).Rows, (QStringList{"f (1)\t=  1", "f (2)\t=  1"}));
    // 1 .. 13 walks n = 1, 2: c = 5 and 9
    EXPECT_EQ(ComputePrimeList(PrimeListKind::FourNPlusOne, 1, 13).Rows, QStringList{"5\t =   1^2 + 2^2"});
    // from 2 the range starts at n = round(2 / 4) - 1 = -1: no negative c is listed
    EXPECT_EQ(ComputePrimeList(PrimeListKind::FourNPlusOne, 2, 13).Rows, QStringList{"5\t =   1^2 + 2^2"});
}

// Refusal is reported through a message number plus an argument text, with no rows. An ordinary
// kind gives 126 for a reversed range; the pair and quadruplet kinds give 127 even when the range
// is not reversed, as with 7 to 7 or 7 to 9.
TEST(PrimeNumbers, NarrowOrReversedRangesAreRefusedAndAStopEndsTheList) {
    const struct {
        PrimeListKind kind;
        std::int32_t from, to;
        int message;
        // Text that belongs to the message, empty for 126. Cousins and Sexy share the wording of
        // Twins, so the argument does not identify the kind.
        const char* argument;
    } cases[] = {
        {PrimeListKind::Primes, 10, 9, 126, ""},
        {PrimeListKind::Factors, 10, 9, 126, ""},
        {PrimeListKind::Euler, 10, 9, 126, ""},
        {PrimeListKind::FourNPlusOne, 100, 90, 126, ""},
        {PrimeListKind::Twins, 7, 7, 127, "prime number twins"},
        {PrimeListKind::Quadruplets, 7, 9, 127, "quadruplets"},
        {PrimeListKind::Cousins, 7, 7, 127, "prime number twins"},
        {PrimeListKind::Sexy, 7, 7, 127, "prime number twins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const PrimeListOutcome out = ComputePrimeList(c.kind, c.from, c.to);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.MessageArgument, QString::fromLatin1(c.argument));
        EXPECT_TRUE(out.Rows.isEmpty());
    }
    // stopped when 12 is reached: 2, 3, 5, 7, 11 are listed
    const PrimeListOutcome stopped =
        ComputePrimeList(PrimeListKind::Primes, 1, 9999999, [](std::int32_t n) { return n == 12; });
    EXPECT_TRUE(stopped.Aborted);
    // The abort notice is appended to Rows as a line of its own but is not counted, hence a Count
    // of 5 beside 6 rows.
    EXPECT_EQ(stopped.Count, 5);
    EXPECT_EQ(stopped.Rows.back(), QStringLiteral("Calculation aborted"));
    EXPECT_EQ(stopped.Rows.size(), 6);
}

TEST(Sieve, SectionsCountTheirPrimesAndShowTheCrossingPrimes) {
    const auto first = SieveSection(0);
    int primes = 0;
    // 1 takes up the first cell without being prime, so the section 1 to 100 must give the usual
    // 25.
    for (const SieveCell& c : first) primes += c.Prime ? 1 : 0;
    EXPECT_EQ(primes, 25);
    EXPECT_EQ(first[0].Number, 1);
    EXPECT_FALSE(first[0].Prime);
    EXPECT_TRUE(first[0].CrossingText.isEmpty());
    const struct {
        int index;
        bool prime;
        // The smallest prime factor of the cell's number: 91 = 7 * 13 shows 7 and 100 shows 2. A
        // prime shows itself, and 1 shows nothing.
        const char* shown;
    } cells[] = {{90, false, "7"}, {99, false, "2"}, {48, false, "7"}, {46, true, "47"}, {1, true, "2"}};
    for (const auto& c : cells) {
        // In section 0 the cell at index k holds k + 1, so the trace prints the number rather than
        // the index.
        SCOPED_TRACE(c.index + 1);
        EXPECT_EQ(first[static_cast<std::size_t>(c.index)].Prime, c.prime);
        EXPECT_EQ(first[static_cast<std::size_t>(c.index)].CrossingText, QString::fromLatin1(c.shown));
    }
    const auto last = SieveSection(kSieveSections - 1);
    // Section s starts at 100 * s + 1. The last index is 9999, which gives 999901 and puts 1000000
    // in the final cell.
    EXPECT_EQ(last[0].Number, 999901);
    EXPECT_EQ(last[99].Number, 1000000);
    EXPECT_EQ(last[99].CrossingText, QStringLiteral("2"));
    // The counter is reused from the first section and has to be cleared before the second count.
    primes = 0;
    for (const SieveCell& c : last) primes += c.Prime ? 1 : 0;
    EXPECT_EQ(primes, 8);
    EXPECT_EQ(last[98].CrossingText, QStringLiteral("3"));   // 999999 = 3 * 333333
    EXPECT_EQ(SieveSectionText(0), QStringLiteral("1 - 100"));
    EXPECT_EQ(SieveSectionText(9999), QStringLiteral("999901 - 1000000"));
}

TEST(NumberAnalysis, DivisorsSumProductQuotientGcdAndLcm) {
    const struct {
        std::int32_t a, b;
        int divisors1, divisors2;
        // 64 bits are needed for the product: 9999999 squared is 99999980000001, far beyond the
        // 32-bit inputs. The least common multiple equals product / gcd, for example 236430 / 3 =
        // 78810.
        std::int64_t sum, product, gcd, lcm;
        // a / b, rounded to eight decimals with trailing zeros kept: 12 / 18 gives 0.66666667 and
        // 5 / 5 gives 1.00000000.
        const char* quotient;
    } cases[] = {
        {7, 368, 2, 10, 375, 2576, 1, 2576, "0.01902174"},
        {222, 1065, 8, 8, 1287, 236430, 3, 78810, "0.20845070"},
        {5, 5, 2, 2, 10, 25, 5, 5, "1.00000000"},
        {12, 18, 6, 6, 30, 216, 6, 36, "0.66666667"},
        {9999999, 9999999, 12, 12, 19999998, 99999980000001, 9999999, 9999999, "1.00000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        const NumberPairAnalysis r = AnalyseNumberPair(c.a, c.b);
        EXPECT_EQ(r.Divisors1.size(), c.divisors1);
        EXPECT_EQ(r.Divisors2.size(), c.divisors2);
        EXPECT_EQ(r.Sum, c.sum);
        EXPECT_EQ(r.Product, c.product);
        EXPECT_EQ(r.Gcd, c.gcd);
        EXPECT_EQ(r.Lcm, c.lcm);
        EXPECT_EQ(r.QuotientText, QString::fromLatin1(c.quotient));
    }
    // Divisors are listed in ascending order and include both 1 and the number itself. 368 = 2^4 *
    // 23 has 5 * 2 = 10 of them.
    EXPECT_EQ(DivisorTexts(368), (QStringList{"1", "2", "4", "8", "16", "23", "46", "92", "184", "368"}));
    const struct {
        std::int32_t n;
        // Unlike PrimeFactorText, a prime is reported in words and a power of two has no closing
        // "*1".
        const char* text;
    } factors[] = {{1, "1"},      {2, "Prime number"}, {8, "2*2*2"},       {12, "2*2*3"},         {9, "3*3"},
                   {97, "Prime number"}, {666, "2*3*3*37"}, {9999991, "Prime number"}, {9999999, "3*3*239*4649"}};
    for (const auto& f : factors) EXPECT_EQ(FactorisationText(f.n), QString::fromLatin1(f.text)) << f.n;
}

TEST(NumberTypes, RomanNumeralsBothWays) {
    const struct {
        std::int32_t v;
        const char* roman;
    } cases[] = {{1236, "MCCXXXVI"}, {495, "CDXCV"}, {1994, "MCMXCIV"}, {3888, "MMMDCCCLXXXVIII"}, {4, "IV"}, {0, ""}};
    // Only the standard spelling of each value is used here, so the same pair can be checked in
    // both directions. Zero pairs with the empty text.
    for (const auto& c : cases) {
        EXPECT_EQ(IntToRomanText(c.v), QString::fromLatin1(c.roman)) << c.v;
        EXPECT_EQ(RomanTextToInt(QString::fromLatin1(c.roman)), c.v) << c.roman;
    }
    // Thousands are simply repeated, with no symbol above M. In the conversion test below, 20001
    // shows dashes in the Roman field instead.
    EXPECT_EQ(IntToRomanText(20000), QString(20, u'M'));
    // the order of the symbols does not matter and other letters are ignored
    EXPECT_EQ(RomanTextToInt(QStringLiteral("IIX")), 10);
    EXPECT_EQ(RomanTextToInt(QStringLiteral("ABC")), 100);
    // Reading is more lenient than writing: IIII is read as 4, but 4 is written IV.
    EXPECT_EQ(RomanTextToInt(QStringLiteral("IIII")), 4);
}

TEST(NumberTypes, EachSourceFillsTheOtherFields) {
    using T = NumberType;
    // Fills the source field alone, using the enum value as the array index. The other four start
    // empty, so whatever appears in them afterwards was put there by the conversion.
    const auto only = [](T source, const char* text) {
        std::array<QString, kNumberTypeCount> fields;
        fields[static_cast<std::size_t>(source)] = QString::fromLatin1(text);
        return fields;
    };
    // The source field is rewritten too: 1ef becomes 1EF, 00042 becomes 42 and a Roman IIII
    // becomes IV. Empty decimal input counts as 0. A value above 2147483647 turns the number
    // fields to 0 without naming an invalid digit kind, whereas an invalid digit blanks the other
    // number fields and leaves the source as typed.
    const struct {
        T source;
        const char* input;
        std::array<const char*, 5> expected;   // decimal, hexadecimal, binary, octal, Roman
        // Names the number system whose digits were refused. It stays empty for overflow, so the
        // two failures can be told apart.
        const char* invalid;
    } cases[] = {
        {T::Decimal, "1236", {"1236", "4D4", "10011010100", "2324", "MCCXXXVI"}, ""},
        {T::Hexadecimal, "1EF", {"495", "1EF", "111101111", "757", "CDXCV"}, ""},
        {T::Hexadecimal, "1ef", {"495", "1EF", "111101111", "757", "CDXCV"}, ""},
        {T::Decimal, "00042", {"42", "2A", "101010", "52", "XLII"}, ""},
        {T::Decimal, "20001", {"20001", "4E21", "100111000100001", "47041", "---------"}, ""},
        {T::Decimal, "0", {"0", "0", "0", "0", ""}, ""},
        {T::Decimal, "", {"0", "0", "0", "0", ""}, ""},
        {T::Hexadecimal, "0", {"0", "0", "0", "0", ""}, ""},
        {T::Decimal, "2147483648", {"0", "0", "0", "0", ""}, ""},
        {T::Octal, "77777777777", {"0", "0", "0", "0", ""}, ""},
        {T::Hexadecimal, "FFFFFFFFF", {"0", "0", "0", "0", ""}, ""},
        {T::Hexadecimal, "7FFFFFFF",
         {"2147483647", "7FFFFFFF", "1111111111111111111111111111111", "17777777777", "---------"}, ""},
        {T::Binary, "111101111", {"495", "1EF", "111101111", "757", "CDXCV"}, ""},
        {T::Octal, "757", {"495", "1EF", "111101111", "757", "CDXCV"}, ""},
        {T::Octal, "18", {"16", "10", "10000", "20", "XVI"}, ""},
        {T::Octal, "88", {"72", "48", "1001000", "110", "LXXII"}, ""},
        {T::Roman, "IIII", {"4", "4", "100", "4", "IV"}, ""},
        {T::Roman, "MCMXCIV", {"1994", "7CA", "11111001010", "3712", "MCMXCIV"}, ""},
        {T::Roman, "AB", {"0", "0", "0", "0", ""}, ""},
        {T::Hexadecimal, "1G", {"", "1G", "", "", ""}, "hexadecimal number"},
        {T::Binary, "102", {"", "", "102", "", ""}, "binary number"},
        {T::Octal, "19", {"", "", "", "19", ""}, "octal number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const NumberTypeConversion out = ConvertNumberType(c.source, only(c.source, c.input));
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(out.Fields[k], QString::fromLatin1(c.expected[k])) << k;
        EXPECT_EQ(out.InvalidDigitsOf, QString::fromLatin1(c.invalid));
    }
    // 80000000 passes the 32-bit range: the number fields become 0, the Roman field stays
    std::array<QString, kNumberTypeCount> big = only(T::Hexadecimal, "80000000");
    // The table cases start with an empty Roman field, so they can't show whether it is kept or
    // cleared on overflow. A preset XII can. The input is 2^31, one more than the accepted
    // 7FFFFFFF.
    big[4] = QStringLiteral("XII");
    const NumberTypeConversion out = ConvertNumberType(T::Hexadecimal, big);
    EXPECT_EQ(out.Fields, (std::array<QString, 5>{"0", "0", "0", "0", "XII"}));
    // an invalid digit keeps the source and the Roman field
    std::array<QString, kNumberTypeCount> bad = {"12", "C", "1100", "19", "XII"};
    // All fields are filled beforehand, so the blanks expected in decimal, hexadecimal and binary
    // prove that old values are cleared.
    EXPECT_EQ(ConvertNumberType(T::Octal, bad).Fields, (std::array<QString, 5>{"", "", "", "19", "XII"}));
}

}  // namespace
}  // namespace kv
