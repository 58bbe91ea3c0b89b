// "Mandelbrot and Julia sets": the parameters of the picture (kind,
// iterations, limit, the constant c of the Julia set, resolution, colours)
// and four examples; "&Graph" opens the drawing window FractalDrawingWindow.
#pragma once
#include <cstdint>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/FractalMath.h"

namespace kv {

// Set by "&Graph", read by the drawing window: 1 the Mandelbrot set, 2 a
// Julia set; the most steps per pixel; the escape limit of |z|.
inline constinit std::uint8_t FractalKind = 1;
inline constinit std::int32_t FractalIterations = 100;
inline constinit double FractalLimit = 4;

class FractalsWindow : public TopicFrame {
public:
    explicit FractalsWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
    RadioButton *Rb_Mandelbrot = nullptr, *Rb_Julia = nullptr;
    Label *Lbl_Iter = nullptr, *Lbl_Grenz1 = nullptr, *Lbl_Grenz2 = nullptr, *Lbl_Grenz3 = nullptr,
          *Lbl_Aufloes = nullptr;
    MaskEdit *Ed_Iter = nullptr, *Ed_Grenzwert = nullptr, *Ed_Grenz_Jul_Unt = nullptr, *Ed_Grenz_Jul_Ob = nullptr,
             *Ed_Aufloes = nullptr;
    CheckBox *Chb_Farbig = nullptr, *Chb_SW = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *Beispiel41 = nullptr;

    void Btn_GraphClick(QObject* Sender);
    void Rb_MandelbrotClick(QObject* Sender);
    void Rb_JuliaClick(QObject* Sender);
    void Chb_FarbigClick(QObject* Sender);
    void Ed_IterExit(QObject* Sender);
    void Ed_GrenzwertExit(QObject* Sender);
    void Ed_IterKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void ExampleClick(int example);

    // The number in "Resolution:", 0 where it holds none.
    double Resolution() const;
    // The picture's settings from the controls and the values "&Graph" set;
    // throws ConvertError for a field that holds no number.
    FractalSettings Settings(double viewEdge) const;

protected:
    void FormCreate() override;
};

inline constinit FractalsWindow* gFractalsWindow = nullptr;

}  // namespace kv
