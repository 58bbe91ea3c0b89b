// What the two operation windows of the spatial construction ("Operations
// with objects", "Operations with blocks") share: the five operation buttons
// that open the transformation dialogs modally, the operations the chosen
// kinds allow, and the copy of the construction taken when the window opens:
// OK keeps the changes and redraws the scene; the Cancel button, the menu's
// "&Cancel" and Esc all put the copy back.
#pragma once
#include <QString>
#include <QStringList>

#include "construction3d/ObjectStore.h"
#include "platform/ui/Form.h"

namespace kv {

class GroupBox;
class SpeedButton;

class TOperationWindow3D : public Form {
public:
    using Form::Form;

    SpeedButton *Btn_Verschieb = nullptr, *Btn_PunktSpiegel = nullptr, *Btn_DrehStreck = nullptr,
                *Btn_Drehung = nullptr, *Btn_Streck = nullptr;

    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);

protected:
    // The five buttons in `box`, in two rows 200 pixels apart (`spacing`);
    // each calls the window's operation handler. The captions of the
    // similarity and the stretching differ between the windows.
    void MakeOperationButtons(GroupBox* box, int spacing, const QString& similarity, const QString& stretching);
    virtual void OperationClick(QObject* Sender) = 0;
    // Enables the buttons for the codes of the objects an operation would take.
    void OfferOperations(const QStringList& codes);
    // Opens the transformation dialog of the button, modally; the selection
    // is handed over beforehand and emptied afterwards.
    void RunOperation(QObject* Sender);
    // Takes the copy; part of the window's creation.
    void TakeCopy() { saved_ = SaveObjectState3D(); }

    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    ObjectSnapshot3D saved_;
};

}  // namespace kv
