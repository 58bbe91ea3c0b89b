// The results of the sphere windows stand whole with the largest numbers a
// user can type: the fields at the ends of their masks, and four points so
// near to one plane that the sphere through them has a radius of some 10^12.
// Every result line lies inside its results box, clear of the others, and
// shows its whole text (the plane of two spheres on its two lines); the
// window stands on the screen; every line of the printed sheet, the results
// and the four points among them, lies inside the paper's margins. Run on
// the usual screen and once more on screens of 1600 x 1000 and 1024 x 768
// pixels (WideScreen.cmake).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/ui/Controls.h"
#include "support/CaseNames.h"
#include "support/ModalScript.h"
#include "topics/solids/SphereTopicWindow.h"

namespace kv {
namespace {

struct Field {
    const char* edit;
    const char* text;
};

struct LargestCase {
    const char* name;
    const char* menuItem;
    const char* formName;
    std::vector<Field> typed;
    const char* resultBox;
    std::vector<const char*> values;   // the value labels that must show their results
};

void PrintTo(const LargestCase& c, std::ostream* os) { *os << c.name; }

// The points A (0, 0, 0), B (99999, 0, 0), C (0, 99999, 0) lie on a circle
// about (49999.5, 49999.5, 0); D (50000, 50000, 0.001) stands a thousandth
// above its middle, so that the sphere through the four has its centre some
// 2.5 * 10^12 below that plane.
const std::vector<Field> kFlatPoints = {{"Ed_Ax", "0"},     {"Ed_Ay", "0"},     {"Ed_Az", "0"},
                                        {"Ed_Bx", "99999"}, {"Ed_By", "0"},     {"Ed_Bz", "0"},
                                        {"Ed_Cx", "0"},     {"Ed_Cy", "99999"}, {"Ed_Cz", "0"},
                                        {"Ed_Dx", "50000"}, {"Ed_Dy", "50000"}, {"Ed_Dz", "0.001"}};
// Sphere 1 of two: A (-99999, -99999, 0), B (99999, -99999, 0) and
// C (-99999, 99999, 0) on a circle about the origin, D (0, 0, 0.001) above
// its middle, the centre some 10^13 below.
const std::vector<Field> kFlatPoints1 = {{"Ed_Ax_1", "-99999"}, {"Ed_Ay_1", "-99999"}, {"Ed_Az_1", "0"},
                                         {"Ed_Bx_1", "99999"},  {"Ed_By_1", "-99999"}, {"Ed_Bz_1", "0"},
                                         {"Ed_Cx_1", "-99999"}, {"Ed_Cy_1", "99999"},  {"Ed_Cz_1", "0"},
                                         {"Ed_Dx_1", "0"},      {"Ed_Dy_1", "0"},      {"Ed_Dz_1", "0.001"}};
const std::vector<Field> kLargestSphere = {{"Ed_Norm_X", "-99999.999"}, {"Ed_Norm_Y", "-99999.999"},
                                           {"Ed_Norm_Z", "-99999.999"}, {"Ed_Norm_Rad", "99999.999"}};

std::vector<Field> Joined(std::initializer_list<std::vector<Field>> parts) {
    std::vector<Field> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<const char*> kPlaneValues = {"Lbl_Erg_Eb_1", "Lbl_Erg_Eb_2", "Lbl_Erg_Eb_3", "Lbl_Erg_Eb_4",
                                               "Lbl_Punkt",    "Lbl_Lot_Erg",  "Lbl_Schnitt_Erg"};
const std::vector<Field> kFarPlane = {{"Ed_Eb_Norm_1", "1"}, {"Ed_Eb_Norm_2", "1"}, {"Ed_Eb_Norm_3", "1"},
                                      {"Ed_Eb_Norm_4", "999999.999"}};

const LargestCase kCases[] = {
    {"sphere and plane, normal form", "M_KugelEbene", "Form101",
     Joined({kLargestSphere, kFarPlane,
             {{"Ed_Pkt_X", "999999.999"}, {"Ed_Pkt_Y", "999999.999"}, {"Ed_Pkt_Z", "999999.999"}}}),
     "GroupBox4", {"Lbl_Punkt", "Lbl_Lot_Erg"}},
    {"sphere and plane, four points", "M_KugelEbene", "Form101",
     Joined({kFlatPoints, kFarPlane,
             {{"Ed_Pkt_X", "-99999.999"}, {"Ed_Pkt_Y", "-99999.999"}, {"Ed_Pkt_Z", "-99999.999"}}}),
     "GroupBox4", kPlaneValues},
    {"sphere and line, normal form", "M_KugelGerade", "Form119",
     Joined({kLargestSphere,
             {{"Ed_Eb_Norm_1", "-99999.999"}, {"Ed_Eb_Norm_2", "-99999.999"}, {"Ed_Eb_Norm_3", "-99999.999"},
              {"Ed_Eb_Norm_4", "1.234"}, {"Ed_Eb_Norm_5", "0.001"}, {"Ed_Eb_Norm_6", "999999.999"}}}),
     "GroupBox3", {"Lbl_SP1", "Lbl_SP2", "Lbl_Sehne"}},
    {"sphere and line, four points", "M_KugelGerade", "Form119",
     Joined({kFlatPoints, {{"Ed_Eb_Norm_4", "1"}, {"Ed_Eb_Norm_5", "1"}, {"Ed_Eb_Norm_6", "-999999.999"}}}),
     "GroupBox3", {"Lbl_SP1", "Lbl_SP2", "Lbl_Sehne"}},
    {"two spheres, four points", "M_KugelKugel", "Form120",
     // sphere 2 about A, which lies on sphere 1
     Joined({kFlatPoints1, {{"Ed_Norm_X_2", "-99999"}, {"Ed_Norm_Y_2", "-99999"}, {"Ed_Norm_Rad_2", "99999.999"}}}),
     "GroupBox2",
     {"Lbl_MP", "Lbl_Rad", "Lbl_Gleich"}},
    {"two spheres, normal form", "M_KugelKugel", "Form120",
     {{"Ed_Norm_X_1", "-99999.999"}, {"Ed_Norm_Y_1", "-99999.999"}, {"Ed_Norm_Z_1", "-99999.999"},
      {"Ed_Norm_Rad_1", "99999.999"}, {"Ed_Norm_X_2", "-99700"}, {"Ed_Norm_Y_2", "-99999.999"},
      {"Ed_Norm_Z_2", "-99999.999"}, {"Ed_Norm_Rad_2", "99999.999"}},
     "GroupBox2", {"Lbl_MP", "Lbl_Rad", "Lbl_Gleich"}},
};

class SphereResultsLayout : public test::MainWindowTest, public ::testing::WithParamInterface<LargestCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    static void Type(Form& w, const Field& f) {
        auto* edit = w.findChild<MaskEdit*>(QString::fromLatin1(f.edit));
        ASSERT_NE(edit, nullptr) << f.edit;
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QString::fromLatin1(f.text));
        if (edit->OnExit) edit->OnExit(edit);
    }
};

TEST_P(SphereResultsLayout, TheResultsOfTheLargestNumbersStandWhole) {
    const LargestCase& c = GetParam();
    test::ModalScript modal;
    modal.Expect(QString::fromLatin1(c.formName), [&](Form& w) {
        for (const Field& f : c.typed) Type(w, f);
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_TRUE(boxes.Shown().empty());
        auto* box = w.findChild<GroupBox*>(QString::fromLatin1(c.resultBox));
        ASSERT_NE(box, nullptr);
        const QRect inside = box->contentsRect();
        std::vector<Label*> shown;
        for (Label* l : box->findChildren<Label*>())
            if (l->isVisibleTo(&w) && !l->text().isEmpty()) shown.push_back(l);
        for (const char* name : c.values) {
            auto* l = box->findChild<Label*>(QString::fromLatin1(name));
            ASSERT_NE(l, nullptr) << name;
            EXPECT_TRUE(l->isVisibleTo(&w) && !l->Caption().isEmpty()) << name << " shows no result";
        }
        for (Label* l : shown) {
            SCOPED_TRACE(l->objectName().toStdString() + ": " + l->Caption().toStdString());
            const QRect g = l->geometry();
            EXPECT_TRUE(inside.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(g.width()), g.height());
            } else {
                EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), g.width());
            }
            for (Label* other : shown) {
                const QRect o = other->geometry();
                if (other != l) {
                    EXPECT_FALSE(g.intersects(o)) << other->objectName().toStdString() << " at " << o.x() << "," << o.y()
                                                  << " " << o.width() << "x" << o.height() << "; this at " << g.x()
                                                  << "," << g.y() << " " << g.width() << "x" << g.height();
                }
            }
        }
        test::Snapshot(w, QString::fromLatin1(c.formName));
        // the window stands on the screen
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_TRUE(screen.contains(w.frameGeometry())) << w.frameGeometry().width() << "x" << w.frameGeometry().height();
        // every line of the sheet inside the margins of 10 mm, the result lines among them
        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        ASSERT_EQ(capture.documents.size(), 1u);
        const ReportDocument& doc = capture.documents[0];
        const double margin = 10 * kReportUnitsPerMm;
        for (const PlacedText& t : doc.Pages[0].Texts) {
            EXPECT_LE(t.Box.right(), doc.PaperSize.width() - margin) << t.Text.toStdString();
        }
        for (const char* name : c.values) {
            const QString result = box->findChild<Label*>(QString::fromLatin1(name))->Caption();
            const PlacedText* line = nullptr;
            for (const PlacedText& t : doc.Pages[0].Texts)
                if (t.Text.contains(result)) line = &t;
            ASSERT_NE(line, nullptr) << name << " is not printed: " << result.toStdString();
            EXPECT_LE(line->Box.right(), doc.PaperSize.width() - margin) << line->Text.toStdString();
        }
        w.Close();
    });
    test::Trigger(*gMainWindow, c.menuItem);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SphereWindows, SphereResultsLayout, ::testing::ValuesIn(kCases), test::NameOfCase());

}  // namespace
}  // namespace kv
