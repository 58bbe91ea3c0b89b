// The path rule and Monte-Carlo windows from the main menu. Path rule: the
// node labels and the list follow the depth, p and "Colours", and the tree
// is drawn in red and green at the places of its formula. Monte-Carlo: the
// runs grow by 10,000 tries up to 500,000, "&Reset" starts again at 0, and a
// clock fixed at 1000 ms gives the texts of an independent model of the
// generator (the standard's mt19937_64 in Python: 7823 hits of 10,000).
#include <gtest/gtest.h>

#include <QDateTime>

#include "../../reports/TopicReportFixture.h"
#include "platform/base/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/stochastics/Unit228.h"
#include "topics/stochastics/Unit238.h"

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
    InMenuWindow<TForm228>("M_Pfadregel", "Form228", Form228, [&](TForm228& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Path rule"));
        EXPECT_EQ(w.Lbl_P->Caption(), QStringLiteral("0.5"));
        EXPECT_EQ(w.Lbl_Tiefe->Caption(), QStringLiteral("3"));
        EXPECT_EQ(Rows(w.ListBox1), (QStringList{QStringLiteral("rrr: 0.125\trrg: 0.125\trgr: 0.125\trgg: 0.125"),
                                                 QStringLiteral("grr: 0.125\tgrg: 0.125\tggr: 0.125\tggg: 0.125")}));
        EXPECT_TRUE(w.NodeLabels[13]->isVisibleTo(&w));    // Label24, level 3
        EXPECT_FALSE(w.NodeLabels[14]->isVisibleTo(&w));   // Label1, level 4
        // The level-1 branches start at (179, 88) red and (503, 88) green;
        // the fourth level (from (34, 268)) is not drawn at depth 3.
        EXPECT_EQ(w.PaintBox1->Canvas().Pixel(179, 88), 0x0000FF);
        EXPECT_EQ(w.PaintBox1->Canvas().Pixel(503, 88), 0x00FF00);
        EXPECT_NE(w.PaintBox1->Canvas().Pixel(34, 268), 0x0000FF);
        test::Snapshot(w, QStringLiteral("path-rule"));
        w.Scr_Tiefe->SetPosition(4);
        EXPECT_EQ(w.PaintBox1->Canvas().Pixel(34, 268), 0x0000FF);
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

TEST_F(StochasticsExtrasWindow, MonteCarloRunsGrowUpToTheirLimit) {
    const ClockHook previous = SetClockHook([] { return QDateTime::fromMSecsSinceEpoch(1000); });
    InMenuWindow<TForm238>("M_MonteCarlo", "Form238", Form238, [&](TForm238& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Calculation of Pi  (Monte-Carlo method)"));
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
