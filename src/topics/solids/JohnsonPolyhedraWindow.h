// "Special Polyhedrons": the 92 Johnson solids and 16 further polyhedra listed
// with their vertex coordinates and shown filled or as lattice models in the
// 3D window.
#pragma once
#include "topics/solids/ArchimedeanFormFrame.h"

namespace kv {

class RadioButton;

class JohnsonPolyhedraWindow : public PolyhedronListForm {
public:
    explicit JohnsonPolyhedraWindow(QWidget* parent = nullptr);

    ListBox* ListBox2 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;

    void ListBox1Click(QObject* Sender) override;
    void ListBox2Click(QObject* Sender);

    // What the builder reads of this window while it is open.
    PolyhedronWindows Windows() const;

protected:
    void FormCreate() override;
    std::uint8_t& ListingFlag() override;
    void ChooseExampleSolid(int solid) override;
    int GraphSolidIndex() const override;
    PolyhedronWindows ListingWindows() const override { return Windows(); }
};

inline constinit JohnsonPolyhedraWindow* gJohnsonPolyhedraWindow = nullptr;

}  // namespace kv
