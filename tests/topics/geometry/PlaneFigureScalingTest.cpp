// The scaling settings dialogs opened beside the "Quadrilateral" and the
// "Circular segment - Circular section" windows: the object brush row while
// the window's fill switch is on, its swatch and the colour it chooses; no
// brush row without the fill; and the captions of the figure's lines.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/forms/FormHelpers.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/LinearScalingDialog.h"
#include "graph2d/scaling/NonLinearScalingDialog.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "topics/geometry/QuadrilateralWindow.h"
#include "topics/geometry/CircularSectionWindow.h"

namespace kv {
namespace {

// Opens a scaling dialog while one figure window exists and reads what the dialog made of that
// window's state. Both tests loop over tables within a single SetUp, so each row must undo its own
// changes and free its forms.
class PlaneFigureScaling : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        savedFills_ = FillColours;
        // Every slot gets its own grey, for example 0x050505 in slot 5, so the swatch colour tells
        // which slot the dialog read.
        for (std::size_t i = 0; i < FillColours.size(); ++i) FillColours[i] = static_cast<std::int32_t>(0x010101 * i);
        // Three entries, one for each of the items 0 to 2 whose captions are asked for below.
        GraphItemList = std::make_unique<QStringList>(QStringList{"0", "1", "2"});
    }
    void TearDown() override {
        // These guards matter when a test ends early; dialogs go before the windows they were
        // opened beside, and pending deletions are processed before the colours are restored.
        if (gLinearScalingDialog) gLinearScalingDialog->Free();
        if (gNonLinearScalingDialog) gNonLinearScalingDialog->Free();
        if (gQuadrilateralWindow) gQuadrilateralWindow->Free();
        if (gCircularSectionWindow) gCircularSectionWindow->Free();
        test::ProcessDeferredDeletes();
        DialogCancelled = 0;
        FillColours = savedFills_;
        GraphWindowTest::TearDown();
    }
    // The caller must have created the figure window and set its switches beforehand, and has to
    // free the returned dialog. Pending events are processed after Show so that height, visibility
    // and captions are read in their settled state.
    static ScalingSettingsForm& Open(bool linear) {
        ScalingSettingsForm* form = nullptr;
        if (linear) {
            CreateFormIfNeeded(gLinearScalingDialog);
            form = gLinearScalingDialog;
        } else {
            CreateFormIfNeeded(gNonLinearScalingDialog);
            form = gNonLinearScalingDialog;
        }
        form->Show();
        QCoreApplication::processEvents();
        return *form;
    }

    std::array<std::int32_t, kFillColourCount> savedFills_{};
};

TEST_F(PlaneFigureScaling, TheFillSwitchChoosesTheBrushRow) {
    // The brush row accounts for the 50 pixels between the heights 548 and 498, in the linear and
    // the non-linear dialog alike.
    const struct {
        const char* name;
        bool quadrilateral, filled, linear;
        int height;
    } cases[] = {
        {"filled quadrilateral, linear", true, true, true, 548},
        {"filled quadrilateral, non-linear", true, true, false, 548},
        {"quadrilateral without fill", true, false, true, 498},
        {"quadrilateral without fill, non-linear", true, false, false, 498},
        {"filled circle part, linear", false, true, true, 548},
        {"filled circle part, non-linear", false, true, false, 548},
        {"circle part without fill", false, false, true, 498},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index of the figure's fill colour in FillColours: 5 for the quadrilateral, 4 for the
        // circle part.
        const std::size_t slot = c.quadrilateral ? 5 : 4;
        CheckBox* fill = nullptr;
        if (c.quadrilateral) {
            CreateFormIfNeeded(gQuadrilateralWindow);
            fill = gQuadrilateralWindow->Chb_Color;
        } else {
            CreateFormIfNeeded(gCircularSectionWindow);
            fill = gCircularSectionWindow->Chb_Color;
        }
        fill->SetChecked(c.filled);
        ScalingSettingsForm& d = Open(c.linear);
        EXPECT_EQ(d.FormHeight(), c.height);
        if (c.filled) {
            EXPECT_FALSE(d.Btn_Objekt->isHidden());
            EXPECT_EQ(d.Pan_Objekt->FillColor(), static_cast<TColor>(0x010101 * slot));
            test::DialogScript dialogs;
            // The answer is queued before the click, because the colour dialog is asked for during
            // Click. The chosen colour must then show up both in the global slot and on the
            // swatch.
            dialogs.Color(0x123456);
            d.Btn_Objekt->Click();
            EXPECT_EQ(FillColours[slot], 0x123456);
            EXPECT_EQ(d.Pan_Objekt->FillColor(), 0x123456);
            // SetUp does not run between rows, and the next filled row of the same figure expects
            // the grey again.
            FillColours[slot] = static_cast<std::int32_t>(0x010101 * slot);
        }
        d.Free();
        // A row creates just one of the two windows. It must be gone before the next row, or the
        // dialog could find the wrong figure.
        if (gQuadrilateralWindow) gQuadrilateralWindow->Free();
        if (gCircularSectionWindow) gCircularSectionWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

// The lines of the list: the figure, and the diagonals only while they are
// drawn; the circle, the part the graph shows (the non-linear dialog names
// the section), the straight lines.
TEST_F(PlaneFigureScaling, LineCaptionsNameTheFiguresLines) {
    // Each item is queried as a range of one. An empty result becomes an empty string, and several
    // captions would be joined with a bar, so an unexpected extra caption fails the comparison.
    const auto captions = [](ScalingSettingsForm& d) {
        QStringList all;
        for (int item = 0; item < 3; ++item) {
            const QStringList row = d.LineCaptions(item, item);
            all << (row.isEmpty() ? QString() : row.join(u'|'));
        }
        return all;
    };
    const struct {
        const char* name;
        // Index into kinds[] below, so the order of the radio buttons there must match: 0
        // rectangle, 2 trapezoid, 3 deltoid.
        int kind;          // of the quadrilateral
        // Either switch alone is enough to bring both diagonal captions. The blank at the end of
        // each caption is part of the expected text.
        bool diagonals, all, linear;
        QStringList want;
    } quadrilaterals[] = {
        {"rectangle", 0, false, false, true, {"Rectangle ", "", ""}},
        {"trapezoid with its diagonals", 2, true, false, true, {"Trapezoid ", "Diagonal e ", "Diagonal f "}},
        {"deltoid, mark all, non-linear", 3, false, true, false, {"Deltoid ", "Diagonal e ", "Diagonal f "}},
    };
    for (const auto& c : quadrilaterals) {
        SCOPED_TRACE(c.name);
        CreateFormIfNeeded(gQuadrilateralWindow);
        RadioButton* kinds[] = {gQuadrilateralWindow->RG_Rechteck, gQuadrilateralWindow->RG_Parallel, gQuadrilateralWindow->RG_Trapez, gQuadrilateralWindow->RG_Drachen};
        kinds[c.kind]->SetChecked(true);
        gQuadrilateralWindow->Chb_Diag->SetChecked(c.diagonals);
        gQuadrilateralWindow->Chb_Alles->SetChecked(c.all);
        ScalingSettingsForm& d = Open(c.linear);
        EXPECT_EQ(captions(d), c.want);
        d.Free();
        gQuadrilateralWindow->Free();
        test::ProcessDeferredDeletes();
    }
    // Only the middle caption depends on the flags, and it is empty when neither is set; the
    // circle and the straight line keep theirs. The last caption differs by dialog: "Line segment
    // " in the linear one, "Line " in the other.
    const struct {
        const char* name;
        bool sector, segment, linear;
        QStringList want;
    } parts[] = {
        {"section, linear", true, false, true, {"Circle ", "Segment ", "Line segment "}},
        {"section, non-linear", true, false, false, {"Circle ", "Section ", "Line "}},
        {"segment, non-linear", false, true, false, {"Circle ", "Segment ", "Line "}},
        {"no part shown", false, false, true, {"Circle ", "", "Line segment "}},
    };
    for (const auto& c : parts) {
        SCOPED_TRACE(c.name);
        CreateFormIfNeeded(gCircularSectionWindow);
        // Both flags are assigned in every row, so nothing carries over from the row before.
        CircleSectorGraph = c.sector;
        CircleSegmentGraph = c.segment;
        ScalingSettingsForm& d = Open(c.linear);
        EXPECT_EQ(captions(d), c.want);
        d.Free();
        gCircularSectionWindow->Free();
        test::ProcessDeferredDeletes();
    }
    // The TearDown above does not reset these two globals, so the test clears them itself.
    CircleSectorGraph = CircleSegmentGraph = 0;
}

}  // namespace
}  // namespace kv
