// Results window of the linear system windows: the list of the unknowns'
// values, with a print preview of the system and its results. Its caption,
// help and print command follow the window that opened it.
#pragma once
#include <QStringList>

#include "topics/calculus/CalculusTopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class LinearSystemResultsWindow : public CalculusTopicForm {
public:
    explicit LinearSystemResultsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox1 = nullptr;
    ListBox* Lb_Varwerte = nullptr;
    BitBtn* Btn_Ok = nullptr;

    void Drucken1Click(QObject* Sender);
    void Lb_VarwerteEnter(QObject* Sender);
    int CurrentHelpContext() const override;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

inline constinit LinearSystemResultsWindow* gLinearSystemResultsWindow = nullptr;

// `lines` in the list of the results window, the window shown modally.
void ShowSystemResultLines(const QStringList& lines);

}  // namespace kv
