// Main window: menu, tool bar, start screen, status bar with clock. Its
// creation prepares the whole program; its close ends it.
#pragma once
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Form.h"

namespace kv {

class Bevel;
class MainMenu;
class MenuItem;
class Panel;
class PaintBox;
class SpeedButton;
class StatusBar;
class Timer;
class TmyLabel3d;
struct MenuCommand;

class MainWindow : public Form {
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainMenu* bsSkinMainMenuBar1 = nullptr;
    Panel* Pan_Werkzeug = nullptr;      // the tool bar
    PaintBox* Pb_Hintergrund = nullptr; // visible while the background picture is shown
    TmyLabel3d* myLabel3d1 = nullptr;
    TmyLabel3d* myLabel3d2 = nullptr;
    TmyLabel3d* myLabel3d3 = nullptr;
    StatusBar* StatusBar1 = nullptr;    // 0 version, 1 current topic, 2 clock
    Timer* Timer1 = nullptr;
    MenuItem* M_Hintergrund = nullptr;

    // The start-screen picture and the JPEG image it was read from.
    std::unique_ptr<Bitmap> BackgroundBitmap;
    std::unique_ptr<QImage> BackgroundJpeg;

    // The topic text of status panel 1.
    void SetTopicStatus(const QString& text);
    QString TopicStatus() const;
    MenuItem* Item(const char* name) const { return items_.value(QByteArray(name)); }

    // Menu commands with a handler of their own.
    void M_TexteditorClick();
    void M_DruckereinrichtungClick();
    void M_HintergrundClick();
    void M_BeendenClick();
    void M_RotationsparaboloidClick();
    void M_MalprogrammClick();
    void M_BlockfallClick();
    void M_InhaltClick();
    // The main window's page, as "&Content" opens it.
    void ShowHelp() override;
    void M_SuchenClick();

    void Timer1Timer();
    void bsSkinMainMenuBar1MouseLeave();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormPaint() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildToolbar();
    void BuildStartScreen();
    // Enables each command whose target exists.
    void UpdateCommandStates();
    bool CommandAvailable(const MenuCommand& command) const;
    void RunMenuCommand(const MenuCommand& command);
    void RunTopicCommand(const MenuCommand& command);
    void RunToolbarButton(int index);
    void ResetSharedState();
    void LayoutStartScreen();
    void ShowBackground(bool visible);
    void SetHelpFile();

    QHash<QByteArray, MenuItem*> items_;
    std::vector<SpeedButton*> toolButtons_;
};

inline constinit MainWindow* gMainWindow = nullptr;

}  // namespace kv
