// The frame every side panel of an interactive graph topic shares: a small
// tool window that stays on top, sees keys first and carries one bevelled
// panel; "&Hide" hands the panel back to the graph window's "Show operation
// form" button. Esc either closes the graph window (which releases the panel)
// or closes the panel alone, which ends the topic while the graph window
// stays open.
#pragma once
#include <QString>
#include <functional>

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"

namespace kv {

class TopicSidePanel : public Form {
public:
    enum class Escape { ClosesGraphWindow, EndsTopic };

    Panel* Panel1 = nullptr;            // the bevelled client area
    SpeedButton* Btn_Hide = nullptr;    // "&Hide", placed by the panel

    void Btn_HideClick(QObject* Sender);

protected:
    // clientWidth x controlsHeight is what the controls need; the panel is
    // made taller by the strip the graph window places below its scroll bar.
    TopicSidePanel(QWidget* parent, const char* name, const QString& caption, int clientWidth, int controlsHeight,
                   Escape escape);
    // Creates the hide button on the panel at the given place.
    void MakeHideButton(const QRect& bounds, const QString& caption = QStringLiteral("&Hide"));
    // The panel's form variable, set to nil as soon as the panel closes.
    template <class F>
    void ClearOnClose(F*& variable) {
        clearVariable_ = [&variable] { variable = nullptr; };
    }

    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    Escape escape_;
    std::function<void()> clearVariable_;
};

}  // namespace kv
