#include <gtest/gtest.h>

#include "graph2d/state/TopicSnapshot.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {
namespace {

const GraphTopicRecord kFirst{.Name = "first"};
const GraphTopicRecord kSecond{.Name = "second"};

struct Circle {
    double Radius = 1;
};
struct Line {
    double Slope = 0;
};

// Each topic finds its own values under its record and type, never another
// topic's, and a snapshot copied for a painter still holds them.
TEST(TopicSnapshot, KeepsEachTopicsValuesUnderItsRecordAndType) {
    TopicSnapshot snapshot;
    snapshot.Put<Circle>(kFirst).Radius = 3;
    snapshot.Put<Line>(kFirst).Slope = 2;
    snapshot.Put<Circle>(kSecond).Radius = 5;
    const TopicSnapshot copy = snapshot;
    ASSERT_NE(copy.Find<Circle>(kFirst), nullptr);
    EXPECT_EQ(copy.Find<Circle>(kFirst)->Radius, 3);
    EXPECT_EQ(copy.Find<Line>(kFirst)->Slope, 2);
    EXPECT_EQ(copy.Find<Circle>(kSecond)->Radius, 5);
    EXPECT_EQ(copy.Find<Line>(kSecond), nullptr);
    // Without values of its own a topic reads the defaults.
    EXPECT_EQ(copy.Get<Line>(kSecond).Slope, 0);
    // A second reading replaces the first.
    snapshot.Put<Circle>(kFirst);
    EXPECT_EQ(snapshot.Get<Circle>(kFirst).Radius, 1);
    EXPECT_EQ(copy.Get<Circle>(kFirst).Radius, 3);
}

TEST(TopicSnapshot, TellsWhichWindowsAreOpen) {
    TopicSnapshot snapshot;
    EXPECT_FALSE(snapshot.AnyOpen(kFirst, kSecond));
    snapshot.SetOpen(kSecond);
    snapshot.SetOpen(kSecond);
    EXPECT_FALSE(snapshot.Open(kFirst));
    EXPECT_TRUE(snapshot.Open(kSecond));
    EXPECT_TRUE(snapshot.AnyOpen(kFirst, kSecond));
}

}  // namespace
}  // namespace kv
