// The texts a help page quotes in double quotes (captions of windows,
// messages, texts in a picture, file names), checked against the texts the
// program shows.
#include <algorithm>
#include <cctype>
#include <regex>

#include "HelpPages.h"

namespace kv::help_pages {

namespace {

// The HTML with the parts that hold no quote of the page blanked out, its
// line breaks kept: comments, formulas and the examples' values.
std::string WithoutUnquotedParts(const std::string& html) {
    static const std::regex parts(
        "<!--[\\s\\S]*?-->|<code>[\\s\\S]*?</code>|<span class=\"(?:shown|message|point)\"[^>]*>[\\s\\S]*?</span>",
        std::regex::icase);
    std::string out = html;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), parts); it != std::sregex_iterator(); ++it)
        for (std::size_t k = static_cast<std::size_t>(it->position(0)); k < static_cast<std::size_t>(it->position(0) + it->length(0)); ++k)
            if (out[k] != '\n') out[k] = ' ';
    return out;
}

int LineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "…" (U+2026), "..." and a name in angle brackets ("<NAME>") stand for a
// part the program fills in.
std::vector<std::string> SplitAtPlaceholders(const std::string& text) {
    static const std::regex placeholder("\xE2\x80\xA6|\\.\\.\\.|<[A-Z][A-Z ]*>");
    std::vector<std::string> pieces;
    for (auto it = std::sregex_token_iterator(text.begin(), text.end(), placeholder, -1); it != std::sregex_token_iterator(); ++it)
        pieces.push_back(PlainText(it->str()));
    // A text that ends in a placeholder: nothing after it.
    static const std::regex atEnd("(?:\xE2\x80\xA6|\\.\\.\\.|<[A-Z][A-Z ]*>)$");
    if (std::regex_search(text, atEnd)) pieces.push_back({});
    return pieces;
}

// A text without the blanks, numbers and signs at its ends.
std::string TrimmedOfFillers(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsFiller(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsFiller(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

std::vector<Mention> Quotes(const std::string& html) {
    const std::string text = WithoutUnquotedParts(html);
    std::vector<Mention> quotes;
    std::size_t open = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end == std::string::npos) break;
            i = end;
            continue;
        }
        if (text[i] != '"') continue;
        if (open == std::string::npos) {
            open = i;
            continue;
        }
        // Inside a quote a tag (a <sup>, say) joins its text to the rest.
        static const std::regex tag("<[^>]*>");
        quotes.push_back({PlainText(std::regex_replace(text.substr(open + 1, i - open - 1), tag, "")), LineOf(text, open)});
        open = std::string::npos;
    }
    if (open != std::string::npos) quotes.push_back({"\"", LineOf(text, open)});
    return quotes;
}

QuoteCheck::QuoteCheck(const std::set<std::string>& captions, const std::set<std::string>& dataFiles)
    : texts_(captions), dataFiles_(dataFiles) {
    static const std::regex tag("<[^>]*>");
    for (const std::string& caption : captions) {
        // A file dialog shows the filter's names; the help window a text
        // without its tags.
        if (caption.find('|') != std::string::npos)
            for (std::size_t begin = 0; begin <= caption.size();) {
                const std::size_t end = std::min(caption.find('|', begin), caption.size());
                texts_.insert(ShownText(caption.substr(begin, end - begin)));
                begin = end + 1;
            }
        if (caption.find('<') != std::string::npos) texts_.insert(ShownText(std::regex_replace(caption, tag, " ")));
        // The folders and files of a path.
        if (caption.find_first_of("/\\") != std::string::npos)
            for (std::size_t begin = 0; begin <= caption.size();) {
                const std::size_t end = std::min(caption.find_first_of("/\\", begin), caption.size());
                texts_.insert(ShownText(caption.substr(begin, end - begin)));
                begin = end + 1;
            }
    }
    texts_.erase(std::string());
    for (const std::string& text : texts_) {
        reversed_.insert(std::string(text.rbegin(), text.rend()));
        trimmed_.insert(TrimmedOfFillers(text));
    }
}

bool QuoteCheck::Whole(const std::string& text) const {
    if (IsCaption(text, texts_)) return true;
    const std::string trimmed = TrimmedOfFillers(text);
    return !trimmed.empty() && trimmed_.contains(trimmed);
}

// A text of the program's texts, numbers, signs and letters of other
// alphabets, as the program puts one together ("Point A (2.000 / 3.000)"); a
// text runs on into the next only where one of them has no letter at the
// joint, so that "result" and "and" do not make "resultand".
bool QuoteCheck::MadeOfTexts(const std::string& text) const {
    const std::size_t n = text.size();
    const bool hasLetter = std::any_of(text.begin(), text.end(), IsLetter);
    // The ways to have read the first i bytes: ending in a filler with no
    // text before, ending in a filler after a text, ending in a text.
    std::vector<char> plain(n + 1, 0), filled(n + 1, 0), shown(n + 1, 0);
    plain[0] = 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (!plain[i] && !filled[i] && !shown[i]) continue;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsFiller(c) || c >= 0x80) {
            std::size_t j = i + 1;
            if (c >= 0xC0)
                while (j < n && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
            plain[j] = plain[j] || plain[i];
            filled[j] = filled[j] || filled[i] || shown[i];
        }
        const bool joint = i > 0 && IsLetter(text[i - 1]) && IsLetter(text[i]);
        if (!plain[i] && !filled[i] && joint) continue;
        for (std::size_t j = i + 1; j <= n; ++j)
            if (!shown[j] && IsCaption(text.substr(i, j - i), texts_)) shown[j] = 1;
    }
    return shown[n] || filled[n] || (plain[n] && !hasLetter);
}

std::string QuoteCheck::Problem(const std::string& quote) const {
    if (quote == "\"") return "a double quote without its closing one";
    if (quote.empty() || Whole(quote) || MadeOfTexts(quote)) return {};
    // A file the program ships, in any case.
    if (quote.find(' ') == std::string::npos && dataFiles_.contains(Lower(quote))) return {};
    const std::vector<std::string> pieces = SplitAtPlaceholders(quote);
    bool known = pieces.size() > 1;
    for (std::size_t k = 0; known && k < pieces.size(); ++k) {
        const std::string& piece = pieces[k];
        if (piece.empty() || Whole(piece) || MadeOfTexts(piece)) continue;
        // Before a "…" the beginning of a text, after one its end.
        const auto begins = texts_.lower_bound(piece);
        const bool head = k + 1 < pieces.size() && begins != texts_.end() && begins->starts_with(piece);
        const std::string backwards(piece.rbegin(), piece.rend());
        const auto ends = reversed_.lower_bound(backwards);
        const bool tail = k > 0 && ends != reversed_.end() && ends->starts_with(backwards);
        known = head || tail;
    }
    if (known) return {};
    return "quotes \"" + quote + "\", a text the program does not show";
}

}  // namespace kv::help_pages
