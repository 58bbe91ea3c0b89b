// "Operations with objects": lists the free objects, lets the user check some
// and hands them to one of the five transformation dialogs. It takes a copy
// of the construction when it opens: OK keeps the changes and redraws the
// scene, Cancel restores the copy.
#pragma once
#include "construction3d/OperationWindow3D.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class SpaceObjectOperationsWindow : public TOperationWindow3D {
public:
    explicit SpaceObjectOperationsWindow(QWidget* parent = nullptr);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    CheckListBox* ChLb_Objekte = nullptr;
    ListBox* Lb_Ident = nullptr;   // hidden: the name of each line
    Panel* Panel1 = nullptr;
    BitBtn *BitBtn1 = nullptr, *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Abbrechen1 = nullptr, *Hilfe1 = nullptr;

    void ChLb_ObjekteClickCheck(QObject* Sender);
    void BitBtn1Click(QObject* Sender);        // select all objects
    void Btn_VerschiebClick(QObject* Sender);  // every operation button
    // A transformation made a new object: it is listed at once.
    void AddListedObject(const QString& name);

protected:
    void FormCreate() override;
    void OperationClick(QObject* Sender) override { Btn_VerschiebClick(Sender); }
};

inline constinit SpaceObjectOperationsWindow* gSpaceObjectOperationsWindow = nullptr;

}  // namespace kv
