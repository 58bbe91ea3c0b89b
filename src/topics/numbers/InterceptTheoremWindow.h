// "Theorem of intersecting lines": a fixed figure of three rays from S cut
// by two parallels, fifteen edits for the lengths of its segments, and the
// completion of one missing length from two given ones on the same line.
#pragma once
#include <array>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/IntersectingLines.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class InterceptTheoremWindow : public TopicWindow {
public:
    explicit InterceptTheoremWindow(QWidget* parent = nullptr);

    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox1 = nullptr;
    Label* Image2 = nullptr;   // the figure
    // The edits in tab order (IntersectingSegment), and their captions.
    std::array<MaskEdit*, kSegmentCount> Edits{};
    std::array<Label*, kSegmentCount> Captions{};
    Button *Btn_Loeschen = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image1 = nullptr;

    MaskEdit* Edit(IntersectingSegment segment) const { return Edits[segment]; }

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void SegmentEditEnter(QObject* Sender);
    void SegmentEditExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    std::vector<MaskEdit*> EditList() const;
    void ResetEdits();
    void LoadExample(IntersectingSegment first, const QString& a, IntersectingSegment second, const QString& b);
};

inline constinit InterceptTheoremWindow* gInterceptTheoremWindow = nullptr;

}  // namespace kv
