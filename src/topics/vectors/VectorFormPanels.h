// The parameter forms of "Perpendicular form" (the point P), "Circle in
// vector form" (the centre M with a radius and the angle of the circle's
// point P) and "Vectorial relation" (A, T, B and the origin O).
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class PerpendicularVectorPanel : public PointsParameterForm {
public:
    explicit PerpendicularVectorPanel(QWidget* parent = nullptr);
};

class CircleVectorPanel : public PointsParameterForm {
public:
    explicit CircleVectorPanel(QWidget* parent = nullptr);

    Label* Label114 = nullptr;          // "Radius:"
    Label* Label1 = nullptr;            // "r = " and the radius
    ScrollBar* Scr_Rad_Vekt = nullptr;  // ten times the radius, 5 to 200
    Label* Label115 = nullptr;          // "Position:"
    Label* Label2 = nullptr;            // the angle of P
    ScrollBar* Scr_Pos = nullptr;       // the angle of P in degrees, 0 to 360

    void Scr_Rad_VektChange(QObject* Sender);

protected:
    void Changed(QObject* Sender) override { Scr_Rad_VektChange(Sender); }
};

class VectorRelationPanel : public PointsParameterForm {
public:
    explicit VectorRelationPanel(QWidget* parent = nullptr);
};

inline constinit PerpendicularVectorPanel* gPerpendicularVectorPanel = nullptr;
inline constinit CircleVectorPanel* gCircleVectorPanel = nullptr;
inline constinit VectorRelationPanel* gVectorRelationPanel = nullptr;

}  // namespace kv
