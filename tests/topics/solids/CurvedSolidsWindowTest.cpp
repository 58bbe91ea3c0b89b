// "Cone - Sphere - Torus - Cylinder" from the main menu: every solid at three
// sizes against its closed forms (solid_cases.py writes the table), the slim
// cone's angle, the examples, the rows each solid shows, bad input in every
// field, the solid filled and as lines in the 3D window, the layout items, and
// the printed lists of this window and of the regular polyhedrons read back
// from PDFs.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "CurvedSolidCases.h"
#include "topics/solids/CurvedSolidMesh.h"
#include "topics/solids/CurvedSolidsWindow.h"
#include "topics/solids/RegularPolyhedraWindow.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

// QString lives in the global namespace, so GoogleTest finds this overload there by
// argument-dependent lookup. A failed EXPECT_EQ on captions then prints quoted readable text
// instead of raw bytes. The attribute keeps the build quiet if no assertion instantiates it.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

using test::CurvedCase;
using test::kCurved;
using test::kVolumes;
using test::VolumeCase;

// Polls a condition while Qt keeps handling events, which lets timers and repaints that the
// condition depends on make progress. The condition is called many times, so it must have no side
// effects.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // Asked once more after the loop, so a condition that turned true during the last wait still
    // counts as success.
    return done();
}

// The number a result label shows, without its degree sign.
double Shown(const Label* label) {
    // Works on a copy of the caption. The degree sign goes together with the blank before it, so
    // "53.1301 °" leaves "53.1301".
    QString t = label->Caption();
    t.remove(QStringLiteral(" \u00B0"));
    return StripBlanks(t).replace(u',', u'.').toDouble();
}

// Looks for "nan" and "inf" in the captions of both pages, in lower case so that the spelling does
// not matter. Hidden labels are looked at too. The casts require that ResultLabels() holds nothing
// but Label objects.
bool HasNoNumberFault(const CurvedSolidsWindow& w) {
    std::vector<QWidget*> labels = w.ResultLabels();
    labels.insert(labels.end(), w.VolumeResults.begin(), w.VolumeResults.end());
    for (QWidget* l : labels) {
        const QString t = static_cast<Label*>(l)->Caption().toLower();
        if (t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf"))) return false;
    }
    return true;
}

class CurvedSolidsWindowTest : public test::MainWindowTest {
protected:
    // The base set-up has to run before Start, and the tests then reach the main window through
    // gMainWindow.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Runs one visit to the window from the menu command to its destruction. The handlers are
    // queued by form name before the command is triggered, because the forms are modal and the
    // trigger does not come back until they are closed. Pass view only when topic opens the 3D
    // window, since the script then expects that second form as well.
    void Open(const std::function<void(CurvedSolidsWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form72"), [&](Form& form) {
            topic(static_cast<CurvedSolidsWindow&>(form));
            // The global is tested first, so a topic that has already ended the window does not
            // lead to a second Close.
            if (gCurvedSolidsWindow) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                // The picture and the scene globals are read only after the rotation loop has
                // started and a redraw is complete. Without this wait the view checks could see
                // the state from before the drawing.
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<View3DWindow&>(form));
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_KegelKugel");
        // The closed forms are deleted through the event loop. Handling those deletions here makes
        // the null check below meaningful, and a test can call Open several times with a fresh
        // window each time.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCurvedSolidsWindow, nullptr);
    }

    // Chooses the solid and types the texts into Ed_1 .. Ed_4.
    static void TypeSolid(CurvedSolidsWindow& w, CurvedSolid solid, const std::vector<QString>& texts) {
        // The page is chosen first because Btn_Berechnen and Btn_Graph serve both pages and act on
        // the active one. The enum value doubles as the index in the radio group. Fields beyond
        // the end of texts keep what they held, and texts may not be longer than Inputs.
        w.PageControl1->SetActivePage(w.TabSheet1);
        w.Rg_Koerper->SetItemIndex(static_cast<int>(solid));
        for (std::size_t k = 0; k < texts.size(); ++k) w.Inputs[k]->SetText(texts[k]);
    }
};

TEST_F(CurvedSolidsWindowTest, MenuCommandIsEnabledAndOpensTheWindow) {
    Open([](CurvedSolidsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Cone - Sphere - Torus - Cylinder"));
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);
        EXPECT_EQ(w.Rg_Koerper->ItemIndex(), 0);
        EXPECT_EQ(w.InputLabels[0]->Caption(), QStringLiteral("Radius r:"));
        EXPECT_TRUE(w.Inputs[0]->isVisibleTo(&w));
        // Item 0 is the sphere, which needs its radius alone, so the other three edits have to be
        // out of sight from the start.
        for (int k = 1; k < 4; ++k) EXPECT_FALSE(w.Inputs[static_cast<std::size_t>(k)]->isVisibleTo(&w)) << k;
        for (QWidget* l : w.ResultLabels()) EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
        EXPECT_TRUE(w.Chb_Fuellen->Checked());
        EXPECT_EQ(w.VolumeInputLabels[6]->Caption(), QStringLiteral("Surface area  O:"));
        EXPECT_EQ(w.Sp_Ecken->Value(), 5);
        EXPECT_TRUE(w.Menu.Ausdrucken1->Enabled());
        // The printing test triggers the command by this object name, "r1", and not by the name of
        // the member. If the name changes, that lookup has to change with it.
        EXPECT_EQ(w.Menu.Ausdrucken1->objectName(), QStringLiteral("r1"));
        test::Snapshot(w, QStringLiteral("curved-solids"));
        w.PageControl1->SetActivePage(w.TabSheet2);
        test::Snapshot(w, QStringLiteral("curved-solids-volumes"));
    });
}

// Closed forms from solid_cases.py (three sizes of every solid), typed into
// the window and read back to the five decimals it shows.
TEST_F(CurvedSolidsWindowTest, EverySolidAtThreeSizesShowsItsClosedForms) {
    // All rows run in one window, so each calculation also has to replace the results of the row
    // before it.
    Open([](CurvedSolidsWindow& w) {
        for (const CurvedCase& c : kCurved) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.Solid) << " " << c.Inputs[0]);
            std::vector<QString> texts;
            // Three decimals match what the edits take. An input in the table with more decimals
            // would be typed rounded, and its closed form would no longer belong to it.
            for (double v : c.Inputs) texts.push_back(QString::number(v, 'f', 3));
            TypeSolid(w, c.Solid, texts);
            test::Click(w, "Btn_Berechnen");
            // ResultLabels() must give its first nine labels in the order of Expected, because the
            // two are compared by index alone.
            const std::vector<QWidget*> labels = w.ResultLabels();
            for (std::size_t k = 0; k < 9; ++k) {
                const auto* label = static_cast<const Label*>(labels[k]);
                SCOPED_TRACE(label->objectName().toStdString());
                // NaN marks a quantity the solid does not have. It compares unequal even to
                // itself, hence isnan. The empty caption required here also shows that a value
                // from the previous solid was cleared.
                if (std::isnan(c.Expected[k])) {
                    EXPECT_TRUE(label->Caption().isEmpty());
                    continue;
                }
                EXPECT_FALSE(label->isHidden());
                // Rounding to five decimals can be off by 5e-6, and the bound is a trace wider so
                // that an exact half passes. The relative part covers the error of double
                // arithmetic: for a value of 7238.22947 it adds about 7.2e-9.
                EXPECT_NEAR(Shown(label), c.Expected[k], 5.0001e-6 + 1e-12 * std::fabs(c.Expected[k]));
            }
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Every body of the volumes page at three sizes from two of its quantities
// (the sphere from its radius), all seven shown to five decimals.
TEST_F(CurvedSolidsWindowTest, EveryBodyAtThreeSizesShowsItsClosedForms) {
    Open([](CurvedSolidsWindow& w) {
        w.PageControl1->SetActivePage(w.TabSheet2);
        for (const VolumeCase& c : kVolumes) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.Body) << " " << c.Values[0]);
            w.Rg_Extra->SetItemIndex(static_cast<int>(c.Body));
            // The handler is called directly as well, so it runs for each row, including those
            // where the body is the same as in the row before and the index does not change.
            w.Rg_ExtraClick(w.Rg_Extra);
            w.Sp_Ecken->SetValue(c.Vertices);
            // a and h1 of the pyramid, whose lateral edge has no short decimal
            const std::size_t second = c.Body == VolumeBody::RegularPyramid ? 2 : 1;
            // the edits take three decimals: the smallest sphere's radius 0.0625 cannot be typed
            const auto typable = [](double v) { return std::fabs(std::round(v * 1000) / 1000 - v) < 1e-12; };
            // A row is left out when its typed text would stand for another number. For 0.0625,
            // 62.5 rounds to 63 and gives 0.063, which is 0.0005 away and far above the limit of
            // 1e-12. The sphere is tested by its first value alone, as nothing else is typed for
            // it.
            if (!typable(c.Values[0]) || (c.Body != VolumeBody::Sphere && !typable(c.Values[second]))) continue;
            w.VolumeInputs[0]->SetText(QString::number(c.Values[0], 'f', 3));
            // Bodies other than the sphere are determined by exactly two quantities, while a
            // second value for the sphere would be refused with message 221.
            if (c.Body != VolumeBody::Sphere) w.VolumeInputs[second]->SetText(QString::number(c.Values[second], 'f', 3));
            test::Click(w, "Btn_Berechnen");
            // In a sphere row the last three array entries carry no quantity, so the comparison
            // stops after four.
            const std::size_t count = c.Body == VolumeBody::Sphere ? 4 : 7;
            for (std::size_t k = 0; k < count; ++k) {
                EXPECT_FALSE(w.VolumeResults[k]->isHidden()) << k;
                EXPECT_NEAR(Shown(w.VolumeResults[k]), c.Values[k], 5.0001e-6 + 1e-12 * std::fabs(c.Values[k])) << k;
            }
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The angle of a slim cone from atan2, not from a clamped arc cosine (90).
TEST_F(CurvedSolidsWindowTest, SlimConeShowsItsAngleBelowNinetyDegrees) {
    Open([](CurvedSolidsWindow& w) {
        TypeSolid(w, CurvedSolid::Cone, {QStringLiteral("0.001"), QStringLiteral("10")});
        test::Click(w, "Btn_Berechnen");
        // The angle is atan(10 / 0.001) = atan(10000), which is 90 - 0.00573 = 89.99427 degrees.
        // Five decimals are enough to tell it from a right angle.
        EXPECT_EQ(w.Lbl_Neigung_Result->Caption(), QStringLiteral("89.99427 \u00B0"));
        EXPECT_FALSE(w.Lbl_Neigung_Result->isHidden());
        // the worked cone 3, 4
        TypeSolid(w, CurvedSolid::Cone, {QStringLiteral("3"), QStringLiteral("4")});
        test::Click(w, "Btn_Berechnen");
        // Here atan(4 / 3) = 53.1301 degrees, shown without a trailing zero, and the slant height
        // is sqrt(9 + 16) = 5.
        EXPECT_EQ(w.Lbl_Neigung_Result->Caption(), QStringLiteral("53.1301 \u00B0"));
        EXPECT_EQ(w.Lbl_Kreis_Seite_Result->Caption(), QStringLiteral("5"));
    });
}

// Values of the examples by hand (python3): sphere r 12; elliptical cylinder
// 4, 2, 1; prism of 9 corners a 3, h 5; square pyramid a 1, h1 6.
TEST_F(CurvedSolidsWindowTest, NumericExamples) {
    Open([](CurvedSolidsWindow& w) {
        test::Trigger(w, "Beispiell11");
        // With r = 12 the volume is 4/3 x 1728 pi = 2304 pi, the surface 4 x 144 pi = 576 pi and
        // the circumference 24 pi.
        EXPECT_EQ(w.Lbl_Vol_Result->Caption(), QStringLiteral("7238.22947"));
        EXPECT_EQ(w.Lbl_Ober_Result->Caption(), QStringLiteral("1809.55737"));
        EXPECT_EQ(w.Rights[0]->Caption(), QStringLiteral("75.39822"));
        // typed into the masked edit and not left yet: the mask's blanks are no part of the number
        w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::Cylinder));
        // The mask is set by hand because no edit is entered here. SetText then leaves the text in
        // its masked form, with blanks between the digits and the comma.
        SetEditMasks({w.Inputs[0], w.Inputs[1]}, QStringLiteral("999999,999;1; "));
        w.Inputs[0]->SetText(QStringLiteral("3"));
        w.Inputs[1]->SetText(QStringLiteral("2"));
        // Guards the premise of this case: there must be blanks inside the text that trimming the
        // ends does not remove. If the two were equal, the calculation below would pass without
        // having met such a text.
        ASSERT_NE(Trim(w.Inputs[0]->Text()), StripBlanks(w.Inputs[0]->Text()));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_Vol_Result->Caption(), QStringLiteral("56.54867"));   // 18 pi
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(w.Rg_Koerper->ItemIndex(), 9);
        const QStringList elliptical = {w.Lbl_Vol_Result->Caption(), w.Lbl_Ober_Result->Caption(),
                                        w.Lbl_Mantel_Result->Caption(), w.Rights[0]->Caption(),
                                        w.Rights[1]->Caption()};
        // With r = 4, h1 = 2 and h2 = 1 the volume is 16 pi x 1.5 = 24 pi and the lateral surface
        // 4 pi x 3 = 12 pi. The base is 16 pi and the oblique ellipse 4 pi x sqrt(16.25) =
        // 50.65666, so the whole surface is 37.69911 + 50.26548 + 50.65666 = 138.62125. The fourth
        // value is the circumference 8 pi.
        EXPECT_EQ(elliptical, (QStringList{"75.39822", "138.62125", "37.69911", "25.13274", "50.26548"}));
        test::Trigger(w, "BeispielPrismanumerisch1");
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet2);
        EXPECT_EQ(w.Sp_Ecken->Value(), 9);
        QStringList prism;
        for (Label* l : w.VolumeResults) prism << l->Caption();
        // The inradius is 1.5 / tan 20° = 4.12122 and the circumradius 1.5 / sin 20° = 4.38571.
        // The base is 9 x 3 x 4.12122 / 2 = 55.63642, the volume five times that, and the surface
        // two bases plus 9 x 3 x 5 = 135.
        EXPECT_EQ(prism, (QStringList{"3", "5", "4.12122", "4.38571", "278.18209", "55.63642", "246.27284"}));
        // a value left in another edit does not spoil the example
        w.VolumeInputs[4]->SetText(QStringLiteral("7"));
        test::Trigger(w, "BeispielPyramidenumerisch1");
        QStringList pyramid;
        for (Label* l : w.VolumeResults) pyramid << l->Caption();
        // The lateral edge is sqrt(36 + 0.5) = 6.04152 and the height of a side face sqrt(36 +
        // 0.25) = 6.0208. The volume is 6 / 3 = 2, one side face 3.0104, and the surface 1 + 4 x
        // 3.0104. Had the 7 typed before stayed in its field, there would be three given values
        // and message 95 instead of results.
        EXPECT_EQ(pyramid, (QStringList{"1", "6.04152", "6", "6.0208", "2", "13.04159", "3.0104"}));
        EXPECT_TRUE(HasNoNumberFault(w));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CurvedSolidsWindowTest, EachSolidShowsItsRows) {
    Open([](CurvedSolidsWindow& w) {
        // The hollow cylinder is chosen first so that the cap has to replace the captions of
        // another solid and not just those of the initial sphere.
        w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::HollowCylinder));
        w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::SphereCap));
        QStringList captions;
        for (Label* l : w.InputLabels) captions << l->Caption();
        EXPECT_EQ(captions, (QStringList{"Radius r:", "Height h:", "Radius r1:", "Radius r2:"}));
        for (MaskEdit* e : w.Inputs) EXPECT_TRUE(e->isVisibleTo(&w));
        // The pictures are indexed like the solids, so item 3 shows its own picture and hides that
        // of item 0.
        EXPECT_TRUE(w.Images[3]->isVisibleTo(&w));
        EXPECT_FALSE(w.Images[0]->isVisibleTo(&w));
        w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::Cone));
        // The inclination row is shared by the cone and the frustum but sits 22 pixels lower for
        // the frustum, at 286. The position therefore has to be set on each change of solid.
        EXPECT_EQ(w.Lbl_Neigung->Top(), 264);
        EXPECT_EQ(w.Lbl_Neigung->Caption(), QStringLiteral("Angle of inclination:"));
        EXPECT_FALSE(w.Inputs[2]->isVisibleTo(&w));
        w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::Frustum));
        EXPECT_EQ(w.Lbl_Neigung->Top(), 286);
        EXPECT_EQ(w.Lefts[3]->Caption(), QStringLiteral("Surface lower circle Au:"));
        // the segment shows the sign rho beside the radius of its circle
        w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::SphericalSegment));
        EXPECT_TRUE(w.Lbl_Rho->isVisibleTo(&w));
        EXPECT_EQ(w.Lbl_Kreis_Seite->Caption(), QStringLiteral("Segment radius ra"));
        // the sphere of the volumes page: four rows, no vertex count
        w.PageControl1->SetActivePage(w.TabSheet2);
        w.Rg_Extra->SetItemIndex(static_cast<int>(VolumeBody::Sphere));
        EXPECT_FALSE(w.Sp_Ecken->isVisibleTo(&w));
        for (int k = 4; k < 7; ++k) EXPECT_FALSE(w.VolumeInputs[static_cast<std::size_t>(k)]->isVisibleTo(&w)) << k;
        EXPECT_EQ(w.VolumeNames[2]->Caption(), QStringLiteral("Surface area A:"));
        // Going from the sphere to the cone checks that rows hidden for the four quantities of the
        // sphere come back.
        w.Rg_Extra->SetItemIndex(static_cast<int>(VolumeBody::Cone));
        EXPECT_TRUE(w.VolumeInputs[6]->isVisibleTo(&w));
        EXPECT_EQ(w.VolumeInputLabels[2]->Caption(), QStringLiteral("Slant height s:"));
    });
}

// Enter moves through the visible edits and from the last one back to the
// first; an edit takes the mask when it is entered.
TEST_F(CurvedSolidsWindowTest, EnterCyclesThroughTheVisibleEdits) {
    Open([](CurvedSolidsWindow& w) {
        w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::HollowCylinder));
        // A widget reports hasFocus only while its window is active. The outcome of the wait is
        // dropped on purpose, since the focus checks below fail by themselves if activation did
        // not happen.
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w, 2000);
        // The hollow cylinder shows three edits, so the fourth entry is the first edit again and
        // the last key press tests the wrap-around.
        MaskEdit* order[] = {w.Inputs[0], w.Inputs[1], w.Inputs[2], w.Inputs[0]};
        order[0]->SetFocus();
        EXPECT_FALSE(w.Inputs[0]->EditMask().isEmpty());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // An ASSERT, because key presses sent after the focus has gone astray would say
            // nothing about the order.
            ASSERT_TRUE(order[i]->hasFocus());
            QTest::keyClick(order[i], Qt::Key_Return);
            EXPECT_TRUE(order[i + 1]->hasFocus());
        }
        w.PageControl1->SetActivePage(w.TabSheet2);
        w.VolumeInputs[6]->SetFocus();
        QTest::keyClick(w.VolumeInputs[6], Qt::Key_Return);
        EXPECT_TRUE(w.VolumeInputs[0]->hasFocus());
    });
}

TEST_F(CurvedSolidsWindowTest, BadInputGivesTheMessagesAndKeepsTheInputs) {
    // The geometry decides between the messages. For the segment the squared circle radius is h(2r
    // - h): r = 1, h = 2 gives 0 and message 104, while h = 3 gives -3 and message 220. "1E4000"
    // exceeds the range of a double as it stands. The 200 nines, about 1e200, still fit, but their
    // square and cube do not.
    const struct {
        const char* name;
        CurvedSolid solid;
        std::vector<QString> texts;
        int message;   // -1: the conversion error
    } cases[] = {
        {"empty field", CurvedSolid::Cylinder, {"2", ""}, 103},
        {"segment with rho 0", CurvedSolid::SphericalSegment, {"1", "2"}, 104},
        {"segment higher than the sphere", CurvedSolid::SphericalSegment, {"1", "3"}, 220},
        {"cap with h = 2r", CurvedSolid::SphereCap, {"1", "2", "1", "1"}, 104},
        {"hollow cylinder with equal radii", CurvedSolid::HollowCylinder, {"2", "2", "1"}, 104},
        {"torus tube wider than its circle", CurvedSolid::Torus, {"3", "1"}, 104},
        {"elliptical cylinder h1 < h2", CurvedSolid::EllipticalCylinder, {"4", "1", "2"}, 104},
        {"cone of no size", CurvedSolid::Cone, {"0", "0"}, 220},
        {"letters", CurvedSolid::Sphere, {"abc"}, -1},
        {"beyond every number", CurvedSolid::Sphere, {"1E4000"}, 220},
        {"a huge integer", CurvedSolid::Sphere, {QString(200, u'9')}, 220},
    };
    Open([&](CurvedSolidsWindow& w) {
        std::size_t seen = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // A valid sphere is calculated before each bad row. Otherwise the labels would be
            // empty anyway, and the check that they were cleared would prove nothing.
            TypeSolid(w, CurvedSolid::Sphere, {"5"});
            test::Click(w, "Btn_Berechnen");   // results of a sphere stand before the bad input
            TypeSolid(w, c.solid, c.texts);
            test::Click(w, "Btn_Berechnen");
            // Exactly one new message is allowed per click. This must be an ASSERT, because the
            // next line indexes the list with seen.
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, c.message);
            ++seen;
            for (QWidget* l : w.ResultLabels()) EXPECT_TRUE(static_cast<Label*>(l)->Caption().isEmpty());
            // After the empty-field message 103 only the captions are checked. The other messages
            // must also leave the labels hidden.
            if (c.message != 103) {
                for (QWidget* l : w.ResultLabels()) EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
            }
            // The texts are compared as typed, so a rejected input may not be reformatted, masked
            // or emptied.
            for (std::size_t k = 0; k < c.texts.size(); ++k) EXPECT_EQ(w.Inputs[k]->Text(), c.texts[k]);
        }
        // the volumes page: the count, the undetermined pair, the fault, the letters
        const struct {
            const char* name;
            VolumeBody body;
            std::array<const char*, 7> texts;
            int message;
            // The body chosen puts the texts left from the row before into its
            // masks: a number too big for them is told by message 81.
            bool toldOnChoice = false;
        } volumes[] = {
            {"three values", VolumeBody::Cylinder, {"1", "2", "3", "", "", "", ""}, 95},
            {"one value", VolumeBody::RegularPyramid, {"", "5", "", "", "", "", ""}, 95},
            {"two for the sphere", VolumeBody::Sphere, {"1", "2", "", "", "", "", ""}, 221},
            {"V and O of a prism", VolumeBody::RegularPrism, {"", "", "", "", "10", "", "30"}, 220},
            {"slant height below the radius", VolumeBody::Cone, {"5", "", "3", "", "", "", ""}, 220},
            {"beyond every number", VolumeBody::Cylinder, {"1E4000", "2", "", "", "", "", ""}, 220},
            {"letters", VolumeBody::Cone, {"x", "2", "", "", "", "", ""}, -1, true},
        };
        // From here on the same button calculates the volumes page, and seen keeps counting across
        // both tables because the message list is never emptied.
        w.PageControl1->SetActivePage(w.TabSheet2);
        for (const auto& c : volumes) {
            SCOPED_TRACE(c.name);
            w.Rg_Extra->SetItemIndex(static_cast<int>(c.body));
            // The additional message comes from choosing the body, before the row's own texts are
            // typed. It has to be counted here, or the check after the click would be one short.
            // For the cone slant height 3 and radius 5 the squared height would be 9 - 25 = -16,
            // hence message 220 in that row.
            if (c.toldOnChoice) {
                ASSERT_EQ(boxes.Shown().size(), seen + 1);
                EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, 81);
                ++seen;
            }
            // All seven fields are written, blanks included, so the number of given values depends
            // on this row alone.
            for (std::size_t k = 0; k < 7; ++k) w.VolumeInputs[k]->SetText(QString::fromLatin1(c.texts[k]));
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, c.message);
            if (c.message == 95) {
                // Checks that the required count has been put into the message text, not only that
                // the right message was chosen.
                EXPECT_TRUE(boxes.Shown()[seen].Text.contains(QStringLiteral("Exactly 2 values")));
            }
            ++seen;
            for (Label* l : w.VolumeResults) {
                EXPECT_TRUE(l->isHidden());
                EXPECT_TRUE(l->Caption().isEmpty());
            }
            for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(w.VolumeInputs[k]->Text(), QString::fromLatin1(c.texts[k]));
        }
        EXPECT_TRUE(HasNoNumberFault(w));
    });
}

// Reads a pixel of the off-screen scene bitmap, so windows lying over the picture do not matter.
// QRgb keeps red in the high byte and TColor in the low one, so the channels are swapped: red 0,
// green 0, blue 128 becomes 0x800000. The point must lie inside the bitmap.
TColor PictureAt(int x, int y) {
    const QRgb c = SceneBackBitmap->Image().pixel(x, y);
    return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// The cone filled in its fixed fill colour, then as lines; the panel's
// captions and its stretching bar; the elliptical cylinder drawn smaller.
TEST_F(CurvedSolidsWindowTest, GraphShowsTheSolidFilledOrAsLines) {
    Open(
        [](CurvedSolidsWindow& w) {
            TypeSolid(w, CurvedSolid::Cone, {"5", "12"});
            test::Click(w, "Btn_Graph");
        },
        [](View3DWindow& view) {
            EXPECT_EQ(SceneKind, kSceneCurvedSolids);
            EXPECT_EQ(SceneScale, 2.0);
            EXPECT_EQ(view.Caption(), QStringLiteral("Curve faced solids"));
            ASSERT_NE(gView3DPictureWindow, nullptr);
            EXPECT_EQ(gView3DPictureWindow->Caption(), QStringLiteral("3D - Curve faced solids - Cone"));
            EXPECT_EQ(view.ScrollBar1->Position(), 160);
            EXPECT_EQ(view.Label3->Caption(), QStringLiteral("Stretching:"));
            EXPECT_FALSE(view.ScrollBar2->isVisibleTo(&view));
            EXPECT_EQ(SolidsSceneSegments.size(), 1200u);
            // the cone stands on the picture's centre: its side rises above it
            int filled = 0;
            // Samples 17 rows by 11 columns, 187 points in all, just above the centre. More than
            // 40 must have the exact fill colour, which leaves room for edge lines and for points
            // beside the cone.
            const int cx = gView3DPictureWindow->ClientWidth() / 2, cy = gView3DPictureWindow->ClientHeight() / 2;
            for (int dy = -60; dy < -10; dy += 3)
                for (int dx = -15; dx <= 15; dx += 3) filled += PictureAt(cx + dx, cy + dy) == Graph3DFillColor ? 1 : 0;
            EXPECT_GT(filled, 40);
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("curved-cone-filled"));
            // the stretching bar builds the solid anew in its size: half the position, half the size
            const auto norm = [] {
                const TSegment3D& s = SolidsSceneSegments[0];
                return std::hypot(s.X1, s.Y1, s.Z1);
            };
            const double before = norm();
            view.ScrollBar1->SetPosition(80);
            // The bar takes effect through the event loop, so the new size is awaited instead of
            // being read at once. Going from 160 to 80 must halve the distance, and the tolerance
            // is relative to the old one.
            EXPECT_TRUE(WaitFor([&] { return std::fabs(norm() - before / 2) < 1e-6 * before; }));
        });
    Open(
        [](CurvedSolidsWindow& w) {
            // Nothing is typed or calculated in this visit, so the drawing must not depend on
            // results.
            w.Chb_Fuellen->SetChecked(false);
            w.PageControl1->SetActivePage(w.TabSheet2);
            w.Rg_Extra->SetItemIndex(static_cast<int>(VolumeBody::RegularPrism));
            test::Click(w, "Btn_Graph");
        },
        [](View3DWindow& view) {
            EXPECT_EQ(view.Caption(), QStringLiteral("Calculations with volumes"));
            EXPECT_EQ(gView3DPictureWindow->Caption(), QStringLiteral("3D - Volumes - Prism"));
            EXPECT_EQ(Graph3DFill, 0);
            int lines = 0;
            const int cx = gView3DPictureWindow->ClientWidth() / 2, cy = gView3DPictureWindow->ClientHeight() / 2;
            // Lines are thin, so each pixel of the 221 x 221 square is read here instead of a grid
            // with gaps that could step over them.
            for (int dy = -110; dy <= 110; ++dy)
                for (int dx = -110; dx <= 110; ++dx) lines += PictureAt(cx + dx, cy + dy) == Graph3DObjectColor1 ? 1 : 0;
            EXPECT_GT(lines, 100);
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("curved-prism-lines"));
        });
    Open(
        [](CurvedSolidsWindow& w) {
            w.Rg_Koerper->SetItemIndex(static_cast<int>(CurvedSolid::EllipticalCylinder));
            test::Click(w, "Btn_Graph");
        },
        [](View3DWindow&) {
            // The scale is the usual 2 divided by the extent 1.5, which gives 4/3.
            EXPECT_NEAR(SceneScale, 4.0 / 3.0, 1e-15);
            EXPECT_EQ(SceneExtent, 1.5);
        });
}

// Each graphical example, simulation and layout item shows its solid, filled
// or as lines, with fixed colours, and leaves the layout choice at 0.
TEST_F(CurvedSolidsWindowTest, GraphicalExamplesAndLayoutsShowTheirSolids) {
    const struct {
        const char* item;
        bool volumes;
        int solid;
        bool filled;
        std::uint8_t layoutChoice, scaling, simulation;
    } cases[] = {
        {"BeispielKugelgraphisch1", false, 0, true, 0, 0, 0},
        {"BeispielZyl", false, 8, true, 0, 0, 0},
        {"BeispielKegelgraphisch1", false, 6, true, 0, 0, 0},
        {"BeispielPrismagraphisch1", true, 0, true, 0, 0, 0},
        {"BeispielPyramidegraphisch1", true, 2, true, 0, 0, 0},
        {"GraphAutosimulation1", false, 8, false, 0, 0, 1},
        {"GraphLayout11", false, 6, true, 2, 0, 0},
        {"GraphLayout21", false, 6, false, 2, 1, 0},
        {"GraphLayout61", false, 6, true, 2, 1, 0},
        {"GraphLayout62", false, 6, true, 3, 0, 0},
        {"GraphLayout101", false, 6, false, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh window is opened for each row, so a layout chosen in one row cannot carry over
        // into the next through the window itself.
        Open([&](CurvedSolidsWindow& w) { test::Trigger(w, c.item); },
             [&](View3DWindow&) {
                 EXPECT_EQ(CurvedSolidSceneInput.VolumesPage, c.volumes);
                 EXPECT_EQ(CurvedSolidSceneInput.Item, c.solid);
                 EXPECT_EQ(CurvedSolidSceneInput.Filled, c.filled);
                 EXPECT_EQ(Graph3DFixedColors, 1);
                 // This reads the topic window while the 3D window is showing, so the topic window
                 // must stay alive until the 3D window has closed.
                 EXPECT_EQ(gCurvedSolidsWindow->LayoutChoice, c.layoutChoice);
                 EXPECT_EQ(Graph3DShowScaling, c.scaling);
                 EXPECT_EQ(Graph3DStartSimulation, c.simulation);
             });
        // These two flags are global and outlive both windows. They have to be back at 0 after
        // closing, or the next drawing would start a simulation or show the scaling unasked.
        EXPECT_EQ(Graph3DStartSimulation, 0);
        EXPECT_EQ(Graph3DShowScaling, 0);
    }
}

TEST_F(CurvedSolidsWindowTest, LayoutItemsAndTheRelativeRotation) {
    // Two colours that the layout does not use are set beforehand. Only then can the checks after
    // closing tell restored colours from ones the layout left behind.
    Graph3DFillColor = 0x123456;
    Graph3DFillLineColor = 0x654321;
    // Layout 7: the prism in its fill colours
    Open([](CurvedSolidsWindow& w) { test::Trigger(w, "GraphLayout91"); },
         [](View3DWindow&) {
             EXPECT_EQ(Graph3DFillColor, 0x800000u);
             EXPECT_EQ(gCurvedSolidsWindow->LayoutChoice, 5);
             EXPECT_TRUE(CurvedSolidSceneInput.VolumesPage);
             EXPECT_EQ(CurvedSolidSceneInput.Corners, 9);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("curved-layout7"));
         });
    // The layout may change the global fill colours only while its picture is open, and both must
    // return to the values set at the start of the test.
    EXPECT_EQ(Graph3DFillColor, 0x123456u);
    EXPECT_EQ(Graph3DFillLineColor, 0x654321u);
    // Layout 3: the torus as lines on black
    Open([](CurvedSolidsWindow& w) { test::Trigger(w, "GraphLayout51"); },
         [](View3DWindow&) {
             EXPECT_EQ(CurvedSolidSceneInput.Item, static_cast<int>(CurvedSolid::Torus));
             EXPECT_FALSE(CurvedSolidSceneInput.Filled);
             EXPECT_EQ(Graph3DBackColor1, 0u);
             EXPECT_EQ(Graph3DBackColor2, 0u);
         });
    // Rel. Rotation: the torus of layout 6, filled, turning relatively
    Open(
        [](CurvedSolidsWindow& w) {
            test::Trigger(w, "GraphRelRotation1");
            // By the time the trigger returns, the global flag for relative rotation must be 0
            // again, although the checkbox in the 3D window was checked while it was showing.
            EXPECT_EQ(Graph3DRelRotation, 0);
            EXPECT_TRUE(w.Chb_Fuellen->Checked());
        },
        [](View3DWindow& view) {
            EXPECT_TRUE(view.Chb_Auswahl->Checked());
            EXPECT_TRUE(CurvedSolidSceneInput.Filled);
            EXPECT_EQ(Graph3DShowFunctionTerm, 1);
        });
    // The switch for the function term was 1 in the picture and has to be off again afterwards,
    // like the other display flags.
    EXPECT_EQ(Graph3DShowFunctionTerm, 0);
}

TEST_F(CurvedSolidsWindowTest, ListsPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString cone = dir.filePath(QStringLiteral("cone.pdf")), prism = dir.filePath(QStringLiteral("prism.pdf"));
    // Both lists are printed in one visit, so the second must follow the page and results the
    // example has just set and not repeat the cone. The PDFs are read after the window has closed.
    Open([&](CurvedSolidsWindow& w) {
        TypeSolid(w, CurvedSolid::Cone, {"3", "4"});
        test::Click(w, "Btn_Berechnen");
        // The list of the worked cone must go through exactly one preview window.
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "r1"); }, cone, QStringLiteral("preview-cone")).Windows,
                  1);
        test::Trigger(w, "BeispielPrismanumerisch1");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "r1"); }, prism, QStringLiteral("preview-prism"));
    });
    ASSERT_GE(test::PdfPageCount(cone), 1);
    // The lines are joined with a bar, which no expected text contains, so a match cannot run
    // across two lines. For r = 3, h = 4 and slant height 5 the list must show V = 12 pi, M = 15
    // pi and O = 9 pi + 15 pi = 24 pi.
    const QString page = test::PdfPageLines(cone, 1).join(u'|');
    for (const char* expected : {"Curve faced solids", "Cone:", "Radius r1: 3", "Height h: 4", "Volume V: 37.69911",
                                 "Surface O: 75.39822", "Lateral surface M: 47.12389",
                                 "Angle of inclination : 53.1301 \u00B0"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << " in " << page.toStdString();
    const QString page2 = test::PdfPageLines(prism, 1).join(u'|');
    for (const char* expected : {"Calculations with volumes", "Prism:", "Count of edges:", "9", "Circumradius R: 4.38571",
                                 "Volume V: 278.18209"})
        EXPECT_TRUE(page2.contains(QString::fromUtf8(expected))) << expected << " in " << page2.toStdString();
}

// Open serves the curve-faced solids alone, so this test scripts the other window itself. The
// handler has to close the form, because the menu command below returns only after that.
TEST_F(CurvedSolidsWindowTest, RegularPolyhedronsListPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cube.pdf"));
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form77"), [&](Form& form) {
        auto& w = static_cast<RegularPolyhedraWindow&>(form);
        EXPECT_TRUE(w.Menu.Ausdrucken1->Enabled());
        w.Rg_Auswahl->SetItemIndex(2);   // the hexahedron of edge 1
        test::SetText(w, "Ed_Kante", QStringLiteral("1"));
        test::Click(w, "Btn_Berechnen");
        // In this window the print command is found under the name Ausdrucken1, unlike the "r1" of
        // the curve-faced solids.
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("preview-cube"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Polyeder");
    // Destroys the closed window before the PDF is examined, so nothing of it is left for the next
    // test.
    test::ProcessDeferredDeletes();
    ASSERT_GE(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    // a cube of edge 1: volume 1, area 6, inradius 1/2, circumradius sqrt(3)/2, 12 edges, 8 vertices, 6 faces
    for (const char* expected : {"Regular polyhedrons", "Hexahedron:", "Edge length s: 1", "Volume V: 1 VU", "Area O: 6 SU",
                                 "Inradius r: 0.5", "Circumradius R: 0.86603", "Count of edges : 12",
                                 "Count of vertices : 8", "Count of faces : 6"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
