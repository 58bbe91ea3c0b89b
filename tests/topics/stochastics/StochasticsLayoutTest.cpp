// Where the stochastics windows put their controls, on the screens of
// 1600 x 1000 and 1024 x 768 pixels (the suites run once more on each): every
// shown control stands inside the inside of its group's frame and on the
// screen, no later control covers it, and its text has the room it needs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/Unit228.h"

namespace kv {
namespace {

class StochasticsLayout : public test::TopicReportTest {};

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

// The window lies on the screen.
void ExpectOnScreen(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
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
    InMenuWindow<TForm228>("M_Pfadregel", "Form228", Form228, [&](TForm228& w) {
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
