// "Coordinate values - Measure points": two different points are accepted,
// the same point twice is refused with a message, Cancel measures nothing.
#include <gtest/gtest.h>

#include "../GraphTestState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/window/MeasurePointsDialog.h"
#include "platform/base/NumberText.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// Drives the real form through its edit fields and buttons and reads the outcome from shared
// globals, the modal result and the recorded message boxes. An accepted OK is seen as
// MeasureInputFormOpen going from 1 to 0 together with mrOk. A refused one leaves 1 and mrNone and
// adds one message.
class MeasurePointsForm : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        BuildMessageCatalogue();
        // Zeroed before the form exists, so the 1 the tests find can only come from creating or
        // showing it.
        MeasureInputFormOpen = 0;
        CreateFormIfNeeded(gMeasurePointsDialog);
        gMeasurePointsDialog->Show();
    }
    void TearDown() override {
        if (gMeasurePointsDialog) gMeasurePointsDialog->Free();
        // Runs pending deletions while the catalogue still exists, so none carry over into the
        // next test.
        test::ProcessDeferredDeletes();
        MessageCatalogue.reset();
        GraphStateTest::TearDown();
    }
    static void Type(const char* p1x, const char* p1y, const char* p2x, const char* p2y) {
        gMeasurePointsDialog->Ed_P1X->SetText(QString::fromLatin1(p1x));
        gMeasurePointsDialog->Ed_P1Y->SetText(QString::fromLatin1(p1y));
        gMeasurePointsDialog->Ed_P2X->SetText(QString::fromLatin1(p2x));
        gMeasurePointsDialog->Ed_P2Y->SetText(QString::fromLatin1(p2y));
    }
    test::MessageBoxScript boxes;
};

TEST_F(MeasurePointsForm, TwoDifferentPointsAreAcceptedTheSamePointIsRefused) {
    EXPECT_EQ(MeasureInputFormOpen, 1);   // from the opening on
    struct Case {
        const char *p1x, *p1y, *p2x, *p2y;
        bool accepted;
    };
    const Case cases[] = {
        {"1", "2", "1", "5", true},    // only the y texts differ
        {"1", "2", "4", "2", true},    // only the x texts differ
        {"1", "2", "1", "2", false},
        {" 1", "2 ", "1", " 2", false},   // blanks do not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1x << "/" << c.p1y << " " << c.p2x << "/" << c.p2y);
        // All rows share one form. Without this reset the third row, a refusal, would still see
        // the 0 and mrOk left by the second.
        MeasureInputFormOpen = 1;
        gMeasurePointsDialog->SetModalResult(mrNone);
        // The script keeps messages across rows, so only the growth counts: the fourth row starts
        // at 1 and must end at 2.
        const std::size_t before = boxes.Shown().size();
        Type(c.p1x, c.p1y, c.p2x, c.p2y);
        test::Click(*gMeasurePointsDialog, "BtnOK");
        EXPECT_EQ(MeasureInputFormOpen, c.accepted ? 0 : 1);
        EXPECT_EQ(gMeasurePointsDialog->ModalResult(), c.accepted ? mrOk : mrNone);
        ASSERT_EQ(boxes.Shown().size(), before + (c.accepted ? 0 : 1));
        if (!c.accepted) {
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 228);
        }
        // The values are stored in either case.
        EXPECT_EQ(MeasurePoint1X, StrToFloat(QString::fromLatin1(c.p1x).trimmed()));
        EXPECT_EQ(MeasurePoint2Y, StrToFloat(QString::fromLatin1(c.p2y).trimmed()));
    }
}

TEST_F(MeasurePointsForm, CancelLeavesNothingToMeasure) {
    // OK would accept these two points, so the outcome below depends on the button alone.
    Type("1", "2", "3", "4");
    test::Click(*gMeasurePointsDialog, "Btn_Abbruch");
    EXPECT_EQ(MeasureInputFormOpen, 1);
    EXPECT_EQ(gMeasurePointsDialog->ModalResult(), mrCancel);
}

}  // namespace
}  // namespace kv
