// The binomial coefficients window from the main menu: the table and the
// single value of its examples, coefficients beyond 64 bits in the label and
// in the memo, the refusal of n not bigger than k, and the empty cases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "MenuWindowFixture.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/TestHooks.h"
#include "topics/stochastics/BinomialCoefficientsWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

QStringList Lines(Strings& items) {
    QStringList lines;
    for (int i = 0; i < items.Count(); ++i) lines << items[i];
    return lines;
}

class BinomialCoefficientsWindowTest : public test::MenuWindowTest {
protected:
    void InWindow(const std::function<void(BinomialCoefficientsWindow&)>& steps) {
        EXPECT_TRUE(WithWindow("M_Binomialkoeff", QStringLiteral("Form338"),
                               [&](Form& f) { steps(static_cast<BinomialCoefficientsWindow&>(f)); }));
        EXPECT_EQ(gBinomialCoefficientsWindow, nullptr);
    }
    static void Single(BinomialCoefficientsWindow& w, const char* n, const char* k) {
        w.Ed_N_Einzel->SetText(QString::fromLatin1(n));
        w.Ed_K->SetText(QString::fromLatin1(k));
        test::Click(w, "Btn_Einzelwert");
    }
    static void Table(BinomialCoefficientsWindow& w, const char* n) {
        w.Ed_n->SetText(QString::fromLatin1(n));
        test::Click(w, "Btn_Tabelle");
    }
};

TEST_F(BinomialCoefficientsWindowTest, ExamplesFillTheTableAndTheLabel) {
    InWindow([&](BinomialCoefficientsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Binomial coefficients"));
        // The window writes no status text; the menu item does.
        EXPECT_EQ(Panel(1), QStringLiteral(" Binomial coefficients"));
        EXPECT_FALSE(w.Lbl_Erg->Visible());
        EXPECT_FALSE(w.Memo1->Visible());
        EXPECT_EQ(w.ListBox1->HorizontalExtent(), 1500);
        EXPECT_EQ(w.InZwischenablagekopieren2->Caption(), QStringLiteral("Print window"));

        test::Trigger(w, "Beispiell11");
        const QStringList rows = Lines(w.ListBox1->Items());
        ASSERT_EQ(rows.size(), 79);
        EXPECT_EQ(rows.first(), QStringLiteral("k = 79\t80"));
        EXPECT_EQ(rows[39], QStringLiteral("k = 40\t107507208733336176461620"));
        EXPECT_EQ(rows.last(), QStringLiteral("k = 1\t80"));
        EXPECT_EQ(Trim(w.Ed_n->Text()), QStringLiteral("80"));

        test::Trigger(w, "Beispiel21");
        // The example empties the table and the other inputs first.
        EXPECT_EQ(w.ListBox1->Items().Count(), 0);
        EXPECT_TRUE(Trim(w.Ed_n->Text()).isEmpty());
        EXPECT_TRUE(w.Lbl_Erg->Visible());
        EXPECT_EQ(w.Lbl_Erg->Caption(), QStringLiteral("77520"));
        EXPECT_FALSE(w.Memo1->Visible());
        test::Snapshot(w, QStringLiteral("binomial-coefficients"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BinomialCoefficientsWindowTest, ShowsWideValuesInTheMemo) {
    InWindow([&](BinomialCoefficientsWindow& w) {
        // Beyond 64 bits, still narrow enough for the label.
        Single(w, "68", "34");
        EXPECT_EQ(w.Lbl_Erg->Caption(), QStringLiteral("28453041475240576740"));
        EXPECT_FALSE(w.Memo1->Visible());
        // The 300 digits of C(999, 500) go to the memo.
        Single(w, "999", "500");
        EXPECT_TRUE(w.Lbl_Erg->Caption().isEmpty());
        ASSERT_TRUE(w.Memo1->Visible());
        const QStringList lines = Lines(w.Memo1->Lines());
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].size(), 300);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("13514412047271828475")));
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral("48452931899910608160")));
        test::Snapshot(w, QStringLiteral("binomial-memo"));
        // A narrow value hides the memo again.
        Single(w, "5", "2");
        EXPECT_FALSE(w.Memo1->Visible());
        EXPECT_EQ(w.Lbl_Erg->Caption(), QStringLiteral("10"));
    });
}

TEST_F(BinomialCoefficientsWindowTest, LargeTablesListEveryRow) {
    InWindow([&](BinomialCoefficientsWindow& w) {
        Table(w, "999");
        const QStringList rows = Lines(w.ListBox1->Items());
        ASSERT_EQ(rows.size(), 998);
        EXPECT_EQ(rows.first(), QStringLiteral("k = 998\t999"));
        EXPECT_TRUE(rows[498].startsWith(QStringLiteral("k = 500\t13514412047271828475")));
        EXPECT_EQ(rows.last(), QStringLiteral("k = 1\t999"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The scroll range reaches the last digit of the widest row.
        const int widest = QFontMetrics(w.ListBox1->font()).horizontalAdvance(rows[498]);
        EXPECT_GT(widest, 1500);
        EXPECT_GE(w.ListBox1->HorizontalExtent(), widest);
        // A table of narrow rows keeps the range of 1500 pixels.
        Table(w, "80");
        EXPECT_EQ(w.ListBox1->HorizontalExtent(), 1500);
    });
}

TEST_F(BinomialCoefficientsWindowTest, RefusalsAndEmptyCases) {
    InWindow([&](BinomialCoefficientsWindow& w) {
        Single(w, "5", "5");
        EXPECT_EQ(Messages(), std::vector<int>{kMsgBinomialNNotBigger});
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("\rValue for n must be bigger than k ! "));
        EXPECT_TRUE(w.Lbl_Erg->Caption().isEmpty());
        Single(w, "4", "7");
        EXPECT_EQ(Messages(), std::vector<int>{kMsgBinomialNNotBigger});
        // An empty input computes nothing and says that a value is missing.
        Single(w, "", "3");
        EXPECT_EQ(Messages(), std::vector<int>{kMsgBinomialValuesMissing});
        Single(w, "9", "");
        EXPECT_EQ(Messages(), std::vector<int>{kMsgBinomialValuesMissing});
        EXPECT_TRUE(w.Lbl_Erg->Caption().isEmpty());
        // One element has no row; an empty n leaves the table as it is.
        Table(w, "4");
        EXPECT_EQ(Lines(w.ListBox1->Items()), (QStringList{"k = 3\t4", "k = 2\t6", "k = 1\t4"}));
        Table(w, "");
        EXPECT_EQ(Messages(), std::vector<int>{kMsgBinomialValuesMissing});
        EXPECT_EQ(w.ListBox1->Items().Count(), 3);
        Table(w, "1");
        EXPECT_EQ(w.ListBox1->Items().Count(), 0);
        // A gap between two digits is no number.
        Table(w, "1 2");
        ASSERT_FALSE(boxes.Shown().empty());
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("'1 2' is not a valid integer value"));
    });
}

}  // namespace
}  // namespace kv
