// The number windows whose number fields receive computed values, with their
// examples' inputs scaled by powers of ten and typed as a user types them:
// every number field the window fills shows the number it computed at the
// field's decimals, or nothing and message 81 when that number needs more
// places than the field has.
#include <gtest/gtest.h>

#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../app/ScaledMenuExamples.h"
#include "platform/base/FormatSettings.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// The example of a window that has none: a user's inputs, with the current
// decimal separator, and Calculate.
std::function<void(Form&)> Typed(std::vector<std::pair<const char*, const char*>> inputs) {
    return [inputs](Form& window) {
        for (const auto& [field, text] : inputs) {
            QString typed = QString::fromLatin1(text);
            typed.replace(u'.', FormatSettings.DecimalSeparator);
            test::TypeInto(window, field, typed);
        }
        test::Click(window, "Btn_Berechnen");
    };
}

const test::ScaledMenuRow kRows[] = {
    // a(1) -2, a(n) 3, n 22: d = 5/21, s(n) = 11. The fields "#99999,999"
    // take a sign and five digits (-20000) and three decimals (0.003).
    {"M_Reihen", "Form222", "M_Bsp1_Num", {},
     {.Inputs = {{"Ed_A1"}, {"Ed_An"}, {"Ed_n", 0}},
      .Results = {{"Ed_d"}, {"Ed_Sn"}},
      .Clear = "Btn_Loeschen",
      .Calculate = "Btn_Ebene_Berechnen"},
     {4, -3}},
    // a(1) 3, a(n) 1, n 6: q = 0.80274, s(n) = 11.139. The fields take six
    // digits (300000); s(n) then needs seven, and the field is left empty.
    {"M_Reihen", "Form222", "M_Bsp2_Num", {},
     {.Inputs = {{"Ed_A1_Geom"}, {"Ed_An_Geom"}, {"Ed_N_Geom", 0}},
      .Results = {{"Ed_Q", 0}, {"Ed_Sn_Geom"}},
      .Clear = "Btn_Loeschen",
      .Calculate = "Btn_Ebene_Berechnen"},
     {5, 4, -3}},
    // S-B1 2, S-B2 3: B1-B2 = 1. The fields "99999,999" take five digits
    // (30000) and three decimals.
    {"M_Strahlensatz", "Form95", "Beispiell11", {},
     {.Inputs = {{"Ed_SB1"}, {"Ed_SB2"}}, .Results = {{"Ed_B1B2"}}, .Clear = "Btn_Loeschen"},
     {4, -3}},
    // S-A1 1, S-A2 5: A1-A2 = 4.
    {"M_Strahlensatz", "Form95", "Beispiel21", {},
     {.Inputs = {{"Ed_SA1"}, {"Ed_SA2"}}, .Results = {{"Ed_A1A2"}}, .Clear = "Btn_Loeschen"},
     {4, -3}},
    // 45.5 degrees are 0.7941 radians. The field "#999999,9999" takes seven
    // digits (4550000) and four decimals (0.0455).
    {"M_Bogenmass", "Form73", nullptr, Typed({{"Ed_Grad", "45.5"}}),
     {.Inputs = {{"Ed_Grad"}}, .Results = {{"Ed_Bogen"}}},
     {5, -3}},
    // 1 radian is 57.2958 degrees. The window takes no angle of a million
    // degrees or more: 10000 radians (572958 degrees) at most, and 0.0001.
    {"M_Bogenmass", "Form73", nullptr, Typed({{"Ed_Bogen", "1"}}),
     {.Inputs = {{"Ed_Bogen"}}, .Results = {{"Ed_Grad"}}},
     {4, -4}},
};

class ScaledNumberExamples : public test::MainWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_P(ScaledNumberExamples, EveryFieldShowsItsNumberOrNothing) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    test::CheckScaledMenuRows(kRows);
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledNumberExamples, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv
