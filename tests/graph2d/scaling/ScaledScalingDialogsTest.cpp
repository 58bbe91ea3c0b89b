// The scaling settings dialogs with the graph window's view zoomed far out
// and far in, as a user zooms it with the tool bar's buttons: the range
// fields show the view's bounds at their three decimals, or nothing together
// with message 81 when a bound needs more places than the seven of
// "#999999.999"; OK with the fields left alone keeps the view as it is, not
// rounded to the fields' decimals, nor refused for a field left empty.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../window/GraphWindowFixture.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"

namespace kv::test {
namespace {

struct View {
    double xMin, xMax, yMin, yMax;
};
View CurrentView() { return {ViewXMin, ViewXMax, ViewYMin, ViewYMax}; }

struct Scaling {
    const char* name;
    std::uint8_t linear, resolution;
    const char* form;
};
const Scaling kScalings[] = {
    {"non-linear", 0, 0, "Form123"},
    {"linear relative to x", 1, 0, "Form122"},
    {"linear relative to y", 1, 2, "Form122"},
};

// The range fields of a dialog and the view's values they show.
std::vector<std::pair<MaskEdit*, long double>> RangeFields(ScalingSettingsForm& d, const Scaling& s, const View& v) {
    if (!s.linear) return {{d.Ed_Li, v.xMin}, {d.Ed_Re, v.xMax}, {d.Ed_Unt, v.yMin}, {d.Ed_Ob, v.yMax}};
    // Relative to y the first field is the level six tenths of the way down.
    if (s.resolution == 2) return {{d.Ed_Li, v.yMax}, {d.Ed_Re, v.yMax + (v.yMin - v.yMax) / 10 * 6}, {d.Ed_Par, v.xMin}};
    return {{d.Ed_Re, v.xMin}, {d.Ed_Li, v.xMax}, {d.Ed_Par, v.yMax}};
}

class ScaledScalingDialogs : public GraphWindowTest, public ::testing::WithParamInterface<char> {};

// From the view the window opens with (x from -30 in the non-linear
// scaling): zoomed out twenty times the bounds are about 10^6 times as far
// from the origin (-31457280, more than the fields hold), fourteen times
// 16384 times (-491520.000); zoomed in as far as the zoom goes, five times
// or more, 1/32 as far or nearer (-0.9375 shows -0.938).
TEST_P(ScaledScalingDialogs, RangeFieldsShowTheViewOrNothingAndOkKeepsIt) {
    ScopedDecimalSeparator separator{QChar(GetParam())};
    for (const Scaling& s : kScalings) {
        for (const int zooms : {20, 14, -1}) {
            SCOPED_TRACE(std::string(s.name) + (zooms > 0 ? ", zoomed out " + std::to_string(zooms) + " times"
                                                          : std::string(", zoomed in as far as it goes")));
            MessageBoxScript boxes;
            LinearScaling = s.linear;
            AxisResolutionMode = s.resolution;
            RunGraphWindow([&](GraphWindow& graph) {
                const View start = CurrentView();
                int times = 0;
                if (zooms > 0) {
                    for (; times < zooms; ++times) Click(graph, "Sp_Btn_Zoom_Groesser");   // "Zoom out"
                } else {
                    // "Zoom in" as long as it zooms: from below 0.0005 units
                    // a pixel it would start the view anew.
                    for (; times > -30 && ViewScaleX >= 0.0005 && ViewScaleY >= 0.0005; --times)
                        Click(graph, "Sp_Btn_Zoom_Kleiner");
                    ASSERT_LE(times, -5);
                }
                const View zoomed = CurrentView();
                const double factor = std::ldexp(1.0, times);
                ASSERT_EQ(zoomed.xMin, start.xMin * factor);
                ASSERT_EQ(zoomed.yMax, start.yMax * factor);
                ModalScript modal;
                modal.Expect(QString::fromLatin1(s.form), [&](Form& f) {
                    auto& d = static_cast<ScalingSettingsForm&>(f);
                    bool told = false;
                    for (const MessageBoxRequest& box : boxes.Shown()) told = told || box.CatalogueIndex == 81;
                    for (const auto& [field, value] : RangeFields(d, s, zoomed)) {
                        const long double rounded = std::round(value * 1000) / 1000;   // half away from zero
                        const bool fits = std::fabs(rounded) < (rounded < 0 ? 1e6L : 1e7L);
                        SCOPED_TRACE(field->objectName().toStdString() + " shows \"" + field->Text().toStdString() +
                                     "\", the bound is " + std::to_string(static_cast<double>(value)));
                        if (!fits) {
                            EXPECT_TRUE(field->Text().trimmed().isEmpty());
                            EXPECT_TRUE(told) << "an emptied field without message 81";
                            continue;
                        }
                        const std::optional<long double> shown = ShownNumber(*field);
                        ASSERT_TRUE(shown.has_value());
                        EXPECT_NEAR(static_cast<double>(*shown), static_cast<double>(rounded), 1e-9);
                    }
                    Click(f, "Btn_Ok");
                });
                Click(graph, "Sp_Btn_Einstellungen");
                EXPECT_EQ(modal.Shown().size(), 1u);
                EXPECT_EQ(DialogCancelled, 0) << "OK was refused";
                for (const MessageBoxRequest& box : boxes.Shown())
                    EXPECT_EQ(box.CatalogueIndex, 81) << box.Text.toStdString();
                // The bounds the fields stand for are the view's still; the
                // linear scalings make the other one of the square anew.
                const View after = CurrentView();
                EXPECT_EQ(after.xMin, zoomed.xMin);
                EXPECT_EQ(after.yMax, zoomed.yMax);
                if (!s.linear || s.resolution == 0) {
                    EXPECT_EQ(after.xMax, zoomed.xMax);
                }
                if (!s.linear) {
                    EXPECT_EQ(after.yMin, zoomed.yMin);
                } else if (s.resolution == 2) {
                    // YB comes from the level six tenths of the way down.
                    EXPECT_NEAR(after.yMin, zoomed.yMin, 1e-12 * std::fabs(zoomed.yMin));
                }
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledScalingDialogs, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv::test
