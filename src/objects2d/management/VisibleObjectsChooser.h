// "Listing of all visible objects": the graph window's chooser of single
// construction objects. Opened modally in one of its modes (the opener sets
// ChooseForHide, ChooseForShow, ChooseForDelete or ChooseForProperties
// first): in hide and show mode the user ticks objects and OK hides or
// shows them; in delete mode every press of Delete removes the ticked
// objects at once and the list is filled again; in properties mode the user
// picks one object and edits it in its kind's dialog. Cancel puts back the
// construction as it was at the opening.
#pragma once
#include "objects2d/management/ListingRules.h"
#include "objects2d/management/ObjectChooserForm.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

inline constexpr int kListingHelpContext = 1980;

class VisibleObjectsChooser : public ObjectChooserForm {
public:
    explicit VisibleObjectsChooser(QWidget* parent = nullptr);

    ListBox *Lb_Objekte = nullptr, *Lb_Ident = nullptr;
    CheckListBox* ChLb_Objekte = nullptr;
    GroupBox* GroupBox2 = nullptr;
    Label *Lbl_Urobjekt = nullptr, *Lbl_Ausblend = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr, *Btn_Loeschen = nullptr, *Btn_Eigenschaft = nullptr;

    ListingMode Mode = ListingMode::Properties;

    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Btn_EigenschaftClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    // F1 asks for the page of the mode, as the Help menu does.
    void ShowHelp() override;
    void Lb_ObjekteClick(QObject* Sender);
    void ChLb_ObjekteClick(QObject* Sender);

protected:
    void FormCreate() override;

    // The lists of the delete mode: every object of ObjectNames, and in the
    // construction with auxiliary lines the objects it lets the user delete.
    // All entries are unticked.
    void ListAllObjects();
    void ListNewestObjects();

private:
    // The delete mode's layout and first filling.
    void PrepareDeleteMode();
    // The Properties button follows the selected object: only kinds whose
    // dialog is part of the program can be edited.
    void UpdatePropertiesButton();
};

inline constinit VisibleObjectsChooser* gVisibleObjectsChooser = nullptr;

}  // namespace kv
