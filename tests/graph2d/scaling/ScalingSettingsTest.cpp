// The scaling settings dialogs of the graph window: which one opens, what it
// shows, how the lists and choosers change the working record and the fill
// colours, cancel, help and the repaint after OK.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "../window/GraphWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/LinearScalingDialog.h"
#include "graph2d/scaling/NonLinearScalingDialog.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/window/PaintBoxCanvas.h"
#include "platform/gfx/Clipboard.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Events.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TextControls.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "topics/conics/CircleLinePointWindow.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/AffineMapsWindow.h"
#include "topics/calculus/CircleLinePointPanel.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"

namespace kv {
namespace {

using test::GraphWindowTest;

QString Trimmed(MaskEdit* edit) { return StripBlanks(edit->Text()); }

// Clicks row `row` of a list as the user does.
void ClickRow(QListWidget* list, int row) {
    // The rectangle is in viewport coordinates, so the click has to go to the viewport and not to
    // the list itself. The row must be scrolled into view, or its centre lies outside the area
    // that takes clicks.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// The dialogs read and write global state, so each test starts from a known item list and white
// fill slots. A test may leave its last dialog open, since TearDown frees both kinds; other
// windows it creates and other globals it changes are its own to put back.
class ScalingDialogTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        GraphItemList = std::make_unique<QStringList>(QStringList{"0", "1", "2"});
        for (std::size_t i = 0; i < FillColours.size(); ++i) FillColours[i] = 0x00FFFFFF;
    }
    void TearDown() override {
        // Free only queues the deletion. The deferred deletes must run before the base class takes
        // its own state down, and they leave the global pointers null, so that the next test
        // creates new dialogs.
        if (gLinearScalingDialog) gLinearScalingDialog->Free();
        if (gNonLinearScalingDialog) gNonLinearScalingDialog->Free();
        test::ProcessDeferredDeletes();
        DialogCancelled = 0;
        GraphWindowTest::TearDown();
    }
    // Creates and shows a dialog without the graph window, as the opener does.
    ScalingSettingsForm& Open(bool linear) {
        // The globals that a test wants to see reflected, such as GraphMode, must be set before
        // this call. A second call for the same kind needs the first dialog freed and the deferred
        // deletes run, or the existing form would be shown again.
        ScalingSettingsForm* form = nullptr;
        if (linear) {
            CreateFormIfNeeded(gLinearScalingDialog);
            form = gLinearScalingDialog;
        } else {
            CreateFormIfNeeded(gNonLinearScalingDialog);
            form = gNonLinearScalingDialog;
        }
        // Show is not modal, so the test keeps control and can work on the dialog directly.
        // Running the event loop once lets the pending show and layout events arrive before
        // positions and sizes are checked.
        form->Show();
        QCoreApplication::processEvents();
        return *form;
    }
};

TEST_F(ScalingDialogTest, TheCommandOpensTheDialogThatFitsTheScaling) {
    const struct {
        // LinearScaling picks the form. The resolution matters to the linear dialog, where 2 means
        // relative to y and 0 and 1 both mean relative to x; for the non-linear one 0 and 3 give
        // the same result.
        std::uint8_t resolution, linear;
        const char* form;
        const char* caption;
        const char* labels;   // the range labels left to right
    } cases[] = {
        {0, 0, "Form123", "Settings - Non-linear scaling", "XL: XR: YB: YT:"},
        {3, 0, "Form123", "Settings - Non-linear scaling", "XL: XR: YB: YT:"},
        {0, 1, "Form122", "Settings - Linear scaling relative to x-axis", "XL: XR: YT:"},
        {1, 1, "Form122", "Settings - Linear scaling relative to x-axis", "XL: XR: YT:"},
        {2, 1, "Form122", "Settings - Linear scaling relative to y-axis", "YB: YT: XL:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        RunGraphWindow([&](GraphWindow& graph) {
            ASSERT_TRUE(graph.Optionen1->Enabled());
            // Set with the graph window already open: the command looks at both values when it is
            // clicked, not when the window is created.
            AxisResolutionMode = c.resolution;
            LinearScaling = c.linear;
            test::ModalScript modal;
            // The steps must be registered before the click, because the command runs the dialog
            // modally and returns only after it has closed. Cancelling at the end of the steps is
            // what lets the click return.
            modal.Expect(QString::fromLatin1(c.form), [&](Form& f) {
                auto& dialog = static_cast<ScalingSettingsForm&>(f);
                EXPECT_EQ(dialog.Caption(), QString::fromLatin1(c.caption));
                QStringList labels;
                for (Label* l : {dialog.Lbl_Li, dialog.Lbl_Re, dialog.Lbl_Unt, dialog.Lbl_Ob})
                    if (dialog.Linear() == false) labels << l->Caption();
                // The linear dialog's names do not follow the positions: Lbl_Re is the leftmost
                // label and Lbl_Li the second, with Lbl_Par third. The edits Ed_Re, Ed_Li and
                // Ed_Par are arranged in the same way.
                if (dialog.Linear())
                    labels = {dialog.Lbl_Re->Caption(), dialog.Lbl_Li->Caption(), dialog.Lbl_Par->Caption()};
                EXPECT_EQ(labels.join(u' '), QString::fromLatin1(c.labels));
                dialog.Btn_Abbruch->click();
            });
            graph.Optionen1->Click();
            EXPECT_EQ(modal.Shown().size(), 1u);
            EXPECT_EQ(DialogCancelled, 1);
        });
    }
}

// The view is set before the dialogs open, since they fill their fields from it. For the scaling
// relative to y the first field is 10 + (-10 - 10) * 6 / 10 = -2, shown as -2.000, although
// ViewYMin is -10.
TEST_F(ScalingDialogTest, RangeEditsShowTheViewWithThreeDecimals) {
    ViewXMin = -5;
    ViewXMax = 7.5;
    ViewYMin = -10;
    ViewYMax = 10;
    struct Case {
        bool linear;
        std::uint8_t resolution;
        const char* expected;   // edits in tab order
    } cases[] = {
        {false, 0, "-5.000 -10.000 10.000 7.500"},   // XL, YB, YT, XR
        {true, 0, "-5.000 7.500 10.000"},             // XL, XR, YT
        // YB is six tenths of the way down from the top, not the bottom.
        {true, 2, "-2.000 10.000 -5.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        AxisResolutionMode = c.resolution;
        ScalingSettingsForm& d = Open(c.linear);
        QStringList texts;
        if (c.linear)
            texts = {Trimmed(d.Ed_Re), Trimmed(d.Ed_Li), Trimmed(d.Ed_Par)};
        else
            texts = {Trimmed(d.Ed_Li), Trimmed(d.Ed_Unt), Trimmed(d.Ed_Ob), Trimmed(d.Ed_Re)};
        EXPECT_EQ(texts.join(u' '), QString::fromLatin1(c.expected));
        // Without this the next case would get the same form back, still showing the fields of
        // this one.
        d.Free();
        test::ProcessDeferredDeletes();
    }
}

TEST_F(ScalingDialogTest, EnterCyclesTheRangeEdits) {
    ScalingSettingsForm& d = Open(true);
    // QApplication::focusWidget() is null while no window of the program is active, so the dialog
    // has to be activated before the focus is set and followed.
    d.activateWindow();
    d.Ed_Re->setFocus();
    // Starting in Ed_Re, the leftmost field, Enter goes left to right through the three fields.
    // The fourth press reaches Ed_Li a second time, which shows that the cycle wraps round and
    // goes on.
    const std::vector<MaskEdit*> order = {d.Ed_Li, d.Ed_Par, d.Ed_Re, d.Ed_Li};
    for (MaskEdit* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(ScalingDialogTest, LayoutFollowsTheTopic) {
    const struct {
        std::uint8_t mode;
        bool linear;
        // Folding the line group away takes its 161 pixels off the form, 498 - 161 = 337. A brush
        // row adds 50, giving 548, and moves the save group down from 345 to 396. The normal
        // distribution shows its object brush without growing.
        int height, saveTop;
        bool lines, objectBrush, fillChooser;
        int swatchSlot;   // slot shown by the object brush swatch; -1 none
    } cases[] = {
        {0, true, 498, 345, true, false, false, -1},     // a calculation topic
        {0, false, 498, 345, true, false, false, -1},
        {kModeThales, true, 337, 180, false, false, false, -1},   // interactive, no lines
        {kModeThales, false, 498, 345, true, false, false, -1},
        {kModeIntegration, true, 548, 396, true, true, false, 46},
        {kModeCycloids, true, 548, 396, true, true, false, 38},
        {kModeHypocycloid, true, 548, 396, true, false, true, -1},
        {kModeNormalDistribution, true, 498, 345, true, true, false, -1},
        {kModePlaneMotions, true, 548, 396, true, false, true, -1},   // folded, then lines again
    };
    // Gives each slot a grey of its own, so that a swatch's colour tells which slot it reads: slot
    // 46 is 0x2E2E2E and slot 38 is 0x262626.
    for (std::size_t i = 0; i < FillColours.size(); ++i) FillColours[i] = static_cast<std::int32_t>(0x010101 * i);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << (c.linear ? " linear" : " non-linear"));
        GraphMode = c.mode;
        ScalingSettingsForm& d = Open(c.linear);
        EXPECT_EQ(d.FormHeight(), c.height);
        // The form's height alone would not show a button row that is cut off or covers the group
        // above, so the positions are compared with each other too.
        EXPECT_GT(d.ClientHeight(), d.Btn_Ok->y() + d.Btn_Ok->height()) << "the buttons fit";
        EXPECT_GT(d.Btn_Ok->y(), d.GroupBox3->y() + d.GroupBox3->height()) << "below the save group";
        EXPECT_EQ(d.GroupBox3->y(), c.saveTop);
        // Unfolded means both the full height of 161 and a list that is not hidden. For a folded
        // group it is enough that one of the two fails.
        EXPECT_EQ(d.GroupBox5->height() == 161 && !d.ListBox1->isHidden(), c.lines);
        EXPECT_EQ(!d.Btn_Objekt->isHidden(), c.objectBrush);
        EXPECT_EQ(!d.Cb_Color->isHidden(), c.fillChooser);
        if (c.lines) {
            // isHidden looks at the widget's own flag, while isVisibleTo also takes in the parents
            // up to the dialog, so a list inside a hidden group would fail here.
            EXPECT_TRUE(d.Lb_Linie->isVisibleTo(&d));
        }
        if (c.swatchSlot >= 0) {
            EXPECT_EQ(d.Pan_Objekt->FillColor(), 0x010101 * c.swatchSlot);
        }
        d.Free();
        test::ProcessDeferredDeletes();
    }
}

// The ellipse / regular polygon window, open beside the graph, chooses the
// brush row by its figure and fill switch, and the figure's line caption.
TEST_F(ScalingDialogTest, TheOpenEllipseWindowChoosesTheBrushAndTheCaption) {
    const struct {
        const char* name;
        bool polygon, filled;
        int height;
        int swatchSlot;   // slot shown by the object brush swatch; -1 none
        int item;
        const char* caption;
    } cases[] = {
        {"filled ellipse", false, true, 548, 2, 0, "Ellipse "},
        {"ellipse without fill", false, false, 498, -1, 0, "Ellipse "},
        {"filled polygon", true, true, 548, 3, 1, "Polygon "},
        {"polygon without fill", true, false, 498, -1, 2, "Circles "},
    };
    for (std::size_t i = 0; i < FillColours.size(); ++i) FillColours[i] = static_cast<std::int32_t>(0x010101 * i);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateFormIfNeeded(gEllipsePolygonWindow);
        gEllipsePolygonWindow->Rb_Ellipse->SetChecked(!c.polygon);
        gEllipsePolygonWindow->Rb_N_Eck->SetChecked(c.polygon);
        // Each figure has a fill switch of its own. The one of the figure not chosen stays off, so
        // a brush row can only come from the switch that belongs to the chosen figure.
        gEllipsePolygonWindow->Chb_Color->SetChecked(!c.polygon && c.filled);
        gEllipsePolygonWindow->Chb_Fuell->SetChecked(c.polygon && c.filled);
        EllipseGraph = c.polygon ? 0 : 1;
        RegularPolygonGraph = c.polygon ? 1 : 0;
        ScalingSettingsForm& d = Open(true);
        // The height tells whether the brush row is there. The button itself is not marked hidden
        // in any of the cases, not even in the unfilled ones, where the form stays at 498.
        EXPECT_EQ(d.FormHeight(), c.height);
        EXPECT_FALSE(d.Btn_Objekt->isHidden());
        if (c.swatchSlot >= 0) {
            EXPECT_EQ(d.Pan_Objekt->FillColor(), 0x010101 * c.swatchSlot);
        }
        EXPECT_EQ(d.LineCaptions(c.item, c.item), QStringList{QString::fromLatin1(c.caption)});
        d.Free();
        gEllipsePolygonWindow->Free();
        test::ProcessDeferredDeletes();
    }
    // The fixture's TearDown does not reset these two, and a value left at 1 would choose the
    // ellipse rules in later tests.
    EllipseGraph = RegularPolygonGraph = 0;
}

// The circle - straight line - point topic: its side panel's fill switch and
// figure choose between no brush, the brush of the first circle and the fill
// chooser of both circles.
TEST_F(ScalingDialogTest, TheCirclePanelChoosesTheBrushRow) {
    const struct {
        const char* name;
        bool filled, twoCircles;
        int height;
        bool objectBrush, fillChooser;
    } cases[] = {
        {"filled circle and point", true, false, 548, true, false},
        {"filled circles", true, true, 548, false, true},
        {"circles without fill", false, true, 498, false, false},
    };
    for (std::size_t i = 0; i < FillColours.size(); ++i) FillColours[i] = static_cast<std::int32_t>(0x010101 * i);
    // The panel's switches count for this topic, so the mode is set and both windows exist before
    // the first dialog opens. They stay open over all the cases; just the scaling dialog is made
    // anew.
    GraphMode = kModeCircleLinePoint;
    CreateFormIfNeeded(gCircleLinePointWindow);
    CreateFormIfNeeded(gCircleLinePointPanel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (c.twoCircles ? gCircleLinePointPanel->Rb_Kreis_Kreis : gCircleLinePointPanel->Rb_Kreis_Punkt)->SetChecked(true);
        gCircleLinePointPanel->Chb_Fuellen->SetChecked(c.filled);
        ScalingSettingsForm& d = Open(true);
        EXPECT_EQ(d.FormHeight(), c.height);
        if (c.filled) {   // without fill the brush row is folded away
            EXPECT_EQ(!d.Btn_Objekt->isHidden(), c.objectBrush);
            EXPECT_EQ(!d.Cb_Color->isHidden(), c.fillChooser);
        }
        if (c.objectBrush) {
            EXPECT_EQ(d.Pan_Objekt->FillColor(), 0x010101 * 44);
        }
        // The chooser opens on its first entry. The first circle has slot 44 here as well as under
        // the single object brush, so its colour stays the same when a second circle replaces the
        // point.
        if (c.fillChooser) {
            EXPECT_EQ(d.Cb_Color->Text(), QStringLiteral("1st circle"));
            EXPECT_EQ(d.Pan_Fuell->FillColor(), 0x010101 * 44);
        }
        d.Free();
        test::ProcessDeferredDeletes();
    }
    gCircleLinePointPanel->Free();
    gCircleLinePointWindow->Free();
    test::ProcessDeferredDeletes();
}

// Where the rules of two topics meet, the later one in the dialog's order
// wins: the binomial window's brush over the other distributions' before the
// brush row, the hypergeometric graph's brush in the brush row after it, and
// the fill entry of the affine maps window over the plane motions' entry of
// the same text.
TEST_F(ScalingDialogTest, WhereTopicsMeetTheLaterRuleWins) {
    const struct {
        const char* name;
        // Opens the topic windows whose mere existence brings their rules into play. It runs
        // before the dialog is opened, because the layout is settled by then.
        std::function<void()> open;
        std::uint8_t mode;
        int height;
        // 27 is the slot the binomial topic writes in ObjectBrushWritesTheTopicsSlot, so the first
        // case shows that its window wins over the two others. In the second case the graph's slot
        // 29 wins over the open binomial window's 27.
        int objectSlot;   // slot shown by the object brush swatch; -1: not checked
        int fillSlot;     // slot shown by the fill swatch; -1: not checked
    } cases[] = {
        {"three distribution windows",
         [] {
             CreateFormIfNeeded(gBinomialDistributionWindow);
             CreateFormIfNeeded(gPoissonDistributionWindow);
             CreateFormIfNeeded(gHypergeometricDistributionWindow);
         },
         kModeNone, 394, 27, -1},
        {"binomial window beside the hypergeometric graph", [] { CreateFormIfNeeded(gBinomialDistributionWindow); },
         kModeHypergeometricDistribution, 548, 29, -1},
        {"affine maps window beside the plane motions", [] { CreateFormIfNeeded(gAffineMapsWindow); }, kModePlaneMotions, 548, -1,
         6},
    };
    for (std::size_t i = 0; i < FillColours.size(); ++i) FillColours[i] = static_cast<std::int32_t>(0x010101 * i);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        GraphMode = c.mode;
        ScalingSettingsForm& d = Open(true);
        EXPECT_EQ(d.FormHeight(), c.height);
        if (c.objectSlot >= 0) {
            EXPECT_FALSE(d.Btn_Objekt->isHidden());
            EXPECT_EQ(d.Pan_Objekt->FillColor(), 0x010101 * c.objectSlot);
        }
        if (c.fillSlot >= 0) {
            EXPECT_EQ(d.Cb_Color->Text(), QStringLiteral("Origin"));
            EXPECT_EQ(d.Pan_Fuell->FillColor(), 0x010101 * c.fillSlot);
        }
        d.Free();
        // A case opens some of the four windows, so the other pointers are null. All must be gone
        // before the next case, where a window left over would add its own rule.
        for (auto* form : std::initializer_list<Form*>{gBinomialDistributionWindow, gPoissonDistributionWindow, gHypergeometricDistributionWindow, gAffineMapsWindow})
            if (form) form->Free();
        test::ProcessDeferredDeletes();
    }
}

TEST_F(ScalingDialogTest, ColourAndLineTypeGoToTheSelectedItem) {
    // The record of mode 0 is cleared, so that the colour 0 checked below is known to be the
    // stored one and not a leftover.
    GraphStyles[0] = TopicGraphStyle{};
    ScalingSettingsForm& d = Open(false);
    // Before any click in the line list, the first row's item is changed.
    ClickRow(d.ListBox1, 12);
    // Colours here keep red in the low byte, so 0x0000FF is red. The image further down has red in
    // the high byte, which is why the same red is 0xFF0000 there.
    EXPECT_EQ(d.Working().Colors[0], 0x0000FF);
    EXPECT_EQ(GraphStyles[0].Colors[0], 0) << "only OK stores the working copy";
    // The sample of row 0 is drawn in red now.
    QCoreApplication::processEvents();
    // The picture is taken from the viewport, where the rows are painted. Format_RGB32 fixes the
    // byte order, and the mask below takes off the unused top byte.
    const QImage rows = d.Lb_Linie->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rows.pixel(20, 7) & 0xFFFFFF, 0xFF0000u);

    ClickRow(d.Lb_Linie, 2);
    const struct {
        int row;
        // List rows and style numbers do not run in step: row 2 stores 3 and row 3 stores 2. Row 4
        // is style 0 with the bold flag, so row 0 comes last to show that the flag is cleared
        // again.
        std::uint8_t style, bold;
    } types[] = {{1, 1, 0}, {2, 3, 0}, {3, 2, 0}, {4, 0, 1}, {0, 0, 0}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.row);
        ClickRow(d.ListBox2, t.row);
        EXPECT_EQ(d.Working().Styles[2], t.style);
        EXPECT_EQ(d.Working().Bold[2], t.bold);
    }
    // The list was rebuilt: no row is highlighted, but the choice stays.
    EXPECT_EQ(d.Lb_Linie->ItemIndex(), -1);
    // The highlight is gone, yet the colour still goes to item 2, so the dialog keeps the
    // selection apart from the list. Item 1, which was never chosen, has its stored colour.
    ClickRow(d.ListBox1, 9);
    EXPECT_EQ(d.Working().Colors[2], 0xFF0000);
    EXPECT_EQ(d.Working().Colors[1], GraphStyles[0].Colors[1]);
}

TEST_F(ScalingDialogTest, LineCaptionsNameTheTopicsItems) {
    const struct {
        std::uint8_t mode;
        bool linear;
        int item;
        // Compared exactly, with the trailing blank. The same item of the cycloids has it in the
        // linear dialog and not in the non-linear one, while the density function has it in the
        // non-linear one too.
        const char* caption;
    } cases[] = {
        {kModeCycloids, true, 0, "Circle "},
        {kModeCycloids, false, 0, "Circle"},
        {kModeHypocycloid, true, 2, "Curve "},
        {kModeCircleLinePoint, true, 3, "Point/Tangents "},
        {kModeStarCurves, true, 5, "Star curve "},
        {kModeNormalDistribution, false, 1, "Density function "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        GraphMode = c.mode;
        ScalingSettingsForm& d = Open(c.linear);
        EXPECT_EQ(d.LineCaptions(c.item, c.item), QStringList{QString::fromLatin1(c.caption)});
        d.Free();
        test::ProcessDeferredDeletes();
    }
    GraphMode = kModeParabolaLine;
    ScalingSettingsForm& d = Open(false);   // the non-linear dialog has no rule for it
    // No rule gives an empty list, not a list with an empty caption.
    EXPECT_TRUE(d.LineCaptions(0, 0).isEmpty());
}

TEST_F(ScalingDialogTest, FillChooserWritesTheEntrysSlotAndKeepsItAfterCancel) {
    GraphMode = kModeHypocycloid;
    // Two different colours in neighbouring slots show which one the swatch reads and that a new
    // colour reaches just the chosen entry's slot.
    FillColours[39] = 0x111111;
    FillColours[40] = 0x222222;
    ScalingSettingsForm& d = Open(true);
    EXPECT_EQ(d.Pan_Fuell->FillColor(), 0x111111);
    {
        // The script lives for one click, so the cancelled colour dialog here and the accepted one
        // below cannot take each other's answer.
        test::DialogScript dialogs;
        dialogs.Cancel();
        d.Btn_Fuell->Click();
    }
    EXPECT_EQ(FillColours[39], 0x111111);
    EXPECT_EQ(d.Pan_Fuell->FillColor(), 0x111111);
    // "Intern circle" chosen by the user shows its own slot.
    d.Cb_Color->setFocus();
    // The entry is changed by a key press as a user would do it, so that the swatch has to follow
    // through the dialog's own handling of the choice.
    QTest::keyClick(d.Cb_Color, Qt::Key_Down);
    EXPECT_EQ(d.Cb_Color->Text(), QStringLiteral("Intern circle"));
    EXPECT_EQ(d.Pan_Fuell->FillColor(), 0x222222);
    {
        test::DialogScript dialogs;
        dialogs.Color(0x00FF00);
        d.Btn_Fuell->Click();
    }
    EXPECT_EQ(FillColours[40], 0x00FF00);
    EXPECT_EQ(FillColours[39], 0x111111);
    // A fill colour goes into FillColours as soon as it is picked, unlike the line styles, which
    // wait in the working copy for OK. Cancel therefore has nothing to take back.
    d.Btn_Abbruch->click();
    EXPECT_EQ(DialogCancelled, 1);
    EXPECT_EQ(FillColours[40], 0x00FF00);
}

TEST_F(ScalingDialogTest, ObjectBrushWritesTheTopicsSlot) {
    const struct {
        std::uint8_t mode;
        int slot;
    } cases[] = {{kModeCycloids, 38}, {kModeIntegration, 46}, {kModeBinomialDistribution, 27}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        GraphMode = c.mode;
        ScalingSettingsForm& d = Open(true);
        test::DialogScript dialogs;
        dialogs.Color(0x123456);
        d.Btn_Objekt->Click();
        // The slot is checked with the dialog still open: the new brush colour is stored without
        // OK, and the swatch follows it at once.
        EXPECT_EQ(FillColours[static_cast<std::size_t>(c.slot)], 0x123456);
        EXPECT_EQ(d.Pan_Objekt->FillColor(), 0x123456);
        d.Free();
        test::ProcessDeferredDeletes();
    }
}

TEST_F(ScalingDialogTest, AxisSwitchesComeFromTheGraphNotTheRecord) {
    GraphStyles[0] = TopicGraphStyle{};
    // All three switches of the record are on. Koordvorn and KoordInnen reach their controls, but
    // Chb_Optionen stays off because GraphShowAxes is 2, so the graph's value has overruled the
    // record's.
    GraphStyles[0].KoordZeig = 1;
    GraphStyles[0].Koordvorn = 1;
    GraphStyles[0].KoordInnen = 1;
    GraphShowAxes = 2;   // only 1 counts as shown
    GraphShowAxisLabels = 1;
    GraphShowGrid = 1;
    GraphShowScale = 0;
    GraphShowValues = 0;
    ScalingSettingsForm& d = Open(false);
    EXPECT_FALSE(d.Chb_Optionen->Checked());
    EXPECT_TRUE(d.Chb_Achsbeschr->Checked());
    EXPECT_TRUE(d.Chb_Raster->Checked());
    EXPECT_FALSE(d.Chb_Skal->Checked());
    EXPECT_FALSE(d.Chb_Werte->Checked());
    EXPECT_TRUE(d.Chb_Koord_Vorn->Checked());   // no graph switch overrides it
    EXPECT_TRUE(d.Rb_Innen->Checked());
    EXPECT_FALSE(d.Chb_Optionen->isEnabled()) << "axis texts inside lock the three boxes";
}

TEST_F(ScalingDialogTest, AxisControlsKeepScaleMarksWithShownAxes) {
    GraphStyles[0] = TopicGraphStyle{};   // axis texts outside: the boxes can be used
    GraphAxisColor = 0x0000FF;
    ScalingSettingsForm& d = Open(false);
    EXPECT_EQ(d.RememberedAxisColor(), 0x0000FF);
    // Both boxes are put on first, whatever the dialog showed, because the mouse clicks below
    // toggle them and need a known start.
    d.Chb_Optionen->setChecked(true);
    d.Chb_Skal->setChecked(true);
    QTest::mouseClick(d.Chb_Optionen, Qt::LeftButton);   // axes off takes the marks with them
    EXPECT_FALSE(d.Chb_Skal->Checked());
    QTest::mouseClick(d.Chb_Skal, Qt::LeftButton);       // marks on bring the axes back
    EXPECT_TRUE(d.Chb_Optionen->Checked());

    QTest::mouseClick(d.Rb_Innen, Qt::LeftButton);
    for (CheckBox* box : {d.Chb_Optionen, d.Chb_Skal, d.Chb_Achsbeschr}) {
        // Texts inside the axes need all three parts, so choosing them switches the boxes on and
        // locks them, the axis labels included, which nothing had set before.
        EXPECT_TRUE(box->Checked());
        EXPECT_FALSE(box->isEnabled());
    }
    // While the texts are inside the swatch is black, but the chosen axis colour is kept apart. A
    // colour picked in this state goes to the working record and the remembered colour, and the
    // swatch shows it once the texts are outside again.
    EXPECT_EQ(d.Pan_Koord->FillColor(), 0);
    {
        test::DialogScript dialogs;
        dialogs.Color(0x00AA00);
        d.Btn_KoordFarbe->Click();
    }
    EXPECT_EQ(test::Copied(d.Working().KoordCol), 0x00AA00);
    EXPECT_EQ(d.RememberedAxisColor(), 0x00AA00);
    QTest::mouseClick(d.Rb_Aussen, Qt::LeftButton);
    EXPECT_TRUE(d.Chb_Skal->isEnabled());
    EXPECT_EQ(d.Pan_Koord->FillColor(), 0x00AA00);
}

TEST_F(ScalingDialogTest, EscMenuCancelAndHelp) {
    {
        ScalingSettingsForm& d = Open(true);
        d.Ed_Li->setFocus();
        // Escape is sent to an edit field, not to the form, so it must get through from the field
        // with the focus. The dialog then frees itself, which the null pointer shows after the
        // deferred deletes.
        QTest::keyClick(d.Ed_Li, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gLinearScalingDialog, nullptr);
        EXPECT_EQ(DialogCancelled, 1);
    }
    // Back to 0, so that the menu command below has to set the flag itself.
    DialogCancelled = 0;
    {
        ScalingSettingsForm& d = Open(false);
        test::Trigger(d, "Beenden1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gNonLinearScalingDialog, nullptr);
        EXPECT_EQ(DialogCancelled, 1);
    }
    for (bool linear : {true, false}) {
        ScalingSettingsForm& d = Open(linear);
        // A recorder for each dialog, so the count of one request covers just this menu click.
        test::HelpRecorder help;
        test::Trigger(d, "Hilfe1");
        ASSERT_EQ(help.Requests().size(), 1u);
        EXPECT_EQ(help.Requests()[0].Context, linear ? 1940 : 1949);   // the menu asks for the dialog's own page
        EXPECT_EQ(d.HelpContext, linear ? 1940 : 1949);
        d.Free();
        test::ProcessDeferredDeletes();
    }
    // Set before the dialog opens, which then shows its save box disabled.
    GraphLayoutApplied = 1;
    ScalingSettingsForm& d = Open(true);
    EXPECT_FALSE(d.Chb_Speichern->isEnabled());
}

TEST_F(ScalingDialogTest, CopyToClipboardHoldsTheDialogsClientArea) {
    // The two sources of an axis colour differ, so the pixel checked at the end tells which one
    // the swatch was painted from. Green also reads the same in both byte orders.
    GraphAxisColor = 0x0000FF;
    GraphStyles[0].KoordCol = 0x00FF00;   // the swatch shows the record's axis colour
    ScalingSettingsForm& d = Open(true);
    // A null image empties the clipboard, so that a picture found afterwards can only come from
    // the command.
    SetClipboardImage(QImage());
    test::Trigger(d, "InZwischenablagekopieren1");
    ASSERT_TRUE(ClipboardHasImage());
    const QImage copied = ClipboardImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.size(), d.Client()->size());
    const QPoint swatch = d.Pan_Koord->geometry().center();
    EXPECT_EQ(copied.pixel(swatch) & 0xFFFFFF, 0x00FF00u);
}

// OK stores the dialog's options; a refused range keeps the dialog open,
// and after an accepted OK the opener repaints the graph.
TEST_F(ScalingDialogTest, OkRunsTheStoreAndTheGraphIsRepainted) {
    RunGraphWindow([&](GraphWindow& graph) {
        // Looks at every second pixel of every second row, a quarter of the picture. A thin line
        // on an odd row or column can be missed, so the count serves to compare two pictures and
        // not as an exact measure.
        auto nonWhite = [&graph] {
            const QImage* img = graph.PaintBox1Canvas().Image();
            int count = 0;
            for (int y = 0; y < img->height(); y += 2)
                for (int x = 0; x < img->width(); x += 2)
                    if ((img->pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++count;
            return count;
        };
        // The grid is switched off and the graph painted anew, so that the first count holds no
        // grid lines and the one after OK can be set against it.
        GraphShowGrid = 0;
        graph.PaintGraph(graph.Pb_PaintBox1);
        const int before = nonWhite();
        {
            // A left limit that is not below the right one is refused with
            // its message; the dialog keeps the typed texts.
            test::ModalScript modal;
            test::MessageBoxScript boxes;
            modal.Expect(QStringLiteral("Form123"), [&](Form& f) {
                auto& d = static_cast<ScalingSettingsForm&>(f);
                ASSERT_NE(d.Ed_Li, nullptr);
                ASSERT_NE(d.Ed_Re, nullptr);
                // Equal limits are the edge of the rule: 5 is not below 5, so even an empty range
                // is refused.
                d.Ed_Li->SetText(QStringLiteral("5"));
                d.Ed_Re->SetText(QStringLiteral("5"));
                d.Btn_Ok->click();
                EXPECT_EQ(d.ModalResult(), mrNone) << "a refused range keeps the dialog open";
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("must be smaller then upper limit")))
                    << boxes.Shown()[0].Text.toStdString();
                EXPECT_EQ(Trimmed(d.Ed_Li).toDouble(), 5.0) << Trimmed(d.Ed_Li).toStdString();
                // The refused dialog is still running modally, and the menu click returns only
                // after it closes. Cancel also sets DialogCancelled to 1, so the 0 expected after
                // the second dialog shows that an accepted OK does not keep the old value.
                d.Btn_Abbruch->click();
            });
            graph.Optionen1->Click();
        }
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form123"), [](Form& f) {
            auto& d = static_cast<ScalingSettingsForm&>(f);
            test::Snapshot(d, QStringLiteral("scaling-dialog"));
            // The grid box and all four limits are changed in one go, with whole numbers that the
            // three decimals of the fields hold exactly. That is why the view can be compared
            // below without a tolerance.
            d.Chb_Raster->setChecked(true);
            d.Ed_Li->SetText(QStringLiteral("-3"));
            d.Ed_Re->SetText(QStringLiteral("7"));
            d.Ed_Unt->SetText(QStringLiteral("-2"));
            d.Ed_Ob->SetText(QStringLiteral("4"));
            d.Btn_Ok->click();
        });
        graph.Optionen1->Click();
        EXPECT_EQ(DialogCancelled, 0);
        // The typed limits are the visible range now.
        EXPECT_EQ(ViewXMin, -3);
        EXPECT_EQ(ViewXMax, 7);
        EXPECT_EQ(ViewYMin, -2);
        EXPECT_EQ(ViewYMax, 4);
        EXPECT_EQ(GraphShowGrid, 1);
        // The margin of 50 sampled pixels keeps small differences in the picture from passing for
        // a grid.
        EXPECT_GT(nonWhite(), before + 50) << "the grid is drawn";
    });
}

}  // namespace
}  // namespace kv
