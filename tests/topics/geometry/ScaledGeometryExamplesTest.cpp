// The plane geometry windows with their examples' inputs scaled by 10^6 and
// 10^-6, typed as a user types them: every number field the window fills
// shows the number it computed at the field's decimals, or nothing and
// message 81 when that number needs more places than the field has.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "platform/ui/Menus.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

struct ScaledRow {
    const char* menu;      // the main menu's item
    const char* form;      // the window's object name
    const char* example;   // the example's menu item or button
    test::ScaledExample fields;
    // The powers of ten the inputs are scaled by: 6 and -6 where the fields
    // take the typed numbers, else the largest and smallest they take.
    std::vector<int> exponents = {6, -6};
};

const ScaledRow kRows[] = {
    {"M_RechtwDreieck", "Form68", "Beispiel1",
     {.Inputs = {{"Ed_a"}, {"Ed_c"}},
      .Results = {{"Ed_a"}, {"Ed_b"}, {"Ed_c"}, {"Ed_h"}, {"Ed_p"}, {"Ed_q"}, {"Ed_alpha", 0}, {"Ed_Beta", 0},
                  {"Ed_Flaeche", 2}},
      .Clear = "Btn_Loeschen"},
     {4, -3}},   // the legs are typed into "999999.9999"
};

class ScaledGeometryExamples : public test::MainWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_P(ScaledGeometryExamples, EveryFieldShowsItsNumberOrNothing) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    for (const ScaledRow& row : kRows) {
        for (const int exponent : row.exponents) {
            SCOPED_TRACE(std::string(row.form) + " " + row.example);
            test::ModalScript modal;
            modal.Expect(QString::fromLatin1(row.form), [&](Form& window) {
                if (window.findChild<MenuItem*>(QString::fromLatin1(row.example)))
                    test::Trigger(window, row.example);
                else
                    test::Click(window, row.example);
                test::CheckScaledExample(window, row.fields, exponent);
                window.Close();
            });
            test::Trigger(*gMainWindow, row.menu);
            test::ProcessDeferredDeletes();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledGeometryExamples, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv
