// The sphere through four points as the three sphere windows take it: the
// points typed into the 4-point form, Calculate, and the centre and r squared
// in the normal-form fields and the hidden ones; points in one plane give the
// window's message instead.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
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
};

void PrintTo(const SphereWindowCase& c, std::ostream* os) { *os << c.name; }

const SphereWindowCase kWindows[] = {
    {"SpherePlane", "M_KugelEbene", "Form101", "", 121, {}},
    {"SphereLine", "M_KugelGerade", "Form119", "", 137, {{"Ed_Eb_Norm_4", "1"}}},
    {"SphereSphere", "M_KugelKugel", "Form120", "_1", 137, {{"Ed_Norm_Rad_2", "1"}}},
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

INSTANTIATE_TEST_SUITE_P(SphereWindows, SphereFourPointWindows, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<SphereWindowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv
