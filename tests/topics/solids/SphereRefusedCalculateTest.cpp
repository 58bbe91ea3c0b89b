// The three sphere windows driven as a user: a Calculate that gives results,
// then one that the window refuses with its message (no sphere, no line, a
// field that holds no number) or that comes to another outcome. Afterwards no
// result line of the window, and no line of its printed sheet, shows anything
// of the first Calculate; after a refusal the result lines read as in a new
// window.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/ui/Controls.h"
#include "support/CaseNames.h"
#include "support/ModalScript.h"
#include "topics/solids/SphereTopicWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// A field typed into: a click into it (which chooses its form and selects its
// text), the keys, and leaving it. A text that the field's mask does not let
// a user type (a letter) is written into it as the program's own code could.
struct Typed {
    const char* edit;
    const char* text;
    bool written = false;
};

struct Window {
    const char* menuItem;
    const char* formName;
    std::vector<const char*> resultLabels;   // every label that holds a result
};

const Window kSpherePlane{"M_KugelEbene", "Form101",
                          {"Lbl_Erg_Eb_1", "Lbl_Erg_Eb_2", "Lbl_Erg_Eb_3", "Lbl_Erg_Eb_4", "Lbl_Punkt",
                           "Lbl_Pol_Tang", "Lbl_Lot_Erg", "Lbl_Schnitt_Erg", "Lbl_Schnitt"}};
const Window kSphereLine{"M_KugelGerade", "Form119", {"Lbl_SP1", "Lbl_SP2", "Lbl_Sehne"}};
const Window kSphereSphere{"M_KugelKugel", "Form120", {"Lbl_Schnitt", "Lbl_MP", "Lbl_Rad", "Lbl_Gleich"}};

constexpr int kNoBox = 0;          // the second Calculate comes to another outcome, without a box
constexpr int kConversion = -1;    // the error box of a field that holds no number

struct RefusalCase {
    const char* name;
    const Window* window;
    const char* firstExample;        // the examples item run first, or nullptr
    std::vector<Typed> first;        // typed before the first Calculate
    std::vector<Typed> second;       // typed before the second Calculate
    int message;                     // the catalogue number of the second Calculate's box, kNoBox, kConversion
    const char* secondStatus;        // what the status line of the second Calculate reads, or nullptr
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Four points of the plane z = 1, typed over those of an example.
const std::vector<Typed> kPointsInOnePlane = {{"Ed_Az", "1"}, {"Ed_Bz", "1"}, {"Ed_Cz", "1"}, {"Ed_Dz", "1"}};
const std::vector<Typed> kPointsInOnePlane1 = {{"Ed_Az_1", "1"}, {"Ed_Bz_1", "1"}, {"Ed_Cz_1", "1"}, {"Ed_Dz_1", "1"}};

const RefusalCase kCases[] = {
    // "Sphere - Plane": the plane that misses the unit sphere, then r squared 0
    {"plane misses, then no sphere", &kSpherePlane, nullptr,
     {{"Ed_Norm_X", "0"}, {"Ed_Norm_Y", "0"}, {"Ed_Norm_Z", "0"}, {"Ed_Norm_Rad", "1"}, {"Ed_Eb_Norm_3", "1"},
      {"Ed_Eb_Norm_6", "3"}, {"Ed_Pkt_X", "1"}},
     {{"Ed_Norm_Rad", "0"}}, 121, nullptr},
    {"four points and their tangent planes, then four points in one plane", &kSpherePlane, "Beispiell11", {},
     kPointsInOnePlane, 121, nullptr},
    {"a touching plane, then a field that holds no number", &kSpherePlane, "Beispiel21", {},
     {{"Ed_Pkt_Y", "x", true}}, kConversion, nullptr},
    {"four points, then the normal form and no normal vector", &kSpherePlane, "Beispiell11", {},
     {{"Ed_Norm_Rad", "4"}, {"Ed_Eb_Norm_1", "0"}, {"Ed_Eb_Norm_2", "0"}, {"Ed_Eb_Norm_3", "0"}}, kNoBox,
     "Plane not defined"},
    // "Sphere - Straight line"
    {"two intersection points, then r squared 0", &kSphereLine, "Beispiel21", {}, {{"Ed_Norm_Rad", "0"}}, 137,
     nullptr},
    {"two intersection points, then no direction", &kSphereLine, "Beispiell11", {},
     {{"Ed_Eb_Norm_4", "0"}, {"Ed_Eb_Norm_5", "0"}, {"Ed_Eb_Norm_6", "0"}}, 60, nullptr},
    {"four points, then four points in one plane", &kSphereLine, "Beispiell11", {}, kPointsInOnePlane, 137, nullptr},
    {"two intersection points, then a field that holds no number", &kSphereLine, "Beispiel21", {},
     {{"Ed_Norm_Y", "x", true}}, kConversion, nullptr},
    {"two intersection points, then a line that misses", &kSphereLine, "Beispiel21", {},
     {{"Ed_Norm_X", "20"}}, kNoBox, nullptr},
    // "Sphere - Sphere"
    {"an intersection circle, then r squared 0 of sphere 2", &kSphereSphere, "Beispiell11", {},
     {{"Ed_Norm_Rad_2", "0"}}, 137, nullptr},
    {"spheres apart, then four points in one plane", &kSphereSphere, nullptr,
     {{"Ed_Norm_X_1", "0"}, {"Ed_Norm_Rad_1", "1"}, {"Ed_Norm_X_2", "5"}, {"Ed_Norm_Rad_2", "1"}},
     {{"Ed_Ax_1", "1"}, {"Ed_Bx_1", "2"}, {"Ed_Cx_1", "3"}, {"Ed_Dx_1", "4"}}, 137, nullptr},
    {"an intersection circle, then four points in one plane", &kSphereSphere, "Beispiell11", {}, kPointsInOnePlane1,
     137, nullptr},
    {"an intersection circle, then spheres apart", &kSphereSphere, "Beispiell11", {},
     {{"Ed_Norm_X_1", "20"}, {"Ed_Norm_Rad_1", "1"}}, kNoBox, "Spheres do not cut themselves"},
};

class SphereRefusedCalculate : public test::MainWindowTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    static void Type(Form& w, const Typed& t) {
        auto* edit = w.findChild<MaskEdit*>(QString::fromLatin1(t.edit));
        ASSERT_NE(edit, nullptr) << t.edit;
        if (t.written) {
            edit->SetText(QString::fromLatin1(t.text));
            return;
        }
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QString::fromLatin1(t.text));
        if (edit->OnExit) edit->OnExit(edit);
    }

    // The captions of the window's result labels, by name; a hidden label shows nothing.
    static std::map<QString, QString> Shown(Form& w, const Window& window) {
        std::map<QString, QString> shown;
        for (const char* name : window.resultLabels) {
            auto* label = w.findChild<Label*>(QString::fromLatin1(name));
            EXPECT_NE(label, nullptr) << name;
            if (label) shown[QString::fromLatin1(name)] = label->isVisibleTo(&w) ? label->Caption() : QString();
        }
        return shown;
    }
    static std::map<QString, QString> Captions(Form& w, const Window& window) {
        std::map<QString, QString> captions;
        for (const char* name : window.resultLabels)
            captions[QString::fromLatin1(name)] = test::Caption(w, name);
        return captions;
    }

    // Every text of the sheet that Print preview makes of the window.
    static QStringList Printed(Form& w) {
        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        QStringList texts;
        EXPECT_EQ(capture.documents.size(), 1u);
        if (capture.documents.empty()) return texts;
        for (const ReportPage& page : capture.documents[0].Pages)
            for (const PlacedText& t : page.Texts) texts << t.Text;
        return texts;
    }
};

TEST_P(SphereRefusedCalculate, NothingOfTheCalculateBeforeStays) {
    const RefusalCase& c = GetParam();
    test::ModalScript modal;
    modal.Expect(QString::fromLatin1(c.window->formName), [&](Form& w) {
        auto& window = static_cast<SphereTopicWindow&>(w);
        const std::map<QString, QString> fresh = Captions(w, *c.window);
        const QStringList freshSheet = Printed(w);
        if (c.firstExample) test::Trigger(w, c.firstExample);
        for (const Typed& t : c.first) Type(w, t);
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_TRUE(boxes.Shown().empty());
        ASSERT_EQ(window.ResultValid, 1);
        // What the first Calculate showed: the texts a new window does not show.
        QStringList results;
        for (const auto& [name, text] : Shown(w, *c.window))
            if (!text.isEmpty() && text != fresh.at(name)) results << text;
        ASSERT_FALSE(results.isEmpty());
        const QString firstSheet = Printed(w).join(u'|');
        for (const QString& r : results) EXPECT_TRUE(firstSheet.contains(r)) << r.toStdString();

        for (const Typed& t : c.second) Type(w, t);
        test::Click(w, "Btn_Ebene_Berechnen");
        if (c.message == kNoBox) {
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(window.ResultValid, 1);
        } else {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            if (c.message != kConversion) {
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            }
            EXPECT_EQ(window.ResultValid, 0);
            // refused: the result lines read as in a new window
            EXPECT_EQ(Captions(w, *c.window), fresh);
        }
        if (c.secondStatus) {
            EXPECT_EQ(test::Caption(w, "Lbl_Schnitt"), QString::fromLatin1(c.secondStatus));
        }
        const std::map<QString, QString> after = Shown(w, *c.window);
        const QStringList sheet = Printed(w);
        for (const QString& r : results) {
            SCOPED_TRACE(r.toStdString());
            for (const auto& [name, text] : after) EXPECT_NE(text, r) << name.toStdString();
            // a text that a new window's sheet prints anyway ("Polar" in a heading) says nothing here
            if (freshSheet.join(u'|').contains(r)) continue;
            for (const QString& line : sheet) EXPECT_FALSE(line.contains(r)) << line.toStdString();
        }
        w.Close();
    });
    test::Trigger(*gMainWindow, c.window->menuItem);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SphereWindows, SphereRefusedCalculate, ::testing::ValuesIn(kCases), test::NameOfCase());

}  // namespace
}  // namespace kv
