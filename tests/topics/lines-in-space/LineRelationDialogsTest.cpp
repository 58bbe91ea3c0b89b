// The relation dialogs of a straight line beside a plane: from the plane
// windows through the dialog to the 3D window, the results of every plane
// form, input in steps of 0.1 that an exact zero test misjudges, and bad
// input in every field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "app/TopicRegistry.h"
#include "core/forms/NumberFields.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LinePairScene.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/SceneTopics.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Polls the condition while Qt's event loop runs in slices of 5 ms, so timers, repaints and posted
// events that the condition waits for can be handled. A timeout is not a test failure here: the
// result comes back as a bool, and a caller that depends on it has to assert it itself.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // The condition is evaluated once more instead of returning false on expiry, so a change that
    // arrives during the last slice still counts.
    return done();
}

// The pixel of a topic point in the unturned picture (as the plane windows' tests).
QPoint PixelOf(double x, double y, double z) {
    // The topic's y axis runs to the right, z upwards and x towards the viewer, hence the minus
    // signs in ez and in the screen's y. For (1, 1, 2) this gives ex = s, ey = 2s, ez = -s and f =
    // 1000 / (1000 - s), so a point with positive x is magnified. The origin lands exactly on the
    // screen centre. SceneScaleBase belongs to the current scene, so call this once the scene is
    // built and before its range changes.
    const double s = SceneScaleBase * 80;
    const double ex = y * s, ey = z * s, ez = -x * s;
    const double f = 1000.0 / (1000.0 + ez);
    return {ScreenCentreX + static_cast<int>(std::lround(ex * f)), ScreenCentreY + static_cast<int>(std::lround(-ey * f))};
}

// Searches a square around p, 5 x 5 pixels with the default radius and 7 x 7 with radius 3,
// because rounding and line width can move a drawn pixel by a little. Pixels outside the picture
// are skipped. Both sides are masked to 24 bits, so the alpha byte has no say, but the colour
// itself must match exactly: a blended edge pixel does not count.
bool ColourNear(QPoint p, TColor colour, int radius = 2) {
    const QImage& image = SceneBackBitmap->Image();
    const QRgb wanted = ToQColor(colour).rgb() & 0xFFFFFF;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (image.rect().contains(q) && (image.pixel(q) & 0xFFFFFF) == wanted) return true;
        }
    return false;
}

// Types the texts in list order and runs AlignMaskEditNumbers on each field before the next one is
// filled. A field that does not exist ends this helper through ASSERT_NE. That leaves this
// function only, so the calling test goes on with the remaining fields untouched.
void SetEdits(Form& form, std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, text] : values) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        AlignMaskEditNumbers({edit});
    }
}

// The six result labels, row by row, joined by " | ".
std::string Results(const Form& dialog) {
    // The order of the names is the order of the expected lists in the tests. An empty label still
    // contributes its place between separators, so a text that turns up in the wrong row is
    // noticed, and a dialog without results gives five separators rather than an empty string.
    QStringList out;
    for (const char* name : {"Lbl_Links_Ergebnis", "Lbl_Ergebnis", "Lbl_Links_SP", "Lbl_SP", "Lbl_Links_SW", "Lbl_SW"})
        out << test::Caption(dialog, name);
    return out.join(QStringLiteral(" | ")).toStdString();
}

// Lets a modal dialog's activation run.
void Activated(Form& dialog) {
    // The result of the wait is dropped on purpose of the flow: after at most a second the test
    // goes on even if the platform did not make the dialog active. The further 10 ms let events
    // run that the activation itself has posted.
    dialog.activateWindow();
    WaitFor([&] { return QApplication::activeWindow() == &dialog; }, 1000);
    QTest::qWait(10);
}

// Must use the same separator as Results, since the tests compare the two strings directly.
std::string Joined(const QStringList& rows) { return rows.join(QStringLiteral(" | ")).toStdString(); }

using EditTexts = std::initializer_list<std::pair<const char*, const char*>>;

// A line the user types into the dialog a plane window opens.
struct TypedLineTask {
    // The field names in the line depend on the type: Ed_1 to Ed_6 for point and direction, Ed_4
    // to Ed_9 for two points. An initializer_list does not own its elements; their array lives as
    // long as the braced cases array it was written in, so a task must not be copied out and used
    // after that array is gone.
    const char* name;
    const char* button;   // Btn_SP: intersection, Btn_Abst_G_E: distance
    int type;             // 0 point-direction, 1 two points
    EditTexts line;
    QStringList results;
};

// Opens the plane window by its menu item, types the plane, opens the
// task's dialog, which starts empty, types the line and calculates: the six
// result labels.
std::string CalculatedBesidePlane(const char* menuItem, const char* planeForm, EditTexts plane,
                                  const TypedLineTask& task) {
    // The handlers are registered in the order in which the windows open, and before the menu item
    // is triggered, because control comes back from the trigger only after they have done their
    // work. They capture locals by reference, so the script must not outlive this function.
    test::ModalScript modal;
    std::string shown;
    modal.Expect(QString::fromLatin1(planeForm), [&](Form& form) {
        SetEdits(form, plane);
        // The cast holds because planeForm names one of the plane windows, which share
        // OnePlaneFrame. Rg_Form2 belongs to the intersection button and Rg_Form1 to the distance
        // button. The choice has to be made before the click, since it decides whether Form49 or
        // Form52 opens.
        auto& w = static_cast<OnePlaneFrame&>(form);
        (std::string(task.button) == "Btn_SP" ? w.Rg_Form2 : w.Rg_Form1)->SetItemIndex(task.type);
        EXPECT_TRUE(test::FindControl(form, task.button)->isEnabled());
        test::Snapshot(form, QString::fromLatin1(planeForm));
        test::Click(form, task.button);
        form.Close();
    });
    modal.Expect(QString::fromLatin1(task.type == 1 ? "Form49" : "Form52"), [&](Form& dialog) {
        Activated(dialog);
        EXPECT_EQ(Results(dialog), Joined({"", "", "", "", "", ""}));   // a fresh dialog starts empty
        SetEdits(dialog, task.line);
        test::Click(dialog, "Btn_Berechnen");
        // Read before the dialog closes, while its labels still exist. If the dialog does not
        // appear, shown stays empty and the caller's comparison fails, because even a blank result
        // contains separators.
        shown = Results(dialog);
        test::Snapshot(dialog, QString::fromLatin1(task.name));
        dialog.Close();
    });
    test::Trigger(*gMainWindow, menuItem);
    // Windows that were closed but wait for deletion go now. The callers run several tasks in a
    // loop, and the check that a fresh dialog starts empty needs a new dialog each time.
    test::ProcessDeferredDeletes();
    return shown;
}

// Some tests end by checking that the inherited message box record, boxes, stayed empty. Those
// that call a dialog's click handlers directly put a MessageBoxScript of their own in place for
// each case and read that one instead.
class LineRelationDialogs : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

// Each plane window's four line examples: the scene first, then the dialog with its results.
TEST_F(LineRelationDialogs, LineExamplesOfEveryPlaneWindowShowSceneAndResults) {
    // The relation numbers come in blocks of four for each plane window: distance to a
    // point-direction line, distance to a two-point line, then the intersection with each. For
    // Form47 these are 9, 10, 11 and 12. Odd numbers therefore belong to Form52 and even ones to
    // Form49. The kind ends in 1 for a distance and in 2 for an intersection. Form52 shows three
    // fixed decimals, as in 5.000, while Form49 shows up to five and drops trailing zeros, as in
    // 2.5.
    const struct {
        const char* item;   // the plane window's menu item
        const char* form;
        const char* example;
        const char* dialog;
        int relation, kind;
        double extent;      // 0: not checked (the distance tasks start from an earlier point)
        QStringList results;
    } cases[] = {
        {"M_EbenePD", "Form47", "Beispiel2", "Form52", 11, 162, 7,
         {"", "", "Intersection point IP : ", "(-2.318/0.273/-1.591)", "Intersection angle : ", "53.143 \u00B0"}},
        {"M_EbenePD", "Form47", "Beispiel4", "Form52", 9, 161, 0, {"Distance is : ", "d = 3.771", "", "", "", ""}},
        {"M_EbenePD", "Form47", "Beispiel3", "Form49", 12, 152, 7,
         {"", "", "Intersection point IP : ", "(1/1.77778/1.11111)", "Intersection angle : ", "71.56505 \u00B0"}},
        {"M_EbenePD", "Form47", "Beispiel5", "Form49", 10, 151, 0,
         {"", "Straight line and plane are not parallel !", "", "", "", ""}},
        {"M_Ebene3P", "Form48", "Beispiel2", "Form52", 19, 192, 7,
         {"", "", "Intersection point IP : ", "(-1.328/-0.328/-0.328)", "Intersection angle : ", "61.296 \u00B0"}},
        {"M_Ebene3P", "Form48", "Beispiel4", "Form52", 17, 191, 0,
         {"", "Straight line and plane are not parallel !", "", "", "", ""}},
        {"M_Ebene3P", "Form48", "Beispiel3", "Form49", 20, 202, 7,
         {"", "", "Intersection point IP : ", "(1/2/-2)", "Intersection angle : ", "27.81641 \u00B0"}},
        {"M_Ebene3P", "Form48", "Beispiel5", "Form49", 18, 201, 0, {"Distance is : ", "d = 0", "", "", "", ""}},
        {"M_EbeneN", "Form56", "Beispiel2", "Form52", 27, 232, 28,
         {"", "", "Intersection point IP : ", "(4.769/5.769/5.769)", "Intersection angle : ", "37.943 \u00B0"}},
        {"M_EbeneN", "Form56", "Beispiel4", "Form52", 25, 231, 0, {"Distance is : ", "d = 5.653", "", "", "", ""}},
        {"M_EbeneN", "Form56", "Beispiel3", "Form49", 28, 242, 28,
         {"", "", "Intersection point IP : ", "(-10.66667/11.66667/8.83333)", "Intersection angle : ", "9.43023 \u00B0"}},
        {"M_EbeneN", "Form56", "Beispiel5", "Form49", 26, 241, 0,
         {"", "Straight line and plane are not parallel !", "", "", "", ""}},
        {"M_EbeneKoord", "Form64", "Beispiel2", "Form52", 39, 272, 6,
         {"", "", "Intersection point IP : ", "(5.000/3.000/2.000)", "Intersection angle : ", "55.504 \u00B0"}},
        {"M_EbeneKoord", "Form64", "Beispiel4", "Form52", 37, 271, 0,
         {"", "Straight line and plane are not parallel !", "", "", "", ""}},
        {"M_EbeneKoord", "Form64", "Beispiel3", "Form49", 40, 282, 5,
         {"", "", "Intersection point IP : ", "(2.5/3/0.5)", "Intersection angle : ", "54.73561 \u00B0"}},
        {"M_EbeneKoord", "Form64", "Beispiel5", "Form49", 38, 281, 0, {"Distance is : ", "d = 2", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.example);
        test::ModalScript modal;
        std::string shown;
        bool rowsHidden = false;
        // The plane window is closed right after its example has been started; the picture and the
        // dialog are served by the two handlers that follow.
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            test::Trigger(form, c.example);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            // The scene values below are globals filled while the 3D window starts up, so they are
            // read once the rotation loop has begun and a redraw is reported as done.
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            EXPECT_EQ(RelationCase, c.relation);
            EXPECT_EQ(SceneKind, c.kind);
            if (c.extent != 0) {
                EXPECT_EQ(SceneExtent, c.extent);
                EXPECT_EQ(AxisLabelRange, c.extent);
            }
            // Whether the line meets the plane is taken from the expected text: row three holds a
            // point such as "(1/2/-2)" for an intersection and is empty for a distance task. The
            // two flags checked next are each other's opposite.
            const bool cut = c.results[3].startsWith(QLatin1Char('('));
            EXPECT_EQ(LinePlaneIntersects, cut ? 1 : 0);
            EXPECT_EQ(NoIntersectionPoint, cut ? 0 : 1);
            EXPECT_NE(gPlaneDetailsWindow, nullptr);   // the plane's legend values while the picture shows
            // the example look: white objects on the example background
            EXPECT_EQ(Graph3DObjectColor2, 0xFFFFFF);
            EXPECT_EQ(Graph3DFrameStyle, 3);
            // Corners of the plane's section with the scene cube lie on the faces of the cube,
            // which is centred on the origin. A corner at (0, 0, 0) would therefore be an entry
            // that was not filled.
            for (int k = 0; k < 4; ++k)
                EXPECT_FALSE(ClippedPlaneX[k] == 0 && ClippedPlaneY[k] == 0 && ClippedPlaneZ[k] == 0) << k;
            test::Snapshot(*gView3DPictureWindow, QString::fromLatin1(c.form) + QString::fromLatin1(c.example));
            panel.Close();
        });
        modal.Expect(QString::fromLatin1(c.dialog), [&](Form& dialog) {
            Activated(dialog);
            shown = Results(dialog);
            // In Qt isVisible() is also false while a parent window is hidden. The value says
            // something about the label itself only while the dialog is on screen, so it is taken
            // after the activation and before Close().
            rowsHidden = !test::FindControl(dialog, "Lbl_SP")->isVisible();
            dialog.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(shown, Joined(c.results));
        // In the example distance tasks of the point-direction dialog rows 2
        // and 3 are hidden. (The two-point dialog hides them while the example
        // flag is still set, which depends on whether the plane window was
        // activated in between; task 38 is left out for that.)
        if (c.relation != 38) {
            EXPECT_EQ(rowsHidden, c.relation == 9 || c.relation == 17 || c.relation == 25 || c.relation == 37);
        }
        // The next case opens the same kinds of window again. A window or an example mode left
        // over from this case would carry its state into that one, so the globals must be back at
        // null and 0 here.
        EXPECT_EQ(gPlaneLinePointDirectionWindow, nullptr);
        EXPECT_EQ(gPlaneLineTwoPointWindow, nullptr);
        EXPECT_EQ(gPlaneDetailsWindow, nullptr);
        EXPECT_EQ(PlaneExampleMode, 0);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// A user opens the dialog from "&Line", types a line in steps of 0.1 and sees
// the relation as it is, then its scene with the line and the point.
TEST_F(LineRelationDialogs, TenthStepLinesAreJudgedAsTheyAre) {
    // By hand, n . a = -15.99 + 51.25 - 35.26 = 0, although the products and their sum are not
    // exact in binary. For the distance, r1 - P = (-4.8, -0.1, 1.5), its product with n is 18.72 +
    // 0.41 + 6.45 = 25.58, and divided by |n| = sqrt(50.51) = 7.10704 this gives 3.59925.
    const TypedLineTask cases[] = {
        // n = (-3.9, -4.1, 4.3), a = (4.1, -12.5, -8.2): n . a is not 0 in binary; the distance is 3.59925
        {"parallel, distance", "Btn_Abst_G_E", 0,
         {{"Ed_1", "0.3"}, {"Ed_2", "2.3"}, {"Ed_3", "-3.2"}, {"Ed_4", "4.1"}, {"Ed_5", "-12.5"}, {"Ed_6", "-8.2"}},
         {"Distance is : ", "d = 3.599", "", "", "", ""}},
        {"parallel, no intersection", "Btn_SP", 0,
         {{"Ed_1", "0.3"}, {"Ed_2", "2.3"}, {"Ed_3", "-3.2"}, {"Ed_4", "4.1"}, {"Ed_5", "-12.5"}, {"Ed_6", "-8.2"}},
         {"", "No intersection point. Straight line and plane are parallel !", "", "", "", ""}},
        // the same line through two points: P2 - P1 is not exact in binary either
        {"parallel two-point line, distance", "Btn_Abst_G_E", 1,
         {{"Ed_4", "0.3"}, {"Ed_5", "2.3"}, {"Ed_6", "-3.2"}, {"Ed_7", "4.4"}, {"Ed_8", "-10.2"}, {"Ed_9", "-11.4"}},
         {"Distance is : ", "d = 3.59925", "", "", "", ""}},
        {"cutting two-point line", "Btn_SP", 1,
         {{"Ed_4", "0.1"}, {"Ed_5", "0.2"}, {"Ed_6", "0.3"}, {"Ed_7", "1.1"}, {"Ed_8", "0.2"}, {"Ed_9", "0.3"}},
         {"", "", "Intersection point IP : ", "(12.92564/0.2/0.3)", "Intersection angle : ", "33.28142 \u00B0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plane is given by the point P = (5.1, 2.4, -4.7) in Ed_1 to Ed_3 and the normal in
        // Ed_4 to Ed_6. The cutting line starts at (0.1, 0.2, 0.3) with direction (1, 0, 0), so
        // lambda = n . (P - P1) / n . a = -50.02 / -3.9 = 12.82564 and the point's x is 12.92564.
        // The sine of the angle is 3.9 / 7.10704, which gives 33.28 degrees.
        const std::string shown =
            CalculatedBesidePlane("M_EbeneN", "Form56",
                                  {{"Ed_1", "5.1"}, {"Ed_2", "2.4"}, {"Ed_3", "-4.7"}, {"Ed_4", "-3.9"},
                                   {"Ed_5", "-4.1"}, {"Ed_6", "4.3"}},
                                  c);
        EXPECT_EQ(shown, Joined(c.results));
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// The plane x + 2y + 3z = 4 (n = (1, 2, 3), through (4, 0, 0)) and lines
// through the origin: the distance task counts a line as parallel while
// |n . a| < 0.01 and gives the origin's distance 4 / sqrt(14) = 1.0690450; the
// intersection task keeps the exact relation and finds the far point.
TEST_F(LineRelationDialogs, CoordinateFormDistanceTakesANearlyParallelLineAsParallel) {
    // The limit applies to the plain product n . a, not to the sine of the angle. For a = (1, 1,
    // -1.004), dividing by |n| * |a| = 6.489 would turn 0.012 into 0.0018, which lies inside the
    // band, yet that line is expected to count as not parallel. Normalising the vectors first
    // would therefore change the outcome of the third case.
    const TypedLineTask cases[] = {
        // a = (1, 1, -1.002): n . a = -0.006
        {"inside the band", "Btn_Abst_G_E", 0,
         {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "-1.002"}},
         {"Distance is : ", "d = 1.069", "", "", "", ""}},
        {"inside the band, two points", "Btn_Abst_G_E", 1,
         {{"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", "0"}, {"Ed_7", "1"}, {"Ed_8", "1"}, {"Ed_9", "-1.002"}},
         {"Distance is : ", "d = 1.06904", "", "", "", ""}},
        // a = (1, 1, -1.004): n . a = -0.012
        {"beyond the band", "Btn_Abst_G_E", 0,
         {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "-1.004"}},
         {"", "Straight line and plane are not parallel !", "", "", "", ""}},
        // lambda = 4 / -0.006 = -666.667: the point (-666.667, -666.667, 668.000)
        {"the same line meets the plane", "Btn_SP", 0,
         {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "-1.002"}},
         {"", "", "Intersection point IP : ", "(-666.667/-666.667/668.000)", "Intersection angle : ", "0.053 \u00B0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ed_1 to Ed_3 take the coefficients of x, y and z, Ed_4 the right-hand side. Each case
        // opens the plane window anew, so the distance and the intersection of the same line are
        // judged independently of each other.
        const std::string shown =
            CalculatedBesidePlane("M_EbeneKoord", "Form64", {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "4"}}, c);
        EXPECT_EQ(shown, Joined(c.results));
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LineRelationDialogs, SceneShowsPlaneLineAndIntersectionPoint) {
    // The colours are written before a window opens, so that the scene picks them up. The texts
    // are decimal colour values: 16711935 is 0xFF00FF for the plane, 65535 is 0x00FFFF for the
    // line and 16776960 is 0xFFFF00 for the point. Three distinct colours let the pixel checks
    // below tell the three objects apart.
    GraphIni->WriteString(QStringLiteral("Ebene_Gerade"), QStringLiteral("ObjektColor1"), QStringLiteral("16711935"));
    GraphIni->WriteString(QStringLiteral("Ebene_Gerade"), QStringLiteral("ObjektColor2"), QStringLiteral("65535"));
    GraphIni->WriteString(QStringLiteral("Ebene_Gerade"), QStringLiteral("ObjektColor3"), QStringLiteral("16776960"));
    GraphIni->WriteString(QStringLiteral("Ebene_Gerade"), QStringLiteral("Raster"), QStringLiteral("0"));
    test::ModalScript modal;
    std::string shown;
    modal.Expect(QStringLiteral("Form64"), [&](Form& form) {
        SetEdits(form, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "1"}, {"Ed_4", "2"}});   // z = 2
        test::Click(form, "Btn_SP");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form52"), [&](Form& dialog) {
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Intersection point of straight line in P-D-Form and plane in Coordinate-Form"));
        SetEdits(dialog, {{"Ed_1", "1"}, {"Ed_2", "1"}, {"Ed_3", "0"}, {"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", "1"}});
        // Btn_Berechnen is not clicked here: the results read in the next line show that the graph
        // button calculates as well.
        test::Click(dialog, "Btn_Graph");
        shown = Results(dialog);   // the results stay after the 3D window
        dialog.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        EXPECT_EQ(SceneKind, 272);
        EXPECT_EQ(IntersectionPoint, (std::array<double, 3>{1, 1, 2}));
        // The second triple is the point r1 + a = (1, 1, 1), not the direction (0, 0, 1). The
        // values are whole numbers that binary holds exactly, so comparing for equality is fine
        // here and for the intersection point.
        EXPECT_EQ(SceneLine, (std::array<double, 6>{1, 1, 0, 1, 1, 1}));
        // n = (0, 0, 1), P = (0, 0, 2), r1 = (1, 1, 0), r1 + a = (1, 1, 1): E = 2, Trunc(2) + 1
        EXPECT_EQ(SceneExtent, 3);
        // the line x = y = 1 enters and leaves the cube at z = -3 and 3
        EXPECT_EQ(ClippedLine1.Z[0] * ClippedLine1.Z[1], -9);
        EXPECT_TRUE(ColourNear(PixelOf(1, 1, 2), 0xFFFF00, 3));   // the point
        // The cube reaches from -3 to 3, so this point lies on the line well inside it and clear
        // of the plane z = 2. By the same measure the next check, at x = 3, looks at the border of
        // the plane's section rather than its interior.
        EXPECT_TRUE(ColourNear(PixelOf(1, 1, -2), 0x00FFFF));     // the line below the plane
        EXPECT_TRUE(ColourNear(PixelOf(3, 0, 2), 0xFF00FF));      // an edge of the plane z = 2
        // The counter-check: below the plane, away from its section, the plane's colour must be
        // absent, or finding it at the edge would prove nothing.
        EXPECT_FALSE(ColourNear(PixelOf(0, 0, -2.5), 0xFF00FF));
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("line-plane-point"));
        // The range bar doubles the cube: line and plane are cut anew.
        panel.findChild<ScrollBar*>(QStringLiteral("ScrollBar4"))->SetPosition(20);
        // Read without waiting, so the new range and both cuts must be finished by the time
        // SetPosition returns. As with -9 before, the product -6 * 6 = -36 leaves open which end
        // of the line is stored first.
        EXPECT_EQ(SceneExtent, 6);
        EXPECT_EQ(ClippedLine1.Z[0] * ClippedLine1.Z[1], -36);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(ClippedPlaneZ[k], 2) << k;
            // The plane z = 2 leaves the doubled cube through its side faces, so at each corner at
            // least one of |x| and |y| must equal the new range of 6.
            EXPECT_EQ(std::max(std::fabs(ClippedPlaneX[k]), std::fabs(ClippedPlaneY[k])), 6) << k;
        }
        panel.Close();
    });
    test::Trigger(*gMainWindow, "M_EbeneKoord");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(shown, Joined({"", "", "Intersection point IP : ", "(1.000/1.000/2.000)", "Intersection angle : ",
                             "90.000 \u00B0"}));
    EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Empty, letters, a huge number and a zero line in each field of both dialogs.
TEST_F(LineRelationDialogs, BadInputInEveryFieldGivesAMessageAndNoNumberOutOfRange) {
    // The same index means the same role in both lists: 0 to 2 are the coordinates of the first
    // point, 3 to 5 those of the direction or of the second point. This lets one loop go through
    // both dialogs.
    const char* pd[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6"};
    const char* tp[] = {"Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"};
    for (bool two : {false, true}) {
        for (int field = 0; field < 6; ++field) {
            // The texts probe different limits. 1E4000 is far beyond the largest double, about
            // 1.8E308, and would become infinity if it were converted unchecked. The twenty nines
            // are an ordinary finite double near 1E20 but exceed a 64-bit integer. The empty text
            // and the letters hold no number.
            for (const char* text : {"", "abc", "1E4000", "99999999999999999999"}) {
                SCOPED_TRACE(testing::Message() << (two ? "Form49 " : "Form52 ") << field << " '" << text << "'");
                // Created anew in each pass, so a message seen below belongs to this one input and
                // not to an earlier field.
                test::MessageBoxScript messages;
                CreateFormIfNeeded(gPlaneNormalWindow);
                SetEdits(*gPlaneNormalWindow, {{"Ed_1", "1"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "1"}});
                // Relations 27 and 28 are the intersections with the plane held in
                // gPlaneNormalWindow. That window must exist with its fields filled, and the
                // relation must be set, before the handler runs, because no plane window opens the
                // dialog here.
                RelationCase = two ? 28 : 27;
                LineRelationDialog* dialog = nullptr;
                if (two) {
                    CreateFormIfNeeded(gPlaneLineTwoPointWindow);
                    dialog = gPlaneLineTwoPointWindow;
                } else {
                    CreateFormIfNeeded(gPlaneLinePointDirectionWindow);
                    dialog = gPlaneLinePointDirectionWindow;
                }
                // With the normal (1, 1, 1) these values give n . a = 10 for the direction (2, 3,
                // 5) and 4 for the two points, whose difference is (1, 1, 2). If one field counts
                // as 0, the product still differs from 0; the smallest cases are the second
                // point's y and z with 1 and -1. A point of intersection therefore exists in those
                // passes, and its absence must be explained by a message.
                SetEdits(*dialog, {{(two ? tp : pd)[0], "1"}, {(two ? tp : pd)[1], "2"}, {(two ? tp : pd)[2], "3"},
                                   {(two ? tp : pd)[3], "2"}, {(two ? tp : pd)[4], "3"}, {(two ? tp : pd)[5], "5"}});
                auto* edit = dialog->findChild<MaskEdit*>(QString::fromLatin1((two ? tp : pd)[field]));
                edit->SetText(QString::fromLatin1(text));
                // The handler is called directly on a dialog that runs no modal loop, so the
                // labels can be read as soon as it returns.
                dialog->Btn_BerechnenClick(dialog->Btn_Berechnen);
                const QString all = QString::fromStdString(Results(*dialog));
                EXPECT_FALSE(all.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << all.toStdString();
                EXPECT_FALSE(all.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << all.toStdString();
                // Either the mask kept the text a number and a result is shown, or a message says why not.
                const bool result = test::Caption(*dialog, "Lbl_SP").startsWith(QLatin1Char('('));
                EXPECT_TRUE(result || !messages.Shown().empty());
                // The windows are owned by the test here. The globals are set back to null by hand
                // so that no later pass meets a pointer to a deleted window; for the dialog that
                // was not created this changes nothing.
                delete dialog;
                gPlaneLinePointDirectionWindow = nullptr;
                gPlaneLineTwoPointWindow = nullptr;
                delete gPlaneNormalWindow;
                gPlaneNormalWindow = nullptr;
            }
        }
    }
}

// A line is undefined if its direction is the zero vector or its two points coincide. In the first
// case the last component is left blank, so a blank field must count as 0 here. The second uses
// (1.5, 2, 3) twice, which gives the difference (0, 0, 0).
TEST_F(LineRelationDialogs, UndefinedLineIsRefusedWithMessage60) {
    const struct {
        bool two;
        std::initializer_list<std::pair<const char*, const char*>> line;
    } cases[] = {
        {false, {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", ""}}},
        {true, {{"Ed_4", "1.5"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1.5"}, {"Ed_8", "2"}, {"Ed_9", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.two);
        test::MessageBoxScript messages;
        CreateFormIfNeeded(gPlanePointDirectionWindow);
        // The plane itself is valid: its directions (1, 1, 3) and (2, 1, 2) are not multiples of
        // each other. The refusal can then come only from the line.
        SetEdits(*gPlanePointDirectionWindow, {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "2"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "3"},
                           {"Ed_7", "2"}, {"Ed_8", "1"}, {"Ed_9", "2"}});
        RelationCase = c.two ? 10 : 9;
        LineRelationDialog* dialog = nullptr;
        if (c.two) {
            CreateFormIfNeeded(gPlaneLineTwoPointWindow);
            dialog = gPlaneLineTwoPointWindow;
        } else {
            CreateFormIfNeeded(gPlaneLinePointDirectionWindow);
            dialog = gPlaneLinePointDirectionWindow;
        }
        SetEdits(*dialog, c.line);
        // Kept to show that the graph button refuses the line before it touches the scene: a new
        // kind written ahead of the check would show up in the comparison below.
        const std::uint8_t kindBefore = static_cast<std::uint8_t>(SceneKind);
        dialog->Btn_GraphClick(dialog->Btn_Graph);
        // An ASSERT, because the next lines index the first message. The count of one also means
        // that the calculation and the graph step must not each report the same line.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].CatalogueIndex, 60);
        EXPECT_EQ(messages.Shown()[0].Text.trimmed(), QStringLiteral("With these input values no straight line is defined !"));
        EXPECT_EQ(static_cast<std::uint8_t>(SceneKind), kindBefore);   // no scene, no 3D window
        EXPECT_EQ(test::Caption(*dialog, "Lbl_Ergebnis"), QString());
        // Each form of the line has its own flag, so the one looked at has to match the dialog
        // that was used.
        EXPECT_EQ(c.two ? TwoPointLineValid : LineDirectionValid, 0);
        delete dialog;
        gPlaneLinePointDirectionWindow = nullptr;
        gPlaneLineTwoPointWindow = nullptr;
        delete gPlanePointDirectionWindow;
        gPlanePointDirectionWindow = nullptr;
    }
}

// Two lines: the first from the two-point line window, the second in the
// dialog; relations in steps of 0.1 that exact zero tests misjudge.
TEST_F(LineRelationDialogs, SecondLineThroughTwoPointsBesideTheFirstLine) {
    // In the first case both lines pass through (1, 2, 3); with the directions (-1, -5, 2) and (0,
    // -2, -1) the cosine is 8 / sqrt(150) = 0.6532, so 49.2169 degrees. In the skew case the
    // directions (-3, 4, 1) and (0, -2, 1) have the cross product (6, 3, 6) of length 9. Its
    // product with the offset (2, 3, -2) is 12 + 9 - 12 = 9, and 9 / 9 = 1.
    const struct {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> first, second;
        QStringList results;
    } cases[] = {
        {"meeting (worked example)",
         {{"Ed_4", "2"}, {"Ed_5", "7"}, {"Ed_6", "1"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}},
         {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "0"}, {"Ed_9", "2"}},
         {"", "", "Intersection point IP : ", "(1/2/3)", "Intersection angle : ", "49.2169 \u00B0"}},
        {"skew (worked example of the point-direction window, as two points)",
         {{"Ed_4", "-1"}, {"Ed_5", "-1"}, {"Ed_6", "3"}, {"Ed_7", "-4"}, {"Ed_8", "3"}, {"Ed_9", "4"}},
         {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "1"}, {"Ed_7", "1"}, {"Ed_8", "0"}, {"Ed_9", "2"}},
         {"Distance is : ", "d = 1", "", "Straight lines are skew. No intersection point !", "", ""}},
        // meeting in (0.3, 0.5, 0.7): the triple product is not 0 in binary
        {"meeting in tenths",
         {{"Ed_4", "0.1"}, {"Ed_5", "0.2"}, {"Ed_6", "0.3"}, {"Ed_7", "0.2"}, {"Ed_8", "0.35"}, {"Ed_9", "0.5"}},
         {{"Ed_4", "0.7"}, {"Ed_5", "0.3"}, {"Ed_6", "0.1"}, {"Ed_7", "-0.1"}, {"Ed_8", "0.7"}, {"Ed_9", "1.3"}},
         {"", "", "Intersection point IP : ", "(0.3/0.5/0.7)", "Intersection angle : ", "56.91239 \u00B0"}},
        // the same line through other points in tenths
        {"congruent in tenths",
         {{"Ed_4", "0.1"}, {"Ed_5", "0.2"}, {"Ed_6", "0.3"}, {"Ed_7", "0.4"}, {"Ed_8", "0.7"}, {"Ed_9", "1.1"}},
         {{"Ed_4", "0.7"}, {"Ed_5", "1.2"}, {"Ed_6", "1.9"}, {"Ed_7", "-0.2"}, {"Ed_8", "-0.3"}, {"Ed_9", "-0.5"}},
         {"Distance is : ", "d = 0", "", "Straight lines are congruent !", "", ""}},
        // parallel at distance 0.09530 in tenths
        {"parallel in tenths",
         {{"Ed_4", "0.1"}, {"Ed_5", "0.2"}, {"Ed_6", "0.3"}, {"Ed_7", "0.4"}, {"Ed_8", "0.7"}, {"Ed_9", "1.1"}},
         {{"Ed_4", "0.2"}, {"Ed_5", "0.2"}, {"Ed_6", "0.3"}, {"Ed_7", "0.8"}, {"Ed_8", "1.2"}, {"Ed_9", "1.9"}},
         {"Distance is : ", "d = 0.0953", "", "Straight lines are parallel. No intersection point !", "", ""}},
    };
    // The tenths by hand: the meeting pair reaches (0.3, 0.5, 0.7) at lambda = 2 on the first line
    // and 0.5 on the second. The congruent line starts at twice the direction (0.3, 0.5, 0.8) from
    // the first point and runs along -3 times it. The parallel line is shifted by (0.1, 0, 0),
    // which leaves 0.1 * sqrt(1 - 0.09 / 0.98) = 0.0953 across the direction.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MessageBoxScript messages;
        CreateFormIfNeeded(gLineTwoPointWindow);
        SetEdits(*gLineTwoPointWindow, c.first);
        // Relation 6 takes the first line from gLineTwoPointWindow, which must therefore exist and
        // be filled before the calculation. The dialog's caption is set by hand, since it is not
        // opened from the line window here.
        RelationCase = 6;
        CreateFormIfNeeded(gPlaneLineTwoPointWindow);
        gPlaneLineTwoPointWindow->SetCaption(QStringLiteral("Distance of 2 straight lines in 2-P-Form"));
        SetEdits(*gPlaneLineTwoPointWindow, c.second);
        gPlaneLineTwoPointWindow->Btn_BerechnenClick(gPlaneLineTwoPointWindow->Btn_Berechnen);
        EXPECT_EQ(Results(*gPlaneLineTwoPointWindow), Joined(c.results));
        EXPECT_TRUE(messages.Shown().empty());
        // Both windows are deleted and their globals cleared, so the next case begins with new
        // ones and no texts from this pair.
        delete gPlaneLineTwoPointWindow;
        gPlaneLineTwoPointWindow = nullptr;
        delete gLineTwoPointWindow;
        gLineTwoPointWindow = nullptr;
    }
}

// "Example - Second line in 2-P-Form" of both line windows: "2 P- Form" chosen,
// the scene of the two lines at once, then the dialog with its result. The feet of
// the perpendicular are the hand-computed ones: (1/3, -25/9, 23/9) and
// (1, -22/9, 29/9) for the skew pair at d = 1, (1/2/3) for the meeting pair.
TEST_F(LineRelationDialogs, SecondLineThroughTwoPointsFromTheLineWindowsExample) {
    // The feet can be checked against each other: their difference is (2/3, 1/3, 2/3), of length
    // 1, which is the expected distance. It also points along (6, 3, 6), the common perpendicular
    // of the skew pair. For the meeting pair both feet fall on the point of intersection.
    const struct {
        bool twoPoints;
        TSceneKind kind;
        int relation;
        double extent;
        Vec3 footFirst, footSecond;
        const char* caption;
        QStringList results;
    } cases[] = {
        {false, kSceneLineWithLinePointDirection, 4, 6, {1.0 / 3, -25.0 / 9, 23.0 / 9}, {1, -22.0 / 9, 29.0 / 9},
         "Distance of a line in P-D-Form and a line in 2-P-Form",
         {"Distance is : ", "d = 1", "", "Straight lines are skew. No intersection point !", "", ""}},
        {true, kSceneLineWithLineTwoPoints, 6, 9, {1, 2, 3}, {1, 2, 3}, "Distance of 2 straight lines in 2-P-Form",
         {"", "", "Intersection point IP : ", "(1/2/3)", "Intersection angle : ", "49.2169 \u00B0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twoPoints ? "two points" : "point and direction");
        test::ModalScript modal;
        // Counts the runs of the picture's handler. Its checks sit inside a callback, so without
        // the count a scene that did not open would leave them silently unexecuted.
        int scenes = 0;
        auto expectScene = [&](Form& form, std::size_t segments) {
            ++scenes;
            form.repaint();
            QApplication::processEvents();
            // The 3D window builds its scene on its first full redraw.
            WaitFor([&] { return LineDistanceSegments.size() == segments; }, 1500);
            EXPECT_EQ(SceneKind, c.kind);
            ASSERT_NE(SceneTopicOfKind(SceneKind), nullptr);
            EXPECT_EQ(SceneExtent, c.extent);
            // The feet mean something only if they were found, so this ends the handler before
            // they are compared. The tolerance of 1e-12 is needed because thirds and ninths have
            // no exact binary value.
            ASSERT_TRUE(SceneLineFeet.Found);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(SceneLineFeet.First[k], c.footFirst[static_cast<std::size_t>(k)], 1e-12);
                EXPECT_NEAR(SceneLineFeet.Second[k], c.footSecond[static_cast<std::size_t>(k)], 1e-12);
            }
            // The dialog's line P1 (1/y/z) lies in the plane x = 1: its clipped piece too.
            const ClippedLine& second = c.twoPoints ? ClippedLine2 : ClippedLine4;
            EXPECT_NEAR(second.X[0], 1, 1e-12);
            EXPECT_NEAR(second.X[1], 1, 1e-12);
            // The wait above gives up quietly after its time, so the number of segments is checked
            // here once more. It comes from the caller, which expects two here.
            EXPECT_EQ(LineDistanceSegments.size(), segments);
            form.Close();
        };
        modal.Expect(QString::fromLatin1(c.twoPoints ? "Form46" : "Form44"), [&](Form& form) {
            test::Trigger(form, "Beispiel31");
            auto& w = static_cast<LineFrame&>(form);
            // These states are what the example leaves behind once its trigger returns: the second
            // form is chosen and the window is still open. Escape then closes it.
            EXPECT_TRUE(w.Rg_Form->isEnabled());
            EXPECT_EQ(w.Rg_Form->ItemIndex(), 1);
            EXPECT_FALSE(w.Chb_Werte->Checked());
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            EXPECT_EQ(PlaneExampleMode, 1);
            expectScene(form, 2);
        });
        modal.Expect(QStringLiteral("Form49"), [&](Form& form) {
            Activated(form);
            auto& d = static_cast<PlaneLineTwoPointWindow&>(form);
            EXPECT_EQ(RelationCase, c.relation);
            EXPECT_EQ(d.Caption(), QString::fromLatin1(c.caption));
            EXPECT_EQ(Results(d), Joined(c.results));
            EXPECT_TRUE(d.Btn_Graph->isEnabled());
            EXPECT_TRUE(d.GroupBox4->isVisible());
            form.Close();
        });
        if (c.twoPoints) OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
        else OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
        test::ProcessDeferredDeletes();
        // The OpenTopic call above returns after the windows have closed, so these totals cover
        // the whole run: one scene, and three windows, namely the line window, the 3D window and
        // the dialog. The example flags must be down again, or a line typed later would be treated
        // as an example.
        EXPECT_EQ(scenes, 1);
        EXPECT_EQ(modal.Shown().size(), 3u);
        EXPECT_EQ(PlaneExampleMode, 0);
        EXPECT_EQ(ExampleRunning, 0);
        EXPECT_EQ(gPlaneLineTwoPointWindow, nullptr);
    }
}

// "&2. Line" with "2 P- Form" typed by hand: the dialog's relation in tenths
// that an exact zero test misjudges (meeting in (0.3/0.5/0.7)).
TEST_F(LineRelationDialogs, TwoPointFormChosenInThePointDirectionWindow) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
        // The first line starts at (0.1, 0.2, 0.3) with direction (0.1, 0.15, 0.2) and reaches
        // (0.3, 0.5, 0.7) at lambda = 2. The dialog's line has the direction (-0.8, 0.4, 1.2) and
        // gets there at 0.5.
        SetEdits(form, {{"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0.3"}, {"Ed_4", "0.1"}, {"Ed_5", "0.15"}, {"Ed_6", "0.2"}});
        static_cast<LineFrame&>(form).Rg_Form->SetItemIndex(1);
        test::Click(form, "Btn_Abst_G_G");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    modal.Expect(QStringLiteral("Form49"), [&](Form& form) {
        Activated(form);
        EXPECT_EQ(RelationCase, 4);
        SetEdits(form, {{"Ed_4", "0.7"}, {"Ed_5", "0.3"}, {"Ed_6", "0.1"}, {"Ed_7", "-0.1"}, {"Ed_8", "0.7"}, {"Ed_9", "1.3"}});
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(Results(form), Joined({"", "", "Intersection point IP : ", "(0.3/0.5/0.7)", "Intersection angle : ",
                                         "56.91239 \u00B0"}));
        test::Snapshot(form, QStringLiteral("second-line-through-two-points"));
        // "&Details" shows the dialog's line, not the window's; two equal points are no line.
        test::Trigger(form, "Details1");
        {
            // The script lives in an inner block, so it takes just the message for the two equal
            // points. The original second point is put back before the block ends, because the
            // graph button further down needs a defined line.
            test::MessageBoxScript messages;
            SetEdits(form, {{"Ed_7", "0.7"}, {"Ed_8", "0.3"}, {"Ed_9", "0.1"}});
            test::Trigger(form, "Details1");
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].CatalogueIndex, 60);
            SetEdits(form, {{"Ed_7", "-0.1"}, {"Ed_8", "0.7"}, {"Ed_9", "1.3"}});
        }
        EXPECT_TRUE(static_cast<PlaneLineTwoPointWindow&>(form).Btn_Graph->isEnabled());
        static_cast<PlaneLineTwoPointWindow&>(form).Chb_Hilfslinien->SetChecked(true);
        test::Click(form, "Btn_Graph");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form180"), [&](Form& form) {
        auto& sheet = static_cast<LineDetailsWindow&>(form);
        // 0.7 and 1.3 are the first x and the last z typed into the dialog. The line of the
        // calling window starts at x = 0.1 instead, so a sheet that took its values from there
        // would fail. Comparing just the beginning leaves the number of decimals open.
        EXPECT_TRUE(sheet.LabelText(QStringLiteral("Lbl_A_X")).startsWith(QStringLiteral("0.7")));
        EXPECT_TRUE(sheet.LabelText(QStringLiteral("Lbl_B_Z")).startsWith(QStringLiteral("1.3")));
        form.Close();
    });
    // With "Auxiliary line" the perpendicular is drawn: the lines meet, so its feet coincide.
    modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
        form.repaint();
        QApplication::processEvents();
        EXPECT_EQ(SceneKind, kSceneLineWithLinePointDirection);
        ASSERT_TRUE(SceneLineFeet.Found);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(SceneLineFeet.First[k], (std::array<double, 3>{0.3, 0.5, 0.7})[k], 1e-12);
            EXPECT_NEAR(SceneLineFeet.Second[k], (std::array<double, 3>{0.3, 0.5, 0.7})[k], 1e-12);
        }
        // Two segments for the lines and one for the perpendicular. The third is counted although
        // its two ends coincide; the example scene without the auxiliary line has two.
        EXPECT_EQ(LineDistanceSegments.size(), 3u);
        form.Close();
    });
    OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
    test::ProcessDeferredDeletes();
    // The line window, the dialog, one details sheet and the 3D window. A second sheet, opened in
    // spite of the equal points, would make it five.
    EXPECT_EQ(modal.Shown().size(), 4u);
}

// "Print preview" of the two relation dialogs, printed to PDF: the caller's
// object, the dialog's line and its result lines, with the title the caller's
// relation names; no label ever prints its own name.
TEST_F(LineRelationDialogs, SheetsPrintTheCallersObjectTheLineAndTheResults) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    // The label of an object stands on the middle of three printed rows, so its line of text
    // carries the y values. "Line s1: 7.000 2.000" holds the y of (2, 7, 1) and of (1, 2, 3).
    // "Line s2: 2.000 0.000" does the same for the line typed into the dialog.
    const struct {
        const char* name;
        const char* window;   // gLineTwoPointWindow: a second line; gPlaneNormalWindow: a plane
        const char* button;
        int type;             // the form chosen in the window
        const char* dialog;
        std::initializer_list<std::pair<const char*, const char*>> line;
        std::vector<const char*> expected;   // lines of the page, in order
    } cases[] = {
        {"two lines through two points, meeting", "Form46", "Btn_Abst_G_G", 1, "Form49",
         {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "0"}, {"Ed_9", "2"}},
         {"Distance of a line in 2P-form to a line in 2P-form", "Line s1: 7.000 2.000", "Line s2: 2.000 0.000",
          "Intersection point IP : (1/2/3)",
          "Intersection angle : 49.2169 \u00B0"}},
        {"point-direction line parallel to the plane", "Form56", "Btn_Abst_G_E", 0, "Form52",
         {{"Ed_1", "0.3"}, {"Ed_2", "2.3"}, {"Ed_3", "-3.2"}, {"Ed_4", "4.1"}, {"Ed_5", "-12.5"}, {"Ed_6", "-8.2"}},
         // the middle rows: the normal's y beside the point's, a's y beside r1's
         {"Distance of a line in PD-form to a plane in N-form", "Plane P: -4.100 2.400", "Line s: 2.300 -12.500",
          "Distance is : d = 3.599"}},
        {"two-point line cutting the plane", "Form56", "Btn_SP", 1, "Form49",
         {{"Ed_4", "0.1"}, {"Ed_5", "0.2"}, {"Ed_6", "0.3"}, {"Ed_7", "1.1"}, {"Ed_8", "0.2"}, {"Ed_9", "0.3"}},
         {"Intersection point of a line in 2P-form and a plane in N-form", "Plane P: -4.100 2.400", "Line s: 0.200 0.200",
          "Intersection point IP : (12.92564/0.2/0.3)", "Intersection angle : 33.28142 \u00B0"}},
        // 2x - 3y + z = 6 met by the x axis in (3/0/0)
        {"point-direction line cutting a plane in coordinate form", "Form64", "Btn_SP", 0, "Form52",
         {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "1"}, {"Ed_5", "0"}, {"Ed_6", "0"}},
         {"Intersection point of a line in PD-form and a plane in coord.-form",
          "Plane P: 2.000 * X -3.000 * Y +1.000 * Z = 6.000", "Intersection point IP : (3.000/0.000/0.000)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory and the PDF in it vanish at the end of each pass, so the pages have to be
        // read inside the loop body.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("relation.pdf"));
        test::PreviewShown shown;
        test::ModalScript modal;
        // The window's name decides how its fields are filled and which frame class it may be cast
        // to: Form46 is a LineFrame, the other two are OnePlaneFrames. Of these, Form64 takes four
        // coefficients and Form56 a point and a normal.
        const bool plane = std::string(c.window) != "Form46";
        const bool coordinate = std::string(c.window) == "Form64";
        modal.Expect(QString::fromLatin1(c.window), [&](Form& form) {
            if (plane) {
                if (coordinate) SetEdits(form, {{"Ed_1", "2"}, {"Ed_2", "-3"}, {"Ed_3", "1"}, {"Ed_4", "6"}});
                else
                    SetEdits(form, {{"Ed_1", "5.1"}, {"Ed_2", "2.4"}, {"Ed_3", "-4.7"}, {"Ed_4", "-3.9"},
                                    {"Ed_5", "-4.1"}, {"Ed_6", "4.3"}});
                auto& w = static_cast<OnePlaneFrame&>(form);
                (std::string(c.button) == "Btn_SP" ? w.Rg_Form2 : w.Rg_Form1)->SetItemIndex(c.type);
            } else {
                SetEdits(form, {{"Ed_4", "2"}, {"Ed_5", "7"}, {"Ed_6", "1"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}});
                static_cast<LineFrame&>(form).Rg_Form->SetItemIndex(c.type);
            }
            test::Click(form, c.button);
            form.Close();
        });
        modal.Expect(QString::fromLatin1(c.dialog), [&](Form& dialog) {
            Activated(dialog);
            SetEdits(dialog, c.line);
            test::Click(dialog, "Btn_Berechnen");
            // Printed after the calculation and while the dialog is still open, because the sheet
            // shows the dialog's line and the results found for it.
            shown = test::PrintPreviewToPdf([&] { test::Trigger(dialog, "Ausdrucken1"); }, pdf,
                                            QString::fromLatin1(c.name));
            dialog.Close();
        });
        if (coordinate) OpenTopic<PlaneCoordinateWindow, gPlaneCoordinateWindow>();
        else if (plane) test::Trigger(*gMainWindow, "M_EbeneN");
        else OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
        test::ProcessDeferredDeletes();
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
        const QStringList lines = test::PdfPageLines(pdf, 1);
        qsizetype at = 0;
        for (const char* line : c.expected) {
            // Searching on from the previous hit enforces the order of the expected lines, and
            // other lines may stand between them. The comparison covers a whole printed line, not
            // a part of it. A line that is missing gives -1, fails the check and leaves the
            // position alone, so the remaining ones are still looked for. The degree sign is two
            // bytes in the source text, hence fromUtf8 rather than fromLatin1.
            const qsizetype found = lines.indexOf(QString::fromUtf8(line), at);
            EXPECT_GE(found, at) << line << "\n" << lines.join(u'\n').toStdString();
            if (found >= 0) at = found;
        }
        for (const QString& line : lines) EXPECT_FALSE(line.contains(QStringLiteral("Lbl_"))) << line.toStdString();
    }
}

}  // namespace
}  // namespace kv
