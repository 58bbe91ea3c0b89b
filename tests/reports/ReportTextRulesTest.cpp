// Polynomial terms and the texts of labels not yet computed.
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "platform/ui/Controls.h"
#include "reports/ReportTextRules.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

TEST(PolynomialTerm, SignPowerAndZero) {
    struct Case {
        const char* coefficient;
        std::uint8_t power;
        const char* term;
    };
    // A coefficient without a minus gets a plus, so terms can be joined directly. Power 1 drops
    // the exponent and power 0 the X as well; zero, even "-0", yields no term. Spaces around the
    // number go, but its notation stays, as in "1E-5". 255 is the largest value the power's type
    // holds.
    constexpr Case kCases[] = {
        {"3", 2, "+3*X^2"},      {"-1.5", 1, "-1.5*X"},   {"4", 0, "+4"},        {"0", 5, ""},
        {"1E-5", 2, "1E-5*X^2"}, {" 2.5 ", 12, "+2.5*X^12"}, {"-0", 3, ""},     {"7", 255, "+7*X^255"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.coefficient);
        EXPECT_EQ(FormatPolynomialTerm(QString::fromLatin1(c.coefficient), c.power), QString::fromLatin1(c.term));
    }
}

TEST(PolynomialTerm, ReadsTheLocaleSeparatorAndRefusesOtherText) {
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(FormatPolynomialTerm(QStringLiteral("0,25"), 1), QStringLiteral("+0,25*X"));
    // Zero is recognised by value, not by its spelling, so "0,0" gives no term either.
    EXPECT_EQ(FormatPolynomialTerm(QStringLiteral("0,0"), 1), QString());
    EXPECT_THROW(FormatPolynomialTerm(QStringLiteral("0.25"), 1), ConvertError);
    // Empty text is refused rather than taken as zero.
    EXPECT_THROW(FormatPolynomialTerm(QString(), 0), ConvertError);
}

TEST(ComputedLabelText, ALabelShowingItsOwnNamePrintsEmpty) {
    Label label;
    label.setObjectName(QStringLiteral("Lbl_x"));
    struct Case {
        const char* caption;
        const char* printed;
    };
    // The name matches in any letter case but must match whole: the leading space in " Lbl_x"
    // makes it an ordinary caption.
    constexpr Case kCases[] = {{"Lbl_x", ""}, {"LBL_X", ""}, {"3.5", "3.5"}, {" Lbl_x", " Lbl_x"}, {"", ""}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.caption);
        label.SetCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(ComputedLabelText(label), QString::fromLatin1(c.printed));
    }
}

}  // namespace
}  // namespace kv
