// "Functions": the graph window's "Get function" replaces the function of
// the calculation topic whose graph it shows, typed or picked from the
// formula store, without going back to the topic window. It serves
// "Mathematical functions I" and "II", "Upper and lower sums", "Tangent -
// Normal - Secant" (while no point runs) and "Integrals".
#pragma once
#include <QStringList>
#include <array>

#include "platform/ui/Form.h"

namespace kv {

class Bevel;
class Button;
class Edit;
class Label;
class ListBox;
class RadioButton;

class GetFunctionDialog : public Form {
public:
    explicit GetFunctionDialog(QWidget* parent = nullptr);
    ~GetFunctionDialog() override;

    ListBox* Lb_Formeln = nullptr;
    Label* Label1 = nullptr;
    Edit* Edit1 = nullptr;
    std::array<RadioButton*, 8> RadioButtons{};   // "f1(x)" .. "f8(x)"
    Button *BtnOK = nullptr, *Btn_Abbruch = nullptr;

    // The topic's function texts as they were when the dialog opened.
    QStringList SavedFunctionTexts;

    void BtnOKClick(QObject* Sender);
    void Lb_FormelnClick(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    // Writes `text` into the topic: its edits, and with `handOver` the
    // graph's lists and values (and the tangent's recalculation).
    void Apply(const QString& text, bool handOver);
    // The 0-based function of "Mathematical functions I" the checked button
    // stands for, and its entry in the graph's formula list.
    int CheckedFunction() const;
    int FormulaListEntry(int function) const;
    int served_ = 0;
    bool savedUpper_ = false, savedLower_ = false;   // the integral edits that were saved
};

inline constinit GetFunctionDialog* gGetFunctionDialog = nullptr;

}  // namespace kv
