// "Sphere - Sphere" from the main menu: the examples, the relations of two
// spheres, the message of an undefined sphere, and both spheres in the 3D
// window probed at computed pixels.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/SettingsFiles.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/solids/SphereSphereWindow.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Polls the condition while the event loop runs in slices of 5 ms, so that timers and repaints the
// condition depends on can go on. Returns false if it is still unmet after ms milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // Asked once more after the loop, so that a condition met during the last slice still counts
    // when the deadline has passed.
    return done();
}

// Reads a pixel of the scene's back bitmap and turns it into the TColor order, with red in the
// lowest byte and blue in the third: 255 is red, 65280 green and 0xFF0000 blue. QRgb has red and
// blue the other way round, so the raw value must not be compared with a TColor. The point must
// lie inside the bitmap.
TColor PictureAt(int x, int y) {
    const QRgb c = SceneBackBitmap->Image().pixel(x, y);
    return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// Whether a pixel within one of (x, y) has the colour.
bool ColourNear(int x, int y, TColor colour) {
    // The 3 x 3 block absorbs the rounding of a computed point to whole pixels; one hit is enough.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (PictureAt(x + dx, y + dy) == colour) return true;
    return false;
}

// Starts the main window for each test and drives the sphere window from its menu item, with
// helpers to run steps in it and to fill in two spheres.
class SphereSphereWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        // The override hides the base version, which has to run before Start.
        MainWindowTest::SetUp();
        Start(false);
    }

    // Runs topic inside the sphere window and, if given, view inside the 3D window that topic
    // brings up. Both handlers are registered before the menu item is triggered, because the
    // windows open and close within that call. Without view no 3D window is expected.
    void Open(const std::function<void(SphereSphereWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form120"), [&](Form& form) {
            topic(static_cast<SphereSphereWindow&>(form));
            // A topic may close the window itself, as the Escape test does; the global pointer is
            // then null and the form must not be closed again.
            if (gSphereSphereWindow) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                // The probes in view read finished pixels, so they wait until the rotation loop
                // has started and the redraw is done.
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<View3DWindow&>(form));
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_KugelKugel");
        test::ProcessDeferredDeletes();
        // Checked after the deferred deletes, for each test that goes through Open: the closed
        // window must have cleared its global pointer.
        EXPECT_EQ(gSphereSphereWindow, nullptr);
    }

    // Fills in both spheres in normal form, each as X, Y, Z and r squared. It does not calculate:
    // callers click Btn_Ebene_Berechnen afterwards. Being static, it can be called from lambdas
    // that capture nothing.
    static void SetSpheres(SphereSphereWindow& w, const char* const first[4], const char* const second[4]) {
        const char* names1[4] = {"Ed_Norm_X_1", "Ed_Norm_Y_1", "Ed_Norm_Z_1", "Ed_Norm_Rad_1"};
        const char* names2[4] = {"Ed_Norm_X_2", "Ed_Norm_Y_2", "Ed_Norm_Z_2", "Ed_Norm_Rad_2"};
        w.Rb_Normal->SetChecked(true);
        for (int k = 0; k < 4; ++k) {
            test::SetText(w, names1[k], QString::fromLatin1(first[k]));
            test::SetText(w, names2[k], QString::fromLatin1(second[k]));
        }
    }
};

TEST_F(SphereSphereWindowTest, FirstExampleGivesTheIntersectionCircle) {
    Open([](SphereSphereWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Sphere - Sphere"));
        // The menu item fills in the example and calculates it as well; no button is clicked
        // before the results are read.
        test::Trigger(w, "Beispiell11");
        EXPECT_TRUE(w.Rb_Punkteform->Checked());
        EXPECT_EQ(w.EX->Text(), QStringLiteral("0.5"));
        EXPECT_EQ(w.EY->Text(), QStringLiteral("-1.5"));
        EXPECT_EQ(w.EZ->Text(), QStringLiteral("2.5"));
        EXPECT_EQ(w.ERAD->Text(), QStringLiteral("8.75"));
        // The masked edit shows three decimals and may pad with blanks, so 8.75 is expected as
        // "8.750" once the blanks are stripped.
        EXPECT_EQ(StripBlanks(w.Ed_Norm_Rad_1->Text()), QStringLiteral("8.750"));
        EXPECT_EQ(test::Caption(w, "Lbl_Gleich"), QStringLiteral("1 *X  + 7 *Y  + 1 *Z  = 11"));
        EXPECT_EQ(test::Caption(w, "Lbl_MP"), QStringLiteral("(0.86275/1.03922/2.86275)"));
        EXPECT_EQ(test::Caption(w, "Lbl_Rad"), QStringLiteral("1.42801"));
        EXPECT_TRUE(w.Lbl_Rad->Visible());
        EXPECT_EQ(w.ResultValid, 1);
        // Besides the labels, the calculation leaves its results in globals. B is the Y
        // coefficient, 2 (2 - (-1.5)) = 7, and index 1 of the foot is the y of the circle's
        // centre, shown rounded as 1.03922.
        EXPECT_DOUBLE_EQ(SphereSphereCutPlane.B, 7);
        EXPECT_NEAR(CircleCentreFoot[1], 1.0392157, 1e-6);
        test::Snapshot(w, QStringLiteral("example1"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SphereSphereWindowTest, RelationsWithoutACircle) {
    Open([](SphereSphereWindow& w) {
        // sphere 1 inside sphere 2
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Spheres do not cut themselves"));
        EXPECT_FALSE(w.Lbl_MP->Visible());
        EXPECT_FALSE(w.Lbl_SE->Visible());
        // The result is valid though there is no circle: 1 says that the calculation went through,
        // not that the spheres cut. An undefined sphere gives 0.
        EXPECT_EQ(w.ResultValid, 1);
        // Each sphere is given as X, Y, Z and r squared. The centre is null where the spheres do
        // not cut, and radiusShown is false where they only touch, the circle then being a single
        // point.
        const struct {
            const char* name;
            const char* first[4];
            const char* second[4];
            bool cut;
            const char* centre;
            bool radiusShown;
        } cases[] = {
            {"touching outside", {"0", "0", "0", "1"}, {"2", "0", "0", "1"}, true, "(1/0/0)", false},
            {"touching inside", {"0", "0", "0", "4"}, {"1", "0", "0", "1"}, true, "(2/0/0)", false},
            {"apart", {"0", "0", "0", "1"}, {"5", "0", "0", "1"}, false, nullptr, false},
            {"concentric", {"1", "1", "1", "4"}, {"1", "1", "1", "9"}, false, nullptr, false},
            {"equal", {"1", "2", "3", "4"}, {"1", "2", "3", "4"}, false, nullptr, false},
            {"cutting", {"0", "0", "0", "4"}, {"3", "0", "0", "4"}, true, "(1.5/0/0)", true},
        };
        // All cases run in the same window, so each one also has to undo the last. "cutting" comes
        // after three cases without a cut and proves that hidden labels are shown again.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SetSpheres(w, c.first, c.second);
            test::Click(w, "Btn_Ebene_Berechnen");
            // Without a cut the heading label carries the message and the plane label is hidden,
            // even for "apart", where a plane could be formed. The checks on centre and radius are
            // skipped.
            if (!c.cut) {
                EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Spheres do not cut themselves"));
                EXPECT_FALSE(w.Lbl_Gleich->Visible());
                continue;
            }
            EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QStringLiteral("Centre of intersection circle:"));
            EXPECT_EQ(test::Caption(w, "Lbl_MP"), QString::fromLatin1(c.centre));
            EXPECT_EQ(w.Lbl_Rad->Visible(), c.radiusShown);
            EXPECT_TRUE(w.Lbl_SR_Li->Visible());   // the caption stays when the spheres touch
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SphereSphereWindowTest, UndefinedSpheresAreReported) {
    Open([&](SphereSphereWindow& w) {
        // four points in one plane
        test::Trigger(w, "Beispiell11");
        // Typed over an example that has already been calculated, so the failed calculation must
        // also clear what that example left behind.
        test::SetText(w, "Ed_Dz_1", QStringLiteral("0"));
        test::SetText(w, "Ed_Dx_1", QStringLiteral("1"));
        test::SetText(w, "Ed_Dy_1", QStringLiteral("1"));
        test::SetText(w, "Ed_Az_1", QStringLiteral("0"));
        test::SetText(w, "Ed_Bz_1", QStringLiteral("0"));
        test::Click(w, "Btn_Ebene_Berechnen");
        // A fatal check, because the next line would otherwise index an empty list.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 137);
        // The flag returns from 1 to 0, the two edits checked fall back to "0" and the centre
        // label disappears, so that no result of the example outlives the message.
        EXPECT_EQ(w.ResultValid, 0);
        EXPECT_EQ(w.EX->Text(), QStringLiteral("0"));
        EXPECT_EQ(w.ERAD->Text(), QStringLiteral("0"));
        EXPECT_FALSE(w.Lbl_MP->Visible());
        // r squared 0 in normal form
        const char* first[4] = {"1", "1", "1", "0"};
        const char* second[4] = {"0", "0", "0", "4"};
        SetSpheres(w, first, second);
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 137);
        // the Graph button then opens nothing (no 3D window is expected)
        test::Click(w, "Btn_Graph");
        // The button answers with a third message. Open was called without a view, so the script
        // has no entry for a 3D window.
        EXPECT_EQ(boxes.Shown().size(), 3u);
        // Delete empties the inputs but keeps the results
        test::Click(w, "Btn_Loeschen");
        // An emptied masked edit may still hold its decimal point and zeros; these are removed
        // before the text is tested for being empty.
        EXPECT_TRUE(StripBlanks(w.Ed_Norm_X_2->Text()).remove(u'.').remove(u'0').isEmpty());
        EXPECT_EQ(boxes.Shown().size(), 3u);
    });
}

TEST_F(SphereSphereWindowTest, BothSpheresInTheThreeDWindow) {
    Open([](SphereSphereWindow& w) { test::Trigger(w, "Beispiel1graphisch1"); },
         [](View3DWindow&) {
             EXPECT_NE(gPlaneDetailsWindow, nullptr);   // the details sheet, unseen, while the 3D window is open
             EXPECT_EQ(SceneKind, 105);
             EXPECT_EQ(SceneExtent, 6);   // 2.5 + sqrt 8.75 = 5.46, whole part plus one
             // The scale is 2 divided by the extent, here 1/3; the pixel computation below uses
             // the same third.
             EXPECT_DOUBLE_EQ(SceneScale, 2.0 / 6);
             EXPECT_NEAR(SphereSphereFirst.Radius, std::sqrt(8.75), 1e-12);
             // The scene stores the centre's x with its sign turned: 0.5 becomes -0.5.
             EXPECT_EQ(SphereSphereFirst.NegX, -0.5);
             EXPECT_EQ(Graph3DObjectColor1, 0xC0C0C0);
             EXPECT_EQ(Graph3DObjectColor2, 0xFFFFFF);
             ASSERT_NE(gView3DPictureWindow, nullptr);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("spheres"));
             // the top of each sphere: engine (Y, Z + r, -X) / 3 * 80, in perspective
             const auto pixel = [](double x, double y, double z, double r, int& px, int& py) {
                 // The scale 1/3 times 80 pixels gives 26.67 pixels for one unit.
                 const double s = 80.0 / 3;
                 const double ex = y * s, ey = (z + r) * s, ez = -x * s;
                 // Perspective with the eye 1000 away: a negative ez is nearer and enlarges. For
                 // sphere 1, ex = -40, ey = 145.5 and ez = -13.3, the factor is 1.0135, and the
                 // top lies 41 pixels left of and 148 above the screen centre. The y is negated
                 // because pixel rows count downwards.
                 px = ScreenCentreX + static_cast<int>(std::lround(ex * 1000 / (1000 + ez)));
                 py = ScreenCentreY + static_cast<int>(std::lround(-ey * 1000 / (1000 + ez)));
             };
             int x = 0, y = 0;
             pixel(0.5, -1.5, 2.5, std::sqrt(8.75), x, y);
             // Tells the spheres apart by colour: the top of the first must be in object colour 1,
             // that of the second in object colour 2.
             EXPECT_TRUE(ColourNear(x, y, Graph3DObjectColor1)) << x << "," << y;
             pixel(1, 2, 3, std::sqrt(3.0), x, y);
             EXPECT_TRUE(ColourNear(x, y, Graph3DObjectColor2)) << x << "," << y;
             // far from both spheres only the background
             EXPECT_FALSE(ColourNear(ScreenCentreX + 250, ScreenCentreY, Graph3DObjectColor1));
         });
    // Read after both windows have closed.
    EXPECT_EQ(Graph3DShowFunctionTerm, 0);
    EXPECT_EQ(gPlaneDetailsWindow, nullptr);
}

// "Show values" writes the details column: the intersection plane, both
// spheres and the circle when the spheres cut, else the two spheres at the top.
TEST_F(SphereSphereWindowTest, ShowValuesWritesTheDetailsColumn) {
    static constexpr TColor kWhite = 0xFFFFFF;
    Open([](SphereSphereWindow& w) {
             test::Trigger(w, "Beispiell11");
             // The box can be ticked only while it is enabled, which the calculated example must
             // have brought about.
             ASSERT_TRUE(w.Chb_Werte->Enabled());
             w.Chb_Werte->SetChecked(true);
             test::Click(w, "Btn_Graph");
         },
         [](View3DWindow&) {
             EXPECT_EQ(Graph3DShowFunctionTerm, 1);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("values-cut"));
             // The headings are recognised by one white pixel in each underline. The positions
             // belong to the column's fixed layout, so moving a line of the column means changing
             // these numbers.
             EXPECT_EQ(PictureAt(60, 20), kWhite);    // "Intersection plane:" underline
             EXPECT_EQ(PictureAt(40, 335), kWhite);   // "Sphere 1:" underline
             EXPECT_EQ(PictureAt(40, 410), kWhite);   // "Sphere 2:" underline
             EXPECT_EQ(PictureAt(80, 524), kWhite);   // "Radius of inters. circle:" underline
         });
    // A second run with spheres 5 apart and radii of 1, so there is no circle and the column takes
    // its short form.
    Open([](SphereSphereWindow& w) {
             const char* first[4] = {"0", "0", "0", "1"};
             const char* second[4] = {"5", "0", "0", "1"};
             SetSpheres(w, first, second);
             test::Click(w, "Btn_Ebene_Berechnen");
             w.Chb_Werte->SetChecked(true);
             test::Click(w, "Btn_Graph");
         },
         [](View3DWindow&) {
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("values-apart"));
             EXPECT_EQ(PictureAt(40, 20), kWhite);     // "Sphere 1:" at the top
             // Both layouts have an underline at height 20, so the white pixel at 40 alone cannot
             // tell them apart. The longer underline of the plane heading would make 60 and 75
             // white together, which must not happen.
             EXPECT_NE(PictureAt(60, 20) == kWhite && PictureAt(75, 20) == kWhite, true);   // no plane header
             EXPECT_EQ(PictureAt(40, 95), kWhite);     // "Sphere 2:"
             // The place where the long layout has its underline for "Sphere 1:"; it must be empty
             // now that this heading stands at the top.
             EXPECT_NE(PictureAt(40, 335), kWhite);
         });
}

TEST_F(SphereSphereWindowTest, PlainGraphReadsItsSectionAndLayoutsPutTheirColoursBack) {
    ASSERT_NE(GraphIni, nullptr);
    // Written before the window opens, so that the plain graph finds the values in its section. In
    // TColor order 255 is red and 65280 is green.
    GraphIni->WriteString(QStringLiteral("Kugel_Kugel"), QStringLiteral("ObjektColor1"), QStringLiteral("255"));
    GraphIni->WriteString(QStringLiteral("Kugel_Kugel"), QStringLiteral("FillColor2"), QStringLiteral("65280"));
    Graph3DFixedColors = 0;
    Open([](SphereSphereWindow& w) {
             test::Trigger(w, "Beispiell11");
             test::Click(w, "Btn_Graph");
         },
         [](View3DWindow&) {
             EXPECT_EQ(Graph3DObjectColor1, 255);
             EXPECT_EQ(Graph3DFillColor2, 65280);
         });
    Open([](SphereSphereWindow& w) {
             test::Trigger(w, "GraphLayout11");
             // These lines run after the view below, since the trigger returns only when the 3D
             // window has closed. The view sees the layout's settings, and here the earlier ones
             // must be back: scaling 0 and the fill colour 65280 that came from the settings
             // section.
             EXPECT_EQ(w.LayoutChoice, 0);
             EXPECT_EQ(Graph3DShowScaling, 0);
             EXPECT_EQ(Graph3DFillColor2, 65280);   // put back
         },
         [](View3DWindow&) {
             // The layout's own colours win over the section while the window is open: the fill is
             // 0xFF0000 although the section says 65280.
             EXPECT_EQ(Graph3DFillColor2, 0xFF0000);
             EXPECT_EQ(Graph3DFrameFillColor, 0x808080);
             EXPECT_EQ(Graph3DShowScaling, 1);
             EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF);
         });
}

TEST_F(SphereSphereWindowTest, ShowDetailsTheIntersectionPlane) {
    // Scripted by hand instead of through Open, because a second form, the details sheet, has to
    // be expected as well.
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form120"), [](Form& form) {
        auto& w = static_cast<SphereSphereWindow&>(form);
        // Two spheres of radius 5 with centres 6 apart on the x axis. The plane is 12 x = 36 + 25
        // - 25 = 36, thus x = 3.
        const char* first[4] = {"0", "0", "0", "25"};
        const char* second[4] = {"6", "0", "0", "25"};
        SetSpheres(w, first, second);
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_TRUE(w.Btn_Zeigen->Enabled());
        EXPECT_EQ(test::Caption(w, "Lbl_Gleich"), QStringLiteral("12 *X  = 36"));
        test::Click(w, "Btn_Zeigen");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form65"), [](Form& sheet) {
        // The sheet writes all three terms with three decimals, whereas the sphere window leaves
        // out the zero ones.
        EXPECT_EQ(test::Caption(sheet, "Lbl_Formel"), QStringLiteral("12.000 * X + 0.000 * Y + 0.000 * Z  = 36.000"));
        EXPECT_EQ(test::Caption(sheet, "Lbl_SX"), QStringLiteral("(3.000/0.000/0.000)"));
        // The plane x = 3 is parallel to the y axis, so a sentence takes the place of a point.
        EXPECT_EQ(test::Caption(sheet, "Lbl_SY"), QStringLiteral("No intersection point with y-axis"));
        test::Snapshot(sheet, QStringLiteral("details"));
        sheet.Close();
    });
    test::Trigger(*gMainWindow, "M_KugelKugel");
    test::ProcessDeferredDeletes();
    // Both forms must have come up; a sheet that never opened would leave its expectations
    // unchecked.
    EXPECT_EQ(modal.Shown().size(), 2u);
    EXPECT_EQ(gPlaneDetailsWindow, nullptr);
}

TEST_F(SphereSphereWindowTest, EnterCyclesAndEscCloses) {
    Open([](SphereSphereWindow& w) {
        w.Ed_Norm_Rad_2->setFocus();
        std::uint16_t key = 13;
        // The handler is called directly, with the key passed by reference. Setting it to 0 marks
        // Enter as used up, and the focus wraps from the last field to the first.
        w.Ed_Norm_Rad_2->OnKeyDown(w.Ed_Norm_Rad_2, key, 0);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(w.focusWidget(), w.Ed_Norm_X_1);
        // Clicking a field also selects the form it belongs to: a point coordinate switches to the
        // four-point form, a normal form field switches back.
        test::Click(w, "Ed_Bx_1");
        EXPECT_TRUE(w.Rb_Punkteform->Checked());
        test::Click(w, "Ed_Norm_Y_1");
        EXPECT_TRUE(w.Rb_Normal->Checked());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The sheet's texts by label name.
std::map<QString, QString> SheetTexts(const ReportDocument& doc) {
    // Covers the first page only, which must exist. Should a name occur twice, the later text
    // replaces the earlier one.
    std::map<QString, QString> texts;
    for (const PlacedText& t : doc.Pages[0].Texts) texts[t.Name] = t.Text;
    return texts;
}

TEST_F(SphereSphereWindowTest, SheetOfBothSpheresAndTheCircle) {
    // The printed pairs are label name and exact text. The second case prints an untouched window,
    // where the headings stand without values and r squared reads "0.000".
    const struct {
        const char* name;
        bool calculate;
        std::vector<std::pair<const char*, const char*>> printed;
    } cases[] = {
        {"example 1",
         true,
         {{"QRLabel21", "SPHERE / SPHERE"}, {"QRLabel108", "SPHERE 1:"}, {"QRLabel19", "4-Point-Form:"},
          {"QRLabel29", "8.750"}, {"QRLabel58", "SPHERE 2:"}, {"QRLabel59", "Normal form:"}, {"QRLabel22", "n ="},
          {"QRLabel66", "Centre of intersection circle:  (0.86275/1.03922/2.86275)"},
          {"QRLabel67", "Radius of intersection circle:  1.42801"},
          {"QRLabel68", "Intersection plane:  1 *X  + 7 *Y  + 1 *Z  = 11"}}},
        {"before a calculation",
         false,
         {{"QRLabel66", "Centre of intersection circle:"}, {"QRLabel67", "Radius of intersection circle:"},
          {"QRLabel68", "Intersection plane:"}, {"QRLabel29", "0.000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up before the window opens and anew for each case, so that exactly one document is
        // expected each time.
        test::PreviewCapture capture;
        Open([&](SphereSphereWindow& w) {
            if (c.calculate) test::Trigger(w, "Beispiell11");
            test::Trigger(w, "Ausdrucken1");
        });
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
        std::map<QString, QString> texts = SheetTexts(capture.documents[0]);
        for (const auto& [name, text] : c.printed) {
            // Has to come before the lookup, because the index operator of a map would add an
            // empty text for a missing name and hide that the label was not printed.
            ASSERT_TRUE(texts.count(QString::fromLatin1(name))) << name;
            EXPECT_EQ(texts[QString::fromLatin1(name)], QString::fromLatin1(text)) << name;
        }
        EXPECT_EQ(texts.count(QStringLiteral("QRLabel90")), c.calculate ? 1u : 0u);   // the four points
    }
}

TEST_F(SphereSphereWindowTest, SheetPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sphere-sphere.pdf"));
    // Declared outside the lambda, so that the outcome can be checked after the sphere window has
    // closed.
    test::PreviewShown shown;
    Open([&](SphereSphereWindow& w) {
        test::Trigger(w, "Beispiell11");
        // The print command is handed over as a callable, so that the helper can run it itself and
        // deal with the preview it opens.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-sphere-sphere"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // Joined with a bar between the lines, so an expected text is found only if it stands whole on
    // one line.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    // The sheet's label has two blanks after "circle:", but the text read back from the PDF is
    // expected with one.
    for (const char* expected : {"SPHERE / SPHERE", "SPHERE 1:", "SPHERE 2:", "4-Point-Form:",
                                 "Radius of intersection circle: 1.42801", "(0.86275/1.03922/2.86275)"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
