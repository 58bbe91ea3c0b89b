// The material constants window opened from the main menu: the first
// quantity at start, adding and deleting a material in the list file, the
// messages of empty fields and of a damaged file, and the printed table.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/files/LineScrambler.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"
#include "topics/numbers/MaterialConstantsWindow.h"

// GoogleTest finds this overload through the namespace of QString, which is the global one, so it
// has to stand outside kv. Failed comparisons then show readable text instead of raw bytes.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Each test prepares the list file, or leaves it out, runs its steps through InWindow while the
// window is open, and compares both the controls and the lines read back from the file.
class MaterialConstantsWindowTest : public test::TopicReportTest {
protected:
    QString FilePath() const { return QDir(ProgramFolder).filePath(QStringLiteral("Lists/Matconst.emm")); }

    // The list file with sections 1..32: section 1 holds three materials,
    // section 4 one, every other section the material "M<n>" valued "<n>".
    QStringList SampleLines() const {
        // A section is a line "[<n>" without a closing bracket, followed by pairs of lines, name
        // first and value second. Section 2, for example, is "[2", "M2", "2".
        QStringList lines;
        for (int n = 1; n <= 32; ++n) {
            const QString number = QString::fromLatin1(std::to_string(n).c_str());
            lines << QStringLiteral("[") + number;
            // The three names are unsorted on purpose and one starts with a small letter, so the
            // table's order can be told apart from the file's order and from a case-sensitive
            // sort.
            if (n == 1) lines << "Water" << "1480" << "Air" << "343" << "steel" << "5100";
            else if (n == 4) lines << "Water" << "2256";
            else lines << QStringLiteral("M") + number << number;
        }
        return lines;
    }

    void WriteFile(const QStringList& lines) const {
        // Only the parent folder is made here; the last part of the path must stay free for the
        // file itself.
        QDir().mkpath(QFileInfo(FilePath()).path());
        SaveScrambledListFile(FilePath(), lines);
    }

    QStringList FileLines() const {
        QStringList lines;
        // A function that returns a value cannot use ASSERT_TRUE, so a failed load is recorded and
        // the caller goes on with whatever lines there are.
        EXPECT_TRUE(LoadScrambledListFile(FilePath(), lines));
        return lines;
    }

    // The steps run inside a lambda, so a failed ASSERT in them leaves only the steps. The checks
    // a test makes after InWindow still run, which is why results needed there are kept in
    // variables outside.
    void InWindow(const std::function<void(MaterialConstantsWindow&)>& steps) {
        InMenuWindow<MaterialConstantsWindow>("M_Materialkonstanten", "Form331", gMaterialConstantsWindow, [&](MaterialConstantsWindow& w) {
            QApplication::setActiveWindow(&w);
            // Events pending from the activation are handled before the first step looks at the
            // window.
            QCoreApplication::processEvents();
            steps(w);
        });
        // A window waiting for its deferred deletion still exists, so those deletions are run
        // before the global pointer is expected to be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gMaterialConstantsWindow, nullptr);
    }

    // Sets the row and then calls the click handler directly, which fills the table and the unit
    // for it. The quantity counts from 0 while the sections count from 1: Choose(w, 3) shows
    // section "[4". Inside the fixture this name hides test::Choose, which must be written with
    // its namespace.
    static void Choose(MaterialConstantsWindow& w, int quantity) {
        w.Lb_Links->SetItemIndex(quantity);
        w.Lb_LinksClick(nullptr);
    }
};

TEST_F(MaterialConstantsWindowTest, StartsWithTheFirstQuantitySortedByName) {
    // The list must be on disk before the window opens, because the first quantity's table is
    // checked without any click.
    WriteFile(SampleLines());
    QString status;
    InWindow([&](MaterialConstantsWindow& w) {
        // The status text is taken while the window is open and compared only after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Material constants"));
        EXPECT_EQ(w.Lb_Links->Items().Count(), 32);
        EXPECT_EQ(w.Lb_Links->ItemIndex(), 0);
        EXPECT_EQ(w.Lb_Links->Items()[0], QStringLiteral("Acoustic velocity"));
        // Name and value are joined by a tab. Sorting ignores case: a comparison by character code
        // would put "Water" before "steel".
        EXPECT_EQ(w.Lb_Rechts->Items().ToStringList(), (QStringList{"Air\t343", "steel\t5100", "Water\t1480"}));
        EXPECT_EQ(w.Lbl_Einheit->Caption(), QStringLiteral("in [m/s]"));
        test::Snapshot(w, QStringLiteral("start"));
        Choose(w, 3);
        EXPECT_EQ(w.Lb_Rechts->Items().ToStringList(), (QStringList{"Water\t2256"}));
        EXPECT_EQ(w.Lbl_Einheit->Caption(), QStringLiteral("in [KJ/Kg]"));
        Choose(w, 1);
        EXPECT_EQ(w.Lb_Rechts->Items().ToStringList(), (QStringList{"M2\t2"}));
        // Quantity 1 has no unit. Coming straight after one that has, it shows that the old
        // caption is cleared.
        EXPECT_TRUE(w.Lbl_Einheit->Caption().isEmpty());
    });
    EXPECT_EQ(status, QStringLiteral("Material constants"));
}

TEST_F(MaterialConstantsWindowTest, AddsAndDeletesAMaterialOfTheChosenQuantity) {
    WriteFile(SampleLines());
    test::MessageBoxScript boxes;
    InWindow([&](MaterialConstantsWindow& w) {
        Choose(w, 3);
        // The blanks around name and value must be gone both in the table and in the file.
        w.Edit1->SetText(QStringLiteral("  Ethanol "));
        w.Ed_Wert->SetText(QStringLiteral(" 846 "));
        test::Click(w, "Btn_Uebernehmen");
        // The table sorts the new material to the top, while the file, checked next, keeps it
        // behind "Water" at the end of its section.
        EXPECT_EQ(w.Lb_Rechts->Items().ToStringList(), (QStringList{"Ethanol\t846", "Water\t2256"}));
        QStringList lines = FileLines();
        qsizetype next = lines.indexOf(QStringLiteral("[5"));
        // Without "[5" the index would be -1 and the slice below would start at a negative
        // position, so the steps stop here.
        ASSERT_GE(next, 5);
        EXPECT_EQ(lines.mid(next - 5, 5), (QStringList{"[4", "Water", "2256", "Ethanol", "846"}));

        // The last quantity: the pair goes to the end of the file.
        Choose(w, 31);
        w.Edit1->SetText(QStringLiteral("Caesium"));
        w.Ed_Wert->SetText(QStringLiteral("1.94"));
        test::Click(w, "Btn_Uebernehmen");
        lines = FileLines();
        // The "32" in front is the value of the sample material "M32", so the new pair directly
        // follows the last old one.
        EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{"32", "Caesium", "1.94"}));

        // Section 4 and section 1 both hold "Water": deleting it from
        // section 4 leaves section 1's.
        Choose(w, 3);
        // Row 1 of the sorted table is "Water", since "Ethanol" takes row 0.
        w.Lb_Rechts->SetItemIndex(1);
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(w.Lb_Rechts->Items().ToStringList(), (QStringList{"Ethanol\t846"}));
        lines = FileLines();
        next = lines.indexOf(QStringLiteral("[5"));
        EXPECT_EQ(lines.mid(next - 3, 3), (QStringList{"[4", "Ethanol", "846"}));
        EXPECT_EQ(lines.mid(0, 3), (QStringList{"[1", "Water", "1480"}));

        // Without a chosen row nothing is deleted, and the user is told why.
        w.Lb_Rechts->SetItemIndex(-1);
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(FileLines(), lines);
    });
    // The two additions and the successful deletion show no message; the one box comes from the
    // deletion without a row.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("To delete a material constant it must be selected !"));
}

// A quantity just chosen shows its table with no row chosen: "&Delete" then
// says that a row must be chosen, deletes nothing, and after the user picks
// a row deletes that one.
TEST_F(MaterialConstantsWindowTest, DeleteWithoutAChosenRowSaysSo) {
    WriteFile(SampleLines());
    test::MessageBoxScript boxes;
    InWindow([&](MaterialConstantsWindow& w) {
        // This goes through the control by its name, unlike the fixture's Choose, which calls the
        // handler itself.
        test::Choose(w, "Lb_Links", 0);
        ASSERT_EQ(w.Lb_Rechts->Items().Count(), 3);
        EXPECT_EQ(w.Lb_Rechts->ItemIndex(), -1);
        test::Click(w, "Btn_Loeschen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Information);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("To delete a material constant it must be selected !"));
        EXPECT_EQ(FileLines(), SampleLines());
        EXPECT_EQ(w.Lb_Rechts->Items().Count(), 3);
        test::Choose(w, "Lb_Rechts", 0);   // "Air", 343
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(w.Lb_Rechts->Items().ToStringList(), (QStringList{"steel\t5100", "Water\t1480"}));
        // "Air" is row 0 of the table but the second pair in the file. Deleting must find the pair
        // by its material and not by the row number, or "Water" would go instead.
        EXPECT_EQ(FileLines().mid(0, 5), (QStringList{"[1", "Water", "1480", "steel", "5100"}));
    });
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(MaterialConstantsWindowTest, AnEmptyFieldShowsItsMessageAndLeavesTheFile) {
    WriteFile(SampleLines());
    test::MessageBoxScript boxes;
    const QStringList before = SampleLines();
    InWindow([&](MaterialConstantsWindow& w) {
        // Each field is left empty once and filled with blanks only once, while the other one is
        // valid; blanks count as empty.
        const struct {
            const char* designation;
            const char* value;
        } cases[] = {{"", "5"}, {"Iron", ""}, {"   ", "5"}, {"Iron", "   "}};
        for (const auto& c : cases) {
            w.Edit1->SetText(QString::fromLatin1(c.designation));
            w.Ed_Wert->SetText(QString::fromLatin1(c.value));
            test::Click(w, "Btn_Uebernehmen");
        }
        EXPECT_EQ(FileLines(), before);
        EXPECT_EQ(w.Lb_Rechts->Items().Count(), 3);
    });
    // One box for each of the four cases, so every refusal is told separately.
    ASSERT_EQ(boxes.Shown().size(), 4u);
    for (const MessageBoxRequest& box : boxes.Shown()) {
        EXPECT_EQ(box.CatalogueIndex, 229);
        EXPECT_EQ(box.Type, MsgDlgType::Information);
        // Blanks or line breaks around the message do not matter to this comparison.
        EXPECT_EQ(box.Text.trimmed(), QStringLiteral("To define a material constant both input fields must be filled !"));
    }
}

TEST_F(MaterialConstantsWindowTest, ADamagedFileIsRefusedWithAMessage) {
    QStringList damaged = SampleLines();
    damaged.removeAt(damaged.indexOf(QStringLiteral("[2")));   // section 1 would run into section 2's materials
    WriteFile(damaged);
    test::MessageBoxScript boxes;
    InWindow([&](MaterialConstantsWindow& w) {
        EXPECT_EQ(w.Lb_Rechts->Items().Count(), 0);
        w.Edit1->SetText(QStringLiteral("Iron"));
        w.Ed_Wert->SetText(QStringLiteral("5120"));
        test::Click(w, "Btn_Uebernehmen");
        EXPECT_EQ(FileLines(), damaged);
    });
    // The first message comes from opening the window, the second from the attempt to add. The
    // attempt must not write, or it would replace the damaged file and lose its remaining lines.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const MessageBoxRequest& box : boxes.Shown())
        EXPECT_TRUE(box.Text.contains(QStringLiteral("/Lists/Matconst.emm is missing or damaged"))) << box.Text.toStdString();
}

TEST_F(MaterialConstantsWindowTest, AMissingFileGivesAnEmptyTableWithoutMessage) {
    test::MessageBoxScript boxes;
    InWindow([&](MaterialConstantsWindow& w) {
        EXPECT_EQ(w.Lb_Rechts->Items().Count(), 0);
        EXPECT_EQ(w.Lbl_Einheit->Caption(), QStringLiteral("in [m/s]"));
        // With no file, deleting stays silent even though no row is chosen, and it must not create
        // the file either.
        test::Click(w, "Btn_Loeschen");
    });
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(QFileInfo::exists(FilePath()));
}

// A list that is there and cannot be read is told, at the start and at
// each quantity chosen; the table stays empty and the file as it was.
TEST_F(MaterialConstantsWindowTest, AListThatCannotBeReadIsRefusedWithAMessage) {
    enum class Kind { Folder, Pipe, Unreadable, Huge };
    for (const Kind kind : {Kind::Folder, Kind::Pipe, Kind::Unreadable, Kind::Huge}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Clears what the previous round left: remove takes a file or a pipe, rmdir an empty
        // folder. The call that does not fit simply fails, and so do both in the first round.
        QFile::remove(FilePath());
        QDir().rmdir(FilePath());
        switch (kind) {
        // Makes a folder at the very path where the list file is expected.
        case Kind::Folder: ASSERT_TRUE(QDir().mkpath(FilePath())); break;
        case Kind::Pipe:
            ASSERT_TRUE(QDir().mkpath(QFileInfo(FilePath()).path()));
            // Opening a pipe for reading normally blocks until a writer appears, so a window that
            // simply opened it would hang the test here.
            ASSERT_EQ(::mkfifo(QFile::encodeName(FilePath()).constData(), 0600), 0);
            break;
        case Kind::Unreadable: WriteFile(SampleLines()); break;
        case Kind::Huge: {
            WriteFile(SampleLines());
            QFile file(FilePath());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Grows the file to 209,715,200 bytes behind valid sample lines, so only its size
            // speaks against it. ReadWrite keeps those lines, whereas opening for writing alone
            // would cut them off.
            ASSERT_TRUE(file.resize(qint64{200} << 20));   // sparse beyond the lines
            break;
        }
        }
        // Root reads a file without read permission: the permission checks
        // hold for the test while the file is unreadable.
        std::optional<test::ScopedUnreadableFile> unreadable;
        // The guard lives until the end of this round, so it covers the whole time the window is
        // open and ends before the next round clears the path.
        if (kind == Kind::Unreadable) unreadable.emplace(FilePath());
        test::MessageBoxScript boxes;
        InWindow([&](MaterialConstantsWindow& w) {
            EXPECT_EQ(w.Lb_Rechts->Items().Count(), 0);
            Choose(w, 3);
            EXPECT_EQ(w.Lb_Rechts->Items().Count(), 0);
        });
        // One message from opening the window and one from choosing quantity 3.
        ASSERT_EQ(boxes.Shown().size(), 2u);
        for (const MessageBoxRequest& box : boxes.Shown())
            EXPECT_EQ(box.Text, QStringLiteral("File ") + FilePath() + QStringLiteral(" is missing or damaged !"));
    }
    QDir().rmdir(FilePath());
}

TEST_F(MaterialConstantsWindowTest, PrintsTheTableOfTheChosenQuantity) {
    // The page is checked through its extracted text, so without the tool the test is skipped
    // rather than failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    WriteFile(SampleLines());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("materials.pdf"));
    test::PreviewShown shown;
    InWindow([&](MaterialConstantsWindow& w) {
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-material-constants"));
    });
    EXPECT_EQ(shown.Windows, 1);
    // Stops the test before it reads lines from a page that does not exist.
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // The table's tabs come back as single blanks in the extracted text, and the unit stands in
    // the heading of the value column.
    EXPECT_EQ(test::PdfPageLines(pdf, 1), (QStringList{"Acoustic velocity", "Material Value in [m/s]", "Air 343",
                                                       "steel 5100", "Water 1480", "Page : 1"}));
}

}  // namespace
}  // namespace kv
