// "Numerical analysis of object characters" of the spatial construction: the
// position, orientation and measures of one object as lines of a list, which
// its menu prints as a report, copies as a picture or prints as a picture.
// The object comes in AnalysisObjectKind3D and AnalysisObjectIndex3D; the
// list is filled once, when the window is made.
#pragma once
#include "objects2d/analysis/ListingPrintMenu.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class SpaceObjectAnalysisWindow : public Form {
public:
    explicit SpaceObjectAnalysisWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem* Abbrechen1 = nullptr;
    ListingPrintMenu PrintMenu;   // "Drucken1" and its items
    GroupBox* GroupBox1 = nullptr;
    ListBox* Lb_Objekte = nullptr;   // the properties of the object, one an item
    BitBtn* Btn_Ok = nullptr;

    void Btn_LoeschenClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void bsSkinMainMenuBar1MouseLeave(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
};

inline constinit SpaceObjectAnalysisWindow* gSpaceObjectAnalysisWindow = nullptr;

}  // namespace kv
