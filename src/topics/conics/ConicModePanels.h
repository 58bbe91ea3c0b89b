// The side panels of the interactive conic-section topics of the graph
// window. The user drags the points that define the conic (and a straight
// line); the panel chooses the kind of conic, places a ready-made figure and
// switches the extras the figure draws. The panels that go with a topic
// window switch that (hidden) window's page and radio buttons, so that its
// calculation, run by the figure while the points are dragged, reads the
// points as the panel's conic. Esc closes the panel and ends the topic; the
// graph window stays open.
#pragma once
#include <QPointF>
#include <array>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class ConicModePanel : public TopicSidePanel {
public:
    CheckBox* Chb_Punkte = nullptr;                  // "Points"
    SpeedButton* bsSkinSpeedButton1 = nullptr;       // "&Points": the typed point coordinates
    SpeedButton* bsSkinSpeedButton2 = nullptr;       // "&Hide"

    void Button1Click(QObject* Sender);

protected:
    ConicModePanel(QWidget* parent, const char* name, const QString& caption, int controlsHeight);
    // "Points" and the two buttons, from `top` down.
    void MakeCommonControls(int top);
    // The graph window redraws the topic layer, with `Sender` as the control clicked.
    static void Redraw(QObject* Sender);
};

// A ready-made figure of a conic button: the topic points, and the page and
// radio button of the driven window.
struct ConicStartFigure {
    int count;
    std::array<QPointF, 4> points;
    const char* page;              // object name of the driven window's page
    const char* windowButton;      // a radio button of that window to check, or nullptr
};

// The panels that choose ellipse, parabola (horizontal) or hyperbola.
class ConicKindPanel : public ConicModePanel {
public:
    RadioButton *Rb_Ellipse = nullptr, *Rb_Parabel = nullptr, *Rb_Hyperbel = nullptr;
    CheckBox *Chb_Brennpunkte = nullptr;   // "Focuses"
    CheckBox *Chb_Asymptoten = nullptr;    // "Asymptotes", shown with the hyperbola

    // The one handler of every control of the panel.
    void Rb_EllipseClick(QObject* Sender);

    ~ConicKindPanel() override;

protected:
    // The figures of "Ellipse", "Hyperbola" and "Parabola horizontal", and
    // the window they drive (nullptr while it is not there).
    ConicKindPanel(QWidget* parent, const char* name, const QString& caption,
                   const std::array<ConicStartFigure, 3>& figures, QWidget* (*window)());

private:
    std::array<ConicStartFigure, 3> figures_;
    QWidget* (*window_)();
};

// Places a ready-made figure: its points and their pickers, the driven
// window's page and radio button.
void PlaceConicFigure(const ConicStartFigure& figure, QWidget* window);

}  // namespace kv
