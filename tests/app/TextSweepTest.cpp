// Every window the main menu opens, on each of its tab pages, and the main
// window with its menu and its status bar while each window is open: no text a
// user reads there writes a backtick for an apostrophe or two blanks between
// words (tools/texts/UserTexts.h). A planted window shows that the walk reads
// each kind of text and that the check catches both slips.
#include <QCoreApplication>
#include <set>

#include "MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TextCheck.h"
#include "app/WindowSweep.h"
#include "platform/ui/Controls.h"

namespace kv::test {
namespace {

QString Listed(const std::vector<TextFinding>& found) {
    QStringList lines;
    for (const TextFinding& f : found) lines << QStringLiteral("%1 %2: %3 in \"%4\"").arg(f.window, f.control, f.slip, f.text);
    return lines.join(u'\n');
}

TEST(TextCheck, CatchesTheSlipsPlantedInAWindow) {
    Form form;
    form.setObjectName(QStringLiteral("Form1"));
    form.SetCaption(QStringLiteral("Coordinate systems - Eulers` triangle"));
    form.SetClientSize(400, 300);
    Make<Label>(&form, "Label1", {8, 8, 200, 16}, QStringLiteral("Jordan`s elementary time"));
    Make<Button>(&form, "Btn_Plane", {8, 30, 200, 25}, QStringLiteral("&Plane in  Coordinate-Form"));
    auto* list = Make<ListBox>(&form, "Lb_Liste", {8, 60, 200, 80});
    list->Items().Add(QStringLiteral("Deltoid  24 surfaces"));
    list->Items().Add(QStringLiteral("Cousin - Prime numbers"));   // reads well
    auto* menu = Make<MainMenu>(&form, "MainMenu1");
    auto* file = Make<MenuItem>(menu, "Datei1", {}, QStringLiteral("&File"));
    Make<MenuItem>(file, "Druck1", {}, QStringLiteral("&Print -  Straight line"));
    // the derivative's primes, the minutes of an angle and a legend's formula are meant
    Make<Label>(&form, "Label2", {8, 150, 200, 16}, QStringLiteral("1st derivative f`(x)   2nd derivative f``(x)"));
    Make<Label>(&form, "Label3", {8, 170, 200, 16}, QStringLiteral("0\u00B00`0``"));
    Make<Label>(&form, "Label4", {8, 190, 300, 16}, QStringLiteral("Representation of the functions  f1(x) = x^2"));
    form.Show();
    QCoreApplication::processEvents();

    std::vector<TextFinding> found = CheckTexts(form);
    std::sort(found.begin(), found.end(), [](const TextFinding& a, const TextFinding& b) { return a.control < b.control; });
    EXPECT_EQ(Listed(found),
              QStringLiteral("Form1 Btn_Plane: two blanks between words: \"in  Coordinate-Form\" in \"Plane in  Coordinate-Form\"\n"
                             "Form1 Druck1: two blanks between words: \"-  Straight\" in \"Print -  Straight line\"\n"
                             "Form1 Label1: a backtick for an apostrophe: \"Jordan`s\" in \"Jordan`s elementary time\"\n"
                             "Form1 Lb_Liste[0]: two blanks between words: \"Deltoid  24\" in \"Deltoid  24 surfaces\"\n"
                             "Form1 caption: a backtick for an apostrophe: \"Eulers`\" in \"Coordinate systems - Eulers` triangle\""));
}

class TextSweep : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetScreen(1600, 1000);
        Start(false);
    }
};

TEST_P(TextSweep, WindowsReadWell) {
    const auto commands = WindowCommands(GetParam());
    ASSERT_FALSE(commands.empty());
    std::set<std::tuple<QString, QString, QString>> reported;
    std::vector<TextFinding> found;
    const auto note = [&](std::vector<TextFinding> more) {
        for (TextFinding& f : more)
            if (reported.insert({f.window, f.control, f.slip}).second) found.push_back(std::move(f));
    };
    for (const MenuCommand* c : commands) {
        SCOPED_TRACE(c->name);
        WindowSweep sweep([&](Form& window, const QString&) {
            note(CheckTexts(window));
            // the topic's text in the main window's status bar
            note(CheckText(window.objectName(), QStringLiteral("status bar of the main window"), gMainWindow->TopicStatus()));
        });
        EXPECT_FALSE(sweep.Run(c->name).isEmpty()) << "no window shown";
    }
    EXPECT_TRUE(found.empty()) << Listed(found).toStdString();
}

TEST_F(TextSweep, TheMainWindowReadsWell) {
    gMainWindow->Show();
    QCoreApplication::processEvents();
    const std::vector<TextFinding> found = CheckTexts(*gMainWindow);
    EXPECT_TRUE(found.empty()) << Listed(found).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Menus, TextSweep,
                         ::testing::Values("M_Datei", "M_Analysis", "M_Geometrie", "M_Algebra", "M_3D",
                                           "M_Stochastik", "M_Vektor", "M_LinAlg", "M_Extras", "M_Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace kv::test
