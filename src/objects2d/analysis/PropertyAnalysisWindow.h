// "Property analysis": lists every object of the plane construction, opens
// the numerical analysis of the chosen one and, in the construction with
// auxiliary lines, gives the chosen object's derivation chain line and fill
// properties of the user's choice. The construction is copied when the
// window opens; Cancel puts that copy back.
#pragma once
#include <QStringList>
#include <cstdint>

#include "objects2d/management/ListingRules.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

inline constexpr int kPropertyAnalysisHelpContext = 1964;

class PropertyAnalysisWindow : public Form {
public:
    explicit PropertyAnalysisWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    ListBox* Lb_Ident = nullptr;     // hidden: the object names, one per entry of Lb_Objekte
    ListBox* Lb_Objekte = nullptr;   // owner-drawn object entries
    GroupBox* GroupBox2 = nullptr;
    CheckBox *Chb_Detail = nullptr, *Chb_Zurueck = nullptr, *Chb_Ausblend = nullptr;
    BitBtn *Btn_Herkunft = nullptr, *Btn_Eigenschaft = nullptr, *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;

    ListingSnapshot Snapshot;   // the construction as it was at the opening
    // The indexes of the last graphical analysis's chain, root first, all of
    // the kind DerivationKind.
    QStringList DerivationChain;
    int DerivationKind = -1;

    void Lb_ObjekteClick(QObject* Sender);
    void Btn_EigenschaftClick(QObject* Sender);
    void Btn_HerkunftClick(QObject* Sender);
    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    // Lists every object of ObjectNames whose name starts with a kind code
    // and selects the first entry.
    void FillObjectList();
    // Enables the analysis controls for an analysable kind of the selected
    // entry, disables them for any other.
    void UpdateButtons();
    // The kind and index of the selected entry; false without one.
    bool SelectedObject(int& kind, std::int32_t& index) const;
};

inline constinit PropertyAnalysisWindow* gPropertyAnalysisWindow = nullptr;

}  // namespace kv
