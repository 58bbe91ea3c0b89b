// The sphere through four points as the three sphere windows take it: the
// points typed into the 4-point form, Calculate, and the centre and r squared
// in the normal-form fields and the hidden ones; points in one plane give the
// window's message instead.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <map>
#include <string>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "topics/solids/SphereLineWindow.h"
#include "topics/solids/SpherePlaneWindow.h"
#include "topics/solids/SphereSphereWindow.h"

namespace kv {
namespace {

struct SphereWindowCase {
    const char* name;
    const char* menuItem;
    const char* formName;
    const char* suffix;      // of the sphere's edit names ("_1" for the first of two spheres)
    int noSphereMessage;     // the catalogue message of a sphere that is not defined
    // What the window needs besides the sphere to come to it: a second
    // sphere, a line; the plane window needs nothing.
    std::vector<std::pair<const char*, const char*>> otherInput;
    // An object that meets a sphere about the origin and one about
    // (-100015.6, 0, 0): the plane z = 0 (and the point P (2, 0, 0)), the
    // x axis, the sphere about (1, 0, 0) with r squared 1.
    std::vector<std::pair<const char*, const char*>> meetingInput;
    std::vector<const char*> resultLabels;   // the labels of the results
    const char* sheetResult;                 // the sheet's line of the first of them
};

void PrintTo(const SphereWindowCase& c, std::ostream* os) { *os << c.name; }

const SphereWindowCase kWindows[] = {
    {"SpherePlane", "M_KugelEbene", "Form101", "", 121, {},
     {{"Ed_Eb_Norm_3", "1"}, {"Ed_Pkt_X", "2"}}, {"Lbl_Lot_Erg", "Lbl_Schnitt_Erg", "Lbl_Schnitt"}, "QRLabel118"},
    {"SphereLine", "M_KugelGerade", "Form119", "", 137, {{"Ed_Eb_Norm_4", "1"}},
     {{"Ed_Eb_Norm_4", "1"}}, {"Lbl_SP1", "Lbl_SP2", "Lbl_Sehne"}, "QRLabel67"},
    {"SphereSphere", "M_KugelKugel", "Form120", "_1", 137, {{"Ed_Norm_Rad_2", "1"}},
     {{"Ed_Norm_X_2", "1"}, {"Ed_Norm_Rad_2", "1"}}, {"Lbl_Schnitt", "Lbl_MP", "Lbl_Rad", "Lbl_Gleich"}, "QRLabel66"},
};

struct PointCase {
    const char* name;
    const char* points[4][3];
    bool defined;
    // the centre and r squared, by hand
    double centre[3];
    double radiusSquared;
    const char* shown[4];   // what the normal-form fields show of them
};

// Each centre is checked by its distances: (0.5, 0.5, 0.5) is sqrt(0.75) from
// the corners of the unit cube; the others lie 3 and 5 from their points.
const PointCase kPointCases[] = {
    {"three unit points and the origin", {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}},
     true, {0.5, 0.5, 0.5}, 0.75, {"0.500", "0.500", "0.500", "0.750"}},
    {"the same in the opposite octant", {{"-1", "0", "0"}, {"0", "-1", "0"}, {"0", "0", "-1"}, {"0", "0", "0"}},
     true, {-0.5, -0.5, -0.5}, 0.75, {"-0.500", "-0.500", "-0.500", "0.750"}},
    // centre (-2, 3, -4) plus (0, 3, 0), (3, 0, 0), (0, 0, -3), (0, -3, 0): A and B have equal coordinate sums
    {"r 3 about (-2, 3, -4)", {{"-2", "6", "-4"}, {"1", "3", "-4"}, {"-2", "3", "-7"}, {"-2", "0", "-4"}},
     true, {-2, 3, -4}, 9, {"-2.000", "3.000", "-4.000", "9.000"}},
    // centre (-1, 2, -3) plus (3, 4, 0), (0, -3, 4), (-4, 0, -3), (0, 0, 5)
    {"r 5 about (-1, 2, -3)", {{"2", "6", "-3"}, {"-1", "-1", "1"}, {"-5", "2", "-6"}, {"-1", "2", "2"}},
     true, {-1, 2, -3}, 25, {"-1.000", "2.000", "-3.000", "25.000"}},
    {"four points in the plane x + y + z = 1",
     {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, {"1", "1", "-1"}}, false, {}, 0, {}},
    {"four points in the plane z = 2", {{"0", "0", "2"}, {"3", "0", "2"}, {"0", "-4", "2"}, {"5", "5", "2"}},
     false, {}, 0, {}},
    {"two equal points", {{"1", "0", "0"}, {"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "0"}}, false, {}, 0, {}},
};

class SphereFourPointWindows : public test::MainWindowTest, public ::testing::WithParamInterface<SphereWindowCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    static QByteArray Name(const char* stem) { return QByteArray(stem) + GetParam().suffix; }

    // Clicks into the edit, which chooses its form and selects its text,
    // types the value and leaves the edit.
    static void Type(Form& w, const QByteArray& name, const char* value) {
        auto* edit = w.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name.constData();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QString::fromLatin1(value));
        if (edit->OnExit) edit->OnExit(edit);
    }

    static QString Shown(Form& w, const QByteArray& name) {
        return StripBlanks(w.findChild<MaskEdit*>(QString::fromLatin1(name))->Text());
    }
    static QString Hidden(Form& w, const char* name) { return w.findChild<Edit*>(QString::fromLatin1(name))->Text(); }
};

TEST_P(SphereFourPointWindows, FourPointsNotInOnePlaneGiveTheirSphere) {
    const SphereWindowCase& window = GetParam();
    test::ModalScript modal;
    modal.Expect(QString::fromLatin1(window.formName), [&](Form& w) {
        for (const auto& [name, value] : window.otherInput) Type(w, name, value);
        for (const PointCase& c : kPointCases) {
            SCOPED_TRACE(c.name);
            const std::size_t before = boxes.Shown().size();
            static constexpr const char* kPoints[4][3] = {
                {"Ed_Ax", "Ed_Ay", "Ed_Az"}, {"Ed_Bx", "Ed_By", "Ed_Bz"},
                {"Ed_Cx", "Ed_Cy", "Ed_Cz"}, {"Ed_Dx", "Ed_Dy", "Ed_Dz"}};
            for (int p = 0; p < 4; ++p)
                for (int k = 0; k < 3; ++k) Type(w, Name(kPoints[p][k]), c.points[p][k]);
            ASSERT_TRUE(w.findChild<RadioButton*>(QStringLiteral("Rb_Punkteform"))->Checked());
            test::Click(w, "Btn_Ebene_Berechnen");
            const char* kNormal[4] = {"Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad"};
            const char* kHidden[4] = {"EX", "EY", "EZ", "ERAD"};
            if (c.defined) {
                EXPECT_EQ(boxes.Shown().size(), before);
                const double expected[4] = {c.centre[0], c.centre[1], c.centre[2], c.radiusSquared};
                for (int k = 0; k < 4; ++k) {
                    EXPECT_EQ(Shown(w, Name(kNormal[k])), QString::fromLatin1(c.shown[k])) << kNormal[k];
                    EXPECT_NEAR(static_cast<double>(StrToFloat(Hidden(w, kHidden[k]))), expected[k], 1e-12)
                        << kHidden[k];
                }
            } else {
                ASSERT_EQ(boxes.Shown().size(), before + 1);
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, window.noSphereMessage);
                EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
                for (int k = 0; k < 4; ++k) {
                    EXPECT_EQ(Shown(w, Name(kNormal[k])), QStringLiteral("0.000")) << kNormal[k];
                    EXPECT_EQ(Hidden(w, kHidden[k]), QStringLiteral("0")) << kHidden[k];
                }
            }
        }
        w.Close();
    });
    test::Trigger(*gMainWindow, window.menuItem);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
}

// Four points about a centre beyond the edits' reach, on either side of zero:
// x = -100015.6 or 100015.6, r 100 (the points 100, 60 and 60 on from it
// along x). The edits show 0 for all four, as for any centre they cannot
// hold; the hidden edits keep the centre and r squared 10000.
TEST_P(SphereFourPointWindows, ACentreTooLargeOnEitherSideShowsZero) {
    const SphereWindowCase& window = GetParam();
    test::ModalScript modal;
    modal.Expect(QString::fromLatin1(window.formName), [&](Form& w) {
        for (const auto& [name, value] : window.otherInput) Type(w, name, value);
        const struct {
            const char* name;
            const char* x[4];   // of A, B, C, D
            double centreX;
        } cases[] = {
            {"below zero", {"-99915.6", "-99955.6", "-99955.6", "-99955.6"}, -100015.6},
            {"above zero", {"100115.6", "100075.6", "100075.6", "100075.6"}, 100015.6},
        };
        // y and z of A to D: (0, 0), (80, 0), (0, 80), (-80, 0)
        static constexpr const char* kYZ[4][2] = {{"0", "0"}, {"80", "0"}, {"0", "80"}, {"-80", "0"}};
        static constexpr const char* kNames[4][3] = {
            {"Ed_Ax", "Ed_Ay", "Ed_Az"}, {"Ed_Bx", "Ed_By", "Ed_Bz"}, {"Ed_Cx", "Ed_Cy", "Ed_Cz"}, {"Ed_Dx", "Ed_Dy", "Ed_Dz"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            for (int p = 0; p < 4; ++p) {
                Type(w, Name(kNames[p][0]), c.x[p]);
                Type(w, Name(kNames[p][1]), kYZ[p][0]);
                Type(w, Name(kNames[p][2]), kYZ[p][1]);
            }
            test::Click(w, "Btn_Ebene_Berechnen");
            EXPECT_TRUE(boxes.Shown().empty());
            for (const char* name : {"Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad"})
                EXPECT_EQ(Shown(w, Name(name)), QStringLiteral("0.000")) << name;
            EXPECT_NEAR(static_cast<double>(StrToFloat(Hidden(w, "EX"))), c.centreX, 1e-6);
            EXPECT_NEAR(static_cast<double>(StrToFloat(Hidden(w, "EY"))), 0, 1e-6);
            EXPECT_NEAR(static_cast<double>(StrToFloat(Hidden(w, "ERAD"))), 10000, 1e-4);
        }
        w.Close();
    });
    test::Trigger(*gMainWindow, window.menuItem);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
}

// Four points typed, Calculate: what the normal-form fields show of their
// sphere, the sheet the window prints, and the next Calculate, made in the
// normal form from what the fields show. Each sphere is checked by hand:
// - the unit sphere: A (0.6, 0.8, 0), B (0, 0.6, 0.8), C (0.8, 0, 0.6),
//   D (-0.6, 0, -0.8) each have 0.36 + 0.64 = 1 as their square, so the
//   centre is (0, 0, 0) and r squared 1; the centre's rounding noise shows as
//   0.000, never as the digits of its exponent text;
// - the sphere of r 0.001 about the origin: r squared is 0.000001, 0.000 at
//   the field's three decimals; the normal form then reads r squared 0 and
//   says that no sphere is defined;
// - the centre (-100015.6, 0, 0), r 100: beyond the fields' limit, all four
//   show 0; the sheet prints the true normal form at the fields' decimals,
//   and the normal form reads r squared 0.
// What each window makes of them (hidden labels show nothing):
// - the plane z = 0 through the origin: the foot of the centre is the centre,
//   the circle's radius the sphere's, 1, 0.001 and 100;
// - the x axis: the points x = centre x +- r, the chord 2 r;
// - the sphere about (1, 0, 0), r squared 1: the plane of the circle is
//   2 (1 - 0) X = (1 - 1) - (0 - r1^2), 2 X = 1 for the unit sphere; its
//   centre is (1/2, 0, 0), 1/2 from the unit sphere's centre, its radius
//   sqrt(1 - 1/4) = 0.86603. The sphere of r 0.001 gives 2 X = 0.000001 (a
//   result line writes numbers so small in the exponent form): the centre
//   (0.0000005, 0, 0), the radius sqrt(0.000001 - 0.00000000000025), 0.001.
//   The sphere 100000 away does not cut it.
struct ShownSphereCase {
    const char* name;
    const char* points[4][3];
    const char* shown[4];     // the normal-form fields
    const char* printed[4];   // the sheet's normal form
    // per window: the captions of its result labels, and the sheet's line of the first
    std::map<std::string, std::pair<std::vector<const char*>, const char*>> results;
    bool normalFormRefused;   // the normal form's Calculate says that no sphere is defined
};

const ShownSphereCase kShownSpheres[] = {
    {"the unit sphere",
     {{"0.6", "0.8", "0"}, {"0", "0.6", "0.8"}, {"0.8", "0", "0.6"}, {"-0.6", "0", "-0.8"}},
     {"0.000", "0.000", "0.000", "1.000"},
     {"0.000", "0.000", "0.000", "1.000"},
     {{"SpherePlane", {{"(0/0/0)", "1", "Plane intersects the sphere"}, "Perpendicular point: (0/0/0)"}},
      {"SphereLine", {{"IP1 (1 / 0 / 0)", "IP2 (-1 / 0 / 0)", "2"}, "Intersection points : IP1 (1 / 0 / 0)"}},
      {"SphereSphere",
       {{"Centre of intersection circle:", "(0.5/0/0)", "0.86603", "2 *X  = 1"},
        "Centre of intersection circle:  (0.5/0/0)"}}},
     false},
    {"r 0.001 about the origin",
     {{"0.001", "0", "0"}, {"-0.001", "0", "0"}, {"0", "0.001", "0"}, {"0", "0", "0.001"}},
     {"0.000", "0.000", "0.000", "0.000"},
     {"0.000", "0.000", "0.000", "0.000"},
     {{"SpherePlane", {{"(0/0/0)", "0.001", "Plane intersects the sphere"}, "Perpendicular point: (0/0/0)"}},
      {"SphereLine",
       {{"IP1 (0.001 / 0 / 0)", "IP2 (-0.001 / 0 / 0)", "0.002"}, "Intersection points : IP1 (0.001 / 0 / 0)"}},
      {"SphereSphere",
       {{"Centre of intersection circle:", "(5E-7/0/0)", "0.001", "2 *X  = 1E-6"},
        "Centre of intersection circle:  (5E-7/0/0)"}}},
     true},
    // the points 100 and 60 on from the centre along x, 0 and 80 across it
    {"the centre x -100015.6",
     {{"-99915.6", "0", "0"}, {"-99955.6", "80", "0"}, {"-99955.6", "0", "80"}, {"-99955.6", "-80", "0"}},
     {"0.000", "0.000", "0.000", "0.000"},
     {"-100015.600", "0.000", "0.000", "10000.000"},
     {{"SpherePlane",
       {{"(-100015.6/0/0)", "100", "Plane intersects the sphere"}, "Perpendicular point: (-100015.6/0/0)"}},
      {"SphereLine",
       {{"IP1 (-99915.6 / 0 / 0)", "IP2 (-100115.6 / 0 / 0)", "200"},
        "Intersection points : IP1 (-99915.6 / 0 / 0)"}},
      {"SphereSphere", {{"Spheres do not cut themselves", "", "", ""}, "Spheres do not cut themselves"}}},
     true},
};

// The captions of the result labels after the normal form's refusal: those of a new window.
const std::map<std::string, std::vector<const char*>> kRefused = {
    {"SpherePlane", {"", "", ""}},
    {"SphereLine", {"", "", ""}},
    {"SphereSphere", {"Centre of intersection circle:", "", "", ""}},
};

TEST_P(SphereFourPointWindows, TheFieldsTheSheetAndTheNormalFormHoldTheSphereOfFourPoints) {
    const SphereWindowCase& window = GetParam();
    const auto results = [&](Form& w) {
        std::vector<std::string> shown;
        for (const char* name : window.resultLabels) {
            auto* label = w.findChild<Label*>(QString::fromLatin1(name));
            EXPECT_NE(label, nullptr) << name;
            shown.push_back(label && label->isVisibleTo(&w) ? label->Caption().toStdString() : std::string());
        }
        return shown;
    };
    const auto expected = [](const std::vector<const char*>& texts) {
        return std::vector<std::string>(texts.begin(), texts.end());
    };
    test::ModalScript modal;
    modal.Expect(QString::fromLatin1(window.formName), [&](Form& w) {
        for (const auto& [name, value] : window.meetingInput) test::TypeInto(w, name, QString::fromLatin1(value));
        for (const ShownSphereCase& c : kShownSpheres) {
            SCOPED_TRACE(c.name);
            const std::size_t before = boxes.Shown().size();
            const auto& [captions, sheetLine] = c.results.at(window.name);
            static constexpr const char* kPoints[4][3] = {
                {"Ed_Ax", "Ed_Ay", "Ed_Az"}, {"Ed_Bx", "Ed_By", "Ed_Bz"},
                {"Ed_Cx", "Ed_Cy", "Ed_Cz"}, {"Ed_Dx", "Ed_Dy", "Ed_Dz"}};
            for (int p = 0; p < 4; ++p)
                for (int k = 0; k < 3; ++k)
                    test::TypeInto(w, Name(kPoints[p][k]).constData(), QString::fromLatin1(c.points[p][k]));
            ASSERT_TRUE(w.findChild<RadioButton*>(QStringLiteral("Rb_Punkteform"))->Checked());
            test::Click(w, "Btn_Ebene_Berechnen");
            EXPECT_EQ(boxes.Shown().size(), before);
            const char* kNormal[4] = {"Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad"};
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(Shown(w, Name(kNormal[k])).toStdString(), c.shown[k]) << kNormal[k];
            EXPECT_EQ(results(w), expected(captions));

            {
                test::PreviewCapture capture;
                test::Trigger(w, "Ausdrucken1");
                ASSERT_EQ(capture.documents.size(), 1u);
                std::map<QString, QString> printed;
                for (const PlacedText& t : capture.documents[0].Pages[0].Texts) printed[t.Name] = t.Text;
                const char* kSheetNormal[4] = {"QRLabel87", "QRLabel26", "QRLabel27", "QRLabel29"};
                for (int k = 0; k < 4; ++k)
                    EXPECT_EQ(printed[QString::fromLatin1(kSheetNormal[k])].toStdString(), c.printed[k])
                        << kSheetNormal[k];
                EXPECT_EQ(printed[QString::fromLatin1(window.sheetResult)].toStdString(), sheetLine);
            }

            // The normal form, as the user chooses it, from the fields as they stand.
            test::Click(w, "Rb_Normal");
            ASSERT_TRUE(w.findChild<RadioButton*>(QStringLiteral("Rb_Normal"))->Checked());
            test::Click(w, "Btn_Ebene_Berechnen");
            if (c.normalFormRefused) {
                ASSERT_EQ(boxes.Shown().size(), before + 1);
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, window.noSphereMessage);
                EXPECT_EQ(results(w), expected(kRefused.at(window.name)));
            } else {
                EXPECT_EQ(boxes.Shown().size(), before);
                EXPECT_EQ(results(w), expected(captions));
            }
        }
        w.Close();
    });
    test::Trigger(*gMainWindow, window.menuItem);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SphereWindows, SphereFourPointWindows, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<SphereWindowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv
