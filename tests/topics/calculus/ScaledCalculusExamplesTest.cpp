// The calculus windows whose number fields receive computed values: the point
// coordinates of the graph topics with points to drag, whose fields show the
// world coordinates the mouse left the points at. With the topics' start
// points scaled by 10^6 and 10^-6, as far out or as close in as a view
// reaches, every field shows its coordinate at the field's three decimals, or
// nothing and message 81 when it needs more places than the field has.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/NumberText.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/calculus/CircleLinePointPanel.h"
#include "topics/calculus/CurvePointsDialog.h"
#include "topics/calculus/PiecewisePanel.h"
#include "topics/calculus/PolynomialsIIPanel.h"

namespace kv {
namespace {

struct ScaledRow {
    std::uint8_t mode;          // the graph topic
    QWidget* (*points)();       // its panel's button "Points"
    bool ranges;                // the piecewise topic lists the ranges x1 <= x <= x2
};

const ScaledRow kRows[] = {
    {kModePolynomialsII, [] { return static_cast<QWidget*>(gPolynomialsIIPanel->Btn_Punkte); }, false},
    {kModeCircleLinePoint, [] { return static_cast<QWidget*>(gCircleLinePointPanel->Btn_Punkte); }, false},
    {kModePiecewiseFunctions, [] { return static_cast<QWidget*>(gPiecewisePanel->Btn_Punkte); }, true},
};

class ScaledCalculusExamples : public test::GraphWindowTest, public ::testing::WithParamInterface<char> {};

// The field "#99,999" shows the coordinate rounded to three decimals when a
// sign and two digits or three digits hold it, otherwise nothing.
void ExpectCoordinate(const MaskEdit& field, double value, bool told) {
    const long double rounded = std::round(static_cast<long double>(value) * 1000) / 1000;
    const bool fits = std::fabs(rounded) < (rounded < 0 ? 100 : 1000);
    const std::optional<long double> shown = test::ShownNumber(field);
    SCOPED_TRACE(field.objectName().toStdString() + " shows \"" + field.text().toStdString() + "\" for " +
                 FloatToStr(value).toStdString());
    if (!fits) {
        EXPECT_FALSE(shown);
        EXPECT_TRUE(field.text().trimmed().isEmpty());
        EXPECT_TRUE(told) << "an emptied field without message 81";
        return;
    }
    ASSERT_TRUE(shown);
    EXPECT_LE(std::fabs(*shown - rounded), 1e-9L);
    EXPECT_FALSE(field.text().contains(u'E'));
    if (*shown == 0) {
        EXPECT_FALSE(field.text().contains(u'-'));
    }
}

TEST_P(ScaledCalculusExamples, ThePointListShowsEachCoordinateOrNothing) {
    test::ScopedDecimalSeparator separator{QChar(GetParam())};
    for (const ScaledRow& row : kRows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        if (row.ranges) GraphFormulaList = std::make_unique<QStringList>(QStringList{"X", "2", "X^2"});
        GraphMode = row.mode;
        TopicFormOpen = 1;
        PickersEnabled = 1;
        RunGraphWindow([&](GraphWindow&) {
            const auto startX = PointX, startY = PointY;
            for (const int exponent : {6, -6}) {
                SCOPED_TRACE(exponent);
                const double scale = std::pow(10.0, exponent);
                for (std::size_t k = 1; k < PointX.size(); ++k) PointX[k] = startX[k] * scale, PointY[k] = startY[k] * scale;
                test::MessageBoxScript boxes;
                test::ModalScript modal;
                modal.Expect(QStringLiteral("Form326"), [&](Form& form) {
                    auto& list = static_cast<CurvePointsDialog&>(form);
                    bool told = false;
                    for (const MessageBoxRequest& box : boxes.Shown()) told = told || box.CatalogueIndex == 81;
                    EXPECT_LE(boxes.Shown().size(), 1u) << "message 81 once for the command";
                    int rows = 0;
                    for (int k = 1; k <= CurvePointsDialog::kRows; ++k) {
                        if (!list.XEdit(k)->Visible()) continue;
                        ++rows;
                        ExpectCoordinate(*list.XEdit(k), row.ranges ? PointX[2 * k - 1] : PointX[k], told);
                        ExpectCoordinate(*list.YEdit(k), row.ranges ? PointX[2 * k] : PointY[k], told);
                    }
                    EXPECT_GE(rows, 2);
                    // "OK" stores the coordinates the list shows, never one it
                    // does not: with an emptied field the list stays open and
                    // the points stay where they are (as they do for ranges
                    // the list refuses).
                    const auto before = PointX;
                    test::Click(list, "Btn_OK");
                    if (told) {
                        EXPECT_EQ(list.ModalResult(), 0);
                    }
                    const bool stored = list.ModalResult() == mrOk;
                    for (int k = 1; k <= (row.ranges ? 2 * rows : rows); ++k)
                        EXPECT_EQ(PointX[k], stored ? std::round(before[k] * 1000) / 1000 : before[k]) << k;
                    if (!stored) list.Close();
                });
                QTest::mouseClick(row.points(), Qt::LeftButton);
                EXPECT_EQ(modal.Shown().size(), 1u);
            }
            PointX = startX;
            PointY = startY;
        });
        GraphFormulaList.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledCalculusExamples, ::testing::Values('.', ','));

}  // namespace
}  // namespace kv
