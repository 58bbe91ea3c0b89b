// Long arithmetic against expected values computed independently with
// Python's integers: the window's examples, the signs of quotient and
// remainder, and operands of 10,000 digits (checked by length, leading and
// trailing digits and the residue modulo 1,000,000,007).
#include <gtest/gtest.h>

#include <cstdint>

#include "topics/numbers/LongArithmetic.h"

namespace kv {
namespace {

using Status = LongOutcome::Status;

// An optional single minus followed by digits passes, and the digits may be absent: both "" and
// "-" count as integer texts here. RunLongOperation therefore has to sort these two out itself,
// and the refusal test below expects Missing for the empty text and NotInteger for the lone minus.
TEST(LongArithmetic, IntegerTexts) {
    const struct {
        const char* text;
        bool integer;
    } cases[] = {{"", true},     {"-", true},    {"0", true},   {"-12", true}, {"007", true},
                 {"1-2", false}, {"--1", false}, {"+1", false}, {"1 2", false}, {"1.5", false}, {"x", false}};
    for (const auto& c : cases) EXPECT_EQ(IsIntegerText(QString::fromLatin1(c.text)), c.integer) << c.text;
}

TEST(LongArithmetic, SmallOperations) {
    // Division keeps the remainder in 0..|b|-1 whatever the signs, and the quotient follows from a
    // = q·b + r. For -7 and 2 that is -4·2 + 1 = -7, where C++ integer division would give -3 and
    // -1. For 7 and -2 it is -3·-2 + 1 = 7. Zero results carry no sign, even for the operand "-0",
    // and leading zeros as in "0012" do not count.
    const struct {
        LongOperation op;
        const char *a, *b, *result, *remainder;
    } cases[] = {
        {LongOperation::Add, "53440771211213411245", "1234577891", "53440771212447989136", ""},
        {LongOperation::Divide, "53440771211213411245", "1234577891", "43286674417", "1069896698"},
        {LongOperation::Divide, "-7", "2", "-4", "1"},
        {LongOperation::Divide, "7", "-2", "-3", "1"},
        {LongOperation::Divide, "-7", "-2", "4", "1"},
        {LongOperation::Divide, "-6", "3", "-2", "0"},
        {LongOperation::Subtract, "5", "5", "0", ""},
        {LongOperation::Subtract, "-5", "-5", "0", ""},
        {LongOperation::Multiply, "-0", "7", "0", ""},
        {LongOperation::Multiply, "-12", "0012", "-144", ""},
        {LongOperation::Square, "-12", "1", "144", ""},
        {LongOperation::Gcd, "-4", "6", "2", ""},
        {LongOperation::Gcd, "0", "0", "0", ""},
        {LongOperation::Lcm, "-4", "6", "12", ""},   // never negative
        {LongOperation::Lcm, "4", "-6", "12", ""},
        {LongOperation::Lcm, "0", "0", "0", ""},
        {LongOperation::Lcm, "21", "6", "42", ""},
        {LongOperation::Factorial, "25", "", "15511210043330985984000000", ""},
        {LongOperation::Factorial, "0", "", "1", ""},
        {LongOperation::Factorial, "1", "", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        const LongOutcome outcome = RunLongOperation(c.op, QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        ASSERT_EQ(outcome.State, Status::Done);
        EXPECT_EQ(outcome.Result, QString::fromLatin1(c.result));
        // The remainder is empty for operations other than Divide, which differs from the "0" of a
        // division that comes out even, such as -6 by 3.
        EXPECT_EQ(outcome.Remainder, QString::fromLatin1(c.remainder));
    }
}

TEST(LongArithmetic, RefusedAndSilentInputs) {
    // A divisor is judged by its value, so "-000" is refused just like "0", and both report
    // NotInteger rather than a state of their own. Factorial ignores the second operand, whereas
    // Square insists on one although it does not use its value. The limit for Factorial lies
    // between 999, computed in the last test, and 1000.
    const struct {
        LongOperation op;
        const char *a, *b;
        Status state;
    } cases[] = {
        {LongOperation::Add, "", "5", Status::Missing},
        {LongOperation::Square, "5", "", Status::Missing},   // the second operand must be there
        {LongOperation::Add, "12a", "5", Status::NotInteger},
        {LongOperation::Multiply, "5", "1E4000", Status::NotInteger},
        {LongOperation::Subtract, "-", "5", Status::NotInteger},
        {LongOperation::Divide, "5", "0", Status::NotInteger},
        {LongOperation::Divide, "5", "-000", Status::NotInteger},
        {LongOperation::Factorial, "1000", "", Status::TooLong},
        {LongOperation::Factorial, "", "", Status::Missing},
        {LongOperation::Factorial, "1a", "", Status::NotInteger},
        {LongOperation::Factorial, "-5", "", Status::NotInteger},
        {LongOperation::Factorial, "-", "", Status::NotInteger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        const LongOutcome outcome = RunLongOperation(c.op, QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        EXPECT_EQ(outcome.State, c.state);
        // A refusal must not leave a partial result behind that a caller could show.
        EXPECT_TRUE(outcome.Result.isEmpty());
    }
}

// The operand of `count` digits d(i) = (seed·i² + 7i + seed) mod 10, its first digit 9.
QString PatternOperand(int seed, int count) {
    QString text;
    // Plain int is wide enough: for seed 7 and 10,000 digits the largest sum is 699,930,007. A
    // larger seed or count has to be checked against the int range again. Seed 3 starts with 3,
    // 13, 29, 51, hence the digits 3, 3, 9, 1.
    for (int i = 0; i < count; ++i) text += QChar(u'0' + (seed * i * i + 7 * i + seed) % 10);
    // A leading 9 rules out a leading zero, so the number really has `count` digits; seed 3 then
    // begins 9391. The assignment needs a count of at least 1.
    text[0] = u'9';
    return text;
}

// The residue of a decimal text modulo 1,000,000,007, in [0, modulus).
std::uint64_t Residue(const QString& text) {
    constexpr std::uint64_t kModulus = 1000000007;
    std::uint64_t r = 0;
    const bool negative = text.startsWith(u'-');
    // Reduces after each digit, so r stays below the modulus and r * 10 + 9 stays near 10^10,
    // which needs the 64-bit type but can't overflow it.
    for (QChar c : text.mid(negative ? 1 : 0)) r = (r * 10 + static_cast<std::uint64_t>(c.unicode() - u'0')) % kModulus;
    // A negative number maps to modulus - r, except that 0 stays 0 to remain inside the range.
    // Example: the quotient of -a by c is -(q + 1), where q has residue 286638995, so the result
    // is 1000000007 - 286638996 = 713361011, as the table says.
    return negative && r != 0 ? kModulus - r : r;
}

TEST(LongArithmetic, OperandsOfTenThousandDigits) {
    const QString a = PatternOperand(3, 10000), b = PatternOperand(7, 10000), c = PatternOperand(5, 5000);
    const QString minusA = QStringLiteral("-") + a;
    // These products feed the gcd and lcm rows and are not checked here; a wrong one shows up
    // there.
    const QString ac = RunLongOperation(LongOperation::Multiply, a, c).Result;
    const QString bc = RunLongOperation(LongOperation::Multiply, b, c).Result;
    const QString minusSixA = RunLongOperation(LongOperation::Multiply, QStringLiteral("-6"), a).Result;
    const QString sixB = RunLongOperation(LongOperation::Multiply, QStringLiteral("6"), b).Result;
    // Several rows confirm each other. gcd(ac, bc) gives c itself, so a and b have no common
    // factor and lcm(a, b) equals a*b in all columns. The remainders of a and -a by c add up to c:
    // 379496927 + 7823485 = 387320412, the residue in the gcd row. The length counts a minus sign,
    // which is why c-a has 10001 characters and -a/c has 5001.
    const struct {
        const char* name;
        LongOperation op;
        QString x, y;
        bool remainder;
        int length;
        const char *head, *tail;
        std::uint64_t residue;
    } cases[] = {
        {"a+b", LongOperation::Add, a, b, false, 10001, "18583705837058370583", "05837058370583705836", 999423533},
        {"c-a", LongOperation::Subtract, c, a, false, 10001, "-9391933919339193391", "76005760057600576006",
         146305476},
        {"a*b", LongOperation::Multiply, a, b, false, 20000, "86328514452856205678", "84073069562983952723",
         188290206},
        {"a^2", LongOperation::Square, a, b, false, 20000, "88208422745234062406", "28759186930862698561",
         968466710},
        {"a/c", LongOperation::Divide, a, c, false, 5000, "95920647597959813139", "99435619113372538366", 286638995},
        {"a mod c", LongOperation::Divide, a, c, true, 5000, "40739332036726833851", "19333343430561743761",
         379496927},
        {"-a/c", LongOperation::Divide, minusA, c, false, 5001, "-9592064759795981313", "99435619113372538367",
         713361011},
        {"-a mod c", LongOperation::Divide, minusA, c, true, 5000, "57174247099064524061", "38580235705229614152",
         7823485},
        {"lcm(a,b)", LongOperation::Lcm, a, b, false, 20000, "86328514452856205678", "84073069562983952723",
         188290206},
        {"gcd(ac,bc)", LongOperation::Gcd, ac, bc, false, 5000, "97913579135791357913", "57913579135791357913",
         387320412},
        {"lcm(-6a,6b)", LongOperation::Lcm, minusSixA, sixB, false, 20001, "51797108671713723407",
         "04438417377903716338", 129741229},
        {"999!", LongOperation::Factorial, QStringLiteral("999"), QString(), false, 2565,
         "40238726007709377354", "00000000000000000000", 756641425},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const LongOutcome outcome = RunLongOperation(k.op, k.x, k.y);
        ASSERT_EQ(outcome.State, Status::Done);
        const QString& text = k.remainder ? outcome.Remainder : outcome.Result;
        EXPECT_EQ(text.size(), k.length);
        EXPECT_EQ(text.left(20), QString::fromLatin1(k.head));
        EXPECT_EQ(text.right(20), QString::fromLatin1(k.tail));
        // The residue covers the middle digits, which the 20 at each end don't reach. It matters
        // most for 999!, whose last 20 digits are all zeros.
        EXPECT_EQ(Residue(text), k.residue);
    }
}

}  // namespace
}  // namespace kv
