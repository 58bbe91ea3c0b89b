// The "Point" button of the four plane windows: the point distance dialog
// with its result, its refusals and bad input, its scene in the 3D window,
// the scene's description and the examples.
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
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

// GoogleTest calls this when an assertion on a QString fails, so the message shows readable text
// in quotes. The attribute keeps a build quiet if no assertion ends up using it.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// TColor keeps red in the lowest byte, so 0x00FFFF is yellow here; magenta and white read the same
// in either byte order.
constexpr TColor kMagenta = 0xFF00FF, kYellow = 0x00FFFF, kWhite = 0xFFFFFF;

// Polls done about every 5 ms until it holds or ms has run out. QTest::qWait runs the event loop
// meanwhile, which lets timers and repaints go on; a plain sleep would block the very work being
// waited for.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // Asked once more after the loop, so a condition that came true during the last wait still
    // counts as success.
    return done();
}

// The pixel of a topic point in the unturned picture: engine point
// (y, z, -x) * scale * 80, seen from the distance 1000 around the centre.
QPoint PixelOf(double x, double y, double z) {
    // Scale from topic units to engine units. The origin gives ex = ey = ez = 0 and f = 1, so it
    // lands exactly on the screen centre.
    const double s = SceneScaleBase * 80;
    const double ex = y * s, ey = z * s, ez = -x * s;
    // Perspective factor. A positive x gives a negative ez, hence f above 1, and the point moves
    // outwards from the centre. In the result ey is negated because pixel rows grow downwards
    // while z points up.
    const double f = 1000.0 / (1000.0 + ez);
    return {ScreenCentreX + static_cast<int>(std::lround(ex * f)), ScreenCentreY + static_cast<int>(std::lround(-ey * f))};
}

// Searches the square of side 2 * radius + 1 around p, 5 by 5 pixels by default, so that rounding
// in PixelOf or in the drawing does not decide a test. It reads the back bitmap as it is now, so
// callers must first wait for the redraw.
bool ColourNear(QPoint p, TColor colour, int radius = 2) {
    const QImage& image = SceneBackBitmap->Image();
    // The mask drops the alpha byte on both sides, which leaves a pure RGB comparison.
    const QRgb wanted = ToQColor(colour).rgb() & 0xFFFFFF;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            // The bounds test must come first, because QImage::pixel is not valid for a position
            // outside the image.
            if (image.rect().contains(q) && (image.pixel(q) & 0xFFFFFF) == wanted) return true;
        }
    return false;
}

// Whether a row band of an image holds a pixel of the colour.
bool BandHolds(const QImage& image, int top, int bottom, TColor colour, int left = 0, int right = -1) {
    const QRgb wanted = ToQColor(colour).rgb() & 0xFFFFFF;
    // A negative right stands for the full width. The bottom row and the right column are
    // themselves excluded.
    if (right < 0) right = image.width();
    // Rows are clamped to the image, columns are not: left and right have to lie within its width.
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = left; x < right; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == wanted) return true;
    return false;
}

using Texts = std::vector<std::pair<const char*, const char*>>;

// Types the texts into the named edits in list order. ASSERT_NE leaves just this helper when an
// edit is missing, so the calling test carries on with the failure recorded.
void SetEdits(Form& form, const Texts& values) {
    for (const auto& [name, text] : values) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        // Runs the number alignment on the edit straight after the text is set, so the field is in
        // its aligned state before a button is clicked.
        AlignMaskEditNumbers({edit});
    }
}

// The enumerators index kNames, so both lists must keep the same order.
enum Window { F47, F48, F56, F64 };
constexpr const char* kNames[] = {"Form47", "Form48", "Form56", "Form64"};

// The plane's edits in edit order: r1 a b, P1 P2 P3, r1 n, or a b c d.
Texts PlaneEdits(std::vector<const char*> values) {
    // The k-th value goes to the k-th edit, so nine values are the limit. Texts keeps bare
    // pointers, which is fine for the string literals passed here, but a temporary string would
    // dangle.
    static constexpr const char* kEd[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"};
    Texts edits;
    for (std::size_t k = 0; k < values.size(); ++k) edits.emplace_back(kEd[k], values[k]);
    return edits;
}

// The dialog's coordinate fields carry the same names as the first three edits of the plane
// windows, so the form handed to SetEdits decides which of them is filled.
Texts Point(const char* x, const char* y, const char* z) { return {{"Ed_1", x}, {"Ed_2", y}, {"Ed_3", z}}; }

// Starts the main window for each test and writes two distinctive object colours to the settings,
// which the scene tests later look for in the state and in the pixels.
class PointPlaneDialog : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // Stored as decimal text, 16711935 for magenta and 65535 for yellow, and written before a
        // test opens a window.
        GraphIni->WriteString(QStringLiteral("Ebene_Pkt"), QStringLiteral("ObjektColor1"), QString::number(kMagenta));
        GraphIni->WriteString(QStringLiteral("Ebene_Pkt"), QStringLiteral("ObjektColor2"), QString::number(kYellow));
    }
    // Opens the topic window and comes back after the scripted forms have closed. The modal script
    // must therefore be filled before this call, and values caught in its handlers can be checked
    // after it.
    static void Open(Window w) {
        switch (w) {
        case F47: OpenTopic<PlanePointDirectionWindow, gPlanePointDirectionWindow>(); break;
        case F48: OpenTopic<PlaneThreePointWindow, gPlaneThreePointWindow>(); break;
        case F56: OpenTopic<PlaneNormalWindow, gPlaneNormalWindow>(); break;
        case F64: OpenTopic<PlaneCoordinateWindow, gPlaneCoordinateWindow>(); break;
        }
        // Forms released with deferred deletion are really destroyed here, so the checks for null
        // window pointers that follow in the tests see the final state.
        test::ProcessDeferredDeletes();
    }
};

// For each case the plane window opens, its button opens the dialog inside the click, the dialog
// calculates and Escape closes it. First case by hand: n = (1, 1, 3) x (2, 1, 2) = (-1, 4, -1), P
// - r1 = (0, -4, 0), so d = 16 / sqrt(18) = 3.771.
TEST_F(PointPlaneDialog, CalculatesTheDistanceFromThePlaneOfEachWindow) {
    // Distances from exact rational arithmetic, shown to three decimals; the
    // first four are the windows' own examples.
    const struct {
        Window w;
        std::vector<const char*> plane;
        // An empty list types nothing and leaves the dialog's fields as they opened.
        Texts point;
        // Depends on the window alone: 8, 16, 24 and 36 for Form47, Form48, Form56 and Form64,
        // whatever the numbers.
        int relation;
        // Compared in full; the wording for Form56 differs from that of the other three windows.
        const char* caption;
        const char* value;
    } cases[] = {
        {F47, {"1", "2", "2", "1", "1", "3", "2", "1", "2"}, Point("1", "-2", "2"), 8, "Distance of a point to the plane", "d = 3.771"},
        {F48, {"1", "2", "-2", "-2", "-5", "2", "4", "-4", "0"}, Point("1", "2", "3"), 16, "Distance of a point to the plane", "d = 4.422"},
        {F56, {"12", "-1", "4", "2", "-1", "12"}, Point("1", "2", "3"), 24, "Distance from point to plane", "d = 3.031"},
        {F64, {"0", "1", "0", "3"}, Point("1", "1", "1"), 36, "Distance of a point to the plane", "d = 2.000"},
        {F47, {"-8.4", "3.6", "9.7", "-8.9", "0", "-4.3", "-4.3", "4.6", "-5.2"}, Point("9.7", "3.5", "-7.4"), 8,
         "Distance of a point to the plane", "d = 19.908"},
        {F47, {"4.7", "9.1", "6.4", "0", "1.9", "-4.5", "0", "-2.8", "-3.4"}, Point("4.7", "-6.4", "1.8"), 8,
         "Distance of a point to the plane", "d = 0.000"},
        {F48, {"-7.5", "-4.9", "3.6", "-8.9", "7.9", "7", "0.1", "-0.7", "-5.8"}, Point("8.5", "-0.3", "-3.9"), 16,
         "Distance of a point to the plane", "d = 7.771"},
        // The normal (-1, 1, 0) sums to 0; the plane x = y.
        {F48, {"0", "0", "0", "0", "0", "1", "1", "1", "0"}, Point("1", "0", "0"), 16, "Distance of a point to the plane", "d = 0.707"},
        {F48, {"0", "0", "0", "0", "0", "1", "1", "1", "0"}, Point("0", "0", "9999999"), 16, "Distance of a point to the plane", "d = 0.000"},
        {F56, {"-8.7", "1.5", "8.1", "6.6", "-3.7", "-4.4"}, Point("4.1", "-0.9", "2.6"), 24, "Distance from point to plane", "d = 13.431"},
        {F56, {"9.1", "8.6", "8.2", "0", "-1.8", "9"}, Point("5.1", "1.1", "6.7"), 24, "Distance from point to plane", "d = 0.000"},
        {F64, {"4.1", "8.2", "-3.2", "-4.8"}, Point("-7.6", "5.6", "-8.3"), 36, "Distance of a point to the plane", "d = 4.750"},
        {F64, {"6.5", "-8.4", "-7.3", "6"}, Point("-4.7", "-8.1", "9.6"), 36, "Distance of a point to the plane", "d = 2.994"},
        // P untouched: the origin; 2x + 3y - z = 5 is 5 / sqrt(14) away.
        {F64, {"2", "3", "-1", "5"}, {}, 36, "Distance of a point to the plane", "d = 1.336"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kNames[c.w]) + " " + c.value);
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        // Filled inside the handlers and checked once the window has closed, so a failed
        // expectation cannot leave a form open.
        QString result, value, caption, before;
        bool sheet = false;
        // Forms are expected in the order they open: the plane window first, then Form45 from
        // within its button click.
        modal.Expect(QString::fromLatin1(kNames[c.w]), [&](Form& form) {
            SetEdits(form, PlaneEdits(c.plane));
            test::Click(form, "Btn_Abst_P_E");
            // Read after the click has returned, that is after the dialog has closed.
            EXPECT_EQ(RelationCase, c.relation);
            EXPECT_EQ(gPlaneDetailsWindow, nullptr);   // the hidden details sheet is released after the dialog
            form.Close();
        });
        modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
            // Makes the dialog the active window and gives pending events 10 ms before it is
            // filled and later closed by a key press.
            QApplication::setActiveWindow(&dialog);
            QTest::qWait(10);
            // While the dialog is open the details sheet must exist but stay hidden; both halves
            // of this condition count.
            sheet = gPlaneDetailsWindow != nullptr && !gPlaneDetailsWindow->isVisible();
            caption = dialog.Caption();
            // Taken before the calculation. It must be empty, which shows that the later text
            // comes from the button.
            before = test::Caption(dialog, "Lbl_Wert");
            SetEdits(dialog, c.point);
            test::Click(dialog, "Btn_Berechnen");
            result = test::Caption(dialog, "Lbl_Ergebnis");
            value = test::Caption(dialog, "Lbl_Wert");
            // Ends the dialog, and with it the button click that still waits in the plane window's
            // handler.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        Open(c.w);
        EXPECT_TRUE(sheet);
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(before, QString());
        EXPECT_EQ(result, QStringLiteral("Distance is : "));
        EXPECT_EQ(value, QString::fromLatin1(c.value));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(gPointLineDistanceDialog, nullptr);
    }
}

// Planes without a usable normal must bring message 61 and nothing more. For Form47 the directions
// (1, 1, 1) and (2, 2, 2) have the cross product (0, 0, 0); for Form48 the differences of the
// three points give the same.
TEST_F(PointPlaneDialog, AnUndefinedPlaneOpensNoDialog) {
    const struct {
        Window w;
        std::vector<const char*> plane;
    } cases[] = {
        {F47, {"1", "2", "3", "1", "1", "1", "2", "2", "2"}},   // parallel directions
        {F48, {"0", "0", "0", "1", "1", "1", "2", "2", "2"}},   // collinear points
        {F56, {"1", "2", "3", "0", "0", "0"}},                  // zero normal
        {F64, {"0", "0", "0", "4"}},                            // a = b = c = 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kNames[c.w]);
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        // Cleared so that a value left by an earlier run cannot pass for one set here; the check
        // below wants it still 0.
        RelationCase = 0;
        modal.Expect(QString::fromLatin1(kNames[c.w]), [&](Form& form) {
            SetEdits(form, PlaneEdits(c.plane));
            test::Click(form, "Btn_Abst_P_E");
            form.Close();
        });
        Open(c.w);
        // ASSERT rather than EXPECT, because the next line reads the first entry.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 61);
        EXPECT_EQ(RelationCase, 0);
        // One form shown means the plane window alone: the dialog was not opened.
        EXPECT_EQ(modal.Shown().size(), 1u);
        EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    }
}

// Puts each bad text into each coordinate in turn, 3 fields times 7 texts, while the other two
// coordinates stay valid. The result may be empty or a finite number, but not a NAN or INF text.
TEST_F(PointPlaneDialog, BadInputInThePointShowsNoNonsense) {
    const char* kBad[] = {"", "abc", "1E4000", "123456789012345678901234567890", "-", " , ", "9999999.999"};
    for (const char* field : {"Ed_1", "Ed_2", "Ed_3"}) {
        for (const char* bad : kBad) {
            SCOPED_TRACE(std::string(field) + " = '" + bad + "'");
            test::MessageBoxScript boxes;
            test::ModalScript modal;
            QString value;
            modal.Expect(QStringLiteral("Form56"), [&](Form& form) {
                // The plane z = 1, from the point (0, 0, 1) and the normal (0, 0, 2); the valid
                // point (2, 3, 5) would be 4 away.
                SetEdits(form, PlaneEdits({"0", "0", "1", "0", "0", "2"}));
                test::Click(form, "Btn_Abst_P_E");
                form.Close();
            });
            modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
                QApplication::setActiveWindow(&dialog);
                QTest::qWait(10);
                SetEdits(dialog, Point("2", "3", "5"));
                // Replaces one valid coordinate after SetEdits and skips the alignment, so the
                // button click meets the text just as it was set.
                dialog.findChild<MaskEdit*>(QString::fromLatin1(field))->SetText(QString::fromLatin1(bad));
                test::Click(dialog, "Btn_Berechnen");
                value = test::Caption(dialog, "Lbl_Wert");
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            Open(F56);
            // A number too big for the field's mask is told by message 81 and
            // leaves the field empty; nothing else is told.
            const std::string text = bad;
            // The texts are compared as std::string; comparing the char pointers would compare
            // addresses.
            if (text == "1E4000" || text == "123456789012345678901234567890") {
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 81);
            } else {
                EXPECT_TRUE(boxes.Shown().empty());
            }
            EXPECT_FALSE(value.contains(QStringLiteral("NAN"), Qt::CaseInsensitive));
            EXPECT_FALSE(value.contains(QStringLiteral("INF"), Qt::CaseInsensitive));
            // An empty value is accepted. Otherwise the text must be "d = " and a number that
            // parses: mid(4) cuts the four leading characters, so "d = 4.000" is read back as 4.
            if (!value.isEmpty()) {
                ASSERT_TRUE(value.startsWith(QStringLiteral("d = "))) << value.toStdString();
                long double d = 0;
                EXPECT_TRUE(TryStrToFloat(value.mid(4), d)) << value.toStdString();
                EXPECT_TRUE(std::isfinite(static_cast<double>(d)));
            }
        }
    }
}

// The example menu item must run by itself: first the scene in Form42, then the dialog with the
// result, without a click on the calculate button. The four planes and points are the examples
// whose distances the first test also checks.
TEST_F(PointPlaneDialog, ExamplePointShowsTheSceneAndThenTheResult) {
    const struct {
        Window w;
        // Each window has its own kind, in steps of 4 from 14 to 26.
        TSceneKind kind;
        SpacePoint P;
        // For Form56 the z values of the plane's point and normal give 4 + 12 = 16, plus 2 is 18.
        double extent;   // floor of the largest collected magnitude, plus 2
        const char* value;
    } cases[] = {
        {F47, 14, {1, -2, 2}, 7, "d = 3.771"},
        {F48, 18, {1, 2, 3}, 13, "d = 4.422"},
        {F56, 22, {1, 2, 3}, 18, "d = 3.031"},
        // y = 3: the largest value 2 * 3.
        {F64, 26, {1, 1, 1}, 8, "d = 2.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kNames[c.w]);
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        QString shown;
        modal.Expect(QString::fromLatin1(kNames[c.w]), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            // Returns when the whole example is over, so the two example flags tested next must
            // already be back at 0.
            test::Trigger(form, "Beispiel1");
            EXPECT_EQ(ExampleRunning, 0);
            EXPECT_EQ(PlaneExampleMode, 0);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            // The state and the pixels are read only after the loop has started and a redraw is
            // done; before that the back bitmap may not hold this scene.
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            EXPECT_EQ(SceneKind, c.kind);
            EXPECT_EQ(GivenPoint3D, c.P);
            EXPECT_EQ(SceneExtent, c.extent);
            EXPECT_EQ(AxisLabelRange, SceneExtent);
            EXPECT_EQ(LinePlaneIntersects, 0);
            EXPECT_EQ(Graph3DObjectColor1, kMagenta);
            EXPECT_EQ(Graph3DObjectColor2, kYellow);
            // Form48 alone defines its plane by three points, stored as P1, P2, P3 with x, y, z
            // each. The parentheses around the array keep its commas from splitting the macro's
            // arguments.
            if (c.w == F48) {
                EXPECT_EQ(PlaneThreePoints, (std::array<double, 9>{1, 2, -2, -2, -5, 2, 4, -4, 0}));
            }
            // Every corner of the cut lies on the cube's surface.
            for (int k = 0; k < 4; ++k) {
                // A point is on the surface of the cube when its largest coordinate magnitude
                // equals the extent. For the plane y = 3 with extent 8, a corner such as (8, 3,
                // -8) gives 8.
                const double m = std::max({std::fabs(ClippedPlaneX[k]), std::fabs(ClippedPlaneY[k]), std::fabs(ClippedPlaneZ[k])});
                // An entry at (0, 0, 0) is passed over: the centre of the cube cannot be a corner
                // of the cut.
                if (m != 0) {
                    EXPECT_NEAR(m, SceneExtent, 1e-9) << k;
                }
            }
            // The point in the second colour.
            EXPECT_TRUE(ColourNear(PixelOf(c.P[0], c.P[1], c.P[2]), kYellow));
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("point-plane-") + QString::fromLatin1(kNames[c.w]));
            panel.Close();
        });
        modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
            // The value is already in the label when the dialog appears; the handler just reads
            // it.
            shown = test::Caption(dialog, "Lbl_Wert");
            test::Snapshot(dialog, QStringLiteral("point-plane-dialog-") + QString::fromLatin1(kNames[c.w]));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        Open(c.w);
        EXPECT_EQ(shown, QString::fromLatin1(c.value));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(gPointLineDistanceDialog, nullptr);
        EXPECT_EQ(gPlaneDetailsWindow, nullptr);
    }
}

// The graph button is used without calculating first, and the label must still hold the distance
// 2.5 - 1 = 1.5 once the scene has closed.
TEST_F(PointPlaneDialog, AuxiliaryLineDrawsThePerpendicularToTheFoot) {
    test::ModalScript modal;
    QString kept;
    modal.Expect(QStringLiteral("Form56"), [&](Form& form) {
        // The plane z = 1 (r1 (0, 0, 1), n (0, 0, 2)); P (0.5, 0.5, 2.5), the foot (0.5, 0.5, 1).
        SetEdits(form, PlaneEdits({"0", "0", "1", "0", "0", "2"}));
        test::Click(form, "Btn_Abst_P_E");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
        SetEdits(dialog, Point("0.5", "0.5", "2.5"));
        // Ticked before the graph button, since the scene is built from within that click.
        static_cast<PointLineDistanceDialog&>(dialog).Chb_Hilfslinien->SetChecked(true);
        test::Click(dialog, "Btn_Graph");
        kept = test::Caption(dialog, "Lbl_Wert");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Opens from inside the Form45 handler, so it is listed third although it finishes before that
    // handler does.
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        // M: |r1.z| + |n.z| = 3, |n.z| + |P.z| = 4.5.
        EXPECT_EQ(SceneExtent, 6);
        EXPECT_EQ(SceneKind, 22);
        // the perpendicular is dash-dotted in yellow: most points of it are
        // drawn, a few fall in the gaps
        int drawn = 0;
        // Samples z = 1.1 to 2.4, which leaves out the foot and the yellow point P itself. Each
        // hit adds 1, and 8 of the 14 must hit; the small radius of 1 keeps neighbouring dashes
        // from filling the gaps.
        for (int k = 11; k <= 24; ++k) drawn += ColourNear(PixelOf(0.5, 0.5, k / 10.0), kYellow, 1);
        EXPECT_GE(drawn, 8);
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("point-plane-auxiliary"));
        panel.Close();
    });
    Open(F56);
    EXPECT_EQ(kept, QStringLiteral("d = 1.500"));
}

// Checks the legend twice: as texts while the dialog is alive, and as coloured pixels drawn into a
// bitmap of the test's own.
TEST_F(PointPlaneDialog, TheDescriptionShowsThePlaneThePointAndTheDistance) {
    test::ModalScript modal;
    std::optional<PointPlaneLegendTexts> texts;
    QImage image;
    modal.Expect(QStringLiteral("Form47"), [&](Form& form) {
        // Ticked before the scene is opened; the scene handler then expects
        // Graph3DShowFunctionTerm to be 1.
        static_cast<OnePlaneFrame&>(form).Chb_Werte->SetChecked(true);
        SetEdits(form, PlaneEdits({"1", "2", "2", "1", "1", "3", "2", "1", "2"}));
        test::Click(form, "Btn_Abst_P_E");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
        SetEdits(dialog, Point("1", "-2.5", "2"));
        test::Click(dialog, "Btn_Graph");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        // Has to be fetched here, while the dialog is still open; after it has gone the same call
        // gives nullopt, as the end of the test shows.
        texts = PointPlaneLegendOf();
        Bitmap b;
        // A black bitmap of known size: coloured pixels found in it come from DrawSceneLegend, and
        // its middle row is 400, from which the rows below are counted.
        b.SetSize(600, 800);
        b.Canvas().Brush.SetColor(0);
        b.Canvas().FillRect(0, 0, 600, 800);
        EXPECT_EQ(Graph3DShowFunctionTerm, 1);
        DrawSceneLegend(b);
        // Kept outside the handler because the bitmap ends with it.
        image = b.Image();
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("point-plane-description"));
        panel.Close();
    });
    Open(F47);
    ASSERT_TRUE(texts.has_value());
    // n = (-1, 4, -1), so -x + 4y - z = -1 + 8 - 2 = 5.
    EXPECT_TRUE(texts->Plane.startsWith(QStringLiteral("P: "))) << texts->Plane.toStdString();
    EXPECT_TRUE(texts->Plane.contains(QStringLiteral("= 5"))) << texts->Plane.toStdString();
    // The coordinates appear without trailing zeros, unlike the distance with its three decimals.
    EXPECT_EQ(texts->Point, QStringLiteral("P(1/-2.5/2)"));
    // |(-1)(0) + 4(4.5) + (-1)(0)| / sqrt(18) = 18 / sqrt(18) = 4.243.
    EXPECT_EQ(texts->Distance, QStringLiteral("d = 4.243"));
    // The summary lines below the middle (400) in their colours, the point
    // block of the details column in white.
    EXPECT_TRUE(BandHolds(image, 400 + 210, 400 + 225, kMagenta));
    EXPECT_TRUE(BandHolds(image, 400 + 230, 400 + 245, kYellow));
    // The search starts at column 150 so that white text of the details column at the left edge
    // cannot satisfy it.
    EXPECT_TRUE(BandHolds(image, 400 + 250, 400 + 265, kWhite, 150));
    EXPECT_TRUE(BandHolds(image, 330, 345, kWhite, 0, 60));    // "Point:"
    EXPECT_TRUE(BandHolds(image, 365, 380, kWhite, 0, 100));   // the point
    EXPECT_TRUE(BandHolds(image, 385, 400, kWhite, 0, 100));   // the distance
    EXPECT_EQ(PointPlaneLegendOf(), std::nullopt);   // the dialog is gone
}

}  // namespace
}  // namespace kv
