#include "UserTexts.h"

#include <algorithm>

#include "ProgramSources.h"
#include "platform/base/Strings.h"

namespace kv::user_texts {

namespace {

bool IsBlank(QChar c) { return c == u' '; }
bool IsBreak(QChar c) { return c == u'\n' || c == u'\r'; }
bool IsDash(QStringView token) { return token == u"-" || token == u"\u2013"; }

// A place a word is put into: "%s", "%d", "%1".
bool IsPlace(QStringView token) {
    return token.size() >= 2 && token[0] == u'%' && (token[1] == u's' || token[1] == u'd' || token[1].isDigit());
}

// The letters of a word in front of position at, counted backwards.
qsizetype LettersBefore(const QString& text, qsizetype at) {
    qsizetype n = 0;
    while (at - n - 1 >= 0 && text[at - n - 1].isLetter()) ++n;
    return n;
}

// The word that ends a token on the left of blanks: a word of two letters or
// more (a closing bracket or quote after it left off), a number or a place.
enum class Side { None, Word, Number, Place };

Side LeftSide(QStringView token) {
    while (!token.isEmpty() && QStringView(u">)]\"'\u00BB").contains(token.back())) token.chop(1);
    if (IsPlace(token)) return Side::Place;
    if (token.isEmpty()) return Side::None;
    if (std::all_of(token.begin(), token.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u','; }) &&
        token.front().isDigit())
        return Side::Number;
    qsizetype letters = 0;
    while (letters < token.size() && token[token.size() - 1 - letters].isLetter()) ++letters;
    return letters >= 2 ? Side::Word : Side::None;
}

// The word that begins a token on the right of blanks (an opening bracket or
// quote before it left off). A name followed by a bracket or a digit ("f1(x)",
// "MP1(") is a formula's, and a token followed by "=" a symbol being defined
// ("Aext = "): neither is a word.
Side RightSide(QStringView token, QStringView rest) {
    if (IsPlace(token)) return Side::Place;
    while (!token.isEmpty() && QStringView(u"<([\"'\u00AB").contains(token.front())) token = token.mid(1);
    if (token.isEmpty()) return Side::None;
    if (token.front().isDigit()) return Side::Number;
    qsizetype letters = 0;
    while (letters < token.size() && token[letters].isLetter()) ++letters;
    if (letters < 2) return Side::None;
    if (letters < token.size() && (token[letters] == u'(' || token[letters].isDigit())) return Side::None;
    if (rest.trimmed().startsWith(u'=')) return Side::None;
    return Side::Word;
}

QString Quoted(const QString& s) { return u'"' + s + u'"'; }

void BacktickSlips(const QString& text, QStringList& slips) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'`' || LettersBefore(text, i) < 2) continue;
        qsizetype from = i, to = i + 1;
        while (from > 0 && !IsBlank(text[from - 1]) && !IsBreak(text[from - 1])) --from;
        while (to < text.size() && !IsBlank(text[to]) && !IsBreak(text[to])) ++to;
        slips << QStringLiteral("a backtick for an apostrophe: ") + Quoted(text.mid(from, to - from));
    }
}

void BlankSlips(const QString& line, QStringList& slips) {
    for (qsizetype i = 0; i < line.size();) {
        if (!IsBlank(line[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && IsBlank(line[end])) ++end;
        if (end - i == 2 && i > 0 && end < line.size()) {
            qsizetype from = i, to = end;
            while (from > 0 && !IsBlank(line[from - 1])) --from;
            while (to < line.size() && !IsBlank(line[to])) ++to;
            const QStringView left = QStringView(line).mid(from, i - from);
            const QStringView right = QStringView(line).mid(end, to - end);
            const Side l = LeftSide(left), r = RightSide(right, QStringView(line).mid(to));
            // the dash of a title that stands between words ("graphics -  Straight")
            const bool titleDash = IsDash(left) && from > 0 && r == Side::Word;
            const bool words = l != Side::None && r != Side::None && (l == Side::Word || r == Side::Word);
            if (titleDash || words) slips << QStringLiteral("two blanks between words: ") + Quoted(line.mid(from, to - from));
        }
        i = end;
    }
}

}  // namespace

QStringList TextSlips(const QString& text) {
    QStringList slips;
    BacktickSlips(text, slips);
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsBreak(text[i])) continue;
        BlankSlips(text.mid(begin, i - begin), slips);
        begin = i + 1;
    }
    return slips;
}

QStringList CatalogueSlips(const QStringList& catalogue) {
    QStringList slips;
    for (qsizetype number = 0; number < catalogue.size(); ++number) {
        QString text = catalogue[number];
        text.replace(QStringLiteral("%f"), QStringLiteral("\n"));
        for (const QString& slip : TextSlips(text))
            slips << QStringLiteral("message %1: %2").arg(number).arg(slip);
    }
    return slips;
}

QStringList SourceSlips(const std::map<std::string, std::string>& sources, const std::vector<std::string>& skip) {
    QStringList slips;
    for (const auto& [path, text] : sources) {
        if (std::find(skip.begin(), skip.end(), path) != skip.end()) continue;
        const std::vector<program_sources::StringLiteral> literals = program_sources::StringLiterals(text);
        // each run of adjacent literals, at the line of its first
        std::size_t counted = 0;
        std::ptrdiff_t line = 1;
        for (std::size_t k = 0; k < literals.size();) {
            std::string run = literals[k].Text;
            std::size_t next = k + 1;
            while (next < literals.size() && program_sources::Adjacent(text, literals[next - 1], literals[next]))
                run += literals[next++].Text;
            line += std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                               text.begin() + static_cast<std::ptrdiff_t>(literals[k].Begin), '\n');
            counted = literals[k].Begin;
            for (const QString& slip : TextSlips(ShownCaption(QString::fromStdString(run))))
                slips << QStringLiteral("%1:%2: %3").arg(QString::fromStdString(path)).arg(line).arg(slip);
            k = next;
        }
    }
    return slips;
}

}  // namespace kv::user_texts
