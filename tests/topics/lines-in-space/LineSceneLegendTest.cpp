// The description that the 3D picture writes for the scenes of a straight
// line: the texts of its summary lines, and the whole block as written while
// a line window with its point or second-line dialog, or a plane window with
// the dialog of a line, has opened the 3D window; the unseen details sheets
// that these dialogs make for it and release again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "app/TopicRegistry.h"
#include "core/forms/NumberFields.h"
#include "platform/base/Error.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineLegend.h"
#include "topics/lines-in-space/LineSceneTexts.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/SecondLineDialog.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/window/View3DPictureWindow.h"

namespace kv {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

TEST(LineSceneTexts, PointsLinesAndResultLines) {
    test::ScopedDecimalSeparator point{u'.'};
    const struct {
        QString got, expected;
    } cases[] = {
        {PointLegendText(QStringLiteral("P ("), {"2", "3", "-1"}), QStringLiteral("P (2/3/-1)")},
        // Blanks of the mask go; at most five decimals, none that are zero;
        // a value within 0.00001 of an integer is that integer; zero is shown.
        {PointLegendText(QStringLiteral("P("), {" 1.500", "0.1234567", "2.999999"}), QStringLiteral("P(1.5/0.12346/3)")},
        {PointLegendText(QStringLiteral("P("), {"0", "-0.000001", "-12.25"}), QStringLiteral("P(0/0/-12.25)")},
        {TwoPointLineLegend(QStringLiteral("s2:  P1 ("), {"2", "7", "1"}, {"1", "2", "3"}),
         QStringLiteral("s2:  P1 (2/7/1)  P2 (1/2/3)")},
        // Point and direction: the second point is their sum, per coordinate.
        {PointDirectionLineLegend(QStringLiteral("s: P1 ("), {"-1", "-1", "3"}, {"-3", "4", "1"}),
         QStringLiteral("s: P1 (-1/-1/3)  P2 (-4/3/4)")},
        {PointDirectionLineLegend(QStringLiteral("s1:  P1 ("), {"0.1", "0.2", "0.7"}, {"0.2", "0.1", "-0.7"}),
         QStringLiteral("s1:  P1 (0.1/0.2/0.7)  P2 (0.3/0.3/0)")},
        {CrossingLegend(QStringLiteral(" (4.000/2.000/3.000) "), QStringLiteral(" 90.000 \u00B0")),
         QStringLiteral("IP (4.000/2.000/3.000)  IA 90.000 \u00B0")},
        {CrossingLegend(QStringLiteral("Straight lines are skew. No intersection point !"), QStringLiteral("x")), QString()},
        {CrossingLegend(QString(), QString()), QString()},
        // Distance tasks of every plane window show their result text.
        {PlaneLineResultLegend(9, QStringLiteral(" d = 3.771 "), QString(), QString()), QStringLiteral("d = 3.771")},
        {PlaneLineResultLegend(18, QStringLiteral("d = 1.000"), QString(), QString()), QStringLiteral("d = 1.000")},
        {PlaneLineResultLegend(38, QStringLiteral("Straight line and plane are not parallel  !"), QString(), QString()),
         QStringLiteral("Straight line and plane are not parallel  !")},
        // Intersection tasks show the point and the angle, or nothing.
        {PlaneLineResultLegend(39, QString(), QStringLiteral("(1.000/1.000/2.000)"), QStringLiteral("90.000 \u00B0")),
         QStringLiteral("IP (1.000/1.000/2.000)  IA 90.000 \u00B0")},
        {PlaneLineResultLegend(11, QStringLiteral("The straight line lies in the plane !"), QString(), QString()), QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    for (const int task : {9, 10, 17, 18, 25, 26, 37, 38}) EXPECT_TRUE(IsLinePlaneDistanceTask(task)) << task;
    for (const int task : {0, 4, 6, 11, 12, 19, 27, 39, 40}) EXPECT_FALSE(IsLinePlaneDistanceTask(task)) << task;
    EXPECT_THROW(PointLegendText(QStringLiteral("P("), {"1", "x", "2"}), ConvertError);
    EXPECT_THROW(PointDirectionLineLegend(QStringLiteral("s: P1 ("), {"1", "2", "3"}, {"", "1", "1"}), ConvertError);
}

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kColours[] = {0x00FFFF, 0xFF00FF, 0x00FF00, 0x0080FF};
constexpr int kWidth = 900, kHeight = 700;

struct Summary {
    QString Text;
    TColor Color;
    int Offset;
};

void Black(Bitmap& b) {
    b.SetSize(kWidth, kHeight);
    b.Canvas().Brush.SetColor(0);
    b.Canvas().FillRect(0, 0, kWidth, kHeight);
}

// The description as the 3D window writes it, with distinct object colours.
QImage Described() {
    Graph3DShowFunctionTerm = 1;
    Graph3DObjectColor1 = kColours[0];
    Graph3DObjectColor2 = kColours[1];
    Graph3DObjectColor3 = kColours[2];
    Graph3DObjectColor4 = kColours[3];
    Bitmap picture;
    Black(picture);
    DrawSceneLegend(picture);
    return picture.Image().copy();
}

// The expected picture: the summary lines centred by hand below the middle,
// then the details column that `details` writes, on `start` (black if null).
QImage Expected(const std::vector<Summary>& lines, const std::function<void(SceneLegendPage&)>& details,
                const QImage* start = nullptr) {
    Bitmap b;
    Black(b);
    if (start) b.Canvas().Draw(0, 0, *start);
    Canvas& c = b.Canvas();
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Style = PenStyle::Solid;
    c.Font.SetSize(8);
    c.Font.Style |= fsBold;
    for (const Summary& s : lines) {
        c.Font.Color = s.Color;
        // Halves round to even, as all of the program's arithmetic rounds.
        const int x = static_cast<int>(Round(kWidth / 2.0 - c.TextWidth(s.Text) / 2.0));
        c.TextOut(x, kHeight / 2 + s.Offset, s.Text);
    }
    SceneLegendPage page(b);
    details(page);
    return b.Image().copy();
}

void ExpectLine(const LineDetailsWindow* sheet, std::array<const char*, 6> pointAndDirection) {
    ASSERT_NE(sheet, nullptr);
    const LineLabel labels[] = {LineLabel::X1, LineLabel::Y1, LineLabel::Z1, LineLabel::X2, LineLabel::Y2, LineLabel::Z2};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(sheet->Hidden()[labels[k]].trimmed(), QString::fromLatin1(pointAndDirection[k])) << k;
}

void Type(Form& form, const Texts& texts) {
    for (const auto& [name, text] : texts) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        AlignMaskEditNumbers({edit});
    }
}

class LineSceneLegend : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        RegisterLineLegends();
        MainWindowTest::TearDown();
    }
    test::ScopedDecimalSeparator point_{u'.'};
};

// A line window with the point dialog: the line, the point and the distance
// below the middle; the line from the unseen sheet and the point at the top.
TEST_F(LineSceneLegend, LineWindowWithThePointDialog) {
    test::ModalScript modal;
    QImage picture, expected;
    QString distance;
    modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
        Type(form, {{"Ed_1", "-1"}, {"Ed_2", "-1"}, {"Ed_3", "3"}, {"Ed_4", "-3"}, {"Ed_5", "4"}, {"Ed_6", "1"}});
        static_cast<LineFrame&>(form).Chb_Werte->SetChecked(true);
        test::Click(form, "Btn_Abst_P_G");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
        ExpectLine(gLineDetailsWindow, {"-1", "-1", "3", "-3", "4", "1"});
        Type(dialog, {{"Ed_1", "2"}, {"Ed_2", "3"}, {"Ed_3", "-1"}});
        gPointLineDistanceDialog->Chb_Werte->SetChecked(true);
        test::Click(dialog, "Btn_Graph");
        distance = gPointLineDistanceDialog->Lbl_Wert->Caption();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        picture = Described();
        expected = Expected({{QStringLiteral("s: P1 (-1/-1/3)  P2 (-4/3/4)"), kColours[0], 210},
                             {QStringLiteral("P (2/3/-1)"), kColours[1], 225},
                             {QStringLiteral("d = 6.376"), kWhite, 240}},
                            [](SceneLegendPage& page) {
                                WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line:"), 73,
                                               QStringLiteral("s: "), 25);
                                Canvas& c = page.Canvas();
                                c.Font.Color = kWhite;
                                c.TextOut(10, 280, QStringLiteral("Point:"));
                                c.Pen.Color = kWhite;
                                c.MoveTo(10, 295);
                                c.LineTo(42, 295);
                                c.TextOut(10, 310, QStringLiteral("P(2/3/-1)"));
                            });
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("line-point-description"));
        panel.Close();
    });
    OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
    test::ProcessDeferredDeletes();
    // d = |(P - r1) x a| / |a| = sqrt(1057 / 26) = 6.37604...
    EXPECT_EQ(distance, QStringLiteral("d = 6.376"));
    EXPECT_EQ(picture, expected);
    EXPECT_EQ(gLineDetailsWindow, nullptr);
    EXPECT_EQ(gPointLineDistanceDialog, nullptr);
}

// A line window with the dialog of a second line in point-direction form:
// both lines below the middle, no crossing line for skew lines, and the two
// line blocks, the first from the sheet made before the dialog opened.
TEST_F(LineSceneLegend, LineWindowWithASecondLineInPointDirectionForm) {
    test::ModalScript modal;
    QImage picture, expected;
    modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
        Type(form, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "0"}});
        static_cast<LineFrame&>(form).Chb_Werte->SetChecked(true);
        test::Click(form, "Btn_Abst_G_G");
        EXPECT_EQ(gFirstLineDetailsWindow, nullptr);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form50"), [&](Form& dialog) {
        ExpectLine(gFirstLineDetailsWindow, {"0", "0", "0", "1", "1", "0"});
        EXPECT_EQ(gLineDetailsWindow, nullptr);
        Type(dialog, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "3"}, {"Ed_4", "1"}, {"Ed_5", "-1"}, {"Ed_6", "1"}});
        test::Click(dialog, "Btn_Graph");
        EXPECT_EQ(gLineDetailsWindow, nullptr);
        QTest::keyClick(gSecondLineDialog->Ed_1, Qt::Key_Escape);
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ExpectLine(gLineDetailsWindow, {"0", "0", "3", "1", "-1", "1"});
        ExpectLine(gFirstLineDetailsWindow, {"0", "0", "0", "1", "1", "0"});
        EXPECT_FALSE(gSecondLineDialog->Lbl_SP->Caption().contains(u'('));
        picture = Described();
        expected = Expected({{QStringLiteral("s1:  P1 (0/0/0)  P2 (1/1/0)"), kColours[0], 210},
                             {QStringLiteral("s2:  P1 (0/0/3)  P2 (1/-1/4)"), kColours[2], 225}},
                            [](SceneLegendPage& page) {
                                WriteLineBlock(page, *gFirstLineDetailsWindow, QStringLiteral("Straight line 1:"), 82,
                                               QStringLiteral("s1: "), 25);
                                WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line 2:"), 82,
                                               QStringLiteral("s2: "), 300);
                            });
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("second-line-description"));
        panel.Close();
    });
    OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
    test::ProcessDeferredDeletes();
    EXPECT_EQ(picture, expected);
    EXPECT_EQ(gFirstLineDetailsWindow, nullptr);
    EXPECT_EQ(gSecondLineDialog, nullptr);
}

// A two-point window with the dialog of a second line through two points
// that meets the first: the crossing line below the two lines.
TEST_F(LineSceneLegend, TwoPointWindowWithAMeetingSecondLineThroughTwoPoints) {
    test::ModalScript modal;
    QImage picture, expected;
    modal.Expect(QStringLiteral("Form46"), [&](Form& form) {
        Type(form, {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "2"}, {"Ed_8", "2"}, {"Ed_9", "3"}});
        auto& w = static_cast<LineFrame&>(form);
        w.Chb_Werte->SetChecked(true);
        w.Rg_Form->SetItemIndex(1);
        test::Click(form, "Btn_Abst_G_G");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form49"), [&](Form& dialog) {
        // The first line's sheet: P1 and the direction P2 - P1.
        ExpectLine(gFirstLineDetailsWindow, {"1", "2", "3", "1", "0", "0"});
        Type(dialog, {{"Ed_4", "4"}, {"Ed_5", "0"}, {"Ed_6", "3"}, {"Ed_7", "4"}, {"Ed_8", "1"}, {"Ed_9", "3"}});
        test::Click(dialog, "Btn_Graph");
        dialog.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ExpectLine(gLineDetailsWindow, {"4", "0", "3", "0", "1", "0"});
        // The lines meet at (4/2/3) at a right angle.
        const QString crossing = CrossingLegend(gPlaneLineTwoPointWindow->Lbl_SP->Caption(), gPlaneLineTwoPointWindow->Lbl_SW->Caption());
        EXPECT_TRUE(crossing.startsWith(QStringLiteral("IP (4"))) << crossing.toStdString();
        EXPECT_TRUE(crossing.contains(QStringLiteral("  IA 90"))) << crossing.toStdString();
        picture = Described();
        expected = Expected({{QStringLiteral("s1:  P1 (1/2/3)  P2 (2/2/3)"), kColours[1], 210},
                             {QStringLiteral("s2:  P1 (4/0/3)  P2 (4/1/3)"), kColours[3], 225},
                             {crossing, kWhite, 240}},
                            [](SceneLegendPage& page) {
                                WriteLineBlock(page, *gFirstLineDetailsWindow, QStringLiteral("Straight line 1:"), 82,
                                               QStringLiteral("s1: "), 25);
                                WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line 2:"), 82,
                                               QStringLiteral("s2: "), 300);
                            });
        panel.Close();
    });
    OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
    test::ProcessDeferredDeletes();
    EXPECT_EQ(picture, expected);
    EXPECT_EQ(gLineDetailsWindow, nullptr);
    EXPECT_EQ(gFirstLineDetailsWindow, nullptr);
}

// A plane window with the dialog of a line in point-direction form that
// pierces the plane: the plane equation, the line and the crossing below the
// middle, and the line block below the plane block.
TEST_F(LineSceneLegend, PlaneWindowWithALineThatPiercesThePlane) {
    test::ModalScript modal;
    QImage picture, expected;
    modal.Expect(QStringLiteral("Form64"), [&](Form& form) {
        Type(form, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "1"}, {"Ed_4", "2"}});   // z = 2
        test::Click(form, "Btn_SP");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form52"), [&](Form& dialog) {
        Type(dialog, {{"Ed_1", "1"}, {"Ed_2", "1"}, {"Ed_3", "0"}, {"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", "1"}});
        test::Click(dialog, "Btn_Graph");
        EXPECT_EQ(gLineDetailsWindow, nullptr);
        dialog.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ExpectLine(gLineDetailsWindow, {"1", "1", "0", "0", "0", "1"});
        ASSERT_NE(gPlaneDetailsWindow, nullptr);
        const QString plane = QStringLiteral("P: ") + gPlaneDetailsWindow->Panel1()[PlaneLabel::Formel];
        const QString crossing = CrossingLegend(gPlaneLinePointDirectionWindow->Lbl_SP->Caption(), gPlaneLinePointDirectionWindow->Lbl_SW->Caption());
        EXPECT_TRUE(crossing.startsWith(QStringLiteral("IP (1.000/1.000/2.000)"))) << crossing.toStdString();
        picture = Described();
        // The plane block is the plane window's own: written alone it is the start.
        SetSceneLegendWriter(SceneLegendSlot::LinesPointDirection, {});
        const QImage planeAlone = Described();
        RegisterLineLegends();
        expected = Expected({{plane, kColours[0], 210},
                             {QStringLiteral("s:  P1 (1/1/0)  P2 (1/1/1)"), kColours[1], 230},
                             {crossing, kWhite, 250}},
                            [](SceneLegendPage& page) {
                                WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line:"), 73,
                                               QStringLiteral("s: "), 345);
                            },
                            &planeAlone);
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("plane-line-description"));
        panel.Close();
    });
    test::Trigger(*gMainWindow, "M_EbeneKoord");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(picture, expected);
    EXPECT_EQ(gLineDetailsWindow, nullptr);
}


// The example items of both line windows run the dialog's scene at once: the
// sheets the description reads exist while the 3D window is open, and every
// one is gone once the item has returned.
TEST_F(LineSceneLegend, ExampleItemsMakeTheirSheetsAndReleaseThem) {
    const struct {
        bool twoPoints;
        const char* item;
        const char* dialog;
        bool firstLineSheet;
    } cases[] = {
        {false, "Beispiell11", "Form45", false}, {true, "Beispiell11", "Form45", false},
        {false, "Beispiel21", "Form50", true},   {true, "Beispiel21", "Form50", true},
        {false, "Beispiel31", "Form49", true},   {true, "Beispiel31", "Form49", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.twoPoints ? " two points" : " point and direction"));
        test::ModalScript modal;
        bool sheet = false, firstSheet = false;
        modal.Expect(QString::fromLatin1(c.twoPoints ? "Form46" : "Form44"), [&](Form& form) {
            test::Trigger(form, c.item);
            EXPECT_EQ(gLineDetailsWindow, nullptr);
            EXPECT_EQ(gFirstLineDetailsWindow, nullptr);
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            sheet = gLineDetailsWindow != nullptr;
            firstSheet = gFirstLineDetailsWindow != nullptr;
            form.Close();
        });
        modal.Expect(QString::fromLatin1(c.dialog), [&](Form& form) { form.Close(); });
        if (c.twoPoints) OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
        else OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 3u);
        EXPECT_TRUE(sheet);
        EXPECT_EQ(firstSheet, c.firstLineSheet);
        EXPECT_EQ(gLineDetailsWindow, nullptr);
        EXPECT_EQ(gFirstLineDetailsWindow, nullptr);
    }
}

// The windows made without being shown, as the description sees them: open
// while their form variables are set.
class LineSceneLegendForms : public LineSceneLegend {
protected:
    void TearDown() override {
        ReleaseLineDetails();
        ReleaseFirstLineDetails();
        for (Form* f : std::initializer_list<Form*>{gPointLineDistanceDialog, gSecondLineDialog, gPlaneLinePointDirectionWindow, gPlaneDetailsWindow, gLinePointDirectionWindow, gPlanePointDirectionWindow})
            if (f) f->Free();
        test::ProcessDeferredDeletes();
        RelationCase = 0;
        LineSceneLegend::TearDown();
    }
    static void PointDirectionWindow() {
        CreateFormIfNeeded(gLinePointDirectionWindow);
        Type(*gLinePointDirectionWindow, {{"Ed_1", "-1"}, {"Ed_2", "-1"}, {"Ed_3", "3"}, {"Ed_4", "-3"}, {"Ed_5", "4"}, {"Ed_6", "1"}});
    }
};

TEST_F(LineSceneLegendForms, ALineWindowAloneShowsItsDetailsAndNoSummary) {
    PointDirectionWindow();
    // Without its sheet the window writes nothing.
    Bitmap black;
    Black(black);
    EXPECT_EQ(Described(), black.Image());
    CreateFormIfNeeded(gLineDetailsWindow);
    EXPECT_EQ(Described(), Expected({}, [](SceneLegendPage& page) {
                  WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line:"), 73, QStringLiteral("s: "), 25);
              }));
}

// A coordinate that is no number ends the description where it stands: the
// line is written, the point and everything after it are not.
TEST_F(LineSceneLegendForms, ACoordinateThatIsNoNumberEndsTheDescription) {
    PointDirectionWindow();
    CreateFormIfNeeded(gLineDetailsWindow);
    CreateFormIfNeeded(gPointLineDistanceDialog);
    gPointLineDistanceDialog->Ed_1->SetText(QStringLiteral("2"));
    gPointLineDistanceDialog->Ed_2->SetText(QString());
    gPointLineDistanceDialog->Ed_3->SetText(QStringLiteral("-1"));
    QImage picture;
    EXPECT_NO_THROW(picture = Described());
    EXPECT_EQ(picture, Expected({{QStringLiteral("s: P1 (-1/-1/3)  P2 (-4/3/4)"), kColours[0], 210}},
                                [](SceneLegendPage&) {}));
}

// A second-line dialog whose first-line sheet is gone: the second block alone.
TEST_F(LineSceneLegendForms, WithoutTheFirstLinesSheetOnlyTheSecondBlockIsWritten) {
    PointDirectionWindow();
    CreateFormIfNeeded(gSecondLineDialog);
    Type(*gSecondLineDialog, {{"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0.3"}, {"Ed_4", "0.2"}, {"Ed_5", "-0.2"}, {"Ed_6", "0.7"}});
    CreateFormIfNeeded(gLineDetailsWindow);
    ExpectLine(gLineDetailsWindow, {"0.1", "0.2", "0.3", "0.2", "-0.2", "0.7"});
    EXPECT_EQ(Described(), Expected({{QStringLiteral("s1:  P1 (-1/-1/3)  P2 (-4/3/4)"), kColours[0], 210},
                                     {QStringLiteral("s2:  P1 (0.1/0.2/0.3)  P2 (0.3/0/1)"), kColours[2], 225}},
                                    [](SceneLegendPage& page) {
                                        WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line 2:"), 82,
                                                       QStringLiteral("s2: "), 300);
                                    }));
}

// The distance task of a line parallel to the plane: the result text is the
// third summary line.
TEST_F(LineSceneLegendForms, ADistanceTaskShowsItsResultBelowTheLine) {
    CreateFormIfNeeded(gPlanePointDirectionWindow);
    Type(*gPlanePointDirectionWindow, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "1"}, {"Ed_5", "0"}, {"Ed_6", "0"},
                   {"Ed_7", "0"}, {"Ed_8", "1"}, {"Ed_9", "0"}});   // z = 0
    CreateFormIfNeeded(gPlaneDetailsWindow);
    RelationCase = 9;
    CreateFormIfNeeded(gPlaneLinePointDirectionWindow);
    Type(*gPlaneLinePointDirectionWindow, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "2"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "0"}});
    gPlaneLinePointDirectionWindow->Btn_BerechnenClick(gPlaneLinePointDirectionWindow->Btn_Berechnen);
    EXPECT_TRUE(gPlaneLinePointDirectionWindow->Lbl_Ergebnis->Caption().startsWith(QStringLiteral("d = 2"))) << gPlaneLinePointDirectionWindow->Lbl_Ergebnis->Caption().toStdString();
    CreateFormIfNeeded(gLineDetailsWindow);
    const QImage picture = Described();
    SetSceneLegendWriter(SceneLegendSlot::LinesPointDirection, {});
    const QImage planeAlone = Described();
    RegisterLineLegends();
    EXPECT_EQ(picture, Expected({{QStringLiteral("P: ") + gPlaneDetailsWindow->Panel1()[PlaneLabel::Formel], kColours[0], 210},
                                 {QStringLiteral("s:  P1 (0/0/2)  P2 (1/1/2)"), kColours[1], 230},
                                 {Trim(gPlaneLinePointDirectionWindow->Lbl_Ergebnis->Caption()), kWhite, 250}},
                                [](SceneLegendPage& page) {
                                    WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line:"), 73,
                                                   QStringLiteral("s: "), 345);
                                },
                                &planeAlone));
}

}  // namespace
}  // namespace kv
