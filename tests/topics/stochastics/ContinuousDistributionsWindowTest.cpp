// The continuous distributions window from the main menu: the tables of its
// pages with the input corrections and range messages, the F density of
// large degrees of freedom and the chi-square density of two degrees, the
// graph's values, and the printed table read back from the PDF.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Color.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MoreControls.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class ContinuousWindow : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(ContinuousDistributionsWindow&)>& steps, const std::function<void(test::ModalScript&)>& more = {}) {
        InMenuWindow("M_Stetig", "Form91", gContinuousDistributionsWindow, steps, more);
    }
    static QStringList Rows(const ListBox* list) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }
    static void Set(MaskEdit* e, const char* text) { e->SetText(QString::fromLatin1(text)); }
};

TEST_F(ContinuousWindow, PagesListTheirDensities) {
    InWindow([&](ContinuousDistributionsWindow& w) {
        const QChar sep = FormatSettings.DecimalSeparator;
        const auto dec = [sep](const char* s) { return QString::fromLatin1(s).replace(u'.', sep); };
        // F with a = b = 150 on 0 .. 2: 2.439 at x = 1 (mpmath).
        w.Pg_Cont_1->setCurrentIndex(6);
        Set(w.Ed_Param_a_F, "150");
        Set(w.Ed_Param_b_F, "150");
        Set(w.Ed_Bis[6], "2");
        test::Click(w, "Btn_Berechnen");
        QStringList rows = Rows(w.Lb_Dichte_F);
        ASSERT_EQ(rows.size(), 20);
        EXPECT_EQ(rows[0], QStringLiteral(" 0\tOverflow"));
        EXPECT_EQ(rows[10], QStringLiteral(" 1\t") + dec("2.439"));
        // Chi-square with n = 2: e^(-x/2)/2, so 0.47561 at x = 0.1.
        w.Pg_Cont_1->setCurrentIndex(4);
        Set(w.Ed_Freiheit_Chr, "2");
        test::Click(w, "Btn_Berechnen");
        rows = Rows(w.Lb_Dichte_Chi);
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[1], u' ' + dec("0.1") + u'\t' + dec("0.47561"));
        EXPECT_TRUE(w.Lbl_Formel5->isVisible());
        EXPECT_EQ(w.Lbl_Formel5->Caption(), QStringLiteral("(X^((2/2)-1)*E^(-X/2))/((2^(2/2))*1)"));
        // Student-t with 1 degree of freedom is taken as 3.
        w.Pg_Cont_1->setCurrentIndex(5);
        Set(w.Ed_Freiheit_Stu, "1");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Trim(w.Ed_Freiheit_Stu->Text()), QStringLiteral("3"));
        EXPECT_TRUE(w.Lbl_Formel6->Caption().startsWith(dec("0.3676")));
    });
}

// The Maxwell page lists, names and plots the Maxwell density
// sqrt(2/pi) x^2/a^3 e^(-x^2/(2 a^2)) (mpmath): for a = 1, 0.176033 at 0.5,
// 0.483941 at 1 and 0.431928 at 2; for a = 2.5, 0.047139 at 1, 0.223702 at 3
// and 0.204639 at 4.5. Its table from 0 to 10 in steps of 0.02 sums to 1 (a
// density; the one shown before summed to 1.084), its formula text evaluates
// to the same values, and the graph's curve passes through (1, 0.483941)
// and stays away from x < 0.
TEST_F(ContinuousWindow, TheMaxwellPageShowsTheMaxwellDensity) {
    bool onCurve = false, mirrored = false;
    InWindow(
        [&](ContinuousDistributionsWindow& w) {
            const QChar sep = FormatSettings.DecimalSeparator;
            const auto dec = [sep](const char* s) { return QString::fromLatin1(s).replace(u'.', sep); };
            ASSERT_EQ(w.Page(), 1);
            const struct {
                const char *A, *To, *Step;
                std::vector<std::pair<const char*, const char*>> Rows;
            } cases[] = {
                {"1", "3", "0.5", {{"0.5", "0.176033"}, {"1", "0.483941"}, {"2", "0.431928"}}},
                {"2.5", "5", "0.5", {{"1", "0.047139"}, {"3", "0.223702"}, {"4.5", "0.204639"}}},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.A);
                Set(w.Ed_Param_A, c.A);
                Set(w.Ed_Von[0], "0");
                Set(w.Ed_Bis[0], c.To);
                Set(w.Ed_SW[0], c.Step);
                test::Click(w, "Btn_Berechnen");
                const QStringList rows = Rows(w.Lb_Maxwell);
                for (const auto& [x, fx] : c.Rows)
                    EXPECT_TRUE(rows.contains(u' ' + dec(x) + u'\t' + dec(fx))) << x << " in " << rows.join(u'|').toStdString();
            }
            EXPECT_EQ(w.Lbl_Formel1->Caption().toStdString(), dec("SQRT(2/PI)*X^2/2.5^3*E^(-X^2/(2*2.5^2))").toStdString());
            Set(w.Ed_Param_A, "1");
            Set(w.Ed_Bis[0], "10");
            Set(w.Ed_SW[0], "0.02");
            test::Click(w, "Btn_Berechnen");
            const QStringList rows = Rows(w.Lb_Maxwell);
            ASSERT_EQ(rows.size(), 500);
            long double sum = 0;
            for (const QString& row : rows) sum += StrToFloat(row.section(u'\t', 1)) * 0.02L;
            EXPECT_NEAR(static_cast<double>(sum), 1.0, 1e-4);
            const QString formula = w.Lbl_Formel1->Caption();
            EXPECT_EQ(formula.toStdString(), "SQRT(2/PI)*X^2/1^3*E^(-X^2/(2*1^2))");
            for (const auto& [x, fx] : {std::pair{0.5L, 0.176032663382L}, {1.0L, 0.483941449038L}, {2.0L, 0.431927732106L}})
                EXPECT_NEAR(static_cast<double>(EvaluateFormula(formula, 0, x)), static_cast<double>(fx), 1e-9);
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                graph.Repaint();
                const Canvas& canvas = graph.PaintBox2Canvas();
                const TColor pen = GraphStyles[kStyleContinuousDistributions].Colors[0];
                const int x = WorldToPlotX(1), y = WorldToPlotY(0.483941449038);
                for (int dy = -3; dy <= 3 && !onCurve; ++dy) onCurve = canvas.Pixel(x, y + dy) == pen;
                // No curve left of the y axis, where the density is 0 and
                // the formula's x^2 would mirror its hump: at x = -1 the
                // pen is found only on the x axis, not 0.483941 above it.
                const int left = WorldToPlotX(-1);
                for (int dy = -3; dy <= 3; ++dy) mirrored = mirrored || canvas.Pixel(left, y + dy) == pen;
                test::Snapshot(graph, QStringLiteral("maxwell"));
                graph.Close();
            });
        });
    EXPECT_TRUE(onCurve);
    EXPECT_FALSE(mirrored);
}

// The Gaussian quantiles belong to the variance typed: sqrt(v) times the
// standard normal quantile (1.959964 for alpha 0.05, 2.575829 for 0.01);
// the listed x lies within two grid steps of it (the running Simpson sum), a
// grid step being (v + 10) / 1000000, and five decimals are shown.
TEST_F(ContinuousWindow, GaussianQuantilesFollowTheVariance) {
    InWindow([&](ContinuousDistributionsWindow& w) {
        w.Pg_Cont_1->setCurrentIndex(3);
        QTest::mouseClick(w.Rb_Quartile_Gauss, Qt::LeftButton);
        ASSERT_TRUE(w.Rb_Quartile_Gauss->isChecked());
        const struct {
            const char *Variance, *Alpha;
            double Quantile;
        } cases[] = {{"1", "0.05", 1.959963984540054}, {"4", "0.05", 2 * 1.959963984540054},
                     {"4", "0.01", 2 * 2.5758293035489}, {"0.25", "0.05", 0.5 * 1.959963984540054},
                     {"9", "0.5", 3 * 0.6744897501960817}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Variance);
            Set(w.Ed_Varianz, c.Variance);
            test::Click(w, "Btn_Berechnen");
            QString found;
            for (const QString& r : Rows(w.Lb_Quartile_Gauss))
                if (r.section(u'\t', 0, 0) == u' ' + QString::fromLatin1(c.Alpha).replace(u'.', FormatSettings.DecimalSeparator))
                    found = r.section(u'\t', 1);
            ASSERT_FALSE(found.isEmpty()) << c.Alpha;
            const double x = static_cast<double>(StrToFloat(found));
            const double step = (StrToFloat(QString::fromLatin1(c.Variance)) + 10) / 1e6;
            EXPECT_GE(x, c.Quantile - 2 * step - 0.000006) << c.Alpha;
            EXPECT_LE(x, c.Quantile + 2 * step + 0.000006) << c.Alpha;
        }
    });
}

// The exponential density lambda e^(-lambda x) is 0 left of the y axis: the
// graph passes through (1, lambda e^(-lambda)) and draws nothing at x = -1,
// where the formula would give lambda e^lambda.
TEST_F(ContinuousWindow, TheExponentialGraphStaysRightOfTheYAxis) {
    const double lambdas[] = {0.5, 0.25};
    for (const double lambda : lambdas) {
        SCOPED_TRACE(lambda);
        bool onCurve = false, left = false;
        InWindow(
            [&](ContinuousDistributionsWindow& w) {
                w.Pg_Cont_1->setCurrentIndex(1);
                Set(w.Ed_Param_Exp, lambda == 0.5 ? "0.5" : "0.25");
                test::Click(w, "Btn_Berechnen");
                test::Click(w, "Btn_Graph");
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    graph.Repaint();
                    const Canvas& canvas = graph.PaintBox2Canvas();
                    const TColor pen = GraphStyles[kStyleContinuousDistributions].Colors[0];
                    const auto near = [&](double wx, double wy) {
                        const int x = WorldToPlotX(wx), y = WorldToPlotY(wy);
                        for (int dx = -1; dx <= 1; ++dx)
                            for (int dy = -3; dy <= 3; ++dy)
                                if (canvas.Pixel(x + dx, y + dy) == pen) return true;
                        return false;
                    };
                    onCurve = near(1, lambda * std::exp(-lambda));
                    left = near(-1, lambda * std::exp(lambda));
                    test::Snapshot(graph, QStringLiteral("exponential"));
                    graph.Close();
                });
            });
        EXPECT_TRUE(onCurve);
        EXPECT_FALSE(left);
    }
}

TEST_F(ContinuousWindow, BadRangesAreRefusedWithTheirMessages) {
    InWindow([&](ContinuousDistributionsWindow& w) {
        w.Pg_Cont_1->setCurrentIndex(1);
        Set(w.Ed_Von[1], "2");
        test::Click(w, "Btn_Berechnen");   // from 2 to 1
        Set(w.Ed_Von[1], "0");
        Set(w.Ed_SW[1], "0");
        test::Click(w, "Btn_Berechnen");
        Set(w.Ed_SW[1], "5");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lb_Expo->count(), 0);
    });
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 85);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 84);
    EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 86);
}

TEST_F(ContinuousWindow, TheTablePrintsToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("continuous.pdf"));
    test::PreviewShown shown;
    InWindow([&](ContinuousDistributionsWindow& w) {
        test::Trigger(w, "Beispiell11");   // exponential, lambda 0.4 on 0 .. 1
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-continuous"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_GE(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    const QChar sep = FormatSettings.DecimalSeparator;
    for (QString expected : {QStringLiteral("Density of exponential distribution"), QStringLiteral("From x = 0"),
                             QStringLiteral("Function equation f(x) = 0.4*E^(-0.4*X)"), QStringLiteral("0.400000"),
                             QStringLiteral("0.279071")})
        EXPECT_TRUE(page.contains(expected.replace(u'.', sep))) << expected.toStdString() << " in " << page.toStdString();
}

// The four graph layouts show "Example 1 graphically" (the exponential
// density with lambda 0.4 on 0 .. 1) in the layout's look: pen and axis
// colour, values shown or not, linear scaling; the density is drawn in the
// layout's pen colour, and the user's style is back afterwards.
TEST_F(ContinuousWindow, TheGraphLayoutsShowTheFirstExampleInTheirLook) {
    struct Look {
        TColor pen, axis;
        std::uint8_t showValues, linear;
    };
    const Look looks[] = {{clRed, clBlue, 1, 0}, {clBlack, clBlue, 0, 0}, {clBlue, clBlue, 1, 1}, {clBlack, clBlack, 1, 0}};
    const char* items[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"};
    TopicGraphStyle& style = GraphStyles[kStyleContinuousDistributions];
    std::vector<bool> enabled;
    std::vector<Look> seen;
    std::vector<bool> penOnCurve;
    std::vector<int> pages;
    std::vector<QString> captions;
    TColor userPen = 0, userAxis = 0;
    // The user's own style, which no layout may leave behind.
    style.Colors[0] = clMaroon;
    style.KoordCol = clTeal;
    InWindow(
        [&](ContinuousDistributionsWindow& w) {
            for (const char* item : items) {
                auto* menuItem = w.findChild<MenuItem*>(QString::fromLatin1(item));
                enabled.push_back(menuItem && menuItem->Enabled());
                test::Trigger(w, item);
                pages.push_back(w.Page());
            }
            userPen = style.Colors[0];
            userAxis = style.KoordCol;
        },
        [&](test::ModalScript& modal) {
            for (const char* item : items)
                modal.Expect(QStringLiteral("Form2"), [&, item](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    graph.Repaint();
                    seen.push_back({style.Colors[0], style.KoordCol, GraphShowValues, LayoutLinearScaling});
                    captions.push_back(graph.Caption());
                    // 0.4 e^(-0.2) = 0.3274923012 at x = 0.5.
                    const Canvas& canvas = graph.PaintBox2Canvas();
                    const int x = WorldToPlotX(0.5), y = WorldToPlotY(0.3274923012);
                    bool found = false;
                    for (int dy = -3; dy <= 3 && !found; ++dy) found = canvas.Pixel(x, y + dy) == style.Colors[0];
                    penOnCurve.push_back(found);
                    test::Snapshot(graph, QStringLiteral("Form91-%1").arg(QString::fromLatin1(item)));
                    graph.Close();
                });
        });
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(items[n]);
        EXPECT_TRUE(enabled[n]);
        EXPECT_EQ(pages[n], 2);
        EXPECT_EQ(seen[n].pen, looks[n].pen);
        EXPECT_EQ(seen[n].axis, looks[n].axis);
        EXPECT_EQ(seen[n].showValues, looks[n].showValues);
        EXPECT_EQ(seen[n].linear, looks[n].linear);
        EXPECT_TRUE(penOnCurve[n]);
        EXPECT_TRUE(captions[n].contains(QStringLiteral("E^(-0"))) << captions[n].toStdString();
    }
    EXPECT_EQ(test::Copied(userPen), clMaroon);
    EXPECT_EQ(test::Copied(userAxis), clTeal);
    EXPECT_EQ(GraphLayoutApplied, 0);
    EXPECT_EQ(LayoutLinearScaling, 0);
}

}  // namespace
}  // namespace kv
