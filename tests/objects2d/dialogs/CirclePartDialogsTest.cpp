// The circle section, circular arc and circle segment dialogs driven through
// their entry points: the end points, heights and pickers they store for
// hand-worked inputs, the values they refuse with their messages while
// keeping what the user typed, and the values they show again for an edit.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "objects2d/dialogs/ObjectDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/CircleSectionDialogs.h"
#include "objects2d/dialogs/CircleSegmentDialog.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

using test::Copied;
using test::Fill;
using test::Inputs;
using test::Shown;

// The hand-worked coordinates are built from these: radius 2 gives the root of 2 at 45 degrees
// from an axis, and the root of 3 next to 1 at 30 and 60 degrees.
constexpr double kRoot2 = 1.4142135623730951, kRoot3 = 1.7320508075688772;

bool Checked(Form& dialog, const char* name) {
    // Valid for radio buttons alone, as the cast does not check the type of the control.
    return static_cast<RadioButton*>(test::FindControl(dialog, name))->Checked();
}

class CirclePartDialogs : public test::ObjectDialogFixture {};

// --- circle section and circular arc ------------------------------------------------

struct SectionCase {
    Inputs inputs;   // Ed_A, Ed_B centre, Ed_C angle, Ed_D radius, Ed_Dreh self-rotation
    // T1 lies at 90 + rotation + angle / 2 degrees and T2 at 90 + rotation - angle / 2, counted
    // from the positive x axis around the centre. For an angle of 90 and radius 2 that is 135 and
    // 45 degrees, giving x = -1.414 and 1.414 at the height 1.414.
    double t1x, t1y, t2x, t2y;
};

TEST_F(CirclePartDialogs, SectionAndArcPlaceTheirEndPoints) {
    // Edits not named in a case keep their 0, so the first three sections are centred on the
    // origin, and the first is not turned.
    const SectionCase kCases[] = {
        // Upright: the quarter opens upwards.
        {{{"Ed_C", "90"}, {"Ed_D", "2"}}, -kRoot2, kRoot2, kRoot2, kRoot2},
        // Turned by 90 degrees: it opens to the left.
        {{{"Ed_C", "90"}, {"Ed_D", "2"}, {"Ed_Dreh", "90"}}, -kRoot2, -kRoot2, -kRoot2, kRoot2},
        // A negative self-rotation is accepted.
        {{{"Ed_C", "90"}, {"Ed_D", "2"}, {"Ed_Dreh", "-45"}}, 0, 2, 2, 0},
        // 180 degrees: a half circle above the centre; a whole turn leaves it upright.
        {{{"Ed_A", "1"}, {"Ed_B", "-1"}, {"Ed_C", "180"}, {"Ed_D", "3"}, {"Ed_Dreh", "360"}}, -2, -1, 4, -1},
    };
    struct Dialog { QStringView kind; const char* form; std::vector<TKreisAusschnitt>* live; const char* code; };
    const Dialog kDialogs[] = {{u"KRA", "Form150", &ObjectsKRA, "KRA-"}, {u"KRB", "Form165", &ObjectsKRB, "KRB-"}};
    for (const Dialog& d : kDialogs) {
        // The names are not cleared between the cases, so case i gets the number i. The arcs start
        // again from 0, because each kind counts for itself.
        for (std::size_t i = 0; i < std::size(kCases); ++i) {
            const SectionCase& c = kCases[i];
            SCOPED_TRACE(testing::Message() << d.form << " case " << i);
            Make(d.kind, d.form, c.inputs);
            ASSERT_EQ(ObjectNames->last(), QString::fromLatin1(d.code) + QString::number(i));
            const TKreisAusschnitt& k = d.live->at(i);
            // The end points come from sines and cosines and need a tolerance. The pickers below
            // are compared exactly, since they repeat stored values or add two of them.
            EXPECT_NEAR(Copied(k.T1X), c.t1x, 1e-12);
            EXPECT_NEAR(Copied(k.T1Y), c.t1y, 1e-12);
            EXPECT_NEAR(Copied(k.T2X), c.t2x, 1e-12);
            EXPECT_NEAR(Copied(k.T2Y), c.t2y, 1e-12);
            // Pickers: the centre, above it at the radius whatever the turn, and at T2's height.
            EXPECT_EQ(Copied(k.MainPointX), Copied(k.CentreX));
            EXPECT_EQ(Copied(k.MainPointY), Copied(k.CentreY));
            EXPECT_EQ(Copied(k.SidePointsX[0]), Copied(k.CentreX));
            EXPECT_EQ(Copied(k.SidePointsY[0]), Copied(k.CentreY) + Copied(k.Radius));
            EXPECT_EQ(Copied(k.SidePointsX[1]), Copied(k.CentreX));
            // This picker stays on the vertical through the centre and takes just the height of
            // T2. In the case turned by 90 degrees T2 is (-1.414, 1.414), so the picker is at (0,
            // 1.414).
            EXPECT_EQ(Copied(k.SidePointsY[1]), Copied(k.T2Y));
            EXPECT_EQ(ObjectDataChanged, 1);
            EXPECT_EQ(ObjectsModified, 1);
        }
    }
    const TKreisAusschnitt& last = ObjectsKRB[3];
    EXPECT_EQ(Copied(last.CentreX), 1);
    EXPECT_EQ(Copied(last.CentreY), -1);
    EXPECT_EQ(Copied(last.SectionAngle), 180);
    EXPECT_EQ(Copied(last.Radius), 3);
    // A full turn is stored as 360 and not brought back to 0, although the end points are those of
    // an upright arc.
    EXPECT_EQ(Copied(last.RotationAngle), 360);
}

TEST_F(CirclePartDialogs, SectionHasFillControlsAndTheArcNone) {
    Create(u"KRA", "Form150", [](Form& f) {
        test::Snapshot(f, QStringLiteral("Form150"));
        EXPECT_EQ(f.Caption(), "Circle section");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "CS-0");
        EXPECT_EQ(test::Caption(f, "Label10"), "Quantity of circle sections:");
        EXPECT_EQ(test::Caption(f, "Label1"), "Section angle γ:");
        EXPECT_EQ(static_cast<MaskEdit*>(test::FindControl(f, "Ed_C"))->EditMask(), "999.999;1; ");
        Fill(f, {{"Ed_C", "45"}, {"Ed_D", "1"}});
        // A section has to be filled by the user; its check box is set here because the stored 1
        // is what the test is after.
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->SetChecked(true);
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Mittellinien"))->SetChecked(true);
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsKRA[0].Filled), 1);
    EXPECT_EQ(Copied(ObjectsKRA[0].FillStyle), 0);
    // The colour was not chosen in the dialog, so this is the one a new section brings along.
    EXPECT_EQ(Copied(ObjectsKRA[0].FillColor), 0xFF0000);
    EXPECT_EQ(Copied(ObjectsKRA[0].CentreLines), 1);
    Create(u"KRB", "Form165", [](Form& f) {
        test::Snapshot(f, QStringLiteral("Form165"));
        EXPECT_EQ(f.Caption(), "Circular arc");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "CA-0");
        EXPECT_EQ(test::Caption(f, "Label1"), "Arc angle γ:");
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("Chb_Fuell")), nullptr);
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("CbBoxBer")), nullptr);
        // Shows that the two missing controls above belong to the fill and that the arc has not
        // lost its combo boxes altogether.
        EXPECT_NE(f.findChild<QWidget*>(QStringLiteral("Combo1")), nullptr);
        Fill(f, {{"Ed_C", "45"}, {"Ed_D", "1"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsKRB[0].Filled), 0);
    // The arc has no control for the fill, so these values are set by the dialog's own defaults.
    // The style differs from the 0 that the filled section stores.
    EXPECT_EQ(Copied(ObjectsKRB[0].FillStyle), 2);
    EXPECT_EQ(Copied(ObjectsKRB[0].IsOriginObject), 1);
    EXPECT_EQ(ObjectsKRB[0].OperationCode.Value(), "N");
    // The extra parentheses are needed: the preprocessor would otherwise split the arguments at
    // the comma inside the braces.
    EXPECT_EQ(*ObjectNames, (QStringList{"KRA-0", "KRB-0"}));
}

// One case serves both dialogs. Number and type of the message are the same for section and arc;
// the text has two versions because it may name the object.
struct Refusal {
    Inputs inputs;
    int message;
    const char* sectionText;
    const char* arcText;
    MsgDlgType type;
};

TEST_F(CirclePartDialogs, SectionAndArcRefuseBadValuesAndKeepTheInput) {
    // The limits are approached from just outside: 360 and 180 are accepted by the test of the end
    // points, 360.001 and 180.001 are refused here. The last case breaks two rules at once, so its
    // message shows which check comes first.
    const Refusal kCases[] = {
        {{{"Ed_C", "90"}, {"Ed_D", "2"}, {"Ed_Dreh", "360.001"}}, 182,
         "\rThe self-angle of rotation of an object must be within the range from 0 to 360° !",
         "\rThe self-angle of rotation of an object must be within the range from 0 to 360° !", MsgDlgType::Warning},
        {{{"Ed_C", "90"}, {"Ed_D", "0"}}, 168, "\rWith these input values no circle section is defined !",
         "\rWith these input values no circular arc is defined !", MsgDlgType::Error},
        {{{"Ed_C", "0"}, {"Ed_D", "2"}}, 168, "\rWith these input values no circle section is defined !",
         "\rWith these input values no circular arc is defined !", MsgDlgType::Error},
        {{{"Ed_C", "180.001"}, {"Ed_D", "2"}}, 183,
         "\rThe section angle of a circle section must not amount to more than 180° !",
         "\rThe section angle of a circular arc must not amount to more than 180° !", MsgDlgType::Warning},
        // The self-rotation is checked first.
        {{{"Ed_C", "0"}, {"Ed_D", "0"}, {"Ed_Dreh", "400"}}, 182,
         "\rThe self-angle of rotation of an object must be within the range from 0 to 360° !",
         "\rThe self-angle of rotation of an object must be within the range from 0 to 360° !", MsgDlgType::Warning},
    };
    struct Dialog { QStringView kind; const char* form; bool arc; };
    for (const Dialog& d : {Dialog{u"KRA", "Form150", false}, Dialog{u"KRB", "Form165", true}}) {
        for (const Refusal& c : kCases) {
            SCOPED_TRACE(testing::Message() << d.form << ' ' << c.message << ' ' << c.inputs[0].second.toStdString());
            test::MessageBoxScript boxes;
            Create(d.kind, d.form, [&](Form& f) {
                // No case touches this edit, so it shows whether a refusal rewrites the form. It
                // must still read 1.5 afterwards; a reformatted edit would read 1.500.
                Fill(f, {{"Ed_A", "1.5"}});
                Fill(f, c.inputs);
                test::Click(f, "Btn_Ok");
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
                EXPECT_EQ(boxes.Shown()[0].Text, d.arc ? c.arcText : c.sectionText);
                EXPECT_EQ(boxes.Shown()[0].Type, c.type);
                EXPECT_EQ(f.ModalResult(), mrNone);
                EXPECT_TRUE(ObjectNames->isEmpty());
                // What the user typed is still there; mended, it is accepted.
                EXPECT_EQ(Shown(f, "Ed_A"), "1.5");
                // Sets all three defining edits, whichever of them was wrong, so the same step
                // mends each of the cases.
                Fill(f, {{"Ed_C", "60"}, {"Ed_D", "2"}, {"Ed_Dreh", "0"}});
                test::Click(f, "Btn_Ok");
                // Still one message, the one from the refusal: the mended values pass without
                // another.
                EXPECT_EQ(boxes.Shown().size(), 1u);
            });
            EXPECT_EQ(ObjectNames->size(), 1);
            // Records and names are cleared together, so that the next case again starts with an
            // empty list and expects a single name after its success.
            ClearObjectStore();
            ObjectNames->clear();
        }
    }
}

TEST_F(CirclePartDialogs, EditingShowsTheValuesAndReportsChanges) {
    Make(u"KRA", "Form150", {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "90"}, {"Ed_D", "3"}, {"Ed_Dreh", "30"}});
    Make(u"KRB", "Form165", {{"Ed_C", "120"}, {"Ed_D", "0.5"}});
    Edit(u"KRA", LastIndexKRA, 0, "Form150", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_A"), "1.000");
        EXPECT_EQ(Shown(f, "Ed_C"), "90.000");
        EXPECT_EQ(Shown(f, "Ed_D"), "3.000");
        EXPECT_EQ(Shown(f, "Ed_Dreh"), "30.000");
        test::Click(f, "Btn_Ok");
    });
    // Creating an object leaves this flag at 1, so the 0 shows that the edit resets it and that an
    // OK without changes does not raise it again.
    EXPECT_EQ(ObjectDataChanged, 0);
    Edit(u"KRB", LastIndexKRB, 0, "Form165", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_C"), "120.000");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "CA-0");
        Fill(f, {{"Ed_C", "60"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectDataChanged, 1);
    // The end points must be worked out again from the new angle: T1 moves to 90 + 60 / 2 = 120
    // degrees, where the cosine is -0.5, and -0.5 times the radius 0.5 is -0.25.
    EXPECT_EQ(Copied(ObjectsKRB[0].SectionAngle), 60);
    EXPECT_NEAR(Copied(ObjectsKRB[0].T1X), -0.25, 1e-12);   // at 120 degrees
    EXPECT_EQ(*ObjectNames, (QStringList{"KRA-0", "KRB-0"}));
    // A cancelled edit leaves the section as it was.
    Edit(u"KRA", LastIndexKRA, 0, "Form150", [](Form& f) {
        Fill(f, {{"Ed_D", "7"}});
        test::Click(f, "Btn_Abbruch");
    });
    // The radius is back at 3 and not the 7 that was typed before the cancel.
    EXPECT_EQ(Copied(ObjectsKRA[0].Radius), 3);
}

// --- circle segment -------------------------------------------------------------------

struct SegmentCase {
    Inputs inputs;   // Ed_D radius, Ed_E height, Ed_C angle, Ed_Dreh self-rotation
    // Says which of the two radio buttons is chosen and so whether the height or the angle defines
    // the segment; the other value is worked out.
    bool byHeight;
    // Angle and height depend on each other by height = radius * (1 - cos(angle / 2)). With radius
    // 2, a height of 1 needs a cosine of 0.5, so half the angle is 60 and the angle 120 degrees.
    double angle, height, t1x, t1y, t2x, t2y, chordPickerY;
};

TEST_F(CirclePartDialogs, SegmentFromItsAngleOrItsHeight) {
    const double h60 = 2 - kRoot3;
    // The chord picker is at radius minus height above the centre, whatever the turn: in both
    // cases with 60 degrees it is at 1.732, although the turned chord ends at the heights -1 and
    // 1. Here the segment differs from the section, whose second picker follows T2.
    const SegmentCase kCases[] = {
        {{{"Ed_D", "2"}, {"Ed_C", "60"}}, false, 60, h60, -1, kRoot3, 1, kRoot3, kRoot3},
        {{{"Ed_D", "2"}, {"Ed_C", "60"}, {"Ed_Dreh", "90"}}, false, 60, h60, -kRoot3, -1, -kRoot3, 1, kRoot3},
        {{{"Ed_D", "2"}, {"Ed_E", "1"}}, true, 120, 1, -kRoot3, 1, kRoot3, 1, 1},
        // h = r: the half circle, its height finite.
        {{{"Ed_D", "2"}, {"Ed_E", "2"}}, true, 180, 2, -2, 0, 2, 0, 0},
        // The edit not chosen is ignored, even at 0.
        {{{"Ed_D", "2"}, {"Ed_E", "1"}, {"Ed_C", "0"}}, true, 120, 1, -kRoot3, 1, kRoot3, 1, 1},
        {{{"Ed_D", "2"}, {"Ed_E", "0"}, {"Ed_C", "180"}}, false, 180, 2, -2, 0, 2, 0, 0},
    };
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const SegmentCase& c = kCases[i];
        SCOPED_TRACE(i);
        Create(u"KRS", "Form155", [&](Form& f) {
            // A new segment starts with the angle chosen, so the cases by angle need no click on a
            // radio button.
            EXPECT_TRUE(Checked(f, "Rb_Winkel"));
            if (c.byHeight) static_cast<RadioButton*>(test::FindControl(f, "Rb_Hoehe"))->SetChecked(true);
            Fill(f, c.inputs);
            test::Click(f, "Btn_Ok");
        });
        ASSERT_EQ(ObjectNames->last(), "KRS-" + QString::number(i));
        const TKreisAbschnitt& k = ObjectsKRS[i];
        // The tolerance is wider than for the lengths, because an angle given by its height is
        // calculated and then expressed in degrees, a much larger number than the coordinates.
        EXPECT_NEAR(Copied(k.SegmentAngle), c.angle, 1e-9);
        EXPECT_NEAR(Copied(k.SegmentHeight), c.height, 1e-12);
        EXPECT_NEAR(Copied(k.T1X), c.t1x, 1e-12);
        EXPECT_NEAR(Copied(k.T1Y), c.t1y, 1e-12);
        EXPECT_NEAR(Copied(k.T2X), c.t2x, 1e-12);
        EXPECT_NEAR(Copied(k.T2Y), c.t2y, 1e-12);
        // The centre is at 0 and the radius is 2 in all the cases, so the upper picker is at 2
        // whether the segment is turned or not.
        EXPECT_EQ(Copied(k.SidePointsY[0]), 2);
        EXPECT_NEAR(Copied(k.SidePointsY[1]), c.chordPickerY, 1e-12);
        EXPECT_EQ(Copied(k.SidePointsX[1]), 0);
    }
}

TEST_F(CirclePartDialogs, SegmentRefusesBadValuesAndKeepsTheInput) {
    struct Case { Inputs inputs; bool byHeight; int message; const char* text; MsgDlgType type; };
    // Two of the cases have a zero in the chosen edit and a usable value in the other one. They
    // are refused all the same, because the dialog does not fall back on the value that was not
    // chosen.
    const Case kCases[] = {
        {{{"Ed_D", "2"}, {"Ed_C", "60"}, {"Ed_Dreh", "360.001"}}, false, 182,
         "\rThe self-angle of rotation of an object must be within the range from 0 to 360° !", MsgDlgType::Warning},
        {{{"Ed_D", "0"}, {"Ed_C", "60"}}, false, 168, "\rWith these input values no circle segment is defined !",
         MsgDlgType::Error},
        {{{"Ed_D", "2"}, {"Ed_E", "0"}, {"Ed_C", "60"}}, true, 168,
         "\rWith these input values no circle segment is defined !", MsgDlgType::Error},
        {{{"Ed_D", "2"}, {"Ed_E", "1"}, {"Ed_C", "0"}}, false, 168,
         "\rWith these input values no circle segment is defined !", MsgDlgType::Error},
        {{{"Ed_D", "2"}, {"Ed_E", "2.001"}}, true, 108, "\rHeight must be smaller than radius !", MsgDlgType::Warning},
        {{{"Ed_D", "2"}, {"Ed_C", "180.001"}}, false, 173, "\rThe segment angle may amount to a maximum of 180° !",
         MsgDlgType::Warning},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        test::MessageBoxScript boxes;
        Create(u"KRS", "Form155", [&](Form& f) {
            if (c.byHeight) static_cast<RadioButton*>(test::FindControl(f, "Rb_Hoehe"))->SetChecked(true);
            // Not touched by any case, so it must still read -3 as typed after the refusal.
            Fill(f, {{"Ed_B", "-3"}});
            Fill(f, c.inputs);
            test::Click(f, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text, c.text);
            EXPECT_EQ(boxes.Shown()[0].Type, c.type);
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_EQ(Shown(f, "Ed_B"), "-3");
            // The refusal must leave the choice between height and angle alone too; otherwise the
            // next OK would work from the other edit.
            EXPECT_EQ(Checked(f, "Rb_Hoehe"), c.byHeight);
            test::Click(f, "Btn_Abbruch");
        });
        EXPECT_TRUE(ObjectNames->isEmpty());
        // Neither the refused OK nor the cancel has made a record, and -1 stands for none.
        EXPECT_EQ(LastIndexKRS, -1);
    }
}

TEST_F(CirclePartDialogs, ClickingHeightOrAngleChoosesItAndAnEditShowsBoth) {
    Create(u"KRS", "Form155", [](Form& f) {
        test::Snapshot(f, QStringLiteral("Form155"));
        EXPECT_EQ(f.Caption(), "Circle segment");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "CG-0");
        // A click into an edit also chooses its radio button, so the user need not press the
        // button itself.
        test::Click(f, "Ed_E");
        EXPECT_TRUE(Checked(f, "Rb_Hoehe"));
        EXPECT_FALSE(Checked(f, "Rb_Winkel"));
        test::Click(f, "Ed_C");
        EXPECT_TRUE(Checked(f, "Rb_Winkel"));
        // Tab into the height does not choose it.
        QWidget* radius = test::FindControl(f, "Ed_D");
        radius->setFocus();
        // Tab moves the focus into the height and nothing more. If the focus alone made the
        // choice, walking through the form with the keyboard would change what defines the
        // segment.
        QTest::keyClick(radius, Qt::Key_Tab);
        EXPECT_EQ(f.focusWidget(), test::FindControl(f, "Ed_E"));
        EXPECT_TRUE(Checked(f, "Rb_Winkel"));
        // The angle is chosen again at this point and its edit was never filled, so without this
        // click OK would be refused for an angle of 0.
        test::Click(f, "Ed_E");
        Fill(f, {{"Ed_D", "2"}, {"Ed_E", "1"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_NEAR(Copied(ObjectsKRS[0].SegmentAngle), 120, 1e-9);
    Edit(u"KRS", LastIndexKRS, 0, "Form155", [](Form& f) {
        // How the segment was entered is not shown again: this one was made from its height, yet
        // the edit opens with the angle chosen and both values filled in.
        EXPECT_TRUE(Checked(f, "Rb_Winkel"));
        EXPECT_EQ(Shown(f, "Ed_C"), "120.000");
        EXPECT_EQ(Shown(f, "Ed_E"), "1.000");
        EXPECT_EQ(Shown(f, "Ed_D"), "2.000");
        test::Click(f, "Btn_Ok");
    });
    // OK now works from the angle of 120.000 that the form shows. That must not count as a change,
    // and the height must come out as 1 again.
    EXPECT_EQ(ObjectDataChanged, 0);
    EXPECT_NEAR(Copied(ObjectsKRS[0].SegmentHeight), 1, 1e-12);
}

TEST_F(CirclePartDialogs, EnterCyclesThroughTheDefiningEdits) {
    // The order is a vector because the rounds differ in length: the segment has one more edit
    // than the section and the arc.
    struct Case { QStringView kind; const char* form; std::vector<const char*> order; };
    const Case kCases[] = {
        {u"KRA", "Form150", {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_Dreh", "Ed_A"}},
        {u"KRB", "Form165", {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_Dreh", "Ed_A"}},
        {u"KRS", "Form155", {"Ed_A", "Ed_B", "Ed_D", "Ed_E", "Ed_C", "Ed_Dreh", "Ed_A"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        Create(c.kind, c.form, [&](Form& f) {
            // Written as i + 1 < size, since each step looks at the edit after it. The last entry
            // repeats the first and closes the round.
            for (std::size_t i = 0; i + 1 < c.order.size(); ++i) {
                QWidget* from = test::FindControl(f, c.order[i]);
                from->setFocus();
                QTest::keyClick(from, Qt::Key_Return);
                // In the segment dialog the height is a stop of its own on the way from radius to
                // angle, although the angle is the one chosen.
                EXPECT_EQ(f.focusWidget(), test::FindControl(f, c.order[i + 1])) << c.order[i];
            }
            EXPECT_EQ(f.ModalResult(), mrNone);
            test::Click(f, "Btn_Abbruch");
        });
        // Checked in each pass, so each of the three dialogs has to report its own cancel.
        EXPECT_EQ(ObjectDialogCancelled, 1);
    }
}

}  // namespace
}  // namespace kv
