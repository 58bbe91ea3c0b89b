// The number line window: cards dragged with the mouse into the boxes and
// judged after each drop; Repeat and New task.
#include <gtest/gtest.h>

#include <QTest>

#include "TrainerFixture.h"
#include "topics/trainers/NumberLineTrainerWindow.h"

namespace kv {
namespace {

// Drags the three number cards with synthetic mouse events and checks the verdict, the card
// positions and the state of the Repeat button after the drops. Drag works from the card's current
// position, so drops can follow one another in any order. The window is a global that each test
// opens, and TearDown frees it before the base class cleans up.
class NumberLineWindow : public test::TrainerTest {
protected:
    void TearDown() override {
        if (gNumberLineTrainerWindow) gNumberLineTrainerWindow->Free();
        TrainerTest::TearDown();
    }
    // Drags a card by its point (10, 10) so that its left top corner lands at (left, top).
    static void Drag(Panel* card, int left, int top) {
        const QPoint grab(10, 10);
        QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, grab);
        // The target is given in the card's own coordinates: from (80, 24) to (176, 100) the
        // pointer goes from (10, 10) to (106, 86). The global position stays at the grab point, so
        // only the local one carries the distance.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(left - card->Left(), top - card->Top())),
                         card->mapToGlobal(QPointF(grab)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(card, &move);
        // The card has moved along with the pointer, so the release is again at the grab point.
        QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, grab);
    }
    static void SetNumbers(NumberLineTrainerWindow& form, int a, int b, int c) {
        form.Panel1->SetCaption(QString::number(a));
        form.Panel2->SetCaption(QString::number(b));
        form.Panel3->SetCaption(QString::number(c));
    }
};

TEST_F(NumberLineWindow, JudgesEveryDrop) {
    NumberLineTrainerWindow& form = Open(gNumberLineTrainerWindow);
    EXPECT_EQ(form.Caption(), QStringLiteral("Number line"));
    EXPECT_FALSE(form.BitBtn1->Enabled());
    // Fixed numbers make the right order known: 3, 7, 42, which is Panel3, Panel1, Panel2 from
    // left to right.
    SetNumbers(form, 7, 42, 3);
    Drag(form.Panel3, 80, 100);
    EXPECT_EQ(form.Panel3->Left(), 80);
    EXPECT_EQ(form.Panel3->Top(), 100);
    EXPECT_TRUE(form.BitBtn1->Enabled());
    EXPECT_EQ(form.Label1->Caption(), QString());   // cards outside the boxes
    Drag(form.Panel1, 176, 100);
    EXPECT_EQ(form.Label1->Caption(), QString());
    Drag(form.Panel2, 272, 100);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("Correct !"));
    test::Snapshot(form, QStringLiteral("correct"));
    // swapping two cards
    Drag(form.Panel1, 274, 104);
    Drag(form.Panel2, 178, 102);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("Not correct !"));
    // sticking out of its box by one pixel
    Drag(form.Panel2, 168 + 89 - 73, 102);
    EXPECT_EQ(form.Label1->Caption(), QString());
}

TEST_F(NumberLineWindow, RepeatKeepsTheNumbersNewTaskDrawsNew) {
    // The dice must be fixed before Open, as the captions are already drawn when the window
    // appears.
    test::FixedDice dice(77);
    NumberLineTrainerWindow& form = Open(gNumberLineTrainerWindow);
    const QString a = form.Panel1->Caption(), b = form.Panel2->Caption(), c = form.Panel3->Caption();
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(b, c);
    // Repeat is disabled until a card has been dropped, so this drag also makes the button usable.
    Drag(form.Panel1, 200, 90);
    test::Click(form, "BitBtn1");
    EXPECT_EQ(form.Panel1->Left(), 80);
    EXPECT_EQ(form.Panel1->Top(), 24);
    EXPECT_EQ(form.Panel1->Caption(), a);
    EXPECT_FALSE(form.BitBtn1->Enabled());
    Drag(form.Panel2, 100, 100);
    test::Click(form, "Btn_Berechnen");
    EXPECT_EQ(form.Panel2->Left(), 176);
    EXPECT_FALSE(form.BitBtn1->Enabled());
    EXPECT_EQ(form.Label1->Caption(), QString());
    test::Trigger(form, "Hilfe1");
    ASSERT_EQ(HelpRequests().size(), 1u);
    EXPECT_EQ(HelpRequests()[0].Context, 30081);
}

}  // namespace
}  // namespace kv
