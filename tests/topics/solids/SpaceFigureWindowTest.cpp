// "Triangle - Pyramid - Parallelepiped in space" from the main menu: the
// measures of typed figures against closed forms, the examples, the input
// layouts, Delete, bad input and degenerate figures, the figure in the 3D
// window, and the printed list read back from a PDF.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/solids/SpaceFiguresWindow.h"
#include "view3d/builders/SpaceFigures.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

constexpr const char* kEdits[12] = {"Ed_A_X", "Ed_A_Y", "Ed_A_Z", "Ed_B_X", "Ed_B_Y", "Ed_B_Z",
                                    "Ed_C_X", "Ed_C_Y", "Ed_C_Z", "Ed_D_X", "Ed_D_Y", "Ed_D_Z"};

QStringList ResultLines(SpaceFiguresWindow& w) { return w.Memo_Ausgabe->Lines().ToStringList(); }

bool HasLine(const QStringList& lines, const char* line) { return lines.contains(QString::fromUtf8(line)); }

class SpaceFigureWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    void Open(const std::function<void(SpaceFiguresWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form98"), [&](Form& form) {
            topic(static_cast<SpaceFiguresWindow&>(form));
            if (gSpaceFiguresWindow) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<View3DWindow&>(form));
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_DreieckPyramide");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceFiguresWindow, nullptr);
    }

    static RadioButton* FigureButton(SpaceFiguresWindow& w, SpaceFigure figure) {
        RadioButton* const b[5] = {w.Rb_Strecke, w.Rb_Dreieck, w.Rb_Pyramide, w.Rb_Wuerfel, w.Rb_Quader};
        return b[static_cast<int>(figure)];
    }

    static void Type(SpaceFiguresWindow& w, SpaceFigure figure, const std::array<const char*, 12>& texts) {
        FigureButton(w, figure)->SetChecked(true);
        for (int k = 0; k < 12; ++k) test::SetText(w, kEdits[k], QString::fromLatin1(texts[k]));
    }
};

TEST_F(SpaceFigureWindow, MenuCommandIsEnabledAndOpensTheWindow) {
    Open([this](SpaceFiguresWindow& w) {
        w.Repaint();
        EXPECT_EQ(Panel(1), QStringLiteral("Triangle - Pyramid - Parallelepiped in space"));
        EXPECT_EQ(w.Caption(), QStringLiteral("Triangle - Pyramid - Parallelepiped in space"));
        EXPECT_TRUE(w.Rb_Dreieck->Checked());
        EXPECT_FALSE(w.Edits[9]->isVisibleTo(&w));   // row D
        EXPECT_TRUE(w.Edits[8]->isVisibleTo(&w));
        EXPECT_FALSE(w.Chb_Diag->isVisibleTo(&w));
        EXPECT_TRUE(w.Chb_Beschrift->Checked() && w.Chb_Fuellen->Checked() && !w.Chb_Werte->Checked());
        EXPECT_TRUE(w.Memo_Ausgabe->Text().isEmpty());
        EXPECT_TRUE(w.Buttons.Btn_Graph->isEnabled());
        EXPECT_EQ(w.ResultReady, 0);
        test::Snapshot(w, QStringLiteral("space-figures"));
    });
}

// Closed forms by hand: the 3-4-5 right triangle (area 6, r = 1, R = 5/2),
// the corner tetrahedron of 2, 3, 4 (V = 2*3*4/6; face BCD = |(2,-3,0) x (-2,0,4)| / 2
// = sqrt(244) / 2, its height 3 V / S; edge AB from A to B along +x, so 0 deg
// with x, 90 with y), the segment from (1,2,3) to (4,6,3), the vector
// (3,4,0) of length 5 with arccos(3/5) and arccos(4/5), the cube of edge 2
// and the box 1 x 2 x 3.
TEST_F(SpaceFigureWindow, TypedFiguresShowTheirClosedForms) {
    const struct {
        SpaceFigure figure;
        std::array<const char*, 12> texts;
        std::vector<const char*> lines;
    } cases[] = {
        {SpaceFigure::Triangle,
         {"0", "0", "0", "3", "0", "0", "0", "4", "0", "0", "0", "0"},
         {" Angle alpha: 90.0000 \u00B0", " Angle beta: 53.1301 \u00B0", " Angle gamma: 36.8699 \u00B0",
          " Surface A: 6.0000 SU", " Centre of mass CM(1.000/1.333/0.000)", " Perimeter p : 12.0000",
          " Inradius r : 1.0000", " Circumradius R : 2.5000", " Normal vector n on ABC: (0.0000 | 0.0000 | 12.0000)"}},
        {SpaceFigure::Pyramid,
         {"0", "0", "0", "2", "0", "0", "0", "3", "0", "0", "0", "4"},
         {" Height to area of pyramid ABC: 4.0000 LU", " Height to area of pyramid BCD: 1.5364 LU",
          " Surface BCD: 7.8102 SU", " Length of straight line BD: 4.4721 LU",
          " Straight line AD - Vector angle gamma: 0.0000 \u00B0", " Straight line AB - Vector angle alpha: 0.0000 \u00B0",
          " Straight line AB - Vector angle beta: 90.0000 \u00B0", " Straight line BC - Vector angle alpha: 123.6901 \u00B0",
          " Volume V: 4.0000 VU"}},
        {SpaceFigure::StraightLine,
         {"1", "2", "3", "4", "6", "3", "0", "0", "0", "0", "0", "0"},
         {" Length of straight line AB: 5.0000 LU", " Vector angle alpha: 53.1301 \u00B0",
          " Vector angle beta: 36.8699 \u00B0", " Vector angle gamma: 90.0000 \u00B0",
          " Centre point of line CM(2.500/4.000/3.000)"}},
        {SpaceFigure::Cube,
         {"2", "0", "0", "1", "1", "1", "0", "0", "0", "0", "0", "0"},
         {" E1(0.000/0.000/0.000)", " E8(2.000/2.000/2.000)", " Volume V : 8.0000 VU",
          " Total surface area A : 24.0000 SU", " Diagonal length d : 3.4641 LU"}},
        {SpaceFigure::Parallelepiped,
         {"1", "2", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {" E8(0.500/1.000/1.500)", " Volume V : 6.0000 VU", " Total surface area A : 22.0000 SU",
          " Diagonal length 3.7417 LU"}},
    };
    Open([&](SpaceFiguresWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.figure));
            Type(w, c.figure, c.texts);
            test::Click(w, "Btn_Berechnen");
            const QStringList lines = ResultLines(w);
            for (const char* line : c.lines) EXPECT_TRUE(HasLine(lines, line)) << line;
            EXPECT_EQ(w.ResultReady, 1);
            EXPECT_EQ(w.SpaceFigureLegend, w.Memo1->Lines().ToStringList());
            EXPECT_FALSE(w.Memo_Ausgabe->Text().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The window's examples with the values the figures are known to have.
TEST_F(SpaceFigureWindow, NumericExamples) {
    const struct {
        const char* item;
        SpaceFigure figure;
        const char* line;
    } cases[] = {
        // from A(-1,-2,-2) to B(0,-1,3): arccos(5/sqrt 27)
        {"Beispiel5", SpaceFigure::StraightLine, " Vector angle gamma: 15.7932 \u00B0"},
        {"Beispiel1", SpaceFigure::Triangle, " Surface A: 10.8972 SU"},
        {"Beispiel3", SpaceFigure::Pyramid, " Volume V: 23.6667 VU"},
        {"Beispiel6", SpaceFigure::Cube, " Diagonal length d : 5.1962 LU"},
        {"Beispiel7", SpaceFigure::Parallelepiped, " E5(0.500/3.000/-2.500)"},
    };
    Open([&](SpaceFiguresWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            test::Trigger(w, c.item);
            EXPECT_TRUE(FigureButton(w, c.figure)->Checked());
            EXPECT_TRUE(HasLine(ResultLines(w), c.line));
            EXPECT_TRUE(w.Buttons.Btn_Graph->isEnabled());
        }
        // the cube's edge length shows without a sign place; its centre with one
        test::Trigger(w, "Beispiel6");
        EXPECT_EQ(StripBlanks(w.Edits[0]->Text()), QStringLiteral("3.000"));
        EXPECT_EQ(StripBlanks(w.Edits[3]->Text()), QStringLiteral("2.000"));
        EXPECT_FALSE(w.Edits[1]->isVisibleTo(&w));
        EXPECT_TRUE(w.Chb_Diag->isVisibleTo(&w));
        EXPECT_EQ(w.RowLabels[0][0]->Caption(), QStringLiteral("a="));
        EXPECT_EQ(w.RowLabels[1][0]->Caption(), QStringLiteral("MP"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SpaceFigureWindow, SwitchingFiguresDeleteAndTheEnterCycle) {
    Open([](SpaceFiguresWindow& w) {
        test::Trigger(w, "Beispiel3");   // the pyramid, D = (1, -4, 3)
        w.Rb_Dreieck->SetChecked(true);
        EXPECT_TRUE(w.Memo_Ausgabe->Text().isEmpty());
        for (int k = 0; k < 9; ++k) EXPECT_EQ(StripBlanks(w.Edits[static_cast<std::size_t>(k)]->Text()), QStringLiteral("0.000")) << k;
        w.Rb_Pyramide->SetChecked(true);
        EXPECT_EQ(StripBlanks(w.Edits[10]->Text()), QStringLiteral("-4.000"));   // row D kept
        EXPECT_TRUE(w.Edits[10]->isVisibleTo(&w));
        // Delete: Graph disabled, results gone, the figure stays
        test::Trigger(w, "Beispiel3");
        test::Click(w, "Btn_Loeschen");
        EXPECT_FALSE(w.Buttons.Btn_Graph->isEnabled());
        EXPECT_TRUE(w.Memo_Ausgabe->Text().isEmpty());
        EXPECT_TRUE(w.Rb_Pyramide->Checked());
        EXPECT_FALSE(w.Edits[0]->EditMask().startsWith(u'#'));
        w.Rb_Wuerfel->SetChecked(true);
        EXPECT_FALSE(w.Edits[0]->EditMask().startsWith(u'#'));   // an edge length has no sign
        EXPECT_TRUE(w.Edits[3]->EditMask().startsWith(u'#'));
        // the cube's Enter cycle: a, the centre, back to a
        MaskEdit* order[] = {w.Edits[0], w.Edits[3], w.Edits[4], w.Edits[5], w.Edits[0]};
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w, 2000);
        order[0]->SetFocus();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(order[i]->hasFocus());
            QTest::keyClick(order[i], Qt::Key_Return);
            EXPECT_TRUE(order[i + 1]->hasFocus());
        }
    });
}

// A figure that is none gets message 121 with its word; a field that holds
// no number gets the conversion message; the results and inputs stay sound.
TEST_F(SpaceFigureWindow, BadInputAndDegenerateFiguresAreRefused) {
    const struct {
        const char* name;
        SpaceFigure figure;
        std::array<const char*, 12> texts;
        const char* word;
        int lines;
    } cases[] = {
        {"line A = B", SpaceFigure::StraightLine, {"1", "2", "3", "1", "2", "3", "0", "0", "0", "0", "0", "0"},
         "no straight line", 0},
        // a refused figure shows no measures beside its refusal
        {"triangle A = B", SpaceFigure::Triangle, {"1", "1", "1", "1", "1", "1", "2", "3", "4", "0", "0", "0"},
         "no triangle", 0},
        {"collinear triangle", SpaceFigure::Triangle, {"0", "0", "0", "1", "1", "1", "2", "2", "2", "0", "0", "0"},
         "no triangle", 0},
        // C = A + 2 (B - A) exactly, in decimals that binary numbers round
        {"collinear triangle of decimals", SpaceFigure::Triangle,
         {"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "0.7", "0.8", "1.1", "0", "0", "0"}, "no triangle", 0},
        {"pyramid D = A", SpaceFigure::Pyramid, {"1", "2", "2", "-4", "-3", "-5", "2", "1", "-1", "1", "2", "2"},
         "no pyramid", 0},
        {"cube a = 0", SpaceFigure::Cube, {"0", "0", "0", "1", "1", "1", "0", "0", "0", "0", "0", "0"}, "no cube", 0},
        {"box c = 0", SpaceFigure::Parallelepiped, {"1", "2", "0", "1", "1", "1", "0", "0", "0", "0", "0", "0"},
         "no parallelepiped", 0},
    };
    Open([&](SpaceFiguresWindow& w) {
        std::size_t seen = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Type(w, c.figure, c.texts);
            // Graph runs Calculate first (no 3D window is expected); after a
            // refusal Graph is disabled and Calculate refuses alike
            test::Click(w, w.Buttons.Btn_Graph->isEnabled() ? "Btn_Graph" : "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, 121);
            EXPECT_TRUE(boxes.Shown()[seen].Text.contains(QString::fromLatin1(c.word))) << boxes.Shown()[seen].Text.toStdString();
            ++seen;
            EXPECT_EQ(w.ResultReady, 0);
            EXPECT_FALSE(w.Buttons.Btn_Graph->isEnabled());
            EXPECT_EQ(ResultLines(w).size(), c.lines);
            for (const QString& l : ResultLines(w)) {
                EXPECT_FALSE(l.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << l.toStdString();
                EXPECT_FALSE(l.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << l.toStdString();
            }
            EXPECT_EQ(StripBlanks(w.Edits[2]->Text()).toDouble(), QString::fromLatin1(c.texts[2]).toDouble());
        }
        // an emptied field holds no number: the conversion message, no results, no 3D window
        test::Trigger(w, "Beispiel1");
        w.Edits[4]->SetText(QString());
        test::Click(w, "Btn_Graph");   // enabled again by the example's Calculate
        ASSERT_EQ(boxes.Shown().size(), seen + 1);
        EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, -1);
        EXPECT_TRUE(w.Memo_Ausgabe->Text().isEmpty());
        EXPECT_EQ(w.ResultReady, 0);
        EXPECT_EQ(StripBlanks(w.Edits[0]->Text()), QStringLiteral("-1.000"));   // the others kept
        // letters and exponents do not get into a field at all
        w.Edits[4]->setFocus();
        QTest::keyClicks(w.Edits[4], QStringLiteral("abcE"));
        EXPECT_FALSE(w.Edits[4]->Text().contains(u'E', Qt::CaseInsensitive));
    });
}

TEST_F(SpaceFigureWindow, PyramidExampleInTheThreeDWindow) {
    test::HelpRecorder help;
    Open([](SpaceFiguresWindow& w) { test::Trigger(w, "Beispiel4"); },
         [](View3DWindow& panel) {
             // The 3D window has no page of its own: F1 in its panel and in
             // its picture opens the page of this window.
             QTest::keyClick(panel.focusWidget() ? panel.focusWidget() : &panel, Qt::Key_F1);
             if (gView3DPictureWindow) QTest::keyClick(gView3DPictureWindow->focusWidget() ? gView3DPictureWindow->focusWidget() : gView3DPictureWindow, Qt::Key_F1);
             EXPECT_EQ(SceneKind, kScenePyramid);
             EXPECT_EQ(SceneExtent, 5);
             EXPECT_EQ(AxisLabelRangeCopy, 5);
             EXPECT_EQ(Graph3DFill, 1);
             EXPECT_EQ(Graph3DShowFunctionTerm, 0);
             EXPECT_EQ(Graph3DShowScaling, 1);   // a graphical example shows the scaling
             EXPECT_FALSE(PyramidSegments.empty());
             ASSERT_NE(gView3DPictureWindow, nullptr);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("space-pyramid"));
         });
    std::vector<int> pages;
    for (const HelpRequest& r : help.Requests()) pages.push_back(r.Context);
    EXPECT_EQ(pages, (std::vector<int>{3510, 3510}));
}

TEST_F(SpaceFigureWindow, LayoutItemsShowTheirFigureAndPutTheFillColoursBack) {
    Graph3DFillColor = 0x123456;
    Graph3DFillLineColor = 0x654321;
    // Layout 7: the parallelepiped example, extent b / 2 + |My| = 3, in its fill colour
    Open([](SpaceFiguresWindow& w) { test::Trigger(w, "GraphLayout91"); },
         [](View3DWindow&) {
             EXPECT_EQ(SceneKind, kSceneParallelepiped);
             EXPECT_EQ(SceneExtent, 3);
             EXPECT_EQ(Graph3DFillColor, 0x800000u);
             EXPECT_EQ(gSpaceFiguresWindow->LayoutChoice, 5);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("space-parallelepiped"));
         });
    EXPECT_EQ(Graph3DFillColor, 0x123456u);
    EXPECT_EQ(Graph3DFillLineColor, 0x654321u);
    // Layout 3: the pyramid on black with its values written into the picture
    Open(
        [](SpaceFiguresWindow& w) {
            test::Trigger(w, "GraphLayout51");
            EXPECT_EQ(w.BlackBackground, 0);
            EXPECT_EQ(w.LayoutChoice, 0);
        },
        [](View3DWindow&) {
            EXPECT_EQ(SceneKind, kScenePyramid);
            EXPECT_TRUE(gSpaceFiguresWindow->Chb_Werte->Checked());
            EXPECT_EQ(Graph3DShowFunctionTerm, 1);
            EXPECT_EQ(Graph3DShowScaling, 1);
            EXPECT_EQ(Graph3DBackColor1, 0u);
            EXPECT_EQ(gSpaceFiguresWindow->SpaceFigureLegend.size(), 42);
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("space-pyramid-values"));
        });
    EXPECT_EQ(Graph3DShowFunctionTerm, 0);   // the window's close puts it back
}

TEST_F(SpaceFigureWindow, ListPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("space-figures.pdf"));
    test::PreviewShown shown;
    Open([&](SpaceFiguresWindow& w) {
        test::Trigger(w, "Beispiel1");
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-space-figures"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_GE(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Triangle in space", "Point A(-1.000/2.000/4.000)", "Angle alpha: 33.4423",
                                 "Surface A: 10.8972 SU", "Normal vector n on OAB: (22.0000 | 11.0000 | 0.0000)"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
