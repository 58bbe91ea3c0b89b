// Where the stochastics windows put their controls, on the screens of
// 1600 x 1000 and 1024 x 768 pixels (the suites run once more on each): every
// shown control stands inside the inside of its group's frame and on the
// screen, no later control covers it, and its text has the room it needs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTabBar>
#include <QTest>
#include <QScrollBar>
#include <QToolButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MoreControls.h"
#include "topics/stochastics/HypothesisTestWindow.h"
#include "topics/stochastics/PathRuleWindow.h"
#include "platform/ui/MaskEdit.h"
#include "topics/stochastics/RegressionWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {
namespace {

// The program reads the screen's size as the windows see it.
class StochasticsLayout : public test::TopicReportTest {
protected:
    void SetUp() override {
        TopicReportTest::SetUp();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        SetScreen(screen.width(), screen.height());
    }
};

// The inside of a group box's frame, below its caption, as the style draws it.
QRect Inside(const QWidget* parent) {
    const auto* box = qobject_cast<const GroupBox*>(parent);
    if (!box) return parent->rect();
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->Caption();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
}

std::string Where(const QWidget* w) {
    const QRect g = w->geometry();
    return w->objectName().toStdString() + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
           std::to_string(g.width()) + "x" + std::to_string(g.height());
}

// The window lies on the screen, on the screens of 1024 x 768 pixels and
// more that the program is made for (the plain test runs have 800 x 800).
void ExpectOnScreen(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.width() < 1024 || screen.height() < 768) return;
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << Where(&window);
}

// A shown control stands inside its parent's inside and has the room its
// text needs.
void ExpectPlacedAndRoomy(const QWidget* w) {
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisibleTo(w->window())) << Where(w);
    EXPECT_TRUE(Inside(w->parentWidget()).contains(w->geometry())) << Where(w) << " in " << Where(w->parentWidget());
    EXPECT_GE(w->width(), w->sizeHint().width()) << Where(w);
    EXPECT_GE(w->height(), w->sizeHint().height()) << Where(w);
}

// Every shown control below `root`: inside its parent's inside, not covered
// by a later shown sibling, a label's or a button's text and a group's
// caption with the room they need.
void ExpectNothingHiddenOrCut(const QWidget* root) {
    const QWidget* window = root->window();
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
        const QWidget* parent = w->parentWidget();
        EXPECT_TRUE(Inside(parent).contains(w->geometry())) << Where(w) << " in " << Where(parent);
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << Where(w);
            EXPECT_GE(w->height(), w->sizeHint().height()) << Where(w);
        }
        if (const auto* box = qobject_cast<const GroupBox*>(w); box && !box->Caption().isEmpty()) {
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->Caption()) + 16) << Where(w);
        }
        bool later = false;
        for (const QObject* o : parent->children()) {
            if (o == w) {
                later = true;
                continue;
            }
            const auto* sibling = qobject_cast<const QWidget*>(o);
            if (!later || !sibling || !sibling->isVisibleTo(window) || sibling->objectName().isEmpty()) continue;
            EXPECT_FALSE(sibling->geometry().intersects(w->geometry())) << Where(w) << " under " << Where(sibling);
        }
    }
}

// Brings a page forward as a user does: the scroll arrows of the tab row
// until its tab shows, then a click on the tab.
void ClickTab(QTabWidget* pages, int index) {
    QTabBar* bar = pages->tabBar();
    for (int guard = 0; guard < 20 && !bar->rect().contains(bar->tabRect(index)); ++guard) {
        const Qt::ArrowType way = bar->tabRect(index).left() < 0 ? Qt::LeftArrow : Qt::RightArrow;
        for (QToolButton* arrow : bar->findChildren<QToolButton*>())
            if (arrow->arrowType() == way && arrow->isVisible()) QTest::mouseClick(arrow, Qt::LeftButton);
    }
    ASSERT_TRUE(bar->rect().contains(bar->tabRect(index))) << index;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(pages->currentIndex(), index);
}

// A click on the middle of `control` lands on whatever the window shows
// there, which is `control` unless something covers it.
void ClickWhereShown(QWidget* control) {
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QWidget* hit = window->childAt(at);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
}

// The continuous distributions window: on each of its seven pages every
// control shows whole (the "Density"/"Quantiles" choice lay under the
// "Function equation" group, and below the page on the F page; that group
// and the F page's lists were cut at the bottom), and a click on "Quantiles"
// chooses the quantile table: Student-t with 3 degrees of freedom lists the
// two-sided 5 % quantile 3.18245 (t distribution, within two grid steps).
TEST_F(StochasticsLayout, ContinuousDistributionPagesShowEveryControl) {
    InMenuWindow<ContinuousDistributionsWindow>("M_Stetig", "Form91", gContinuousDistributionsWindow, [&](ContinuousDistributionsWindow& w) {
        ExpectOnScreen(w);
        for (int page = 0; page < 7; ++page) {
            SCOPED_TRACE(w.Pg_Cont_1->tabText(page).toStdString());
            ClickTab(w.Pg_Cont_1, page);
            test::Click(w, "Btn_Berechnen");   // shows the formula of the page
            ExpectNothingHiddenOrCut(w.Pg_Cont_1->widget(page));
            ExpectNothingHiddenOrCut(w.Pan_Unten);
            EXPECT_TRUE(QRect(QPoint(), w.Pg_Cont_1->widget(page)->size()).contains(
                w.Pg_Cont_1->widget(page)->childrenRect()));
            if (page < 3) continue;
            RadioButton* quantils[] = {w.Rb_Quartile_Gauss, w.Rb_Quartile_Chi, w.Rb_Quartile_Stud, w.Rb_Quartile_F};
            ClickWhereShown(quantils[page - 3]);
            EXPECT_TRUE(quantils[page - 3]->Checked());
        }
        ClickTab(w.Pg_Cont_1, 5);
        ClickWhereShown(w.Rb_Quartile_Stud);
        test::Click(w, "Btn_Berechnen");
        bool listed = false;
        for (int i = 0; i < w.Lb_Quartile_Stud->count(); ++i) {
            const QStringList row = w.Lb_Quartile_Stud->item(i)->text().trimmed().split(u'\t');
            if (row.size() != 2 || row[0] != QStringLiteral("0.05")) continue;
            listed = true;
            EXPECT_NEAR(static_cast<double>(StrToFloat(row[1])), 3.18245, 0.0025);
        }
        EXPECT_TRUE(listed);
    });
}

// The regression window: values typed as a user types them, down to the
// widest the edit takes, show whole in the two lists (their entries are
// aligned on the point, 10 integer places and 6 decimals, and were cut at
// the list's right edge), also once the lists scroll; the lists and their
// headings stand inside the group "Values".
TEST_F(StochasticsLayout, RegressionListsShowTheirValuesWhole) {
    boxes.Answer(mrNo);   // closing: the typed values are not saved
    InMenuWindow<RegressionWindow>("M_Regression", "Form37", gRegressionWindow, [&](RegressionWindow& w) {
        ExpectOnScreen(w);
        const char* typed[] = {"1", "12345678.123456", "-12345678.5", "0.000001", "-0.5"};
        for (int side = 0; side < 2; ++side) {
            MaskEdit* edit = side ? w.Ed_EingabeY : w.Ed_EingabeX;
            for (int round = 0; round < 5; ++round)
                for (const char* value : typed) {
                    test::Click(w, side ? "Ed_EingabeY" : "Ed_EingabeX");
                    QTest::keyClicks(edit, QString::fromLatin1(value));
                    test::Click(w, "Btn_Uebernehmen");
                }
        }
        for (ListBox* list : {w.Lb_XWerte, w.Lb_YWerte}) {
            SCOPED_TRACE(list->objectName().toStdString());
            ASSERT_EQ(list->count(), 25);
            ASSERT_TRUE(list->verticalScrollBar()->isVisible());
            EXPECT_TRUE(w.Groupbox2->geometry().contains(list->geometry()));
            const QRect inside = Inside(w.Groupbox2).translated(w.Groupbox2->pos());
            EXPECT_TRUE(inside.contains(list->geometry())) << Where(list);
            // The text and the margins an entry is drawn with.
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 8, list->viewport()->width())
                    << '"' << list->item(i)->text().toStdString() << '"';
        }
        for (const char* heading : {"Label3", "Label4", "Label5", "Label6"})
            ExpectPlacedAndRoomy(test::FindControl(w, heading));
    });
}

// The graph of the error of the second kind ("Example Error second kind -
// right sided test graphically") names its axes on every screen: the red
// heading "Error second kind in %" above the plot and the red "Probability p"
// under its 0 % row (on a screen where the window's room ends the ticks at
// 0 %, it was not drawn).
TEST_F(StochasticsLayout, TheErrorOfTheSecondKindNamesItsAxes) {
    int heading = 0, caption = 0;
    InMenuWindow<HypothesisTestWindow>(
        "M_Hypothesentest", "Form220", gHypothesisTestWindow, [&](HypothesisTestWindow& w) { test::Trigger(w, "Beispiel5"); },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                const Canvas& area = graph.PaintBox1Canvas();
                const int axis = graph.Pb_PaintBox2->y() - graph.Pb_PaintBox1->y() + WorldToPlotY(0);
                const int shown = graph.Scb_ScrollBar_Hor->y() - graph.Pb_PaintBox1->y();
                for (int y = 0; y < shown; ++y)
                    for (int x = 0; x < graph.Pb_PaintBox1->width(); ++x) {
                        if (area.Pixel(x, y) != clRed) continue;
                        if (y < axis) ++heading;
                        else ++caption;
                    }
                test::Snapshot(graph, QStringLiteral("error-second-kind"));
                graph.Close();
            });
        });
    EXPECT_GT(heading, 100);
    EXPECT_GT(caption, 100);
}

// The rows of the group's surface that hold a pixel of the tree (pure red
// or pure green).
std::pair<int, int> TreeRows(const QImage& image, QRect* box) {
    int top = image.height(), bottom = -1;
    QRect seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            if (c != 0xFF0000 && c != 0x00FF00) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            seen |= QRect(x, y, 1, 1);
        }
    *box = seen;
    return {top, bottom};
}

// The path rule: "Origin" shows whole (it was sized for a plain text and
// then set in bold, "Origir"); the tree, "Origin" and the thirty node labels
// stand inside the frame of "Path rule" (the picture began 20 pixels above
// the group), the tree's root just below "Origin" and its lowest branches
// just above the upper row of the level-4 labels.
TEST_F(StochasticsLayout, PathRuleTreeStandsInsideItsBox) {
    InMenuWindow<PathRuleWindow>("M_Pfadregel", "Form228", gPathRuleWindow, [&](PathRuleWindow& w) {
        w.Scr_Tiefe->SetPosition(4);
        w.Scr_P->SetPosition(37);   // texts of five decimals: 0.01874 and the like
        ExpectOnScreen(w);
        EXPECT_EQ(w.Label33->Caption(), QStringLiteral("Origin"));
        ExpectPlacedAndRoomy(w.Label33);
        ExpectPlacedAndRoomy(w.PaintBox1);
        for (const Label* l : w.NodeLabels) ExpectPlacedAndRoomy(l);
        QPoint origin;
        const QImage* image = w.PaintBox1->HostImage(&origin);
        ASSERT_NE(image, nullptr);
        QRect tree;
        const auto [top, bottom] = TreeRows(*image, &tree);
        ASSERT_LE(top, bottom);
        EXPECT_TRUE(Inside(w.GroupBox2).contains(tree));
        // The root just below "Origin".
        EXPECT_GE(top, w.Label33->geometry().bottom());
        EXPECT_LE(top, w.Label33->geometry().bottom() + 8);
        // The lowest branches end just above Label1.
        EXPECT_LE(bottom, w.NodeLabels[14]->y());
        EXPECT_GE(bottom, w.NodeLabels[14]->y() - 8);
    });
}

}  // namespace
}  // namespace kv
