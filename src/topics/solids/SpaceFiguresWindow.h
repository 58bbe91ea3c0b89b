// "Triangle - Pyramid - Parallelepiped in space": a straight line, triangle,
// pyramid, cube or right parallelepiped from its points or edge lengths; its
// measures as text, printed as a list, and the figure in the 3D window.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"
#include "topics/solids/SpaceFigureMeasures.h"
#include "topics/space-parts/SpaceTopicFrame.h"

namespace kv {

class SpaceFiguresWindow : public SpaceTopicForm {
public:
    explicit SpaceFiguresWindow(QWidget* parent = nullptr);

    // "&Examples I": the numeric examples, then the graphical ones.
    MenuItem *Beispiel5 = nullptr, *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel6 = nullptr,
             *Beispiel7 = nullptr;
    MenuItem *BeispielStreckegraphisch1 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr,
             *BeispielPyramidegraphisch1 = nullptr, *BeispielQuadergraphisch1 = nullptr;

    Panel* Pan_Oben = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    RadioButton *Rb_Strecke = nullptr, *Rb_Dreieck = nullptr, *Rb_Pyramide = nullptr, *Rb_Wuerfel = nullptr,
                *Rb_Quader = nullptr;
    // Ed_A_X, Ed_A_Y, Ed_A_Z, Ed_B_X .. Ed_D_Z: row by row, x, y, z within a row.
    std::array<MaskEdit*, 12> Edits{};
    // Per row A .. D: the row name and the two separators.
    std::array<std::array<Label*, 3>, 4> RowLabels{};
    Memo* Memo_Ausgabe = nullptr;   // the result text
    Memo* Memo1 = nullptr;          // the lines for the 3D picture (hidden)
    CheckBox *Chb_Beschrift = nullptr, *Chb_Diag = nullptr, *Chb_Fuellen = nullptr, *Chb_Werte = nullptr;
    BitBtn* Btn_Loeschen = nullptr;

    // The lines the 3D picture writes when "Show values" is on: the legend of the last Calculate.
    QStringList SpaceFigureLegend;
    std::uint8_t ResultReady = 0;
    std::uint8_t LayoutChoice = 0;
    std::uint8_t BlackBackground = 0;
    std::uint8_t GraphicExampleRunning = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void FigureClick(QObject* Sender);   // the five radio buttons
    void NumericExampleClick(QObject* Sender);   // Beispiel5, 1, 3, 6, 7
    void GraphicExampleClick(QObject* Sender);   // the five graphical examples
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);

    SpaceFigure Figure() const;
    std::vector<MaskEdit*> AllEdits() const { return {Edits.begin(), Edits.end()}; }
    // The row's edits and its labels.
    std::vector<QWidget*> Row(int row) const;
    // The title of the printed list for the checked figure.
    QString ReportTitle() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void BindHandlers();
    void SignedMasks(bool edgeLengths);
    // The last edit of the figure's Enter cycle.
    MaskEdit* LastEdit() const;
    void RunNumericExample(SpaceFigure figure);
    void LoadFigureSettings(QObject* Sender);
};

inline constinit SpaceFiguresWindow* gSpaceFiguresWindow = nullptr;

// Lets the 3D picture write the window's legend lines under "Show values".
void RegisterSpaceFigureLegend();

}  // namespace kv
