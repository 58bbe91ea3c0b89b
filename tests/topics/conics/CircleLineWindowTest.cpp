// "Circle - Straight line - Point" opened from the main menu and driven as a
// user would: the calculation in its fields and labels, the refusals, the
// check boxes, the examples, the hand-off to the graph window with the figure
// probed by pixel, and the legend read.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/print/Printer.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/conics/CircleLinePointWindow.h"

namespace kv {
namespace {

class CircleLineWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window from the Geometry menu, runs `steps` and closes it by Esc.
    void WithWindow(const std::function<void(CircleLinePointWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form97"), [&](Form& form) {
            steps(static_cast<CircleLinePointWindow&>(form));
            if (gCircleLinePointWindow) QTest::keyClick(gCircleLinePointWindow->Ed_AX, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_KreisGeradePunkt");
        EXPECT_EQ(modal.Shown().front(), QStringLiteral("Form97"));
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCircleLinePointWindow, nullptr);
    }
    static void Type(CircleLinePointWindow& w, const char* field, const char* text) {
        test::SetText(w, field, QString::fromLatin1(text));
    }
    std::vector<int> Messages() const { return boxes.Numbers(); }
    test::ScopedDecimalSeparator point_{u'.'};
};

TEST_F(CircleLineWindow, StartsWithTheFirstCircleAlone) {
    // The menu command and its tool button open the window.
    EXPECT_TRUE(gMainWindow->findChild<MenuItem*>(QStringLiteral("M_KreisGeradePunkt"))->Enabled());
    EXPECT_TRUE(gMainWindow->findChild<SpeedButton*>(QStringLiteral("Sp_Btn_KreisGeradePunkt"))->Enabled());
    WithWindow([](CircleLinePointWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Circle - Straight line - Point"));
        EXPECT_EQ(w.ClientHeight(), 520);
        EXPECT_TRUE(w.Rb_Vektorform->Checked());
        for (CheckBox* box : {w.Chb_OP_Punkt, w.Chb_OP_Gerade, w.Chb_2Punkte, w.Chb_OP_Kreis, w.Chb_Werte,
                              w.Chb_Chordale})
            EXPECT_FALSE(box->Checked()) << box->objectName().toStdString();
        EXPECT_TRUE(w.Chb_Punkte->Checked());
        EXPECT_TRUE(w.Chb_Pkt->Checked());
        EXPECT_EQ(GraphStyleIndex, kStyleCircleLinePoint);
        EXPECT_EQ(Trim(w.Ed_Koord_X->Text()), QStringLiteral("0.000"));
        for (Label* hidden : {w.Lbl_Punkt, w.Lbl_Tangenten1, w.Lbl_Schnittpunkt, w.Lbl_SP_KK})
            EXPECT_FALSE(hidden->Visible()) << hidden->objectName().toStdString();
        EXPECT_TRUE(w.Drucken1->Enabled());
        EXPECT_TRUE(w.GraphLayout11->Enabled());
        test::Snapshot(w, "start");
    });
}

TEST_F(CircleLineWindow, CalculateFillsTheOtherFormsAndTheResults) {
    WithWindow([&](CircleLinePointWindow& w) {
        Type(w, "Ed_Koord_X", "4");
        Type(w, "Ed_Koord_Y", "4");
        Type(w, "Ed_Koord_Rad", "16");
        test::Click(w, "Chb_OP_Punkt");
        Type(w, "Ed_Punkt_X", "4");
        Type(w, "Ed_Punkt_Y", "-5");
        test::Click(w, "Chb_OP_Gerade");
        Type(w, "Ed_Ger_X_L", "0");
        Type(w, "Ed_Ger_Y_L", "4");
        Type(w, "Ed_Ger_X_R", "1");
        Type(w, "Ed_Ger_Y_R", "0");
        test::Click(w, "Btn_Berechnen");
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(Trim(w.Ed_Vek_X->Text()), QStringLiteral("-8.000"));
        EXPECT_EQ(Trim(w.Ed_Vek_Y->Text()), QStringLiteral("-8.000"));
        EXPECT_EQ(Trim(w.Ed_Vek_Zahl->Text()), QStringLiteral("16.000"));
        EXPECT_EQ(w.Lbl_Punkt->Caption(), QStringLiteral("Point lies extern"));
        EXPECT_TRUE(w.Lbl_Tangenten1->Visible());
        // y = 4 through the centre: IP1 and IP2 at x = 0 and 8.
        EXPECT_EQ(w.Lbl_Schnittpunkt->Caption(), QStringLiteral("(0.00/4.00) ; (8.00/4.00 )"));
        EXPECT_EQ(CircleLineResultValid, 1);
        EXPECT_EQ(CircleLineRadius, 4);
        test::Snapshot(w, "calculated");

        // P moves inside: the tangents go.
        Type(w, "Ed_Punkt_Y", "3");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_Punkt->Caption(), QStringLiteral("Point lies intern"));
        EXPECT_FALSE(w.Lbl_Tangenten1->Visible());
        EXPECT_FALSE(w.Lbl_Beruehrpkt2->Visible());
    });
}

// The circle through A(-100|0), B(100|0) and C(0|0.001) typed as a user
// types them. By hand: the centre lies on x = 0 with 100^2 + y^2 =
// (0.001 - y)^2, so y = -(10000 - 0.000001)/0.002 = -4999999.9995, r^2 =
// 100^2 + y^2 = 25000000005000, and x^2 + y^2 + a x + b y + c = 0 has a =
// -2x = 0, b = -2y = 9999999.999, c = x^2 + y^2 - r^2 = -10000. y, r^2 and b
// need more places than their fields have (six, five, six): they stay empty
// (message 81), and c is -10000, not the number a read-back of the rounded
// centre and radius gives. The sheet prints the numbers the fields could not
// hold; the next Calculate takes them for the empty fields.
TEST_F(CircleLineWindow, ThreePointsNearlyOnALineGiveTheirCircleOrNothing) {
    WithWindow([&](CircleLinePointWindow& w) {
        test::Click(w, "Rb_3Punkte");
        const std::pair<const char*, const char*> points[] = {{"Ed_AX", "-100"}, {"Ed_AY", "0"}, {"Ed_BX", "100"},
                                                              {"Ed_BY", "0"},    {"Ed_CX", "0"}, {"Ed_CY", "0.001"}};
        for (const auto& [field, text] : points) test::TypeInto(w, field, QString::fromLatin1(text));
        const auto circle = [&w] {
            QStringList texts;
            for (const MaskEdit* e : {w.Ed_Koord_X, w.Ed_Koord_Y, w.Ed_Koord_Rad, w.Ed_Vek_X, w.Ed_Vek_Y, w.Ed_Vek_Zahl})
                texts << Trim(e->Text());
            return texts.join(u'|').toStdString();
        };
        const auto calculate = [&](const char* form) {
            SCOPED_TRACE(form);
            test::Click(w, form);
            const std::size_t before = boxes.Shown().size();
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(Messages().back(), 81);
            EXPECT_EQ(circle(), "0.000|||0.000||-10000.000");
            EXPECT_EQ(CircleLineResultValid, 1);
            EXPECT_NEAR(CircleLineCentreY, -4999999.9995, 1e-6);
            EXPECT_NEAR(CircleLineRadius, std::sqrt(25000000005000.0), 1e-6);
        };
        // Calculated twice, then in the Cartesian form from its fields as
        // they stand: the empty b is the 9999999.999 computed, never a zero.
        calculate("Rb_3Punkte");
        calculate("Rb_3Punkte");
        calculate("Rb_Koord");

        test::PreviewCapture capture;
        test::Trigger(w, "Drucken1");
        ASSERT_EQ(capture.documents.size(), 1u);
        const ReportDocument& sheet = capture.documents[0];
        const auto printed = [&sheet](const char* label) {
            const QStringList texts = sheet.TextsOf(QString::fromLatin1(label));
            long double value = 0;
            EXPECT_TRUE(texts.size() == 1 && TryStrToFloat(texts[0], value)) << label << ": " << texts.join(u'|').toStdString();
            return static_cast<double>(value);
        };
        EXPECT_EQ(sheet.TextsOf(QStringLiteral("QRLabel102")), QStringList{QStringLiteral("0.000")});
        EXPECT_NEAR(printed("QRLabel104"), -4999999.9995, 1.5e-3);
        EXPECT_NEAR(printed("QRLabel106"), 25000000005000.0, 0.5);
        EXPECT_EQ(sheet.TextsOf(QStringLiteral("QRLabel19")),
                  QStringList{QStringLiteral("Cartesic form :   X^2 + Y^2 +0.000*X +9999999.999*Y -10000.000 = 0")});

        // A digit typed into the empty b counts: b = 2 moves the centre to
        // y = -1 with r^2 = 0 + 1 + 10000.
        test::TypeInto(w, "Ed_Vek_Y", QStringLiteral("2"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(circle(), "0.000|-1.000|10001.000|0.000|2.000|-10000.000");
    });
}

TEST_F(CircleLineWindow, RefusalsShowTheirMessageAndGraphOpensNothing) {
    struct Case {
        const char* name;
        const char* radio;
        std::vector<std::pair<const char*, const char*>> texts;
        int message;
    };
    const Case cases[] = {
        {"collinear points", "Rb_3Punkte", {{"Ed_AX", "1"}, {"Ed_AY", "1"}, {"Ed_BX", "2"}, {"Ed_BY", "2"}}, 101},
        {"no real radius", "Rb_Koord", {{"Ed_Vek_Zahl", "4"}}, 121},
        {"r² 0", "Rb_Vektorform", {{"Ed_Koord_X", "3"}}, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = boxes.Shown().size();
        WithWindow([&](CircleLinePointWindow& w) {
            test::Click(w, c.radio);
            for (const auto& [field, text] : c.texts) Type(w, field, text);
            // Graph runs the calculation first; no graph window may open.
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(Messages().back(), c.message);
            EXPECT_EQ(CircleLineResultValid, 0);
            EXPECT_EQ(gGraphWindow, nullptr);
        });
    }
}

TEST_F(CircleLineWindow, FieldsChooseTheirFormAndEnterWalksTheTabOrder) {
    WithWindow([](CircleLinePointWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.Ed_BY, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_3Punkte->Checked());
        QTest::mouseClick(w.Ed_Vek_Zahl, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_Koord->Checked());
        // A field of another group leaves the form as it is.
        QTest::mouseClick(w.Ed_Ger_X_L, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_Koord->Checked());
        QTest::mouseClick(w.Ed_Koord_Rad, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_Vektorform->Checked());
        w.Ed_Kreis_Rad->SetFocus();
        QTest::keyClick(w.Ed_Kreis_Rad, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_AX);
        EXPECT_TRUE(w.Rb_3Punkte->Checked());
        QTest::keyClick(w.Ed_AX, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_AY);
    });
}

TEST_F(CircleLineWindow, LineFormsExcludeEachOtherAndShowTheirLabels) {
    WithWindow([](CircleLinePointWindow& w) {
        test::Click(w, "Chb_OP_Gerade");
        EXPECT_EQ(CircleLineShowLine, 1);
        EXPECT_TRUE(w.Lbl_2->Visible());
        EXPECT_TRUE(w.Image4->Visible());
        EXPECT_FALSE(w.Lbl_P1->Visible());
        test::Click(w, "Chb_2Punkte");
        EXPECT_FALSE(w.Chb_OP_Gerade->Checked());
        EXPECT_FALSE(w.Lbl_2->Visible());
        EXPECT_FALSE(w.Image8->Visible());
        EXPECT_TRUE(w.Lbl_P2->Visible());
        test::Click(w, "Chb_2Punkte");
        EXPECT_FALSE(w.Lbl_P1->Visible());
        // Unticking leaves the flag; the calculation sets it from the boxes.
        EXPECT_EQ(CircleLineShowLine, 1);
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(CircleLineShowLine, 0);
        // The display boxes keep inscription under points.
        test::Click(w, "Chb_Punkte");
        EXPECT_FALSE(w.Chb_Pkt->Checked());
        test::Click(w, "Chb_Pkt");
        EXPECT_TRUE(w.Chb_Punkte->Checked());
        test::Click(w, "Chb_OP_Punkt");
        test::Click(w, "Chb_OP_Kreis");
        EXPECT_EQ(CircleLineShowPoint, 1);
        EXPECT_EQ(CircleLineShowCircle2, 1);
    });
}

TEST_F(CircleLineWindow, NumericExamplesAndDelete) {
    WithWindow([&](CircleLinePointWindow& w) {
        test::Trigger(w, "Beispiell11");
        EXPECT_TRUE(w.Rb_3Punkte->Checked());
        EXPECT_EQ(Trim(w.Ed_Koord_Rad->Text()), QStringLiteral("21.250"));
        EXPECT_EQ(Trim(w.Ed_Koord_Y->Text()), QStringLiteral("-4.500"));
        EXPECT_EQ(w.Lbl_Punkt->Caption(), QStringLiteral("Point lies extern"));
        EXPECT_EQ(GraphShowText, 0);

        test::Trigger(w, "Beispiel21");
        EXPECT_TRUE(w.Chb_OP_Gerade->Checked());
        EXPECT_TRUE(w.Chb_OP_Kreis->Checked());
        EXPECT_FALSE(w.Chb_OP_Punkt->Checked());
        EXPECT_TRUE(w.Chb_Chordale->Checked());
        // C1 (4/4) r 4, C2 (1/0.5) r 3 cut; g through (2/1) with direction (1/2).
        EXPECT_EQ(CirclesNoCut1 + CirclesNoCut2, 0);
        EXPECT_FALSE(w.Lbl_SP_KK->Caption().contains(QStringLiteral("None")));
        EXPECT_EQ(GraphShowText, 1);

        test::Trigger(w, "Beispiel31");
        EXPECT_TRUE(w.Rb_Koord->Checked());
        EXPECT_EQ(Trim(w.Ed_Koord_X->Text()), QStringLiteral("6.000"));
        EXPECT_EQ(Trim(w.Ed_Koord_Rad->Text()), QStringLiteral("4.000"));
        // g is x = 4: it touches C1 (6/6) r 2 at (4/6).
        EXPECT_EQ(w.Lbl_Schnittpunkt->Caption(), QStringLiteral("(4.00/6.00)"));
        EXPECT_TRUE(boxes.Shown().empty());
        test::Snapshot(w, "example3");

        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(Trim(w.Ed_Vek_X->Text()), QStringLiteral("0.000"));
        EXPECT_FALSE(w.Lbl_Schnittpunkt->Visible());
        EXPECT_TRUE(w.Chb_OP_Gerade->Checked());
    });
}

TEST_F(CircleLineWindow, ExamplesTypeTheLocalesSeparator) {
    test::ScopedDecimalSeparator comma(u',');
    WithWindow([&](CircleLinePointWindow& w) {
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(Trim(w.Ed_Kreis_Y->Text()), QStringLiteral("0,500"));
        EXPECT_EQ(Trim(w.Ed_Vek_Zahl->Text()), QStringLiteral("16,000"));
        EXPECT_TRUE(boxes.Shown().empty());
    });
}

TEST_F(CircleLineWindow, CopiesPrintsAndHelps) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    test::HelpRecorder help;
    WithWindow([&](CircleLinePointWindow& w) {
        test::Trigger(w, "InZwischenablagekopieren1");
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(w.ClientWidth(), w.ClientHeight()));
        test::Trigger(w, "Fensterausdrucken1");
        test::Trigger(w, "Hilfe1");
    });
    SetPrintOutputHook(previous);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 4000);
}

TEST_F(CircleLineWindow, GraphTopicsCreateItHiddenWithTheirStyleRecord) {
    const std::uint8_t mode = GraphMode;
    GraphMode = kModeCircleTangents;
    CreateForm97Hidden();
    ASSERT_NE(gCircleLinePointWindow, nullptr);
    EXPECT_FALSE(gCircleLinePointWindow->isVisible());
    EXPECT_EQ(GraphStyleIndex, kStyleCircleTangents);
    CreateForm97Hidden();   // a second call keeps the window
    ReleaseForm97();
    EXPECT_EQ(gCircleLinePointWindow, nullptr);
    test::ProcessDeferredDeletes();
    ReleaseForm97();   // nothing left to release
    EXPECT_EQ(gCircleLinePointWindow, nullptr);
    GraphMode = mode;
}

TEST_F(CircleLineWindow, GraphLayoutShowsTheThirdGraphicalExample) {
    QStringList items;
    WithWindow([&](CircleLinePointWindow& w) {
        test::ModalScript graph;
        graph.Expect(QStringLiteral("Form2"), [&](Form& form) {
            if (GraphItemList) items = *GraphItemList;
            form.Close();
        });
        test::Trigger(w, "GraphLayout21");
        EXPECT_EQ(graph.Shown().size(), 1u);
        EXPECT_TRUE(w.Chb_OP_Kreis->Checked());
        EXPECT_TRUE(w.Rb_Koord->Checked());
    });
    EXPECT_EQ(items.size(), 5);
}

// The graph window opened by a graphical example, probed and closed.
struct GraphSeen {
    QStringList items;
    std::uint8_t flag = 0;
    std::vector<std::pair<QPoint, TColor>> probes;
    std::vector<LegendItem> legend;
};

TEST_F(CircleLineWindow, GraphicalExampleDrawsTheFigureAndItsLegend) {
    GraphSeen seen;
    WithWindow([&](CircleLinePointWindow& w) {
        test::ModalScript graph;
        graph.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& g = static_cast<GraphWindow&>(form);
            if (GraphItemList) seen.items = *GraphItemList;
            seen.flag = CircleLinePointGraph;
            // Example 3: C1 about (6/6) with r 4, C2 about (0/5) with r² 30, g the line y = 10.
            const TopicGraphStyle& style = GraphStyles[kStyleCircleLinePoint];
            const struct {
                double x, y;
                int slot;
            } probes[] = {{10, 6, 0}, {6, 2, 0}, {0, 5 - std::sqrt(30.0), 1}, {-3, 10, 2}, {3, 10, 2}};
            for (const auto& p : probes) {
                const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
                // The pen of the slot within a pixel of the ideal point.
                bool found = false;
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    for (int dy = -1; dy <= 1 && !found; ++dy) {
                        const TColor c = g.PaintBox2Canvas().Pixel(px + dx, py + dy);
                        found = c == style.Colors[p.slot];
                    }
                EXPECT_TRUE(found) << p.x << "/" << p.y;
            }
            seen.legend = CollectLegendItems();
            test::Snapshot(form, "graph");
            form.Close();
        });
        test::Trigger(w, "Beispiel3G");
        EXPECT_EQ(graph.Shown().size(), 1u);
    });
    EXPECT_EQ(seen.items, (QStringList{QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("2"),
                                       QStringLiteral("1"), QStringLiteral("4")}));
    EXPECT_EQ(seen.flag, 1);
    EXPECT_EQ(CircleLinePointGraph, 0);
    EXPECT_EQ(GraphItemList, nullptr);
    QStringList texts;
    for (const LegendItem& item : seen.legend) texts.append(item.Text);
    EXPECT_TRUE(texts.contains(QStringLiteral("Circle 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("C1: X^2+Y^2-12*X-12*Y+56 = 0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("C1: (X - (6|6))^2 = 16")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Straight line")));
    EXPECT_TRUE(texts.contains(QStringLiteral("s: (10|10) +   ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(1|0)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("P (1/1)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("C2: (X - (0|5))^2 = 30")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Radical axis")));
}

// The print preview: one sheet with the first circle in its forms, the point,
// the straight line and the second circle, each block under its heading, the
// result lines only where the example computed them.
struct PrintedSheet {
    const char* Example;
    std::vector<const char*> Lines;    // in order, blanks made one
    std::vector<const char*> Absent;   // no line starts with these
};

const PrintedSheet kPrintedSheets[] = {
    // Three points on the circle, P outside: its two tangents and touch points;
    // no line and no second circle, so their result lines end after their names.
    {"Beispiell11",
     {"Circle - Straight line - Point", "CIRCLE 1:", "Vectorial form : X - ----------- = 21.250", "-4.500",
      "3-Point-Form : A (0.000/0.000) B (-2.000/0.000) C (2.000/-1.000)", "POINT:", "P (10.000/8.000)",
      "Point lies extern", "LINE:", "Intersection point(s) :", "CIRCLE 2:", "Intersection point(s) C1/C2:",
      "Page : 1"},
     {}},
    // Cartesic form, P outside, a line touching circle 1 and a second circle.
    {"Beispiel31",
     {"Circle - Straight line - Point", "CIRCLE 1:", "6.000", "Vectorial form : X - ----------- = 4.000", "6.000",
      "Cartesic form : X^2 + Y^2 -12.000*X -12.000*Y +68.000 = 0", "POINT:", "P (1.000/1.000)", "Point lies extern",
      "LINE:", "Intersection point(s) : (4.00/6.00)", "CIRCLE 2:", "Page : 1"},
     {"3-Point-Form"}},
};

TEST_F(CircleLineWindow, PrintPreviewPrintsOneSheetOfTheExample) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    for (const PrintedSheet& c : kPrintedSheets) {
        SCOPED_TRACE(c.Example);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("circle.pdf"));
        test::PreviewShown shown;
        QStringList expected;
        for (const char* line : c.Lines) expected << QString::fromUtf8(line);
        QString tangents, touchPoints, circleCuts;
        WithWindow([&](CircleLinePointWindow& w) {
            test::Trigger(w, c.Example);
            tangents = (w.Lbl_KreisTang->Caption() + u' ' + w.Lbl_Tangenten1->Caption() + u' ' +
                        w.Lbl_Tangenten2->Caption()).simplified();
            touchPoints = (w.Lbl_Ber_Pkt->Caption() + u' ' + w.Lbl_Beruehrpkt1->Caption() + u' ' +
                           w.Lbl_Beruehrpkt2->Caption()).simplified();
            circleCuts = (QStringLiteral("Intersection point(s) C1/C2: ") + w.Lbl_SP_KK->Caption()).simplified();
            shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, pdf,
                                            QStringLiteral("preview-") + QLatin1String(c.Example));
        });
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
        const QStringList lines = test::PdfPageLines(pdf, 1);
        qsizetype at = 0;
        for (const QString& line : expected) {
            const qsizetype found = lines.indexOf(line, at);
            EXPECT_GE(found, at) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
            if (found >= 0) at = found;
        }
        // The point's tangent and touch point lines follow its position, as
        // the window shows them; the circles' common points come last.
        const qsizetype position = lines.indexOf(QStringLiteral("Point lies extern"));
        EXPECT_EQ(lines.indexOf(tangents), position + 1) << tangents.toStdString();
        EXPECT_EQ(lines.indexOf(touchPoints), position + 2) << touchPoints.toStdString();
        EXPECT_EQ(lines.indexOf(circleCuts), lines.size() - 2) << circleCuts.toStdString();
        for (const char* absent : c.Absent)
            for (const QString& line : lines) EXPECT_FALSE(line.startsWith(QString::fromUtf8(absent))) << line.toStdString();
    }
}

}  // namespace
}  // namespace kv
