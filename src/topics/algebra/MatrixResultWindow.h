// Matrices result window: the result matrix C of the matrices window with
// its determinant; C can be transposed, inverted, printed with A, B and the
// steps applied to it, and taken over as the new matrix A ("&Use"). The
// matrices window creates it for each calculation and releases it.
#pragma once
#include <QStringList>
#include <memory>

#include "topics/calculus/CalculusTopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class MatrixResultWindow : public CalculusTopicForm {
public:
    explicit MatrixResultWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    StringGrid* StGd_Ergebnis = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Lbl_Det_1 = nullptr;
    BitBtn *Btn_Trans = nullptr, *Btn_Invers_Res = nullptr, *Btn_Uebernehmen = nullptr, *Btn_Fertig = nullptr;

    // One line per step applied to C here: "Transpose Matrix C" or "Invert Matrix C".
    std::unique_ptr<QStringList> OperationsLog;

    void Btn_TransClick(QObject* Sender);
    void Btn_Invers_ResClick(QObject* Sender);
    void Btn_UebernehmenClick(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void StGd_Ergebnis_OldEnter(QObject* Sender);

    // "det C": the result text of the grid's determinant, its single entry for order 1.
    void RefreshDeterminant();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

inline constinit MatrixResultWindow* gMatrixResultWindow = nullptr;

}  // namespace kv
