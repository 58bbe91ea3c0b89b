/*
 * Checks a text scrambler that moves characters along a ring of 151 places by shifts taken from a
 * key, and the list files stored in that form. The first tests stay in memory: whole texts there
 * and back, then results worked by hand, then the rotation of single characters. The file tests
 * share a fixture with a temporary folder. They write a file through SaveScrambledListFile or as
 * raw bytes, read it back whole or by section, and compare the list, the return value and the
 * messages shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/files/LineScrambler.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

TEST(LineScrambler, UnscramblingGivesBackEveryLine) {
    // The two long texts have 255 and 303 characters, so one is longer than a single byte can
    // count. The tab and the euro sign are not in the alphabet and must come through as they are.
    const QString texts[] = {
        "A", "1,5", "Größe der Fläche: 12 m²", QString(255, u'x'), QString(300, u'ü') + "end",
        "tab\there €", QStringLiteral("[2] \"quoted\" \\ back"),
    };
    const QString keys[] = {QString(), "7", "730194628", "a long key with blanks and ß"};
    for (const QString& text : texts) {
        for (const QString& key : keys) {
            SCOPED_TRACE((text.left(20) + " / " + key).toStdString());
            const QString scrambled = ScrambleWithKey(text, key);
            EXPECT_EQ(scrambled.size(), text.size());
            EXPECT_EQ(UnscrambleWithKey(scrambled, key), text);
        }
        // The numbered form needs the same number both ways; 0 and 2 give different results for
        // one text below.
        EXPECT_EQ(UnscrambleLine(ScrambleLine(text, 1), 1), text);
    }
    EXPECT_NE(ScrambleLine("same text", 0), ScrambleLine("same text", 2));
}

TEST(LineScrambler, KeyIsReadBackwardsAndTheLastCharacterTakesTheKeyLength) {
    // Worked by hand from the alphabet: "A" is at place 22, "M" at 25.
    EXPECT_EQ(ScrambleWithKey("A", "xyz"), "M");   // shift = key length 3
    EXPECT_EQ(ScrambleWithKey("A", ""), "A");      // the default key counts as length 0
    // The last "A" moves by the key length 2, from place 22 to 24, which is "/". The two before it
    // take their shifts from the key's characters.
    EXPECT_EQ(ScrambleWithKey("AAA", "12"), QString::fromUtf8("ÀÈ/"));
    EXPECT_EQ(ScrambleText(u'x', "AAA", "12"), QString());
    EXPECT_EQ(ScrambleWithKey(QString(), "12"), QString());
}

TEST(LineScrambler, RotationWrapsAroundTheAlphabetAndSkipsOtherCharacters) {
    EXPECT_EQ(ScrambleCharIndex(u'w'), 0);
    EXPECT_EQ(ScrambleCharIndex(QChar(0x00CD)), 150);   // Í, the last
    EXPECT_EQ(ScrambleCharIndex(u'\t'), -1);
    EXPECT_EQ(ScrambleCharIndex(QChar(0x0149)), -1) << "not the letter I of its low byte";
    EXPECT_EQ(RotateCharForward(5, QChar(0x20AC)), QChar(0x20AC));
    // Place 150 plus 1 is 151, which wraps to place 0.
    EXPECT_EQ(RotateCharForward(1, QChar(0x00CD)), u'w');
    EXPECT_EQ(RotateCharBackward(1, u'w'), QChar(0x00CD));
    EXPECT_EQ(RotateCharForward(151, u'A'), u'A');
    // A shift may exceed the ring: 255 is one full turn of 151 plus 104, and the way back must
    // reduce it alike.
    EXPECT_EQ(RotateCharBackward(255, RotateCharForward(255, u'A')), u'A');
    for (const QChar c : {QChar(u'\t'), QChar(0x20AC), QChar(0x00FF), QChar(0x0416)}) {
        EXPECT_EQ(RotateCharForward(17, c), c);
        EXPECT_EQ(RotateCharBackward(17, c), c);
    }
    int printable = 0;
    for (char16_t c = 32; c < 127; ++c) printable += ScrambleCharIndex(QChar(c)) >= 0 ? 1 : 0;
    // Codes 32 to 126 are 95 characters, so not one of them may be missing from the alphabet.
    EXPECT_EQ(printable, 95);
}

// GoogleTest builds a new fixture for each test, so each has its own folder, which QTemporaryDir
// removes at the end.
class ScrambledFiles : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(ScrambledFiles, SavedListsLoadBackWithTheDecimalCommaRule) {
    SaveScrambledListFile(PathOf("m.lst"), {"Eisen;7,87", "Kupfer;8,96"});
    QFile f(PathOf("m.lst"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Eisen"));
    // The old item shows that a load replaces the list instead of adding to it.
    QStringList list{"stale"};
    {
        test::ScopedDecimalSeparator point(u'.');
        ASSERT_TRUE(LoadScrambledListFile(PathOf("m.lst"), list));
        EXPECT_EQ(list, (QStringList{"Eisen;7.87", "Kupfer;8.96"}));
    }
    test::ScopedDecimalSeparator comma(u',');
    // The same file now gives "7,87" unchanged, so the comma is stored as it was and turned into a
    // point only on loading.
    ASSERT_TRUE(LoadScrambledListFileChecked(PathOf("m.lst"), list));
    EXPECT_EQ(list, (QStringList{"Eisen;7,87", "Kupfer;8,96"}));
}

TEST_F(ScrambledFiles, ASectionRunsFromItsHeaderToTheNextOne) {
    test::ScopedDecimalSeparator point(u'.');
    SaveScrambledListFile(PathOf("t.lst"),
                          {"before", "[1] one", "a,1", "[2] two", "b,2", "c", "[3] three", "d", "[12] twelve"});
    QStringList list{"stale"};
    // The header belongs to its section and the next header does not. With the point set, "b,2"
    // would read "b.2" if the rule applied here.
    ASSERT_TRUE(LoadScrambledSection(PathOf("t.lst"), list, 2));
    EXPECT_EQ(list, (QStringList{"[2] two", "b,2", "c"}));   // no decimal-comma rule
    // Number 12 must not stop at "[1]" or "[2]"; the last section runs to the end of the file.
    ASSERT_TRUE(LoadScrambledSection(PathOf("t.lst"), list, 12));
    EXPECT_EQ(list, QStringList{"[12] twelve"});
    // A number without a header is no failure: the load gives true and an empty list.
    ASSERT_TRUE(LoadScrambledSection(PathOf("t.lst"), list, 7));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(ScrambledFiles, MissingFilesGiveFalseAndOnlyTheCheckedLoadSaysSo) {
    test::MessageBoxScript boxes;
    QStringList list{"stale"};
    EXPECT_FALSE(LoadScrambledListFile(PathOf("none.lst"), list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(LoadScrambledSection(PathOf("none.lst"), list, 1));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(LoadScrambledListFileChecked(PathOf("none.lst"), list));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "File " + PathOf("none.lst") + " is missing or damaged !");
    // The folder "no" does not exist, and the save must not let that out as an exception.
    EXPECT_NO_THROW(SaveScrambledListFile(PathOf("no/folder.lst"), {"x"}));
}

// Odd bytes of the 8-bit code page load as characters outside the alphabet;
// a control character or a carriage return inside a line (what is left of a
// damaged line break) is no scrambled item, and the file is refused.
TEST_F(ScrambledFiles, AFileOfOddBytesLoadsWithoutHarm) {
    QFile f(PathOf("odd.lst"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xC3\r\n\xFF[2\r\n", 8);
    f.close();
    QStringList list;
    EXPECT_TRUE(LoadScrambledListFile(PathOf("odd.lst"), list));
    EXPECT_EQ(list.size(), 2);
    EXPECT_TRUE(LoadScrambledSection(PathOf("odd.lst"), list, 2));
    for (const QByteArray& damaged : {QByteArray("\xC3\r\n\xFF\x01[2\r\n"), QByteArray("\xC3\r\xF5[2\r\n")}) {
        SCOPED_TRACE(damaged.toHex().toStdString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
        // Closing flushes the bytes to disk before the loaders open the file by its path.
        f.close();
        list = QStringList{"stale"};
        EXPECT_FALSE(LoadScrambledListFile(PathOf("odd.lst"), list));
        EXPECT_TRUE(list.isEmpty());
        EXPECT_FALSE(LoadScrambledSection(PathOf("odd.lst"), list, 2));
    }
}

}  // namespace
}  // namespace kv
