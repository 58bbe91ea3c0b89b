// Powers as text and written out as repeated products.
#include <gtest/gtest.h>

#include "topics/trainers/WrittenExponentiationMath.h"

namespace kv {
namespace {

// Compares the value, the written-out product and the bare chain of a power with fixed strings, so
// an error in one text is not hidden by the same error in another.
TEST(WrittenExponentiationMath, PowersAndTheirLines) {
    struct Case {
        std::int32_t base, exponent;
        const char* value;
        const char* line;
    };
    // Exponent 0 leaves no factor to chain, so 7 with exponent 0 is expected as 7^0 = 1, while 0
    // with exponent 3 still has its chain 0*0*0. The values for 12^12 and 13^13 do not fit 32
    // bits, although base and exponent do.
    const Case cases[] = {{5, 2, "25", "5*5 = 25"},
                          {2, 12, "4096", "2*2*2*2*2*2*2*2*2*2*2*2 = 4096"},
                          {12, 12, "8916100448256", "12*12*12*12*12*12*12*12*12*12*12*12 = 8916100448256"},
                          {7, 0, "1", "7^0 = 1"},
                          {0, 3, "0", "0*0*0 = 0"},
                          {13, 13, "302875106592253", "13*13*13*13*13*13*13*13*13*13*13*13*13 = 302875106592253"},
                          {1, 1, "1", "1 = 1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PowerText(c.base, c.exponent), QString::fromLatin1(c.value)) << c.base << "^" << c.exponent;
        EXPECT_EQ(PowerLine(c.base, c.exponent), QString::fromLatin1(c.line)) << c.base << "^" << c.exponent;
    }
    EXPECT_EQ(PowerChain(5, 2), QStringLiteral("5*5"));
    // 0 to the power 0: the line agrees with the answer the entry expects
    EXPECT_EQ(PowerText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(PowerLine(0, 0), QStringLiteral("0^0 = 1"));
}

}  // namespace
}  // namespace kv
