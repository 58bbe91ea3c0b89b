#include "platform/richtext/RtfReader.h"

#include <QColor>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/TextFiles.h"
#include "platform/richtext/CodePage.h"
#include "platform/richtext/ParagraphStart.h"
#include "platform/richtext/RtfKeywords.h"
#include "platform/richtext/RtfTokenizer.h"

namespace kv {

using rtf::IsTextChar;
using rtf::IsUnderlineWord;
using rtf::Word;

namespace {

enum class Destination : std::uint8_t { Text, FontTable, ColorTable, Skip };

struct CharState {
    int Font = -1;           // number in the font table; -1 the document's default font
    int HalfPoints = 24;     // Rich Text's default size is 12 points
    int Color = 0;           // index in the colour table; 0 the automatic colour
    // Bold, italic, underline and strike-through as bits of one byte: states
    // are compared for every run of text, and one byte compares at once.
    std::uint8_t Styles = 0;
    bool Has(std::uint8_t style) const { return (Styles & style) != 0; }
    void Set(std::uint8_t style, bool on) {
        Styles = static_cast<std::uint8_t>(on ? Styles | style : Styles & ~style);
    }
    bool operator==(const CharState&) const = default;
};

constexpr std::uint8_t kBold = 1;
constexpr std::uint8_t kItalic = 2;
constexpr std::uint8_t kUnderline = 4;
constexpr std::uint8_t kStrike = 8;

struct GroupState {
    CharState Char;
    Qt::Alignment Align = Qt::AlignLeft;
    Destination Dest = Destination::Text;
    int UnicodeSkip = 1;     // \ucN: fallback bytes that follow each \uN
};

struct FontEntry {
    QByteArray NameBytes;
    bool NameDone = false;
    int Charset = -1;
    int CodePage = 0;
    std::optional<QString> Name;   // decoded on first use
    // The format its runs start from, made with its first run (see FormatOf).
    std::optional<QTextCharFormat> Prototype;
};

// Groups nested deeper than this share their parent's state; their braces still count.
constexpr std::size_t kMaxDepth = 1000;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxHalfPoints = 3276;
// Formats kept for recent character states.
constexpr std::size_t kCachedFormats = 8;

// A run format made for a character state, with the number that stands for
// it in the paragraphs' first formats.
struct CachedFormat {
    CharState State;
    QTextCharFormat Format;
    int Id = 0;
};

// The format each paragraph starts with, followed as the text goes in at
// the document's end: by numbers of the formats made, each turned into the
// document's index of the format once, at the end. The document's first
// paragraph starts in its default format, number 0.
class ParagraphStarts {
public:
    static constexpr int kDefaultFormat = 0;
    // Text at the end of the last paragraph; its paragraph marks open new ones.
    void Text(QStringView text, int id) {
        for (;;) {
            const qsizetype mark = text.indexOf(QChar::ParagraphSeparator);
            if (mark != 0 && !lastHasText_) {
                ids_.back() = id;
                lastHasText_ = true;
            }
            if (mark < 0) return;
            ids_.push_back(id);
            lastHasText_ = false;
            text = text.sliced(mark + 1);
            if (text.isEmpty()) return;
        }
    }
    // count empty paragraphs in the format id.
    void Empty(qsizetype count, int id) {
        ids_.insert(ids_.end(), static_cast<std::size_t>(count), id);
        if (count > 0) lastHasText_ = false;
    }
    // The last paragraph's own format, which an empty one starts with.
    void Mark(int id) {
        if (!lastHasText_) ids_.back() = id;
    }
    int NewId() { return ++lastId_; }
    // The document's index for each paragraph; empty when the paragraphs
    // are not those followed.
    std::vector<int> Indices(const QTextDocument& document) const;

private:
    std::vector<int> ids_{kDefaultFormat};
    bool lastHasText_ = false;
    int lastId_ = kDefaultFormat;
};

// Each number is looked up once, in the first paragraph that starts with it.
std::vector<int> ParagraphStarts::Indices(const QTextDocument& document) const {
    if (ids_.size() != static_cast<std::size_t>(document.blockCount())) return {};
    std::vector<int> first(static_cast<std::size_t>(lastId_) + 1, -1);
    for (std::size_t n = 0; n < ids_.size(); ++n) {
        int& paragraph = first[static_cast<std::size_t>(ids_[n])];
        if (paragraph < 0) paragraph = static_cast<int>(n);
    }
    std::vector<int> index(first.size(), -1);
    for (std::size_t id = 0; id < first.size(); ++id) {
        if (first[id] < 0) continue;
        index[id] = ParagraphStart(document.findBlockByNumber(first[id])).FormatIndex();
    }
    std::vector<int> indices(ids_.size());
    for (std::size_t n = 0; n < ids_.size(); ++n) indices[n] = index[static_cast<std::size_t>(ids_[n])];
    return indices;
}

class Reader {
public:
    Reader(const QByteArray& bytes, QTextDocument& document, ParagraphStarts* starts)
        : tokens_(bytes), cursor_(&document), starts_(starts) {
        // Room for the usual nesting and formats, taken once instead of grown step by step.
        stack_.reserve(16);
        formats_.reserve(kCachedFormats);
    }
    void Run();

private:
    void StartGroup();
    void EndGroup();
    void OnWord(const RtfToken& token);
    void OnTextWord(rtf::Keyword key, const RtfToken& token);
    void OnSymbol(char symbol);
    void OnBytes(QByteArrayView bytes, bool literal);
    bool SkipFallback();
    void AppendUnicode(char16_t c);
    void BeginRun();
    void DecodePending();
    void Flush();
    void EndParagraph();
    void OpenPendingParagraph(bool endsAtOnce = false);
    void InsertPendingBreaks();
    void Finish();
    const CachedFormat& FormatOf(const CharState& state);
    const QTextBlockFormat& BlockFormatOf(Qt::Alignment align);
    void ForgetFormats() {
        if (markAfterText_) Flush();   // text before a mark goes in with the formats it had
        InsertPendingBreaks();         // in the formats they had where they ended
        formats_.clear();
        nextFormat_ = 0;
        ++formatGeneration_;
    }
    void SetParagraphFormats();
    bool LastBlockHasText() const;
    FontEntry* FontOf(int number);
    int CodePageOf(const FontEntry* font) const;

    RtfTokenizer tokens_;
    QTextCursor cursor_;
    ParagraphStarts* starts_;       // followed only when asked for
    CodePageDecoder decoder_;
    std::vector<GroupState> stack_;
    GroupState state_;
    std::size_t excessDepth_ = 0;
    bool finished_ = false;
    bool ignorableNext_ = false;
    int fallbackLeft_ = 0;
    int documentCodePage_ = kDefaultCodePage;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int definingFont_ = -1;
    std::vector<std::optional<QColor>> colors_;
    std::array<int, 3> rgb_{};
    bool rgbSet_ = false;
    QByteArray pendingBytes_;       // text bytes not yet decoded
    QString pendingText_;           // text not yet inserted, in the format pendingChar_
    CharState pendingChar_;
    bool paragraphPending_ = false; // a paragraph ended; the next text opens a new one
    // The paragraph that ended has its text still in pendingText_: when the
    // next one opens in the same formats, its mark joins that text, so that
    // paragraphs of one format go into the document with one call.
    bool markAfterText_ = false;
    bool blockHasText_ = false;     // of the document's last block, without pendingText_
    // Empty paragraphs not yet inserted after the current block, each with
    // its formats: a run of empty paragraphs goes in with one call.
    qsizetype pendingBreaks_ = 0;
    // The alignment and character state the current block was given; none
    // for the document's first block, which holds the default formats.
    std::optional<Qt::Alignment> blockAlign_;
    std::optional<CharState> blockChar_;
    // Formats made for recent character states: a document alternates
    // between a few, and making one anew for each run costs more than the run.
    std::vector<CachedFormat> formats_;
    std::size_t nextFormat_ = 0;
    // The number of each state's format since the tables last changed, for
    // a format made again after it left the cache.
    int formatGeneration_ = 0;
    std::map<std::pair<int, std::array<int, 4>>, int> formatIds_;
    std::optional<QTextCharFormat> plainPrototype_;   // for runs in no font of the table
    // Paragraph formats by alignment, made once: a text may hold millions of paragraphs.
    std::vector<std::pair<Qt::Alignment, QTextBlockFormat>> blockFormats_;
};


void Reader::Run() {
    cursor_.beginEditBlock();
    while (!finished_) {
        const RtfToken token = tokens_.Next();
        switch (token.Type) {
        case RtfToken::Kind::End: Finish(); break;
        case RtfToken::Kind::GroupStart: StartGroup(); break;
        case RtfToken::Kind::GroupEnd: EndGroup(); break;
        case RtfToken::Kind::Word: OnWord(token); break;
        case RtfToken::Kind::Symbol: OnSymbol(token.Symbol); break;
        case RtfToken::Kind::HexByte: {
            const char byte = static_cast<char>(token.Byte);
            OnBytes(QByteArrayView(&byte, 1), false);
            break;
        }
        case RtfToken::Kind::Text: OnBytes(token.Word, true); break;
        }
    }
    cursor_.endEditBlock();
}

void Reader::StartGroup() {
    fallbackLeft_ = 0;
    ignorableNext_ = false;
    if (stack_.size() >= kMaxDepth) {
        ++excessDepth_;
        return;
    }
    stack_.push_back(state_);
}

void Reader::EndGroup() {
    fallbackLeft_ = 0;
    if (excessDepth_ > 0) {
        --excessDepth_;
        return;
    }
    if (stack_.empty()) return;   // a stray closing brace before any group
    if (state_.Dest == Destination::FontTable && definingFont_ >= 0) {
        fonts_[definingFont_].NameDone = true;
    }
    if (stack_.size() == 1) {     // the document's outermost group ends the document
        Finish();
        return;
    }
    state_ = stack_.back();
    stack_.pop_back();
}

bool Reader::SkipFallback() {
    if (fallbackLeft_ <= 0) return false;
    --fallbackLeft_;
    return true;
}

void Reader::OnWord(const RtfToken& token) {
    const bool ignorable = std::exchange(ignorableNext_, false);
    const rtf::Keyword key = rtf::LookUp(token.Word);
    if (key.Kind == Word::Binary) {   // binary data is never text
        tokens_.SkipBytes(token.HasParameter ? token.Parameter : 0);
        return;
    }
    if (state_.Dest == Destination::Skip || SkipFallback()) return;
    // One switch on the word and one on the destination: every control word
    // passes here, and a chain of tests would try each case in turn.
    switch (key.Kind) {
    case Word::FontTable:
        state_.Dest = Destination::FontTable;
        ForgetFormats();
        return;
    case Word::ColorTable:
        state_.Dest = Destination::ColorTable;
        ForgetFormats();
        return;
    case Word::SkippedDestination: state_.Dest = Destination::Skip; return;
    default: break;
    }
    if (ignorable) {
        state_.Dest = Destination::Skip;
        return;
    }
    switch (state_.Dest) {
    case Destination::FontTable:
        if (key.Kind == Word::Font && token.HasParameter) {
            definingFont_ = token.Parameter;
            fonts_[definingFont_] = FontEntry{};
        } else if (definingFont_ >= 0 && token.HasParameter) {
            if (key.Kind == Word::Charset) fonts_[definingFont_].Charset = token.Parameter;
            if (key.Kind == Word::CodePage) fonts_[definingFont_].CodePage = token.Parameter;
        }
        break;
    case Destination::ColorTable:
        if (key.Kind == Word::Red || key.Kind == Word::Green || key.Kind == Word::Blue) {
            const auto component = static_cast<std::size_t>(key.Kind) - static_cast<std::size_t>(Word::Red);
            rgb_[component] = std::clamp(token.Parameter, 0, 255);
            rgbSet_ = true;
        }
        break;
    default: OnTextWord(key, token); break;
    }
}

void Reader::OnTextWord(rtf::Keyword key, const RtfToken& token) {
    const bool hasParameter = token.HasParameter;
    const std::int32_t parameter = token.Parameter;
    const bool on = !hasParameter || parameter != 0;
    CharState& c = state_.Char;
    switch (key.Kind) {
    case Word::Unicode:
        if (!hasParameter) break;
        if (const std::int32_t code = parameter < 0 ? parameter + 65536 : parameter; code > 0 && code <= 0xFFFF) {
            AppendUnicode(static_cast<char16_t>(code));
        }
        fallbackLeft_ = state_.UnicodeSkip;
        break;
    case Word::UnicodeSkip:
        if (hasParameter) state_.UnicodeSkip = std::clamp(parameter, 0, kMaxUnicodeSkip);
        break;
    case Word::AnsiCodePage:
        if (parameter > 0) documentCodePage_ = parameter;
        break;
    case Word::Mac: documentCodePage_ = 10000; break;
    case Word::Pc: documentCodePage_ = 437; break;
    case Word::Pca: documentCodePage_ = 850; break;
    case Word::DefaultFont:
        if (hasParameter) defaultFont_ = parameter;
        break;
    case Word::Plain: c = CharState{}; break;
    case Word::Bold: c.Set(kBold, on); break;
    case Word::Italic: c.Set(kItalic, on); break;
    case Word::Strike: c.Set(kStrike, on); break;
    case Word::UnderlineNone: c.Set(kUnderline, false); break;
    case Word::Font:
        if (hasParameter) c.Font = parameter;
        break;
    case Word::FontSize:
        if (parameter > 0) c.HalfPoints = std::min(parameter, kMaxHalfPoints);
        break;
    case Word::Color:
        if (parameter >= 0) c.Color = parameter;
        break;
    case Word::ParagraphDefaults:
    case Word::AlignLeft: state_.Align = Qt::AlignLeft; break;
    case Word::AlignRight: state_.Align = Qt::AlignRight; break;
    case Word::AlignCentre: state_.Align = Qt::AlignHCenter; break;
    case Word::AlignJustify: state_.Align = Qt::AlignJustify; break;
    case Word::ParagraphEnd: EndParagraph(); break;
    case Word::Special: AppendUnicode(key.Char); break;
    case Word::Unknown:
        if (IsUnderlineWord(token.Word)) c.Set(kUnderline, on);
        break;
    default: break;   // words of the font and colour tables carry nothing in text
    }
}

void Reader::OnSymbol(char symbol) {
    if (symbol == '*') {
        ignorableNext_ = true;
        return;
    }
    ignorableNext_ = false;
    if (state_.Dest == Destination::Skip || SkipFallback()) return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}': OnBytes(QByteArrayView(&symbol, 1), false); break;
    case '~': if (state_.Dest == Destination::Text) AppendUnicode(0x00A0); break;
    case '-': if (state_.Dest == Destination::Text) AppendUnicode(0x00AD); break;
    case '_': if (state_.Dest == Destination::Text) AppendUnicode(0x2011); break;
    case '\n': if (state_.Dest == Destination::Text) EndParagraph(); break;
    default: break;   // \: \| and unknown symbols carry no text
    }
}

// Bytes of text in the current destination. A literal ";" ends a font name or
// a colour; the same byte written as \'3b does not.
void Reader::OnBytes(QByteArrayView bytes, bool literal) {
    ignorableNext_ = false;
    if (state_.Dest == Destination::Skip) return;
    while (!bytes.isEmpty() && fallbackLeft_ > 0) {
        bytes = bytes.sliced(1);
        --fallbackLeft_;
    }
    if (state_.Dest == Destination::FontTable) {
        if (definingFont_ < 0) return;
        // The name goes in up to a literal ";", in one piece: byte by byte
        // its buffer would grow again and again.
        FontEntry& font = fonts_[definingFont_];
        if (font.NameDone) return;
        const qsizetype end = literal ? bytes.indexOf(';') : -1;
        font.NameBytes.append(end < 0 ? bytes : bytes.first(end));
        if (end >= 0) font.NameDone = true;
    } else if (state_.Dest == Destination::ColorTable) {
        for (const char b : bytes) {
            if (!literal || b != ';') continue;
            colors_.push_back(rgbSet_ ? std::optional<QColor>(QColor(rgb_[0], rgb_[1], rgb_[2]))
                                      : std::nullopt);
            rgb_ = {};
            rgbSet_ = false;
        }
    } else {
        BeginRun();
        pendingBytes_.append(bytes);
    }
}

void Reader::BeginRun() {
    OpenPendingParagraph();
    if (state_.Char == pendingChar_) return;
    Flush();
    pendingChar_ = state_.Char;
}

void Reader::AppendUnicode(char16_t c) {
    if (state_.Dest != Destination::Text) return;
    BeginRun();
    DecodePending();
    if (IsTextChar(QChar(c))) pendingText_ += QChar(c);
}

// Text is decoded onto the end of the pending text; characters that must be
// left out, which text mostly lacks, are then taken out of what it added,
// when the decoder says it may hold any.
void Reader::DecodePending() {
    if (pendingBytes_.isEmpty()) return;
    const qsizetype start = pendingText_.size();
    if (decoder_.AppendDecoded(pendingText_, pendingBytes_, CodePageOf(FontOf(pendingChar_.Font)))) {
        const auto firstLeftOut = std::find_if_not(pendingText_.begin() + start, pendingText_.end(), IsTextChar);
        if (firstLeftOut != pendingText_.end()) {
            pendingText_.erase(
                std::remove_if(firstLeftOut, pendingText_.end(), [](QChar c) { return !IsTextChar(c); }),
                pendingText_.end());
        }
    }
    pendingBytes_.resize(0);   // keeps the buffer for the next run
}

// The text may hold paragraph marks, which open blocks in the current
// block's paragraph format with the text's character format.
void Reader::Flush() {
    DecodePending();
    markAfterText_ = false;
    if (pendingText_.isEmpty()) return;
    InsertPendingBreaks();
    const CachedFormat& format = FormatOf(pendingChar_);
    cursor_.insertText(pendingText_, format.Format);
    if (starts_ != nullptr) starts_->Text(pendingText_, format.Id);
    blockHasText_ = pendingText_.back() != QChar::ParagraphSeparator;
    pendingText_.resize(0);
}

bool Reader::LastBlockHasText() const {
    return pendingText_.isEmpty() ? blockHasText_ : pendingText_.back() != QChar::ParagraphSeparator;
}

// A new block takes the alignment and character format in force where it
// opens, which are mostly those where it ends. An empty paragraph that ends
// at once in the formats of the empty one before it waits to go in with the
// others like it: inserting paragraph marks one by one copies and compares
// the character format for each.
void Reader::OpenPendingParagraph(bool endsAtOnce) {
    if (!paragraphPending_) return;
    paragraphPending_ = false;
    if (std::exchange(markAfterText_, false)) {
        if (!endsAtOnce && blockAlign_ == state_.Align && pendingChar_ == state_.Char) {
            pendingText_ += QChar::ParagraphSeparator;
            blockChar_ = state_.Char;
            return;
        }
        Flush();
    }
    if (endsAtOnce && !blockHasText_ && blockAlign_ == state_.Align && blockChar_ == state_.Char) {
        ++pendingBreaks_;
        return;
    }
    InsertPendingBreaks();
    const CachedFormat& format = FormatOf(state_.Char);
    cursor_.insertBlock(BlockFormatOf(state_.Align), format.Format);
    if (starts_ != nullptr) starts_->Empty(1, format.Id);
    blockAlign_ = state_.Align;
    blockChar_ = state_.Char;
    blockHasText_ = false;
}

// The current block is empty and has the formats of the waiting paragraphs:
// they go in as paragraph marks after it, which take its block format and
// the character format given.
void Reader::InsertPendingBreaks() {
    if (pendingBreaks_ == 0) return;
    const CachedFormat& format = FormatOf(*blockChar_);
    cursor_.insertText(QString(pendingBreaks_, QChar::ParagraphSeparator), format.Format);
    if (starts_ != nullptr) starts_->Empty(pendingBreaks_, format.Id);
    pendingBreaks_ = 0;
}

// The paragraph takes the paragraph format in force where it ends; an empty
// paragraph keeps the character format there, which sets its line height.
// Formats are set only where they differ from what the block holds.
void Reader::SetParagraphFormats() {
    if (blockAlign_ == state_.Align && (blockHasText_ || blockChar_ == state_.Char)) return;
    InsertPendingBreaks();
    if (blockAlign_ != state_.Align) {
        QTextBlockFormat block = cursor_.blockFormat();
        block.setAlignment(state_.Align);
        cursor_.setBlockFormat(block);
        blockAlign_ = state_.Align;
    }
    if (!blockHasText_ && blockChar_ != state_.Char) {
        const CachedFormat& format = FormatOf(state_.Char);
        cursor_.setBlockCharFormat(format.Format);
        if (starts_ != nullptr) starts_->Mark(format.Id);
        blockChar_ = state_.Char;
    }
}

void Reader::EndParagraph() {
    if (state_.Dest != Destination::Text) return;
    DecodePending();
    // A paragraph with text that ends in its own alignment needs no more
    // formats: its mark waits to see the formats of the next paragraph.
    if (!paragraphPending_ && !pendingText_.isEmpty() && LastBlockHasText() && blockAlign_ == state_.Align) {
        paragraphPending_ = true;
        markAfterText_ = true;
        return;
    }
    Flush();
    OpenPendingParagraph(true);
    SetParagraphFormats();
    paragraphPending_ = true;
}

// A final paragraph mark closes the last paragraph and opens no empty one.
void Reader::Finish() {
    if (finished_) return;
    finished_ = true;
    Flush();
    if (!paragraphPending_) SetParagraphFormats();
    InsertPendingBreaks();
}

FontEntry* Reader::FontOf(int number) {
    auto found = fonts_.find(number < 0 ? defaultFont_ : number);
    if (found == fonts_.end()) found = fonts_.find(defaultFont_);
    return found == fonts_.end() ? nullptr : &found->second;
}

int Reader::CodePageOf(const FontEntry* font) const {
    if (font != nullptr) {
        if (font->CodePage > 0) return font->CodePage;
        if (const int fromCharset = CodePageOfCharset(font->Charset)) return fromCharset;
    }
    return documentCodePage_;
}

// A format with every property a run's format sets, in the order FormatOf
// sets them: a copy takes its values in place, with one allocation where
// setting the properties one by one on an empty format takes several.
QTextCharFormat MakePrototype(const QString* family) {
    QTextCharFormat format;
    if (family != nullptr) format.setFontFamilies(QStringList{*family});
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    return format;
}

const CachedFormat& Reader::FormatOf(const CharState& state) {
    for (const CachedFormat& cached : formats_) {
        if (cached.State == state) return cached;
    }
    QTextCharFormat format;
    if (FontEntry* font = FontOf(state.Font)) {
        if (!font->Name) font->Name = decoder_.Decode(font->NameBytes, CodePageOf(font)).trimmed();
        if (!font->Prototype) font->Prototype = MakePrototype(font->Name->isEmpty() ? nullptr : &*font->Name);
        format = *font->Prototype;
    } else {
        if (!plainPrototype_) plainPrototype_ = MakePrototype(nullptr);
        format = *plainPrototype_;
    }
    format.setFontPointSize(state.HalfPoints / 2.0);
    format.setFontWeight(state.Has(kBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.Has(kItalic));
    format.setFontUnderline(state.Has(kUnderline));
    format.setFontStrikeOut(state.Has(kStrike));
    const std::size_t color = static_cast<std::size_t>(state.Color);
    if (color < colors_.size() && colors_[color]) format.setForeground(*colors_[color]);
    int id = ParagraphStarts::kDefaultFormat;
    if (starts_ != nullptr) {
        const auto key = std::make_pair(formatGeneration_, std::array<int, 4>{state.Font, state.HalfPoints, state.Color,
                                                                              state.Styles});
        const auto found = formatIds_.find(key);
        id = found != formatIds_.end() ? found->second : formatIds_.emplace(key, starts_->NewId()).first->second;
    }
    // A font or colour table forgets the formats; a state's format does not
    // change otherwise.
    if (formats_.size() < kCachedFormats) return formats_.emplace_back(CachedFormat{state, format, id});
    CachedFormat& slot = formats_[nextFormat_];
    nextFormat_ = (nextFormat_ + 1) % kCachedFormats;
    slot = {state, format, id};
    return slot;
}

const QTextBlockFormat& Reader::BlockFormatOf(Qt::Alignment align) {
    for (const auto& [cached, format] : blockFormats_) {
        if (cached == align) return format;
    }
    QTextBlockFormat format;
    format.setAlignment(align);
    return blockFormats_.emplace_back(align, format).second;
}

// Whether the document is as it was made: empty, unchanged, with no undo
// steps and only the formats a new document has. Clearing makes its frame and
// formats anew, which costs more than reading a short text; a document that
// ever held other formats (an indented paragraph, a picture, a frame or a
// table) is cleared. Its frames are not asked for: that would make the root
// frame of a new document, and an empty document holds no other frame.
bool IsUntouched(const QTextDocument& document) {
    static const qsizetype newDocumentFormats = QTextDocument().allFormats().size();
    return document.isEmpty() && !document.isModified() && !document.isUndoAvailable() &&
           !document.isRedoAvailable() && document.allFormats().size() == newDocumentFormats;
}

}  // namespace

bool IsRichText(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

void ReadRichText(const QByteArray& bytes, QTextDocument& document, std::vector<int>* firstFormats) {
    const bool untouched = IsUntouched(document);
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    if (!untouched) document.clear();
    std::optional<ParagraphStarts> starts;
    if (firstFormats != nullptr) starts.emplace();
    Reader(bytes, document, starts ? &*starts : nullptr).Run();
    if (firstFormats != nullptr) *firstFormats = starts->Indices(document);
    document.setUndoRedoEnabled(undo);
}

void LoadDocumentBytes(const QByteArray& bytes, QTextDocument& document, std::vector<int>* firstFormats) {
    if (IsRichText(bytes)) {
        ReadRichText(bytes, document, firstFormats);
        return;
    }
    QString text = DecodeText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    document.setPlainText(text);
    // Plain text is all in the format of the first paragraph's mark.
    if (firstFormats != nullptr) {
        firstFormats->assign(static_cast<std::size_t>(document.blockCount()), document.begin().charFormatIndex());
    }
}

}  // namespace kv
