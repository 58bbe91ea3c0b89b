// The text dialogs: one line of text at a position, turned by its own angle
// (TextObjectDialog, record TTextzeile), and a text field of up to 21 lines
// (TextFieldObjectDialog, record TTextfeld). In place of colour buttons they have a font
// button whose dialog sets the colour, face, size and style of the text.
#pragma once
#include <cstdint>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

// The record layer and the font button of both text dialogs.
template <class R>
class TTextDialogOf : public TObjectDialog2D {
public:
    Button* Btn_Col1 = nullptr;   // "&Font"
    FontDialog* FontDialog1 = nullptr;

    void Btn_Col1Click(QObject* Sender);

protected:
    TTextDialogOf(QWidget* parent, const char* formName, const QString& caption, const QString& kindCode,
                  const QString& namePrefix, const QString& countCaption);

    // The record being created or edited.
    R& Record();
    void BindKind(std::vector<R>& live, std::int32_t& lastIndex, int kind);
    // The control that shows the text in the record's font.
    virtual QWidget* TextControl() = 0;
    // The record's colour, face and style (not its size) on the text control.
    void ShowRecordFont();

    std::int32_t& KindLastIndex() override { return *lastIndex_; }
    void BeginNewRecord() override;
    void DropNewRecord() override;
    void TakeEditCopy() override { copy_ = Record(); }
    void RestoreEditCopy() override { Record() = copy_; }
    bool RecordLocked() override { return false; }
    TColor PenColor() override { return Record().Color; }
    void SetPenColor(TColor colour) override { Record().Color = colour; }
    // Texts have no pen of their own.
    void PenOfRecord(std::uint8_t& style, std::uint8_t& width) override {
        style = 0;
        width = 1;
    }
    void SetPenOfRecord(std::uint8_t, std::uint8_t) override {}
    bool HasEditLock() const override { return false; }
    bool KeepsOldTexts() const override { return false; }

private:
    std::vector<R>* live_ = nullptr;
    std::int32_t* lastIndex_ = nullptr;
    int kind_ = 0;
    R copy_{};
};

class TextObjectDialog : public TTextDialogOf<TTextzeile> {
public:
    explicit TextObjectDialog(QWidget* parent = nullptr);
    // Position x ; y and the self-rotation angle.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_Dreh = nullptr;
    Edit* Ed_Text = nullptr;

protected:
    QWidget* TextControl() override;
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
    bool EnterMovesFocus() const override { return false; }

private:
    // Enter moves on through Ed_A, Ed_B, Ed_Text and Ed_Dreh, and back to Ed_A.
    void EnterKeyDown(QObject* Sender, std::uint16_t& Key);
};
inline constinit TextObjectDialog* gTextObjectDialog = nullptr;

class TextFieldObjectDialog : public TTextDialogOf<TTextfeld> {
public:
    explicit TextFieldObjectDialog(QWidget* parent = nullptr);
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;
    Memo* Memo_Text = nullptr;
    Button* Btn_Loeschen = nullptr;   // "&Delete": empties the memo

    void Btn_LoeschenClick(QObject* Sender);

protected:
    void FormCreate() override;
    QWidget* TextControl() override;
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
};
inline constinit TextFieldObjectDialog* gTextFieldObjectDialog = nullptr;

}  // namespace kv
