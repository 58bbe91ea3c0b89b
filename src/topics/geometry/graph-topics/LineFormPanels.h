// The parameter forms of the forms of a straight line: "Slope intersection
// form " (A on the x axis, B on the y axis), "Point slope form" (A and the
// slope of its scroll bar) and "Two point form" (A and B).
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class TForm273 : public PointsParameterForm {
public:
    explicit TForm273(QWidget* parent = nullptr);
};

class TForm274 : public PointsParameterForm {
public:
    explicit TForm274(QWidget* parent = nullptr);

    Label* Label120 = nullptr;          // "Slope m:"
    Label* Label1 = nullptr;            // the slope
    ScrollBar* Scr_Steigung = nullptr;  // a hundred times the slope, -500 to 500

    void Scr_SteigungChange(QObject* Sender);

protected:
    void Changed(QObject* Sender) override { Scr_SteigungChange(Sender); }
};

class TForm275 : public PointsParameterForm {
public:
    explicit TForm275(QWidget* parent = nullptr);
};

inline constinit TForm273* Form273 = nullptr;
inline constinit TForm274* Form274 = nullptr;
inline constinit TForm275* Form275 = nullptr;

}  // namespace kv
