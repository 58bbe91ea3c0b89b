// "3D-Selfbuild": a scene built by hand from straight line segments given by
// their start and end points, or from single points, typed as coordinates,
// kept in line files (*.sbf) or point files (*.sbp), and shown in the 3D
// window; with prepared examples, layouts and a printed listing.
#pragma once
#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"
#include "topics/forms3d/SelfbuildEntries.h"

namespace kv {

class Selfbuild3DWindow : public Form {
public:
    explicit Selfbuild3DWindow(QWidget* parent = nullptr);

    // --- menus ------------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Datei1 = nullptr, *Neu1 = nullptr, *Oeffnen1 = nullptr, *Speichern1 = nullptr, *N1 = nullptr,
             *Beenden1 = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *N3 = nullptr, *Beispiel41 = nullptr, *Beispiel51 = nullptr, *Beispiel61 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *GraphAutosimulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // "Graph - Layout &1" .. "&8"
    MenuItem *Drucken1 = nullptr, *Ausdrucken1 = nullptr, *Kopieren1 = nullptr, *Fensterdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
    OpenDialog *OpenDialog1 = nullptr, *OpenDialog2 = nullptr;
    SaveDialog *SaveDialog1 = nullptr, *SaveDialog2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    Panel* Pan_Oben = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Lbl_X1 = nullptr, *Lbl_Y1 = nullptr, *Lbl_Z1 = nullptr, *Lbl_X2 = nullptr, *Lbl_Y2 = nullptr,
          *Lbl_Z2 = nullptr;
    MaskEdit *Ed_X_1 = nullptr, *Ed_Y_1 = nullptr, *Ed_Z_1 = nullptr, *Ed_X_2 = nullptr, *Ed_Y_2 = nullptr,
             *Ed_Z_2 = nullptr;
    CheckBox* Chb_Koord_Selbstdef = nullptr;   // "Coordinate range"
    MaskEdit* Ed_Koordmax = nullptr;
    Label* Lbl_Punkt = nullptr;                // "Point size:"
    SpinEdit* Sp_Punkt = nullptr;
    CheckBox *Chb_Text = nullptr, *Chb_Koord = nullptr, *Chb_NeuNum = nullptr;
    ListBox* Lb_Koord = nullptr;
    Button *Btn_Uebernehmen = nullptr, *Btn_Ersetzen = nullptr, *Btn_Loeschen = nullptr, *Btn_Alles_Loesch = nullptr,
           *Btn_NeuNUm = nullptr;
    RadioButton* Rb_Linien = nullptr;   // "Lines": the self-built lines are listed
    RadioButton* Rb_Punkte = nullptr;   // "Points": the self-built points are listed
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Abbruch = nullptr;
    Image* Image3 = nullptr;

    // --- private fields -------------------------------------------------------------------
    QString SelfbuildFileName;                    // the current file
    std::uint8_t SelfbuildModified = 0;           // entries changed since opened, saved or created
    std::uint8_t SelfbuildFileKnown = 0;          // the current file was created, opened or saved
    std::uint8_t ExampleScaling = 0;
    std::uint8_t LayoutVariant = 0;
    std::uint8_t BlackBackground = 0;
    std::uint8_t SelfbuildBaseCircleOnly = 0;
    QList<int> EntryNumbers;                      // the number each listed entry shows

    // --- handlers ---------------------------------------------------------------------------
    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_ErsetzenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_Alles_LoeschClick(QObject* Sender);
    void Btn_NeuNUmClick(QObject* Sender);
    void Chb_NeuNumClick(QObject* Sender);
    void Chb_TextClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Neu1Click(QObject* Sender);
    void Oeffnen1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender);
    void GraphAutosimulation1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void NumberEditExit(QObject* Sender);

    bool LinesMode() const;
    // The six coordinate lists as one value, and back.
    SelfbuildLists Entries() const;
    void SetEntries(const SelfbuildLists& lists);
    // The list box from the lists, numbered by position.
    void ShowEntries(SelfbuildTextKind kind);
    void UpdateEntryButtons();
    // Files: false when the file could not be written or read.
    bool WriteSelfbuildFile(const QString& fileName);
    bool ReadSelfbuildFile(const QString& fileName);
    void ClearSelfbuild();
    // Questions 143 and 144 for changed entries; false when they were to be
    // saved and the save failed (shown).
    bool OfferSaveChanges();
    // "Save": the dialog, then the file; false only when the save failed.
    bool SaveEntriesAs();
    // Runs an example of the menus.
    void RunExample(SelfbuildExample example);

protected:
    void FormCreate() override;
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void SetUpMode();
    std::vector<MaskEdit*> CoordinateEdits() const;
    QStringList EditValues() const;
    bool SameStartAndEnd() const;
    void ShowFileCaption();
    bool SaveAs(SaveDialog& dialog, const QString& title);
    void ShowDirect();
    bool closing_ = false;
};

inline constinit Selfbuild3DWindow* gSelfbuild3DWindow = nullptr;

// The listing of the self-built objects, built by the window's print command
// and freed after the preview. Lines: list 1 holds "Line from P : (x | y | z)"
// of each start point, list 2 "     to P : (x | y | z)" of its end point.
// Points: list 1 holds "Point Pn : (x | y | z)", list 2 an empty entry each.
inline constinit std::unique_ptr<std::array<QStringList, 2>> SelfbuildPrintLists{};

}  // namespace kv
