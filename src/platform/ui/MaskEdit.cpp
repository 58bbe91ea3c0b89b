#include "platform/ui/MaskEdit.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/base/FormatSettings.h"
#include "platform/base/NumberTooBig.h"

namespace kv {

// ---------------------------------------------------------------- EditMaskFormat

EditMaskFormat::EditMaskFormat(const QString& editMask) {
    QString mask = editMask;
    // Up to two trailing fields: the save-literals flag and the blank character.
    const qsizetype last = mask.lastIndexOf(u';');
    if (last >= 0 && last == mask.size() - 2) {
        blank_ = mask.at(last + 1);
        mask.truncate(last);
        const qsizetype save = mask.lastIndexOf(u';');
        if (save >= 0 && save == mask.size() - 2) {
            saveLiterals_ = mask.at(save + 1) != u'0';
            mask.truncate(save);
        }
    }
    int caseMode = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'>') { caseMode = 1; continue; }
        if (c == u'<') {
            if (i + 1 < mask.size() && mask.at(i + 1) == u'>') { caseMode = 0; ++i; } else { caseMode = -1; }
            continue;
        }
        if (c == u'!') { padLeft_ = true; continue; }
        Slot slot;
        slot.caseMode = caseMode;
        if (c == u'\\' && i + 1 < mask.size()) {
            slot.literal = true;
            slot.ch = mask.at(++i);
        } else if (QStringLiteral("09#LlAaCc").contains(c)) {
            slot.ch = c;
        } else {
            slot.literal = true;
            slot.separator = c == u':' ? Separator::Time : c == u'/' ? Separator::Date : Separator::None;
            slot.ch = c == u'_' ? QChar(u' ') : c == u':' ? FormatSettings.TimeSeparator
                                                  : c == u'/' ? FormatSettings.DateSeparator : c;
        }
        slots_.push_back(slot);
    }
}

QChar EditMaskFormat::Accept(int pos, QChar c) const {
    const Slot& s = slots_.at(static_cast<std::size_t>(pos));
    if (s.literal) return c == s.ch ? c : QChar();
    if (s.caseMode > 0) c = c.toUpper();
    if (s.caseMode < 0) c = c.toLower();
    switch (s.ch.unicode()) {
    case u'0': case u'9': return c.isDigit() ? c : QChar();
    case u'#': return c.isDigit() || c == u'+' || c == u'-' ? c : QChar();
    case u'L': case u'l': return c.isLetter() ? c : QChar();
    case u'A': case u'a': return c.isLetterOrNumber() ? c : QChar();
    default: return c.isPrint() ? c : QChar();
    }
}

QString EditMaskFormat::BlankText() const {
    QString text;
    for (const Slot& s : slots_) text += s.literal ? s.ch : blank_;
    return text;
}

int EditMaskFormat::NumberSeparatorAt() const {
    // The separator is the mask's last literal and its only point or comma
    // (a date written with points has two); literals before it, such as the
    // fixed "0" of "\0.999999", belong to the integer part.
    const auto isSeparator = [](QChar c) { return c == u'.' || c == u','; };
    int separator = -1, separators = 0;
    for (int i = 0; i < Length(); ++i) {
        if (!IsLiteral(i)) continue;
        separator = i;
        if (isSeparator(slots_[static_cast<std::size_t>(i)].ch)) ++separators;
    }
    if (separator <= 0 || separator == Length() - 1 || separators != 1) return -1;
    if (!isSeparator(slots_[static_cast<std::size_t>(separator)].ch)) return -1;
    for (int i = separator + 1; i < Length(); ++i) {
        const QChar m = slots_[static_cast<std::size_t>(i)].ch;
        if (m != u'0' && m != u'9') return -1;
    }
    return separator;
}

QString EditMaskFormat::RoundedToDecimals(const QString& value) const {
    const int separator = NumberSeparatorAt();
    if (separator < 0) return value;
    const QChar sep = slots_[static_cast<std::size_t>(separator)].ch;
    const int decimals = Length() - separator - 1;
    const qsizetype at = value.indexOf(sep);
    if (at < 0) return value;
    QString integer = value.left(at);
    QString fraction = value.mid(at + 1);
    while (fraction.endsWith(u' ')) fraction.chop(1);
    if (fraction.size() <= decimals) return value;
    for (QChar c : fraction)
        if (!c.isDigit()) return value;
    // The integer part: blanks, a sign, blanks, then its digits.
    qsizetype firstDigit = integer.size();
    while (firstDigit > 0 && integer.at(firstDigit - 1).isDigit()) --firstDigit;
    for (qsizetype i = 0; i < firstDigit; ++i) {
        const QChar c = integer.at(i);
        if (c != u' ' && c != u'+' && c != u'-') return value;
    }
    QString digits = integer.mid(firstDigit) + fraction.left(decimals);
    if (fraction.at(decimals) >= u'5') {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits.at(i) == u'9'; --i) digits[i] = u'0';
        if (i >= 0) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        } else {
            digits.prepend(u'1');
            // The carry takes a blank in front, so that the number keeps its place.
            if (firstDigit > 0 && integer.at(0) == u' ') integer.remove(0, 1), --firstDigit;
        }
    }
    return integer.left(firstDigit) + digits.left(digits.size() - decimals) + sep + digits.right(decimals);
}

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number 0.digits × 10^point written out with `decimals` fraction
// digits, rounded half away from zero, its whole digits without leading
// zeros ("0" for none). False when they are more than `maxWhole`.
bool FixedDigits(QString digits, long point, int decimals, int maxWhole, QString& whole, QString& fraction) {
    while (!digits.isEmpty() && digits.at(0) == u'0') digits.remove(0, 1), --point;
    whole = QStringLiteral("0");
    fraction = QString(decimals, u'0');
    // Zero, or too small to reach the last decimal even when rounded up.
    if (digits.isEmpty() || point < -static_cast<long>(decimals)) return true;
    if (point > maxWhole) return false;
    const qsizetype wholeDigits = point > 0 ? static_cast<qsizetype>(point) : 0;
    const QString rest = point >= 0 ? digits.mid(wholeDigits) : QString(static_cast<qsizetype>(-point), u'0') + digits;
    QString all = digits.left(wholeDigits).leftJustified(wholeDigits, u'0') +
                  rest.left(decimals).leftJustified(decimals, u'0');
    if (rest.size() > decimals && rest.at(decimals) >= u'5') {
        qsizetype i = all.size() - 1;
        for (; i >= 0 && all.at(i) == u'9'; --i) all[i] = u'0';
        if (i >= 0)
            all[i] = QChar(all.at(i).unicode() + 1);
        else
            all.prepend(u'1');
    }
    fraction = all.right(decimals);
    whole = all.left(all.size() - decimals);
    while (whole.size() > 1 && whole.at(0) == u'0') whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    return whole.size() <= maxWhole;
}

}  // namespace

QString EditMaskFormat::NumberForMask(const QString& value, int separator, bool& tooBig) const {
    tooBig = false;
    const QChar sep = slots_[static_cast<std::size_t>(separator)].ch;
    const int decimals = Length() - separator - 1;
    // A number text: blanks, a sign, blanks, digits, blanks, the separator
    // and digits, an exponent, blanks.
    const qsizetype n = value.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] { while (i < n && value.at(i) == u' ') ++i; };
    skipBlanks();
    bool negative = false;
    if (i < n && (value.at(i) == u'-' || value.at(i) == u'+')) negative = value.at(i++) == u'-';
    skipBlanks();
    const QString head = value.left(i);
    QString whole, fraction;
    while (i < n && IsAsciiDigit(value.at(i))) whole += value.at(i++);
    skipBlanks();
    bool hasSeparator = false;
    if (i < n && value.at(i) == sep) {
        hasSeparator = true;
        ++i;
        while (i < n && IsAsciiDigit(value.at(i))) fraction += value.at(i++);
    }
    if (whole.isEmpty() && fraction.isEmpty()) return value;
    bool hasExponent = false;
    long exponent = 0;
    if (i < n && (value.at(i) == u'E' || value.at(i) == u'e')) {
        qsizetype j = i + 1;
        bool exponentNegative = false;
        if (j < n && (value.at(j) == u'-' || value.at(j) == u'+')) exponentNegative = value.at(j++) == u'-';
        const qsizetype digitsAt = j;
        while (j < n && IsAsciiDigit(value.at(j))) {
            exponent = std::min(exponent * 10 + (value.at(j).unicode() - u'0'), 100000L);
            ++j;
        }
        if (j == digitsAt) return value;
        if (exponentNegative) exponent = -exponent;
        hasExponent = true;
        i = j;
    }
    skipBlanks();
    if (i != n) return value;   // no number: placed as it stands

    // The places before the separator are input places, or literals alone
    // (the fixed "0" of "\0.999999"); a mask that mixes both places a
    // number as it always did.
    int inputs = 0, literals = 0;
    for (int k = 0; k < separator; ++k) ++(IsLiteral(k) ? literals : inputs);
    if (inputs > 0 && literals > 0) return RoundedToDecimals(value);

    QString number;
    if (hasExponent) {
        QString w, f;
        if (!FixedDigits(whole + fraction, static_cast<long>(whole.size()) + exponent, decimals, separator, w, f)) {
            tooBig = true;
            return QString();
        }
        number = (negative ? QStringLiteral("-") : QString()) + w + sep + f;
    } else {
        // As written, without blanks inside it, rounded to the decimals.
        number = RoundedToDecimals(head + whole + (hasSeparator ? QString(sep) + fraction : QString()));
    }
    // A zero that is rounding noise shows no sign.
    if (std::none_of(number.begin(), number.end(), [](QChar c) { return IsAsciiDigit(c) && c != u'0'; }))
        number.remove(u'-').remove(u'+');

    const qsizetype at = number.indexOf(sep);
    QString integer = at < 0 ? number : number.left(at);
    const QString rest = at < 0 ? QString() : number.mid(at);
    if (inputs == 0) {
        // Literal places alone show a whole part of zero, and no sign.
        if (std::any_of(integer.begin(), integer.end(), [](QChar c) { return c != u' ' && c != u'0'; })) {
            tooBig = true;
            return QString();
        }
        return QStringLiteral("0") + rest;
    }
    if (integer.size() > inputs) {
        // Blanks and leading zeros give way before the number is too big.
        const bool minus = integer.contains(u'-');
        QString digits = integer;
        digits.remove(u' ').remove(u'-').remove(u'+');
        while (digits.size() > 1 && digits.at(0) == u'0') digits.remove(0, 1);
        integer = (minus ? QStringLiteral("-") : QString()) + digits;
        if (integer.size() > inputs) {
            tooBig = true;
            return QString();
        }
    }
    return integer + rest;
}

EditMaskFormat::Placement EditMaskFormat::Place(const QString& value) const {
    const int separator = NumberSeparatorAt();
    if (separator < 0) return {PlaceParts(value), false};
    bool tooBig = false;
    const QString number = NumberForMask(value, separator, tooBig);
    if (tooBig) return {BlankText(), true};
    return {PlaceParts(number), false};
}

QString EditMaskFormat::PlaceParts(const QString& value) const {
    QString text = BlankText();
    qsizetype offset = 0;   // next unread character of value
    int pos = 0;
    const int n = Length();
    while (pos < n) {
        // the subfield [pos, end) up to the next literal
        int end = pos;
        while (end < n && !slots_[static_cast<std::size_t>(end)].literal) ++end;
        qsizetype stop = value.size();
        if (end < n) {
            const qsizetype found = value.indexOf(slots_[static_cast<std::size_t>(end)].ch, offset);
            if (found >= 0) stop = found;
        }
        QString part = value.mid(offset, stop - offset);
        const int width = end - pos;
        if (part.size() > width) part = padLeft_ ? part.right(width) : part.left(width);
        const int start = padLeft_ ? pos + width - static_cast<int>(part.size()) : pos;
        // Code may place any character; only typing is checked against the mask.
        for (qsizetype k = 0; k < part.size(); ++k) {
            const QChar accepted = Accept(start + static_cast<int>(k), part.at(k));
            text[start + k] = accepted.isNull() ? part.at(k) : accepted;
        }
        offset = stop < value.size() ? stop + 1 : stop;
        pos = end + 1;   // past the literal
    }
    return text;
}

QString EditMaskFormat::Value(const QString& text) const {
    if (saveLiterals_) return text;
    QString value;
    for (int i = 0; i < Length() && i < text.size(); ++i) {
        if (!slots_[static_cast<std::size_t>(i)].literal) value += text.at(i) == blank_ ? QChar(u' ') : text.at(i);
    }
    return value;
}

int EditMaskFormat::NextInput(int pos) const {
    while (pos < Length() && IsLiteral(pos)) ++pos;
    return pos;
}

int EditMaskFormat::PreviousInput(int pos) const {
    while (pos >= 0 && IsLiteral(pos)) --pos;
    return pos;
}

bool EditMaskFormat::LiteralTakes(int pos, QChar c) const {
    const Slot& s = slots_.at(static_cast<std::size_t>(pos));
    if (c == s.ch) return true;
    switch (s.separator) {
    case Separator::Date: return c == u'.' || c == u'/' || c == u'-';
    case Separator::Time: return c == u':' || c == u'.';
    case Separator::None: return false;
    }
    return false;
}

int EditMaskFormat::PassLiteral(int pos, QChar c) const {
    if (pos < 0 || pos >= Length()) return -1;
    if (IsLiteral(pos)) {
        // one of the literals that stand together at the cursor ("0," of "\0,999999")
        for (int p = pos; p < Length() && IsLiteral(p); ++p)
            if (LiteralTakes(p, c)) return p + 1;
        return -1;
    }
    if (!Accept(pos, c).isNull()) return -1;
    int literal = pos;
    while (literal < Length() && !IsLiteral(literal)) ++literal;
    if (literal < Length() && LiteralTakes(literal, c)) return literal + 1;
    return -1;
}

int EditMaskFormat::ContinueAfterField(int pos) const {
    if (pos <= 0 || pos >= Length() || !IsLiteral(pos) || IsLiteral(pos - 1)) return -1;
    // A field of optional places ("99999" of a number) has no fixed length: a
    // character past it is one too many, not the start of the next field.
    const QChar last = slots_[static_cast<std::size_t>(pos - 1)].ch;
    if (last != u'0' && last != u'L' && last != u'A' && last != u'C') return -1;
    const int next = NextInput(pos);
    return next < Length() ? next : -1;
}

QString EditMaskFormat::AsTyped(const QString& text, int pos, const QString& typed) const {
    // The input of [from, to): typed characters and the literals between them.
    const auto input = [this, &text](int from, int to) {
        QString out;
        for (int i = std::max(0, from); i < to && i < text.size(); ++i) {
            const bool literal = i < Length() && IsLiteral(i);
            if (literal || text.at(i) != blank_) out += text.at(i);
        }
        return out;
    };
    // After the typed text only up to the last input character: a separator
    // with an empty fraction behind it is no part of what was typed.
    int last = -1;
    for (int i = std::max(0, pos); i < text.size(); ++i)
        if (!(i < Length() && IsLiteral(i)) && text.at(i) != blank_) last = i;
    return input(0, pos) + typed + input(pos, last + 1);
}

// ---------------------------------------------------------------- MaskEdit

MaskEdit::MaskEdit(QWidget* parent) : Edit(parent) {}

void MaskEdit::SetEditMask(const QString& mask) {
    const QString value = Text();
    editMask_ = mask;
    format_ = EditMaskFormat(mask);
    setMaxLength(format_.Empty() ? 32767 : format_.Length());
    SetText(value);
}

QString MaskEdit::Text() const {
    return format_.Empty() ? text() : format_.Value(text());
}

void MaskEdit::SetText(const QString& value) {
    if (format_.Empty()) {
        setText(value);
        return;
    }
    const EditMaskFormat::Placement placed = format_.Place(value);
    if (!placed.tooBig) {
        setText(placed.text);
        return;
    }
    // A number the field cannot hold is never shown cut, as another number:
    // the field is left empty, without its mask as a computed field that
    // holds no value, and the user is told.
    editMask_.clear();
    format_ = EditMaskFormat();
    setMaxLength(32767);
    setText(QString());
    TellNumberTooBigForField();
}

bool MaskEdit::HoldsNoDigit() const {
    const QString shown = Text();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

void MaskEdit::Apply(const QString& text, int cursor) {
    setText(text);
    setCursorPosition(cursor);
}

void MaskEdit::BlankRange(QString& text, int from, int to) const {
    for (int i = std::max(0, from); i < to && i < format_.Length(); ++i) {
        if (!format_.IsLiteral(i)) text[i] = format_.Blank();
    }
}

void MaskEdit::TypeText(const QString& typed) {
    QString text = this->text();
    int pos = cursorPosition();
    if (hasSelectedText()) {
        pos = selectionStart();
        BlankRange(text, pos, pos + static_cast<int>(selectedText().size()));
    }
    const QString before = text;
    const int start = pos;
    for (QChar c : typed) {
        const int past = format_.PassLiteral(pos, c);
        if (past >= 0) {
            pos = past;
            continue;
        }
        // After a field of fixed length typed full, the next field goes on.
        if (const int next = format_.ContinueAfterField(pos); next >= 0) pos = next;
        // The character goes here or nowhere: a literal at the cursor, the
        // end of the field or an input that cannot take it refuses it.
        const QChar accepted =
            pos < format_.Length() && !format_.IsLiteral(pos) ? format_.Accept(pos, c) : QChar();
        if (accepted.isNull()) return Refuse(before, start, typed);
        text[pos] = accepted;
        ++pos;
    }
    HideHint();
    Apply(text, std::min(pos, format_.Length()));
}

void MaskEdit::Refuse(const QString& before, int start, const QString& typed) {
    QApplication::beep();
    if (before == refusedText_ && start == refusedAt_) {
        refusedTyped_ += typed;
    } else {
        refusedText_ = before;
        refusedAt_ = start;
        refusedTyped_ = typed;
    }
    if (OnRefuse) OnRefuse(this, format_.AsTyped(before, start, refusedTyped_));
}

// A tool tip of our own: it stays while the user types on, where the
// standard one goes at the next key.
class HintBox : public QLabel {
public:
    explicit HintBox(QWidget* field) : QLabel(field, Qt::ToolTip | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("InputHint"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(3);
        timer_.setSingleShot(true);
        timer_.setInterval(5000);
        QObject::connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    }
    void ShowAt(const QString& text, QPoint globalPos) {
        setText(text);
        adjustSize();
        move(globalPos);
        show();
        timer_.start();
    }

private:
    QTimer timer_;
};

void MaskEdit::ShowHint(const QString& text) {
    if (!hint_) hint_ = new HintBox(this);
    hint_->ShowAt(text, mapToGlobal(QPoint(0, height() + 2)));
}

QString MaskEdit::ShownHint() const { return hint_ && hint_->isVisible() ? hint_->text() : QString(); }

void MaskEdit::HideHint() {
    if (hint_) hint_->hide();
}

void MaskEdit::focusOutEvent(QFocusEvent* event) {
    HideHint();
    refusedAt_ = -1;
    Edit::focusOutEvent(event);
}

void MaskEdit::hideEvent(QHideEvent* event) {
    HideHint();
    Edit::hideEvent(event);
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
    if (format_.Empty() || isReadOnly()) return Edit::keyPressEvent(event);
    // the key events of the control first; a key set to 0 is swallowed
    bool handled = false;
    detail::DispatchKeyPress(this, OnKeyDown, OnKeyPress, event, [this, &handled](QKeyEvent* k) {
        handled = true;
        QString text = this->text();
        const int cursor = cursorPosition();
        if (k->matches(QKeySequence::Paste)) {
            TypeText(QApplication::clipboard()->text());
        } else if (k->matches(QKeySequence::Cut)) {
            QApplication::clipboard()->setText(selectedText());
            const int from = selectionStart();
            BlankRange(text, from, from + static_cast<int>(selectedText().size()));
            Apply(text, from);
        } else if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
            if (hasSelectedText()) {
                const int from = selectionStart();
                BlankRange(text, from, from + static_cast<int>(selectedText().size()));
                Apply(text, from);
            } else if (k->key() == Qt::Key_Backspace) {
                const int p = format_.PreviousInput(cursor - 1);
                if (p >= 0) BlankRange(text, p, p + 1), Apply(text, p);
            } else {
                const int p = format_.NextInput(cursor);
                if (p < format_.Length()) BlankRange(text, p, p + 1), Apply(text, cursor);
            }
        } else if (!k->text().isEmpty() && k->text().at(0).isPrint() &&
                   !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            TypeText(k->text());
        } else {
            handled = false;
            QLineEdit::keyPressEvent(k);   // navigation and shortcuts
        }
        if (handled) k->accept();
    });
}

}  // namespace kv
