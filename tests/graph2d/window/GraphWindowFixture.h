// A program folder with the default Global.ini, the picture layers the main
// window would create, the message catalogue, and a way to open the graph
// window modally and act in it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../GraphTestState.h"
#include "graph2d/window/GraphWindow.h"
#include "support/TestHooks.h"

namespace kv::test {

class GraphWindowTest : public GraphStateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the graph window modally as a topic would, runs action inside its
    // modal loop and closes it; the window is gone afterwards.
    void RunGraphWindow(const std::function<void(GraphWindow&)>& action);

    // Writes a [Graph] key of Global.ini.
    void SetGraphKey(const QString& key, const QString& value);

    std::unique_ptr<TempProgramFolder> folder_;
};

}  // namespace kv::test
