// "Coordinate systems - Euler's triangle": a point of space between
// Cartesian, polar and cylindrical coordinates, and a spherical triangle
// from three of its sides and angles. The window draws nothing and opens no
// graph window.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

class CoordinateSystemsWindow : public PlaneGeometryForm {
public:
    explicit CoordinateSystemsWindow(QWidget* parent = nullptr);

    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr;   // "Example C&oordinates", "Example Euler's triangle"

    Panel *Pan_oben = nullptr, *Pan_Unten = nullptr;
    RadioButton *Rb_Koord = nullptr, *Rb_Kugel = nullptr;
    RadioGroup* Rg_Koord = nullptr;   // "Cartesian", "Polar", "Cylindrical"
    // the grid: column by column, x r r / y alpha alpha / z beta z
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_7 = nullptr, *Ed_8 = nullptr, *Ed_9 = nullptr;
    Panel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    // the triangle (tags 1 to 6)
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_Alpha = nullptr, *Ed_Beta = nullptr,
             *Ed_Gamma = nullptr;
    Label* Lbl_Exzess = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Rg_KoordClick(QObject* Sender);
    void Ed_1Enter(QObject* Sender);
    void Ed_1Click(QObject* Sender);
    void Ed_1Exit(QObject* Sender);
    void Ed_AEnter(QObject* Sender);
    void Ed_AClick(QObject* Sender);
    void Ed_AExit(QObject* Sender);
    void Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void BitBtn1Click(QObject* Sender);         // "&Delete"
    void Btn_BerechnenClick(QObject* Sender);   // "&Calculate"
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

    // The triangle edits with a text, counted.
    std::uint16_t CountFilledTriangleEdits() const;
    std::vector<MaskEdit*> CoordinateEdits() const;   // Ed_1 .. Ed_9
    std::vector<MaskEdit*> TriangleEdits() const;     // a, b, c, alpha, beta, gamma
    // x, y, z and the elevation beta may be negative: their edits take a sign.
    bool TakesSign(const QObject* edit) const;
    void SetNumberMasks(const std::vector<MaskEdit*>& edits);

    // The coordinates of the last conversion that their fields could not
    // hold (left empty, message 81), by the index of the field in
    // CoordinateEdits: a conversion from their row takes them for their
    // fields while these hold no digit, never a zero. Typing into the field
    // or emptying its row forgets them.
    std::array<std::optional<long double>, 9> Unshown{};

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildCoordinates();
    void BuildTriangle();
    void BindHandlers();
    void ConvertCoordinates();
    void SolveTriangle();
    int RowOf(QObject* edit) const;
    // Whether the grid edit at `index` stands for a coordinate it could not
    // hold: one is kept for it and the user has typed no digit into it.
    bool HoldsUnshown(std::size_t index) const;
    // The grid edits to align: a field that stands for a coordinate it
    // could not hold is left out, and empty without its mask.
    std::vector<MaskEdit*> ShownCoordinateEdits();
    // Aligns the numbers of the grid (ShownCoordinateEdits).
    void AlignCoordinateEdits();
    void StartExample(QObject* Sender, RadioButton* section);
};

inline constinit CoordinateSystemsWindow* gCoordinateSystemsWindow = nullptr;

}  // namespace kv
