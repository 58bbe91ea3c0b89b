// Monte-Carlo estimate of pi: random points in the square around the unit
// circle, in runs of 10,000 more tries each press up to 500,000; the points
// are plotted (inside red, outside blue) and the counts, the estimate, its
// deviation from pi and the hit rate shown.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class PaintBox;

// The index of the next run and of the last one; -1 at creation and after
// "&Reset". A run makes 10000 * (RunIndex + 1) tries.
inline constinit std::int32_t RunIndex = -1;
inline constinit std::int32_t LastRunIndex = -1;
// The most tries of a run.
inline constexpr std::int64_t kMonteCarloMaxTries = 500000;

class MonteCarloPiWindow : public TopicForm {
public:
    explicit MonteCarloPiWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Neu = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    // The picture of the last run, copied to the paint box.
    std::unique_ptr<Bitmap> Picture;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_NeuClick(QObject* Sender);
    void PaintBox1Paint(QObject* Sender);
    // One run of the next size; `stoppable` runs ask for a stop request
    // between their steps.
    void RunExperiment(bool stoppable);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void CopyPicture();
    bool running_ = false;
};

inline constinit MonteCarloPiWindow* gMonteCarloPiWindow = nullptr;

}  // namespace kv
