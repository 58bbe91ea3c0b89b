// The dice, the fixed clock of tests, program starts and the instance lock.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/base/Processes.h"
#include "support/BaseScripts.h"

namespace kv {
namespace {

TEST(Dice, ASeedGivesTheSameThrowsAndRangesHold) {
    test::FixedDice dice(12345);
    Randomize();                         // keeps the fixed seed
    EXPECT_EQ(RandSeed, 12345u);
    // seed * 134775813 + 1 (mod 2^32): 12345 * 134775813 + 1 = 1663807411486
    // = 387 * 2^32 + 1655067934; the throw is 1655067934 * 100 / 2^32 = 38.5..
    EXPECT_EQ(Random(100), 38);
    EXPECT_EQ(RandSeed, 1655067934u);
    std::vector<std::int32_t> first, second;
    // Setting RandSeed back rewinds the dice: a throw depends on nothing but the seed, so both
    // loops must give the same fifty values.
    RandSeed = 7;
    for (int i = 0; i < 50; ++i) first.push_back(Random(6));
    RandSeed = 7;
    for (int i = 0; i < 50; ++i) second.push_back(Random(6));
    EXPECT_EQ(first, second);
    for (std::int32_t v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
    }
    EXPECT_EQ(Random(0), 0);
    const double r = Random();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

TEST(Clock, TheFixedClockMovesOnlyBySleeps) {
    const QDateTime start(QDate(2024, 3, 1), QTime(12, 0));
    test::FixedClock clock(start);
    EXPECT_EQ(Now(), start);
    // Now() reads 12:00:00 until this call and 12:00:01.500 after it. MilliSeconds() counts from
    // zero under the fixed clock, not from midnight, so it gives 1500 as well.
    Sleep(1500);
    EXPECT_EQ(Now(), start.addMSecs(1500));
    EXPECT_EQ(MilliSeconds(), 1500);
    EXPECT_EQ(clock.SleptMs(), 1500);
}

TEST(Processes, ProgramNamesLoseTheirExeAndLieInTheFolder) {
    test::StartedPrograms started;
    StartProgram(QStringLiteral("KVText.exe"), QStringLiteral("/opt/kv"));
    // The ending is cut whatever its case, and a slash at the end of the folder is not doubled:
    // "/opt/kv/" and "KVPaint.EXE" join to "/opt/kv/KVPaint".
    StartProgram(QStringLiteral("KVPaint.EXE"), QStringLiteral("/opt/kv/"));
    ASSERT_EQ(started.Started().size(), 2u);
    EXPECT_EQ(started.Started()[0].first, QStringLiteral("/opt/kv/KVText"));
    EXPECT_EQ(started.Started()[0].second, QStringLiteral("/opt/kv"));
    EXPECT_EQ(started.Started()[1].first, QStringLiteral("/opt/kv/KVPaint"));
}

TEST(Processes, ASecondInstanceDoesNotGetTheLockAndCarriesOn) {
    // The process id in the name keeps test runs that go on side by side from taking each other's
    // lock.
    const QString name = QStringLiteral("KalvoriaLockTest%1").arg(QCoreApplication::applicationPid());
    {
        InstanceLock first(name);
        EXPECT_TRUE(first.Owned());
        // The constructor returns although the name is taken; Owned() is what tells the two apart.
        InstanceLock second(name);
        EXPECT_FALSE(second.Owned());
    }
    InstanceLock again(name);   // freed with the first
    EXPECT_TRUE(again.Owned());
}

}  // namespace
}  // namespace kv
