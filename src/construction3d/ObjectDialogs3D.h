// The input dialogs of the spatial construction, one per object kind. All
// share one frame (TObjectDialog3D): the number edits of the kind, the
// colour button and swatch, the line-style list, the counts, OK and Cancel.
// In create mode (opened modeless by the tools window) OK adds an object; in
// edit mode (opened modally by the object list with EditMode3D set) OK
// rewrites the object at the kind's counter in place.
#pragma once
#include <cstdint>
#include <vector>

#include "construction3d/DialogMenu3D.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

// The four masks of the dialogs (written with a decimal comma).
enum class EditMask3D : std::uint8_t { Coordinate, Angle, Length, Axis };

// One number edit of a dialog: its name, the caption before it, its mask.
struct DialogEditLayout {
    const char* Name;
    const char* Caption;
    EditMask3D Mask;
};
// One row of edits with its heading.
struct DialogRowLayout {
    const char* Heading;
    std::vector<DialogEditLayout> Edits;
};
struct DialogLayout {
    const char* FormName;        // "Form190"
    const char* Caption;         // "Ellipse"
    const char* Code;            // "ELL"
    const char* CountCaption;    // "Count of ellipses:"
    const char* CoordsCaption;   // "Ellipse - Coordinates"
    const char* LineCaption;     // "Lines" / "Line" / "Color" / "Text options"
    bool PenCombo;               // the line-style list is shown
    std::vector<DialogRowLayout> Rows;
};

class TObjectDialog3D : public Form, public DialogMenu3D {
public:
    TObjectDialog3D(QWidget* parent, const DialogLayout& layout);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Label14 = nullptr, *Lbl_Anz = nullptr, *Lbl_Nr = nullptr, *Lbl_Ges = nullptr;
    ComboBox* Combo1 = nullptr;
    SpeedButton* SpeedButton2 = nullptr;   // "&Colour" (text dialog: "Optio&ns")
    Panel* Pan_Col = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    ColorDialog* ColorDialog1 = nullptr;
    std::vector<MaskEdit*> Edits;          // in tab order

    TColor ChosenColor = 0x00FFFFFF;
    std::uint8_t ChosenPenStyle = 0;
    std::uint8_t ChosenPenWidth = 1;

    MaskEdit* EditNamed(const char* name) const;
    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    virtual void BitBtn1Click(QObject* Sender);   // colour (text: font)
    virtual void Combo1Exit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

    // The kind's code as the counts read it (the cylinder dialog's changes).
    virtual QString KindCode() const { return QString::fromLatin1(layout_.Code); }
    // Edit mode: the record at the kind's counter into the edits and values.
    virtual void LoadRecord() = 0;
    // Checks the input (showing the message on refusal); true when accepted.
    virtual bool CheckInput() = 0;
    // Writes the record at `index` from the edits (create: after CreateObject3D).
    virtual void StoreRecord(std::int32_t index) = 0;
    // Which tools buttons OK enables: the text dialog leaves "&Operation".
    virtual bool EnablesOperation() const { return true; }

    double Value(const char* name) const;             // the edit's number
    // The number into the edit, shown at the edit's decimals (or, too big
    // for it, not at all: message 81).
    void SetValue(const char* name, double value);
    void ShowCounts();
    void ShowColour();
    void LoadPen(std::uint8_t style, std::uint8_t width);
    // Position, turn angles, colour and pen of a placed object's record:
    // shown in the edits, and written back from them (out of any block).
    template <class R>
    void LoadPlacement(const R& r);
    template <class R>
    void StorePlacement(R& r);
    // Angle check of Alpha, Beta, Gamma (message 190); true when accepted.
    bool AnglesAccepted();
    // Message 189 with the argument; returns false.
    bool Refuse(const char* what);

    const DialogLayout& layout_;
};

#define KV_OBJECT_DIALOG_3D(NAME)                                                      \
    class NAME : public TObjectDialog3D {                                       \
    public:                                                                         \
        explicit NAME(QWidget* parent = nullptr);                               \
                                                                                    \
    protected:                                                                      \
        void LoadRecord() override;                                                 \
        bool CheckInput() override;                                                 \
        void StoreRecord(std::int32_t index) override;                              \
    };                                                                              \
    inline constinit NAME* g##NAME = nullptr;

KV_OBJECT_DIALOG_3D(Rectangle3DDialog)   // rectangle
KV_OBJECT_DIALOG_3D(Ellipse3DDialog)   // ellipse
KV_OBJECT_DIALOG_3D(Sphere3DDialog)   // sphere
KV_OBJECT_DIALOG_3D(Point3DDialog)   // point
KV_OBJECT_DIALOG_3D(Triangle3DDialog)   // triangle
KV_OBJECT_DIALOG_3D(Circle3DDialog)   // circle
KV_OBJECT_DIALOG_3D(Cone3DDialog)   // cone
KV_OBJECT_DIALOG_3D(Parallelepiped3DDialog)   // parallelepiped
KV_OBJECT_DIALOG_3D(Pyramid3DDialog)   // pyramid
#undef KV_OBJECT_DIALOG_3D

// Line segment from A to B.
class LineSegment3DDialog : public TObjectDialog3D {
public:
    explicit LineSegment3DDialog(QWidget* parent = nullptr);
    Label* Lbl_Sichttyp = nullptr;   // kept hidden

protected:
    void LoadRecord() override;
    bool CheckInput() override;
    void StoreRecord(std::int32_t index) override;
};
inline constinit LineSegment3DDialog* gLineSegment3DDialog = nullptr;

// Cylinder or hollow cylinder, chosen by CylinderDialogHollow3D.
class Cylinder3DDialog : public TObjectDialog3D {
public:
    explicit Cylinder3DDialog(QWidget* parent = nullptr);
    CheckBox* Chb_Hohl = nullptr;
    std::uint8_t ChosenHollowPenStyle = 0;
    std::uint8_t ChosenHollowPenWidth = 1;
    void Chb_HohlClick(QObject* Sender);
    void Combo1Exit(QObject* Sender) override;

protected:
    void FormCreate() override;
    QString KindCode() const override;
    void LoadRecord() override;
    bool CheckInput() override;
    void StoreRecord(std::int32_t index) override;
};
inline constinit Cylinder3DDialog* gCylinder3DDialog = nullptr;

// Text: a plain edit, the font dialog, no line style.
class Text3DDialog : public TObjectDialog3D {
public:
    explicit Text3DDialog(QWidget* parent = nullptr);
    Edit* Ed_Text = nullptr;
    FontDialog* FontDialog1 = nullptr;
    QString ChosenFontName = QStringLiteral("MS Sans Serif");
    std::uint8_t ChosenFontSize = 10;
    std::uint8_t ChosenFontStyle = 1;   // bold
    void BitBtn1Click(QObject* Sender) override;

protected:
    QString KindCode() const override { return QStringLiteral("TXT"); }
    void LoadRecord() override;
    bool CheckInput() override;
    void StoreRecord(std::int32_t index) override;
    bool EnablesOperation() const override { return false; }
};
inline constinit Text3DDialog* gText3DDialog = nullptr;

}  // namespace kv
