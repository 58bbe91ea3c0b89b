// From the Vector algebra menu to the plane windows: a plane in each form,
// its details sheet, an undefined plane, two planes through the chooser with
// their result box, and the planes and their line probed in the 3D picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/space-parts/LineClip.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlanePair.h"
#include "topics/planes/TwoPlanesWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlanesNormalNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "topics/planes/PlaneIntersectionResultWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Object colours that nothing else of the picture uses.
constexpr TColor kMagenta = 0xFF00FF, kYellow = 0x00FFFF, kAqua = 0xFFFF00;

// Polls `done` until it holds or `ms` milliseconds have passed. QTest::qWait runs the event loop
// between the polls, so timers and paint events go on while the test waits. The last call of
// `done` decides the result, so a condition that comes true during the final wait still counts.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

// The pixel of a topic point in the unturned picture: engine point
// (y, z, -x) * scale * 80, seen from the distance 1000 around the centre.
QPoint PixelOf(double x, double y, double z) {
    // SceneScaleBase is read anew on each call, so a pixel is right for the scale in force at that
    // moment. After a change of the range the points have to be converted again, not kept.
    const double s = SceneScaleBase * 80;
    const double ex = y * s, ey = z * s, ez = -x * s;
    // The divisor makes near points spread out and far ones draw together. With x = 0 the factor
    // is 1; with x > 0, ez is negative and the factor exceeds 1, so the point (6, 3, 0) lands
    // further from the centre than (-6, 3, 0).
    const double f = 1000.0 / (1000.0 + ez);
    // Screen rows grow downwards, hence the minus before ey: a point with positive z appears above
    // the centre.
    return {ScreenCentreX + static_cast<int>(std::lround(ex * f)), ScreenCentreY + static_cast<int>(std::lround(-ey * f))};
}

// Whether a pixel of the colour lies within `radius` pixels of p in the kept picture.
bool ColourNear(QPoint p, TColor colour, int radius = 2) {
    // The search runs on the bitmap behind the picture, so it needs a finished redraw. The square
    // around p absorbs rounding and line placement: radius 2 looks at 5 x 5 = 25 pixels.
    const QImage& image = SceneBackBitmap->Image();
    // A TColor carries red in its lowest byte, as kYellow = 0x00FFFF (red and green) shows, while
    // a QRgb has blue there. The conversion has to come before the comparison; the mask drops the
    // alpha byte on both sides.
    const QRgb wanted = ToQColor(colour).rgb() & 0xFFFFFF;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            // QImage::pixel needs a position inside the image, so the bounds are tested first. A
            // point that falls wholly outside the picture gives false.
            if (image.rect().contains(q) && (image.pixel(q) & 0xFFFFFF) == wanted) return true;
        }
    return false;
}

// Types into the masked edits and leaves each, which aligns its number.
void SetEdits(Form& form, std::initializer_list<std::pair<const char*, const char*>> values) {
    // The fields are filled in the order of the list. ASSERT_NE returns from this helper alone: an
    // unknown field name records a failure and skips the remaining values, but the calling test
    // carries on.
    for (const auto& [name, text] : values) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        AlignMaskEditNumbers({edit});
    }
}

// Fixture for the walks that begin in the main window. The colours of the picture go through
// GraphIni, so a test that probes pixels calls WriteColours before it opens the window that leads
// to the picture.
class PlaneWindowsRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void WriteColours(const QString& section, TColor c1, TColor c2, TColor c3) {
        // The colours are stored as decimal text: kMagenta, 0xFF00FF, is written as 16711935.
        GraphIni->WriteString(section, QStringLiteral("ObjektColor1"), QString::number(c1));
        GraphIni->WriteString(section, QStringLiteral("ObjektColor2"), QString::number(c2));
        GraphIni->WriteString(section, QStringLiteral("ObjektColor3"), QString::number(c3));
        GraphIni->WriteString(section, QStringLiteral("Raster"), QStringLiteral("0"));
        GraphIni->WriteString(section, QStringLiteral("HA"), QStringLiteral("0"));
    }
};

// The plane through (1, 2, 3) with the normal (2, -1, 4) has the right side 2*1 - 1*2 + 4*3 = 12.
// It meets the x axis at 12 / 2 = 6, its normal has the length sqrt(4 + 1 + 16) = 4.583, and its
// distance from the origin is 12 / 4.583 = 2.619.
TEST_F(PlaneWindowsRoad, NormalFormDetailsSheetShowsEveryRepresentation) {
    test::ModalScript modal;
    // The captions are copied out while the sheet is open, because both windows are gone by the
    // time they are compared.
    QString formula, sx, x2, norm, ursprung;
    modal.Expect(QStringLiteral("Form56"), [&](Form& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Operations with planes in N-Form"));
        SetEdits(form, {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "2"}, {"Ed_5", "-1"}, {"Ed_6", "4"}});
        test::Snapshot(form, QStringLiteral("normal-form-window"));
        test::Click(form, "Btn_Sonstiges");
        test::Click(form, "Btn_Fertig");
    });
    modal.Expect(QStringLiteral("Form65"), [&](Form& sheet) {
        EXPECT_EQ(sheet.Caption(), QStringLiteral("Details of plane"));
        formula = test::Caption(sheet, "Lbl_Formel");
        sx = test::Caption(sheet, "Lbl_SX");
        x2 = test::Caption(sheet, "Lbl_X2");
        norm = test::Caption(sheet, "Lbl_Betrag_Norm");
        ursprung = test::Caption(sheet, "Lbl_Ursprung");
        test::Snapshot(sheet, QStringLiteral("details-normal-form"));
        QTest::keyClick(&sheet, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_EbeneN");
    // The windows are destroyed through deferred deletion. Their global pointers can be expected
    // to be null after this call, not directly after the modal run.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(formula, QStringLiteral("2.000 * X -1.000 * Y + 4.000 * Z  = 12.000"));
    EXPECT_EQ(sx, QStringLiteral("(6.000/0.000/0.000)"));
    EXPECT_EQ(x2, QStringLiteral("0.500"));
    EXPECT_EQ(norm, QStringLiteral("4.583"));
    EXPECT_EQ(ursprung, QStringLiteral("d = 2.619"));
    EXPECT_EQ(gPlaneNormalWindow, nullptr);
    EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PlaneWindowsRoad, UndefinedPlanesAreRefusedWithMessage61) {
    // Each case leaves the plane without a normal: a normal of zeros, coefficients 0, 0, 0 with
    // the right side 7, points on one line, or directions that are multiples of each other. For
    // the last, (1, 2, 3) x (2, 4, 6) = (2*6 - 3*4, 3*2 - 1*6, 1*4 - 2*2) = (0, 0, 0).
    const struct {
        const char* item;
        const char* form;
        std::initializer_list<std::pair<const char*, const char*>> edits;
        const char* button;
    } cases[] = {
        {"M_EbeneN", "Form56", {{"Ed_1", "5"}, {"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", "0"}}, "Btn_Sonstiges"},
        {"M_EbeneKoord", "Form64", {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "7"}}, "Btn_Graph"},
        {"M_Ebene3P", "Form48", {{"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "1"}, {"Ed_7", "2"}, {"Ed_8", "2"}, {"Ed_9", "2"}},
         "Btn_Sonstiges"},
        {"M_EbenePD", "Form47", {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "2"}, {"Ed_8", "4"}, {"Ed_9", "6"}},
         "Btn_Graph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // A message script of its own per case, so that the count of one box below belongs to this
        // case and not to the earlier ones.
        test::MessageBoxScript shown;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            SetEdits(form, c.edits);
            test::Click(form, c.button);
            // The refusal leaves the input window open, so the handler closes it itself; otherwise
            // the modal call would not come back.
            form.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].CatalogueIndex, 61);
        EXPECT_EQ(shown.Shown()[0].Text.trimmed(), QStringLiteral("With these input values no plane is defined !"));
        // A refused plane must not leave a details sheet behind either, not even a hidden one.
        EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    }
}

// The plane is 0*x + 1*y + 0*z = 3, which runs parallel to the x and z axes. In the unturned
// picture it is seen almost edge-on, to the right of the centre, so the places of its edges are
// easy to work out.
TEST_F(PlaneWindowsRoad, CoordinateFormPlaneIsProbedInThePicture) {
    WriteColours(QStringLiteral("Ebene_Einf"), kMagenta, kYellow, kAqua);
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form64"), [&](Form& form) {
        SetEdits(form, {{"Ed_1", "0"}, {"Ed_2", "1"}, {"Ed_3", "0"}, {"Ed_4", "3"}});
        test::Click(form, "Btn_Graph");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        // The picture is drawn from the event loop, not inside the click on Btn_Graph. Reading
        // pixels or scene values before both counters stand at 1 could meet a picture that is not
        // finished.
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        EXPECT_EQ(SceneKind, 25);
        EXPECT_EQ(SceneExtent, 6);
        EXPECT_NE(gPlaneDetailsWindow, nullptr);   // the sheet holds the legend's values while the picture shows
        // The right side comes first in this array, then the coefficients of x, y and z: y = 3 is
        // stored as {3, 0, 1, 0}.
        EXPECT_EQ(PlaneCoordForm, (std::array<double, 4>{3, 0, 1, 0}));
        EXPECT_TRUE(gView3DPictureWindow->Caption().startsWith(QStringLiteral("3D-Vector graphics - Plane in space   -6.000")))
            << gView3DPictureWindow->Caption().toStdString();
        EXPECT_EQ(test::Caption(panel, "Label3"), QStringLiteral("Range:"));
        // the edges of the plane y = 3 in the cube of half edge 6
        for (const auto& p : {PixelOf(0, 3, 6), PixelOf(6, 3, 0), PixelOf(0, 3, -6), PixelOf(-6, 3, 0)})
            EXPECT_TRUE(ColourNear(p, kMagenta)) << p.x() << "," << p.y();
        // The counter-check: it shows that the hits on the four edge midpoints come from the plane
        // and not from magenta spread over the picture.
        EXPECT_FALSE(ColourNear(PixelOf(0, 0, 3), kMagenta));   // the plane y = 3 does not pass the z axis
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("plane-y-3"));
        // The range bar doubles the cube: the plane's edges move to half the distance.
        panel.findChild<ScrollBar*>(QStringLiteral("ScrollBar4"))->SetPosition(20);
        // Moving the bar takes the half edge from 6 to 12. The checks follow without a wait, so
        // they also rely on the picture being redrawn within SetPosition. PixelOf now works with
        // the new scale.
        EXPECT_EQ(SceneExtent, 12);
        EXPECT_EQ(ClippedPlaneX[0], 12);
        EXPECT_TRUE(ColourNear(PixelOf(0, 3, 12), kMagenta));
        panel.Close();
    });
    test::Trigger(*gMainWindow, "M_EbeneKoord");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    EXPECT_EQ(gPlaneCoordinateWindow, nullptr);
}

// Walks through the chooser by mouse. Choosing the third form and then the first again ends on two
// normal forms, which is why Form58 is the next window in the script.
TEST_F(PlaneWindowsRoad, ChooserOpensTwoPlanesWithTheirResultBox) {
    test::ModalScript modal;
    QStringList result;
    modal.Expect(QStringLiteral("Form53"), [&](Form& chooser) {
        auto& c = static_cast<TwoPlanesWindow&>(chooser);
        // The clicks go to the radio buttons themselves, so that the group has to update its index
        // as it does for a user. The button to go on must stay enabled after each change.
        QTest::mouseClick(c.Rg_Ebene2->Buttons(2), Qt::LeftButton);
        EXPECT_EQ(c.Rg_Ebene2->ItemIndex(), 2);
        EXPECT_TRUE(c.Btn_Weiter->Enabled());
        QTest::mouseClick(c.Rg_Ebene2->Buttons(0), Qt::LeftButton);
        test::Snapshot(chooser, QStringLiteral("chooser"));
        EXPECT_TRUE(c.Btn_Weiter->Enabled());
        test::Click(chooser, "Btn_Weiter");
        EXPECT_EQ(Panel(1), QStringLiteral(" Operations with two planes"));
        chooser.Close();
    });
    // The steps are registered in the order in which the windows come up: chooser, input window,
    // result box. The example itself starts the calculation, so no click on a button is needed
    // here.
    modal.Expect(QStringLiteral("Form58"), [&](Form& form) {
        test::Trigger(form, "Beispiel1");   // "Example &1 numerically"
        test::Snapshot(form, QStringLiteral("two-planes-window"));
        form.Close();
    });
    modal.Expect(QStringLiteral("Form66"), [&](Form& box) {
        for (const char* name : {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_Winkel"})
            result << test::Caption(box, name);
        test::Snapshot(box, QStringLiteral("result-box"));
        box.Close();
    });
    test::Trigger(*gMainWindow, "M_EbeneEbene");
    test::ProcessDeferredDeletes();
    // The example holds -4x + z = 6 and 2x - 4y + z = -3. With x = 0 they give z = 6 and y = 2.25;
    // the direction is (-4, 0, 1) x (2, -4, 1) = (4, 6, 16). The angle has the cosine -7 / sqrt(17
    // * 21), about -0.370, hence 111.745 degrees: it is the angle between the normals and is not
    // folded to the acute 68.255.
    EXPECT_EQ(result, (QStringList{"0.000", "2.250", "6.000", "4.000", "6.000", "16.000", "111.745 \u00B0"}));
    EXPECT_EQ(PlanesAngleText, QStringLiteral("111.745 \u00B0"));
    EXPECT_EQ(gPlanesNormalNormalWindow, nullptr);
    EXPECT_EQ(gPlaneIntersectionResultWindow, nullptr);
}

TEST_F(PlaneWindowsRoad, ParallelAndIdenticalPlanesAreReported) {
    // Ed_4 to Ed_6 hold the first normal, Ed_10 to Ed_12 the second, Ed_1 to Ed_3 and Ed_7 to Ed_9
    // the points. With 0 in the untouched fields the first case is x = 0 against x = 1. The second
    // has the normals (1, 2, 0) and (2, 4, 0) through the same point (1, 0, 0), which is one plane
    // entered twice.
    const struct {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> edits;
    } cases[] = {
        {"parallel (A, A)", {{"Ed_4", "1"}, {"Ed_10", "-3"}, {"Ed_7", "1"}}},
        {"identical (AB, AB)", {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_10", "2"}, {"Ed_11", "4"}, {"Ed_1", "1"}, {"Ed_7", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MessageBoxScript shown;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form58"), [&](Form& form) {
            SetEdits(form, c.edits);
            test::Click(form, "Btn_Berechnen");
            form.Close();
        });
        // The window is opened directly, without menu or chooser. The previous case has closed and
        // deleted it, so it is created afresh here and its fields start without the values of that
        // case.
        CreateFormIfNeeded(gPlanesNormalNormalWindow);
        ShowFormModal(gPlanesNormalNormalWindow, 1);
        test::ProcessDeferredDeletes();
        ASSERT_EQ(shown.Shown().size(), 1u);
        // Identical planes get the same message as parallel ones; there is no separate report for
        // them.
        EXPECT_EQ(shown.Shown()[0].CatalogueIndex, 94);
        EXPECT_EQ(shown.Shown()[0].Text.trimmed(), QStringLiteral("Planes are parallel !"));
    }
}

TEST_F(PlaneWindowsRoad, TwoPlanesAndTheirLineAreProbedInThePicture) {
    WriteColours(QStringLiteral("Ebene_Mehrf"), kMagenta, kYellow, kAqua);
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form58"), [&](Form& form) {
        // The same two planes as in the numerical example, typed by hand: normal (-4, 0, 1)
        // through (-2, 0, -2), and normal (2, -4, 1) through (1, 2, 3). The right sides are 8 - 2
        // = 6 and 2 - 8 + 3 = -3.
        SetEdits(form, {{"Ed_4", "-4"}, {"Ed_5", "0"}, {"Ed_6", "1"}, {"Ed_1", "-2"}, {"Ed_2", "0"}, {"Ed_3", "-2"},
                        {"Ed_10", "2"}, {"Ed_11", "-4"}, {"Ed_12", "1"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}});
        test::Click(form, "Chb_Werte");
        test::Click(form, "Btn_Graph");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        EXPECT_EQ(SceneKind, 29);
        EXPECT_EQ(SceneExtent, 30);
        EXPECT_EQ(AxisLabelRange, 30);
        EXPECT_EQ(PlanesIntersect, 1);
        // SceneLine keeps two points of the line and not a point with a direction: the second
        // triple is (0, 2.25, 6) + (4, 6, 16) = (4, 8.25, 22).
        EXPECT_EQ(SceneLine, (std::array<double, 6>{0, 2.25, 6, 4, 8.25, 22}));
        // The result box exists while the picture is open although the script expects no modal
        // Form66. It serves as a store of values here, with the angle to five decimals instead of
        // the three of the shown box.
        ASSERT_NE(gPlaneIntersectionResultWindow, nullptr);
        EXPECT_EQ(test::Caption(*gPlaneIntersectionResultWindow, "Lbl_Winkel"), QStringLiteral("111.74518 \u00B0"));
        // For a pair, the label with the 2 describes the second plane and the one without it the
        // first. These texts carry the coefficients without trailing zeros, unlike the sheet's
        // visible formula.
        EXPECT_EQ(gPlaneDetailsWindow->LabelText(QStringLiteral("Lbl_FormelGraph2")), QStringLiteral("2 * X -4 * Y + 1 * Z  = -3"));
        EXPECT_EQ(gPlaneDetailsWindow->LabelText(QStringLiteral("Lbl_FormelGraph")), QStringLiteral("-4 * X + 0 * Y + 1 * Z  = 6"));
        // the line: points of (0, 2.25, 6) + t (4, 6, 16) inside the cube
        for (double t : {-0.5, 0.0, 0.5})
            EXPECT_TRUE(ColourNear(PixelOf(4 * t, 2.25 + 6 * t, 6 + 16 * t), kAqua)) << t;
        // The point (0, -20, 6) lies far to the left of the line, so aqua there would mean that
        // the colour is used for something else as well.
        EXPECT_FALSE(ColourNear(PixelOf(0, -20, 6), kAqua));
        // a corner of each plane's cut with the cube
        EXPECT_TRUE(ColourNear(PixelOf(ClippedPlaneX[0], ClippedPlaneY[0], ClippedPlaneZ[0]), kMagenta));
        // The corners are taken from the clipping result and not worked out anew. The check is
        // therefore that each polygon is drawn where the clipping put it and in its own colour,
        // not that the clipping is right.
        EXPECT_TRUE(ColourNear(PixelOf(ClippedSecondPlaneX[1], ClippedSecondPlaneY[1], ClippedSecondPlaneZ[1]), kYellow));
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("two-planes"));
        panel.Close();
    });
    CreateFormIfNeeded(gPlanesNormalNormalWindow);
    ShowFormModal(gPlanesNormalNormalWindow, 1);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    EXPECT_EQ(gPlaneIntersectionResultWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PlaneWindowsRoad, GraphExampleOfEachOnePlaneWindow) {
    // Each window has its own scene kind, and its example fixes the half edge of the cube. The
    // numbers of the examples sit in the windows, so a change there has to be followed by the
    // extents in this table.
    const struct {
        const char* item;
        const char* form;
        int kind;
        double extent;
    } cases[] = {{"M_EbenePD", "Form47", 13, 7}, {"M_Ebene3P", "Form48", 17, 13}, {"M_EbeneN", "Form56", 21, 18},
                 {"M_EbeneKoord", "Form64", 25, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            test::Trigger(form, "Beispiel7");   // "Example &Graph"
            // The graph example ticks the box itself; the test does not click it.
            EXPECT_TRUE(test::FindControl(form, "Chb_Werte")->property("checked").toBool());
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            EXPECT_EQ(SceneKind, c.kind);
            EXPECT_EQ(SceneExtent, c.extent);
            EXPECT_EQ(AxisLabelRange, c.extent);
            // A corner of the cut lies on the surface of the cube, so at least one coordinate has
            // the size of the extent. The triple (0, 0, 0) can thus only be an entry that was not
            // filled.
            for (int k = 0; k < 4; ++k)   // four corners
                EXPECT_FALSE(ClippedPlaneX[k] == 0 && ClippedPlaneY[k] == 0 && ClippedPlaneZ[k] == 0) << k;
            if (c.kind == 17) {
                // The nine numbers are three points one after the other: k = 1 reads the entries 3
                // to 5, the point (-2, -5, 2). The marks are searched with radius 3 instead of the
                // usual 2.
                EXPECT_EQ(PlaneThreePoints, (std::array<double, 9>{1, 2, -2, -2, -5, 2, 4, -4, 0}));
                // the three points are marked
                for (int k = 0; k < 3; ++k)
                    EXPECT_TRUE(ColourNear(PixelOf(PlaneThreePoints[3 * k], PlaneThreePoints[3 * k + 1],
                                                   PlaneThreePoints[3 * k + 2]),
                                           Graph3DObjectColor1, 3))
                        << k;
            }
            test::Snapshot(*gView3DPictureWindow, QString::fromLatin1(c.form));
            panel.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    }
}

TEST_F(PlaneWindowsRoad, DetailsOfEitherPlaneOfAPair) {
    test::ModalScript modal;
    QString first, second, hiddenSecond;
    std::array<double, 4> coordForm{};
    modal.Expect(QStringLiteral("Form58"), [&](Form& form) {
        // QApplication::focusWidget reports a widget of the active window, so the form has to be
        // made active before the focus can be tested.
        QApplication::setActiveWindow(&form);
        auto* ed9 = test::FindControl(form, "Ed_9");
        ed9->setFocus();
        QTest::keyClick(ed9, Qt::Key_Return);   // the last edit of the tab order wraps to n1's x
        EXPECT_EQ(QApplication::focusWidget(), test::FindControl(form, "Ed_4"));
        // This entry fills in the example and opens the sheet of the first plane at once; the next
        // one opens the sheet of the second. That is why the script holds two steps for Form65,
        // used in this order.
        test::Trigger(form, "BesipielDetails1");   // example 1, details of plane P1
        test::Trigger(form, "DetailsEbene12");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form65"), [&](Form& sheet) {
        first = test::Caption(sheet, "Lbl_Formel");
        sheet.Close();
    });
    modal.Expect(QStringLiteral("Form65"), [&](Form& sheet) {
        second = test::Caption(sheet, "Lbl_Formel");
        // In a sheet for one plane the short formula stands in the label without a number, even
        // when that plane is the second of the pair.
        hiddenSecond = static_cast<PlaneDetailsWindow&>(sheet).LabelText(QStringLiteral("Lbl_FormelGraph"));
        // PlaneCoordForm is shared state that is written for whichever plane was described last,
        // so it is copied while the second sheet is open. The right side -3 comes first again.
        coordForm = PlaneCoordForm;
        sheet.Close();
    });
    CreateFormIfNeeded(gPlanesNormalNormalWindow);
    ShowFormModal(gPlanesNormalNormalWindow, 1);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(first, QStringLiteral("-4.000 * X + 0.000 * Y + 1.000 * Z  = 6.000"));
    EXPECT_EQ(second, QStringLiteral("2.000 * X -4.000 * Y + 1.000 * Z  = -3.000"));
    EXPECT_EQ(hiddenSecond, QStringLiteral("2 * X -4 * Y + 1 * Z  = -3"));
    EXPECT_EQ(coordForm, (std::array<double, 4>{-3, 2, -4, 1}));
    EXPECT_EQ(DetailsFirstPlane, 0);
}

TEST_F(PlaneWindowsRoad, GraphicalExampleShowsTheValuesInTheFixedColours) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form58"), [&](Form& form) {
        test::Trigger(form, "Beispiel2");   // "Example &1 graphically"
        EXPECT_TRUE(static_cast<PlanesNormalNormalWindow&>(form).Chb_Werte->Checked());
        form.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        // The graphical example switches the picture to its fixed colours. These checks read the
        // global settings while the picture is open, because two of them are reset when the
        // windows close.
        EXPECT_EQ(Graph3DFixedColors, 1);
        EXPECT_EQ(Graph3DShowFunctionTerm, 1);
        EXPECT_EQ(Graph3DPlaneHatched, 1);
        EXPECT_EQ(Graph3DObjectColor2, 0xC0C0C0);
        // With red in the lowest byte, 0xFF is pure red.
        EXPECT_EQ(Graph3DFrameFillColor, 0xFF);
        // the second plane is hatched in silver around the middle of its cut
        const QPoint centre = PixelOf((ClippedSecondPlaneX[0] + ClippedSecondPlaneX[2]) / 2,
                                      (ClippedSecondPlaneY[0] + ClippedSecondPlaneY[2]) / 2,
                                      (ClippedSecondPlaneZ[0] + ClippedSecondPlaneZ[2]) / 2);
        EXPECT_TRUE(ColourNear(centre, 0xC0C0C0, 6));
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("example-1-graphically"));
        panel.Close();
    });
    CreateFormIfNeeded(gPlanesNormalNormalWindow);
    ShowFormModal(gPlanesNormalNormalWindow, 1);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(Graph3DFixedColors, 0);   // the 3D window clears it when it closes
    EXPECT_EQ(Graph3DShowFunctionTerm, 0);   // and the two-plane window when it closes
}

}  // namespace
}  // namespace kv
