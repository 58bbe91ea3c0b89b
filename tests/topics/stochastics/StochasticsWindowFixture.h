// A stochastics topic window opened from the Stochastics menu of a started
// main window, worked inside its modal loop and closed with Esc, with the
// point as decimal separator; the graph styles its examples change are put
// back after each test.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <array>
#include <functional>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ListLines.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
[[maybe_unused]] static void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '"' << l.join(u'|').toStdString() << '"';
}

namespace kv::test {

template <class Window>
class StochasticsWindowTest : public MainWindowTest {
protected:
    // `form` is the window's form variable, `name` its object name and `item`
    // the Stochastics menu item that opens it.
    StochasticsWindowTest(Window*& form, const char* name, const char* item)
        : form_(form), name_(QString::fromLatin1(name)), item_(item) {}

    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        savedStyles_ = GraphStyles;
    }
    void TearDown() override {
        GraphStyles = savedStyles_;
        MainWindowTest::TearDown();
    }

    // Opens the window from the Stochastics menu, runs `steps` and closes it by Esc.
    void WithWindow(const std::function<void(Window&)>& steps) {
        ModalScript modal;
        modal.Expect(name_, [&](Form& form) {
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            steps(static_cast<Window&>(form));
            if (form_) QTest::keyClick(form_, Qt::Key_Escape);
        });
        Trigger(*gMainWindow, item_);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{name_});
        ProcessDeferredDeletes();
        EXPECT_EQ(form_, nullptr);
    }

    // Runs the graphic example or graph layout `item` of the window: the
    // graph window opens once, with an example running, and `inGraph` notes
    // what it finds there; afterwards no example runs.
    static void RunGraphicItem(Window& w, const char* item, const std::function<void()>& inGraph) {
        std::uint8_t example = 9;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            example = ExampleRunning;
            inGraph();
            Snapshot(graph, QString::fromLatin1(item));
            graph.Close();
        });
        Trigger(w, item);
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
        EXPECT_EQ(example, 1);
        EXPECT_EQ(ExampleRunning, 0);
    }

    // Clicks the graph button `button` of the window: the graph window opens
    // once and `probe` looks at it once it has painted; afterwards the graph's
    // item list is freed.
    static void ProbeGraph(Window& w, const char* button, const std::function<void(GraphWindow&)>& probe) {
        ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            QApplication::processEvents();
            probe(graph);
            Snapshot(graph, QStringLiteral("graph"));
            graph.Close();
        });
        Click(w, button);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
        ProcessDeferredDeletes();
        EXPECT_EQ(GraphItemList, nullptr);
    }

    // The catalogue numbers of the boxes shown since the last call.
    std::vector<int> Messages() {
        std::vector<int> shown;
        for (std::size_t k = seen_; k < boxes.Shown().size(); ++k) shown.push_back(boxes.Shown()[k].CatalogueIndex);
        seen_ = boxes.Shown().size();
        return shown;
    }
    // A file in the program's "Files" folder.
    QString FilePath(const char* name) const { return folder.Path() + QStringLiteral("/Files/") + QLatin1String(name); }

private:
    Window*& form_;
    QString name_;
    const char* item_;
    std::size_t seen_ = 0;
    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
    ScopedDecimalSeparator point_{u'.'};
};

}  // namespace kv::test
