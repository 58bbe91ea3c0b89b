// "Sphere - Straight line" from the main menu: the examples, the relations of
// a sphere and a line, the messages of an undefined sphere or line, the line
// details, the scene in the 3D window and the printed sheet.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/solids/SphereLineWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

// Lets GoogleTest write a QString as readable text when a comparison fails. It stands outside the
// namespace kv because the lookup by argument type searches the namespace of QString, the global
// one.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Polls the condition about every 5 ms while the event loop runs, so timers and repaints can make
// it true. The condition may be called many times and should have no side effects.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // Asked once more, so that a condition met during the last wait still counts after the
    // deadline.
    return done();
}

// Reads a pixel of the scene's back bitmap as a TColor, with red in the lowest byte: pure red
// gives 0x0000FF, pure blue 0xFF0000. The bitmap has to exist and the point has to lie within it.
TColor PictureAt(int x, int y) {
    const QRgb c = SceneBackBitmap->Image().pixel(x, y);
    return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

class SphereLineWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Runs one visit to the window: the handlers for the dialogs are set up first, then the menu
    // item is triggered. A test that passes no view or sheet handler expects no 3D window or line
    // sheet, as an empty std::function counts as false.
    void Open(const std::function<void(SphereLineWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {},
              const std::function<void(Form&)>& sheet = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form119"), [&](Form& form) {
            topic(static_cast<SphereLineWindow&>(form));
            // The topic may have closed the window itself. An ASSERT that fails inside topic
            // leaves topic alone, so control still comes back here and the window is closed.
            if (gSphereLineWindow) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                // The view handler reads the scene's globals and pixels, so it has to wait until
                // the rotation loop has started and a redraw is done.
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<View3DWindow&>(form));
                form.Close();
            });
        }
        if (sheet) {
            modal.Expect(QStringLiteral("Form180"), [&](Form& form) {
                sheet(form);
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_KugelGerade");
        test::ProcessDeferredDeletes();
        // Checked after the deferred deletes, which may be what destroys the window. A test can
        // then call Open a second time and start from a new window.
        EXPECT_EQ(gSphereLineWindow, nullptr);
    }

    // Normal form with centre and r squared, the line in point-direction form.
    static void SetInput(SphereLineWindow& w, const char* const sphere[4], const char* const line[6], bool twoPoints = false) {
        static constexpr const char* kSphere[4] = {"Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad"};
        static constexpr const char* kPd[6] = {"Ed_Eb_Norm_1", "Ed_Eb_Norm_2", "Ed_Eb_Norm_3",
                                               "Ed_Eb_Norm_4", "Ed_Eb_Norm_5", "Ed_Eb_Norm_6"};
        static constexpr const char* kTp[6] = {"Ed_P_Ax", "Ed_P_AY", "Ed_P_AZ", "Ed_P_BX", "Ed_P_BY", "Ed_P_BZ"};
        w.Rb_Normal->SetChecked(true);
        // Both boxes are set, one against the other, so nothing is left of the form a previous
        // case used.
        w.Chb_2P->SetChecked(twoPoints);
        w.Chb_PR->SetChecked(!twoPoints);
        for (int k = 0; k < 4; ++k) test::SetText(w, kSphere[k], QString::fromLatin1(sphere[k]));
        // The six values are point and direction, or the first and the second point. {1, 2, 7, 1,
        // 3, 7} with twoPoints is the line through (1, 2, 7) and (1, 3, 7).
        for (int k = 0; k < 6; ++k) test::SetText(w, (twoPoints ? kTp : kPd)[k], QString::fromLatin1(line[k]));
    }
};

TEST_F(SphereLineWindowTest, FirstExampleThroughFourPoints) {
    Open([](SphereLineWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Sphere - Straight line"));
        test::Trigger(w, "Beispiell11");
        EXPECT_TRUE(w.Rb_Punkteform->Checked());
        EXPECT_TRUE(w.Chb_PR->Checked());
        EXPECT_FALSE(w.Chb_2P->Checked());
        EXPECT_TRUE(w.Chb_Punkte->Enabled());
        // centre (11/2, 25/6, 3/2), r squared 811/36
        EXPECT_EQ(w.EX->Text(), QStringLiteral("5.5"));
        // The hidden edits keep fifteen significant digits, and the results have to come from
        // them. Calculated from the three-decimal values 4.167 and 22.528, the chord would read
        // 7.54491 instead of 7.54493.
        EXPECT_EQ(w.EY->Text(), QStringLiteral("4.16666666666667"));
        EXPECT_EQ(w.EZ->Text(), QStringLiteral("1.5"));
        EXPECT_EQ(w.ERAD->Text(), QStringLiteral("22.5277777777778"));
        EXPECT_EQ(StripBlanks(w.Ed_Norm_Rad->Text()), QStringLiteral("22.528"));   // rounded to the mask's three decimals
        EXPECT_EQ(test::Caption(w, "Lbl_SP1"), QStringLiteral("IP1 (5.90026 / 5.90026 / 5.90026)"));
        EXPECT_EQ(test::Caption(w, "Lbl_SP2"), QStringLiteral("IP2 (1.54419 / 1.54419 / 1.54419)"));
        EXPECT_EQ(test::Caption(w, "Lbl_Sehne"), QStringLiteral("7.54493"));
        EXPECT_TRUE(w.Lbl_SP2->Visible());
        EXPECT_TRUE(w.Lbl_Sehn_Laeng->Visible());
        EXPECT_EQ(w.ResultValid, 1);
        EXPECT_EQ(SphereLineCutFound, 1);
        // Index 0 belongs to IP1 and index 1 to IP2, with one array for each coordinate. The
        // arrays hold more digits than the five decimals of the labels.
        EXPECT_NEAR(w.IntersectionX[0], 5.9002550871, 1e-9);
        EXPECT_NEAR(w.IntersectionZ[1], 1.54418935734, 1e-9);
        test::Snapshot(w, QStringLiteral("example1"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The same sphere and line as in the text test of SphereLineMath, here entered through two points,
// so the three captions have to agree with the texts there.
TEST_F(SphereLineWindowTest, SecondExampleInTwoPointForm) {
    Open([](SphereLineWindow& w) {
        test::Trigger(w, "Beispiel21");
        EXPECT_TRUE(w.Rb_Normal->Checked());
        EXPECT_TRUE(w.Chb_2P->Checked());
        EXPECT_FALSE(w.Chb_PR->Checked());
        // The box belongs to the 4-point form: it is enabled in the first example and disabled
        // here, where the sphere is in normal form.
        EXPECT_FALSE(w.Chb_Punkte->Enabled());
        EXPECT_EQ(test::Caption(w, "Lbl_SP1"), QStringLiteral("IP1 (1 / -0.77526 / -0.77526)"));
        EXPECT_EQ(test::Caption(w, "Lbl_SP2"), QStringLiteral("IP2 (1 / -3.22474 / -3.22474)"));
        EXPECT_EQ(test::Caption(w, "Lbl_Sehne"), QStringLiteral("3.4641"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The last case by hand: the line z = 7 along y passes the centre (1, 2, 3) at the distance 4, so
// half the chord is sqrt(25 - 16) = 3. The points have y = 2 + 3 = 5 and 2 - 3 = -1, and the chord
// is 6.
TEST_F(SphereLineWindowTest, RelationsOfSphereAndLine) {
    Open([](SphereLineWindow& w) {
        const struct {
            const char* name;
            const char* sphere[4];
            const char* line[6];
            bool twoPoints;
            const char* first;
            const char* second;   // nullptr: only the first label stays
            const char* chord;
        } cases[] = {
            {"misses", {"0", "0", "0", "1"}, {"5", "0", "0", "0", "1", "0"}, false, "No intersection point", nullptr, ""},
            {"through the centre", {"0", "0", "0", "4"}, {"0", "0", "0", "1", "0", "0"}, false, "IP1 (2 / 0 / 0)",
             "IP2 (-2 / 0 / 0)", "4"},
            {"touches", {"0", "0", "0", "1"}, {"1", "0", "0", "0", "1", "0"}, false, "IP1 (1 / 0 / 0)", nullptr, "0"},
            {"touches in decimal steps", {"0", "0", "0", "0.01"}, {"0.1", "0", "0", "0", "1", "0"}, false,
             "IP1 (0.1 / 0 / 0)", nullptr, "0"},
            {"two points", {"0", "0", "0", "25"}, {"-5", "0", "0", "5", "0", "0"}, true, "IP1 (5 / 0 / 0)",
             "IP2 (-5 / 0 / 0)", "10"},
            {"two points, chord 6", {"1", "2", "3", "25"}, {"1", "2", "7", "1", "3", "7"}, true, "IP1 (1 / 5 / 7)",
             "IP2 (1 / -1 / 7)", "6"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // All cases run in one window, so labels hidden for a line that misses or touches have
            // to come back for the next line with two points.
            SetInput(w, c.sphere, c.line, c.twoPoints);
            test::Click(w, "Btn_Ebene_Berechnen");
            // A line that misses is a valid result too: ResultValid is 1 in each case, while
            // SphereLineCutFound tells a cut from a miss.
            EXPECT_EQ(w.ResultValid, 1);
            EXPECT_EQ(test::Caption(w, "Lbl_SP1"), QString::fromLatin1(c.first));
            EXPECT_TRUE(w.Lbl_SP1->Visible());
            EXPECT_EQ(w.Lbl_SP2->Visible(), c.second != nullptr);
            EXPECT_EQ(w.Lbl_Sehn_Laeng->Visible(), c.second != nullptr);
            // A touching line counts as a cut. The std::string makes this a comparison of the text
            // and not of two pointers.
            EXPECT_EQ(SphereLineCutFound, std::string(c.first) == "No intersection point" ? 0 : 1);
            if (c.second) {
                EXPECT_EQ(test::Caption(w, "Lbl_SP2"), QString::fromLatin1(c.second));
                EXPECT_EQ(test::Caption(w, "Lbl_Sehne"), QString::fromLatin1(c.chord));
            }
        }
        // Both form boxes unchecked: the point-direction form is taken.
        w.Chb_PR->SetChecked(false);
        w.Chb_2P->SetChecked(false);
        const char* sphere[4] = {"0", "0", "0", "4"};
        const char* line[6] = {"0", "0", "0", "0", "0", "1"};
        SetInput(w, sphere, line);
        // SetInput has just checked this box again, so it is cleared once more before the click.
        // Calculate then has to check it itself.
        w.Chb_PR->SetChecked(false);
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_TRUE(w.Chb_PR->Checked());
        // The sphere of radius 2 about the origin and the z axis: IP1 lies in the direction (0, 0,
        // 1), at z = 2.
        EXPECT_EQ(test::Caption(w, "Lbl_SP1"), QStringLiteral("IP1 (0 / 0 / 2)"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SphereLineWindowTest, UndefinedSphereOrLineIsReported) {
    Open([&](SphereLineWindow& w) {
        // Message 137 stands for a sphere that is not defined, 60 for a line that is not. Equal
        // points give the direction (0, 0, 0) and so the same message as a direction typed as
        // zero.
        const struct {
            const char* name;
            const char* sphere[4];
            const char* line[6];
            bool twoPoints;
            int message;
        } cases[] = {
            {"r squared 0", {"1", "1", "1", "0"}, {"0", "0", "0", "1", "0", "0"}, false, 137},
            {"no direction", {"0", "0", "0", "4"}, {"1", "2", "3", "0", "0", "0"}, false, 60},
            {"equal points", {"0", "0", "0", "4"}, {"1", "2", "3", "1", "2", "3"}, true, 60},
        };
        // The running number of message boxes. Each step raises it by one, so a missing box and a
        // second box for the same click both fail.
        std::size_t shown = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SetInput(w, c.sphere, c.line, c.twoPoints);
            test::Click(w, "Btn_Ebene_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), ++shown);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            // A refused calculation also has to withdraw the result: both flags are 0 and the
            // labels are hidden, so nothing of an earlier sphere can be taken for the current one.
            EXPECT_EQ(w.ResultValid, 0);
            EXPECT_EQ(SphereLineCutFound, 0);
            EXPECT_FALSE(w.Lbl_SP1->Visible());
            EXPECT_FALSE(w.Lbl_Sehne->Visible());
            // the Graph button then opens no 3D window (none is expected), it only repeats the message
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), ++shown);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
        }
        // four points in one plane: the normal-form edits and the hidden ones become 0
        test::Trigger(w, "Beispiell11");
        // The sheet test below shows the example's points: A (3, 1, 4), B (2, 1, 1), C (1, 4, 3),
        // D (2, 1, 2). With each z set to 0 they all lie in the plane z = 0.
        for (const char* name : {"Ed_Az", "Ed_Bz", "Ed_Cz", "Ed_Dz"}) test::SetText(w, name, QStringLiteral("0"));
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), ++shown);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 137);
        EXPECT_EQ(w.EX->Text(), QStringLiteral("0"));
        EXPECT_EQ(w.ERAD->Text(), QStringLiteral("0"));
        EXPECT_EQ(StripBlanks(w.Ed_Norm_Rad->Text()), QStringLiteral("0.000"));
        EXPECT_EQ(w.ResultValid, 0);
        // a field that holds no number: the conversion message, no result, nothing lost
        const char* sphere[4] = {"1", "2", "3", "4"};
        const char* line[6] = {"0", "0", "0", "1", "1", "1"};
        SetInput(w, sphere, line);
        // Set after SetInput, which would otherwise write the 2 over it.
        w.Ed_Norm_Y->SetText(QStringLiteral("abc"));
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), ++shown);
        EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
        EXPECT_EQ(w.ResultValid, 0);
        // The field still reads 1 as it was entered, so the failed calculation has neither cleared
        // nor reformatted it.
        EXPECT_EQ(StripBlanks(w.Ed_Norm_X->Text()), QStringLiteral("1"));
        // Delete empties the inputs and hides the results
        test::Click(w, "Btn_Loeschen");
        EXPECT_FALSE(w.Lbl_SP1->Visible());
        // Blank, 0 and 0.000 all pass: once points and zeros are removed, no other digit may
        // remain.
        EXPECT_TRUE(StripBlanks(w.Ed_Norm_X->Text()).remove(u'.').remove(u'0').isEmpty());
    });
}

// A click into an edit chooses the form that the edit belongs to and drops the other one. The test
// goes from one form to the other, so that each choice has to undo the one before.
TEST_F(SphereLineWindowTest, ClicksChooseTheForms) {
    Open([](SphereLineWindow& w) {
        test::Click(w, "Ed_P_BY");
        EXPECT_TRUE(w.Chb_2P->Checked());
        EXPECT_FALSE(w.Chb_PR->Checked());
        test::Click(w, "Ed_Eb_Norm_2");
        EXPECT_TRUE(w.Chb_PR->Checked());
        EXPECT_FALSE(w.Chb_2P->Checked());
        test::Click(w, "Ed_Cy");
        EXPECT_TRUE(w.Rb_Punkteform->Checked());
        EXPECT_TRUE(w.Chb_Punkte->Enabled());
        // Checked by hand first, so that the step to the normal form has to clear the box as well
        // as disable it.
        w.Chb_Punkte->SetChecked(true);
        test::Click(w, "Ed_Norm_Rad");
        EXPECT_TRUE(w.Rb_Normal->Checked());
        EXPECT_FALSE(w.Chb_Punkte->Enabled());
        EXPECT_FALSE(w.Chb_Punkte->Checked());
    });
}

TEST_F(SphereLineWindowTest, DetailsOpenTheLineSheet) {
    // Set inside the sheet handler. Without it the test would pass even if the line sheet never
    // opened, as the checks in the handler would not run.
    bool opened = false;
    Open([](SphereLineWindow& w) { test::Trigger(w, "BeispielDetailsGerade1"); }, {},
         [&](Form& sheet) {
             opened = true;
             EXPECT_EQ(&sheet, gLineDetailsWindow);
         });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.Shown().empty());
    // two equal points: message 60 and no sheet
    Open([&](SphereLineWindow& w) {
        const char* sphere[4] = {"0", "0", "0", "4"};
        const char* line[6] = {"1", "2", "3", "1", "2", "3"};
        SetInput(w, sphere, line, true);
        test::Trigger(w, "GeradeDetails1");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 60);
        // The sheet of the first visit has to be gone, and the refused line must not have made a
        // new one.
        EXPECT_EQ(gLineDetailsWindow, nullptr);
    });
}

TEST_F(SphereLineWindowTest, SphereLineAndPointsInTheThreeDWindow) {
    static constexpr TColor kWhite = 0xFFFFFF;
    Open([](SphereLineWindow& w) { test::Trigger(w, "Beispiel1graphisch1"); },
         [](View3DWindow&) {
             EXPECT_NE(gLineDetailsWindow, nullptr);   // the line details, unseen, for the description
             EXPECT_EQ(SceneKind, 104);
             // |5.5| + sqrt(811/36) = 10.246: whole part plus one
             EXPECT_EQ(SceneExtent, 11);
             // The scale brings the extent to 2: a coordinate of 11 becomes 11 * 2/11 = 2.
             EXPECT_DOUBLE_EQ(SceneScale, 2.0 / 11);
             // The sphere is kept with its centre negated: the centre x of 5.5 is stored as -5.5.
             EXPECT_EQ(SphereLineSphere.NegX, -5.5);
             EXPECT_NEAR(SphereLineSphere.Radius, std::sqrt(811.0 / 36), 1e-12);
             // SceneLine holds IP1 in the elements 0 to 2 and IP2 in 3 to 5, so element 5 is the z
             // of IP2 and element 1, used for the second example, the y of IP1.
             EXPECT_NEAR(SceneLine[0], 5.9002550871, 1e-9);
             EXPECT_NEAR(SceneLine[5], 1.54418935734, 1e-9);
             // Index 2 is the point C (1, 4, 3) of the 4-point form.
             EXPECT_EQ(SphereFourPoints[2].Y, 4);
             EXPECT_EQ(SphereLineCutFound, 1);
             EXPECT_EQ(Graph3DShowFunctionTerm, 1);   // the item itself checks "Show values"
             EXPECT_EQ(Graph3DShowScaling, 1);
             ASSERT_NE(gView3DPictureWindow, nullptr);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("sphere-line"));
             // the description: "Sphere:" underlined at 25 + 270, "Intersection points:" at 25 + 449
             EXPECT_EQ(PictureAt(30, 295), kWhite);
             EXPECT_EQ(PictureAt(60, 474), kWhite);
         });
    // The unseen line details must not outlive the visit that made them for the description.
    EXPECT_EQ(gLineDetailsWindow, nullptr);
    Open([](SphereLineWindow& w) { test::Trigger(w, "Beispiel2graphisch1"); },
         [](View3DWindow&) {
             EXPECT_EQ(SceneKind, 104);
             // |-3| + sqrt 5 = 5.24 and the points up to 2: whole part plus one
             EXPECT_EQ(SceneExtent, 6);
             EXPECT_EQ(Graph3DShowScaling, 1);
             EXPECT_EQ(Graph3DShowFunctionTerm, 1);
             EXPECT_NEAR(SceneLine[1], -0.775255128608, 1e-9);
         });
}

TEST_F(SphereLineWindowTest, SheetPrintedToPdf) {
    // Decided before a window is opened, as the printed text cannot be checked without the tool.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sphere-line.pdf"));
    // Filled while the window is open and read after Open has returned, so it is declared outside
    // the handler.
    test::PreviewShown shown;
    Open([&](SphereLineWindow& w) {
        test::Trigger(w, "Beispiel21");
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-sphere-line"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // The lines are joined with a bar, so an expected text has to stand within one line and cannot
    // be pieced together from the end of one and the start of the next.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"SPHERE / STRAIGHT LINE", "SPHERE:", "Normal form:", "r^2 =", "5.000",
                                 "STRAIGHT LINE through points:", "P1", "P2",
                                 "Intersection points : IP1 (1 / -0.77526 / -0.77526)",
                                 "IP2 (1 / -3.22474 / -3.22474)", "Chord length : 3.4641"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
    // The sphere was entered in normal form, so the block with the four points has to be left off
    // the sheet.
    EXPECT_FALSE(page.contains(QStringLiteral("4-Point-Form:")));
}

TEST_F(SphereLineWindowTest, SheetOfAFourPointSphereShowsThePoints) {
    // Declared before Open, so that it is in place when the print item is triggered and its
    // documents can still be read after the window has closed.
    test::PreviewCapture capture;
    Open([](SphereLineWindow& w) {
        test::Trigger(w, "Beispiell11");
        test::Trigger(w, "Ausdrucken1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    QStringList texts;
    // Collected as separate texts: contains then asks for a whole text and not for a part of one,
    // which matters for entries as short as r and a.
    for (const PlacedText& t : doc.Pages[0].Texts) texts << t.Text;
    EXPECT_TRUE(texts.contains(QStringLiteral("4-Point-Form:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("A (3.000/1.000/4.000)  B (2.000/1.000/1.000)  C (1.000/4.000/3.000)  "
                                              "D (2.000/1.000/2.000)")));
    // The heading without "through points", since this example gives its line by point and
    // direction.
    EXPECT_TRUE(texts.contains(QStringLiteral("STRAIGHT LINE:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("r")));
    EXPECT_TRUE(texts.contains(QStringLiteral("a")));
    EXPECT_EQ(texts.count(QStringLiteral("\u2192")), 3);   // over n, r and a
}

// A letter in any one field of the form in use: the conversion message, no result, no scene.
TEST_F(SphereLineWindowTest, ALetterInEveryField) {
    Open([&](SphereLineWindow& w) {
        // The loop relies on the order of this list: 4 to 15 are the coordinates of the four
        // points and 16 to 21 the point-direction form. The others are checked with the second
        // example, which uses the normal form and two points.
        const std::vector<MaskEdit*> edits = w.InputEdits();
        std::size_t shown = 0;
        for (std::size_t k = 0; k < edits.size(); ++k) {
            SCOPED_TRACE(edits[k]->objectName().toStdString());
            const bool points = k >= 4 && k < 16;
            // Loading the example puts the field to be spoilt into the form in use and gives the
            // window a valid input again after the previous letter. The example must match the
            // field: a letter in a form that is not in use need not be read.
            test::Trigger(w, points || (k >= 16 && k < 22) ? "Beispiell11" : "Beispiel21");
            ASSERT_EQ(boxes.Shown().size(), shown);
            edits[k]->SetText(QStringLiteral("x"));
            // The Graph button calculates first. Open was given no view handler, so the letter has
            // to stop it before a 3D window opens.
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), ++shown);
            EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
            EXPECT_EQ(w.ResultValid, 0);
        }
    });
}

}  // namespace
}  // namespace kv
