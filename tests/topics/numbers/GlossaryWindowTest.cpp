// The glossary window opened from the main menu: both directions, the count
// and the item number, a missing list, the shipped lists, and the printed
// glossary.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/files/LineScrambler.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/numbers/GlossaryTerms.h"
#include "topics/numbers/GlossaryWindow.h"

// gtest finds this printer by argument-dependent lookup, which is why it stands in the global
// namespace, where QString itself lives. A failed comparison then shows the text in quotes as
// UTF-8.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// The tests put their list files on disk first and open the window afterwards, because the window
// fills its list box while it opens. The helpers cover both halves: writing scrambled lists into
// the program folder, and running steps inside the window opened from the menu.
class GlossaryWindowTest : public test::TopicReportTest {
protected:
    static QString ListPath(const char* name) {
        return QDir(ProgramFolder).filePath(QStringLiteral("Lists/") + QString::fromLatin1(name));
    }
    // The first entry of lines has to be a header, since GlossaryItems skips it. mkpath also
    // succeeds when the folder already exists, so a test can write several lists.
    static void WriteList(const char* name, const QStringList& lines) {
        QDir().mkpath(QDir(ProgramFolder).filePath(QStringLiteral("Lists")));
        SaveScrambledListFile(ListPath(name), lines);
    }
    // The two lists differ in length on purpose: "cone  Kegel" has only two blanks and drops out,
    // so English gives 2 items and German gives 3. The count alone therefore tells which list is
    // loaded. "Kegel" stands after "Würfel" so that a sorted list box would be noticed.
    void WriteBoth() {
        WriteList("English.ems", {"English - German", "circle   Kreis", "cone  Kegel", "cube   Würfel"});
        WriteList("German.ems", {"German - English", "Kreis   circle", "Würfel   cube", "Kegel   cone"});
    }
    // Returns only after the window has closed and its global pointer is null again, so one test
    // can call it repeatedly, each time with a newly opened window that reads the file anew.
    void InWindow(const std::function<void(GlossaryWindow&)>& steps) {
        InMenuWindow<GlossaryWindow>("M_Begriffe", "Form336", gGlossaryWindow, steps);
        EXPECT_EQ(gGlossaryWindow, nullptr);
    }
    static QStringList Items(GlossaryWindow& w) {
        QStringList items;
        for (int i = 0; i < w.ListBox1->Items().Count(); ++i) items << w.ListBox1->Items()[i];
        return items;
    }
};

TEST_F(GlossaryWindowTest, ShowsEitherDirectionWithItsCountAndTheSelectedNumber) {
    WriteBoth();
    QString status;
    test::MessageBoxScript boxes;
    InWindow([&](GlossaryWindow& w) {
        // Read while the window is open, and compared only after InWindow has returned.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Terms English - German"));
        EXPECT_TRUE(w.RadioButton2->Checked());
        EXPECT_EQ(Items(w), (QStringList{"circle\tKreis", "cube\tWürfel"}));
        EXPECT_EQ(w.Label2->Caption(), QStringLiteral("2"));
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("0"));
        // The item index counts from 0 and the label from 1: index 1 shows as "2", while "0"
        // stands for no selection.
        w.ListBox1->SetItemIndex(1);
        w.ListBox1Click(nullptr);
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("2"));
        w.RadioButton1->SetChecked(true);   // German - English: reloaded, the number stays
        EXPECT_EQ(Items(w), (QStringList{"Kreis\tcircle", "Würfel\tcube", "Kegel\tcone"}));
        EXPECT_EQ(w.Label2->Caption(), QStringLiteral("3"));
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("2"));
        // Reloading drops the selection although Label4 still shows the earlier number.
        EXPECT_EQ(w.ListBox1->ItemIndex(), -1);
        test::Snapshot(w, QStringLiteral("glossary"));
    });
    EXPECT_EQ(status, QStringLiteral(" Mathematical terms German - English"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(GlossaryWindowTest, AMissingListIsToldAndLeavesTheListEmpty) {
    // Only the English list is written, so opening works without a message and the switch to
    // German is what meets the missing file.
    WriteList("English.ems", {"English - German", "circle   Kreis"});
    test::MessageBoxScript boxes;
    InWindow([&](GlossaryWindow& w) {
        EXPECT_EQ(w.Label2->Caption(), QStringLiteral("1"));
        w.RadioButton1->SetChecked(true);
        EXPECT_EQ(w.ListBox1->Items().Count(), 0);
        EXPECT_EQ(w.Label2->Caption(), QStringLiteral("0"));
    });
    // One message in total also proves that opening the window with the English list reported
    // nothing.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("/Lists/German.ems is missing or damaged")))
        << boxes.Shown()[0].Text.toStdString();
}

// A list that gives no term is no glossary: empty, random bytes, a list of
// another kind (the easy tangram figures, scrambled as the glossaries are)
// or a header alone are told as a missing list is, and the list stays empty.
TEST_F(GlossaryWindowTest, AListWithoutTermsIsToldAsOneThatCannotBeRead) {
    QByteArray random;
    // A fixed seed gives the same bytes on each run. The unsigned arithmetic wraps at 32 bits, and
    // the top byte is taken because the low bits of such a generator repeat after short periods.
    std::uint32_t state = 20240301;
    for (int k = 0; k < 4096; ++k) {
        state = state * 1664525u + 1013904223u;
        random += static_cast<char>(state >> 24);
    }
    QFile tangram(test::DataDir() + QStringLiteral("/Lists/Leicht.tgr"));
    ASSERT_TRUE(tangram.open(QIODevice::ReadOnly));
    const QByteArray otherKind = tangram.readAll();
    QByteArray headerOnly;
    {
        // Written through the normal scrambling and read back raw, so that this case is well
        // formed and the loop below can store all four cases in the same way.
        WriteList("English.ems", {"English - German"});
        QFile written(ListPath("English.ems"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        headerOnly = written.readAll();
    }
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"empty", {}}, {"random", random}, {"another kind", otherKind}, {"header only", headerOnly}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block closes the file, and so flushes it, before the window reads it. For
            // the empty case nothing is written, which leaves an existing file of length 0 rather
            // than a missing one.
            QFile list(ListPath("English.ems"));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
            list.write(c.bytes);
        }
        // Created anew for each case, so that exactly one message is counted per opening.
        test::MessageBoxScript boxes;
        InWindow([&](GlossaryWindow& w) {
            EXPECT_EQ(w.ListBox1->Items().Count(), 0);
            EXPECT_EQ(w.Label2->Caption(), QStringLiteral("0"));
        });
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Text,
                  QStringLiteral("File ") + ListPath("English.ems") + QStringLiteral(" is missing or damaged !"));
    }
}

TEST_F(GlossaryWindowTest, TheShippedListsHoldTheSamePairsBothWays) {
    QStringList english, german;
    ASSERT_TRUE(LoadScrambledListFile(test::DataDir() + QStringLiteral("/Lists/English.ems"), english));
    ASSERT_TRUE(LoadScrambledListFile(test::DataDir() + QStringLiteral("/Lists/German.ems"), german));
    const QStringList forward = GlossaryItems(english), backward = GlossaryItems(german);
    // Every line after the header is a pair, and each pair stands mirrored in the other list.
    EXPECT_EQ(forward.size(), english.size() - 1);
    EXPECT_EQ(backward.size(), german.size() - 1);
    // Without a minimum, two lists holding nothing but a header would pass the size and mirror
    // comparisons.
    EXPECT_GT(forward.size(), 100);
    QStringList mirrored;
    // Swaps the two halves at the first tab: "Kreis\tcircle" becomes "circle\tKreis".
    for (const QString& item : backward) mirrored << item.section(u'\t', 1) + u'\t' + item.section(u'\t', 0, 0);
    QStringList a = forward, b = mirrored;
    // Each file has its own order, so both sides are sorted before comparing. Sorting keeps
    // duplicates, so a pair listed twice in one file must also occur twice in the other.
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(forward.contains(QStringLiteral("circle\tKreis")));
}

TEST_F(GlossaryWindowTest, PrintsTheGlossaryOfTheChosenDirection) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    WriteBoth();
    QTemporaryDir dir;
    const QString english = dir.filePath(QStringLiteral("english.pdf")), german = dir.filePath(QStringLiteral("german.pdf"));
    InWindow([&](GlossaryWindow& w) {
        // Both printouts come from the same open window, so the second one shows that printing
        // follows the direction chosen last.
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, english, QStringLiteral("preview-glossary"));
        w.RadioButton1->SetChecked(true);
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, german, QStringLiteral("preview-glossary-de"));
    });
    ASSERT_EQ(test::PdfPageCount(english), 1);
    // The title and the column heads change with the direction. The tab inside an item appears as
    // a single blank in the extracted line, and "cone" is absent because it never became an item.
    EXPECT_EQ(test::PdfPageLines(english, 1), (QStringList{"Mathematical terms English - German", "English German",
                                                           "circle Kreis", "cube Würfel", "Page : 1"}));
    ASSERT_EQ(test::PdfPageCount(german), 1);
    EXPECT_EQ(test::PdfPageLines(german, 1), (QStringList{"Mathematical terms German - English", "German English",
                                                          "Kreis circle", "Würfel cube", "Kegel cone", "Page : 1"}));
}

}  // namespace
}  // namespace kv
