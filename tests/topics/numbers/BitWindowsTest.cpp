// The two bit windows opened from the main menu: clicking bit cells and their
// labels, the sums of the two bytes, the connectives on the worked bytes, and
// the controls that only recompute.
#include <gtest/gtest.h>

#include <QTest>

#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/numbers/LogicalConnectivesWindow.h"
#include "topics/numbers/BitByteWindow.h"

// GoogleTest finds this printer by argument-dependent lookup, so it stands in the global namespace
// beside QString; inside kv it would not be found and failure messages would lose the readable
// text.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class BitWindows : public test::TopicReportTest {
protected:
    // Sends a press without a release, so the tests expect the controls to react as soon as the
    // button goes down.
    static void Press(QWidget* control) { QTest::mousePress(control, Qt::LeftButton); }
};

TEST_F(BitWindows, BitByteIntegerSumsTheClickedBits) {
    QString status;
    InMenuWindow<BitByteWindow>("M_BitByteInteger", "Form333", gBitByteWindow, [&](BitByteWindow& w) {
        // The status text is read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Bit - Byte - Integer"));
        // Reads the labels anew on each call, so every comparison sees the state after the latest
        // press.
        const auto results = [&] {
            return QStringList{w.Lbl_ErgOben->Caption(), w.Lbl_ErgUnten->Caption(), w.Lbl_ErgGes->Caption()};
        };
        EXPECT_EQ(results(), (QStringList{" 256*0", "   + 0", " = 0"}));
        // Index k carries the weight 2^(15-k), so index 7 is the lowest bit of the high byte and
        // adds 1 to the 256 factor.
        Press(w.Bits[7].Cell);                   // 2^8 through its cell
        EXPECT_EQ(results(), (QStringList{" 256*1", "   + 0", " = 256"}));
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Label22")), w.Bits[7].Bit);
        Press(w.Bits[7].Bit);                    // and off again through its label
        EXPECT_EQ(results(), (QStringList{" 256*0", "   + 0", " = 0"}));
        // A press toggles, so this sets all sixteen bits only because the presses above left every
        // one of them off.
        for (BitCell& cell : w.Bits) Press(cell.Bit);
        EXPECT_EQ(results(), (QStringList{" 256*255", "   + 255", " = 65535"}));
        Press(w.Bits[0].Cell);                   // 2^15 off
        Press(w.Bits[15].Bit);                   // 2^0 off
        // Removing the two outer bits gives 65535 - 32768 - 1 = 32766, which is 256 * 127 + 254.
        EXPECT_EQ(results(), (QStringList{" 256*127", "   + 254", " = 32766"}));
        test::Snapshot(w, QStringLiteral("bit-byte-integer"));
    });
    EXPECT_EQ(status, QStringLiteral(" Bit - Byte - Integer"));
    EXPECT_EQ(gBitByteWindow, nullptr);
}

// The help picture beside "Close" and F1 both open the window's own page.
TEST_F(BitWindows, BitByteIntegerHelpPictureAndF1OpenItsPage) {
    // Created before the window opens, so that it is in place for both requests and still alive
    // when they are read afterwards.
    test::HelpRecorder help;
    InMenuWindow<BitByteWindow>("M_BitByteInteger", "Form333", gBitByteWindow, [&](BitByteWindow& w) {
        QTest::mouseClick(w.Image9, Qt::LeftButton);
        QTest::keyClick(&w, Qt::Key_F1);
    });
    // An assertion that ends the test here, because the indexed reads below need two entries.
    ASSERT_EQ(help.Requests().size(), 2u);
    EXPECT_EQ(help.Requests()[0].Context, 26610);
    EXPECT_EQ(help.Requests()[1].Context, 26610);
}

TEST_F(BitWindows, LogicalConnectivesOnTheWorkedBytes) {
    QString status;
    InMenuWindow<LogicalConnectivesWindow>("M_LogischeVerknuepfungen", "Form332", gLogicalConnectivesWindow, [&](LogicalConnectivesWindow& w) {
        status = Panel(1);
        const auto values = [&] {
            return QStringList{w.Lbl_ErgOben->Caption(), w.Lbl_ErgUnten->Caption(), w.Lbl_ErgGes->Caption()};
        };
        const auto resultBits = [&] {
            QString bits;
            // Indexes 0 to 7 hold the first operand, 8 to 15 the second and 16 to 23 the result,
            // each from the highest bit down.
            for (std::size_t k = 16; k < 24; ++k) bits += w.Bits[k].Bit->Caption();
            return bits;
        };
        EXPECT_EQ(values(), (QStringList{"= 0", "= 0", "= 0"}));
        // These three give 1 for a pair of zeros, so all eight result bits are set before anything
        // is clicked. The loop leaves index 5 selected while the operands are entered.
        for (int c : {3, 4, 5}) {   // NOR, NAND, NOTXOR of two zeros
            w.RadioGroup1->SetItemIndex(c);
            EXPECT_EQ(resultBits(), QStringLiteral("11111111")) << c;
            EXPECT_EQ(w.Lbl_ErgGes->Caption(), QStringLiteral("= 255")) << c;
        }
        // 1011 0011 and 0110 1010, set by clicks on cells and bit labels.
        const char* first = "10110011";
        const char* second = "01101010";
        for (std::size_t k = 0; k < 8; ++k) {
            // Only the ones are pressed, since every operand bit starts at 0 and a second press
            // would clear it. The first operand goes in through the cells and the second through
            // the labels, which covers both ways.
            if (first[k] == '1') Press(w.Bits[k].Cell);
            if (second[k] == '1') Press(w.Bits[k + 8].Bit);
        }
        struct Case {
            int index;
            const char* bits;
            const char* value;
        };
        constexpr Case kCases[] = {{0, "00100010", "= 34"},  {1, "11111011", "= 251"}, {2, "11011001", "= 217"},
                                   {3, "00000100", "= 4"},   {4, "11011101", "= 221"}, {5, "00100110", "= 38"}};
        // The operands are not entered again between cases, so 179 and 106 must survive each
        // switch of the connective.
        for (const Case& c : kCases) {
            w.RadioGroup1->SetItemIndex(c.index);
            EXPECT_EQ(values(), (QStringList{"= 179", "= 106", QString::fromLatin1(c.value)})) << c.index;
            EXPECT_EQ(resultBits(), QString::fromLatin1(c.bits)) << c.index;
        }
        // The result cells and the other labels change no bit.
        Press(w.Bits[16].Cell);
        Press(w.Bits[16].Bit);
        Press(w.Bits[0].Two);
        Press(w.Bits[0].Power);
        Press(w.Lbl_ErgOben);
        Press(w.Label73);
        // The last case left index 5 selected, hence 38. Had a press on the first column's other
        // labels toggled its bit, the first value would have dropped by 128 to 51.
        EXPECT_EQ(values(), (QStringList{"= 179", "= 106", "= 38"}));
        EXPECT_EQ(resultBits(), QStringLiteral("00100110"));
        test::Snapshot(w, QStringLiteral("logical-connectives"));
    });
    EXPECT_EQ(status, QStringLiteral(" Logical connectives"));
    // The global pointer must be null again once the window has closed.
    EXPECT_EQ(gLogicalConnectivesWindow, nullptr);
}

}  // namespace
}  // namespace kv
