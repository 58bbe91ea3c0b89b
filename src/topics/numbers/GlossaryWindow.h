// "Terms English - German": a two-column glossary of mathematical terms,
// English to German or German to English, read from the shipped lists.
#pragma once
#include <QString>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class GlossaryWindow : public TopicFrame {
public:
    explicit GlossaryWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr;
    ListBox* ListBox1 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;   // "German - English", "English - German"
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    Button* Btn_Fertig = nullptr;
    Image* Image9 = nullptr;

    // The glossary file in use.
    QString ListFilePath;

    // Either radio button: the list of its direction.
    void RadioButton1Click(QObject* Sender);
    // The number of the selected pair.
    void ListBox1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void LoadList();
};

inline constinit GlossaryWindow* gGlossaryWindow = nullptr;

}  // namespace kv
