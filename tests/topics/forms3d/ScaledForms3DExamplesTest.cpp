// The number field of the 3D form windows that the window fills itself: the
// coordinate range of "3D-Selfbuild", raised to the largest coordinate plus
// 0.01 when the typed range is smaller. With the largest and the smallest
// coordinates its fields take (they take no number scaled by 10^6 or 10^-6
// from the examples, whose coordinates are a few units), typed as a user
// types them: the range field shows the raised range at its decimals, or
// nothing and message 81 when it needs more places than the field has; the
// 3D window shows the raised range, and the next Graph does it again.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "view3d/state/Window3DState.h"

namespace kv {
namespace {

struct RangeCase {
    const char* what;
    bool lines;
    const char* coordinate;   // typed into the first coordinate field, with a point
    const char* range;        // the own range typed before, with a point
    double extent;            // the raised range, by hand
    const char* caption;      // the 3D picture's range, with a point
    const char* shown;        // in the range field, "" for none
};

const RangeCase kRanges[] = {
    // 99999.999 + 0.01 needs six places before the separator; the field has four.
    {"the largest coordinate, points", false, "99999.999", "5", 100000.009, "100000.009", ""},
    {"the largest coordinate, lines", true, "99999.999", "5", 100000.009, "100000.009", ""},
    // |-9999.999| + 0.01 = 10000.009 needs five places.
    {"the most negative coordinate", false, "-9999.999", "5", 10000.009, "10000.009", ""},
    // 0.001 + 0.01 = 0.011, shown at the field's two decimals.
    {"the smallest coordinate", false, "0.001", "0", 0.011, "0.011", "0.01"},
    // 9989.98 + 0.01 = 9989.99 fills the field.
    {"a coordinate whose range fills the field", false, "9989.98", "5", 9989.99, "9989.990", "9989.99"},
};

QString Local(const char* text) { return QString::fromLatin1(text).replace(u'.', FormatSettings.DecimalSeparator); }

class ScaledForms3DExamples : public test::MainWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    test::ModalScript modal_;
};

TEST_P(ScaledForms3DExamples, TheSelfbuildRangeShowsItsNumberOrNothing) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.what);
        test::OpenFrom3DMenu(
            modal_, *gMainWindow, "Form3", c.lines ? "M_3DSelbstLinien" : "M_3DSelbstPunkte", gSelfbuild3DWindow,
            std::function<void(Selfbuild3DWindow&)>([&](Selfbuild3DWindow& t) {
                test::TypeInto(t, "Ed_X_1", Local(c.coordinate));
                // A line needs an end point other than its start.
                if (c.lines) test::TypeInto(t, "Ed_X_2", QStringLiteral("1"));
                EXPECT_EQ(test::ShownNumber(*t.Ed_X_1), StrToFloat(Local(c.coordinate)));
                test::Click(t, "Btn_Uebernehmen");
                ASSERT_EQ(t.Lb_Koord->Items().Count(), 1);
                test::Click(t, "Chb_Koord_Selbstdef");
                test::TypeInto(t, "Ed_Koordmax", Local(c.range));
                // Graph, and once more when the first one left the field empty.
                for (int run = 0; run < 2; ++run) {
                    SCOPED_TRACE(run == 0 ? "the first graph" : "the second graph");
                    test::MessageBoxScript boxes;
                    test::ModalScript view;
                    double extent = 0;
                    QString caption;
                    test::Expect3DWindow(view, [&](View3DWindow&) {
                        extent = AxisExtent;
                        caption = gView3DPictureWindow ? gView3DPictureWindow->Caption() : QString();
                    });
                    test::Click(t, "Btn_Graph");
                    test::ProcessDeferredDeletes();
                    EXPECT_DOUBLE_EQ(extent, c.extent);
                    EXPECT_TRUE(caption.startsWith(QStringLiteral("3D-Selfbuild   -") + Local(c.caption) +
                                                   QStringLiteral(" <= X, Y, Z <= ") + Local(c.caption)))
                        << caption.toStdString();
                    const bool tooBig = *c.shown == 0;
                    ASSERT_EQ(boxes.Shown().size(), tooBig ? 1u : 0u);
                    if (tooBig) {
                        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 81);
                    }
                    EXPECT_EQ(t.Ed_Koordmax->Text().trimmed(), Local(c.shown));
                    // A range the field shows is the typed range of the next graph.
                    if (!tooBig) break;
                }
                t.SelfbuildModified = 0;
            }),
            false);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledForms3DExamples, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv
