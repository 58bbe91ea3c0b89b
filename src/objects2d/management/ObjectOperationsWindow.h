// Operations hub "Operations with objects": lists the visible objects of the
// plane construction that belong to no block, lets the user tick them and
// hands them to one of the eight plane transformations. It takes a snapshot
// when it opens: "C&ancel" rolls everything done while it was open back,
// "&OK" keeps it.
#pragma once
#include <QStringList>
#include <array>

#include "objects2d/management/OperationsHubRules.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

inline constexpr int kOperationsHubHelpContext = 4240;

class ObjectOperationsWindow : public Form {
public:
    explicit ObjectOperationsWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Operationen1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    // The items of "&Operations", in the order of the buttons.
    std::array<MenuItem*, kHubOperationCount> OperationItems{};
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    CheckListBox* CheckLb_Objekte = nullptr;
    ListBox *Lb_Ident = nullptr, *Lb_Objekte = nullptr;
    SpeedButton *Btn_Verschieb = nullptr, *Btn_Drehung = nullptr, *Btn_PunktSpiegel = nullptr,
                *Btn_Ger_Spiegel = nullptr, *Btn_Streck = nullptr, *Btn_DrehStreck = nullptr, *Btn_ScherX = nullptr,
                *Btn_ScherY = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr, *BitBtn1 = nullptr;

    // The names of ObjectNames as the hub opened (its snapshot).
    QStringList SnapshotNames;

    void Lb_ObjekteClick(QObject* Sender);
    void CheckLb_ObjekteClickCheck(QObject* Sender);
    void Btn_VerschiebClick(QObject* Sender);
    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    // Rebuilds the check list and the name list from ObjectNames.
    void RefillObjectList();
    // The buttons of the operations; only the built ones can be enabled.
    std::array<SpeedButton*, kHubOperationCount> Buttons() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void SetButtons(const HubButtons& buttons);
    void RunOperation(HubOperation operation);
};

inline constinit ObjectOperationsWindow* gObjectOperationsWindow = nullptr;

// A transformation made the image `name` while the hub is open: its name
// joins the hub's name list and an empty line each of its two lists.
// Nothing while the hub does not exist.
void AddImageToOperationsHub(const QString& name);

}  // namespace kv
