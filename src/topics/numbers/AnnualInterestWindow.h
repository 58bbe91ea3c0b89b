// "Annual interest calculation": up to 30 pairs of a date and the capital
// that holds from it on, and one interest rate; the calculation
// (InterestMath) writes a text report that the results window AnnualInterestResultsWindow
// shows. The entries are saved to and read from ".zin" files.
#pragma once
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "platform/ui/TextControls.h"
#include "topics/numbers/InterestMath.h"
#include "topics/numbers/InterestWindow.h"

namespace kv {

class MaskEdit;

class AnnualInterestWindow : public InterestWindow {
public:
    explicit AnnualInterestWindow(QWidget* parent = nullptr);

    MenuItem *Beispiele11 = nullptr, *Beispiele21 = nullptr, *Beispiele31 = nullptr;
    MenuItem *Datei1 = nullptr, *ffnen1 = nullptr, *Speichern1 = nullptr;
    MaskEdit* Ed_Zins = nullptr;
    std::array<MaskEdit*, kInterestRows> Ed_X{};   // the dates, rows 1 to 30
    std::array<MaskEdit*, kInterestRows> Ed_Y{};   // the amounts
    Label* Lbl_Jahreszins = nullptr;
    Image* Image3 = nullptr;

    void Btn_BerechnenClick(QObject* Sender) override;
    void Btn_LoeschenClick(QObject* Sender) override;
    void Beispiele11Click(QObject* Sender);
    void Beispiele21Click(QObject* Sender);
    void Beispiele31Click(QObject* Sender);
    void ffnen1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);

    // The entries of the rows, each text without blanks ("" for an empty entry).
    std::vector<InterestRow> Rows() const;
    // Reads a data file into InterestFileLines: false when it cannot be opened.
    bool LoadInterestFile(const QString& FileName);
    // Writes the 60 lines of the entries; false, after the message, when the file cannot be written.
    bool SaveInterestFile(const QString& FileName) const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void DateEntryEnter(QObject* Sender);
    void DateEntryLeave(QObject* Sender);
    void AmountEntryEnter(QObject* Sender);
    void AmountEntryLeave(QObject* Sender);
    void EntryKeyDown(QObject* Sender, std::uint16_t& key);
    void RunExample(std::initializer_list<std::pair<const char*, const char*>> rows);
};

inline constinit AnnualInterestWindow* gAnnualInterestWindow = nullptr;

// The report of the last calculation; lives while its results window is open.
inline constinit std::unique_ptr<QStringList> AnnualInterestResults{};
// The lines of the last data file read; lives with the window.
inline constinit std::unique_ptr<QStringList> InterestFileLinesRead{};

}  // namespace kv
