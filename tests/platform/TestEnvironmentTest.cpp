#include <QString>
#include <gtest/gtest.h>

// Every test runs with the environment CTest gives it: a fixed locale, the
// offscreen platform and the shipped data folder.
TEST(TestEnvironment, CTestPassesTheWholeEnvironment) {
    if (qEnvironmentVariableIsEmpty("KV_UNDER_CTEST")) GTEST_SKIP() << "not started by CTest";
    EXPECT_EQ(qEnvironmentVariable("LC_ALL"), QStringLiteral("C.UTF-8"));
    EXPECT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    EXPECT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
    EXPECT_FALSE(qEnvironmentVariable("KV_DATA_DIR").isEmpty());
}
