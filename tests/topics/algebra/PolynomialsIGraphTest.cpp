#include <gtest/gtest.h>

#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialsIGraph.h"

namespace kv {
namespace {

class PolynomialsIGraph : public ::testing::Test {
protected:
    void TearDown() override { PolyCoefficients = {}; }
};

TEST_F(PolynomialsIGraph, PolynomialsIWithItsDerivatives) {
    PolyCoefficients = {3, -2, 0, 0, 0, 0};   // 3x - 2 at degree 1
    bool defined = false;
    EXPECT_EQ(PolynomialsIValue(1, 0, 2, defined), 4);
    EXPECT_EQ(PolynomialsIValue(1, 1, 2, defined), 3);
    EXPECT_EQ(PolynomialsIValue(1, 2, 2, defined), 0);
    EXPECT_TRUE(defined);
    PolyCoefficients = {1, 0, 0, 0, 0, -1};   // x^5 - 1
    EXPECT_EQ(PolynomialsIValue(5, 0, 2, defined), 31);
    EXPECT_EQ(PolynomialsIValue(5, 1, 2, defined), 80);
    EXPECT_EQ(PolynomialsIValue(5, 2, 2, defined), 160);
    PolynomialsIValue(6, 0, 2, defined);
    EXPECT_FALSE(defined);
}

}  // namespace
}  // namespace kv
