// The regression files of the regression window: a file opened and saved
// again is byte for byte what it was; a line that is not one pair (one
// value, two lines joined by a damaged line break) and a file of blanks or of
// another kind are refused; a missing, damaged, truncated, huge or overlong
// file is refused with a message and leaves the values as they were; a save that fails says so and keeps the file as it was; the
// four recent files, "&New" and the questions before values are left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../../app/MainWindowFixture.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/stochastics/RegressionWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class RegressionFiles : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        if (gRegressionWindow) gRegressionWindow->Free();
        test::ProcessDeferredDeletes();
        MainWindowTest::TearDown();
    }
    RegressionWindow& Open() {
        CreateFormIfNeeded(gRegressionWindow);
        gRegressionWindow->Show();
        return *gRegressionWindow;
    }
    QString PathOf(const char* name) const { return folder.Path() + QStringLiteral("/Files/") + QString::fromLatin1(name); }
    void OpenFile(RegressionWindow& w, const char* name) {
        test::DialogScript dialogs;
        dialogs.Open(PathOf(name));
        test::Trigger(w, "ffnen1");
    }
    static QString Counts(const RegressionWindow& w) { return w.Lbl_Links->Caption() + u'|' + w.Lbl_Rechts->Caption(); }
    std::vector<int> Messages() {
        std::vector<int> shown;
        for (std::size_t k = seen_; k < boxes.Shown().size(); ++k) shown.push_back(boxes.Shown()[k].CatalogueIndex);
        seen_ = boxes.Shown().size();
        return shown;
    }
    std::size_t seen_ = 0;
};

constexpr char kPairs[] = " 1.5 2 \r\n -3 4.25 \r\n 7 8 \r\n";

TEST_F(RegressionFiles, AFileSavedAgainIsByteForByteTheSame) {
    folder.WriteFile(QStringLiteral("Files/pairs.rgf"), kPairs);
    RegressionWindow& w = Open();
    EXPECT_TRUE(w.ffnen1->Enabled());
    EXPECT_FALSE(w.M_Neu->Enabled());
    OpenFile(w, "pairs.rgf");
    EXPECT_EQ(w.EnteredX, (QStringList{"1.5", "-3", "7"}));
    EXPECT_EQ(w.EnteredY, (QStringList{"2", "4.25", "8"}));
    EXPECT_EQ(Counts(w), QStringLiteral("3|3"));
    EXPECT_EQ(w.Caption(), QStringLiteral(" Regression   [ pairs.rgf ]"));
    EXPECT_TRUE(w.M_Neu->Enabled());
    EXPECT_TRUE(w.Btn_Berechnen->isEnabled());
    test::Trigger(w, "Speichern1");
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Files/pairs.rgf")), QByteArray(kPairs));
    test::DialogScript dialogs;
    dialogs.Save(PathOf("copy.rgf"));
    test::Trigger(w, "Speichernunter1");
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Files/copy.rgf")), QByteArray(kPairs));
    EXPECT_EQ(w.CurrentFile, PathOf("copy.rgf"));
    EXPECT_EQ(w.RecentFiles[0], PathOf("copy.rgf"));
    EXPECT_EQ(w.RecentFiles[1], PathOf("pairs.rgf"));
    EXPECT_TRUE(Messages().empty());
}

// A line with one value is no pair the window writes: it cannot be told from
// a line whose x value a damaged byte hid, and is refused; the file stays.
TEST_F(RegressionFiles, ALineWithOneValueIsRefused) {
    folder.WriteFile(QStringLiteral("Files/single.rgf"), " 1 2 \r\n 3 \r\n 5 6 \r\n");
    RegressionWindow& w = Open();
    OpenFile(w, "single.rgf");
    ASSERT_EQ(Messages(), std::vector<int>{-1});
    EXPECT_EQ(boxes.Shown().back().Text,
              QStringLiteral("The file ") + PathOf("single.rgf") + QStringLiteral(" is missing or damaged !"));
    EXPECT_EQ(Counts(w), QStringLiteral("0|0"));
    EXPECT_FALSE(w.Btn_Berechnen->isEnabled());
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Files/single.rgf")), QByteArray(" 1 2 \r\n 3 \r\n 5 6 \r\n"));
}

// The empty file "&New" writes is a file without pairs: it opens empty.
TEST_F(RegressionFiles, TheEmptyFileOfNewOpensWithoutPairs) {
    folder.WriteFile(QStringLiteral("Files/pairs.rgf"), kPairs);
    folder.WriteFile(QStringLiteral("Files/new.rgf"), "");
    RegressionWindow& w = Open();
    OpenFile(w, "pairs.rgf");
    OpenFile(w, "new.rgf");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Counts(w), QStringLiteral("0|0"));
    EXPECT_EQ(w.Caption(), QStringLiteral(" Regression   [ new.rgf ]"));
}

TEST_F(RegressionFiles, ARefusedFileLeavesTheValuesAsTheyWere) {
    QByteArray many;
    for (int k = 0; k <= kMaxRegressionValues; ++k) many += " 1 2 \r\n";
    folder.WriteFile(QStringLiteral("Files/pairs.rgf"), kPairs);
    folder.WriteFile(QStringLiteral("Files/damaged.rgf"), " 1.5 2 \r\n \x01\xff\x7f 4 \r\n");
    folder.WriteFile(QStringLiteral("Files/truncated.rgf"), " 1.5 2 \r\n -3 4.2E");
    folder.WriteFile(QStringLiteral("Files/huge.rgf"), " 1 2 \r\n" + QByteArray(1024 * 1024, '7') + " 3 \r\n");
    folder.WriteFile(QStringLiteral("Files/many.rgf"), many);
    // The good file with one byte of its first line break changed, with the
    // first byte of its third line changed, a file of one blank, six pairs
    // with the second line break damaged, and a file of another kind (single
    // numbers a line, as a saved linear system holds them).
    folder.WriteFile(QStringLiteral("Files/line-break.rgf"), " 1.5 2 \r\xf5 -3 4.25 \r\n 7 8 \r\n");
    folder.WriteFile(QStringLiteral("Files/third-line.rgf"), " 1.5 2 \r\n -3 4.25 \r\n\xdf" "7 8 \r\n");
    folder.WriteFile(QStringLiteral("Files/one-blank.rgf"), " ");
    folder.WriteFile(QStringLiteral("Files/six-pairs.rgf"),
                     " 1 2 \r\n 2 4 \r\xf5 3 6 \r\n 4 8 \r\n 5 10 \r\n 6 12 \r\n");
    folder.WriteFile(QStringLiteral("Files/other-kind.rgf"), "2\r\n2\r\n1.000000\r\n2.000000\r\n");
    ASSERT_TRUE(QDir(folder.Path() + QStringLiteral("/Files")).mkdir(QStringLiteral("folder.rgf")));
    RegressionWindow& w = Open();
    OpenFile(w, "pairs.rgf");
    const struct {
        const char* Name;
        int Message;   // -1: the plain message of a file that cannot be read
    } cases[] = {{"missing.rgf", -1},    {"folder.rgf", -1},     {"damaged.rgf", -1},   {"truncated.rgf", -1},
                 {"huge.rgf", -1},       {"many.rgf", 63},       {"line-break.rgf", -1}, {"third-line.rgf", -1},
                 {"one-blank.rgf", -1},  {"six-pairs.rgf", -1},  {"other-kind.rgf", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenFile(w, c.Name);
        EXPECT_EQ(Messages(), std::vector<int>{c.Message});
        if (c.Message < 0) {
            EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("The file ") + PathOf(c.Name) +
                                                     QStringLiteral(" is missing or damaged !"));
        }
        EXPECT_EQ(w.EnteredX, (QStringList{"1.5", "-3", "7"}));
        EXPECT_EQ(w.EnteredY, (QStringList{"2", "4.25", "8"}));
        EXPECT_EQ(Counts(w), QStringLiteral("3|3"));
        EXPECT_EQ(w.CurrentFile, PathOf("pairs.rgf"));
        EXPECT_EQ(w.Caption(), QStringLiteral(" Regression   [ pairs.rgf ]"));
    }
    // Nothing was written over the file the window holds.
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Files/pairs.rgf")), QByteArray(kPairs));
}

TEST_F(RegressionFiles, AFailedSaveSaysSoAndKeepsTheFile) {
    folder.WriteFile(QStringLiteral("Files/pairs.rgf"), kPairs);
    folder.WriteFile(QStringLiteral("Files/plain"), "not a folder");
    RegressionWindow& w = Open();
    OpenFile(w, "pairs.rgf");
    w.Rg_Werte->SetItemIndex(0);
    w.Ed_EingabeX->SetText(QStringLiteral("9"));
    test::Click(w, "Btn_Uebernehmen");
    w.Ed_EingabeY->SetText(QStringLiteral("10"));
    w.Rg_Werte->SetItemIndex(1);
    test::Click(w, "Btn_Uebernehmen");
    ASSERT_TRUE(w.Modified);
    test::DialogScript dialogs;
    dialogs.Save(PathOf("plain") + QStringLiteral("/new.rgf"));
    test::Trigger(w, "Speichernunter1");
    const std::vector<int> shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown().back().Text.contains(QStringLiteral("new.rgf"))) << boxes.Shown().back().Text.toStdString();
    EXPECT_TRUE(w.Modified);
    EXPECT_EQ(w.CurrentFile, PathOf("pairs.rgf"));
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Files/pairs.rgf")), QByteArray(kPairs));
}

TEST_F(RegressionFiles, RecentFilesNewAndTheQuestions) {
    const char* names[] = {"a.rgf", "b.rgf", "c.rgf", "d.rgf", "e.rgf"};
    for (const char* n : names) folder.WriteFile(QStringLiteral("Files/") + QString::fromLatin1(n), " 1 2 \r\n");
    {
        RegressionWindow& w = Open();
        for (const char* n : names) OpenFile(w, n);
        EXPECT_EQ(w.RecentFiles[0], PathOf("e.rgf"));
        EXPECT_EQ(w.RecentFiles[3], PathOf("b.rgf"));   // a.rgf was pushed out
        // The recent items: "&1 " + path ... in the File menu, then "-" and "Close".
        ASSERT_EQ(w.RecentItems.size(), 6u);
        EXPECT_EQ(w.RecentItems[1]->Caption(), QStringLiteral("&2 ") + PathOf("d.rgf"));
        EXPECT_EQ(w.RecentItems.back()->Caption(), QStringLiteral("Close"));
        test::Snapshot(w, QStringLiteral("regression-files"));
        // A changed file: question 143; No writes the loaded values back.
        w.Rg_Werte->SetItemIndex(0);
        w.Ed_EingabeX->SetText(QStringLiteral("5"));
        test::Click(w, "Btn_Uebernehmen");
        w.Rg_Werte->SetItemIndex(1);
        w.Ed_EingabeY->SetText(QStringLiteral("6"));
        test::Click(w, "Btn_Uebernehmen");
        ASSERT_EQ(Counts(w), QStringLiteral("2|2"));
        boxes.Answer(mrNo);
        w.RecentFileClick(w.RecentItems[1]);
        EXPECT_EQ(Messages(), std::vector<int>{143});
        EXPECT_EQ(folder.ReadFile(QStringLiteral("Files/e.rgf")), QByteArray(" 1 2 \r\n"));
        EXPECT_EQ(w.CurrentFile, PathOf("d.rgf"));
        EXPECT_EQ(Counts(w), QStringLiteral("1|1"));
        // "&New": the new file is written empty and the lists cleared.
        test::DialogScript dialogs;
        dialogs.Save(PathOf("new.rgf"));
        test::Trigger(w, "M_Neu");
        EXPECT_EQ(folder.ReadFile(QStringLiteral("Files/new.rgf")), QByteArray());
        EXPECT_EQ(Counts(w), QStringLiteral("0|0"));
        EXPECT_EQ(w.Caption(), QStringLiteral(" Regression   [ new.rgf ]"));
        EXPECT_FALSE(w.Btn_Alles_Loesch->isEnabled());
        w.Close();
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(Messages().empty());
    }
    ASSERT_TRUE(GlobalIni);
    EXPECT_EQ(GlobalIni->ReadString(QStringLiteral("Regression"), QStringLiteral("Datei 1"), {}), PathOf("new.rgf"));
    EXPECT_EQ(GlobalIni->ReadString(QStringLiteral("Regression"), QStringLiteral("Datei 4"), {}), PathOf("c.rgf"));
    // A new window reads them back into its File menu; typed values without
    // a file bring question 144 at the close.
    RegressionWindow& again = Open();
    EXPECT_EQ(again.RecentFiles[0], PathOf("new.rgf"));
    EXPECT_EQ(again.RecentItems.size(), 6u);
    again.Rg_Werte->SetItemIndex(0);
    again.Ed_EingabeX->SetText(QStringLiteral("5"));
    test::Click(again, "Btn_Uebernehmen");
    again.Rg_Werte->SetItemIndex(1);
    again.Ed_EingabeY->SetText(QStringLiteral("6"));
    test::Click(again, "Btn_Uebernehmen");
    boxes.Answer(mrNo);
    again.Close();
    test::ProcessDeferredDeletes();
    EXPECT_EQ(Messages(), std::vector<int>{144});
}

}  // namespace
}  // namespace kv
