/*
 * Feeds typed interval bounds to the integral form and checks them at two stages: as values and
 * messages in the preset forms' snapshot, and as the view limits or message box of a graph window
 * run. Both tests walk the same case table and plant its texts through one helper. The form is a
 * global, so each pass frees it before the next one creates it again.
 */
#include <gtest/gtest.h>

#include "GraphWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/ViewPresetForms.h"
#include "platform/ui/Make.h"
#include "support/TestHooks.h"
#include "topics/calculus/IntegralsWindow.h"

namespace kv {
namespace {

using test::GraphWindowTest;

struct IntervalCase {
    const char* name;
    const char* from;
    const char* to;
    bool valid;
    // A bound that does not parse is expected as 0: "2" and "x" give 2 and 0, so the good bound
    // keeps its value.
    double fromValue, toValue;
    const char* fromError;
    const char* toError;
};

constexpr IntervalCase kIntervalCases[] = {
    {"two numbers", " -3 ", "4", true, -3, 4, "", ""},
    {"no lower bound", "", "4", false, 0, 4, "'' is not a valid floating point value", ""},
    {"an upper bound that is no number", "2", "x", false, 2, 0, "", "'x' is not a valid floating point value"},
};

void OpenIntegralForm(const IntervalCase& c) {
    CreateFormIfNeeded(gIntegralsWindow);
    // The form's edit pointers are redirected to new edits holding the case's texts, so the form
    // must exist first.
    gIntegralsWindow->Ed_Darst_Von = Make<Edit>(gIntegralsWindow, "Ed_Darst_Von", QRect(), QString::fromLatin1(c.from));
    gIntegralsWindow->Ed_Darst_Bis = Make<Edit>(gIntegralsWindow, "Ed_Darst_Bis", QRect(), QString::fromLatin1(c.to));
}

// The integral form's display interval is read once where the window asks
// for the topic forms; the layout and the reset command use what was read.
TEST_F(GraphWindowTest, TheIntegralDisplayIntervalIsReadIntoTheSnapshot) {
    for (const IntervalCase& c : kIntervalCases) {
        SCOPED_TRACE(c.name);
        OpenIntegralForm(c);
        const ViewPresetForms forms = CurrentViewPresetForms();
        EXPECT_TRUE(forms.Topics.Open(test::TopicRecordNamed("Integral (Form108)")));
        // Asserted, not merely expected, because the lines below dereference the interval.
        ASSERT_TRUE(forms.XInterval);
        EXPECT_EQ(forms.XInterval->Valid(), c.valid);
        EXPECT_EQ(forms.XInterval->From, c.fromValue);
        EXPECT_EQ(forms.XInterval->To, c.toValue);
        EXPECT_EQ(forms.XInterval->FromError, QString::fromLatin1(c.fromError));
        EXPECT_EQ(forms.XInterval->ToError, QString::fromLatin1(c.toError));
        gIntegralsWindow->Free();
    }
    CreateFormIfNeeded(gIntegralsWindow);   // the window's own edits hold its start interval
    const ViewPresetForms forms = CurrentViewPresetForms();
    ASSERT_TRUE(forms.XInterval);
    EXPECT_TRUE(forms.XInterval->Valid());
    EXPECT_EQ(forms.XInterval->From, -6);
    EXPECT_EQ(forms.XInterval->To, 6);
    gIntegralsWindow->Free();
}

// The integral graph shows the typed interval; a bound that is no number
// ends the layout pass with its message, the lower bound already applied.
TEST_F(GraphWindowTest, TheIntegralGraphShowsTheTypedIntervalOrSaysWhyNot) {
    for (const IntervalCase& c : kIntervalCases) {
        SCOPED_TRACE(c.name);
        OpenIntegralForm(c);
        // Set before the window runs and cleared after each case, so the flag does not carry over
        // into the next one.
        IntegralGraph = 1;
        test::MessageBoxScript boxes;
        double xMin = 0, xMax = 0;
        RunGraphWindow([&](GraphWindow&) {
            // The limits are copied while the window is running and compared after it has
            // returned.
            xMin = ViewXMin;
            xMax = ViewXMax;
        });
        if (c.valid) {
            EXPECT_EQ(xMin, c.fromValue);
            EXPECT_EQ(xMax, c.toValue);
            EXPECT_TRUE(boxes.Shown().empty());
        } else {
            ASSERT_FALSE(boxes.Shown().empty());
            // The lower bound's message takes precedence; for "2" and "x" it is empty, so the
            // upper bound's is expected.
            const QString error = QString::fromLatin1(*c.fromError ? c.fromError : c.toError);
            EXPECT_EQ(boxes.Shown().front().Text, error);
            if (!*c.fromError) {
                EXPECT_EQ(xMin, c.fromValue);
            }
        }
        IntegralGraph = 0;
        gIntegralsWindow->Free();
    }
}

}  // namespace
}  // namespace kv
