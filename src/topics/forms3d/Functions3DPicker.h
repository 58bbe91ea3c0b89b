// "Functions": the function picker of the 3D window. It lists the stored
// formulas that suit the open space curves, explicit surfaces or 3D
// integrals window; a click puts one into the topic's formula and redraws
// the scene, OK keeps it, Cancel brings back the formulas of the moment the
// picker opened.
#pragma once

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class Functions3DPicker : public Form {
public:
    explicit Functions3DPicker(QWidget* parent = nullptr);

    Panel* Panel1 = nullptr;
    ListBox* Lb_Formeln = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    CheckBox *Chb_Titel = nullptr, *Chb_Fuellen = nullptr;
    BitBtn *BtnOK = nullptr, *Btn_Abbruch = nullptr;

    QString RestoreText1, RestoreText2, RestoreText3;   // the targets' texts at opening

    void Lb_FormelnClick(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Chb_FuellenClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void ShowTargets(int count);
    void TakeOver(const QString& formula);
};

inline constinit Functions3DPicker* gFunctions3DPicker = nullptr;

// The picker of the panel's "f" button: opened once, closed with the panel.
void OpenFunctionPicker();
void CloseFunctionPicker();

}  // namespace kv
