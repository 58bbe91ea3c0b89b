// The two-plane windows of the other pairs of plane forms: the chooser opens
// each, their examples give the worked results in the result box, Graph hands
// the scene over, undefined and parallel planes are refused with their
// messages, the details sheet describes the chosen plane in its own form and
// every window prints its sheet, on the page and into a PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlanePair.h"
#include "topics/planes/TwoPlanesWindow.h"
#include "topics/planes/PlanesNormalNormalWindow.h"
#include "topics/planes/PlanesCoordinateCoordinateWindow.h"
#include "topics/planes/PlanesPointDirectionWindow.h"
#include "topics/planes/PlanesNormalPointDirectionWindow.h"
#include "topics/planes/PlanesNormalCoordinateWindow.h"
#include "topics/planes/PlanesPointDirectionCoordinateWindow.h"
#include "topics/planes/PlaneIntersectionResultWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

// GoogleTest finds this printer by argument-dependent lookup in the namespace of QString, the
// global one, so it has to stay outside kv. With it a failed comparison shows the text itself
// instead of a list of characters.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Opens one of the six windows directly, by the number in its form name; a number outside 58 to 62
// gets the window of 63. The modal call returns when the window has closed, so the script steps
// must be registered before this is called.
void OpenMember(int unit) {
    switch (unit) {
    case 58: CreateFormIfNeeded(gPlanesNormalNormalWindow); ShowFormModal(gPlanesNormalNormalWindow, 1); break;
    case 59: CreateFormIfNeeded(gPlanesCoordinateCoordinateWindow); ShowFormModal(gPlanesCoordinateCoordinateWindow, 1); break;
    case 60: CreateFormIfNeeded(gPlanesPointDirectionWindow); ShowFormModal(gPlanesPointDirectionWindow, 1); break;
    case 61: CreateFormIfNeeded(gPlanesNormalPointDirectionWindow); ShowFormModal(gPlanesNormalPointDirectionWindow, 1); break;
    case 62: CreateFormIfNeeded(gPlanesNormalCoordinateWindow); ShowFormModal(gPlanesNormalCoordinateWindow, 1); break;
    default: CreateFormIfNeeded(gPlanesPointDirectionCoordinateWindow); ShowFormModal(gPlanesPointDirectionCoordinateWindow, 1); break;
    }
    // Lets the closed windows be destroyed, so that the next case creates its window afresh and
    // the global pointers can be tested for null.
    test::ProcessDeferredDeletes();
}

QString Name(int unit) { return QStringLiteral("Form") + QString::number(unit); }

// Keeps the event loop running between the polls, which the picture needs to get drawn, and asks
// once more after the deadline.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

// Fields are addressed by the number in their name. A number that the form does not have records a
// failure and leaves this helper, while the caller goes on.
void SetEdit(Form& form, int number, const char* text) {
    auto* edit = form.findChild<MaskEdit*>(QStringLiteral("Ed_") + QString::number(number));
    ASSERT_NE(edit, nullptr) << number;
    // Setting the text does not align the number as leaving the field would, so the alignment is
    // called explicitly.
    edit->SetText(QString::fromLatin1(text));
    AlignMaskEditNumbers({edit});
}

// Fixture with the main window started; the tests reach the windows through its menu or through
// OpenMember.
class TwoPlaneWindows : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(TwoPlaneWindows, ChooserOpensTheWindowOfEachPairInEitherOrder) {
    // Row and column are the chosen forms of the first and second plane: 0 normal, 1
    // point-direction, 2 coordinate form. The table is symmetric, as one window serves both
    // orders: (0, 1) and (1, 0) lead to 61. Nine choices thus share six windows.
    static constexpr int kExpected[3][3] = {{58, 61, 62}, {61, 60, 63}, {62, 63, 59}};
    for (int first = 0; first < 3; ++first)
        for (int second = 0; second < 3; ++second) {
            SCOPED_TRACE(testing::Message() << first << ", " << second);
            test::ModalScript modal;
            bool opened = false;
            modal.Expect(QStringLiteral("Form53"), [&](Form& chooser) {
                auto& c = static_cast<TwoPlanesWindow&>(chooser);
                // The indices are set directly and not by mouse, the same index as before
                // included. The chooser has to accept (0, 0) as well as a changed choice.
                c.Rg_Ebene1->SetItemIndex(first);
                c.Rg_Ebene2->SetItemIndex(second);
                test::Click(chooser, "Btn_Weiter");
                chooser.Close();
            });
            modal.Expect(Name(kExpected[first][second]), [&](Form& form) {
                // The flag proves that the handler of the expected window ran, and not merely that
                // the menu call returned.
                opened = true;
                form.Close();
            });
            test::Trigger(*gMainWindow, "M_EbeneEbene");
            test::ProcessDeferredDeletes();
            EXPECT_TRUE(opened);
        }
}

// One example of a window: the menu entry that starts it and the seven captions of the result box,
// in the order in which the test reads the labels. The first is the x of the point and the last is
// the angle, which the test uses again for the shared texts.
struct ExampleCase {
    int unit;
    const char* item;
    std::vector<const char*> box;   // point, direction, angle
};

// The worked examples of the windows, from their descriptions.
const ExampleCase kNumericExamples[] = {
    {59, "Beispiel1", {"0.000", "0.000", "-1.000", "16.000", "-8.000", "2.000", "77.471 \u00B0"}},
    {59, "Beispiel3", {"0.000", "-0.111", "1.444", "36.000", "18.000", "0.000", "106.602 \u00B0"}},
    {60, "Beispiel1", {"-1.000", "-9.000", "0.000", "-6.000", "-18.000", "-6.000", "58.909 \u00B0"}},
    {60, "Beispiel3", {"0.000", "-10.667", "3.333", "18.000", "-78.000", "-24.000", "122.869 \u00B0"}},
    {61, "Beispiel1", {"-19.000", "14.000", "0.000", "-9.000", "5.000", "-1.000", "95.522 \u00B0"}},
    {61, "Beispiel3", {"-2.250", "6.875", "0.000", "-22.000", "49.000", "-16.000", "104.984 \u00B0"}},
    {62, "Beispiel1", {"10.000", "0.000", "-4.000", "-2.000", "1.000", "0.000", "114.095 \u00B0"}},
    {62, "Beispiel3", {"0.000", "3.000", "-4.000", "-3.000", "0.000", "3.000", "115.239 \u00B0"}},
    {63, "Beispiel1", {"5.000", "1.000", "0.000", "-9.000", "-6.000", "3.000", "104.963 \u00B0"}},
    {63, "Beispiel3", {"0.000", "-1.000", "3.000", "-9.000", "0.000", "0.000", "108.435 \u00B0"}},
};

TEST_F(TwoPlaneWindows, NumericExamplesShowTheirResultBox) {
    // The first row can be traced by hand: x + 2y = 0 and 2y + 8z = -8 meet at (0, 0, -1), the
    // direction is (1, 2, 0) x (0, 2, 8) = (16, -8, 2), and the cosine 4 / sqrt(5 * 68), about
    // 0.217, gives 77.471 degrees.
    for (const ExampleCase& c : kNumericExamples) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.item);
        test::ModalScript modal;
        QStringList shown;
        modal.Expect(Name(c.unit), [&](Form& form) {
            // The menu entry fills the fields and calculates in one go, so the result box follows
            // without a click on the button.
            test::Trigger(form, c.item);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form66"), [&](Form& box) {
            EXPECT_EQ(box.Caption(), QStringLiteral("Angle of intersection / Line of intersection of two planes"));
            for (const char* name : {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_Winkel"})
                shown << test::Caption(box, name);
            box.Close();
        });
        OpenMember(c.unit);
        QStringList expected;
        // The expected texts contain a degree sign, which takes two bytes in UTF-8; fromLatin1
        // would turn it into two characters.
        for (const char* t : c.box) expected << QString::fromUtf8(t);
        EXPECT_EQ(shown, expected);
        // The computation also leaves its texts in shared variables. They must agree with the box
        // and still be there after it has closed.
        EXPECT_EQ(PlanesAngleText, expected.back());
        EXPECT_EQ(PlanesLinePointXText, expected.front());
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TwoPlaneWindows, GraphicalExamplesHandTheSceneOver) {
    const struct {
        int unit;
        const char* item;
        double extent;
        // Two points of the line, the second being the first plus the direction. For window 59 and
        // "Beispiel2" that is (0, -1/9, 13/9) + (36, 18, 0) = (36, 161/9, 13/9). The ninths are
        // written as fractions because rounded decimals would miss the comparison below.
        std::array<double, 6> line;
    } cases[] = {
        {58, "Beispiel4", 14, {0, 4, -4, 4, 0, -8}},
        {59, "Beispiel2", 44, {0, -1.0 / 9, 13.0 / 9, 36, 161.0 / 9, 13.0 / 9}},
        {59, "Beispiel4", 18, {0, 0, -1, 16, -8, 1}},
        {60, "Beispiel2", 38, {-1, -9, 0, -7, -27, -6}},
        {61, "Beispiel2", 30, {-19, 14, 0, -28, 19, -1}},
        {61, "Beispiel4", 57, {-2.25, 6.875, 0, -24.25, 55.875, -16}},
        {62, "Beispiel2", 14, {10, 0, -4, 8, 1, -4}},
        {63, "Beispiel2", 16, {5, 1, 0, -4, -5, 3}},
        {63, "Beispiel4", 11, {0, -1, 3, -9, -1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.item);
        test::ModalScript modal;
        modal.Expect(Name(c.unit), [&](Form& form) {
            test::Trigger(form, c.item);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            // Scene values and picture are read after the first redraw has finished; the event
            // loop does that work after the window has opened.
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            // The scene kinds follow the window numbers without a gap: 58 gives 29 and 63 gives
            // 34.
            EXPECT_EQ(SceneKind, 29 + (c.unit - 58));
            EXPECT_EQ(SceneExtent, c.extent);
            EXPECT_EQ(AxisLabelRange, c.extent);
            EXPECT_EQ(PlanesIntersect, 1);
            // EXPECT_DOUBLE_EQ allows a few units in the last place, which the ninths need since
            // they have no exact binary form.
            for (std::size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(SceneLine[k], c.line[k]) << k;
            // the hidden sheet describes both planes for the picture's description
            ASSERT_NE(gPlaneDetailsWindow, nullptr);
            // A label that still shows its own name has not been filled, so a differing text
            // proves that the second plane was described.
            EXPECT_NE(gPlaneDetailsWindow->LabelText(QStringLiteral("Lbl_FormelGraph2")), QStringLiteral("Lbl_FormelGraph2"));
            test::Snapshot(*gView3DPictureWindow, Name(c.unit) + QStringLiteral("-graph"));
            panel.Close();
        });
        OpenMember(c.unit);
        // Closing the picture has to take the hidden sheet and the hidden result box with it, or
        // the next case would find them still there.
        EXPECT_EQ(gPlaneDetailsWindow, nullptr);
        EXPECT_EQ(gPlaneIntersectionResultWindow, nullptr);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TwoPlaneWindows, UndefinedAndParallelPlanesAreRefused) {
    const struct {
        const char* name;
        int unit;
        // Fields that are not listed count as 0. In the case "z = 0 and z = 2" the directions (1,
        // 0, 0) and (0, 1, 0) give the normal (0, 0, 1) through the origin, and 2z = 4 is the
        // second plane.
        std::vector<std::pair<int, const char*>> edits;
        // "Ed_Print" is not a control of the windows but a mark of this table: it sends the case
        // through the print menu entry, which has to refuse an undefined plane as well.
        const char* button;
        // 61 stands for a plane that is not defined, 94 for parallel planes. The test for
        // undefined planes comes first: coefficients 0, 0, 0 with the right side 5 give 61
        // although no line can be computed either.
        int message;
        const char* focused;   // the edit that has the focus afterwards, or nullptr
    } cases[] = {
        {"empty coordinate planes", 59, {}, "Btn_Berechnen", 61, nullptr},
        {"parallel directions of P1", 60, {{4, "1"}, {5, "2"}, {6, "3"}, {7, "2"}, {8, "4"}, {9, "6"}},
         "Btn_Graph", 61, "Ed_1"},
        {"zero direction of P2", 60, {{4, "1"}, {8, "1"}, {13, "1"}}, "Ed_Print", 61, "Ed_10"},
        {"P2 of the point-direction form undefined", 61, {{4, "1"}, {10, "1"}, {13, "2"}}, "Btn_Berechnen", 61,
         nullptr},
        {"coefficients of P2 all 0", 62, {{4, "1"}}, "Btn_Graph", 61, nullptr},
        {"P2 entered as 0, 0, 0, 5", 63, {{4, "1"}, {8, "1"}, {13, "5"}}, "Btn_Berechnen", 61, nullptr},
        {"z = 0 and z = 2", 63, {{4, "1"}, {8, "1"}, {12, "2"}, {13, "4"}}, "Btn_Berechnen", 94, nullptr},
        {"x + y = 1 and 2x + 2y = 5", 59, {{1, "1"}, {2, "1"}, {4, "1"}, {5, "2"}, {6, "2"}, {8, "5"}},
         "Btn_Berechnen", 94, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MessageBoxScript shown;
        test::ModalScript modal;
        QWidget* focus = nullptr;
        modal.Expect(Name(c.unit), [&](Form& form) {
            // Without an active window the application reports no focus widget, and the focus
            // checks would have nothing to compare.
            QApplication::setActiveWindow(&form);
            for (const auto& [number, text] : c.edits) SetEdit(form, number, text);
            if (QString::fromLatin1(c.button) == QStringLiteral("Ed_Print")) test::Trigger(form, "Ausdrucken1");
            else test::Click(form, c.button);
            // The focus is read after the message has been dismissed and before the form closes.
            // In the point-direction window it goes to the plane at fault: Ed_1 for the first
            // plane, Ed_10 for the second.
            focus = QApplication::focusWidget();
            if (c.focused) {
                EXPECT_EQ(focus, test::FindControl(form, c.focused));
            }
            form.Close();
        });
        OpenMember(c.unit);
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].CatalogueIndex, c.message);
        if (c.message == 94) {
            // Parallel planes leave this text in place of an angle, so what is printed or shown
            // later does not repeat an earlier angle.
            EXPECT_EQ(PlanesAngleText, QStringLiteral("Planes are parallel"));
        }
        // No result box may be left over after a refusal.
        EXPECT_EQ(gPlaneIntersectionResultWindow, nullptr);
    }
}

// The sheet prints the line and angle of the last computation. A Calculate
// that is refused leaves none: the planes set right again and printed
// without a new Calculate show no line of the Calculate before the refusal.
TEST_F(TwoPlaneWindows, ARefusedCalculateLeavesNoLineOnTheSheet) {
    const struct {
        const char* name;
        int unit;
        // These texts must be results that the input part of the sheet does not show, because they
        // have to be absent from the second sheet while the planes themselves are printed again.
        std::vector<const char*> first;                        // texts of the first result, on the sheet
        std::vector<std::pair<int, const char*>> refused;      // written into the edits (no number: as it stands)
        int message;                                           // catalogue number, -1 the conversion error box
        std::vector<std::pair<int, const char*>> setRight;
    } cases[] = {
        {"no normal of P1", 59, {"77.471", "16.000"}, {{1, "0"}, {2, "0"}, {3, "0"}}, 61, {{1, "3"}}},
        {"a field that holds no number", 58, {"111.745", "2.250", "16.000"}, {{4, "x"}}, -1, {{4, "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MessageBoxScript shown;
        test::ModalScript modal;
        QString before, after, angle;
        modal.Expect(Name(c.unit), [&](Form& form) {
            // Computes a valid line first, so that there is an old result which could wrongly
            // survive the refusal.
            test::Trigger(form, "Beispiel1");
            {
                // The inner block ends this capture before the second one begins, so each of them
                // holds just the one document of its own print.
                test::PreviewCapture capture;
                test::Trigger(form, "Ausdrucken1");
                ASSERT_EQ(capture.documents.size(), 1u);
                // The texts of the page are joined with a bar between them, which keeps two
                // neighbouring texts from forming a match together.
                for (const PlacedText& t : capture.documents[0].Pages[0].Texts) before += t.Text + u'|';
            }
            for (const auto& [number, text] : c.refused) {
                auto* edit = form.findChild<MaskEdit*>(QStringLiteral("Ed_") + QString::number(number));
                ASSERT_NE(edit, nullptr) << number;
                // The conversion error needs the raw text in the field, so this path leaves out
                // the alignment that SetEdit performs.
                if (c.message < 0) edit->SetText(QString::fromLatin1(text));
                else SetEdit(form, number, text);
            }
            test::Click(form, "Btn_Berechnen");
            // The planes are valid again from here on, but Calculate is not clicked. The second
            // print therefore succeeds and shows what the refusal left behind.
            for (const auto& [number, text] : c.setRight) SetEdit(form, number, text);
            test::PreviewCapture capture;
            test::Trigger(form, "Ausdrucken1");
            ASSERT_EQ(capture.documents.size(), 1u);
            for (const PlacedText& t : capture.documents[0].Pages[0].Texts) {
                after += t.Text + u'|';
                if (t.Text.startsWith(QStringLiteral("Intersection angle"))) angle = t.Text;
            }
            form.Close();
        });
        // One step for the result box is enough: the example opens it once, and the refused
        // calculation must not open it again.
        modal.Expect(QStringLiteral("Form66"), [&](Form& box) { box.Close(); });
        OpenMember(c.unit);
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].Type, MsgDlgType::Error);
        // The conversion error does not come from the catalogue, so for it just the type of the
        // box is compared.
        if (c.message > 0) {
            EXPECT_EQ(shown.Shown()[0].CatalogueIndex, c.message);
        }
        for (const char* text : c.first) {
            EXPECT_TRUE(before.contains(QString::fromLatin1(text))) << text;
            EXPECT_FALSE(after.contains(QString::fromLatin1(text))) << text << " in " << after.toStdString();
        }
        // The caption of the angle is still printed, with nothing after it.
        EXPECT_EQ(angle, QStringLiteral("Intersection angle of the planes : "));
        EXPECT_EQ(PlanesAngleText, QString());
        EXPECT_EQ(PlanesLinePointYText, QString());
    }
}

// The result box with the largest numbers the fields take (seven digits, or
// six after a minus): every value of the line and the angle whole in its place.
TEST_F(TwoPlaneWindows, TheResultBoxShowsTheLargestNumbersWhole) {
    const struct {
        const char* name;
        // Ed_4 to Ed_6 and Ed_10 to Ed_12 are the normals, the others the points. In the first
        // case the z of the direction is 9999999.999 squared minus 1, close to 10^14. In the
        // second the direction is (0.001, -0.001, 0), and dividing by that 0.001 throws the point
        // out to about 3.3 * 10^10.
        std::vector<std::pair<int, const char*>> edits;   // of the window of two normal forms
    } cases[] = {
        // n1 = (9999999.999, 1, 0), n2 = (1, 9999999.999, 0): the line along z, far out
        {"normals of the largest numbers",
         {{1, "-999999.999"}, {2, "-999999.999"}, {3, "-999999.999"}, {4, "9999999.999"}, {5, "1"}, {6, "0"},
          {7, "9999999.999"}, {8, "9999999.999"}, {9, "9999999.999"}, {10, "1"}, {11, "9999999.999"}, {12, "0"}}},
        // n1 = (1, 1, 1), n2 = (1, 1, 1.001): nearly parallel, the point some 10^10 out
        {"planes nearly parallel, far apart",
         {{1, "-999999.999"}, {2, "-999999.999"}, {3, "-999999.999"}, {4, "1"}, {5, "1"}, {6, "1"},
          {7, "9999999.999"}, {8, "9999999.999"}, {9, "9999999.999"}, {10, "1"}, {11, "1"}, {12, "1.001"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModalScript modal;
        QStringList texts;
        modal.Expect(Name(58), [&](Form& form) {
            for (const auto& [number, text] : c.edits) SetEdit(form, number, text);
            test::Click(form, "Btn_Berechnen");
            form.Close();
        });
        modal.Expect(QStringLiteral("Form66"), [&](Form& box) {
            for (const char* name : {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_Winkel"}) {
                auto* label = box.findChild<Label*>(QString::fromLatin1(name));
                ASSERT_NE(label, nullptr) << name;
                texts << label->Caption();
                // The width is measured with the label's own font, so the check follows the font
                // in use. A text wider than its label would be cut off on the screen while Caption
                // still returned it whole.
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                    << name << ": " << label->Caption().toStdString();
                // A label can be wide enough for its text and still reach beyond its parent, which
                // would clip it; the geometry is therefore tested as well.
                EXPECT_TRUE(label->parentWidget()->contentsRect().contains(label->geometry())) << name;
            }
            test::Snapshot(box, QStringLiteral("largest"));
            box.Close();
        });
        OpenMember(58);
        // The seven texts prove that the loop ran to its end, since a failed ASSERT_NE leaves the
        // handler early.
        EXPECT_EQ(texts.size(), 7) << texts.join(u' ').toStdString();
        // No message box either: the nearly parallel normals must not be taken for parallel ones.
        EXPECT_EQ(boxes.Shown().size(), 0u);
    }
}

TEST_F(TwoPlaneWindows, DetailsDescribeTheChosenPlaneInItsForm) {
    const struct {
        int unit;
        const char* item;
        // The formula is the normal form multiplied out. For the first row the right side is 1*1 +
        // 1*2 - 4*2 = -5, and for the fourth -3*1 - 6*0 = -3.
        const char* formula;
    } cases[] = {
        // a x b = (2, 2, 1) x (3, 1, 1) = (1, 1, -4) through (1, 2, 2)
        {61, "DetailsEbeneE21", "1.000 * X + 1.000 * Y -4.000 * Z  = -5.000"},
        {62, "DetailsEbeneE21", "0.000 * X + 0.000 * Y -1.000 * Z  = 4.000"},
        {62, "DetailsEbeneE11", "1.000 * X + 2.000 * Y + 1.000 * Z  = 6.000"},
        // (2, 2, -1) x (1, -2, 1) = (0, -3, -6) through (1, 1, 0)
        {63, "DetailsEbeneE11", "0.000 * X -3.000 * Y -6.000 * Z  = -3.000"},
        {59, "DetailsEbeneE21", "0.000 * X + 2.000 * Y + 8.000 * Z  = -8.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.item);
        test::ModalScript modal;
        QString formula;
        modal.Expect(Name(c.unit), [&](Form& form) {
            // This entry already opens a sheet for the first plane. The first step for Form65 just
            // closes it, and the second one reads the sheet that the entry under test opens.
            test::Trigger(form, "BesipielDetails1");   // example 1 and the details of P1
            test::Trigger(form, c.item);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form65"), [&](Form& sheet) { sheet.Close(); });
        modal.Expect(QStringLiteral("Form65"), [&](Form& sheet) {
            formula = test::Caption(sheet, "Lbl_Formel");
            sheet.Close();
        });
        OpenMember(c.unit);
        EXPECT_EQ(formula, QString::fromLatin1(c.formula));
    }
}

TEST_F(TwoPlaneWindows, EnterInTheLastEditGoesBackToTheFirst) {
    const struct {
        int unit;
        // The field numbers do not follow the tab order: in 61 and 62 the round starts at Ed_4, as
        // it does in the window of two normal forms, and elsewhere at Ed_1.
        const char *last, *first;
    } cases[] = {{59, "Ed_8", "Ed_1"}, {60, "Ed_18", "Ed_1"}, {61, "Ed_15", "Ed_4"}, {62, "Ed_10", "Ed_4"},
                 {63, "Ed_13", "Ed_1"}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        test::ModalScript modal;
        modal.Expect(Name(c.unit), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            QWidget* last = test::FindControl(form, c.last);
            // The focus is set by hand instead of walking through the whole tab order; the wrap
            // from the last field to the first is what counts here.
            last->setFocus();
            QTest::keyClick(last, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), test::FindControl(form, c.first));
            test::Trigger(form, "Beispiel3");   // "Example &2 numerically": the window with its numbers
            test::Snapshot(form, Name(c.unit));
            form.Close();
        });
        // The example started in the handler calculates and brings up its result box, which needs
        // a step of its own to be closed.
        modal.Expect(QStringLiteral("Form66"), [](Form& box) { box.Close(); });
        OpenMember(c.unit);
    }
}

// A sheet's texts by label name.
std::map<QString, QString> Texts(const ReportDocument& doc) {
    // Collects the first page only. If two texts carry the same name, the later one replaces the
    // earlier.
    std::map<QString, QString> texts;
    for (const PlacedText& t : doc.Pages[0].Texts) texts[t.Name] = t.Text;
    return texts;
}

TEST_F(TwoPlaneWindows, EveryWindowPrintsItsSheet) {
    const struct {
        int unit;
        const char* title;
        // A sample of the labels, not the whole sheet. The report writes its planes as "+2.000 *
        // Y", without the blank after the sign that the details sheet has, so these strings cannot
        // be shared with the tests of that sheet.
        std::vector<std::pair<const char*, const char*>> printed;
    } cases[] = {
        {58, "Intersection line of 2 planes in N-form",
         {{"QRLabel11", "n1"}, {"QRLabel26", "-4.000"}, {"QRLabel29", "-2.000"}, {"QRLabel12", "n2"},
          {"QRLabel41", "2.000"}, {"QRLabel79", "2.250"}, {"QRLabel82", "16.000"},
          {"QRLabel73", "Intersection angle of the planes : 111.745 \u00B0"}}},
        {59, "Intersection line of 2 planes in coordinate-form",
         {{"QRLabel74", "Plane P1: 1.000 * X +2.000 * Y +0.000 * Z = 0.000"},
          {"QRLabel75", "Plane P2: 0.000 * X +2.000 * Y +8.000 * Z = -8.000"}, {"QRLabel95", "-1.000"},
          {"QRLabel37", "16.000"}, {"QRLabel58", "Intersection angle of the planes : 77.471 \u00B0"}}},
        {60, "Intersection line of 2 planes in PD-form",
         {{"QRLabel14", "b"}, {"QRLabel38", "1.000"}, {"QRLabel40", "1.000"}, {"QRLabel47", "1.000"},
          {"QRLabel49", "2.000"}, {"QRLabel78", "-1.000"}, {"QRLabel81", "-18.000"}}},
        {61, "Intersection line of a plane in N-form and a plane in PD-form",
         {{"QRLabel11", "n1"}, {"QRLabel12", "r"}, {"QRLabel16", "b"}, {"QRLabel41", "1.000"},
          {"QRLabel47", "3.000"}, {"QRLabel78", "-19.000"}}},
        {62, "Intersection line of a plane in N-form and a plane in coord.-form",
         {{"QRLabel11", "n1"}, {"QRLabel87", "1.000"}, {"QRLabel88", "2.000"},
          {"QRLabel90", "Plane P2:  0.000 * X +0.000 * Y -1.000 * Z = 4.000"}, {"QRLabel98", "10.000"},
          {"QRLabel101", "Intersection angle of the planes : 114.095 \u00B0"}}},
        {63, "Intersection line of a plane in PD-form and a plane in coord.-form",
         {{"QRLabel14", "b"}, {"QRLabel89", "1.000"}, {"QRLabel39", "1.000"},
          {"QRLabel90", "Plane P2:  1.000 * X -1.000 * Y +1.000 * Z = 4.000"}, {"QRLabel99", "-9.000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // A new capture for each window, so that one document and the report at index 0 belong to
        // this case.
        test::PreviewCapture capture;
        test::ModalScript modal;
        modal.Expect(Name(c.unit), [&](Form& form) {
            test::Trigger(form, "Beispiel1");
            test::Trigger(form, "Ausdrucken1");
            form.Close();
        });
        modal.Expect(QStringLiteral("Form66"), [&](Form& box) { box.Close(); });
        OpenMember(c.unit);
        ASSERT_EQ(capture.documents.size(), 1u);
        // The six windows print through the same report; the title and the filled labels tell them
        // apart.
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
        std::map<QString, QString> texts = Texts(capture.documents[0]);
        EXPECT_EQ(texts[QStringLiteral("QRLabel21")], QString::fromLatin1(c.title));
        for (const auto& [name, text] : c.printed) {
            // The lookup with [] would add an empty entry for an unknown name. Counting first
            // reports a missing label as missing and not as a wrong text.
            ASSERT_TRUE(texts.count(QString::fromLatin1(name))) << name;
            EXPECT_EQ(texts[QString::fromLatin1(name)], QString::fromUtf8(text)) << name;
        }
    }
}

TEST_F(TwoPlaneWindows, SheetsArePrintedToPdf) {
    // The page is read back with an external program. Where that is not installed the test is
    // skipped rather than failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const struct {
        int unit;
        std::vector<const char*> lines;
    } cases[] = {
        {58, {"Intersection line of 2 planes in N-form", "Plane P1:", "Int. line:", "111.745"}},
        {59, {"Intersection line of 2 planes in coordinate-form", "Plane P2: 0.000 * X +2.000 * Y +8.000 * Z = -8.000"}},
        {60, {"Intersection line of 2 planes in PD-form", "58.909"}},
        {61, {"Intersection line of a plane in N-form and a plane in PD-form", "95.522"}},
        {62, {"Intersection line of a plane in N-form and a plane in coord.-form", "114.095"}},
        {63, {"Intersection line of a plane in PD-form and a plane in coord.-form", "104.963"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Each case writes into a directory of its own, which is deleted at the end of the loop
        // body. The same file name can be used throughout without one case reading the PDF of
        // another.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("planes.pdf"));
        test::PreviewShown shown;
        test::ModalScript modal;
        modal.Expect(Name(c.unit), [&](Form& form) {
            test::Trigger(form, "Beispiel1");
            // The print action is passed in as a function, so that the helper can be ready for the
            // preview before the menu entry opens it.
            shown = test::PrintPreviewToPdf([&] { test::Trigger(form, "Ausdrucken1"); }, pdf,
                                            QStringLiteral("preview-") + Name(c.unit));
            form.Close();
        });
        modal.Expect(QStringLiteral("Form66"), [&](Form& box) { box.Close(); });
        OpenMember(c.unit);
        EXPECT_EQ(shown.Windows, 1);
        ASSERT_EQ(test::PdfPageCount(pdf), 1);
        // The lines are joined with a bar, so an expected text has to stand within one printed
        // line to be found.
        const QString page = test::PdfPageLines(pdf, 1).join(u'|');
        for (const char* expected : c.lines)
            EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << " in " << page.toStdString();
    }
}

TEST_F(TwoPlaneWindows, DetailsSheetPrintsThePlane) {
    // The capture is set up before the window opens and covers the print that is started inside
    // the sheet.
    test::PreviewCapture capture;
    test::ModalScript modal;
    QString pdfPage;
    modal.Expect(Name(58), [&](Form& form) {
        // This entry leads to the details sheet and not to the result box, so the script has a
        // step for Form65 and none for Form66.
        test::Trigger(form, "BesipielDetails1");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form65"), [&](Form& sheet) {
        test::Trigger(sheet, "Ausdrucken1");
        sheet.Close();
    });
    OpenMember(58);
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
    std::map<QString, QString> texts = Texts(capture.documents[0]);
    // -4 x + z = 6 through (-2, 0, -2)
    const std::pair<const char*, const char*> printed[] = {
        {"QRLabel21", " Plane"},
        {"QRLabel18", "PD-form: "},
        {"QRLabel22", "N-form: "},
        {"QRLabel41", "-4.000"},
        {"QRLabel43", "1.000"},
        {"QRLabel66", "Coordinate-form of this plane : -4.000 * X + 0.000 * Y + 1.000 * Z  = 6.000"},
        {"QRLabel70", "Sy : No intersection point with y-axis"},
        {"QRLabel73", "Distance from origin : d = 1.455"},
    };
    // The expected values follow from the plane: (-4)(-2) + 1*(-2) = 6 is the right side and 6 /
    // sqrt(17) = 1.455 the distance. The coefficient of y is 0, so the plane runs parallel to the
    // y axis and has no intersection with it.
    for (const auto& [name, text] : printed) {
        ASSERT_TRUE(texts.count(QString::fromLatin1(name))) << name;
        // the captions are copied as the sheet shows them, the numbers right-aligned with blanks
        EXPECT_EQ(texts[QString::fromLatin1(name)].trimmed(), QString::fromLatin1(text).trimmed()) << name;
    }
    // Both labels are compared untrimmed, as they hold the same number with the same alignment.
    EXPECT_EQ(texts[QStringLiteral("QRLabel44")], texts[QStringLiteral("QRLabel26")]);   // r of the N-form is the PD point
}

TEST_F(TwoPlaneWindows, DetailsSheetPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plane.pdf"));
    test::PreviewShown shown;
    test::ModalScript modal;
    modal.Expect(Name(58), [&](Form& form) {
        test::Trigger(form, "BesipielDetails1");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form65"), [&](Form& sheet) {
        // The print starts from the sheet itself while it is open, so the input window below it
        // has no part in the preview.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(sheet, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-plane-details"));
        sheet.Close();
    });
    OpenMember(58);
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    // Looks for the captions of the sections alone; the numbers of this sheet are compared in the
    // test that captures the document.
    for (const char* expected : {"Plane", "3-Point-Form :", "PD-form:", "N-form:", "Coordinate-form of this plane :",
                                 "Intersection points with the axis:", "Distance from origin :"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
