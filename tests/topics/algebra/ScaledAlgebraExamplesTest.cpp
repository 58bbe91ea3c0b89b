// The algebra windows whose number fields receive computed values, with their
// examples' inputs scaled by powers of ten and typed as a user types them:
// every number field the window fills shows the number it computed at the
// field's decimals, or nothing and message 81 when that number needs more
// places than the field has.
#include <gtest/gtest.h>

#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "platform/base/NumberText.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class ScaledAlgebraExamples : public test::MainWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

// "Numerical vector addition" shows its result c in labels; "Use result"
// puts it into the number fields of a, where it shows as it is. The fields
// "#999999,999" take a sign and six digits and three decimals; the factors
// stay.
struct ScaledRow {
    const char* example;   // the example's menu item
    long double c[3];      // its result
    std::vector<int> exponents;
};

const ScaledRow kRows[] = {
    // (-1, 2, 2) + (-1, 3, -3) = (-2, 5, -1): -100000 and -0.001 are typed
    {"Beispiell11", {-2, 5, -1}, {5, -3}},
    // 5 (5, -1, 6) + (3, 2, -6) = (28, -3, 24)
    {"Beispiel21", {28, -3, 24}, {5, -3}},
};

TEST_P(ScaledAlgebraExamples, VectorAdditionTakesItsResultOverAsItIs) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    const test::ScaledExample fields{
        .Inputs = {{"Ed_1"}, {"Ed_2"}, {"Ed_3"}, {"Ed_4"}, {"Ed_5"}, {"Ed_6"}, {"Ed_7", 0}, {"Ed_8", 0}},
        .Results = {}};
    for (const ScaledRow& row : kRows) {
        for (const int exponent : row.exponents) {
            SCOPED_TRACE(testing::Message() << row.example << ", inputs scaled by 1E" << exponent);
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form17"), [&](Form& window) {
                test::Trigger(window, row.example);
                test::CheckScaledExample(window, fields, exponent);
                test::MessageBoxScript boxes;
                test::Click(window, "Btn_Ergebnis");
                EXPECT_TRUE(boxes.Shown().empty());
                const char* a[] = {"Ed_1", "Ed_2", "Ed_3"};
                for (int i = 0; i < 3; ++i) {
                    const auto* field = window.findChild<MaskEdit*>(QString::fromLatin1(a[i]));
                    ASSERT_NE(field, nullptr);
                    const long double expected = row.c[i] * std::pow(10.0L, exponent);
                    const std::optional<long double> shown = test::ShownNumber(*field);
                    ASSERT_TRUE(shown) << a[i] << " shows \"" << field->text().toStdString() << "\"";
                    EXPECT_LE(std::fabs(*shown - expected), 0.0005L + 1e-12L * std::fabs(expected))
                        << a[i] << " shows \"" << field->text().toStdString() << "\"";
                }
                window.Close();
            });
            test::Trigger(*gMainWindow, "M_VektorAdditionNum");
            test::ProcessDeferredDeletes();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledAlgebraExamples, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv
