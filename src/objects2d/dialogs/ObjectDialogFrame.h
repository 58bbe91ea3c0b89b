// The frame every object dialog of the plane construction shares: the modal
// life cycle in create or edit mode, the defining number edits with their
// masks and keys, the colour buttons and panels, the style boxes, the
// display group with the counts and the object's short name, OK, Cancel,
// the menu and the result flags the graph window reads afterwards.
//
// Create mode takes the spare record behind the kind's last object when the
// dialog is created and appends the object's name to ObjectNames on OK;
// Cancel drops the record again. Edit mode (ObjectEditMode 1) works on the
// record at LastIndex<KIND> in place and puts back a copy on Cancel. Colour
// and style choices go into the record at once; the defining values only
// when OK accepts them.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

inline constexpr int kObjectDialogHelpContext = 1990;

// What the options group of a dialog holds besides the pen colour.
struct ObjectDialogOptions {
    bool PenStyleBox = false;     // `Combo1`, the pen-style box
    bool BrushControls = false;   // `Chb_Fuell`, `CbBoxBer`, `SpeedButton3` and `Pan_ColFuell`
    bool CentreLines = false;     // `Chb_Mittellinien`
    bool Diameter = false;        // `Sp_DM`, the point's diameter
    // A "&File" menu with "Open", "Save" and the closing item under this
    // caption, in place of the top-level "&Cancel".
    const char* FileMenuCloseCaption = nullptr;
    // Names of the display group's captions, and the caption before `Lbl_Nr`.
    const char* TotalLabelName = "Label5";
    const char* CountLabelName = "Label6";
    const char* NameCaption = "Name:";
};

class TObjectDialog2D : public Form {
public:
    // The menu: "&Cancel", "&Print" with "Copy to clipboard" and "Print window", "&Help".
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    // The "&File" menu of the dialogs that have one.
    MenuItem *Datei1 = nullptr, *ffnen1 = nullptr, *M_Speichern = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    // Display group.
    Label *TotalLabel = nullptr, *Lbl_Ges = nullptr, *CountLabel = nullptr, *Lbl_Anz = nullptr,
          *Lbl_Nr_Links = nullptr, *Lbl_Nr = nullptr;
    // Options group.
    Label *Label7 = nullptr, *Label1 = nullptr;
    SpinEdit* Sp_DM = nullptr;
    ComboBox *Combo1 = nullptr, *CbBoxBer = nullptr;
    SpeedButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    Panel *Pan_Col = nullptr, *Pan_ColFuell = nullptr;
    CheckBox *Chb_Fuell = nullptr, *Chb_Mittellinien = nullptr;
    // Buttons.
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    ColorDialog* ColorDialog1 = nullptr;
    // The defining number edits in tab order.
    std::vector<MaskEdit*> Edits;

    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);   // pen colour, also the panel `Pan_Col`
    void BitBtn2Click(QObject* Sender);   // brush colour, also `Pan_ColFuell`
    void Ed_AClick(QObject* Sender);
    void Ed_AExit(QObject* Sender);
    void Ed_AKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Combo1Exit(QObject* Sender);
    void CbBoxBerExit(QObject* Sender);

protected:
    // Builds the menu, the options and display groups and the buttons; the
    // kind's own class then fills GroupBox1 and calls AddEdit in tab order.
    TObjectDialog2D(QWidget* parent, const char* formName, const QString& caption, const QString& kindCode,
                    const QString& namePrefix, const QString& countCaption, const ObjectDialogOptions& options);
    // The same from a row of a kind's text table, whose FormName, Caption,
    // Code, Prefix and CountCaption are Latin-1 strings.
    template <class Text>
    TObjectDialog2D(QWidget* parent, const Text& text, const ObjectDialogOptions& options)
        : TObjectDialog2D(parent, text.FormName, QString::fromLatin1(text.Caption), QString::fromLatin1(text.Code),
                          QString::fromLatin1(text.Prefix), QString::fromLatin1(text.CountCaption), options) {}

    // Adds a defining number edit to GroupBox1 with its mask (written with a
    // decimal comma) and binds the shared number-edit handlers.
    MaskEdit* AddEdit(const char* name, const QRect& bounds, const QString& mask);
    // A caption in GroupBox1.
    Label* AddText(const char* name, const QRect& bounds, const QString& text);
    // Sizes GroupBox1 and places the other groups and the buttons around it.
    void FinishLayout(int groupWidth, int groupHeight);

    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

    // --- the record, by the record-type layer ------------------------------------
    virtual std::int32_t& KindLastIndex() = 0;
    // Create mode: takes the spare record (last index + 1, arrays resized) and
    // sets its initial values.
    virtual void BeginNewRecord() = 0;
    // Drops the record BeginNewRecord took.
    virtual void DropNewRecord() = 0;
    virtual void TakeEditCopy() = 0;
    virtual void RestoreEditCopy() = 0;
    // True when the object at the last index is derived or has derived objects.
    virtual bool RecordLocked() = 0;
    virtual TColor PenColor() = 0;
    virtual void SetPenColor(TColor colour) = 0;
    virtual void PenOfRecord(std::uint8_t& style, std::uint8_t& width) = 0;
    virtual void SetPenOfRecord(std::uint8_t style, std::uint8_t width) = 0;
    // Brush fields; dialogs without brush controls never call them.
    virtual TColor BrushColor() { return clBlack; }
    virtual void SetBrushColor(TColor colour) { (void)colour; }
    virtual std::uint8_t BrushStyleOfRecord() { return 0; }
    virtual void SetBrushStyleOfRecord(std::uint8_t style) { (void)style; }
    virtual bool RecordFilled() { return false; }

    // --- the kind -----------------------------------------------------------------
    // Create mode: the kind's initial values into the zero-filled new record.
    virtual void InitialiseRecord() = 0;
    // Edit mode: the record's defining values into the edits.
    virtual void ShowRecord() = 0;
    // OK: checks the input and stores it; false (after its message) when refused.
    virtual bool StoreInput() = 0;
    // Whether the defining edits lock in the construction with auxiliary lines.
    virtual bool HasEditLock() const { return true; }
    // Whether the old texts of the defining edits are kept for ObjectDataChanged.
    virtual bool KeepsOldTexts() const { return true; }
    // Enter in a defining edit moves on, and from the last back to the first.
    virtual bool EnterMovesFocus() const { return true; }

    // --- helpers for the kinds ----------------------------------------------------
    bool EditMode() const { return editMode_; }
    // The number in an edit's text (blanks ignored); throws ConvertError.
    // An edit ShowNumber filled gives back the value itself while its text
    // is still the one the dialog opened with: OK keeps what the user left
    // alone as it is, not as its rounding to the edit's decimals, nor as
    // the empty text of a value too big for the edit.
    double EditNumber(const MaskEdit* edit) const;
    // Puts a record's value into an edit as the number it is; the edit
    // shows it at its mask's decimals, or nothing (message 81) when its
    // integer part needs more places than the mask has.
    void ShowNumber(MaskEdit* edit, double value);
    // Create mode only: appends "<KIND>-<last index>" to ObjectNames.
    void AppendObjectName();
    // 1 when the trimmed text of a defining edit differs from its old text.
    std::uint8_t DefiningTextsChanged() const;
    // Shows catalogue message `index` with `argument` as an error.
    void Refuse(int index, const QString& argument);

private:
    void ShowDisplayGroup();
    void ShowStyleControls();
    void Finish(int result);
    // What Cancel does to the record and the flags.
    void CancelRecord();

    QString kindCode_, namePrefix_;
    ObjectDialogOptions options_;
    bool editMode_ = false;
    bool finished_ = false;   // OK or Cancel has run
    QStringList oldTexts_;
    std::vector<QString> masks_;
    // The values ShowNumber put into edits, with the texts the edits showed
    // for them once the dialog was set up.
    struct ShownValue {
        const MaskEdit* edit;
        double value;
        QString text;
    };
    std::vector<ShownValue> shownValues_;
};

// The record-type layer: the kind's arrays and the record fields every
// dialog reads and writes, for one record type.
template <class R>
class TObjectDialogOf : public TObjectDialog2D {
protected:
    using TObjectDialog2D::TObjectDialog2D;

    // The record being created or edited.
    R& Record();
    // Set by the kind's constructor: the kind's live array, last index and
    // number in the store (which sizes the live and saved arrays together).
    void BindKind(std::vector<R>& live, std::int32_t& lastIndex, int kind);

    std::int32_t& KindLastIndex() override { return *lastIndex_; }
    void BeginNewRecord() override;
    void DropNewRecord() override;
    void TakeEditCopy() override { copy_ = Record(); }
    void RestoreEditCopy() override { Record() = copy_; }
    bool RecordLocked() override;
    // Whether the last index names a record of the live array. The style
    // boxes may paint once more after a cancelled creation has dropped the
    // record; they then draw in black.
    bool HasRecord() const {
        const std::int32_t index = *lastIndex_;
        return index >= 0 && static_cast<std::size_t>(index) < live_->size();
    }
    TColor PenColor() override {
        if (!HasRecord()) return clBlack;
        return Record().Color;
    }
    void SetPenColor(TColor colour) override { Record().Color = colour; }
    void PenOfRecord(std::uint8_t& style, std::uint8_t& width) override {
        style = Record().PenStyle;
        width = Record().PenWidth;
    }
    void SetPenOfRecord(std::uint8_t style, std::uint8_t width) override {
        Record().PenStyle = style;
        Record().PenWidth = width;
    }
    TColor BrushColor() override;
    void SetBrushColor(TColor colour) override;
    std::uint8_t BrushStyleOfRecord() override;
    void SetBrushStyleOfRecord(std::uint8_t style) override;
    bool RecordFilled() override;

private:
    std::vector<R>* live_ = nullptr;
    std::int32_t* lastIndex_ = nullptr;
    int kind_ = 0;
    R copy_{};
};

}  // namespace kv
