// "Graphical vector addition (3D)" from the main menu: the examples and the
// resultant against hand-computed values (lengths sqrt(x^2+y^2+z^2), angles
// acos(component / length), worked with Python's math module), Delete and
// Delete all, bad input in every field, the chain in the 3D window and its
// list printed.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/SettingsFiles.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/solids/GraphicalVectorAdditionWindow.h"
#include "topics/solids/VectorAdditionScene.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/VectorAddition.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Polls `done` about every 5 ms with the event loop running, so timers and repaints can make it
// true. A condition that already holds returns without a wait, and on a timeout it is asked once
// more, so a change in the last interval still counts. `done` is called at least twice and must
// therefore have no side effects.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

// The list pads its numbers with blanks for alignment. Without the padding, a line compares as the
// bare number or "+".
QStringList TrimmedLines(const GraphicalVectorAdditionWindow& w) {
    QStringList lines;
    for (const QString& l : w.Lb_Werte->Items().ToStringList()) lines << l.trimmed();
    return lines;
}

// Each test drives the window through whole lifetimes: `Open` brings it up from the main menu,
// runs the test's code inside it and checks that it is gone afterwards. The component lists and
// the 3D scene are globals, so the tests read them directly.
class GraphicalVectorAdditionWindowTest : public test::MainWindowTest {
protected:
    // The base fixture has to be set up before `Start` is called on it.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Runs `topic` inside the window and, if given, `view` inside the 3D window that `topic`
    // opens. Both handlers are registered before the menu command, because the command does not
    // return until the modal windows are closed. The expectations stand in the order in which the
    // windows appear. Without `view`, no 3D window is expected.
    void Open(const std::function<void(GraphicalVectorAdditionWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form57"), [&](Form& form) {
            // The cast relies on the form name expected above; the script itself passes only a
            // plain `Form`.
            topic(static_cast<GraphicalVectorAdditionWindow&>(form));
            // A topic may close the window itself, for example with Escape. The global is then
            // null and `form` must not be touched again.
            if (gGraphicalVectorAdditionWindow) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                // The scene globals are read only after the first drawing is done. Both flags are
                // needed: the rotation loop has started and no redraw is pending.
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<View3DWindow&>(form));
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_VektorAddition");
        // Pending deletions run first, so the null check below sees the state after the window's
        // destruction and not just after its closing.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gGraphicalVectorAdditionWindow, nullptr);
    }

    // Puts the three texts in exactly as given, valid or not, and presses the button that adds the
    // vector. Whether a vector was really added is for the caller to check.
    static void Enter(GraphicalVectorAdditionWindow& w, const char* x, const char* y, const char* z) {
        test::SetText(w, "Ed_X", QString::fromLatin1(x));
        test::SetText(w, "Ed_Y", QString::fromLatin1(y));
        test::SetText(w, "Ed_Z", QString::fromLatin1(z));
        test::Click(w, "Btn_Uebernehmen");
    }

    // Compares the texts of length and angles only; visibility and the three component sums are
    // checked separately. The expected strings are read as UTF-8 because of the degree sign.
    static void ExpectResult(const GraphicalVectorAdditionWindow& w, const char* length, const char* alpha, const char* beta,
                             const char* gamma) {
        EXPECT_EQ(w.Lbl_Res->Caption(), QString::fromUtf8(length));
        EXPECT_EQ(w.Lbl_Res_Alpha->Caption(), QString::fromUtf8(alpha));
        EXPECT_EQ(w.Lbl_Res_Beta->Caption(), QString::fromUtf8(beta));
        EXPECT_EQ(w.Lbl_Res_Gamma->Caption(), QString::fromUtf8(gamma));
    }
};

TEST_F(GraphicalVectorAdditionWindowTest, FirstExampleAndDeletingItBackVectorByVector) {
    Open([](GraphicalVectorAdditionWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Graphical vector addition (3D)"));
        EXPECT_FALSE(w.Btn_Loeschen->Enabled());
        EXPECT_FALSE(w.Lbl_Res->Visible());
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("0"));
        test::Trigger(w, "Beispiel1");
        // The count includes the starting point: three vectors and the origin make 4, while
        // `AddedVectorCount` counts the vectors alone.
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("4"));
        ExpectResult(w, "12.329", "108.932 °", "144.204 °", "119.122 °");
        EXPECT_EQ(w.Lbl_X_Wert->Caption(), QStringLiteral("-4.000"));
        EXPECT_EQ(w.Lbl_Y_Wert->Caption(), QStringLiteral("-10.000"));
        EXPECT_EQ(w.Lbl_Z_Wert->Caption(), QStringLiteral("-6.000"));
        EXPECT_TRUE(w.Lbl_Res->Visible());
        EXPECT_TRUE(w.Lbl_Ges[2]->Visible());
        // The list shows the vectors as they were entered, after the three zeros of the origin: 3
        // + 4 * 3 = 15 lines, with a "+" before each vector.
        EXPECT_EQ(TrimmedLines(w), (QStringList{"0.000", "0.000", "0.000", "+", "-3.000", "-4.000", "2.000", "+",
                                                "2.000", "-1.000", "2.000", "+", "-3.000", "-5.000", "-10.000"}));
        // Unlike the list, these hold the running sums, the corners of the chain. For x: 0, then 0
        // - 3 = -3, then -3 + 2 = -1, then -1 - 3 = -4, which is also the resultant's x.
        EXPECT_EQ(VectorComponentsX, (QStringList{"0", "-3", "-1", "-4"}));
        EXPECT_EQ(VectorComponentsY, (QStringList{"0", "-4", "-5", "-10"}));
        EXPECT_EQ(VectorComponentsZ, (QStringList{"0", "2", "4", "-6"}));
        test::Snapshot(w, QStringLiteral("example1"));

        // back to (-1, -5, 4): length sqrt 42
        test::Click(w, "Btn_Loeschen");
        ExpectResult(w, "6.481", "98.876 °", "140.490 °", "51.887 °");
        EXPECT_EQ(w.Lbl_X_Wert->Caption(), QStringLiteral("-1.000"));
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("3"));
        // One deletion takes four lines away, the "+" and three components: 15 - 4 = 11.
        EXPECT_EQ(w.Lb_Werte->Items().Count(), 11);
        EXPECT_EQ(VectorComponentsZ, (QStringList{"0", "2", "4"}));
        // back to (-3, -4, 2): length sqrt 29
        test::Click(w, "Btn_Loeschen");
        ExpectResult(w, "5.385", "123.855 °", "137.969 °", "68.199 °");
        EXPECT_EQ(w.Lb_Werte->Items().Count(), 7);
        // the last vector: everything empty and hidden
        test::Click(w, "Btn_Loeschen");
        // The origin goes together with the last vector: the list drops from 7 lines to 0, not to
        // 3, and the count from 2 to 0.
        EXPECT_EQ(w.Lb_Werte->Items().Count(), 0);
        EXPECT_FALSE(w.Lbl_Res->Visible());
        EXPECT_FALSE(w.Btn_Loeschen->Enabled());
        EXPECT_FALSE(w.Buttons.Btn_Graph->Enabled());
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("0"));
        EXPECT_TRUE(VectorComponentsX.isEmpty());
        EXPECT_EQ(w.AddedVectorCount(), 0);
    });
    // None of the steps, including deleting down to nothing, may bring up a message box.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(VectorComponentsX.isEmpty());   // freed with the window
}

TEST_F(GraphicalVectorAdditionWindowTest, SumsBackToZeroAndDeleteAll) {
    Open([](GraphicalVectorAdditionWindow& w) {
        Enter(w, "3", "4", "0");
        // acos(3/5) = 53.130 and acos(4/5) = 36.870; z is 0, hence 90.
        ExpectResult(w, "5.000", "53.130 °", "36.870 °", "90.000 °");
        Enter(w, "-3", "-4", "0");
        // A sum of length 0 has no direction, and component / length would be 0/0. The window
        // shows zeros for the angles instead.
        ExpectResult(w, "0.000", "0.000 °", "0.000 °", "0.000 °");
        EXPECT_EQ(w.Lbl_X_Wert->Caption(), QStringLiteral("0.000"));
        test::Click(w, "Btn_Loeschen");
        // The zero sum is an ordinary state of the chain: taking the second vector back restores
        // the first result in full.
        ExpectResult(w, "5.000", "53.130 °", "36.870 °", "90.000 °");
        // the second example, then Delete all
        test::Trigger(w, "Beispiel3");
        // The example replaces the vector already entered. Added to (3, 4, 0), its end (0, -3,
        // -10) would have become (3, 1, -10), with another length.
        ExpectResult(w, "10.440", "90.000 °", "106.699 °", "163.301 °");
        EXPECT_EQ(w.AddedVectorCount(), 3);
        test::Click(w, "Btn_Alles_Loesch");
        EXPECT_EQ(w.Lb_Werte->Items().Count(), 0);
        // Delete all empties the captions but leaves them visible, whereas deleting the last
        // vector singly hides them.
        EXPECT_EQ(w.Lbl_Res->Caption(), QString());
        EXPECT_EQ(w.Lbl_X_Wert->Caption(), QString());
        EXPECT_TRUE(w.Lbl_Res->Visible());   // the result captions stay
        EXPECT_FALSE(w.Btn_Loeschen->Enabled());
        // The input fields are reset too. Their text is padded, hence the blanks are stripped
        // before comparing.
        EXPECT_EQ(StripBlanks(w.Ed_X->Text()), QStringLiteral("0.000"));
        EXPECT_TRUE(VectorComponentsX.isEmpty());
        // Enter in the last edit adds and goes back to the first
        test::SetText(w, "Ed_X", QStringLiteral("0"));
        test::SetText(w, "Ed_Y", QStringLiteral("0"));
        test::SetText(w, "Ed_Z", QStringLiteral("-2.5"));
        w.Ed_Z->setFocus();
        std::uint16_t key = 13;
        // The handler is called directly with the key code by reference. It sets the code to 0 to
        // show that the key is used up, so nothing else reacts to it.
        w.Ed_Z->OnKeyDown(w.Ed_Z, key, 0);
        EXPECT_EQ(key, 0);
        // `focusWidget` gives the child that has the focus within this window, even if the window
        // is not the active one on the screen.
        EXPECT_EQ(w.focusWidget(), w.Ed_X);
        // The chain was empty, so the resultant is the vector itself: acos(-2.5 / 2.5) = 180 for
        // z.
        ExpectResult(w, "2.500", "90.000 °", "90.000 °", "180.000 °");
        // This stays the last step, since the window may be gone after it. `Open` closes the form
        // only if it is still there.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(GraphicalVectorAdditionWindowTest, BadInputInEveryFieldStoresNothing) {
    Open([&](GraphicalVectorAdditionWindow& w) {
        // Graph before any vector: a message, no 3D window (none is expected)
        test::Click(w, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        // The one valid vector is the state that every refused input below must leave untouched.
        Enter(w, "1", "2", "3");
        ASSERT_EQ(w.AddedVectorCount(), 1);
        const char* fields[3] = {"Ed_X", "Ed_Y", "Ed_Z"};
        // The number of boxes expected so far. It moves on with each message, so a missing or an
        // additional box fails at the case that caused it.
        std::size_t shown = boxes.Shown().size();
        for (const char* field : fields) {
            for (const char* bad : {"", "abc", "1E4000", "--1"}) {
                SCOPED_TRACE(std::string(field) + " = '" + bad + "'");
                // All fields get a valid value first, so that only the field under test can be the
                // reason for the refusal.
                for (const char* f : fields) test::SetText(w, f, QStringLiteral("1"));
                test::SetText(w, field, QString::fromLatin1(bad));
                test::Click(w, "Btn_Uebernehmen");
                // A number too big for the field's mask is told by message 81
                // and leaves the field empty, which is then refused.
                if (std::string(bad) == "1E4000") {
                    // Two boxes for this input. With 3 shown before, the size is 5, box [3] is
                    // message 81, and `shown` becomes 4; the common check below then counts the
                    // refusal as the fifth.
                    ASSERT_EQ(boxes.Shown().size(), shown + 2);
                    EXPECT_EQ(boxes.Shown()[shown].CatalogueIndex, 81);
                    ++shown;
                }
                // The increment inside the macro is fine, as GoogleTest evaluates each argument
                // exactly once.
                ASSERT_EQ(boxes.Shown().size(), ++shown);
                EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
                EXPECT_EQ(w.AddedVectorCount(), 1);
                // Still one vector: 3 lines for the origin and 4 for (1, 2, 3). The component
                // lists likewise keep two entries, the origin and the end point.
                EXPECT_EQ(w.Lb_Werte->Items().Count(), 7);
                EXPECT_EQ(VectorComponentsX.size(), 2);
                EXPECT_EQ(w.Lbl_Res->Caption(), QStringLiteral("3.742"));   // sqrt 14
            }
        }
        // the zero vector
        Enter(w, "0", "0", "0");
        ASSERT_EQ(boxes.Shown().size(), ++shown);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 93);
        EXPECT_EQ(w.AddedVectorCount(), 1);
        // the largest entries the fields take, up to 100 vectors, then message 62
        for (int k = 1; k < GraphicalVectorAdditionWindow::kMaxVectors; ++k) Enter(w, "999999.999", "-999999.999", "0.001");
        // The loop starts at 1 because (1, 2, 3) is already stored, so it adds 99 vectors.
        EXPECT_EQ(w.AddedVectorCount(), 100);
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("101"));
        // x: 1 + 99 * 999999.999 = 99000000.901, shown to 10 significant digits
        EXPECT_EQ(w.Lbl_X_Wert->Caption(), QStringLiteral("99000000.900"));
        // The largest entries are accepted without any message.
        EXPECT_EQ(boxes.Shown().size(), shown);
        Enter(w, "1", "1", "1");
        ASSERT_EQ(boxes.Shown().size(), ++shown);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 62);
        EXPECT_EQ(w.AddedVectorCount(), 100);
        // The refused vector leaves no lines behind: 3 + 4 * 100 = 403.
        EXPECT_EQ(w.Lb_Werte->Items().Count(), 3 + 4 * 100);
        // Sums of this size must still give real numbers. A quotient rounded beyond 1 or -1, for
        // instance, would make acos return NaN.
        for (const QString& text : {w.Lbl_Res->Caption(), w.Lbl_Res_Alpha->Caption(), w.Lbl_Res_Gamma->Caption()}) {
            EXPECT_FALSE(text.contains(QStringLiteral("NAN"), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("INF"), Qt::CaseInsensitive)) << text.toStdString();
        }
    });
}

TEST_F(GraphicalVectorAdditionWindowTest, ChainInTheThreeDWindow) {
    // This command fills in the first example's chain and opens the 3D window by itself, so no
    // click on Graph follows.
    Open([](GraphicalVectorAdditionWindow& w) { test::Trigger(w, "Beispiel2"); },
         [](View3DWindow&) {
             EXPECT_EQ(SceneKind, 1);
             // The largest absolute coordinate of the chain, here |-10| from the end point (-4,
             // -10, -6).
             EXPECT_DOUBLE_EQ(SceneExtent, 10);
             EXPECT_DOUBLE_EQ(SceneScale, 0.2);
             EXPECT_DOUBLE_EQ(AxisLabelRange, 10);
             EXPECT_NEAR(SceneMaxLength, 12.328828005937952, 1e-12);   // the resultant, sqrt 152
             EXPECT_TRUE(VectorAdditionSceneInput.HelperLines);
             EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF);
             EXPECT_EQ(Graph3DObjectColor2, 0x00FFFF);
             // the four entries of the chain: five arrows of four elements and the spare one; a box per vector
             EXPECT_EQ(VectorChainSegments.size(), 21u);
             // A box has twelve edges, so 48 segments are four boxes.
             EXPECT_EQ(VectorHelperSegments.size(), 48u);
             ASSERT_NE(gView3DPictureWindow, nullptr);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("chain"));
         });
    // without the auxiliary lines, and a plain Graph reads the window's section
    ASSERT_NE(GraphIni, nullptr);
    // Written before the window opens, and still in the section when the layout item is tried
    // further down.
    GraphIni->WriteString(QStringLiteral("VektAdd"), QStringLiteral("ObjektColor1"), QStringLiteral("255"));
    // A global outlives the windows, so it is set here rather than left as the first `Open` may
    // have changed it.
    Graph3DFixedColors = 0;
    Open([](GraphicalVectorAdditionWindow& w) {
             test::Trigger(w, "Beispiel3");
             // Has to come before Graph, since the scene takes over the switch when it is built.
             w.Chb_Rahmen->SetChecked(false);
             test::Click(w, "Btn_Graph");
         },
         [](View3DWindow&) {
             EXPECT_FALSE(VectorAdditionSceneInput.HelperLines);
             EXPECT_EQ(Graph3DObjectColor1, 255);
             EXPECT_DOUBLE_EQ(SceneExtent, 10);   // |z| of (0, -3, -10)
         });
    // a layout item: its preset while the 3D window is open, its switches put back
    Open([](GraphicalVectorAdditionWindow& w) {
             // No vector has been entered in this window, yet the 3D window opens, where a plain
             // Graph would answer with an error.
             test::Trigger(w, "GraphLayout11");
             EXPECT_EQ(w.LayoutChoice, 0);
             // Runs after the 3D window has closed, hence after the checks in the second lambda:
             // there the switch is 1, here it is 0 again.
             EXPECT_EQ(Graph3DShowScaling, 0);
         },
         [](View3DWindow&) {
             EXPECT_EQ(Graph3DShowScaling, 1);
             EXPECT_EQ(Graph3DFrameFillColor, 0x808080);
             // The section still says 255; the layout's own colour wins.
             EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF);
         });
}

// --- the list -----------------------------------------------------------------------------

TEST_F(GraphicalVectorAdditionWindowTest, ListOfTheVectors) {
    const struct {
        const char* name;
        bool example;
        // Expected cells of the three columns, each with the blank that the report puts before a
        // value. They are the entered vectors, not the running sums.
        QStringList x, y, z;
        const char* alpha;
        const char* sumX;
        const char* length;
    } cases[] = {
        {"first example", true, {" 0.000", " -3.000", " 2.000", " -3.000"}, {" 0.000", " -4.000", " -1.000", " -5.000"},
         {" 0.000", " 2.000", " 2.000", " -10.000"}, "Angle of the res. vector alpha: 108.932 °",
         "Num. Sum Xcom : -4.000", "Abs. value of resulting vector : 12.329"},
        // no rows: the report engine makes no page at all
        {"nothing added", false, {}, {}, {}, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the window opens, so that it holds exactly the one
        // document of this case.
        test::PreviewCapture capture;
        Open([&](GraphicalVectorAdditionWindow& w) {
            if (c.example) test::Trigger(w, "Beispiel1");
            test::Trigger(w, "Ausdrucken1");
        });
        // Even an empty list produces a document, only one without pages.
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_3"));
        const ReportDocument& doc = capture.documents[0];
        EXPECT_EQ(test::TextsOf(doc, "QRLabel134"), c.x);
        EXPECT_EQ(test::TextsOf(doc, "QRLabel135"), c.y);
        EXPECT_EQ(test::TextsOf(doc, "QRLabel136"), c.z);
        // The expected heading texts are null in this case, so the loop goes on before they are
        // used.
        if (!c.example) {
            EXPECT_TRUE(doc.Pages.empty());
            continue;
        }
        // `value(0)` gives an empty string if the label was not printed, so a missing label fails
        // the comparison instead of reading past the end.
        EXPECT_EQ(test::TextsOf(doc, "QRLabel124").value(0), QStringLiteral("Vectorial addition"));
        EXPECT_EQ(test::TextsOf(doc, "QRLabel129").value(0), QString::fromUtf8(c.alpha));
        EXPECT_EQ(test::TextsOf(doc, "QRLabel125").value(0), QString::fromUtf8(c.sumX));
        EXPECT_EQ(test::TextsOf(doc, "QRLabel140").value(0), QString::fromUtf8(c.length));
        EXPECT_EQ(test::TextsOf(doc, "QRLabel142").value(0), QStringLiteral("Y-Values"));
        EXPECT_TRUE(test::TextsOf(doc, "QRLabel151").isEmpty());   // no six-column cells
    }
}

// The three angle lines of the heading print in the heading's type, each in
// full on the paper and clear of the others: on the report's pages and in
// the PDF printed from the preview.
TEST_F(GraphicalVectorAdditionWindowTest, TheAngleLinesPrintInTheHeadingsType) {
    constexpr const char* kAngles[] = {"QRLabel129", "QRLabel131", "QRLabel133"};
    std::vector<ReportDocument> documents;
    {
        test::PreviewCapture capture;
        Open([&](GraphicalVectorAdditionWindow& w) {
            test::Trigger(w, "Beispiel3");
            test::Trigger(w, "Ausdrucken1");
        });
        // Copied out, because the capture ends with this block; the PDF part below needs a preview
        // that really prints.
        documents = capture.documents;
    }
    ASSERT_EQ(documents.size(), 1u);
    const ReportDocument& doc = documents[0];
    ASSERT_FALSE(doc.Pages.empty());
    const ReportPage& page = doc.Pages[0];
    // The line with the length serves as the measure for the heading's type.
    const PlacedText* length = page.FindText(QStringLiteral("QRLabel140"));
    ASSERT_NE(length, nullptr);
    // Hides the fixture's `boxes` of messages from here on; these are the rectangles of the angle
    // lines already checked.
    std::vector<QRectF> boxes;
    for (const char* name : kAngles) {
        SCOPED_TRACE(name);
        const PlacedText* angle = page.FindText(QString::fromLatin1(name));
        ASSERT_NE(angle, nullptr);
        EXPECT_TRUE(angle->Text.startsWith(QStringLiteral("Angle of the res. vector ")));
        EXPECT_EQ(angle->Font.Size, length->Font.Size);
        EXPECT_GE(angle->Font.Size, 10);
        // The font is made at the report's resolution so that the measured width is in the same
        // units as the boxes and the paper.
        const QFontMetricsF metrics(angle->Font.ToQFont(kReportUnitsPerInch));
        // The rectangle uses the real width of the text, not that of its label, so text running
        // out of its label is noticed.
        const QRectF inked(angle->Box.topLeft(), QSizeF(metrics.horizontalAdvance(angle->Text), metrics.height()));
        EXPECT_LE(inked.right(), doc.PaperSize.width());
        // Each line is compared with those before it, which covers all three pairs.
        for (const QRectF& other : boxes) EXPECT_FALSE(inked.intersects(other));
        boxes.push_back(inked);
    }
    // A plain return and not a skip, because the checks on the report's pages have already run.
    if (!test::HavePdfToText()) return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("angles.pdf"));
    Open([&](GraphicalVectorAdditionWindow& w) {
        test::Trigger(w, "Beispiel3");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf);
    });
    QSizeF paper;
    const std::vector<test::PdfWord> words = test::PdfPageWords(pdf, 1, &paper);
    // Returns the first word with exactly this text, or null. The pointer leads into `words`,
    // which has to outlive it.
    const auto word = [&words](const char* text) -> const test::PdfWord* {
        for (const test::PdfWord& w : words)
            if (w.Text == QString::fromLatin1(text)) return &w;
        return nullptr;
    };
    // The first word of the length line, again the measure for the height of the type.
    const test::PdfWord* abs = word("Abs.");
    ASSERT_NE(abs, nullptr);
    for (const char* name : {"alpha:", "beta:", "gamma:"}) {
        SCOPED_TRACE(name);
        const test::PdfWord* angle = word(name);
        ASSERT_NE(angle, nullptr);
        EXPECT_NEAR(angle->Box.height(), abs->Box.height(), 0.5);
        EXPECT_LE(angle->Box.right(), paper.width());
    }
    // Each angle line ends with its degree sign, on the paper.
    int degrees = 0;
    for (const test::PdfWord& w : words) {
        // A blank separates the sign from its number, so it is a word of its own.
        if (w.Text != QStringLiteral("\u00B0")) continue;
        ++degrees;
        EXPECT_LE(w.Box.right(), paper.width());
    }
    // The count is needed as well: a sign that is absent from the page would not fail the width
    // check.
    EXPECT_EQ(degrees, 3);
}

TEST_F(GraphicalVectorAdditionWindowTest, ListPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vector-addition.pdf"));
    // Declared outside the lambda because it is filled while the window is open and checked after
    // it has closed.
    test::PreviewShown shown;
    Open([&](GraphicalVectorAdditionWindow& w) {
        test::Trigger(w, "Beispiel3");
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-vector-addition"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // The lines are joined with a separator that none of the expected texts contains, so a match
    // lies within one printed line.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Vectorial addition", "Abs. value of resulting vector : 10.440",
                                 "Angle of the res. vector gamma: 163.301 °", "Num. Sum Zcom : -10.000", "X-Values",
                                 "-10.000"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
