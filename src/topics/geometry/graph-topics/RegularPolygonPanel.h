// "Polygon": the side panel of the regular polygon about the first topic
// point. Its scroll bars set the number of edges and the radius of the
// circle the polygon lies around ("External polygon") or inside ("Internal
// polygon"); its boxes switch that circle, the filling and the centre label.
#pragma once
#include <QString>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/geometry/graph-topics/PolygonFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class RegularPolygonPanel : public TopicSidePanel {
public:
    explicit RegularPolygonPanel(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    Label* Label143 = nullptr;        // "Count of edges:"
    Label* Label1 = nullptr;          // the number of edges
    ScrollBar* Scr_Ecken = nullptr;   // the number of edges, 3 to 200
    Label* Label2 = nullptr;          // "Radius:"
    Label* Label3 = nullptr;          // the radius
    ScrollBar* Scr_Radius = nullptr;  // ten times the radius, 5 to 200
    RadioButton* RadioButton1 = nullptr;   // "External polygon": the radius is the inradius
    RadioButton* RadioButton2 = nullptr;   // "Internal polygon": the radius is the circumradius
    CheckBox* Chb_Kreise = nullptr;   // "Inscr.-/ Circumscr.": the circle of the radius
    CheckBox* Chb_Fuellen = nullptr;  // "Fill"
    CheckBox* Chb_Punkte = nullptr;   // "Center point"
    CheckBox* Chb_Koord = nullptr;    // "Coordinates"

    int EdgeCount() const { return Scr_Ecken->Position(); }
    double Radius() const { return Scr_Radius->Position() / 10.0; }
    // The values as Label1 and Label3 show them.
    QString EdgeCountText() const;
    QString RadiusText() const;
    // Writes both value labels.
    void ShowValues();

    // The one handler of the scroll bars, the radio buttons and the boxes.
    void Scr_EckenChange(QObject* Sender);
};

inline constinit RegularPolygonPanel* gRegularPolygonPanel = nullptr;

// The panel's controls at this moment; without the panel, as it starts.
PolygonFigureOptions CurrentPolygonFigureOptions();

}  // namespace kv
