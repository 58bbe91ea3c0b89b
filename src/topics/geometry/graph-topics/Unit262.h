// "Interior angles of a triangle": the parameter form of the triangle whose
// angles are copied to the parallel through its apex, with half its base AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class TForm262 : public TheoremParameterForm {
public:
    explicit TForm262(QWidget* parent = nullptr);
};

inline constinit TForm262* Form262 = nullptr;

}  // namespace kv
