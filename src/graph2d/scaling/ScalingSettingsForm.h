// The two scaling settings dialogs of the 2D graph window share this form:
// the visible range, the axis switches and colour, the line list with its
// colour and line type lists, and the brush and fill colour choosers of the
// current topic's graph.
#pragma once
#include <QStringList>
#include <cstdint>
#include <vector>

class QPainter;
class QRect;

#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "platform/ui/Form.h"

namespace kv {

class Button;
class CheckBox;
class ColorDialog;
class ComboBox;
class GroupBox;
class Image;
class Label;
class ListBox;
class MainMenu;
class MaskEdit;
class MenuItem;
class Panel;
class RadioButton;
class SpeedButton;

// Set by every cancel path of a settings dialog; the opener repaints the
// graph only while it is clear.
inline constinit std::uint8_t DialogCancelled = 0;

// The 16 colours of the line colour list (rows 0..14 are offered).
inline constexpr std::int32_t kLinePalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};   // TColor, 0x00BBGGRR

// The pen style byte and bold flag a row of the line type list stands for.
struct LineTypeChoice {
    std::uint8_t style;
    std::uint8_t bold;
};
LineTypeChoice LineTypeOfRow(int row);

class ScalingSettingsForm : public Form, public ScalingDialogLayout {
public:
    // linear: "Settings - Linear scaling", else "Settings - Non-linear scaling".
    ScalingSettingsForm(QWidget* parent, bool linear);
    ~ScalingSettingsForm() override;

    bool Linear() const { return linear_; }
    // The dialog's working copy of the current topic's style record.
    TopicGraphStyle& Working();
    const TopicGraphStyle& Working() const;
    // The remembered axis colour and the selected row of the line list.
    std::int32_t RememberedAxisColor() const { return axisColor_; }
    int SelectedLine() const { return selectedLine_; }
    // The height the layout gave the dialog, title bar and border included
    // (the window itself is kFrameAllowance lower).
    int FormHeight() const { return formHeight_; }
    static constexpr int kFrameAllowance = 40;

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox *Koordinatenbereich = nullptr, *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr,
             *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;
    Label *Lbl_Re = nullptr, *Lbl_Li = nullptr, *Lbl_Par = nullptr, *Lbl_Unt = nullptr, *Lbl_Ob = nullptr;
    MaskEdit *Ed_Re = nullptr, *Ed_Li = nullptr, *Ed_Par = nullptr, *Ed_Unt = nullptr, *Ed_Ob = nullptr;
    CheckBox *Chb_Werte = nullptr, *Chb_Optionen = nullptr, *Chb_Skal = nullptr, *Chb_Achsbeschr = nullptr,
             *Chb_Koord_Vorn = nullptr, *Chb_Raster = nullptr, *Chb_Speichern = nullptr;
    RadioButton *Rb_Aussen = nullptr, *Rb_Innen = nullptr;
    SpeedButton *Btn_KoordFarbe = nullptr, *Btn_Objekt = nullptr, *Btn_Fuell = nullptr;
    Panel *Pan_Koord = nullptr, *Pan_Objekt = nullptr, *Pan_Fuell = nullptr;
    Label *St_Linie = nullptr, *St_Farbe = nullptr, *St_Text = nullptr, *St_Fuell = nullptr;
    ListBox *Lb_Linie = nullptr, *ListBox1 = nullptr, *ListBox2 = nullptr;
    ComboBox* Cb_Color = nullptr;
    Button *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    Image* Image3 = nullptr;
    ColorDialog* ColorDialog1 = nullptr;

    // Event handlers.
    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void InZwischenablagekopieren1Click(QObject* Sender);
    void Fensterausdrucken1Click(QObject* Sender);
    void Ed_LiClick(QObject* Sender);
    void Ed_LiExit(QObject* Sender);
    void Ed_LiKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Chb_OptionenClick(QObject* Sender);
    void Chb_SkalClick(QObject* Sender);
    void Rb_AussenClick(QObject* Sender);
    void Rb_InnenClick(QObject* Sender);
    void Btn_KoordFarbeClick(QObject* Sender);
    void Lb_LinieClick(QObject* Sender);
    void ListBox1Click(QObject* Sender);
    void ListBox2Click(QObject* Sender);
    void Btn_ObjektClick(QObject* Sender);
    void Btn_FuellClick(QObject* Sender);
    void Cb_ColorChange(QObject* Sender);

    // The captions drawn beside line row `row` for item number `item`; every
    // topic rule that holds adds one (none: the sample line alone).
    QStringList LineCaptions(int row, int item) const;
    // Paints the rows of the three owner-drawn lists.
    void PaintLineRow(QPainter& painter, int row, const QRect& rect, bool selected) const;
    void PaintColourRow(QPainter& painter, int row, const QRect& rect) const;
    void PaintLineTypeRow(QPainter& painter, int row, const QRect& rect) const;

    // The layout actions the topics' rules call (ScalingDialogLayout).
    void Compact() override;
    void LinesOn() override;
    void LinesGroupOn() override;
    void BrushRowOn() override;
    void BrushRowOff() override;
    void BrushAtTop() override;
    void ObjectBrushShown() override;
    void FillChooser(const QStringList& entries) override;
    void ShowObjectSlot(int slot) override;
    void ShowFillSlot(int slot) override;
    void SetObjectBrushCaption(const QString& caption) override;
    void ShowPart(Part part, bool shown) override;

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void ApplyLayoutRules();
    void LoadEdits();
    void RebuildLineList();
    int SelectedItemNumber() const;
    void SetFormHeight(int height);
    void LinesOff();
    void ShowSlot(Panel* swatch, int slot);
    // The FillColours slots of the fill entry shown in Cb_Color (-1: none).
    int FillSlotOfShownEntry() const;
    // Shows a value of the view in a range edit and keeps it (LoadEdits).
    void LoadEdit(MaskEdit* edit, double value);
    // What OK hands on of a range edit: the text the user left in it, or,
    // while it still shows what LoadEdit put there, the value itself in
    // full, so that OK keeps a range the user did not touch as it is (not
    // rounded to the edit's decimals, nor refused when the edit could not
    // show it).
    QString RangeText(const MaskEdit* edit) const;

    bool linear_;
    std::int32_t axisColor_ = 0;
    int selectedLine_ = 0;
    int formHeight_ = 0;
    // The open topic windows as the dialog was created; the dialog is modal,
    // so they stay as they are while it is open.
    StyleTopics topics_{};
    struct LoadedValue {
        const MaskEdit* edit;
        double value;
        QString text;   // as the edit showed it once the dialog was set up
    };
    std::vector<LoadedValue> loaded_;
};

// The linear and the non-linear dialog: the form with its kind fixed, so that
// each has a form variable of its own.
template <bool IsLinear>
class ScalingSettingsDialog : public ScalingSettingsForm {
public:
    explicit ScalingSettingsDialog(QWidget* parent) : ScalingSettingsForm(parent, IsLinear) {}
};

// Opens the scaling settings dialog that fits the graph on show (the graph
// window's "Local settings" command) and repaints the graph after OK.
void OpenScalingSettings();

}  // namespace kv
