// "Objects": the small palette of the construction with objects. Each of its
// eight buttons runs the graph window's creation command of one object kind;
// "&Hide" hides the palette and enables the graph window's "Show operation
// form" again. The graph window creates it hidden, shows it from that
// button and releases it when it closes.
#pragma once
#include <cstdint>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class GraphWindow;

class ObjectPaletteWindow : public Form {
public:
    explicit ObjectPaletteWindow(QWidget* parent = nullptr);

    Panel* Panel1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    SpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr;
    SpeedButton* bsSkinSpeedButton2 = nullptr;   // "&Hide"

    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);

protected:
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    // Runs a creation command of the graph window, with the button as sender.
    void RunGraphCommand(void (GraphWindow::*command)(QObject*), QObject* Sender);
};

inline constinit ObjectPaletteWindow* gObjectPaletteWindow = nullptr;

}  // namespace kv
