// Puts the graph window's shared state back to its program-start values, so
// that tests of the graph subsystem pass in one process as well as apart.
#pragma once
#include <gtest/gtest.h>

namespace kv {
struct GraphTopicRecord;
}

namespace kv::test {

void ResetGraphState();

// The registered record of the graph window's topics with this name; the
// test fails when no record has it.
const GraphTopicRecord& TopicRecordNamed(const char* name);

class GraphStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGraphState(); }
    void TearDown() override { ResetGraphState(); }
};

}  // namespace kv::test
