// What the two space curve windows ("3D - Parametric curves", "3D - Curve
// families of parametric curves") share: the save items of the formula
// edits in the menu and their popup, "&All formulae", the Pi popup of the k
// bounds, the functions group with its three formula edits, and the
// commands on the formula edits and the stored formula list.
#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "topics/forms3d/ParamCurveChecks.h"
#include "topics/forms3d/TopicFrame3D.h"

namespace kv {

// What a layout item of a space curve window sets before its example runs.
struct SpaceCurveLayout {
    std::uint8_t Variant;   // LayoutVariant during the run
    std::uint8_t Scaling;
    bool Term;              // switches the function designation on (and off afterwards)
    TColor BackHigh;        // the first background colour on a high-colour display
    TColor FillHigh, FillLow;
    TColor FrameColor;
    std::uint8_t FrameOn, CoordAxes, FrameStyle;
    bool KeepsObject2;      // leaves the second object colour as it is
};

// The popup of the k bounds: "-2*Pi", "-Pi", "0", "Pi", "2*Pi" (NPi1 .. NPi5).
PopupMenu* MakePiPopup(QWidget* owner, const std::array<MenuItem**, 5>& items);

class SpaceCurveWindow : public Topic3DForm {
public:
    using Topic3DForm::Topic3DForm;

    MenuItem *M_normal1 = nullptr, *M_Param1 = nullptr, *M_Polar1 = nullptr, *AlleFormeln1 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;   // of the formula edits
    MenuItem *M_normal2 = nullptr, *M_param2 = nullptr, *M_polar2 = nullptr;
    PopupMenu* PopupPi = nullptr;         // of the k bounds
    MenuItem *NPi1 = nullptr, *NPi2 = nullptr, *NPi3 = nullptr, *NPi4 = nullptr, *NPi5 = nullptr;

    GroupBox* Groupbox1 = nullptr;   // "Functions"
    RadioGroup* Rg_Param = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_z = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;   // the k bounds

    // A click in a formula edit chooses its row and gives it the save popup
    // (none while the list shows the example library).
    void FormulaEditClick(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender) override;
    // The formula of the chosen row into the store, in the form the item says.
    void Formelspeichern1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender) override;
    void AlleFormeln1Click(QObject* Sender);
    void BibliothekSpeichern1Click(QObject* Sender) override;
    // A Pi item of the k bounds' popup into the bound it was opened on.
    void NPi2Click(QObject* Sender);

protected:
    // The window's check of a formula to save in row 0 .. 2.
    virtual CurveRefusal CheckFormulaToSave(const QString& formula, int row) const = 0;
    // Whether a line of the store belongs to the window's list.
    virtual bool ListsFormulaLine(const QString& line) const = 0;

    // The number of the layout item Sender is, -1 for another sender.
    int LayoutIndexOf(const QObject* Sender) const;
    // The layout's colours and switches around `example`.
    void RunCurveLayout(const SpaceCurveLayout& layout, const std::function<void()>& example);

    // The standard menu with the save items, "&All formulae" and the eight
    // layouts (the window's examples and menus already in `menu`), then the
    // save popup, the popup of the formula list and the Pi popup.
    void BuildCurveMenus(Topic3DMenuOptions menu);
    // "Functions" with the row choice and the three formula edits.
    void BuildFunctionsGroup();
    // The k bounds open the Pi popup.
    void AttachPiPopup();
    // The standard handlers, the save items, "&All formulae", the Pi items
    // and the keys and clicks of the formula edits.
    void BindCurveHandlers();
    // The store lines the window lists.
    void FillFormulaList();
};

}  // namespace kv
