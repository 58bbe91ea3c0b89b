// The defined pairs window driven from the main menu: the refusals of
// incomplete pairs, the examples in the graph window probed by pixel, the
// legend lines, the pair files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/DefinedPairsDialog.h"

namespace kv {
namespace {

class DefinedPairsWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void WithWindow(const std::function<void(DefinedPairsDialog&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form129"), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            form.Repaint();
            steps(static_cast<DefinedPairsDialog&>(form));
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Wertepaare");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form129")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gDefinedPairsDialog, nullptr);
    }
    // Types a value into an edit as the user does: click, text, leave.
    static void Type(MaskEdit* e, const char* text) {
        if (e->OnClick) e->OnClick(e);
        e->SetText(QString::fromLatin1(text));
        if (e->OnExit) e->OnExit(e);
    }
};

// The pixel of a world point on the pairs' own rows (5 below the origin row).
TColor PairPixel(GraphWindow& graph, double x, double y) {
    return graph.PaintBox2Canvas().Pixel(WorldToPlotX(x),
                                         static_cast<int>(std::lround(ViewOriginY - y / ViewScaleY)) + 5);
}

TEST_F(DefinedPairsWindow, IncompletePairsAreRefused) {
    WithWindow([&](DefinedPairsDialog& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Defined pairs"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Arranged pairs"));
        EXPECT_TRUE(w.Rb_1->Checked());
        EXPECT_FALSE(w.Chb_Mittel->isEnabled());
        struct Case {
            std::vector<std::pair<int, const char*>> x, y;   // pair number, text
            int message;
        };
        const Case cases[] = {
            {{}, {}, 163},
            {{{1, "2"}}, {}, 164},
            {{{2, "2"}}, {{3, "5"}}, 164},   // equal counts, other pairs
        };
        for (const Case& c : cases) {
            w.Btn_LoeschenClick(nullptr);
            for (const auto& [n, t] : c.x) Type(w.Ed_X[static_cast<std::size_t>(n - 1)], t);
            for (const auto& [n, t] : c.y) Type(w.Ed_Y[static_cast<std::size_t>(n - 1)], t);
            test::MessageBoxScript messages;
            test::Click(w, "Btn_Graph");   // an unexpected graph window fails the test
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].CatalogueIndex, c.message);
        }
        // A clicked and left edit without a number is empty again.
        Type(w.Ed_X[4], "");
        EXPECT_TRUE(w.Ed_X[4]->EditMask().isEmpty());
        EXPECT_TRUE(w.Ed_X[4]->Text().isEmpty());
        // A typed letter is refused, the text kept for correcting.
        test::MessageBoxScript messages;
        w.Ed_X[6]->SetText(QStringLiteral("abc"));
        w.Ed_X1Exit(w.Ed_X[6]);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(w.Ed_X[6]->Text(), QStringLiteral("abc"));
        // A number typed into an empty edit reached by the keyboard is kept
        // when the mask "#99999,999" holds it, with a sign and five digits
        // or six digits; a sign and six digits are refused, the text kept,
        // never cut or lost.
        const struct {
            const char* typed;
            const char* kept;   // blanks removed
            bool refused;
        } typings[] = {
            {"-99999", "-99999.000", false}, {"999999.5", "999999.500", false}, {"-999999", "-999999", true},
            {"999999.9996", "999999.9996", true}, {"1000000", "1000000", true},
        };
        w.Ed_X[6]->SetText(QString());
        for (const auto& t : typings) {
            SCOPED_TRACE(t.typed);
            MaskEdit* e = w.Ed_Y[6];
            e->SetEditMask(QString());
            e->SetText(QString());
            e->setFocus();
            QTest::keyClicks(e, QString::fromLatin1(t.typed));
            test::MessageBoxScript boxes;
            w.Ed_Y[7]->setFocus();   // the user goes on to the next edit
            ASSERT_EQ(boxes.Shown().size(), t.refused ? 1u : 0u);
            if (t.refused) {
                EXPECT_EQ(boxes.Shown()[0].Text,
                          QStringLiteral("'") + QString::fromLatin1(t.typed) + QStringLiteral("' is not a valid floating point value"));
            }
            EXPECT_EQ(StripBlanks(e->Text()), QString::fromLatin1(t.kept));
            EXPECT_EQ(e->hasFocus(), t.refused);
        }
    });
}

TEST_F(DefinedPairsWindow, PairsOneAndThreeGiveKeysOneAndThree) {
    WithWindow([&](DefinedPairsDialog& w) {
        Type(w.Ed_X[0], "1");
        Type(w.Ed_Y[0], "2");
        Type(w.Ed_X[2], "-3");
        Type(w.Ed_Y[2], "4.5");
        w.Chb_Text->SetChecked(true);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            EXPECT_EQ(DefinedPairsKeys, (QStringList{"1", "3"}));
            EXPECT_EQ(DefinedPairsX, (QStringList{"1.000", "-3.000"}));
            EXPECT_EQ(DefinedPairsY, (QStringList{"2.000", "4.500"}));
            EXPECT_DOUBLE_EQ(DefinedPairsMean, 3.25);
            EXPECT_EQ(form.Caption(), QStringLiteral("Defined pairs - Points"));
            auto& graph = static_cast<GraphWindow&>(form);
            EXPECT_EQ(PairPixel(graph, 1, 2), FillColours[31]);
            EXPECT_EQ(PairPixel(graph, -3, 4.5), FillColours[31]);
            form.Close();
        });
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(modal.Shown().size(), 1u);
        EXPECT_TRUE(DefinedPairsX.isEmpty());   // freed after the graph window closed
    });
}

TEST_F(DefinedPairsWindow, ExamplesDrawTheirDisplays) {
    WithWindow([&](DefinedPairsDialog& w) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            EXPECT_EQ(form.Caption(), QStringLiteral("Defined pairs - Points connected"));
            EXPECT_DOUBLE_EQ(DefinedPairsMean, (4 + 8 + 9.5 - 5 + 4) / 5.0);
            // The first point's disc, right of its centre, where no line runs.
            EXPECT_EQ(graph.PaintBox2Canvas().Pixel(WorldToPlotX(4) + 2,
                                                    static_cast<int>(std::lround(ViewOriginY - 4 / ViewScaleY)) + 5),
                      FillColours[31]);
            // The middle of the line from (4, 4) to (3.5, 8), in the line pen
            // (its row crosses the line within a column of the middle's).
            const int row = static_cast<int>(std::lround(ViewOriginY - 6 / ViewScaleY)) + 5;
            bool onLine = false;
            for (int dx = -1; dx <= 1; ++dx)
                onLine = onLine || graph.PaintBox2Canvas().Pixel(WorldToPlotX(3.75) + dx, row) == GraphStyles[40].Colors[0];
            EXPECT_TRUE(onLine);
            const std::vector<LegendItem> legend = CollectLegendItems();
            ASSERT_EQ(legend.size(), 1u);   // "Show values" off
            EXPECT_EQ(legend[0].Text, QStringLiteral("Points connected"));
            EXPECT_EQ(legend[0].TextX, 65);
            EXPECT_EQ(legend[0].Key, LegendKey::Ellipse);
            EXPECT_TRUE(legend[0].Bold);
            test::Snapshot(graph, QStringLiteral("example1"));
            form.Close();
        });
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            EXPECT_EQ(form.Caption(), QStringLiteral("Defined pairs - Position vectors"));
            // Position vectors from the origin: a point of the arrow to (12, 4).
            EXPECT_EQ(graph.PaintBox2Canvas().Pixel(WorldToPlotX(4.5), WorldToPlotY(1.5)), GraphStyles[40].Colors[1])
                << std::hex << GraphStyles[40].Colors[1];
            const std::vector<LegendItem> legend = CollectLegendItems();
            ASSERT_EQ(legend.size(), 6u);
            EXPECT_EQ(legend[0].Text, QStringLiteral("Position vectors"));
            EXPECT_EQ(legend[1].Line, 2);   // line 1 stays empty
            EXPECT_EQ(legend[1].Text, QStringLiteral("X0 = 12.000  Y0  = 4.000"));
            EXPECT_EQ(legend[5].Text, QStringLiteral("X4 = -6.000  Y4  = -3.000"));
            EXPECT_EQ(legend[5].Line, 6);
            test::Snapshot(graph, QStringLiteral("example2"));
            form.Close();
        });
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            EXPECT_EQ(form.Caption(), QStringLiteral("Defined pairs - Bars"));
            // The bar at x = 1 from 0 up to 4, 4 pixels wide.
            EXPECT_EQ(PairPixel(graph, 1, 2), FillColours[32]);
            EXPECT_NE(PairPixel(graph, 1, 5), FillColours[32]);
            // The bar at x = 9 reaches down to -7.
            EXPECT_EQ(PairPixel(graph, 9, -3), FillColours[32]);
            test::Snapshot(graph, QStringLiteral("example3"));
            form.Close();
        });
        test::Trigger(w, "Beispiele11");
        test::Trigger(w, "Beispiele21");
        EXPECT_TRUE(w.Chb_Werte->Checked());
        test::Trigger(w, "Beispiele31");
        EXPECT_FALSE(w.Chb_Text->isEnabled());
        EXPECT_EQ(modal.Shown().size(), 3u);
        EXPECT_EQ(ExampleRunning, 0);
        test::Snapshot(w, QStringLiteral("window"));
    });
}

// A graph layout shows "Example &2" in its colours and then returns the
// topic's own style.
TEST_F(DefinedPairsWindow, GraphLayoutShowsTheSecondExample) {
    WithWindow([&](DefinedPairsDialog& w) {
        const TopicGraphStyle before = GraphStyles[40];
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            EXPECT_EQ(form.Caption(), QStringLiteral("Defined pairs - Position vectors"));
            EXPECT_EQ(DefinedPairsX.size(), 5);
            form.Close();
        });
        test::Trigger(w, "GraphLayout11");
        EXPECT_EQ(modal.Shown().size(), 1u);
        EXPECT_EQ(std::memcmp(&GraphStyles[40], &before, sizeof before), 0);
        EXPECT_TRUE(w.Rb_5->Checked());
    });
}

TEST_F(DefinedPairsWindow, MeanLineAndColumnsToTheMean) {
    WithWindow([&](DefinedPairsDialog& w) {
        Type(w.Ed_X[0], "1");
        Type(w.Ed_Y[0], "2");
        Type(w.Ed_X[1], "3");
        Type(w.Ed_Y[1], "6");
        w.Rb_10->SetChecked(true);   // bars from the mean 4
        EXPECT_TRUE(w.Chb_Mittel->isEnabled());
        w.Chb_Mittel->SetChecked(true);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            EXPECT_EQ(PairPixel(graph, 1, 3), FillColours[32]);   // 2 .. 4
            EXPECT_NE(PairPixel(graph, 1, 1), FillColours[32]);
            EXPECT_EQ(PairPixel(graph, 3, 5), FillColours[32]);   // 4 .. 6
            EXPECT_EQ(PairPixel(graph, -2, 4), GraphStyles[40].Colors[0]);   // the mean line
            form.Close();
        });
        test::Click(w, "Btn_Graph");
    });
}

TEST_F(DefinedPairsWindow, PairFilesRoundTripAndDamagedFilesAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pairs.paa"));
    WithWindow([&](DefinedPairsDialog& w) {
        Type(w.Ed_X[0], "12.125");
        Type(w.Ed_Y[0], "-3");
        Type(w.Ed_Y[19], "7");
        {
            test::DialogScript dialogs;
            dialogs.Save(path);
            test::Trigger(w, "Speichern1");
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        file.close();
        ASSERT_GE(lines.size(), 40);
        EXPECT_EQ(lines[0], QStringLiteral("12.125"));
        EXPECT_EQ(lines[1], QStringLiteral("-3.000"));
        EXPECT_EQ(lines[2], QStringLiteral(" "));
        EXPECT_EQ(lines[39], QStringLiteral("7.000"));
        w.Btn_LoeschenClick(nullptr);
        {
            test::DialogScript dialogs;
            dialogs.Open(path);
            test::Trigger(w, "ffnen1");
        }
        EXPECT_EQ(StripBlanks(w.Ed_X[0]->Text()), QStringLiteral("12.125"));
        EXPECT_EQ(StripBlanks(w.Ed_Y[0]->Text()), QStringLiteral("-3.000"));
        EXPECT_TRUE(StripBlanks(w.Ed_X[1]->Text()).isEmpty());
        EXPECT_EQ(StripBlanks(w.Ed_Y[19]->Text()), QStringLiteral("7.000"));
        // A damaged file: refused with a message, the edits unchanged.
        const QString damaged = dir.filePath(QStringLiteral("damaged.paa"));
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("1\r\n2\r\nabc\r\n");
        out.close();
        test::DialogScript dialogs;
        dialogs.Open(damaged);
        test::MessageBoxScript messages;
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(StripBlanks(w.Ed_X[0]->Text()), QStringLiteral("12.125"));
    });
}

}  // namespace
}  // namespace kv
