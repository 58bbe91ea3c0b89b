#include "platform/richtext/RtfKeywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kv::rtf {

namespace {

constexpr std::array<std::string_view, 66> kSkippedDestinations{
    "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnid", "atrfend", "atrfstart",
    "author", "bkmkend", "bkmkstart", "buptim", "colorschememapping", "comment", "company",
    "creatim", "datafield", "datastore", "doccomm", "docvar", "falt", "filetbl", "fldinst",
    "footer", "footerf", "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc",
    "generator", "header", "headerf", "headerl", "headerr", "info", "keywords", "latentstyles",
    "listoverridetable", "listtable", "mmathPr", "nonshppict", "objdata", "object", "operator",
    "panose", "pgdsctbl", "pict", "pn", "pntxta", "pntxtb", "printim", "private", "revtbl",
    "revtim", "rsidtbl", "shpinst", "shppict", "stylesheet", "subject", "template", "themedata",
    "title", "userprops", "xmlnstbl"};

struct Special {
    std::string_view Word;
    char16_t Char;
};

constexpr std::array<Special, 14> kSpecialChars{{
    {"tab", u'\t'}, {"cell", u'\t'}, {"line", 0x2028}, {"emdash", 0x2014}, {"endash", 0x2013},
    {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
    {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"zwj", 0x200D},
    {"zwnj", 0x200C},
}};

constexpr std::array<std::string_view, 3> kColorWords{"red", "green", "blue"};

}  // namespace

bool Is(QByteArrayView word, std::string_view name) {
    // Length and first letter settle most of the tests a word goes through.
    if (word.size() != static_cast<qsizetype>(name.size())) return false;
    if (name.empty()) return true;
    return word[0] == name[0] && std::equal(name.begin() + 1, name.end(), word.begin() + 1);
}

// Every control word of a document is looked up here: the table is sorted
// (byte order) for a binary search.
static_assert(std::is_sorted(kSkippedDestinations.begin(), kSkippedDestinations.end()));

namespace {

// For each first letter, the lengths (bit n: length n) of the destinations
// beginning with it: most control words of a text are ruled out without a search.
constexpr std::size_t kLongestMaskedLength = 31;
constexpr std::array<std::uint32_t, 26> kDestinationLengths = [] {
    std::array<std::uint32_t, 26> masks{};
    for (const std::string_view name : kSkippedDestinations) {
        if (name.size() > kLongestMaskedLength || name[0] < 'a' || name[0] > 'z') continue;
        masks[static_cast<std::size_t>(name[0] - 'a')] |= std::uint32_t{1} << name.size();
    }
    return masks;
}();
static_assert(std::all_of(kSkippedDestinations.begin(), kSkippedDestinations.end(), [](std::string_view name) {
    return !name.empty() && name.size() <= kLongestMaskedLength && name[0] >= 'a' && name[0] <= 'z';
}));

}  // namespace

bool IsSkippedDestination(QByteArrayView word) {
    if (word.isEmpty() || static_cast<std::size_t>(word.size()) > kLongestMaskedLength) return false;
    if (word[0] < 'a' || word[0] > 'z') return false;
    if ((kDestinationLengths[static_cast<std::size_t>(word[0] - 'a')] >> word.size() & 1U) == 0) return false;
    const std::string_view name(word.data(), static_cast<std::size_t>(word.size()));
    return std::binary_search(kSkippedDestinations.begin(), kSkippedDestinations.end(), name);
}

char16_t SpecialChar(QByteArrayView word) {
    for (const Special& special : kSpecialChars) {
        if (Is(word, special.Word)) return special.Char;
    }
    return 0;
}

bool IsUnderlineWord(QByteArrayView word) {
    return word.startsWith("ul") && !Is(word, "ulnone") && !Is(word, "ulc");
}

int ColorComponent(QByteArrayView word) {
    for (std::size_t i = 0; i < kColorWords.size(); ++i) {
        if (Is(word, kColorWords[i])) return static_cast<int>(i);
    }
    return -1;
}

bool IsTextChar(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x20) return code == u'\t';
    return code != 0x2029 && code != 0xFDD0 && code != 0xFDD1 && code != QChar::ObjectReplacementCharacter;
}

}  // namespace kv::rtf
