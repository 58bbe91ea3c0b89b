// What the combinatorial analysis, conditional probability and binomial
// coefficients windows take from the topic frame: their help contexts from
// the menu and the help picture, their menus, and the close button.
#include <gtest/gtest.h>

#include "MenuWindowFixture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "topics/stochastics/TopicFormFrame.h"
#include "topics/stochastics/ConditionalProbabilityWindow.h"
#include "topics/stochastics/BinomialCoefficientsWindow.h"
#include "topics/stochastics/CombinatoricsWindow.h"

namespace kv {
namespace {

// Separators are kept as "-" at their place and the "&" of a shortcut letter stays in the text, so
// a comparison covers order, grouping and shortcuts at once.
QStringList Captions(MenuItem* menu) {
    QStringList captions;
    for (int i = 0; i < menu->Count(); ++i) captions << menu->Items(i)->Caption();
    return captions;
}

class StochasticsTopicWindows : public test::MenuWindowTest {};

TEST_F(StochasticsTopicWindows, HelpMenusAndCloseButton) {
    // One row for each window: its main menu item, object name, help context, the picture that
    // opens help, and the captions of its menu bar and examples menu.
    const struct {
        const char* item;
        const char* form;
        int help;
        const char* helpPicture;
        QStringList menuBar;
        QStringList examples;
    } cases[] = {
        {"M_Kombinatorik", "Form92", 5900, "Image2", {"&Close", "&Examples", "&Print", "&Help"},
         {"Example &1 Permutation / Variation / Combination", "Example &2 Permutation / Variation / Combination", "-",
          "Example 1 &Permutation with repetition", "Example 2 P&ermutation with repetition"}},
        {"M_BedingtWahrsch", "Form227", 5910, "Image3", {"&Close", "&Examples", "&Print", "&Help"},
         {"Example &1", "Example &2"}},
        {"M_Binomialkoeff", "Form338", 26810, "Image3", {"&Close", "&Examples", "&Print", "&Help"},
         {"Example &Table", "-", "Example &Separate value"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // A fresh recorder for each window, so that the two requests counted below belong to this
        // window alone.
        test::HelpRecorder help;
        QStringList bar, examples, print;
        // The steps run while the window is open. It is gone afterwards, so the captions are
        // copied into lists outside and compared later.
        const bool shown = WithWindow(c.item, QString::fromLatin1(c.form), [&](Form& f) {
            // The cast is only valid because the three windows in the table derive from TopicForm.
            auto& w = static_cast<TopicForm&>(f);
            for (int i = 0; i < w.MainMenu1->Count(); ++i) bar << w.MainMenu1->Items(i)->Caption();
            examples = Captions(w.Beispiele1);
            print = Captions(w.Drucken1);
            // Help is asked for twice, by the menu and by the picture, and both must name the same
            // context.
            test::Trigger(w, "Hilfe1");
            QTest::mouseClick(test::FindControl(w, c.helpPicture), Qt::LeftButton);
            // Closing comes last, as the steps before it need the open window.
            test::Click(w, "Btn_Fertig");
            EXPECT_EQ(w.ModalResult(), mrAbort);
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(bar, c.menuBar);
        EXPECT_EQ(examples, c.examples);
        EXPECT_EQ(print, (QStringList{"Print preview", "-", "Copy to clipboard", "Print window"}));
        // Stops the test if a request is missing, because both are indexed next.
        ASSERT_EQ(help.Requests().size(), 2u);
        EXPECT_EQ(help.Requests()[0].Context, c.help);
        EXPECT_EQ(help.Requests()[1].Context, c.help);
    }
    // Closing the windows must also have cleared their global variables.
    EXPECT_EQ(gCombinatoricsWindow, nullptr);
    EXPECT_EQ(gConditionalProbabilityWindow, nullptr);
    EXPECT_EQ(gBinomialCoefficientsWindow, nullptr);
}

}  // namespace
}  // namespace kv
