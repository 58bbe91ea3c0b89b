// The parameter forms of "Perpendicular form" (the point P), "Circle in
// vector form" (the centre M with a radius and the angle of the circle's
// point P) and "Vectorial relation" (A, T, B and the origin O).
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class TForm264 : public PointsParameterForm {
public:
    explicit TForm264(QWidget* parent = nullptr);
};

class TForm269 : public PointsParameterForm {
public:
    explicit TForm269(QWidget* parent = nullptr);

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

class TForm270 : public PointsParameterForm {
public:
    explicit TForm270(QWidget* parent = nullptr);
};

inline constinit TForm264* Form264 = nullptr;
inline constinit TForm269* Form269 = nullptr;
inline constinit TForm270* Form270 = nullptr;

}  // namespace kv
