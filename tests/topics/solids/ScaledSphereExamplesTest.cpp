// The sphere windows and "Other plane forms" with their examples' inputs
// scaled by powers of ten, typed as a user types them: every number field
// the window fills shows the number it computed at the field's decimals, or
// nothing and message 81 when that number needs more places than the field
// has; the normal form of a sphere of four points beyond the fields' limit
// shows 0 in all four fields, as the sphere windows do for such a sphere.
//
// The input fields take "#99999,999": six places before the decimals, a sign
// among them, and three decimals. The examples' points are whole numbers
// from 0 to 4, and the other plane forms' values whole numbers from -7 to 6:
// the points take 10^5 (400000 in six places) down to 10^-3 (0.001), the
// other plane forms 10^4 (-70000 after the sign) down to 10^-3. 10^6 and
// 10^-6 are beyond what the fields take.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/solids/OtherPlaneFormsDialog.h"
#include "topics/solids/SpherePlaneWindow.h"

namespace kv {
namespace {

// ---------------------------------------------------------------- the sphere windows

struct SphereRow {
    const char* menu;
    const char* form;
    const char* suffix;   // of the sphere's edit names
    const char* example;  // the example of the four-point form
};

// Example 1 of each window gives its sphere by four points.
const SphereRow kSphereRows[] = {
    {"M_KugelEbene", "Form101", "", "Beispiell11"},
    {"M_KugelGerade", "Form119", "", "Beispiell11"},
    {"M_KugelKugel", "Form120", "_1", "Beispiell11"},
};

// The points scaled from 10^5 down to 10^-3. The centres of the examples,
// (5.5, 4.167, 1.5) with r squared 22.528 and (0.5, -1.5, 2.5) with 8.75,
// stay inside the limit of the fields up to 10^1 and 10^2; above it the four
// fields show 0 and the hidden ones keep the sphere.
const int kPointExponents[] = {5, 4, 3, 2, 1, -1, -2, -3};

class ScaledSphereExamples : public test::MainWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    static QByteArray Name(const SphereRow& row, const char* stem) { return QByteArray(stem) + row.suffix; }
};

TEST_P(ScaledSphereExamples, TheNormalFormOfFourPointsShowsItsNumbersOrZeroBeyondTheLimit) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    static constexpr const char* kPoints[12] = {"Ed_Ax", "Ed_Ay", "Ed_Az", "Ed_Bx", "Ed_By", "Ed_Bz",
                                                "Ed_Cx", "Ed_Cy", "Ed_Cz", "Ed_Dx", "Ed_Dy", "Ed_Dz"};
    static constexpr const char* kNormal[4] = {"Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad"};
    static constexpr const char* kHidden[4] = {"EX", "EY", "EZ", "ERAD"};
    static constexpr int kPowers[4] = {1, 1, 1, 2};   // coordinates, r squared
    for (const SphereRow& row : kSphereRows) {
        for (const int exponent : kPointExponents) {
            SCOPED_TRACE(std::string(row.form) + ", points scaled by 1E" + std::to_string(exponent));
            test::ModalScript modal;
            modal.Expect(QString::fromLatin1(row.form), [&](Form& w) {
                test::Trigger(w, row.example);
                // What the example shows of its sphere, at the fields' decimals.
                std::vector<long double> example;
                std::vector<int> decimals;
                for (const char* stem : kNormal) {
                    const auto* field = w.findChild<MaskEdit*>(QString::fromLatin1(Name(row, stem)));
                    ASSERT_NE(field, nullptr) << stem;
                    const std::optional<long double> shown = test::ShownNumber(*field);
                    ASSERT_TRUE(shown) << stem;
                    example.push_back(*shown);
                    decimals.push_back(test::ShownDecimals(field->Text()));
                }
                bool beyond = false;
                for (std::size_t k = 0; k < 4; ++k) {
                    const long double v = example[k] * std::pow(10.0L, exponent * kPowers[k]);
                    beyond = beyond || std::fabs(v) >= 99999.9995L;
                }
                if (!beyond) {
                    std::vector<QByteArray> names;   // the fields' names with the sphere's suffix
                    for (const char* stem : kPoints) names.push_back(Name(row, stem));
                    for (const char* stem : kNormal) names.push_back(Name(row, stem));
                    test::ScaledExample fields;
                    for (std::size_t k = 0; k < 12; ++k) fields.Inputs.push_back({names[k].constData(), 1});
                    for (std::size_t k = 0; k < 4; ++k) fields.Results.push_back({names[12 + k].constData(), kPowers[k]});
                    fields.Calculate = "Btn_Ebene_Berechnen";
                    test::CheckScaledExample(w, fields, exponent);
                } else {
                    // The harness would take the limit's zeros for wrong numbers: the
                    // points are typed as it types them, and the fields must show 0.
                    std::vector<QString> typed;
                    for (const char* stem : kPoints) {
                        const auto* field = w.findChild<MaskEdit*>(QString::fromLatin1(Name(row, stem)));
                        typed.push_back(test::ShiftedNumberText(field->Text(), exponent));
                    }
                    const std::size_t before = boxes.Shown().size();
                    for (std::size_t k = 0; k < 12; ++k) test::TypeInto(w, Name(row, kPoints[k]).constData(), typed[k]);
                    test::Click(w, "Btn_Ebene_Berechnen");
                    EXPECT_EQ(boxes.Shown().size(), before);   // neither message 81 nor any other
                    for (std::size_t k = 0; k < 4; ++k) {
                        const auto* field = w.findChild<MaskEdit*>(QString::fromLatin1(Name(row, kNormal[k])));
                        EXPECT_EQ(StripBlanks(field->Text()), QStringLiteral("0") + FormatSettings.DecimalSeparator +
                                                                  QStringLiteral("000"))
                            << kNormal[k];
                        // the hidden field holds the sphere, known to half the example's last decimal
                        const long double scale = std::pow(10.0L, exponent * kPowers[k]);
                        long double hidden = 0;
                        ASSERT_TRUE(TryStrToFloat(w.findChild<Edit*>(QString::fromLatin1(kHidden[k]))->Text(), hidden));
                        EXPECT_NEAR(static_cast<double>(hidden), static_cast<double>(example[k] * scale),
                                    static_cast<double>(0.5L * std::pow(10.0L, -decimals[k]) * scale * 1.001L))
                            << kHidden[k];
                    }
                }
                w.Close();
            });
            test::Trigger(*gMainWindow, row.menu);
            test::ProcessDeferredDeletes();
        }
    }
}

// ---------------------------------------------------------------- other plane forms

struct PlaneFormRow {
    const char* example;               // the example of "Other plane forms"
    std::vector<const char*> inputs;   // the fields of its form
    // The power of the inputs' scale that n and r1 follow: a x b and u x v
    // are areas, r1 and P1 points; the coordinate form's n = (1, b/a, c/a)
    // and r1 = (d/a, 0, 0) do not change when all four numbers are scaled.
    int normalPower, pointPower;
};

const PlaneFormRow kPlaneFormRows[] = {
    {"Beispiell11", {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"}, 2, 1},
    {"Beispiel21", {"Ed_10", "Ed_11", "Ed_12", "Ed_13", "Ed_14", "Ed_15", "Ed_16", "Ed_17", "Ed_18"}, 2, 1},
    {"Beispiel31", {"Ed_X", "Ed_Y", "Ed_Z", "Ed_Zahl"}, 0, 0},
};

const int kPlaneFormExponents[] = {4, 2, 1, -1, -3};

class ScaledOtherPlaneForms : public ScaledSphereExamples {};

// "&Add" writes into the plane fields of "Sphere - Plane", not into the
// window typed into, so the harness's check, which reads the window it
// types into, is done here with its parts: typing, the field's number.
TEST_P(ScaledOtherPlaneForms, ThePlaneFieldsShowTheirNumbersOrNothing) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    for (const PlaneFormRow& row : kPlaneFormRows) {
        for (const int exponent : kPlaneFormExponents) {
            SCOPED_TRACE(std::string(row.example) + ", inputs scaled by 1E" + std::to_string(exponent));
            std::vector<long double> example;   // n and r1 as the example gives them
            std::vector<int> decimals;
            std::vector<QString> typed;
            std::size_t before = 0;
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form101"), [&](Form& w) {
                auto& window = static_cast<SpherePlaneWindow&>(w);
                test::Click(w, "Btn_Andere");   // the example as it is
                for (const MaskEdit* e : window.PlaneEdits) {
                    const std::optional<long double> shown = test::ShownNumber(*e);
                    ASSERT_TRUE(shown) << e->objectName().toStdString();
                    example.push_back(*shown);
                    decimals.push_back(test::ShownDecimals(e->Text()));
                }
                before = boxes.Shown().size();
                test::Click(w, "Btn_Andere");   // scaled
                bool told = false;
                for (std::size_t k = before; k < boxes.Shown().size(); ++k)
                    told = told || boxes.Shown()[k].CatalogueIndex == 81;
                for (std::size_t k = 0; k < 6; ++k) {
                    const MaskEdit* field = window.PlaneEdits[k];
                    const long double scale = std::pow(10.0L, exponent * (k < 3 ? row.normalPower : row.pointPower));
                    const long double expected = example[k] * scale;
                    const long double known = 0.5L * std::pow(10.0L, -decimals[k]) * scale;
                    const std::optional<long double> shown = test::ShownNumber(*field);
                    SCOPED_TRACE(field->objectName().toStdString() + " shows \"" + field->text().toStdString() +
                                 "\", its value is about " + FloatToStr(expected).toStdString());
                    if (!shown) {
                        // six places before the decimals, one of them for a minus sign
                        const long double largest = std::pow(10.0L, expected < 0 ? 5 : 6);
                        EXPECT_GE(std::fabs(expected) + known, largest) << "the field is empty though its number fits";
                        EXPECT_TRUE(told) << "an emptied field without message 81";
                        EXPECT_TRUE(field->text().trimmed().isEmpty());
                        continue;
                    }
                    EXPECT_LE(std::fabs(*shown - expected), known + 0.0005L + 1e-12L * std::fabs(expected))
                        << "the field shows another number";
                    EXPECT_FALSE(field->text().contains(u'E')) << "an exponent in a number field";
                    if (*shown == 0) {
                        EXPECT_FALSE(field->text().contains(u'-'));
                    }
                }
                w.Close();
            });
            modal.Expect(QStringLiteral("Form102"), [&](Form& f) {
                test::Trigger(f, row.example);
                test::Click(f, "BtnOK");
                EXPECT_EQ(f.ModalResult(), mrOk);
            });
            modal.Expect(QStringLiteral("Form102"), [&](Form& f) {
                test::Trigger(f, row.example);
                for (const char* name : row.inputs) {
                    const auto* field = f.findChild<MaskEdit*>(QString::fromLatin1(name));
                    ASSERT_NE(field, nullptr) << name;
                    typed.push_back(test::ShiftedNumberText(field->Text(), exponent));
                }
                for (std::size_t k = 0; k < row.inputs.size(); ++k) {
                    test::TypeInto(f, row.inputs[k], typed[k]);
                    const auto* field = f.findChild<MaskEdit*>(QString::fromLatin1(row.inputs[k]));
                    long double wanted = 0;
                    TryStrToFloat(typed[k], wanted);
                    const std::optional<long double> shown = test::ShownNumber(*field);
                    EXPECT_TRUE(shown && std::fabs(*shown - wanted) <= 1e-9L * std::max(1.0L, std::fabs(wanted)))
                        << row.inputs[k] << " takes the typed " << typed[k].toStdString() << " as it is";
                }
                test::Click(f, "BtnOK");
                EXPECT_EQ(f.ModalResult(), mrOk);
            });
            test::Trigger(*gMainWindow, "M_KugelEbene");
            test::ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 3u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledSphereExamples, ::testing::Values('.', ','));
INSTANTIATE_TEST_SUITE_P(Separators, ScaledOtherPlaneForms, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv
