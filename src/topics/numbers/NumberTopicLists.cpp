// What the results report prints of the number topic windows: the value
// systems window's protocol, and the cryptography window's method, code and
// both texts, one line a row.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/Unit21.h"
#include "topics/numbers/Unit230.h"
#include "topics/numbers/Unit242.h"

namespace kv {

namespace {

constexpr const char* kValueSystemsTopic = "Value systems (Form242)";
constexpr int kValueSystemsBandHeight = 60;

bool ValueSystemsOpen() { return IsFormAssigned(Form242); }

bool ValueSystemsLines(TForm21& form) {
    form.QRBand1->Height = kValueSystemsBandHeight;
    Strings& lines = Form242->Memo1->Lines();
    for (int i = 0; i < lines.Count(); ++i) *ReportList1 << lines[i];
    return true;
}

void ValueSystemsHeader(TForm21& form) {
    form.QRLabel[1]->Caption = QStringLiteral("Value systems");
    form.QRLabel[6]->Caption = QString();
    form.SetLabelsEnabled({2, 6}, true);
    form.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

const ReportRegistration kValueSystemsBlock{ContentBlock{kValueSystemsTopic, 1070, &ValueSystemsOpen, &ValueSystemsLines}};
const ReportRegistration kValueSystemsKind{
    ResultsReportKind{kReportValueSystems, RowSource::WorkList1, nullptr, &ValueSystemsHeader, nullptr}};
const ReportRegistration kValueSystemsColumn1{
    CellRow{kValueSystemsTopic, DetailColumn::Column1, 1070, &ValueSystemsOpen, &WorkList<&ReportList1>}};

constexpr const char* kCryptographyTopic = "Cryptography (Form230)";

bool CryptographyOpen() { return IsFormAssigned(Form230); }

void AppendLines(Memo& memo) {
    Strings& lines = memo.Lines();
    for (int i = 0; i < lines.Count(); ++i) *ReportList1 << lines[i];
}

bool CryptographyLines(TForm21&) {
    *ReportList1 << QString() << QString() << QStringLiteral("Decrypted text:") << QString();
    AppendLines(*Form230->Memo1);
    *ReportList1 << QString() << QStringLiteral("Encrypted text:") << QString();
    AppendLines(*Form230->Memo2);
    return true;
}

void CryptographyHeader(TForm21& form) {
    form.QRLabel[1]->Caption = QStringLiteral("Cryptography");
    form.QRLabel[6]->Caption = QString();
    form.QRLabel[33]->Left = form.QRLabel[31]->Left;
    form.QRLabel[33]->Top = form.QRLabel[31]->Top + 20;
    if (Form230) {
        const QString code = Trim(Form230->Ed_CODE->Text());
        if (Form230->Rb_3->Checked()) {
            form.QRLabel[31]->Caption = QStringLiteral("Method: Vignere-Code");
            form.QRLabel[33]->Caption = QStringLiteral("Word: ") + code;
        } else {
            form.QRLabel[31]->Caption = Form230->Rb_2->Checked() ? QStringLiteral("Method: Caesar-Code (ASCII)")
                                                                 : QStringLiteral("Method: Caesar-Code (Buchstaben)");
            form.QRLabel[33]->Caption = QStringLiteral("Letter: ") + code;
        }
    }
    form.SetLabelsEnabled({2, 6, 31, 33}, true);
    form.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 32, 34, 35}, false);
}

const ReportRegistration kCryptographyBlock{
    ContentBlock{kCryptographyTopic, 1060, &CryptographyOpen, &CryptographyLines}};
const ReportRegistration kCryptographyKind{
    ResultsReportKind{kReportCryptography, RowSource::WorkList1, nullptr, &CryptographyHeader, nullptr}};
const ReportRegistration kCryptographyColumn1{
    CellRow{kCryptographyTopic, DetailColumn::Column1, 1060, &CryptographyOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
