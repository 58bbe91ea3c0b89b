// "Listing of all created object groups": the graph window's chooser of
// object groups (a group is every object of one kind). Opened modally in
// one of its modes (the opener sets ChooseForHide, ChooseGroupForDelete or
// ChooseGroupForProperties first, or none of them to show): in hide and
// show mode OK hides or shows every object of the ticked groups, in delete
// mode OK deletes the ticked groups after a confirmation, in properties mode
// "&Properties of groups" changes the drawing properties of the chosen group. Cancel puts back
// the construction as it was at the opening in the delete and properties
// modes.
#pragma once
#include "objects2d/management/GroupRules.h"
#include "objects2d/management/ListingRules.h"
#include "objects2d/management/ObjectChooserForm.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

inline constexpr int kGroupListingHelpContext = 1985;

class ObjectGroupsChooser : public ObjectChooserForm {
public:
    explicit ObjectGroupsChooser(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    ListBox *Lb_Art = nullptr, *Lb_Index = nullptr;
    CheckListBox* ChLB_Art = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr, *Btn_Eigenschaft = nullptr;

    GroupMode Mode = GroupMode::Show;

    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    // F1 asks for the page of the mode, as the Help menu does.
    void ShowHelp() override;
    void Lb_ArtClick(QObject* Sender);
    void Lb_ArtDblClick(QObject* Sender);
    // Properties mode: opens the group properties dialog for the selected
    // group and writes its values into every object of that kind.
    void Btn_EigenschaftClick(QObject* Sender);
    void ChLB_ArtClick(QObject* Sender);

protected:
    void FormCreate() override;

private:
    // Adds the groups to Lb_Index and to the single-choice list (singleChoice)
    // or the check list, and selects the first entry.
    void FillGroupLists(const QStringList& codes, bool singleChoice);
};

inline constinit ObjectGroupsChooser* gObjectGroupsChooser = nullptr;

}  // namespace kv
