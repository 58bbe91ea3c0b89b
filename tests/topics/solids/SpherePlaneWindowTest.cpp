// "Sphere - Plane" from the main menu: the three examples, the positions of
// plane and sphere, the messages, the plane details, the other plane forms,
// the scene in the 3D window and the printed sheet.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <array>
#include <functional>
#include <map>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/solids/SpherePlaneWindow.h"
#include "topics/solids/OtherPlaneFormsDialog.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

// Lets gtest print a QString in a failure message as readable text. It stands outside namespace kv
// because gtest finds it by argument-dependent lookup, in the namespace of QString. The attribute
// keeps the compiler quiet if no failing comparison needs it.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Polls a condition while the event loop runs, so timers and repaints can bring it about. The
// condition is called at least twice, even when it holds at once, and so must have no side
// effects.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // Asked once more after the loop: a condition that comes true during the last wait still
    // counts, although the deadline has passed.
    return done();
}

// A TColor has red in its lowest byte and blue in the third, the reverse of a QRgb, hence the
// shifts. Pure red gives 0x0000FF. The point must lie inside the picture, and SceneBackBitmap must
// exist, so this is for use while a 3D window is open.
TColor PictureAt(int x, int y) {
    const QRgb c = SceneBackBitmap->Image().pixel(x, y);
    return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// The fields are masked and may pad their numbers with blanks. Comparing without them lets a test
// write "0.000" whatever the alignment.
QString Shown(const MaskEdit* e) { return StripBlanks(e->Text()); }

// Drives the window as a user does, from the main menu. A test hands its steps to Open, which
// returns after the window has gone; message boxes are recorded in the inherited "boxes" and can
// be checked inside the steps or afterwards.
class SpherePlaneWindowTest : public test::MainWindowTest {
protected:
    // The base fixture is prepared first and the program started on top of it. Open needs the main
    // window that exists from then on.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window, runs `topic`, and the modal windows it opens in turn.
    void Open(const std::function<void(SpherePlaneWindow&)>& topic,
              std::vector<std::pair<QString, std::function<void(Form&)>>> modals = {}) {
        // The windows are modal, so the trigger below does not return until they are closed. What
        // is to happen in them must therefore be queued beforehand.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form101"), [&](Form& form) {
            topic(static_cast<SpherePlaneWindow&>(form));
            // The topic may have closed the window itself. The global pointer is null then, and
            // the form must not be closed a second time.
            if (gSpherePlaneWindow) form.Close();
        });
        // Queued after Form101 because they open while its topic is still running. The order of
        // the entries is the order in which the windows have to appear.
        for (auto& entry : modals) {
            // The function and the name are copied into the handler, which runs long after this
            // loop has moved past the entry.
            modal.Expect(entry.first, [run = entry.second, name = entry.first](Form& form) {
                if (name == QStringLiteral("Form42")) {
                    // The 3D window draws in its own loop. Waiting until that has started and one
                    // redraw is complete keeps the handler from reading scene data or pixels of a
                    // picture not yet drawn.
                    ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                }
                run(form);
                // A dialog left with OK or its closing button has already disappeared, so it is
                // closed here just when the handler left it open.
                if (form.isVisible()) form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_KugelEbene");
        // The window is deleted through a deferred delete event. No event loop is running here to
        // deliver it, so it is processed by hand before the pointer is checked.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpherePlaneWindow, nullptr);
    }

    // The lists must hold exactly 4, 6 and 3 texts: centre and squared radius, normal and point of
    // the plane, then the point P. The iterators advance without a bounds check, so a shorter list
    // would be read past its end. The function fills fields and calculates nothing; the caller
    // presses the button.
    static void SetInput(SpherePlaneWindow& w, std::initializer_list<const char*> sphere, std::initializer_list<const char*> plane,
                         std::initializer_list<const char*> point) {
        // Chosen first, so that the calculation takes the sphere from the four fields filled below
        // and not from four points left by an earlier example.
        w.Rb_Normal->SetChecked(true);
        const MaskEdit* const s[4] = {w.Ed_Norm_X, w.Ed_Norm_Y, w.Ed_Norm_Z, w.Ed_Norm_Rad};
        auto it = sphere.begin();
        // The array holds pointers to const, but the edits themselves are not const, so casting it
        // away for SetText is permitted.
        for (const MaskEdit* e : s) const_cast<MaskEdit*>(e)->SetText(QString::fromLatin1(*it++));
        it = plane.begin();
        // The order within PlaneEdits matters to the tests: entries 0 to 2 are the normal vector,
        // 3 to 5 the point in the plane.
        for (MaskEdit* e : w.PlaneEdits) e->SetText(QString::fromLatin1(*it++));
        it = point.begin();
        for (MaskEdit* e : {w.Ed_Pkt_X, w.Ed_Pkt_Y, w.Ed_Pkt_Z}) e->SetText(QString::fromLatin1(*it++));
    }
};

// The three examples run one after another in the same window, so they also show that an example
// clears what the one before it left: the form of the sphere, the circle's radius and the planes
// in A to D.
TEST_F(SpherePlaneWindowTest, ExamplesGiveFootCircleAndPlanes) {
    Open([](SpherePlaneWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Sphere - Plane"));
        // Example 1: centre (11/2, 25/6, 3/2), r squared 811/36, foot (35/18, 43/18, -5/18)
        test::Trigger(w, "Beispiell11");
        // The first example gives the sphere by four points. With it the checkbox becomes
        // available, and the planes in A to D have their labels.
        EXPECT_TRUE(w.Rb_Punkteform->Checked());
        EXPECT_TRUE(w.Chb_Kugel_Pkt->Enabled());
        EXPECT_EQ(w.EX->Text(), QStringLiteral("5.5"));
        // The squared radius calculated from the four points, 811/36, in fifteen significant
        // digits.
        EXPECT_EQ(w.ERAD->Text(), QStringLiteral("22.5277777777778"));
        EXPECT_EQ(test::Caption(w, "Lbl_Lot_Erg"), QStringLiteral("(1.94444/2.38889/-0.27778)"));
        // The squared distance is 18.962963, so the circle has the radius sqrt(22.527778 -
        // 18.962963) = sqrt(3.564815) = 1.88807.
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt_Erg"), QStringLiteral("1.88807"));
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Plane intersects the sphere"));
        EXPECT_EQ(test::Caption(w, "Lbl_Pol_Tang"), QStringLiteral("Polar"));
        // P is (1, 2, 2), so P - M = (-4.5, -2.1667, 0.5). Its product with M is -33.0278, and the
        // constant is 33.0278 - 22.5278 = 10.5.
        EXPECT_EQ(test::Caption(w, "Lbl_Punkt"), QStringLiteral("-4.500*X-2.167*Y+0.500*Z+10.500= 0"));
        EXPECT_EQ(test::Caption(w, "Lbl_Erg_Eb_1"), QStringLiteral("-2.500*X-3.167*Y+2.500*Z+0.667= 0"));
        EXPECT_EQ(test::Caption(w, "Lbl_Erg_Eb_2"), QStringLiteral("-3.500*X-3.167*Y-0.500*Z+10.667= 0"));
        EXPECT_EQ(test::Caption(w, "Lbl_Erg_Eb_3"), QStringLiteral("-4.500*X-0.167*Y+1.500*Z+0.667= 0"));
        EXPECT_EQ(test::Caption(w, "Lbl_Erg_Eb_4"), QStringLiteral("-3.500*X-3.167*Y+0.500*Z+9.167= 0"));
        EXPECT_TRUE(w.Lbl_Erg_Eb[3]->Visible());
        // The global keeps the foot at full precision for the scene, while the label above is
        // rounded to five decimals. Hence the far smaller tolerance.
        EXPECT_NEAR(PlaneFootPoint[0], 35.0 / 18, 1e-12);
        EXPECT_NEAR(PlaneFootPoint[2], -5.0 / 18, 1e-12);
        test::Snapshot(w, QStringLiteral("example1"));
        // Example 2: the plane z = 1 touches the sphere in (1, 1, 1)
        test::Trigger(w, "Beispiel21");
        EXPECT_TRUE(w.Rb_Normal->Checked());
        // A sphere given by centre and radius has no points A to D, so the option for them is
        // disabled and their labels disappear further down.
        EXPECT_FALSE(w.Chb_Kugel_Pkt->Enabled());
        EXPECT_EQ(test::Caption(w, "Lbl_Lot_Erg"), QStringLiteral("(1/1/1)"));
        // Touching leaves the value empty instead of showing a radius of 0.
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt_Erg"), QString());
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Plane touches the sphere"));
        EXPECT_EQ(test::Caption(w, "Lbl_Pol_Tang"), QStringLiteral("Polar"));
        EXPECT_EQ(test::Caption(w, "Lbl_Punkt"), QStringLiteral("5.000*X+1.000*Y+2.000*Z-7.000= 0"));
        EXPECT_FALSE(w.Lbl_Erg_Eb[0]->Visible());
        // Example 3: foot (-20/11, -42/11, -27/11), radius sqrt(282/11)
        test::Trigger(w, "Beispiel31");
        EXPECT_EQ(test::Caption(w, "Lbl_Lot_Erg"), QStringLiteral("(-1.81818/-3.81818/-2.45455)"));
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt_Erg"), QStringLiteral("5.06324"));
        EXPECT_EQ(test::Caption(w, "Lbl_Punkt"), QStringLiteral("1.000*X+3.000*Y+0.000*Z-23.000= 0"));
        EXPECT_EQ(w.ResultValid, 1);
    });
    // Checked after the window has closed, so it covers the whole run: no example may raise a
    // message.
    EXPECT_TRUE(boxes.Shown().empty());
}

// The rows are calculated in one window without a reset between them. A status or a visibility
// left over from the row before would show as a failure.
TEST_F(SpherePlaneWindowTest, PositionsOfPlaneAndSphere) {
    Open([](SpherePlaneWindow& w) {
        const struct {
            const char* name;
            // An initializer_list does not own its texts. The arrays behind these live as long as
            // "cases" itself, so a row must not be copied out and kept beyond it.
            std::initializer_list<const char*> sphere, plane, point;
            const char* status;
            // Concerns the label Lbl_Schnittkreis, which is visible for a touching plane too. A
            // plane that misses the sphere is what hides it.
            bool radiusShown;
            // Depends on P and the sphere alone, not on the plane. In the first row the plane
            // misses, yet P = (1, 0, 0) lies on the unit sphere and is tangential. In the second
            // the origin is sqrt 14 = 3.74 from the centre, beyond the radius 2.
            const char* pointKind;
        } cases[] = {
            {"misses", {"0", "0", "0", "1"}, {"0", "0", "1", "0", "0", "3"}, {"1", "0", "0"},
             "Plane does not cut the sphere", false, "Tangential"},
            {"through the centre", {"1", "2", "3", "4"}, {"1", "0", "0", "1", "0", "0"}, {"0", "0", "0"},
             "Plane intersects the sphere", true, "Polar"},
            {"touches in decimal steps", {"0.3", "0.1", "0.7", "0.01"}, {"0", "0", "1", "0", "0", "0.8"},
             {"0.3", "0.1", "0.8"}, "Plane touches the sphere", true, "Tangential"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SetInput(w, c.sphere, c.plane, c.point);
            test::Click(w, "Btn_Ebene_Berechnen");
            EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QString::fromLatin1(c.status));
            EXPECT_EQ(w.Lbl_Schnittkreis->Visible(), c.radiusShown);
            EXPECT_EQ(test::Caption(w, "Lbl_Pol_Tang"), QString::fromLatin1(c.pointKind));
            // The perpendicular foot belongs to the plane, not to the intersection, so it is shown
            // even when the plane misses the sphere.
            EXPECT_TRUE(w.Lbl_Lot_Erg->Visible());
        }
        // Reads what the last row of the loop left behind: the centre (0.3, 0.1, 0.7) dropped onto
        // z = 0.8. It has to stay directly after the loop.
        EXPECT_EQ(test::Caption(w, "Lbl_Lot_Erg"), QStringLiteral("(0.3/0.1/0.8)"));
        // no normal vector: the status in red, no foot point, no box
        SetInput(w, {"0", "0", "0", "1"}, {"0", "0", "0", "1", "1", "1"}, {"0", "0", "0"});
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Plane not defined"));
        EXPECT_FALSE(w.Lbl_Lot_Erg->Visible());
        // A missing normal vector is a status, not a failed calculation: the result stays valid. A
        // sphere of radius 0 is treated differently, with message 121 and ResultValid 0.
        EXPECT_EQ(w.ResultValid, 1);
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Whether the label shows red type: the pixels of its text.
bool ShowsRed(QWidget& label) {
    // Grabbing renders the widget as it is painted, so the colour the user sees is tested and not
    // a property that the painting might ignore.
    const QImage image = label.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // One clearly red pixel is enough. White fails on green and blue, black on red, and
            // the margins leave room for the blended edges of smoothed letters.
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) return true;
        }
    return false;
}

// P at the sphere's centre has no polar plane: the label of the plane says so
// in red, the point gets no kind, no box; the next point has its plane again.
TEST_F(SpherePlaneWindowTest, APointAtTheCentreHasNoPlane) {
    const QString none = QStringLiteral("No polar plane, P is the centre");
    Open([&](SpherePlaneWindow& w) {
        SetInput(w, {"1", "2", "3", "4"}, {"0", "0", "1", "0", "0", "0"}, {"1", "2", "3"});
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_EQ(test::Caption(w, "Lbl_Punkt"), none);
        // The label has to stay visible, because it now carries the message in place of the
        // equation.
        EXPECT_TRUE(w.Lbl_Punkt->isVisible());
        EXPECT_TRUE(ShowsRed(*w.Lbl_Punkt));
        EXPECT_FALSE(w.Lbl_Pol_Tang->isVisible());
        // the other results stand: the plane z = 0 lies 3 from the centre, beyond r = 2
        EXPECT_EQ(test::Caption(w, "Lbl_Lot_Erg"), QStringLiteral("(1/2/0)"));
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Plane does not cut the sphere"));
        test::Snapshot(w, QStringLiteral("point-at-centre"));
        // P (0, 0, 0): (-1, -2, -3) . (X - (1, 2, 3)) = 4, so -X - 2Y - 3Z + 10 = 0
        w.Ed_Pkt_X->SetText(QStringLiteral("0"));
        w.Ed_Pkt_Y->SetText(QStringLiteral("0"));
        w.Ed_Pkt_Z->SetText(QStringLiteral("0"));
        // The same window calculates again, which tests the way back: the red type must go and the
        // hidden kind must return.
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_EQ(test::Caption(w, "Lbl_Punkt"), QStringLiteral("-1.000*X-2.000*Y-3.000*Z+10.000= 0"));
        EXPECT_FALSE(ShowsRed(*w.Lbl_Punkt));
        EXPECT_TRUE(w.Lbl_Pol_Tang->isVisible());
        EXPECT_EQ(test::Caption(w, "Lbl_Pol_Tang"), QStringLiteral("Polar"));
        // Example 1's sphere has the centre (11/2, 25/6, 3/2): P typed as (5.5, 4.167, 1.5)
        test::Trigger(w, "Beispiell11");
        w.Ed_Pkt_X->SetText(QStringLiteral("5.5"));
        w.Ed_Pkt_Y->SetText(QStringLiteral("4.167"));
        w.Ed_Pkt_Z->SetText(QStringLiteral("1.5"));
        test::Click(w, "Btn_Ebene_Berechnen");
        // 4.167 - 25/6 = 0.00033 would show as 0.000, and the other two offsets are 0. The
        // equation would have no visible term, so the point counts as the centre.
        EXPECT_EQ(test::Caption(w, "Lbl_Punkt"), none);
        EXPECT_FALSE(w.Lbl_Pol_Tang->isVisible());
        // the tangent planes in A to D stay
        EXPECT_EQ(test::Caption(w, "Lbl_Erg_Eb_1"), QStringLiteral("-2.500*X-3.167*Y+2.500*Z+0.667= 0"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// What is reported by a box and what by a status text. The number of boxes is checked after each
// step, which shows that a step raises exactly one, and the assertions on that number protect the
// indexing that follows.
TEST_F(SpherePlaneWindowTest, UndefinedSphereAndPlaneAreReported) {
    Open([&](SpherePlaneWindow& w) {
        // The last number of the sphere is its squared radius, 0 here. Plane and point are valid,
        // so the message can come from the sphere alone.
        SetInput(w, {"1", "1", "1", "0"}, {"0", "0", "1", "0", "0", "0"}, {"0", "0", "0"});
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 121);
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("no sphere")));
        // Stays 0 after a refused calculation, and the labels of the results are hidden with it.
        EXPECT_EQ(w.ResultValid, 0);
        EXPECT_FALSE(w.Lbl_Punkt->Visible());
        test::Click(w, "Btn_Graph");   // opens no 3D window, only the message again
        ASSERT_EQ(boxes.Shown().size(), 2u);
        // Example 3's four points, all (0, 0, 0), in the four-point form
        test::Trigger(w, "Beispiel31");
        // Changing the form is enough to make the next calculation use the four points, although
        // the fields for centre and radius still hold the valid sphere of Example 3.
        w.Rb_Punkteform->SetChecked(true);
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 3u);
        EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 121);
        EXPECT_EQ(w.EX->Text(), QStringLiteral("0"));
        // The four-point calculation writes its result into the centre and radius fields as well:
        // Example 3 had put 33 here, and the failed calculation leaves 0.
        EXPECT_EQ(Shown(w.Ed_Norm_Rad), QStringLiteral("0.000"));
        // "Details of plane" without a normal vector
        SetInput(w, {"0", "0", "0", "1"}, {"0", "0", "0", "1", "1", "1"}, {"0", "0", "0"});
        // No Form65 is announced to Open, since the details sheet must not appear. The message
        // takes its place.
        test::Trigger(w, "DetailsEbene1");
        ASSERT_EQ(boxes.Shown().size(), 4u);
        EXPECT_EQ(boxes.Shown()[3].CatalogueIndex, 61);
        EXPECT_EQ(gPlaneDetailsWindow, nullptr);
        // Delete: the fields show zeros, the value labels are hidden, the status stays
        test::Trigger(w, "Beispiel31");
        // Deleting resets the input and hides the values but does not calculate, which is why no
        // further box is expected and the status below is still that of Example 3.
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(Shown(w.Ed_Norm_Rad), QStringLiteral("0.000"));
        EXPECT_FALSE(w.Lbl_Lot_Erg->Visible());
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Plane intersects the sphere"));
    });
}

TEST_F(SpherePlaneWindowTest, DetailsOfThePlane) {
    // Starts as false and is set by the handler alone, so the test also fails if the sheet never
    // opens.
    bool shown = false;
    Open([](SpherePlaneWindow& w) { test::Trigger(w, "BeispielDetailsEbene1"); },
         {{QStringLiteral("Form65"), [&](Form& sheet) { shown = &sheet == gPlaneDetailsWindow; }}});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.Shown().empty());
}

// The sheet shows the window's plane n . (X - r1) = 0: n from the first three
// plane edits, r1 from the second three. n = (0, 0, 2), r1 = (1, 2, 3):
// 2 Z = 6, the plane z = 3, 3 from the origin, meeting only the z-axis.
TEST_F(SpherePlaneWindowTest, DetailsOfThePlaneShowItsNormalAndItsPoint) {
    // The captions are copied while the sheet is open, since its labels are gone once Open
    // returns. Comparing one map at the end shows all differing entries in a single failure.
    std::map<QString, QString> shown;
    std::array<double, 4> coordForm{};
    Open(
        [](SpherePlaneWindow& w) {
            SetInput(w, {"0", "0", "0", "25"}, {"0", "0", "2", "1", "2", "3"}, {"0", "0", "9"});
            test::Click(w, "Btn_Ebene_Berechnen");   // aligns the typed numbers as leaving the fields does
            test::Trigger(w, "DetailsEbene1");
        },
        {{QStringLiteral("Form65"), [&](Form& sheet) {
              for (const char* name : {"Lbl_NX", "Lbl_NY", "Lbl_NZ", "Lbl_RX", "Lbl_RY", "Lbl_RZ", "Lbl_Formel",
                                       "Lbl_SX", "Lbl_SZ", "Lbl_Ursprung", "Lbl_NormZ", "Lbl_X1"})
                  shown[QString::fromLatin1(name)] = test::Caption(sheet, name).trimmed();
              // Read inside the handler, so that the values belong to the sheet being shown.
              coordForm = PlaneCoordForm;
          }}});
    EXPECT_TRUE(boxes.Shown().empty());
    const std::map<QString, QString> expected{
        {"Lbl_NX", "0.000"},       {"Lbl_NY", "0.000"},        {"Lbl_NZ", "2.000"},
        {"Lbl_RX", "X - 1.000"},   {"Lbl_RY", "Y - 2.000"},    {"Lbl_RZ", "Z - 3.000"},
        {"Lbl_Formel", "0.000 * X + 0.000 * Y + 2.000 * Z  = 6.000"},
        {"Lbl_SX", "No intersection point with x-axis"},       {"Lbl_SZ", "(0.000/0.000/3.000)"},
        {"Lbl_Ursprung", "d = 3.000"},                         {"Lbl_NormZ", "2.000"},
        {"Lbl_X1", "0.000"},
    };
    EXPECT_EQ(shown, expected);
    // The constant comes first, then the coefficients of X, Y and Z: 2 Z = 6 is {6, 0, 0, 2}.
    EXPECT_EQ(coordForm, (std::array<double, 4>{6, 0, 0, 2}));
}

// A plane entered in another form arrives as a normal vector and a point. Both are fixed only up
// to a choice, as multiples of the normal and other points give the same plane, so the rows pin
// down the choice the dialog makes. For 2 Y = 4 that is (0, -1, 0) with (0, 2, 0).
TEST_F(SpherePlaneWindowTest, OtherPlaneFormsFillThePlane) {
    const struct {
        const char* name;
        std::function<void(OtherPlaneFormsDialog&)> input;
        const char* normal[3];
        const char* point[3];
    } cases[] = {
        {"example 1", [](OtherPlaneFormsDialog& f) { test::Trigger(f, "Beispiell11"); }, {"-1.000", "4.000", "-1.000"},
         {"1.000", "2.000", "2.000"}},
        {"example 2", [](OtherPlaneFormsDialog& f) { test::Trigger(f, "Beispiel21"); }, {"-24.000", "8.000", "-4.000"},
         {"1.000", "2.000", "-7.000"}},
        {"example 3", [](OtherPlaneFormsDialog& f) { test::Trigger(f, "Beispiel31"); }, {"1.000", "0.000", "-1.000"},
         {"2.000", "0.000", "0.000"}},
        {"0 X + 2 Y + 0 Z = 4",
         [](OtherPlaneFormsDialog& f) {
             // SetText does not stand for typing, so the form is chosen explicitly. Otherwise OK
             // would evaluate whichever form was selected before.
             f.Rb_Koord->SetChecked(true);
             f.Ed_X->SetText(QStringLiteral("0"));
             f.Ed_Y->SetText(QStringLiteral("2"));
             f.Ed_Z->SetText(QStringLiteral("0"));
             f.Ed_Zahl->SetText(QStringLiteral("4"));
         },
         {"0.000", "-1.000", "0.000"}, {"0.000", "2.000", "0.000"}},
        {"2 X + 4 Y - 2 Z = 6",
         [](OtherPlaneFormsDialog& f) {
             // The normal is divided by the leading coefficient: (2, 4, -2) becomes (1, 2, -1).
             // The point is where the plane meets the x-axis, 6 / 2 = 3.
             f.Rb_Koord->SetChecked(true);
             f.Ed_X->SetText(QStringLiteral("2"));
             f.Ed_Y->SetText(QStringLiteral("4"));
             f.Ed_Z->SetText(QStringLiteral("-2"));
             f.Ed_Zahl->SetText(QStringLiteral("6"));
         },
         {"1.000", "2.000", "-1.000"}, {"3.000", "0.000", "0.000"}},
    };
    // Each row opens its own window from the main menu, so no field or chosen form carries over to
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open([&](SpherePlaneWindow& w) {
                 // The dialog is modal, so the handler given below has already run when this call
                 // returns, and the plane fields can be checked at once.
                 test::Click(w, "Btn_Andere");
                 for (std::size_t k = 0; k < 3; ++k) {
                     EXPECT_EQ(Shown(w.PlaneEdits[k]), QString::fromLatin1(c.normal[k]));
                     EXPECT_EQ(Shown(w.PlaneEdits[k + 3]), QString::fromLatin1(c.point[k]));
                 }
             },
             {{QStringLiteral("Form102"), [&](Form& form) {
                   auto& f = static_cast<OtherPlaneFormsDialog&>(form);
                   c.input(f);
                   test::Snapshot(f, QStringLiteral("other-forms"));
                   test::Click(f, "BtnOK");
                   // Read while the form still exists. A value of mrOk means the input was
                   // accepted and the plane is handed over.
                   EXPECT_EQ(f.ModalResult(), mrOk);
               }}});
    }
    EXPECT_TRUE(boxes.Shown().empty());
    // parallel directions and 0 X + 0 Y + 0 Z = 5: message 61, the window stays, the plane is unchanged
    Open([&](SpherePlaneWindow& w) {
             test::Trigger(w, "Beispiel21");
             test::Click(w, "Btn_Andere");
             // Example 2 has the normal (0, 0, 1). Its 1.000 still stands after two refused inputs
             // and the closing button, so a refused plane is not written back.
             EXPECT_EQ(Shown(w.PlaneEdits[2]), QStringLiteral("1.000"));
         },
         {{QStringLiteral("Form102"), [&](Form& form) {
               auto& f = static_cast<OtherPlaneFormsDialog&>(form);
               // The second direction is twice the first. Their vector product is (0, 0, 0), so
               // they span no plane.
               const char* ab[6] = {"1", "2", "3", "2", "4", "6"};
               // Entries 3 to 8 are the two directions, each with its three components in turn.
               for (std::size_t k = 0; k < 6; ++k) f.Edits[3 + k]->SetText(QString::fromLatin1(ab[k]));
               test::Click(f, "BtnOK");
               // 0 means that the dialog has not been answered: it stays open and the next input
               // can be tried in it.
               EXPECT_EQ(f.ModalResult(), 0);
               // The three coefficients are left at 0, so with the constant below the equation
               // reads 0 = 5.
               f.Rb_Koord->SetChecked(true);
               f.Ed_Zahl->SetText(QStringLiteral("5"));
               test::Click(f, "BtnOK");
               EXPECT_EQ(f.ModalResult(), 0);
               // Leaves the dialog without handing anything over.
               test::Click(f, "Btn_Fertig");
           }}});
    // One box for each refused OK. Closing the dialog adds none.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 61);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 61);
}

// The plane through (1000, 0, 0), (0, 2000, 0) and (0, 0, 500) typed into
// the 3-point form: u = P2 - P1 = (-1000, 2000, 0), v = P3 - P1 =
// (-1000, 0, 500), n = u x v = (2000 * 500 - 0 * 0, 0 * (-1000) - (-1000) *
// 500, (-1000) * 0 - 2000 * (-1000)) = (1000000, 500000, 2000000). The plane
// fields hold six places before the decimals, a sign among them: 500000
// stands, 1000000 and 2000000 do not. Those two fields are left empty with
// message 81, the sheet prints nothing for them, and Calculate refuses the
// empty fields instead of working with a plane of another normal. The same
// plane as 2 X + Y + 4 Z = 2000 (the coordinate form: n = (1, 1/2, 2), r1 =
// (1000, 0, 0)) fits the fields, which have their masks again; the foot of
// the origin is lambda n with lambda = (r1 . n) / (n . n) = 1000 / 5.25 =
// 190.47619: (190.47619, 95.2381, 380.95238).
TEST_F(SpherePlaneWindowTest, AnotherPlaneFormWhoseNormalTheFieldsCannotHold) {
    // Plain strings, so that a failure prints the six fields readably, with an empty one visible
    // as "".
    const auto planeShown = [](SpherePlaneWindow& w) {
        std::vector<std::string> shown;
        for (const MaskEdit* e : w.PlaneEdits) shown.push_back(Shown(e).toStdString());
        return shown;
    };
    // Prints the sheet into a capture instead of a preview and returns the texts of its first page
    // by label name. If two texts had the same name, the later one would win.
    const auto printedPlane = [](SpherePlaneWindow& w) {
        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        std::map<QString, std::string> printed;
        EXPECT_EQ(capture.documents.size(), 1u);
        // A missing document is already reported by the expectation above. Returning early keeps
        // the next line from indexing an empty list.
        if (capture.documents.empty()) return printed;
        for (const PlacedText& t : capture.documents[0].Pages[0].Texts) printed[t.Name] = t.Text.toStdString();
        return printed;
    };
    Open([&](SpherePlaneWindow& w) {
             // The squared radius is all that the sphere needs, as the centre stays at the origin.
             // The expected foot further down is therefore the foot of the origin.
             test::TypeInto(w, "Ed_Norm_Rad", QStringLiteral("1"));
             test::Click(w, "Btn_Andere");
             ASSERT_EQ(boxes.Shown().size(), 1u);
             EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 81);
             EXPECT_EQ(planeShown(w),
                       (std::vector<std::string>{"", "500000.000", "", "1000.000", "0.000", "0.000"}));
             std::map<QString, std::string> printed = printedPlane(w);
             // Indexing a map adds an empty text for an unknown name, so this holds both when the
             // label is printed empty and when it is not printed at all. The middle component
             // below shows that the row is on the sheet.
             EXPECT_EQ(printed[QStringLiteral("QRLabel42")], "");
             EXPECT_EQ(printed[QStringLiteral("QRLabel43")], "500000.000");
             EXPECT_EQ(printed[QStringLiteral("QRLabel113")], "");

             test::Click(w, "Btn_Ebene_Berechnen");
             ASSERT_EQ(boxes.Shown().size(), 2u);
             EXPECT_EQ(boxes.Shown()[1].Type, MsgDlgType::Error);
             // Message 81 came from filling the fields. The refusal to calculate with an empty
             // field is a different message, and telling them apart shows that the calculation
             // itself stopped.
             EXPECT_NE(boxes.Shown()[1].CatalogueIndex, 81);
             EXPECT_EQ(w.ResultValid, 0);
             // No earlier or partial result may remain beside the message, neither values nor a
             // status.
             for (const char* name : {"Lbl_Lot_Erg", "Lbl_Schnitt_Erg", "Lbl_Punkt", "Lbl_Schnitt"})
                 EXPECT_EQ(test::Caption(w, name), QString()) << name;
             printed = printedPlane(w);
             // The heading is still printed, with nothing after it.
             EXPECT_EQ(printed[QStringLiteral("QRLabel118")], "Perpendicular point: ");
             test::Click(w, "Btn_Graph");   // refused as Calculate is: no 3D window
             ASSERT_EQ(boxes.Shown().size(), 3u);
             EXPECT_NE(boxes.Shown()[2].CatalogueIndex, 81);

             // Opens the dialog again, now answered by the second Form102 handler with the
             // coordinate form.
             test::Click(w, "Btn_Andere");
             EXPECT_EQ(boxes.Shown().size(), 3u);
             EXPECT_EQ(planeShown(w),
                       (std::vector<std::string>{"1.000", "0.500", "2.000", "1000.000", "0.000", "0.000"}));
             // Two of these fields were emptied before. Having the right text is not enough:
             // without the mask, later input would not be aligned and limited as in the others.
             for (const MaskEdit* e : w.PlaneEdits) EXPECT_TRUE(e->IsMasked()) << e->objectName().toStdString();
             test::Click(w, "Btn_Ebene_Berechnen");
             EXPECT_EQ(boxes.Shown().size(), 3u);
             EXPECT_EQ(test::Caption(w, "Lbl_Lot_Erg"), QStringLiteral("(190.47619/95.2381/380.95238)"));
             // The plane lies 1000 / sqrt 5.25 = 436.4 from the origin, far beyond the radius 1.
             EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Plane does not cut the sphere"));
             printed = printedPlane(w);
             EXPECT_EQ(printed[QStringLiteral("QRLabel118")], "Perpendicular point: (190.47619/95.2381/380.95238)");
             EXPECT_EQ(printed[QStringLiteral("QRLabel42")], "1.000");
         },
         {{QStringLiteral("Form102"),
           [&](Form& f) {
               const char* points[9] = {"1000", "0", "0", "0", "2000", "0", "0", "0", "500"};
               for (int k = 0; k < 9; ++k) {
                   // The nine fields are numbered from 10 to 18, three for each point. The name is
                   // kept in a variable so that the pointer taken from it stays valid during the
                   // call.
                   const QByteArray name = "Ed_" + QByteArray::number(10 + k);
                   test::TypeInto(f, name.constData(), QString::fromLatin1(points[k]));
               }
               // Typing into a field of a form selects that form, which the test relies on instead
               // of setting the button itself.
               EXPECT_TRUE(static_cast<OtherPlaneFormsDialog&>(f).Rb_3P->Checked());
               test::Click(f, "BtnOK");
               EXPECT_EQ(f.ModalResult(), mrOk);
           }},
          {QStringLiteral("Form102"), [&](Form& f) {
               const char* names[4] = {"Ed_X", "Ed_Y", "Ed_Z", "Ed_Zahl"};
               const char* values[4] = {"2", "1", "4", "2000"};
               for (int k = 0; k < 4; ++k) test::TypeInto(f, names[k], QString::fromLatin1(values[k]));
               // The same holds for the coordinate form: its button is on after typing, so OK
               // evaluates these four numbers.
               EXPECT_TRUE(static_cast<OtherPlaneFormsDialog&>(f).Rb_Koord->Checked());
               test::Click(f, "BtnOK");
               EXPECT_EQ(f.ModalResult(), mrOk);
           }}});
}

// Checks the data handed to the 3D window rather than the drawing as a whole. The handler runs
// after the first complete redraw, as Open waits for it.
TEST_F(SpherePlaneWindowTest, SceneInTheThreeDWindow) {
    static constexpr TColor kWhite = 0xFFFFFF;
    Open([](SpherePlaneWindow& w) { test::Trigger(w, "Beispiel1graphisch1"); },
         {{QStringLiteral("Form42"), [](Form&) {
               // The details of the plane stand open beside the picture. They are not announced to
               // Open as a modal window, and they have to be gone once the 3D window is closed.
               EXPECT_NE(gPlaneDetailsWindow, nullptr);
               EXPECT_EQ(SceneKind, 103);
               // The scene stores the negated centre: 11/2 becomes -5.5.
               EXPECT_EQ(SpherePlaneSphere.NegX, -5.5);
               EXPECT_NEAR(SpherePlaneSphere.Radius, std::sqrt(811.0 / 36), 1e-12);
               // |5.5| + 4.746 + |1| = 11.25 on x: whole part of 12.25, plus one
               EXPECT_EQ(SceneExtent, 13);
               // The scene has its own copy of the foot point, at full precision like the one the
               // window keeps.
               EXPECT_NEAR(SpherePlaneFootPoint[1], 43.0 / 18, 1e-12);
               EXPECT_EQ(SpherePlanePoint[2], 2);
               EXPECT_EQ(Graph3DShowScaling, 1);
               EXPECT_EQ(Graph3DShowFunctionTerm, 1);
               // Asserted because the snapshot below dereferences the pointer.
               ASSERT_NE(gView3DPictureWindow, nullptr);
               test::Snapshot(*gView3DPictureWindow, QStringLiteral("sphere-plane"));
               EXPECT_EQ(PictureAt(30, 335), kWhite);   // "Sphere:" underlined at 20 + 315
           }}});
    EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    Open([](SpherePlaneWindow& w) { test::Trigger(w, "Beispiel3graphisch1"); },
         {{QStringLiteral("Form42"), [](Form&) {
               EXPECT_EQ(SceneKind, 103);
               // |-3| + sqrt 33 = 8.74 on y, the plane |3| + |-4| = 7 on z: 9.74, whole part plus one
               EXPECT_EQ(SceneExtent, 10);
           }}});
}

// The longest edge of the plane polygon on the screen, in pixels.
int LongestPlaneEdge() {
    // Starts at 0, which is also the answer when the scene holds no plane at all or one shrunk to
    // a point.
    int longest = 0;
    // The first four segments are taken as the edges of the polygon. The second condition covers a
    // scene with fewer or none.
    for (std::size_t k = 0; k < 4 && k < PlanePolygonSegments.size(); ++k) {
        const TSegment3D& s = PlanePolygonSegments[k];
        // Takes the larger of the horizontal and vertical extent, not the true length: an edge 30
        // across and 40 down counts as 40. That is enough to tell a visible plane from none.
        longest = std::max({longest, std::abs(s.ScreenX2 - s.ScreenX1), std::abs(s.ScreenY2 - s.ScreenY1)});
    }
    return longest;
}

// A plane shown, then its normal typed as (0, 0, 0) and Graph pressed again:
// the scene shows the sphere and no plane, not the plane of the first picture.
TEST_F(SpherePlaneWindowTest, APlaneWithoutNormalLeavesNoPlaneInTheScene) {
    // Both pictures are opened from the same window, because the fault to rule out is data of the
    // first plane surviving into the second scene.
    Open([](SpherePlaneWindow& w) {
             test::Trigger(w, "Beispiel3graphisch1");
             test::ProcessDeferredDeletes();   // the first 3D window goes, as the event loop lets it
             // Changes the normal alone. Sphere and point stay as in Example 3, so any difference
             // in the scene comes from the plane.
             for (const char* name : {"Ed_Eb_Norm_1", "Ed_Eb_Norm_2", "Ed_Eb_Norm_3"}) test::SetText(w, name, QStringLiteral("0"));
             test::Click(w, "Btn_Graph");
         },
         {{QStringLiteral("Form42"), [](Form&) { EXPECT_GT(LongestPlaneEdge(), 50); }},
          {QStringLiteral("Form42"), [](Form&) {
               EXPECT_EQ(gPlaneDetailsWindow, nullptr);
               EXPECT_EQ(LongestPlaneEdge(), 0);
           }}});
}

TEST_F(SpherePlaneWindowTest, SheetPrintedToPdf) {
    // Reading the printed text back needs an outside program. Without it the test is skipped, not
    // failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // The directory and the file in it are removed at the end of the test, so the page has to be
    // read before then.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sphere-plane.pdf"));
    test::PreviewShown shown;
    Open([&](SpherePlaneWindow& w) {
        test::Trigger(w, "Beispiell11");
        // Printing is started inside the helper, which has to be ready before the preview opens.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-sphere-plane"));
    });
    EXPECT_EQ(shown.Pages, 1);
    // The lines of the page are joined by a bar, so an expected text must stand within one printed
    // line. A heading and its value broken over two lines would not be found.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected :
         {"SPHERE / PLANE", "4-Point-Form:", "A (3.000/1.000/4.000) B (2.000/1.000/1.000)", "PLANE:", "POINT:",
          "P (1.000/2.000/2.000) Polar", "Equation Point: -4.500*X-2.167*Y+0.500*Z+10.500= 0",
          "Tangential plane in point A: -2.500*X-3.167*Y+2.500*Z+0.667= 0", "Plane intersects the sphere",
          "Perpendicular point: (1.94444/2.38889/-0.27778)", "Radius of intersection circle: 1.88807"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

// The sheet of a point at the centre prints no plane for it and no kind.
TEST_F(SpherePlaneWindowTest, SheetOfAPointAtTheCentre) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sphere-plane-centre.pdf"));
    Open([&](SpherePlaneWindow& w) {
        // The same input as in the window test of a point at the centre. P equals the centre,
        // while the plane z = 0 is valid, so the rest of the sheet is printed as usual.
        SetInput(w, {"1", "2", "3", "4"}, {"0", "0", "1", "0", "0", "0"}, {"1", "2", "3"});
        test::Click(w, "Btn_Ebene_Berechnen");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("preview-point-at-centre"));
    });
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    EXPECT_TRUE(page.contains(QStringLiteral("Equation Point: No polar plane, P is the centre"))) << page.toStdString();
    // Guards against the formula being printed with its three vanishing coefficients.
    EXPECT_FALSE(page.contains(QStringLiteral("0.000*X+0.000*Y+0.000*Z"))) << page.toStdString();
    // The closing bracket ties the word to the coordinates of P, where the kind would stand. The
    // case matters too: the message itself contains "polar" in small letters.
    EXPECT_FALSE(page.contains(QStringLiteral(") Polar"))) << page.toStdString();
}

// A letter in any one field: the conversion message, no result, no scene.
TEST_F(SpherePlaneWindowTest, ALetterInEveryField) {
    Open([&](SpherePlaneWindow& w) {
        // The list covers both ways of giving the sphere as well as the plane and the point, so a
        // field added to it is tested without a change here.
        const std::vector<MaskEdit*> edits = w.InputEdits();
        std::size_t shown = 0;
        for (std::size_t k = 0; k < edits.size(); ++k) {
            SCOPED_TRACE(edits[k]->objectName().toStdString());
            // A letter is noticed only in a field the calculation reads. Entries 4 to 15 are the
            // twelve coordinates of the four points, which need the four-point form of Example 1;
            // the others are read in the form of Example 3. Loading the example also overwrites
            // the letter of the round before.
            test::Trigger(w, k >= 4 && k < 16 ? "Beispiell11" : "Beispiel31");
            // Loading the example has to pass without a message, or the count below would no
            // longer belong to the letter.
            ASSERT_EQ(boxes.Shown().size(), shown);
            edits[k]->SetText(QStringLiteral("x"));
            test::Click(w, "Btn_Graph");
            // Exactly one more box: the calculation stops at the bad field and does not report it
            // again for the scene. No Form42 is announced, as the 3D window must stay closed.
            ASSERT_EQ(boxes.Shown().size(), ++shown);
            EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
            EXPECT_EQ(w.ResultValid, 0);
        }
    });
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(SpherePlaneWindowTest, OtherPlaneFormsHaveTheirHelpPicture) {
    // The dialog is opened and left again without touching the plane fields.
    Open([&](SpherePlaneWindow& w) { test::Click(w, "Btn_Andere"); },
         {{QStringLiteral("Form102"), [&](Form& form) {
               auto* picture = form.findChild<Image*>(QStringLiteral("Image13"));
               // The search returns null for an unknown name or another type, so the hint is read
               // only after this assertion.
               ASSERT_NE(picture, nullptr);
               EXPECT_EQ(picture->Hint(), QStringLiteral("Help"));
               test::Click(form, "Btn_Fertig");
           }}});
}

}  // namespace
}  // namespace kv
