// The "Point" button of the two line windows: the point distance dialog with
// its result, its bad input, its scene in the 3D window and its examples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "app/TopicRegistry.h"
#include "core/forms/NumberFields.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/PointLineScene.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

// Drives the point distance dialog from both line windows and checks its labels, its messages and
// the scene state it leaves in shared globals. Each test queues handlers for the modal windows in
// a script before it opens the topic. The line window's handler clicks the distance button or
// triggers the example, and the handlers of the dialog and the 3D window run nested inside that
// call. Values they read go into locals of the test and are compared once the topic has returned.
// The scene checks compare engine coordinates and probe pixels, so they need a finished, unturned
// picture.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// TColor keeps red in the low byte, so 0x00FFFF is red plus green, which is yellow; magenta reads
// the same in either byte order. The fixture writes both into the settings, so pixel probes can
// tell the line's marks from the mark of P.
constexpr TColor kMagenta = 0xFF00FF, kYellow = 0x00FFFF;

// qWait keeps the event loop running, so timers and repaints can make the condition true; a plain
// sleep would block them. A condition that stays false costs the full ms milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // Asked once more, so a condition that came true during the last wait still counts although
    // the deadline has passed.
    return done();
}

// The pixel of a topic point in the unturned picture: engine point
// (y, z, -x) * scale * 80, seen from the distance 1000 around the centre.
QPoint PixelOf(double x, double y, double z) {
    // The length of one topic unit in engine units, the same factor that ExpectEnginePoint uses.
    const double s = SceneScaleBase * 80;
    const double ex = y * s, ey = z * s, ez = -x * s;
    // Perspective about the picture centre: x = 0 gives ez = 0 and f = 1, so the pixel lies y * s
    // to the right of the centre and z * s above it. A positive x gives a negative ez and f > 1,
    // which moves the point outwards.
    const double f = 1000.0 / (1000.0 + ez);
    // Pixel rows grow downwards, hence the minus before ey. lround takes the nearest pixel for
    // negative offsets too, where a bare cast would cut towards zero.
    return {ScreenCentreX + static_cast<int>(std::lround(ex * f)), ScreenCentreY + static_cast<int>(std::lround(-ey * f))};
}

// Looks in a square around p for one pixel of exactly this colour: radius 2 covers 5 x 5 = 25
// pixels, radius 1 covers 9. The margin takes up rounding between PixelOf and the drawn mark; the
// colour itself gets no tolerance.
bool ColourNear(QPoint p, TColor colour, int radius = 2) {
    const QImage& image = SceneBackBitmap->Image();
    // The top byte, alpha, is masked off on both sides, so only red, green and blue are compared.
    const QRgb wanted = ToQColor(colour).rgb() & 0xFFFFFF;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            // The bounds test has to come first, because QImage::pixel needs a coordinate inside
            // the image. Near the edge the square just loses its outer part.
            if (image.rect().contains(q) && (image.pixel(q) & 0xFFFFFF) == wanted) return true;
        }
    return false;
}

using Texts = std::vector<std::pair<const char*, const char*>>;

// Types into the masked edits and leaves each, which aligns its number.
void SetEdits(Form& form, const Texts& values) {
    for (const auto& [name, text] : values) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        // A fatal assertion leaves only this helper: the edits after the missing one stay unset
        // and the calling handler goes on, so one wrong name can bring further failures behind it.
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        AlignMaskEditNumbers({edit});
    }
}

// The engine point of a topic point as the builders store it (unturned): (y, z, -x) * scale * 80.
void ExpectEnginePoint(double ex, double ey, double ez, const SpacePoint& topic) {
    const double s = SceneScaleBase * 80;
    // Topic x becomes the depth with its sign turned: topic (1, 2, 3) must be stored as (2s, 3s,
    // -s).
    EXPECT_NEAR(ex, topic[1] * s, 1e-9);
    EXPECT_NEAR(ey, topic[2] * s, 1e-9);
    EXPECT_NEAR(ez, -topic[0] * s, 1e-9);
}

// Gives its tests a started main window and known mark colours; Open then runs one topic until the
// scripted windows are closed.
class PointDistance : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // Written before a topic opens, because the scene takes its object colours from this
        // section; the example test finds kMagenta again in Graph3DObjectColor1.
        GraphIni->WriteString(QStringLiteral("Gerade_Pkt"), QStringLiteral("ObjektColor1"), QString::number(kMagenta));
        GraphIni->WriteString(QStringLiteral("Gerade_Pkt"), QStringLiteral("ObjektColor2"), QString::number(kYellow));
    }
    // Runs the whole modal sequence, so the handlers must be queued before the call and their
    // results are complete after it.
    static void Open(bool two) {
        if (two) OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
        else OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
        // Windows released by a deferred delete are destroyed here, so the later checks that the
        // dialog's global pointer is null see the final state.
        test::ProcessDeferredDeletes();
    }
    static const char* FormName(bool two) { return two ? "Form46" : "Form44"; }
};

// The line edits of the point-direction window (r1, a) or the two-point window (P1, P2).
Texts LineEdits(bool two, std::array<const char*, 6> values) {
    // The order of the names matters: values[0] to values[2] fill the first vector, values[3] to
    // values[5] the second. So values[0] goes to Ed_4 for two points and to Ed_1 for point and
    // direction.
    static constexpr const char* kPd[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6"};
    static constexpr const char* kTp[] = {"Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"};
    Texts edits;
    for (std::size_t k = 0; k < 6; ++k) edits.emplace_back(two ? kTp[k] : kPd[k], values[k]);
    return edits;
}

// The first case traced: P - r1 = (3, 4, -4), its dot product with a = (-3, 4, 1) is 3, and a . a
// = 26. The squared distance is 41 - 9/26 = 40.654, so d = 6.376. In the second case P is the
// midpoint of P1 and P2, so the distance must be shown as 0.000.
TEST_F(PointDistance, CalculatesTheDistanceFromTheLineOfEachWindow) {
    // Distances from exact rational arithmetic, shown to three decimals.
    const struct {
        bool two;
        std::array<const char*, 6> line;
        // Edits not listed here keep what the dialog starts with, so an empty list tests the
        // untouched point.
        Texts point;
        const char* caption;
        const char* value;
    } cases[] = {
        {false, {"-1", "-1", "3", "-3", "4", "1"}, {{"Ed_1", "2"}, {"Ed_2", "3"}, {"Ed_3", "-1"}},
         "Distance of a point to a straight line", "d = 6.376"},
        {true, {"2", "7", "1", "1", "2", "3"}, {{"Ed_1", "1.5"}, {"Ed_2", "4.5"}, {"Ed_3", "2"}},
         "Distance of a point to the straight line", "d = 0.000"},
        {false, {"0.1", "0.2", "0.3", "0.1", "0.1", "0.1"}, {{"Ed_1", "0.3"}, {"Ed_2", "0.4"}, {"Ed_3", "0.6"}},
         "Distance of a point to a straight line", "d = 0.082"},
        {true, {"100.1", "200.2", "300.3", "100.2", "200.2", "300.3"}, {{"Ed_1", "100.1"}, {"Ed_2", "200.5"}, {"Ed_3", "300.7"}},
         "Distance of a point to the straight line", "d = 0.500"},
        {false, {"-0.5", "0.5", "-0.5", "0.3", "-0.7", "0.2"}, {{"Ed_1", "1.2"}, {"Ed_2", "-3.4"}, {"Ed_3", "5.6"}},
         "Distance of a point to a straight line", "d = 4.819"},
        // P untouched: the origin.
        {true, {"-2.2", "1.1", "0", "3.3", "-4.4", "5.5"}, {}, "Distance of a point to the straight line", "d = 1.556"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        // Filled by reference from the handlers, so these have to outlive the call of Open.
        QString result, value, caption, before;
        modal.Expect(QString::fromLatin1(FormName(c.two)), [&](Form& form) {
            SetEdits(form, LineEdits(c.two, c.line));
            test::Click(form, "Btn_Abst_P_G");
            // Read after the click has returned, which is after the dialog has closed.
            EXPECT_EQ(RelationCase, c.two ? 5 : 2);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
            // The activation has to be over before anything is calculated: it clears the result
            // labels, and if it came later it would wipe the value read below.
            QApplication::setActiveWindow(&dialog);
            QTest::qWait(10);
            caption = dialog.Caption();
            before = test::Caption(dialog, "Lbl_Wert");
            SetEdits(dialog, c.point);
            test::Click(dialog, "Btn_Berechnen");
            result = test::Caption(dialog, "Lbl_Ergebnis");
            value = test::Caption(dialog, "Lbl_Wert");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        Open(c.two);
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(before, QString());   // the activation empties the design captions
        EXPECT_EQ(result, QStringLiteral("Distance is : "));
        EXPECT_EQ(value, QString::fromLatin1(c.value));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(gPointLineDistanceDialog, nullptr);
    }
}

TEST_F(PointDistance, AnUndefinedLineOpensNoDialog) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two);
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        // An accepted click leaves 2 or 5 in this global, so it is reset first; a 0 afterwards
        // then shows that the refused button did not set it.
        RelationCase = 0;
        modal.Expect(QString::fromLatin1(FormName(two)), [&](Form& form) {
            // No direction remains in either form: the direction vector is (0, 0, 0), or P2
            // repeats P1 = (1, 2, 3).
            SetEdits(form, LineEdits(two, {"1", "2", "3", two ? "1" : "0", two ? "2" : "0", two ? "3" : "0"}));
            test::Click(form, "Btn_Abst_P_G");
            form.Close();
        });
        Open(two);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 60);
        EXPECT_EQ(RelationCase, 0);
        // Only the line window was shown, so the message came instead of the dialog and not just
        // ahead of it.
        EXPECT_EQ(modal.Shown().size(), 1u);
    }
}

TEST_F(PointDistance, BadInputInEveryFieldShowsNoNonsense) {
    // Each text goes into one field (set from outside its mask), the others
    // keep a valid line and point. A direction that is no number refuses the
    // button with the conversion message; any other bad text opens the
    // dialog, which shows no message and never a value that is no number.
    const char* kBad[] = {"", "abc", "1E4000", "123456789012345678901234567890", "-", " , ", "9999999.999"};
    // The prefix tells where the field sits, P in the dialog and L in the line window; the edit's
    // name starts at the third character. Ed_1 of the window belongs to r1, Ed_4 and Ed_6 to the
    // direction.
    const char* kFields[] = {"P:Ed_1", "P:Ed_2", "P:Ed_3", "L:Ed_1", "L:Ed_4", "L:Ed_6"};
    const QString kNotANumber = QStringLiteral("not a valid floating point value");
    for (const char* field : kFields) {
        for (const char* bad : kBad) {
            SCOPED_TRACE(std::string(field) + " = '" + bad + "'");
            const bool inLine = field[0] == 'L';
            const char* name = field + 2;
            // A number too big for the field's mask is told by message 81 and
            // leaves the field empty, without its mask: an empty direction is
            // then no number either.
            const bool tooBig = std::string(bad) == "1E4000" || std::string(bad) == "123456789012345678901234567890";
            const std::string text = tooBig ? std::string() : std::string(bad);
            // Two direction fields times four texts make 8 refused combinations out of 42. A text
            // that was empty from the start, a lone minus and 9999999.999 pass the button, and so
            // does bad text in r1.
            const bool refused = inLine && std::string(name) != "Ed_1" && (text == "abc" || text == " , " || tooBig);
            test::MessageBoxScript boxes;
            test::ModalScript modal;
            QString value;
            modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
                SetEdits(form, LineEdits(false, {"1", "2", "3", "1", "1", "1"}));
                // Set after SetEdits and without the alignment step, so the button meets the text
                // as SetText left it.
                if (inLine) form.findChild<MaskEdit*>(QString::fromLatin1(name))->SetText(QString::fromLatin1(bad));
                test::Click(form, "Btn_Abst_P_G");
                form.Close();
            });
            // Queued only where the dialog must open; for a refused direction the script holds
            // Form44 alone.
            if (!refused)
                modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
                    QApplication::setActiveWindow(&dialog);
                    QTest::qWait(10);
                    SetEdits(dialog, {{"Ed_1", "2"}, {"Ed_2", "3"}, {"Ed_3", "5"}});
                    // A valid point goes in first and is then spoilt in one field, so a failure
                    // points at that field.
                    if (!inLine)
                        dialog.findChild<MaskEdit*>(QString::fromLatin1(name))->SetText(QString::fromLatin1(bad));
                    test::Click(dialog, "Btn_Berechnen");
                    value = test::Caption(dialog, "Lbl_Wert");
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                });
            Open(false);
            EXPECT_EQ(gPointLineDistanceDialog, nullptr);
            // Message 81 comes first when the number is too big, so the conversion message then
            // has index 1, otherwise index 0.
            const std::size_t told = tooBig ? 1 : 0;
            if (tooBig) {
                // Fatal, because the next check reads entry 0.
                ASSERT_GE(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 81);
            }
            if (refused) {
                ASSERT_EQ(boxes.Shown().size(), told + 1);
                EXPECT_TRUE(boxes.Shown()[told].Text.contains(kNotANumber)) << boxes.Shown()[told].Text.toStdString();
                continue;
            }
            EXPECT_EQ(boxes.Shown().size(), told);
            EXPECT_FALSE(value.contains(QStringLiteral("NAN"), Qt::CaseInsensitive));
            EXPECT_FALSE(value.contains(QStringLiteral("INF"), Qt::CaseInsensitive));
            // An empty result is accepted. A filled one must be the four characters "d = ", which
            // mid(4) cuts off, followed by a text that converts to a finite number.
            if (!value.isEmpty()) {
                ASSERT_TRUE(value.startsWith(QStringLiteral("d = "))) << value.toStdString();
                long double d = 0;
                EXPECT_TRUE(TryStrToFloat(value.mid(4), d)) << value.toStdString();
                EXPECT_TRUE(std::isfinite(static_cast<double>(d)));
            }
        }
    }
}

TEST_F(PointDistance, ExamplePointShowsTheSceneAndThenTheResult) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two);
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        QString shown;
        modal.Expect(QString::fromLatin1(FormName(two)), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            // Returns only after the nested 3D window and dialog have closed, so the two example
            // flags are read when the example has ended.
            test::Trigger(form, "Beispiell11");
            EXPECT_EQ(ExampleRunning, 0);
            EXPECT_EQ(static_cast<LineFrame&>(form).SubDialogExample, 0);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            // The bitmap and the segment arrays are read below, so the first redraw must be
            // complete; sooner, they could still hold an earlier state.
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            const SpacePoint P = two ? SpacePoint{1.5, 4.5, 2} : SpacePoint{2, 3, -1};
            EXPECT_EQ(SceneKind, two ? 10 : 6);
            EXPECT_EQ(GivenPoint3D, P);
            // r1 and r1 + a, or P1 and P2
            EXPECT_EQ(SceneLine, two ? (std::array<double, 6>{2, 7, 1, 1, 2, 3})
                                     : (std::array<double, 6>{-1, -1, 3, -4, 3, 4}));
            // largest coordinate 7 (two points) or 4 (r1 + a): floor(M) + 2
            EXPECT_EQ(SceneExtent, two ? 9 : 6);
            EXPECT_EQ(AxisLabelRange, SceneExtent);
            EXPECT_EQ(LinePlaneIntersects, 0);
            EXPECT_EQ(Graph3DObjectColor1, kMagenta);
            // The foot of the perpendicular: P itself on the two-point line, else
            // r1 + t a with t = (a . (P - r1)) / (a . a) = 3/26.
            const SpacePoint foot = two ? P : SpacePoint{-1 - 9.0 / 26, -1 + 12.0 / 26, 3 + 3.0 / 26};
            ASSERT_TRUE(PointLineSceneFoot.Valid);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(PointLineSceneFoot.Foot[k], foot[k], 1e-12);
            // the clipped line lies on the line and on the cube's faces
            const ClippedLine& clip = two ? ClippedLine4 : ClippedLine6;
            for (int e = 0; e < 2; ++e) {
                // A point lies on the surface of the cube when its largest absolute coordinate
                // equals the extent, here 9 or 6; both ends of the line must do so.
                const double m = std::max({std::fabs(clip.X[e]), std::fabs(clip.Y[e]), std::fabs(clip.Z[e])});
                EXPECT_NEAR(m, SceneExtent, 1e-9);
            }
            // the marks: P1, P2 in the line's colour, P in the second colour
            ExpectEnginePoint(PointLineMarkSegments[0].X1, PointLineMarkSegments[0].Y1, PointLineMarkSegments[0].Z1,
                              {SceneLine[0], SceneLine[1], SceneLine[2]});
            // For point and direction the second mark is r1 + a = (-4, 3, 4), not the direction
            // vector itself.
            ExpectEnginePoint(PointLineMarkSegments[1].X1, PointLineMarkSegments[1].Y1, PointLineMarkSegments[1].Z1,
                              {SceneLine[3], SceneLine[4], SceneLine[5]});
            ExpectEnginePoint(PointLinePointSegment[0].X1, PointLinePointSegment[0].Y1, PointLinePointSegment[0].Z1, P);
            // The segments prove where the marks are stored; the pixels prove that they were
            // drawn, and in the right colour.
            EXPECT_TRUE(ColourNear(PixelOf(P[0], P[1], P[2]), kYellow));
            EXPECT_TRUE(ColourNear(PixelOf(SceneLine[3], SceneLine[4], SceneLine[5]), kMagenta));
            // without "Auxiliary line" no perpendicular is drawn
            EXPECT_EQ(PointLinePerpendicularSegments.size(), 1u);
            test::Snapshot(*gView3DPictureWindow, two ? QStringLiteral("point-line-two-points") : QStringLiteral("point-line"));
            panel.Close();
        });
        modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
            // No calculation is clicked in this test, so the value must come from the example run
            // itself.
            shown = test::Caption(dialog, "Lbl_Wert");
            test::Snapshot(dialog, QStringLiteral("point-distance-dialog"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        Open(two);
        EXPECT_EQ(shown, two ? QStringLiteral("d = 0.000") : QStringLiteral("d = 6.376"));
        EXPECT_EQ(Graph3DShowFunctionTerm, 0);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(gPointLineDistanceDialog, nullptr);
    }
}

TEST_F(PointDistance, AuxiliaryLineDrawsThePerpendicularToTheFoot) {
    test::ModalScript modal;
    QString kept;
    modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
        // The line through (0.1, 0.2, 0.3) along (0.1, 0.1, 0.1), P = (0.3, 0.4, 0.6):
        // foot (1/3, 13/30, 8/15) exactly.
        SetEdits(form, LineEdits(false, {"0.1", "0.2", "0.3", "0.1", "0.1", "0.1"}));
        test::Click(form, "Btn_Abst_P_G");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
        SetEdits(dialog, {{"Ed_1", "0.3"}, {"Ed_2", "0.4"}, {"Ed_3", "0.6"}});
        // Checked before the graph button, because the scene is built during that click.
        static_cast<PointLineDistanceDialog&>(dialog).Chb_Hilfslinien->SetChecked(true);
        // Returns after the 3D window's handler has closed the panel, so the label read next shows
        // what is left of the result.
        test::Click(dialog, "Btn_Graph");
        kept = test::Caption(dialog, "Lbl_Wert");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        // The largest coordinate is 0.6, from P: floor(0.6) + 2 = 2.
        EXPECT_EQ(SceneExtent, 2);
        // One entry more than without the auxiliary line; entry 0 is the perpendicular, running
        // from P to the foot.
        ASSERT_EQ(PointLinePerpendicularSegments.size(), 2u);
        const TSegment3D& s = PointLinePerpendicularSegments[0];
        ExpectEnginePoint(s.X1, s.Y1, s.Z1, {0.3, 0.4, 0.6});
        // P - r1 = (0.2, 0.2, 0.3) gives t = 0.07 / 0.03 = 7/3, and r1 + t a is this foot.
        ExpectEnginePoint(s.X2, s.Y2, s.Z2, {1.0 / 3, 13.0 / 30, 8.0 / 15});
        // The middle of the perpendicular is probed with the narrower radius 1, because the mark
        // of P at its end is yellow too.
        const QPoint mid = PixelOf((0.3 + 1.0 / 3) / 2, (0.4 + 13.0 / 30) / 2, (0.6 + 8.0 / 15) / 2);
        EXPECT_TRUE(ColourNear(mid, kYellow, 1));
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("point-line-auxiliary"));
        panel.Close();
    });
    Open(false);
    // the result stays after the 3D window has closed
    EXPECT_EQ(kept, QStringLiteral("d = 0.082"));
}

TEST_F(PointDistance, ABadColourKeyStopsTheSceneWithAMessage) {
    // A word where the scene expects a colour number; the other colour keys are written as decimal
    // numbers.
    GraphIni->WriteString(QStringLiteral("Gerade_Pkt"), QStringLiteral("RahmenFillColor"), QStringLiteral("red"));
    test::MessageBoxScript boxes;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form46"), [&](Form& form) {
        SetEdits(form, LineEdits(true, {"0", "0", "0", "1", "2", "3"}));
        test::Click(form, "Btn_Abst_P_G");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
        // 4.5 exceeds the line's largest coordinate, 3, so the extent is decided by P.
        SetEdits(dialog, {{"Ed_1", "4.5"}});
        test::Click(dialog, "Btn_Graph");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Open(true);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(modal.Shown().size(), 2u);   // no 3D window
    EXPECT_EQ(SceneExtent, 6);             // M = 4.5 gives 6
    // Kind and extent have been set although no 3D window opened, so a stopped scene still leaves
    // new values in these globals.
    EXPECT_EQ(SceneKind, 10);
}

TEST_F(PointDistance, ExampleOnADecimalCommaLocale) {
    // In force until the test ends, so the edits are both filled and read back with the comma.
    test::ScopedDecimalSeparator comma(u',');
    test::ModalScript modal;
    QString x, y, value;
    modal.Expect(QStringLiteral("Form46"), [&](Form& form) {
        test::Trigger(form, "Beispiell11");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        // The point must arrive as 1.5 and not as 1 or 15. Exact comparison works because 1.5, 4.5
        // and 2 have exact binary forms.
        EXPECT_EQ(GivenPoint3D, (SpacePoint{1.5, 4.5, 2}));
        panel.Close();
    });
    modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
        x = test::Caption(dialog, "Ed_1").trimmed();
        y = test::Caption(dialog, "Ed_2").trimmed();
        value = test::Caption(dialog, "Lbl_Wert");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Open(true);
    EXPECT_EQ(x, QStringLiteral("1,500"));
    EXPECT_EQ(y, QStringLiteral("4,500"));
    EXPECT_EQ(value, QStringLiteral("d = 0,000"));
}

TEST_F(PointDistance, EnterWrapsAndTheBottomPanelCalculates) {
    test::ModalScript modal;
    QString value;
    modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
        SetEdits(form, LineEdits(false, {"0", "0", "0", "0", "0", "1"}));
        test::Click(form, "Btn_Abst_P_G");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
        // Qt gives keyboard focus only within an active window; without this step the focusWidget
        // check below could find no widget.
        QApplication::setActiveWindow(&dialog);
        QTest::qWait(10);
        auto* last = test::FindControl(dialog, "Ed_3");
        last->setFocus();
        // Return on the last edit must go round to the first.
        QTest::keyClick(last, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), test::FindControl(dialog, "Ed_1"));
        // P = (1, 0, 0) from the z axis: d = 1
        SetEdits(dialog, {{"Ed_1", "1"}});
        // The click lands on the panel and not on Btn_Berechnen, yet it must give the same
        // calculation.
        QTest::mouseClick(test::FindControl(dialog, "Pan_Unten"), Qt::LeftButton, {}, QPoint(120, 5));
        value = test::Caption(dialog, "Lbl_Wert");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Open(false);
    EXPECT_EQ(value, QStringLiteral("d = 1.000"));
}

}  // namespace
}  // namespace kv
