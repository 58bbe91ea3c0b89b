// The path rule and Monte-Carlo windows from the main menu. Path rule: the
// node labels and the list follow the depth, p and "Colours", and the tree
// is drawn in red and green at the places of its formula. Monte-Carlo: the
// runs grow by 10,000 tries up to 500,000, "&Reset" starts again at 0, and a
// clock fixed at 1000 ms gives the texts of an independent model of the
// generator (the standard's mt19937_64 in Python: 7823 hits of 10,000).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>
#include <cstdint>
#include <string>

#include "../../reports/TopicReportFixture.h"
#include "platform/base/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/stochastics/PathRuleWindow.h"
#include "topics/stochastics/MonteCarloPiWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class StochasticsExtrasWindow : public test::TopicReportTest {};

QStringList Rows(const ListBox* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

TEST_F(StochasticsExtrasWindow, PathRuleFollowsItsOptions) {
    InMenuWindow<PathRuleWindow>("M_Pfadregel", "Form228", gPathRuleWindow, [&](PathRuleWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Path rule"));
        EXPECT_EQ(w.Lbl_P->Caption(), QStringLiteral("0.5"));
        EXPECT_EQ(w.Lbl_Tiefe->Caption(), QStringLiteral("3"));
        EXPECT_EQ(Rows(w.ListBox1), (QStringList{QStringLiteral("rrr: 0.125\trrg: 0.125\trgr: 0.125\trgg: 0.125"),
                                                 QStringLiteral("grr: 0.125\tgrg: 0.125\tggr: 0.125\tggg: 0.125")}));
        EXPECT_TRUE(w.NodeLabels[13]->isVisibleTo(&w));    // Label24, level 3
        EXPECT_FALSE(w.NodeLabels[14]->isVisibleTo(&w));   // Label1, level 4
        // The level-1 branches start at (179, 88) red and (503, 88) green;
        // the fourth level (from (34, 268)) is not drawn at depth 3. These
        // points are those of a picture 20 pixels above the group, moved
        // down with "Origin" (designed 10 pixels below the group's top).
        const auto pixel = [&w](int x, int y) {
            const QPoint at = QPoint(x, y - 20 + w.Label33->Top() - 10) - w.PaintBox1->pos();
            return w.PaintBox1->Canvas().Pixel(at.x(), at.y());
        };
        EXPECT_EQ(pixel(179, 88), 0x0000FF);
        EXPECT_EQ(pixel(503, 88), 0x00FF00);
        EXPECT_NE(pixel(34, 268), 0x0000FF);
        test::Snapshot(w, QStringLiteral("path-rule"));
        w.Scr_Tiefe->SetPosition(4);
        EXPECT_EQ(pixel(34, 268), 0x0000FF);
        EXPECT_TRUE(w.NodeLabels[14]->isVisibleTo(&w));
        w.Scr_P->SetPosition(30);
        EXPECT_EQ(w.Lbl_P->Caption(), QStringLiteral("0.3"));
        EXPECT_EQ(w.NodeLabels[0]->Caption(), QStringLiteral("0.3"));
        EXPECT_EQ(w.NodeLabels[1]->Caption(), QStringLiteral("0.7"));
        EXPECT_EQ(w.NodeLabels[29]->Caption(), QStringLiteral("0.2401"));   // g-g-g-g = 0.7^4
        ASSERT_EQ(w.ListBox1->count(), 4);
        EXPECT_EQ(w.ListBox1->item(0)->text(), QStringLiteral("rrrr: 0.0081\trrrg: 0.0189\trrgr: 0.0189\trrgg: 0.0441"));
        w.Scr_Tiefe->SetPosition(1);
        EXPECT_EQ(Rows(w.ListBox1), QStringList{QStringLiteral("r: 0.3\tg: 0.7")});
        EXPECT_FALSE(w.NodeLabels[2]->isVisibleTo(&w));
        test::Click(w, "Chb_Werte");   // "Colours": the path names, no list
        EXPECT_EQ(w.ListBox1->count(), 0);
        EXPECT_EQ(w.NodeLabels[6]->Caption(), QStringLiteral("r-r-r"));
        EXPECT_EQ(w.NodeLabels[0]->Caption(), QStringLiteral("r"));
        test::Click(w, "Chb_Werte");
        EXPECT_EQ(w.ListBox1->count(), 1);
        EXPECT_EQ(w.NodeLabels[0]->Caption(), QStringLiteral("0.3"));
    });
}

// The text a result field gives the exact fraction numerator / 10^decimals
// (below 1): the general text with 15 digits (plain from 0.00001 on, else
// mantissa and exponent, "8E-6") when it has at most four characters after
// its point, otherwise the fraction rounded half up to five decimals with the
// trailing zeros dropped, and an integer for "00000" or "99999".
QString ExactResultText(std::int64_t numerator, int decimals) {
    while (decimals > 0 && numerator % 10 == 0) numerator /= 10, --decimals;
    const QString digits = QString::number(numerator);
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    QString general, afterPoint;
    if (decimals == 0) {
        general = afterPoint = digits;
    } else if (numerator * 100000 >= scale) {
        afterPoint = digits.rightJustified(decimals, u'0');
        general = QStringLiteral("0.") + afterPoint;
    } else {
        const QString exponent = QStringLiteral("E-") + QString::number(decimals - digits.size() + 1);
        general = digits.left(1) + (digits.size() > 1 ? QStringLiteral(".") + digits.mid(1) : QString()) + exponent;
        afterPoint = digits.size() > 1 ? digits.mid(1) + exponent : general;
    }
    if (afterPoint.size() <= 4) return general;
    const std::int64_t five = (numerator * 200000 + scale) / (2 * scale);   // half up
    QString d5 = QString::number(five).rightJustified(5, u'0');
    if (d5 == QStringLiteral("00000")) return QStringLiteral("0");
    if (d5 == QStringLiteral("99999") || five == 100000) return QStringLiteral("1");
    if (d5.endsWith(u'0')) {
        while (d5.endsWith(u'0')) d5.chop(1);
    }
    return QStringLiteral("0.") + d5;
}

// Every position of "Probability p" from 1 to 99 and every depth: each node
// label the user sees and each entry of the results list is the text of the
// path's exact probability, position^r (100 - position)^g / 100^(r + g).
// Among them 9.9E-7 (p 0.99, r-g-g-g), 8.1E-7 (p 0.97, g-g-g-g), 8E-6
// (p 0.98, g-g-g) and 0.10838 for the exact half 0.108375 (p 0.15, r-g-g).
TEST_F(StochasticsExtrasWindow, PathRuleShowsEveryPathAsItsExactFraction) {
    InMenuWindow<PathRuleWindow>("M_Pfadregel", "Form228", gPathRuleWindow, [&](PathRuleWindow& w) {
        const auto expected = [](const QString& word, int position) {
            std::int64_t n = 1;
            for (QChar c : word) n *= c == u'r' ? position : 100 - position;
            return ExactResultText(n, 2 * static_cast<int>(word.size()));
        };
        // One click on the right arrow of a scroll bar.
        const auto stepRight = [](ScrollBar* bar) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
        };
        QTest::keyClick(w.Scr_Tiefe, Qt::Key_Home);
        for (int depth = 1; depth <= 4; ++depth) {
            if (depth > 1) stepRight(w.Scr_Tiefe);
            ASSERT_EQ(w.Lbl_Tiefe->Caption(), QString::number(depth));
            QTest::keyClick(w.Scr_P, Qt::Key_Home);
            for (int position = 1; position <= 99; ++position) {
                if (position > 1) stepRight(w.Scr_P);
                ASSERT_EQ(w.Scr_P->Position(), position);
                SCOPED_TRACE("depth " + std::to_string(depth) + ", p " + std::to_string(position) + " %");
                // The labels of the shown levels, in path order.
                int k = 0;
                for (int level = 1; level <= 4; ++level) {
                    QStringList words{QString()};
                    for (int step = 0; step < level; ++step) {
                        QStringList longer;
                        for (const QString& word : words) longer << word + u'r' << word + u'g';
                        words = longer;
                    }
                    for (const QString& word : words) {
                        const Label* label = w.NodeLabels[static_cast<std::size_t>(k++)];
                        if (level <= depth) {
                            ASSERT_TRUE(label->isVisibleTo(&w)) << word.toStdString();
                            EXPECT_EQ(label->Caption().toStdString(), expected(word, position).toStdString()) << word.toStdString();
                        }
                    }
                    if (level != depth) continue;
                    QStringList lines;
                    QString line;
                    const qsizetype perLine = depth <= 2 ? words.size() : 4;
                    for (qsizetype i = 0; i < words.size(); ++i) {
                        if (!line.isEmpty()) line += u'\t';
                        line += words[i] + QStringLiteral(": ") + expected(words[i], position);
                        if ((i + 1) % perLine == 0) lines << line, line.clear();
                    }
                    EXPECT_EQ(Rows(w.ListBox1).join(u'|').toStdString(), lines.join(u'|').toStdString());
                }
            }
        }
        // The cases of the list above, spelt out.
        EXPECT_EQ(expected(QStringLiteral("rggg"), 99), QStringLiteral("9.9E-7"));
        EXPECT_EQ(expected(QStringLiteral("gggg"), 97), QStringLiteral("8.1E-7"));
        EXPECT_EQ(expected(QStringLiteral("ggg"), 98), QStringLiteral("8E-6"));
        EXPECT_EQ(expected(QStringLiteral("rgg"), 15), QStringLiteral("0.10838"));
    });
}

TEST_F(StochasticsExtrasWindow, MonteCarloRunsGrowUpToTheirLimit) {
    const ClockHook previous = SetClockHook([] { return QDateTime::fromMSecsSinceEpoch(1000); });
    InMenuWindow<MonteCarloPiWindow>("M_MonteCarlo", "Form238", gMonteCarloPiWindow, [&](MonteCarloPiWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Calculation of Pi (Monte-Carlo method)"));
        test::Click(w, "Btn_Neu");
        EXPECT_EQ(w.Label3->Caption() + u'|' + w.Label4->Caption() + u'|' + w.Label6->Caption() + u'|' +
                      w.Label8->Caption() + u'|' + w.Label9->Caption(),
                  QStringLiteral("0|0|0|0|0"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Label3->Caption() + u'|' + w.Label4->Caption() + u'|' + w.Label6->Caption() + u'|' +
                      w.Label8->Caption() + u'|' + w.Label9->Caption(),
                  QStringLiteral("10000|7823|3.129200|-0.396033 %|0.782300"));
        // A repaint repeats the last size.
        w.PaintBox1Paint(w.PaintBox1);
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("10000"));
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("7823"));
        // Inside red, outside blue: the centre is a hit's colour or white,
        // never blue; the corner beyond the circle never red.
        EXPECT_NE(w.Picture->Canvas().Pixel(100, 100), 0xFF0000);
        EXPECT_NE(w.Picture->Canvas().Pixel(198, 198), 0x0000FF);
        for (int k = 2; k <= 50; ++k) test::Click(w, "Btn_Berechnen");
        test::Snapshot(w, QStringLiteral("monte-carlo"));
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("500000"));
        const QString hits = w.Label4->Caption();
        test::Click(w, "Btn_Berechnen");   // beyond 500,000: nothing
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("500000"));
        EXPECT_EQ(w.Label4->Caption(), hits);
        test::Click(w, "Btn_Neu");
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("0"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("10000"));
    });
    SetClockHook(previous);
}

}  // namespace
}  // namespace kv
