// The "Angles and triangles in a circle" window opened from the main menu and
// driven as a user would: both pages, their refusals, the page buttons,
// Delete, Enter, the examples and the graph layouts.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphHelp.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/CircleAnglesWindow.h"

namespace kv {
namespace {

// The linear settings dialog with one line and the brush row folded.
constexpr int kHeightWithoutBrushRow = 498;

class CircleAnglesWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window from the Geometry menu, runs `steps`, closes it; a
    // graph window shown on the way goes to `graph`.
    void WithWindow(const std::function<void(CircleAnglesWindow&)>& steps, const std::function<void(GraphWindow&)>& graph = nullptr) {
        test::ModalScript modal;
        std::vector<QString> expected{QStringLiteral("Form71")};
        modal.Expect(QStringLiteral("Form71"), [&](Form& form) {
            steps(static_cast<CircleAnglesWindow&>(form));
            if (gCircleAnglesWindow) test::Click(*gCircleAnglesWindow, "Btn_Fertig");
        });
        if (graph) {
            expected.push_back(QStringLiteral("Form2"));
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                EXPECT_EQ(AnglesInCircleGraph, 1);
                graph(static_cast<GraphWindow&>(form));
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_WinkelKreis1");
        EXPECT_EQ(modal.Shown(), expected);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCircleAnglesWindow, nullptr);
        EXPECT_EQ(AnglesInCircleGraph, 0);
    }
    // Types into the edit as a user does: entering it sets the mask, leaving
    // it aligns the number.
    static void Type(MaskEdit* edit, const QString& text) {
        Enter(edit);
        QTest::keyClicks(edit, text);
        edit->OnExit(edit);
    }
    // The edit takes the focus (the test's windows are never active, so the
    // edit's entry handler is run as focusing it runs it).
    static void Enter(MaskEdit* edit) {
        edit->setFocus();
        edit->OnEnter(edit);
    }
    static QString Shown(const MaskEdit* edit) { return Trim(edit->Text()); }
    // What the fourteen edits of the triangle page show, in the order of their tags.
    static std::vector<QString> TrianglePage(const CircleAnglesWindow& w) {
        std::vector<QString> shown;
        for (const MaskEdit* edit : w.TriangleEdits()) shown.push_back(Shown(edit));
        return shown;
    }
    static std::vector<QString> Texts(std::initializer_list<const char*> texts) {
        std::vector<QString> out;
        for (const char* t : texts) out.push_back(QString::fromLatin1(t));
        return out;
    }
};

TEST_F(CircleAnglesWindowTest, OpensEmptyWithNoPageChosen) {
    WithWindow([&](CircleAnglesWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Angles and triangles in a circle"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Angles and triangles in a circle"));
        EXPECT_EQ(GraphStyleIndex, 20);
        EXPECT_FALSE(w.Rb_Dreieck->Checked());
        EXPECT_FALSE(w.Rb_Kreis->Checked());
        EXPECT_FALSE(w.Btn_Dreieck->Enabled());
        EXPECT_TRUE(w.Btn_Kreis->Enabled());
        EXPECT_FALSE(w.Btn_Graph->Enabled());
        for (const MaskEdit* edit : w.TriangleEdits()) EXPECT_EQ(edit->Text(), QString());
        for (const MaskEdit* edit : w.CircleEdits()) EXPECT_EQ(edit->Text(), QString());
        EXPECT_EQ(w.TriangleComputed, 0);
        EXPECT_EQ(w.CurrentHelpContext(), 3200);
        // no print preview in the print menu
        EXPECT_EQ(w.findChild<MenuItem*>(QStringLiteral("Ausdrucken1")), nullptr);
        EXPECT_NE(w.findChild<MenuItem*>(QStringLiteral("Drucken12")), nullptr);
        test::Snapshot(w, QStringLiteral("angles-start"));
        test::Click(w, "Btn_Kreis");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 101);
    });
}

TEST_F(CircleAnglesWindowTest, EnteringAnEditChoosesItsPage) {
    WithWindow([&](CircleAnglesWindow& w) {
        Enter(w.Ed_5);
        EXPECT_TRUE(w.Rb_Dreieck->Checked());
        EXPECT_FALSE(w.Btn_Kreis->Enabled());
        EXPECT_TRUE(w.Btn_Dreieck->Enabled());
        EXPECT_TRUE(w.Btn_Graph->Enabled());
        Enter(w.Ed_Kreis_2);
        EXPECT_TRUE(w.Rb_Kreis->Checked());
        EXPECT_TRUE(w.Btn_Kreis->Enabled());
        EXPECT_FALSE(w.Btn_Dreieck->Enabled());
        EXPECT_FALSE(w.Btn_Graph->Enabled());
    });
}

TEST_F(CircleAnglesWindowTest, EnterWalksThePageAndWrapsAround) {
    WithWindow([&](CircleAnglesWindow& w) {
        const struct {
            MaskEdit* from;
            MaskEdit* to;
        } kSteps[] = {{w.Ed_14, w.Ed_1}, {w.Ed_7, w.Ed_2}, {w.Ed_1, w.Ed_7}, {w.Ed_Kreis_4, w.Ed_Kreis_1},
                      {w.Ed_Kreis_1, w.Ed_Kreis_2}};
        for (const auto& s : kSteps) {
            SCOPED_TRACE(s.from->objectName().toStdString());
            Enter(s.from);
            QTest::keyClick(s.from, Qt::Key_Return);
            EXPECT_EQ(w.focusWidget(), s.to);
        }
    });
}

TEST_F(CircleAnglesWindowTest, TwoAnglesFillTheTrianglePage) {
    WithWindow([&](CircleAnglesWindow& w) {
        // The worked pair: gamma 60 at C, the exterior angle 150 at A.
        Type(w.Ed_1, QStringLiteral("60"));
        Type(w.Ed_7, QStringLiteral("150"));
        EXPECT_EQ(Shown(w.Ed_7), QStringLiteral("150.000"));
        test::Click(w, "Btn_Dreieck");
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(TrianglePage(w), Texts({"60.000", "90.000", "30.000", "30.000", "90.000", "60.000", "150.000",
                                          "30.000", "30.000", "150.000", "90.000", "90.000", "90.000", "90.000"}));
        EXPECT_EQ(w.TriangleComputed, 1);
        // A filled page has more than two values.
        test::Click(w, "Btn_Dreieck");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 96);
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("2 values")));
        // Delete empties this page only.
        w.Ed_Kreis_1->SetText(QStringLiteral("30"));
        test::Click(w, "Btn_Loeschen");
        for (const MaskEdit* edit : w.TriangleEdits()) EXPECT_EQ(edit->Text(), QString());
        EXPECT_EQ(w.Ed_Kreis_1->Text(), QStringLiteral("30"));
        // A typed 0 leaves the edit empty.
        Type(w.Ed_3, QStringLiteral("0"));
        EXPECT_EQ(w.Ed_3->Text(), QString());
    });
}

TEST_F(CircleAnglesWindowTest, TheNumericExample) {
    WithWindow([&](CircleAnglesWindow& w) {
        test::Trigger(w, "Beispiell11");
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_TRUE(w.Rb_Dreieck->Checked());
        EXPECT_EQ(TrianglePage(w), Texts({"5.000", "20.000", "155.000", "155.000", "20.000", "5.000", "25.000",
                                          "155.000", "155.000", "25.000", "20.000", "160.000", "160.000", "20.000"}));
        test::Snapshot(w, QStringLiteral("angles-numeric-example"));
    });
}

// Every refusal shows its message, writes nothing, and nothing shown is no number.
TEST_F(CircleAnglesWindowTest, TriangleRefusalsKeepThePage) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        int message;
    };
    const Case kCases[] = {
        {"an empty page", {}, 101},
        {"one angle", {{"Ed_3", "40"}}, 101},
        {"two edits of alpha", {{"Ed_3", "40"}, {"Ed_8", "40"}}, 101},
        {"an exterior angle with Ed_6", {{"Ed_6", "40"}, {"Ed_7", "120"}}, 101},
        {"two exterior angles", {{"Ed_7", "120"}, {"Ed_12", "100"}}, 101},
        {"three angles", {{"Ed_1", "40"}, {"Ed_2", "60"}, {"Ed_3", "80"}}, 96},
        {"a sum of 180", {{"Ed_1", "100"}, {"Ed_2", "80"}}, 97},
        {"alpha 90 and beta 90", {{"Ed_8", "90"}, {"Ed_11", "90"}}, 97},
        {"alpha 120 from the exterior angle", {{"Ed_1", "100"}, {"Ed_7", "60"}}, 97},
        {"a sum far out of range", {{"Ed_9", "999.999"}, {"Ed_11", "999.999"}}, 97},
        {"letters", {{"Ed_1", "abc"}, {"Ed_2", "20"}}, 101},
        {"a number beyond every angle", {{"Ed_1", "60"}, {"Ed_2", "1E4000"}}, 97},
        {"a number beyond the number range", {{"Ed_1", "60"}, {"Ed_2", "1E5000"}}, 101},
        {"a decimal point alone and a number", {{"Ed_1", "."}, {"Ed_2", "20"}}, 101},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = boxes.Shown().size();
        WithWindow([&](CircleAnglesWindow& w) {
            w.Rb_Dreieck->SetChecked(true);
            for (const auto& [name, text] : c.texts) test::SetText(w, name, QString::fromLatin1(text));
            const std::vector<QString> before = TrianglePage(w);
            test::Click(w, "Btn_Dreieck");
            ASSERT_EQ(boxes.Shown().size(), shownBefore + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Information);
            EXPECT_EQ(TrianglePage(w), before);
            EXPECT_EQ(w.TriangleComputed, 0);
            // The graph button refuses too and opens no graph window.
            if (c.message != 96) {
                test::Click(w, "Btn_Graph");
                ASSERT_EQ(boxes.Shown().size(), shownBefore + 2);
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            }
        });
    }
}

// A filling that leaves an angle of the triangle at zero or below gives the
// two typed edits back alone, without a message.
TEST_F(CircleAnglesWindowTest, NoTriangleEmptiesThePageSilently) {
    for (const char* exterior : {"180", "200", "999.999"}) {
        SCOPED_TRACE(exterior);
        WithWindow([&](CircleAnglesWindow& w) {
            Type(w.Ed_1, QStringLiteral("60"));
            Type(w.Ed_7, QString::fromLatin1(exterior));
            test::Click(w, "Btn_Dreieck");
            EXPECT_TRUE(boxes.Shown().empty());
            std::vector<QString> page = TrianglePage(w);
            EXPECT_EQ(page[0], QStringLiteral("60.000"));
            EXPECT_EQ(StrToFloat(page[6]), StrToFloat(QString::fromLatin1(exterior)));
            page[0] = page[6] = QString();
            EXPECT_EQ(page, std::vector<QString>(14));
            EXPECT_EQ(w.TriangleComputed, 1);
        });
    }
}

// Graph on such a page still opens the graph window (the computation did not
// refuse), which draws no triangle and shows no message.
TEST_F(CircleAnglesWindowTest, GraphWithoutATriangleDrawsNothing) {
    const TopicGraphStyle saved = GraphStyles[20];
    GraphStyles[20].Colors[0] = clFuchsia;
    WithWindow(
        [&](CircleAnglesWindow& w) {
            Type(w.Ed_1, QStringLiteral("60"));
            Type(w.Ed_7, QStringLiteral("180"));
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(w.Ed_8->Text(), QString());
        },
        [&](GraphWindow& graph) {
            graph.Repaint();
            const Canvas& plot = graph.PaintBox2Canvas();
            int pen = 0;
            for (int x = 0; x < graph.Pb_PaintBox2->width(); x += 2)
                for (int y = 0; y < graph.Pb_PaintBox2->height(); y += 2)
                    if (plot.Pixel(x, y) == clFuchsia) ++pen;
            EXPECT_EQ(pen, 0);
        });
    EXPECT_TRUE(boxes.Shown().empty());
    GraphStyles[20] = saved;
}

TEST_F(CircleAnglesWindowTest, CirclePageFromOneOrTwoAngles) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        std::array<const char*, 4> shown;   // nullptr: refused with message 101, nothing written
    };
    const Case kCases[] = {
        {"inscribed 30", {{"Ed_Kreis_1", "30"}}, {"30.000", "60.000", "30.000", "60.000"}},
        {"tangent-chord 45", {{"Ed_Kreis_3", "45"}}, {"45.000", "90.000", "45.000", "45.000"}},
        {"inscribed 89.5", {{"Ed_Kreis_1", "89.5"}}, {"89.500", "179.000", "89.500", "0.500"}},
        {"30 with central 60", {{"Ed_Kreis_1", "30"}, {"Ed_Kreis_2", "60"}}, {"30.000", "60.000", "30.000", "60.000"}},
        {"30 with 60 at the radius", {{"Ed_Kreis_1", "30"}, {"Ed_Kreis_4", "60"}},
         {"30.000", "60.000", "30.000", "60.000"}},
        {"tangent-chord 20 with 70", {{"Ed_Kreis_3", "20"}, {"Ed_Kreis_4", "70"}},
         {"20.000", "40.000", "20.000", "70.000"}},
        {"inscribed 90", {{"Ed_Kreis_1", "90"}}, {}},
        {"30 with central 61", {{"Ed_Kreis_1", "30"}, {"Ed_Kreis_2", "61"}}, {}},
        {"30 with 50 at the radius", {{"Ed_Kreis_1", "30"}, {"Ed_Kreis_4", "50"}}, {}},
        {"tangent-chord 20 with 71", {{"Ed_Kreis_3", "20"}, {"Ed_Kreis_4", "71"}}, {}},
        {"central 60 with tangent-chord 30", {{"Ed_Kreis_2", "60"}, {"Ed_Kreis_3", "30"}},
         {"30.000", "60.000", "30.000", "60.000"}},
        {"central 5 with tangent-chord 1", {{"Ed_Kreis_2", "5"}, {"Ed_Kreis_3", "1"}}, {}},
        {"central 100 alone", {{"Ed_Kreis_2", "100"}}, {}},
        {"radius angle alone", {{"Ed_Kreis_4", "40"}}, {}},
        {"45 with central 180", {{"Ed_Kreis_1", "45"}, {"Ed_Kreis_2", "180"}}, {}},
        {"three angles", {{"Ed_Kreis_1", "30"}, {"Ed_Kreis_2", "60"}, {"Ed_Kreis_3", "30"}}, {}},
        {"letters", {{"Ed_Kreis_1", "x"}}, {}},
        {"a number beyond every angle", {{"Ed_Kreis_3", "1E4000"}}, {}},
        {"a number beyond the number range", {{"Ed_Kreis_3", "1E5000"}}, {}},
        {"empty", {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = boxes.Shown().size();
        WithWindow([&](CircleAnglesWindow& w) {
            w.Rb_Kreis->SetChecked(true);
            for (const auto& [name, text] : c.texts) test::SetText(w, name, QString::fromLatin1(text));
            std::vector<QString> before;
            for (const MaskEdit* edit : w.CircleEdits()) before.push_back(edit->Text());
            test::Click(w, "Btn_Kreis");
            const std::vector<MaskEdit*> edits = w.CircleEdits();
            if (!c.shown[0]) {
                ASSERT_EQ(boxes.Shown().size(), shownBefore + 1);
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 101);
                for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(edits[k]->Text(), before[k]);
                return;
            }
            EXPECT_EQ(boxes.Shown().size(), shownBefore);
            for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(Shown(edits[k]), QString::fromLatin1(c.shown[k]));
        });
    }
}

// The circle example types the central angle 5 and the tangent-chord angle
// 2.5: the inscribed angle is half the central one and equals the
// tangent-chord angle.
TEST_F(CircleAnglesWindowTest, TheCircleExample) {
    WithWindow([&](CircleAnglesWindow& w) {
        w.Rb_Dreieck->SetChecked(true);
        test::SetText(w, "Ed_1", QStringLiteral("60"));
        test::Trigger(w, "Beispiel21");
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_TRUE(w.Rb_Kreis->Checked());
        EXPECT_EQ(w.Ed_1->Text(), QString());   // both pages were emptied first
        EXPECT_EQ(Shown(w.Ed_Kreis_1), QStringLiteral("2.500"));
        EXPECT_EQ(Shown(w.Ed_Kreis_2), QStringLiteral("5.000"));
        EXPECT_EQ(Shown(w.Ed_Kreis_3), QStringLiteral("2.500"));
        EXPECT_EQ(Shown(w.Ed_Kreis_4), QStringLiteral("87.500"));
    });
}

TEST_F(CircleAnglesWindowTest, GraphWithThreeAnglesUsesTheFirstPair) {
    WithWindow(
        [&](CircleAnglesWindow& w) {
            w.Rb_Dreieck->SetChecked(true);
            test::SetText(w, "Ed_3", QStringLiteral("50"));
            test::SetText(w, "Ed_5", QStringLiteral("70"));
            test::SetText(w, "Ed_11", QStringLiteral("30"));   // overwritten: (Ed_3, Ed_5) comes first
            test::Click(w, "Btn_Graph");
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(Shown(w.Ed_11), QStringLiteral("70.000"));
            EXPECT_EQ(Shown(w.Ed_1), QStringLiteral("60.000"));
        },
        [&](GraphWindow& graph) {
            EXPECT_EQ(graph.Caption(), QStringLiteral("Angles and triangles in a circle"));
            EXPECT_EQ(LinearScaling, 1);
            ASSERT_NE(GraphItemList, nullptr);
            EXPECT_EQ(*GraphItemList, QStringList{QStringLiteral("0")});
            EXPECT_EQ(Trim(gCircleAnglesWindow->Ed_8->Text()), QStringLiteral("50.000"));
        });
}

// Graph on a filled page computes it again from its first pair, (Ed_1, Ed_2):
// an edit changed since is overwritten.
TEST_F(CircleAnglesWindowTest, GraphOnAFilledPageRecomputesItFromTheFirstPair) {
    WithWindow(
        [&](CircleAnglesWindow& w) {
            test::Trigger(w, "Beispiell11");   // gamma 5, beta 20
            Type(w.Ed_8, QStringLiteral("10"));
            test::Click(w, "Btn_Graph");
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(Shown(w.Ed_8), QStringLiteral("155.000"));
        },
        [&](GraphWindow&) { EXPECT_EQ(Trim(gCircleAnglesWindow->Ed_8->Text()), QStringLiteral("155.000")); });
}

// While the circle page is active the triangle computation writes nothing
// and keeps its flag.
TEST_F(CircleAnglesWindowTest, TheTriangleComputationLeavesTheCirclePageAlone) {
    WithWindow([&](CircleAnglesWindow& w) {
        w.Rb_Dreieck->SetChecked(true);
        test::SetText(w, "Ed_1", QStringLiteral("60"));
        test::SetText(w, "Ed_2", QStringLiteral("20"));
        w.Rb_Kreis->SetChecked(true);
        w.Btn_DreieckClick(w.Btn_Dreieck);
        EXPECT_EQ(w.TriangleComputed, 1);
        EXPECT_EQ(w.Ed_3->Text(), QString());
        // Graph does nothing on the circle page.
        w.Btn_GraphClick(w.Btn_Graph);
        EXPECT_TRUE(boxes.Shown().empty());
    });
}

// The graph window of the topic: no scaling or text toggle, its help page,
// and in its settings the object brush beside the one line "Triangle " with
// the brush row folded (the triangle is not filled).
TEST_F(CircleAnglesWindowTest, TheGraphWindowOfTheTriangle) {
    WithWindow(
        [&](CircleAnglesWindow& w) {
            w.Rb_Dreieck->SetChecked(true);
            test::SetText(w, "Ed_8", QStringLiteral("50"));
            test::SetText(w, "Ed_11", QStringLiteral("60"));
            test::Click(w, "Btn_Graph");
        },
        [&](GraphWindow& graph) {
            EXPECT_FALSE(graph.M_Aufloes->Visible());
            EXPECT_FALSE(graph.N_Aufloes->Visible());
            EXPECT_FALSE(graph.M_Text->Visible());
            const std::vector<int> help = GraphHelpContexts();
            EXPECT_NE(std::find(help.begin(), help.end(), 1011), help.end());
            bool shown = false;
            test::ModalScript settings;
            settings.Expect(QStringLiteral("Form122"), [&](Form& form) {
                shown = true;
                auto& d = static_cast<ScalingSettingsForm&>(form);
                EXPECT_FALSE(d.Btn_Objekt->isHidden());
                EXPECT_EQ(d.LineCaptions(0, 0), QStringList{QStringLiteral("Triangle ")});
                EXPECT_EQ(d.FormHeight(), kHeightWithoutBrushRow);
                form.Close();
            });
            test::Trigger(graph, "Optionen1");
            EXPECT_TRUE(shown);
        });
}

// The graphical example and every graph layout show the triangle 60, 30, 90
// in the example colours and give the style record back afterwards.
TEST_F(CircleAnglesWindowTest, TheGraphicalExampleAndTheLayouts) {
    TopicGraphStyle saved = GraphStyles[20];
    GraphStyles[20].Colors[0] = clFuchsia;
    const TopicGraphStyle mine = GraphStyles[20];
    // The example colour of the triangle, and the pens of the first and the last layout.
    const std::pair<const char*, TColor> kRuns[] = {
        {"BeispielDreieckgraphisch1", clBlue}, {"GraphLayout11", clRed}, {"GraphLayout41", clBlue}};
    for (const auto& run : kRuns) {
        const char* item = run.first;
        const TColor expectedPen = run.second;
        SCOPED_TRACE(item);
        TColor pen = 0;
        WithWindow(
            [&](CircleAnglesWindow& w) {
                EXPECT_TRUE(w.GraphLayout11->Enabled());
                test::Trigger(w, item);
                EXPECT_TRUE(boxes.Shown().empty());
                EXPECT_EQ(TrianglePage(w), Texts({"90.000", "30.000", "60.000", "60.000", "30.000", "90.000",
                                                  "120.000", "60.000", "60.000", "120.000", "30.000", "150.000",
                                                  "150.000", "30.000"}));
                EXPECT_EQ(GraphStyles[20].Colors[0], mine.Colors[0]);
            },
            [&](GraphWindow& graph) {
                pen = GraphStyles[20].Colors[0];
                graph.Repaint();
                test::Snapshot(graph, QStringLiteral("graph-") + QString::fromLatin1(item));
            });
        EXPECT_EQ(pen, expectedPen);
    }
    GraphStyles[20] = saved;
}

}  // namespace
}  // namespace kv
