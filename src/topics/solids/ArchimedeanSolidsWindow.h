// "Archimedean solids": the 13 Archimedean solids listed with their vertex
// coordinates and a short description, shown filled or as lattice models in
// the 3D window.
#pragma once
#include "topics/solids/ArchimedeanFormFrame.h"

namespace kv {

class Memo;

class ArchimedeanSolidsWindow : public PolyhedronListForm {
public:
    explicit ArchimedeanSolidsWindow(QWidget* parent = nullptr);

    Memo* Memo1 = nullptr;

    void ListBox1Click(QObject* Sender) override;
    void Memo1Enter(QObject* Sender);

protected:
    void FormCreate() override;
    std::uint8_t& ListingFlag() override;
    void ChooseExampleSolid(int solid) override;
    int GraphSolidIndex() const override;
    void AfterFixedColours() override;
    PolyhedronWindows ListingWindows() const override;
};

inline constinit ArchimedeanSolidsWindow* gArchimedeanSolidsWindow = nullptr;

// The description lines of Archimedean solid k (0 .. 12).
QStringList ArchimedeanDescription(int k);

}  // namespace kv
