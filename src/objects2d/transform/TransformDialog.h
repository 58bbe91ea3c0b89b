// The design the transformation dialogs of the plane construction share:
// the menu, the parameter group, the group "Options of new object" with the
// style of the image objects, the group "Options" with "Keep original
// object", OK and Cancel. A dialog is created after its caller has filled
// the selection (TransformSelection.h); it reads the style of the object in
// SelectedObjectKind / SelectedObjectIndex and keeps the style of the images
// in its own fields, which the OK operation reads.
#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "objects2d/transform/ImageObjects.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

// What tells the dialogs apart.
struct TransformDialogVariant {
    const char* FormName;
    QString Caption;                 // of the window and of the parameter group
    int HelpContext;
    int ClientWidth, ClientHeight;   // design client size
    int Group1Top, Group1Height, Group3Top, Group3Height, Group2Top, Group2Height;
    int OptionsCut;                  // the "Options" group and the window shortened outside the auxiliary mode
    int AuxExtra;                    // further pixels removed with "Options" in the auxiliary mode
    QString ColourDialogCaption;
    int FillRowCut = 50;             // the empty fill row removed for the kinds without fill
    int BlockCut = 0;                // further pixels removed with both option groups under the block operations
};

// The controls of the dialogs whose parameters start with a point P: the
// point row and the label row of the options group, never shown, whose text
// the images take.
struct PointParameterControls {
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;   // the point P
    Label *Lbl_Punkt = nullptr, *Lbl_Semikolon = nullptr;
    Label* Lbl_Text = nullptr;
    Edit* Ed_Text = nullptr;
};

// The row "Rotation angle α:" with its edit, below the point row.
struct AngleRowControls {
    MaskEdit* Ed_C = nullptr;   // the rotation angle in degrees
    Label *Lbl_Winkel = nullptr, *Lbl_Alpha = nullptr, *Lbl_Doppelpunkt = nullptr;
};

class TTransformDialog : public Form {
public:
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label* Lbl_Art = nullptr;
    ComboBox *Combo1 = nullptr, *CbBoxBer = nullptr;
    SpeedButton *SpeedButton2 = nullptr, *Btn_Fuell = nullptr;
    Panel *Pan_Col = nullptr, *Pan_ColFuell = nullptr;
    CheckBox *Chb_Fuell = nullptr, *Chb_Objekt_Neu = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    ColorDialog* ColorDialog1 = nullptr;
    // The parameter edits in tab order.
    std::vector<MaskEdit*> Edits;

    // The style of the images (the dialog's private fields).
    ImageStyle Image;

    // Takes the style of the object in SelectedObjectKind / SelectedObjectIndex
    // into the fields and sets NewObjectIndex to the index its image gets.
    void TakeSourceStyle();

    void Btn_AbbruchClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);       // "&Colour", also a click on Pan_Col
    void Btn_FuellClick(QObject* Sender);     // "&Brush colour", also a click on Pan_ColFuell
    void Ed_AClick(QObject* Sender);
    void Ed_AExit(QObject* Sender);
    void Ed_AKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Combo1Exit(QObject* Sender);
    void CbBoxBerExit(QObject* Sender);

protected:
    TTransformDialog(QWidget* parent, const TransformDialogVariant& variant);

    // A parameter edit in GroupBox1, in tab order.
    MaskEdit* AddEdit(const char* name, const QRect& bounds);
    Label* AddText(const char* name, const QRect& bounds, const QString& text);
    // The row of the point P at the top of the parameter group: its caption,
    // `captionWidth` wide, the x edit, ";" and the y edit.
    void AddPointRow(int captionWidth, const QString& caption, PointParameterControls& row);
    void AddAngleRow(AngleRowControls& row);
    // The tab order from the parameter edits, in the order given, on through
    // the style group, "Keep original object", OK and Cancel.
    void SetParameterTabOrder(std::initializer_list<QWidget*> edits);
    // The variant's own set-up after the common one's step 5 (hiding edits by kind).
    virtual void HideEditsForKind() {}
    // The edit from which Enter returns to the first.
    virtual MaskEdit* WrapEdit() const { return Edits.empty() ? nullptr : Edits.back(); }

    // The number an edit holds (blanks removed); throws ConvertError.
    double EditValue(const MaskEdit* edit) const;
    // The common frame of OK: the images' fill flag, then the walk over the
    // selection with the operation's geometry and provenance. Closes the dialog.
    // commonProvenance off: the geometry step writes the provenance itself.
    void RunOk(const std::function<void(int kind, std::int32_t index)>& geometry, const OperationProvenance& op,
               bool commonProvenance = true);
    // Keeps the dialog open after a refused OK.
    void KeepOpen();

    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void SetUpStyleGroup(int kind);
    void ShrinkWindow(int pixels);
    TransformDialogVariant variant_;
};

}  // namespace kv
