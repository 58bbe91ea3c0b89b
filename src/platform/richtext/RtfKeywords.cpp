/*
 * Maps the name of a Rich Text control word to the Keyword that the reader switches on, from
 * tables built and checked while compiling. Two hand-written lists are merged into one array
 * sorted by first letter, length and name, and an index records where each group of equal letter
 * and length begins. LookUp goes straight to that group and compares the few names in it. The two
 * predicates at the end use no table: the reader asks one about words LookUp left Unknown, and the
 * other about characters before they join the text.
 */
#include "platform/richtext/RtfKeywords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kv::rtf {

namespace {

// The reader drops the content of these up to the end of their group. Names stand without the
// backslash, and their order is free because kKnown is sorted.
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

struct Entry {
    std::string_view Name;
    Keyword Key;
};

// Table rows come out as lines of text: \cell gives a tab and \row ends the paragraph. Only
// Special entries carry a character; in the others Char stays 0.
constexpr std::array<Entry, 46> kWords{{
    {"bin", {Word::Binary}},
    {"fonttbl", {Word::FontTable}},
    {"colortbl", {Word::ColorTable}},
    {"u", {Word::Unicode}},
    {"uc", {Word::UnicodeSkip}},
    {"ansicpg", {Word::AnsiCodePage}},
    {"mac", {Word::Mac}},
    {"pc", {Word::Pc}},
    {"pca", {Word::Pca}},
    {"deff", {Word::DefaultFont}},
    {"plain", {Word::Plain}},
    {"b", {Word::Bold}},
    {"i", {Word::Italic}},
    {"strike", {Word::Strike}},
    {"ulnone", {Word::UnderlineNone}},
    {"f", {Word::Font}},
    {"fs", {Word::FontSize}},
    {"cf", {Word::Color}},
    {"pard", {Word::ParagraphDefaults}},
    {"ql", {Word::AlignLeft}},
    {"qr", {Word::AlignRight}},
    {"qc", {Word::AlignCentre}},
    {"qj", {Word::AlignJustify}},
    {"par", {Word::ParagraphEnd}},
    {"sect", {Word::ParagraphEnd}},
    {"page", {Word::ParagraphEnd}},
    {"row", {Word::ParagraphEnd}},
    {"fcharset", {Word::Charset}},
    {"cpg", {Word::CodePage}},
    {"red", {Word::Red}},
    {"green", {Word::Green}},
    {"blue", {Word::Blue}},
    {"tab", {Word::Special, u'\t'}},
    {"cell", {Word::Special, u'\t'}},
    {"line", {Word::Special, 0x2028}},
    {"emdash", {Word::Special, 0x2014}},
    {"endash", {Word::Special, 0x2013}},
    {"bullet", {Word::Special, 0x2022}},
    {"lquote", {Word::Special, 0x2018}},
    {"rquote", {Word::Special, 0x2019}},
    {"ldblquote", {Word::Special, 0x201C}},
    {"rdblquote", {Word::Special, 0x201D}},
    {"emspace", {Word::Special, 0x2003}},
    {"enspace", {Word::Special, 0x2002}},
    {"zwj", {Word::Special, 0x200D}},
    {"zwnj", {Word::Special, 0x200C}},
}};

// Every known word in one table, by first letter and length: the words a
// control word may be are those of its first letter and length, mostly none
// or one, found without a search.
constexpr std::size_t kLongestKnown = 31;
constexpr std::size_t kKnownCount = kSkippedDestinations.size() + kWords.size();

// Needs a name that is not empty and starts with a to z. Lengths up to 31 fit in the 32 places of
// a letter, so letters never share a bucket: "pc" and "pn" both give 15 * 32 + 2 = 482.
constexpr std::size_t BucketOf(std::string_view name) {
    return static_cast<std::size_t>(name[0] - 'a') * (kLongestKnown + 1) + name.size();
}
constexpr std::size_t kBuckets = 26 * (kLongestKnown + 1);

constexpr std::array<Entry, kKnownCount> kKnown = [] {
    std::array<Entry, kKnownCount> all{};
    std::size_t n = 0;
    for (const std::string_view name : kSkippedDestinations) all[n++] = {name, {Word::SkippedDestination}};
    for (const Entry& entry : kWords) all[n++] = entry;
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        return BucketOf(a.Name) != BucketOf(b.Name) ? BucketOf(a.Name) < BucketOf(b.Name) : a.Name < b.Name;
    });
    return all;
}();

static_assert(std::all_of(kKnown.begin(), kKnown.end(), [](const Entry& e) {
    return !e.Name.empty() && e.Name.size() <= kLongestKnown && e.Name[0] >= 'a' && e.Name[0] <= 'z';
}));
// Equal names sort next to each other, so this also catches a word entered in both lists, for
// which LookUp could return only one meaning.
static_assert(std::adjacent_find(kKnown.begin(), kKnown.end(), [](const Entry& a, const Entry& b) {
                  return a.Name == b.Name;
              }) == kKnown.end());

// kKnown[kFirst[b]] to kKnown[kFirst[b + 1]] are the words of bucket b.
constexpr std::array<std::uint8_t, kBuckets + 1> kFirst = [] {
    // An index can equal kKnownCount itself, as the end of the last bucket, so that value must fit
    // in a byte too; it is now 66 + 46 = 112.
    static_assert(kKnownCount < 256);
    std::array<std::uint8_t, kBuckets + 1> first{};
    std::size_t entry = 0;
    // Runs one past the last bucket so that kFirst[bucket + 1] exists for every bucket. An empty
    // bucket gets the same index as the next, which makes the loop in LookUp run zero times.
    for (std::size_t bucket = 0; bucket <= kBuckets; ++bucket) {
        while (entry < kKnownCount && BucketOf(kKnown[entry].Name) < bucket) ++entry;
        first[bucket] = static_cast<std::uint8_t>(entry);
    }
    return first;
}();

}  // namespace

Keyword LookUp(QByteArrayView word) {
    const auto size = static_cast<std::size_t>(word.size());
    // A longer word would be counted into the buckets of the next letter, or past the end of
    // kFirst for "z".
    if (size == 0 || size > kLongestKnown) return {};
    const char* const letters = word.data();
    if (letters[0] < 'a' || letters[0] > 'z') return {};
    // Must stay the same formula as BucketOf, by which the table was sorted.
    const std::size_t bucket = static_cast<std::size_t>(letters[0] - 'a') * (kLongestKnown + 1) + size;
    for (std::size_t i = kFirst[bucket]; i < kFirst[bucket + 1]; ++i) {
        const std::string_view name = kKnown[i].Name;
        // The bucket already settles the first letter and the length, so the comparison starts at
        // the second letter and cannot run past the word.
        if (std::equal(name.begin() + 1, name.end(), letters + 1)) return kKnown[i].Key;
    }
    return {};
}

// The reader asks this only for words LookUp does not know, so an underline word added to kWords
// would no longer get here.
bool IsUnderlineWord(QByteArrayView word) {
    return word.startsWith("ul") && word != QByteArrayView("ulnone") && word != QByteArrayView("ulc");
}

// Tests one UTF-16 unit, so both halves of a surrogate pair pass. The line separator 0x2028 that
// \line stands for passes as well, while 0x2029 would open a new paragraph.
bool IsTextChar(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x20) return code == u'\t';
    return code != 0x2029 && code != 0xFDD0 && code != 0xFDD1 && code != QChar::ObjectReplacementCharacter;
}

}  // namespace kv::rtf
