// "Options text": the texts of the chart of the diagram window that opened
// it (title, foot, left axis title, value marks) and the chart's background
// and frame colours. Every change acts on the chart at once; the menu item
// "&Close" undoes all of them.
#pragma once
#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/DiagramWindows.h"

namespace kv {

class DiagramTextOptionsDialog : public TopicFrame {
public:
    explicit DiagramTextOptionsDialog(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    Edit *Ed_Titel = nullptr, *Ed_Fuss = nullptr, *Ed_Links = nullptr;
    Button *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;
    ComboBox *Cb_Ausricht1 = nullptr, *Cb_Ausricht2 = nullptr, *Cb_MarkStil = nullptr;
    BitBtn *BitBtn1 = nullptr, *BitBtn4 = nullptr, *Btn_Fertig = nullptr;
    Label *Label6 = nullptr;   // "Frame colour:"
    Shape *Shape1 = nullptr, *Shape2 = nullptr;
    ColorDialog* ColorDialog1 = nullptr;
    FontDialog* FontDialog1 = nullptr;

    // The texts as they stood when the window opened.
    const DiagramTexts& Saved() const { return saved_; }

    void Ed_TitelChange();
    void Ed_FussChange();
    void Ed_LinksChange();
    void Cb_Ausricht1Change();
    void Cb_Ausricht2Change();
    void Cb_MarkStilChange();
    void Button4Click();   // title font
    void Button5Click();   // foot font
    void Button2Click();   // left axis title font
    void Button3Click();   // marks font
    void BitBtn4Click();   // marks background colour
    void Shape1MouseUp();
    void Shape2MouseUp();
    void BitBtn1Click(QObject* Sender);
    // "&Close": restores the saved texts, then closes.
    void Abbrechen1Click(QObject* Sender);
    void BitBtn5Click();

protected:
    void FormCreate() override;

private:
    bool FromPie() const;
    // Runs the font dialog on `font` and `colour`; true when confirmed.
    bool ChooseFont(QFont& font, QColor& colour);
    // Changes the chart's texts through `change` and redraws the chart.
    template <class F>
    void ChangeTexts(F change);

    DiagramTexts saved_;
};

inline constinit DiagramTextOptionsDialog* gDiagramTextOptionsDialog = nullptr;

}  // namespace kv
