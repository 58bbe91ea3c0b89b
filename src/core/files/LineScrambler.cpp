#include "core/files/LineScrambler.h"

#include <QFile>
#include <array>
#include <string_view>

#include "core/files/ListFiles.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

// The blank, the printable ASCII characters and 56 Latin letters, in an order
// of our own.
constexpr std::u16string_view kAlphabet =
    u"wï13Éç Jrc'LØ>OtæqvÖ<|AÊ/MpBñÂPãâ?ìù=Ñ*òänRîgyYDÈÔÏË"
    u"-4Á5Ùôu,bêZ.IõXÄzTÀd8K^2ÃÎ][èûÒÝEHÇmÛGf9xN$l~{ásie#Õ"
    u"ÌVaWCàÆU@Qøå}ü\"éó)S7!:oë_Óú%`;ÅÜ(kFjíößh0+\\&6ÚÍ";

constexpr bool DistinctPrintable(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 32) return false;
        for (std::size_t j = i + 1; j < text.size(); ++j) {
            if (text[i] == text[j]) return false;
        }
    }
    return true;
}
static_assert(kAlphabet.size() == kScrambleAlphabetSize);
static_assert(DistinctPrintable(kAlphabet));

// Every character of the alphabet is Latin-1: its place is looked up in a
// table of 256 entries (-1: not in the alphabet) instead of searched for.
constexpr std::array<std::int16_t, 256> IndexTable(std::u16string_view alphabet) {
    std::array<std::int16_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        if (alphabet[i] > 0xFF) throw "a character beyond Latin-1";   // stops the compilation
        table[alphabet[i]] = static_cast<std::int16_t>(i);
    }
    return table;
}
constexpr std::array<std::int16_t, 256> kIndexOfChar = IndexTable(kAlphabet);

constexpr std::array<std::u16string_view, 3> kKeys{u"418275903", u"730194628", u"52839104716284953"};
constexpr std::u16string_view kDefaultKey = u"mkvwz4096";
constexpr std::uint8_t kListKey = 1;

QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The scrambled file's lines unscrambled; false when it cannot be read
// (missing, no regular file, larger than any list, a read error) or holds a
// line that is no scrambled item (one longer than an item, or what is left
// of a damaged line break), which a command that writes the list back would
// otherwise keep as an item.
bool ReadUnscrambled(const QString& fileName, QStringList& lines) {
    try {
        const QStringList scrambled = ReadTextLines(ExistingPath(fileName));
        if (FindDamagedListLine(scrambled)) return false;
        lines = UnscrambleListLines(scrambled);
        return true;
    } catch (const InOutError&) {
        return false;
    }
}

}  // namespace

int ScrambleCharIndex(QChar C) { return C.unicode() > 0xFF ? -1 : kIndexOfChar[C.unicode()]; }

QChar RotateCharForward(std::uint8_t Shift, QChar C) {
    const int index = ScrambleCharIndex(C);
    if (index < 0) return C;
    return QChar(kAlphabet[static_cast<std::size_t>((index + Shift) % kScrambleAlphabetSize)]);
}

QChar RotateCharBackward(std::uint8_t Shift, QChar C) {
    const int index = ScrambleCharIndex(C);
    if (index < 0) return C;
    const int back = (index - Shift % kScrambleAlphabetSize + kScrambleAlphabetSize) % kScrambleAlphabetSize;
    return QChar(kAlphabet[static_cast<std::size_t>(back)]);
}

// The whole text is processed; a line longer than 255 characters is thus kept
// whole instead of being cut to its length modulo 256.
QString ScrambleText(QChar Mode, const QString& Text, const QString& Key) {
    if (Mode != u'v' && Mode != u'e') return QString();
    const qsizetype length = Text.size();
    if (length == 0) return QString();
    QString key = Key.isEmpty() ? ToQString(kDefaultKey) : Key;
    const qsizetype keyLength = Key.size();
    while (key.size() < length) key += key;
    QString result(length, QChar());
    for (qsizetype i = 1; i <= length; ++i) {
        const qsizetype place = length - i;   // 1-based place in the key; 0 reads as code 0
        const std::int64_t code = place >= 1 ? key.at(place - 1).unicode() : 0;
        const auto shift = static_cast<std::uint8_t>(((code / i) ^ keyLength) & 0xFF);
        result[i - 1] = Mode == u'v' ? RotateCharForward(shift, Text.at(i - 1)) : RotateCharBackward(shift, Text.at(i - 1));
    }
    return result;
}

QString ScrambleWithKey(const QString& Text, const QString& Key) { return ScrambleText(u'v', Text, Key); }
QString UnscrambleWithKey(const QString& Text, const QString& Key) { return ScrambleText(u'e', Text, Key); }

// A key index outside the table uses the default key.
QString ScrambleLine(const QString& Text, std::uint8_t KeyIndex) {
    return ScrambleWithKey(Text, KeyIndex < kKeys.size() ? ToQString(kKeys[KeyIndex]) : QString());
}

QString UnscrambleLine(const QString& Text, std::uint8_t KeyIndex) {
    return UnscrambleWithKey(Text, KeyIndex < kKeys.size() ? ToQString(kKeys[KeyIndex]) : QString());
}

bool LoadScrambledListFile(const QString& FileName, QStringList& List) {
    List.clear();
    QStringList lines;
    if (!ReadUnscrambled(FileName, lines)) return false;
    for (const QString& line : lines) List.append(ApplyDecimalCommaRule(line));
    return true;
}

bool LoadScrambledListFileChecked(const QString& FileName, QStringList& List) {
    if (LoadScrambledListFile(FileName, List)) return true;
    ShowMessage(QStringLiteral("File ") + FileName + QStringLiteral(" is missing or damaged !"));
    return false;
}

QStringList UnscrambleListLines(const QStringList& Lines) {
    QStringList lines = Lines;
    for (QString& line : lines) line = UnscrambleLine(line, kListKey);
    return lines;
}

bool LoadScrambledSection(const QString& FileName, QStringList& List, std::int32_t Section) {
    List.clear();
    QStringList lines;
    if (!ReadUnscrambled(FileName, lines)) return false;
    List = SectionOfLines(lines, Section);
    return true;
}

QStringList SectionOfLines(const QStringList& Unscrambled, std::int32_t Section) {
    QStringList List;
    const QString wanted = IntToStr(Section);
    const QString following = IntToStr(static_cast<std::int64_t>(Section) + 1);
    const auto isHeader = [](const QString& line, const QString& number) {
        return line.startsWith(u'[') && (line.mid(1, 1) == number || line.mid(1, 2) == number);
    };
    bool collecting = false;
    for (const QString& line : Unscrambled) {
        if (isHeader(line, following)) break;
        if (isHeader(line, wanted)) collecting = true;
        if (collecting) List.append(line);
    }
    return List;
}

namespace {

QStringList ScrambledLines(const QStringList& List) {
    QStringList lines;
    lines.reserve(List.size());
    for (const QString& item : List) lines.append(ScrambleLine(item, kListKey));
    return lines;
}

}  // namespace

void SaveScrambledListFile(const QString& FileName, const QStringList& List) {
    try {
        WriteTextLines(FileName, ScrambledLines(List));
    } catch (...) {
    }
}

bool SaveScrambledListFileChecked(const QString& FileName, const QStringList& List) {
    return SaveListFileChecked(FileName, ScrambledLines(List));
}

}  // namespace kv
