// Symbolic differentiation window: the first and second derivative of a
// function, or a primitive of it when the integrals window asked, as formula
// texts from the symbolic library.
#pragma once
#include <QString>

#include "platform/ui/Controls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class SymbolicDerivativeWindow : public CalculusTopicForm {
public:
    explicit SymbolicDerivativeWindow(QWidget* parent = nullptr);

    Memo* Memo_Druck = nullptr;   // the lines to print: the function and its derivatives or primitive
    Edit* Ed_Formel = nullptr;    // the function term

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;   // "Function", "Results"
    Label *Label17 = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    Memo *Memo1 = nullptr, *Memo2 = nullptr;
    // The function names of the mapping: the program's and the library's.
    ListBox *Lb_Variable = nullptr, *Lb_Variable2 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Abbruch = nullptr;

    // True when the window gives a primitive (the integrals window exists).
    bool PrimitiveMode() const { return primitive_; }

    void Btn_BerechnenClick(QObject* Sender);
    void PrintPreviewClick(QObject* Sender);
    void Memo1Enter(QObject* Sender);
    int CurrentHelpContext() const override;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    bool primitive_ = false;
};

inline constinit SymbolicDerivativeWindow* gSymbolicDerivativeWindow = nullptr;

// A window that hands the derivatives window its function: while it is open,
// the derivatives window derives that function at once and offers no
// Calculate. The rational functions window sets this.
struct HandedDerivativeFunction {
    bool (*Open)() = nullptr;        // whether the handing window is open
    QString (*Function)() = nullptr;   // its function; may throw ConvertError
};
inline constinit HandedDerivativeFunction DerivativeFunctionOfCaller{};

}  // namespace kv
