// The ellipse and regular polygon dialogs driven through their entry points:
// the records, names and flags they leave, the refused inputs with their
// messages, and the edit mode, against hand-worked values.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "objects2d/dialogs/ObjectDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "platform/base/NumberText.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

using test::Copied;

using test::Fill;
using test::Inputs;
using test::Shown;

// Adds nothing to the base fixture; the tests pass the kind and form name themselves, ELL with
// Form147 and VIE with Form143.
class EllipsePolygonDialogs : public test::ObjectDialogFixture {};

// --- ellipse -------------------------------------------------------------------------

TEST_F(EllipsePolygonDialogs, FirstEllipseStoresTurnedAxisEndsAndPickers) {
    EXPECT_TRUE(HasObjectDialog(u"ELL"));
    Create(u"ELL", "Form147", [](Form& f) {
        test::Snapshot(f, QStringLiteral("ellipse"));
        EXPECT_EQ(f.Caption(), "Ellipse");
        EXPECT_EQ(Copied(f.HelpContext), 1990);
        EXPECT_EQ(test::Caption(f, "Lbl_Anz"), "0");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "E-0");
        // Centre (1;2), half axes 3 and 1, turned by 90 degrees, so that the longer axis ends up
        // vertical.
        Fill(f, {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "3"}, {"Ed_D", "1"}, {"Ed_Dreh", "90"}});
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexELL, 0);
    // One ellipse is stored but the container holds two records, so the number of objects must be
    // taken from LastIndexELL and not from size().
    EXPECT_EQ(ObjectsELL.size(), 2u);
    EXPECT_EQ(*ObjectNames, QStringList({"ELL-0"}));
    const TEllipse& e = ObjectsELL[0];
    EXPECT_EQ(Copied(e.HalfAxisA), 3);
    EXPECT_EQ(Copied(e.HalfAxisB), 1);
    EXPECT_EQ(Copied(e.RotationAngle), 90);
    EXPECT_EQ(Copied(e.FillColor), 0xFF0000);
    EXPECT_EQ(Copied(e.IsOriginObject), 1);
    EXPECT_EQ(e.OperationCode.Value(), "N");
    // The ellipse turns about its own centre, so the rotation point equals Ed_A and Ed_B.
    EXPECT_EQ(Copied(e.RotationPointX), 1);
    EXPECT_EQ(Copied(e.RotationPointY), 2);
    // P1 (1; -1), P2 (1; 5), P3 (0; 2), P4 (2; 2).
    const double vertices[4][2] = {{1, -1}, {1, 5}, {0, 2}, {2, 2}};
    // P1 and P2 are the ends of axis A, at centre minus and plus 3*(cos 90 ; sin 90), giving y = 2
    // - 3 = -1 and 2 + 3 = 5. P3 and P4 lie 1 to either side of the centre on axis B.
    const double stored[4][2] = {{e.Vertex1X, e.Vertex1Y}, {e.Vertex2X, e.Vertex2Y}, {e.Vertex3X, e.Vertex3Y},
                                 {e.Vertex4X, e.Vertex4Y}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(stored[i][0], vertices[i][0], 1e-5) << i;
        EXPECT_NEAR(stored[i][1], vertices[i][1], 1e-5) << i;
    }
    // Pickers: the centre, then P2, P3, P1, P4.
    EXPECT_EQ(Copied(e.MainPointX), 1);
    EXPECT_EQ(Copied(e.MainPointY), 2);
    // Not the order of the vertices above: the pickers go round the ellipse in quarter turns
    // starting at P2, so index 2 holds P1.
    const double pickers[4][2] = {{1, 5}, {0, 2}, {1, -1}, {2, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Copied(e.SidePointsX[i]), pickers[i][0], 1e-5) << i;
        EXPECT_NEAR(Copied(e.SidePointsY[i]), pickers[i][1], 1e-5) << i;
    }
    EXPECT_EQ(ObjectDataChanged, 1);
    EXPECT_EQ(ObjectsModified, 1);
}

TEST_F(EllipsePolygonDialogs, UnturnedEllipseKeepsItsAxisEndsOnTheAxes) {
    // The angle is left at its default. Axis A runs from -2 - 4 = -6 to -2 + 4 = 2 at y = 1, axis
    // B from 1.5 down to 0.5 at x = -2.
    Make(u"ELL", "Form147", {{"Ed_A", "-2"}, {"Ed_B", "1"}, {"Ed_C", "4"}, {"Ed_D", "0.5"}});
    const TEllipse& e = ObjectsELL[0];
    EXPECT_NEAR(Copied(e.Vertex1X), -6, 4e-6);
    EXPECT_NEAR(Copied(e.Vertex1Y), 1, 4e-6);
    EXPECT_NEAR(Copied(e.Vertex2X), 2, 4e-6);
    EXPECT_NEAR(Copied(e.Vertex2Y), 1, 4e-6);
    EXPECT_NEAR(Copied(e.Vertex3X), -2, 1e-12);
    EXPECT_NEAR(Copied(e.Vertex3Y), 1.5, 1e-12);
    EXPECT_NEAR(Copied(e.Vertex4Y), 0.5, 1e-12);
}

TEST_F(EllipsePolygonDialogs, EllipseAnglesAndAxesThatAreRefusedOrAccepted) {
    // The third row has zero axes as well as an angle above 360 and must report 182, so the angle
    // is tested before the axes. Exactly 360 is accepted, as are equal half axes. In accepted rows
    // type and text are not compared.
    const struct {
        const char* a;
        const char* b;
        const char* angle;
        int message;   // 0: accepted
        MsgDlgType type;
        QString text;
    } cases[] = {
        {"0", "2", "0", 170, MsgDlgType::Error, "\rWith these input values no ellipse is defined !"},
        {"3", "0", "0", 170, MsgDlgType::Error, "\rWith these input values no ellipse is defined !"},
        {"0", "0", "360.5", 182, MsgDlgType::Information,
         "\rThe self-angle of rotation of an object must be within the range from 0 to 360° !"},
        {"2", "2", "360", 0, MsgDlgType::Error, ""},
        {"2", "1", "-400", 0, MsgDlgType::Error, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ' ' << c.b << ' ' << c.angle);
        // An accepted row leaves an ellipse behind, so store and names are emptied before each
        // pass; otherwise a later refusal could not be told by the index -1.
        ClearObjectStore();
        ObjectNames->clear();
        test::MessageBoxScript boxes;
        Create(u"ELL", "Form147", [&](Form& f) {
            Fill(f, {{"Ed_C", c.a}, {"Ed_D", c.b}, {"Ed_Dreh", c.angle}});
            const QString typed = test::Caption(f, "Ed_Dreh");
            test::Click(f, "Btn_Ok");
            // Accepted input has already closed the dialog with OK, so the message checks and the
            // Cancel below apply to refusals alone. That no box appeared is checked after Create
            // returns.
            if (c.message == 0) return;
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text, c.text);
            EXPECT_EQ(boxes.Shown()[0].Type, c.type);
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_EQ(test::Caption(f, "Ed_Dreh"), typed);   // the input stays
            // A refusal leaves the dialog open, so the script has to end it itself.
            test::Click(f, "Btn_Abbruch");
        });
        if (c.message == 0) {
            EXPECT_TRUE(boxes.Shown().empty());
            ASSERT_EQ(LastIndexELL, 0);
            // The angle is stored as typed, without reduction to a single turn: -400 stays -400.
            EXPECT_EQ(Copied(ObjectsELL[0].RotationAngle), StrToFloat(QString::fromLatin1(c.angle)));
        } else {
            EXPECT_EQ(LastIndexELL, -1);
            EXPECT_TRUE(ObjectNames->isEmpty());
        }
    }
}

TEST_F(EllipsePolygonDialogs, EditingAnEllipseShowsItAndReportsDefiningChanges) {
    Make(u"ELL", "Form147", {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "3"}, {"Ed_D", "1"}, {"Ed_Dreh", "30"}});
    Edit(u"ELL", LastIndexELL, 0, "Form147", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_C"), "3.000");
        EXPECT_EQ(Shown(f, "Ed_Dreh"), "30.000");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "E-0");
        // The fill flag changes the look but not the shape, which is why ObjectDataChanged is
        // expected to be 0 after this OK.
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->SetChecked(true);
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectDataChanged, 0);
    EXPECT_EQ(Copied(ObjectsELL[0].Filled), 1);
    EXPECT_EQ(*ObjectNames, QStringList({"ELL-0"}));
    Edit(u"ELL", LastIndexELL, 0, "Form147", [](Form& f) {
        Fill(f, {{"Ed_Dreh", "45"}});
        test::Click(f, "Btn_Ok");
    });
    // The angle alone is enough to count as a defining change, although centre and half axes
    // stayed the same.
    EXPECT_EQ(ObjectDataChanged, 1);
    EXPECT_EQ(Copied(ObjectsELL[0].RotationAngle), 45);
    // Cancel puts the record back.
    Edit(u"ELL", LastIndexELL, 0, "Form147", [](Form& f) {
        Fill(f, {{"Ed_C", "9"}});
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->SetChecked(false);
        test::Click(f, "Btn_Abbruch");
    });
    EXPECT_EQ(ObjectDialogCancelled, 1);
    // Had Cancel kept the edits, the half axis would be 9 and the fill flag 0; both still have the
    // values of the earlier accepted edits.
    EXPECT_EQ(Copied(ObjectsELL[0].HalfAxisA), 3);
    EXPECT_EQ(Copied(ObjectsELL[0].Filled), 1);
}

// --- regular polygon ------------------------------------------------------------------

TEST_F(EllipsePolygonDialogs, FirstPolygonStoresCentreAndGrips) {
    EXPECT_TRUE(HasObjectDialog(u"VIE"));
    Create(u"VIE", "Form143", [](Form& f) {
        test::Snapshot(f, QStringLiteral("regular-polygon"));
        EXPECT_EQ(f.Caption(), "Regular polygon");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "PG-0");
        EXPECT_EQ(Shown(f, "Ed_Dreh"), "0.000");
        // Here Ed_C is the number of corners and Ed_D the circumradius, unlike the ellipse dialog,
        // where the two hold the half axes.
        Fill(f, {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "5"}, {"Ed_D", "3"}});
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Mittellinien"))->SetChecked(true);
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexVIE, 0);
    EXPECT_EQ(*ObjectNames, QStringList({"VIE-0"}));
    const TVieleck& p = ObjectsVIE[0];
    EXPECT_EQ(Copied(p.CornerCount), 5);
    EXPECT_EQ(Copied(p.Circumradius), 3);
    EXPECT_EQ(Copied(p.CentreCopyX), 1);
    EXPECT_EQ(Copied(p.CentreCopyY), 2);
    EXPECT_EQ(Copied(p.CentreLines), 1);
    EXPECT_EQ(Copied(p.MainPointX), 1);
    EXPECT_EQ(Copied(p.MainPointY), 2);
    // The grips are not corners: there are four of them for a pentagon. They lie one radius from
    // the centre along the axes, (1+3 ; 2), (1 ; 2+3), (1-3 ; 2) and (1 ; 2-3).
    const double grips[4][2] = {{4, 2}, {1, 5}, {-2, 2}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Copied(p.SidePointsX[i]), grips[i][0]) << i;
        EXPECT_EQ(Copied(p.SidePointsY[i]), grips[i][1]) << i;
    }
    EXPECT_EQ(ObjectsModified, 1);
}

TEST_F(EllipsePolygonDialogs, PolygonInputsThatAreRefusedOrAccepted) {
    const QString angleText = "\rThe self-angle of rotation of an object must be within the range from 0 to 360° !";
    const QString countText = "\rWith a number of points < 3 no polygon is defined !";
    const QString radiusText = "\rThe periphery radius of a polygon must be > 0 !";
    // Each of the first three rows breaks one rule. The fourth breaks all three, corner count,
    // radius and angle, and must still give the single message 182. The accepted rows cover the
    // smallest count, 3, together with the full 360 degrees, and the largest count of two digits.
    const struct {
        Inputs inputs;
        int message;   // 0: accepted
        QString text;
    } cases[] = {
        {{{"Ed_C", "2"}, {"Ed_D", "1"}}, 102, countText},
        {{{"Ed_D", "1"}}, 102, countText},                                   // no corner count
        {{{"Ed_C", "4"}, {"Ed_D", "0"}}, 166, radiusText},
        {{{"Ed_C", "2"}, {"Ed_D", "0"}, {"Ed_Dreh", "361"}}, 182, angleText},   // the angle is checked first
        {{{"Ed_C", "3"}, {"Ed_D", "1"}, {"Ed_Dreh", "360"}}, 0, {}},
        {{{"Ed_C", "99"}, {"Ed_D", "-2"}}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClearObjectStore();
        ObjectNames->clear();
        test::MessageBoxScript boxes;
        Create(u"VIE", "Form143", [&](Form& f) {
            Fill(f, c.inputs);
            // Taken from the control after Fill, so the later comparison is with what the edit
            // really showed.
            const QString typed = test::Caption(f, "Ed_C");
            test::Click(f, "Btn_Ok");
            if (c.message == 0) return;
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text, c.text);
            // Of the refusals in the table, the angle is reported as information, the corner count
            // and the radius as errors.
            EXPECT_EQ(boxes.Shown()[0].Type, c.message == 182 ? MsgDlgType::Information : MsgDlgType::Error);
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_EQ(test::Caption(f, "Ed_C"), typed);   // the input stays
            test::Click(f, "Btn_Abbruch");
        });
        // The store was emptied at the start of the pass, so an accepted polygon has index 0 and a
        // refused one leaves -1.
        EXPECT_EQ(LastIndexVIE, c.message == 0 ? 0 : -1);
        EXPECT_EQ(ObjectNames->size(), c.message == 0 ? 1 : 0);
    }
    // The last row was accepted and nothing is cleared after the loop, so its record can still be
    // read here; the radius keeps its sign.
    EXPECT_EQ(Copied(ObjectsVIE[0].CornerCount), 99);
    EXPECT_EQ(Copied(ObjectsVIE[0].Circumradius), -2);
}

TEST_F(EllipsePolygonDialogs, CornerCountTakesTwoDigitsAndEditShowsAWholeNumber) {
    Create(u"VIE", "Form143", [](Form& f) {
        auto* count = static_cast<MaskEdit*>(test::FindControl(f, "Ed_C"));
        count->setFocus();
        // Typing begins where the cursor stands, so it is put at the first position to leave room
        // for both digits.
        count->setCursorPosition(0);
        // Sent as single key presses so that the edit's own input limit acts as it does for a
        // user: the 3 finds no place and is dropped.
        QTest::keyClicks(count, QStringLiteral("123"));
        EXPECT_EQ(Trim(count->Text()), "12");
        // Ed_C is left out on purpose; the 12 stored below must come from the key presses.
        Fill(f, {{"Ed_D", "2"}, {"Ed_Dreh", "15"}});
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexVIE, 0);
    EXPECT_EQ(Copied(ObjectsVIE[0].CornerCount), 12);
    Edit(u"VIE", LastIndexVIE, 0, "Form143", [](Form& f) {
        // The corner count is shown without decimals, whereas the radius and the angle have three.
        EXPECT_EQ(Shown(f, "Ed_C"), "12");
        EXPECT_EQ(Shown(f, "Ed_D"), "2.000");
        EXPECT_EQ(Shown(f, "Ed_Dreh"), "15.000");
        test::Click(f, "Btn_Ok");
    });
    // The radius was typed as "2" and is now shown as "2.000"; accepting the dialog untouched must
    // not count as a change.
    EXPECT_EQ(ObjectDataChanged, 0);
}

TEST_F(EllipsePolygonDialogs, DerivedObjectsKeepAllFiveDefiningEditsLocked) {
    // Object 1 is the image of object 2; object 0 stays editable beside them.
    const struct {
        QStringView kind;
        const char* form;
        // A pointer, because the table is built before the objects exist; a copied index would
        // miss the three objects made in the loop.
        std::int32_t* lastIndex;
        Inputs inputs;
    } kinds[] = {
        {u"ELL", "Form147", &LastIndexELL, {{"Ed_C", "2"}, {"Ed_D", "1"}}},
        {u"VIE", "Form143", &LastIndexVIE, {{"Ed_C", "4"}, {"Ed_D", "1"}}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.form);
        // The objects are made with the mode off, and it is switched on only for the edits. The
        // reset also matters for the second kind, since the first pass leaves the mode at 1.
        AuxObjectsMode = 0;
        for (int i = 0; i < 3; ++i) Make(k.kind, k.form, k.inputs);
        ASSERT_EQ(*k.lastIndex, 2);
        // The link is written straight into the records: object 1 is marked as no original and
        // names object 2 as its parent.
        if (k.kind == u"ELL") {
            ObjectsELL[1].IsOriginObject = 0;
            ObjectsELL[1].ParentIndex = 2;
        } else {
            ObjectsVIE[1].IsOriginObject = 0;
            ObjectsVIE[1].ParentIndex = 2;
        }
        AuxObjectsMode = 1;
        // Object 1 is locked because it is derived, object 2 because object 1 depends on it.
        // Object 0 has no part in the link and shows that the lock does not spread to the whole
        // kind.
        for (const auto& [index, locked] : {std::pair{0, false}, {1, true}, {2, true}}) {
            SCOPED_TRACE(index);
            // The init capture is needed because a structured binding cannot portably be captured
            // by reference before C++20.
            Edit(k.kind, *k.lastIndex, index, k.form, [&, locked = locked](Form& f) {
                for (const char* edit : {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_Dreh"})
                    EXPECT_EQ(test::FindControl(f, edit)->isEnabled(), !locked) << edit;
                // Cancel leaves the records as they are, so the next index is opened with the same
                // link in place.
                test::Click(f, "Btn_Abbruch");
            });
        }
    }
    // The mode is a global that outlives this test body, so it is put back to 0.
    AuxObjectsMode = 0;
}

}  // namespace
}  // namespace kv
