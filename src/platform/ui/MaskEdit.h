// An edit with an input mask written as "mask;save literals;blank", for
// example "#99999,999;1; ". Literals stay in the text, empty positions show
// the blank character, the text always has the mask's length, and typing
// overwrites. A typed character goes to the position at the cursor or is
// refused there: it is never moved on to a later position that would take it
// (a "1" typed on the fixed "0" of "\0,999999", a seventh digit typed on the
// separator of "#99999,999"). The one exception is a field of fixed length,
// one whose last position is required (0, L, A, C): once it is typed full,
// the next character goes on past the literals that follow it, so that
// 28021900 typed into "!90/90/0000" reads 28/02/1900. Typing a literal passes
// over it: the literal at the cursor, or the next literal when the input at
// the cursor cannot take the character (the separator typed in the integer
// part). Where the mask has a date or time separator, any character commonly
// typed for one passes over it (28.02.1900 and 28-02-1900 as well, 9.30 for
// 9:30).
// Mask characters: 0 digit, 9 digit or blank, # digit, sign or blank, L/l
// letter, A/a letter or digit, C/c any character (capitals: required, which
// is not checked), \ next character literal, > upper case, < lower case, <>
// no case change, ! pad short subfields on the left, _ a literal blank, : and
// / the time and date separators; anything else is a literal.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/TextControls.h"

namespace kv {

// A parsed edit mask; the text routines work without a widget.
class EditMaskFormat {
public:
    EditMaskFormat() = default;
    explicit EditMaskFormat(const QString& editMask);

    bool Empty() const { return slots_.empty(); }
    int Length() const { return static_cast<int>(slots_.size()); }
    bool SaveLiterals() const { return saveLiterals_; }
    QChar Blank() const { return blank_; }
    bool IsLiteral(int pos) const { return slots_.at(static_cast<std::size_t>(pos)).literal; }
    // The character as it may stand at pos (case applied), or a null QChar.
    QChar Accept(int pos, QChar c) const;
    // All literals and blanks.
    QString BlankText() const;
    // A value placed into the mask: the parts between the literals go to the
    // subfields between the mask's literals, padded or cut to their length.
    // Characters are not checked (typing is): code may write a sign
    // anywhere. A number placed into a number mask (see RoundedToDecimals)
    // is never cut, it shows the number it is at the mask's decimals:
    // - with more decimals than the mask holds it is rounded to them, half
    //   away from zero: 9.48683 in "#99999.999" is 9.487;
    // - written with an exponent, it is written out in fixed notation and
    //   rounded so: 5.421E-17 is 0.000, 1.5E3 is 1500.000;
    // - a zero that is rounding noise shows no minus sign;
    // - one whose integer part, with its sign, needs more places than the
    //   mask has before its separator does not fit: tooBig, and the text is
    //   the mask's blanks.
    struct Placement {
        QString text;
        bool tooBig = false;
    };
    Placement Place(const QString& value) const;
    // The text of Place.
    QString Format(const QString& value) const { return Place(value).text; }
    // The value rounded half away from zero to the decimals of a number
    // mask: one whose last literal is its only decimal point or comma, with
    // only digit positions after it. Any other mask or value, or a number
    // with no more decimals than the mask holds, is returned as it is.
    QString RoundedToDecimals(const QString& value) const;
    // The text without literals when the mask does not save them.
    QString Value(const QString& text) const;
    // Next and previous input positions (Length() / -1 when there is none).
    int NextInput(int pos) const;
    int PreviousInput(int pos) const;
    // Where typing c at pos goes on when c is a literal it passes over (the
    // position after that literal), or -1.
    int PassLiteral(int pos, QChar c) const;
    // The input after the literals at pos when they close a field of fixed
    // length, where a character typed on them goes; -1 otherwise.
    int ContinueAfterField(int pos) const;
    // What the user typed into text, read as one text: the input before pos,
    // the typed characters, and the input after them, without the blanks of
    // empty positions; literals stay where input follows them ("99999" typed
    // on the separator of "999999.   " reads "99999999999").
    QString AsTyped(const QString& text, int pos, const QString& typed) const;

private:
    enum class Separator : std::uint8_t { None, Date, Time };
    struct Slot {
        bool literal = false;
        QChar ch;          // the literal, or the mask character
        int caseMode = 0;  // 1 upper, -1 lower
        Separator separator = Separator::None;
    };
    // Whether typing c passes over the literal at pos.
    bool LiteralTakes(int pos, QChar c) const;
    // A number mask's separator position, or -1 for any other mask.
    int NumberSeparatorAt() const;
    // The value, a number text, made to fit a number mask (see Place); a
    // null text when it does not fit; the value itself when it is no number.
    QString NumberForMask(const QString& value, int separator, bool& tooBig) const;
    // The subfield placement of Format.
    QString PlaceParts(const QString& value) const;
    std::vector<Slot> slots_;
    bool saveLiterals_ = true;
    bool padLeft_ = false;
    QChar blank_ = u'_';
};

class HintBox;

class MaskEdit : public Edit {
    Q_OBJECT
public:
    explicit MaskEdit(QWidget* parent = nullptr);

    QString EditMask() const { return editMask_; }
    // A new mask reformats the current text into it; "" removes the mask.
    void SetEditMask(const QString& mask);
    // With literals saved, the text as shown; otherwise without the literals.
    QString Text() const;
    // Places the text into the mask (EditMaskFormat::Place). A number too
    // big for a number mask leaves the field empty and without its mask,
    // and is told (TellNumberTooBigForField).
    void SetText(const QString& text);
    bool IsMasked() const { return !format_.Empty(); }
    // Whether the field holds no digit: left empty for a number too big for
    // it (or blank), nothing typed into it since.
    bool HoldsNoDigit() const;

    // Fires after a typed or pasted text was refused (the text and the
    // selection stay as they were), with the text as typed: the field's
    // input with the refused keys or pasted text where they were typed
    // (EditMaskFormat::AsTyped), so that a message can name the number the
    // user meant rather than the one character the mask could not take.
    // Keys refused one after another at the same place count as typed
    // together: eleven nines typed into five places name all eleven.
    std::function<void(QObject* Sender, const QString& AsTyped)> OnRefuse;

    // Shows `text` in a small box under the field without taking the focus
    // or stopping the typing (a refused key is told there, not in a message
    // box that would swallow the keys typed after it). The box goes when
    // the field loses the focus, is hidden, takes a key, or after a few
    // seconds.
    void ShowHint(const QString& text);
    // The text of the hint box while it shows, otherwise empty.
    QString ShownHint() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void TypeText(const QString& typed);
    void Refuse(const QString& before, int start, const QString& typed);
    void BlankRange(QString& text, int from, int to) const;
    void Apply(const QString& text, int cursor);
    void HideHint();

    QString editMask_;
    EditMaskFormat format_;
    // The keys refused in a row: where they were typed and on what text.
    QString refusedText_, refusedTyped_;
    int refusedAt_ = -1;
    HintBox* hint_ = nullptr;
};

}  // namespace kv
