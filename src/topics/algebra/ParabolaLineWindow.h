// "Parabola - Straight line" topic window: two functions Y = a*X^2 + b*X + c,
// each typed in general, normal or vertex form, analysed together (type,
// vertex, discriminant, zeros, y-axis point, opening, intersection points)
// and drawn in the graph window with their zeros and intersections marked.
// The calculation also serves the graph topics that create the window
// without showing it: while a graph topic mode is set it takes the two
// functions from Quadratic1A .. Quadratic2C.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class BitBtn;
struct QuadraticCoefficients;
enum class QuadraticForm : std::uint8_t;

class ParabolaLineWindow : public TopicForm {
public:
    explicit ParabolaLineWindow(QWidget* parent);
    // Frees the lists also when the window is released without being closed
    // (the graph topics that create it hidden).
    ~ParabolaLineWindow() override;

    // The examples; the second menu holds the four graph layouts.
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel3numerisch1 = nullptr,
             *Beispiel4numerisch1 = nullptr, *N1 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr,
             *Beispiel3graphisch1 = nullptr, *Beispiel4graphisch1 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr,
             *GroupBox3 = nullptr, *GroupBox2 = nullptr;
    MaskEdit *Ed_A_1 = nullptr, *Ed_B_1 = nullptr, *Ed_C_1 = nullptr;
    MaskEdit *Ed_A_2 = nullptr, *Ed_B_2 = nullptr, *Ed_C_2 = nullptr;
    Label *Label32 = nullptr, *Label10 = nullptr;   // "Y =" of function 1 and 2
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr, *Rb_4 = nullptr, *Rb_5 = nullptr,
                *Rb_6 = nullptr;
    CheckBox *Chb_SP = nullptr, *Chb_NP = nullptr, *Chb_Pkt = nullptr, *Chb_Werte = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr;
    Memo* Memo1 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // a1, b1, c1 and a2, b2, c2 of the last calculation or graph.
    long double Coef1A = 0, Coef1B = 0, Coef1C = 0, Coef2A = 0, Coef2B = 0, Coef2C = 0;

    // 1 when function 1 has only zero coefficients, 2 when function 2 has,
    // 0 otherwise (also when both have).
    std::uint8_t UndefinedFunction() const;
    // The form chosen for function 1 (Rb_1 .. Rb_3) and function 2 (Rb_4 .. Rb_6).
    QuadraticForm FirstForm() const;
    QuadraticForm SecondForm() const;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Rb_1Click(QObject* Sender);
    void Rb_4Click(QObject* Sender);
    void Ed_A_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void Ed_A_1Click(QObject* Sender);
    void Ed_A_1Exit(QObject* Sender);
    void Memo1_oldEnter(QObject* Sender);
    void Chb_SPClick(QObject* Sender);
    void Chb_PktClick(QObject* Sender);
    // Examples 1 to 4, numerically and graphically.
    void Beispiel1Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);
    void Beispiel3Click(QObject* Sender);
    void Beispiel4Click(QObject* Sender);
    void Beispiel3numerisch1Click(QObject* Sender);
    void Beispiel3graphisch1Click(QObject* Sender);
    void Beispiel4numerisch1Click(QObject* Sender);
    void Beispiel4graphisch1Click(QObject* Sender);

    // Redraws the two pen previews from the topic's style record.
    void DrawPenPreviews();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    // The controls of one function and the labels that change with its form.
    struct FunctionRow {
        GroupBox* Group = nullptr;
        MaskEdit *A = nullptr, *B = nullptr, *C = nullptr;
        Label* YEquals = nullptr;
        Label* AStar = nullptr;                       // the "*" after the a edit
        std::array<Label*, 5> Polynomial{};           // "X", "^", "2" after a; "*", "X" after b
        std::array<Label*, 5> Vertex{};               // "(", "X" before b; ")", "^", "2" after it
    };

    void BuildMenus();
    void BuildTopPanel();
    void BuildFunctionRow(FunctionRow& row, int number, int top, const char* const (&names)[15]);
    void BuildBottomPanel();
    void BindHandlers();
    std::vector<MaskEdit*> SixEdits() const;
    // Shows the labels of a function's form and names it in its group caption.
    void LayoutFunction(FunctionRow& row, QuadraticForm form, bool second);
    // The coefficients of both functions from the edits, by their forms.
    void ReadCoefficients(QuadraticCoefficients& first, QuadraticCoefficients& second) const;
    // Example n (1..4): masks, values, calculation; with `graph` the display
    // options and the graph.
    void FillExample(int n, QObject* Sender, bool graph);

    FunctionRow first_, second_;
};

inline constinit ParabolaLineWindow* gParabolaLineWindow = nullptr;

// The right-hand side of function 1 (FormatFirstQuadratic) and function 2
// (FormatSecondQuadratic) as the window's edits and form buttons give it; the
// empty text while the window does not exist. An edit that holds no number
// throws ConvertError.
void FormatFirstQuadratic(QString& Text);
void FormatSecondQuadratic(QString& Text);

}  // namespace kv
