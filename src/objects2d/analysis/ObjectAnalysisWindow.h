// Numerical analysis of the characters of plane objects: one object's
// defining values, on request its characteristics, and in the construction
// with auxiliary lines its derivation with the operations that made it, as
// lines of a list that can be copied, printed as a window or as a report.
// The object comes in AnalysisObjectKind, AnalysisObjectIndex and
// AnalysisDetailed; the list is built once, when the window is made.
#pragma once
#include <cstdint>

#include "objects2d/analysis/ListingPrintMenu.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class ObjectAnalysisWindow : public Form {
public:
    explicit ObjectAnalysisWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem* Beenden1 = nullptr;
    ListingPrintMenu PrintMenu;   // "Drucken1" and its items
    ListBox* Lb_Objekte = nullptr;   // the object values, one an item
    BitBtn* Btn_Ok = nullptr;

    void Beenden1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

inline constinit ObjectAnalysisWindow* gObjectAnalysisWindow = nullptr;

}  // namespace kv
