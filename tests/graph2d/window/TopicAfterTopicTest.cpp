// Each interactive graph topic of the main menu closed, and then each one
// opened after it: what the first leaves behind must not change how the
// next one starts. A box shown while the second opens, or a graph window
// that looks other than after a fresh start, is such a leftover (as the
// conversion errors of "Vectorial linear combination" after "Polynomials
// II" were, or the print command the constructions switched off for the
// next topic).
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "../GraphTestState.h"
#include "app/MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"

namespace kv {
namespace {

// The main menu's interactive graph topics that are built.
std::vector<std::string> GraphTopicCommands() {
    std::vector<std::string> names;
    for (const MenuCommand& c : MainMenuCommands())
        if (c.kind == CommandKind::G && c.name && FindGraphCommand(c.name)) names.emplace_back(c.name);
    return names;
}

// Where two pictures differ.
QRect Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

class TopicAfterTopic : public test::MainWindowTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The drawings the construction examples load.
        for (const char* file : {"Example1.obo", "Example2.obo", "Example3.obo", "Example4.obo", "Example1.obm",
                                 "Example2.obm", "Example3.obm"})
            ASSERT_TRUE(folder.CopyData(QStringLiteral("Graphics/") + QString::fromLatin1(file)));
    }
    // The main window as at the program's start.
    void FreshStart() {
        test::ResetGraphState();
        GraphStyleIndex = 0;
        Start(false);
    }
    // The texts of the boxes shown while the topic opens, and its graph
    // window as the user sees it. The text switch of the graph window is the
    // user's and carries over from one topic to the next on purpose: each
    // topic opens here with it off.
    struct Opening {
        std::vector<std::string> boxes;
        QImage picture;
    };
    Opening Open(const std::string& item) {
        Opening o;
        GraphShowText = 0;
        const std::size_t before = boxes.Shown().size();
        RunGraphCommand(item.c_str(), [&](Form& form) { o.picture = form.grab().toImage(); });
        for (std::size_t k = before; k < boxes.Shown().size(); ++k) o.boxes.push_back(boxes.Shown()[k].Text.toStdString());
        return o;
    }
};

// The parameter is the topic opened second.
TEST_P(TopicAfterTopic, OpensAsAfterAFreshStart) {
    const std::string next = GetParam();
    FreshStart();
    const Opening fresh = Open(next);
    Stop();
    EXPECT_TRUE(fresh.boxes.empty());
    for (const std::string& first : GraphTopicCommands()) {
        SCOPED_TRACE(first + " closed, then " + next);
        FreshStart();
        Open(first);
        const Opening after = Open(next);
        Stop();
        EXPECT_EQ(after.boxes, fresh.boxes);
        const QRect changed = Differences(after.picture, fresh.picture);
        EXPECT_TRUE(changed.isEmpty()) << "the picture differs in " << changed.x() << "," << changed.y() << " "
                                       << changed.width() << "x" << changed.height();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGraphTopic, TopicAfterTopic, testing::ValuesIn(GraphTopicCommands()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace kv
