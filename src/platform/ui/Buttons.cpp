/*
 * Runs OnClick for user clicks and for Click() from code, then adds the effect a button stands
 * for. A push button sends Qt's clicked signal to its own Click(), which calls the handler first
 * and then passes a modal result other than mrNone to the form. SetKind fills in that result, the
 * caption and the key roles from a table. Speed buttons keep their group state in Qt's checked
 * state, which changes before the handler runs, so the handler can read Down().
 */
#include "platform/ui/Buttons.h"

#include "platform/ui/Form.h"

namespace kv {

namespace {
Form* ParentForm(QWidget* w) { return dynamic_cast<Form*>(w->window()); }
}  // namespace

Button::Button(QWidget* parent) : Control<QPushButton>(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void Button::Click() {
    QPointer<Button> self(this);
    if (OnClick) OnClick(this);
    // The handler may have destroyed the button, so self is tested before a member is read. The
    // result is read only now, so a handler can still change it.
    if (!self || modalResult_ == mrNone) return;
    if (Form* form = ParentForm(this)) form->SetModalResult(modalResult_);
}

BitBtn::BitBtn(QWidget* parent) : Button(parent) {}

void BitBtn::SetKind(BitBtnKind kind) {
    struct KindInfo { BitBtnKind kind; const char* caption; int result; };
    static constexpr KindInfo kKinds[] = {
        {BitBtnKind::OK, "OK", mrOk},         {BitBtnKind::Cancel, "Cancel", mrCancel},
        {BitBtnKind::Help, "&Help", mrNone},  {BitBtnKind::Yes, "&Yes", mrYes},
        {BitBtnKind::No, "&No", mrNo},        {BitBtnKind::Close, "&Close", mrNone},
        {BitBtnKind::Abort, "Abort", mrAbort}, {BitBtnKind::Retry, "&Retry", mrRetry},
        {BitBtnKind::Ignore, "&Ignore", mrIgnore}, {BitBtnKind::All, "&All", mrAll},
    };
    kind_ = kind;
    for (const KindInfo& k : kKinds) {
        if (k.kind != kind) continue;
        SetCaption(QString::fromLatin1(k.caption));
        SetModalResult(k.result);
    }
    SetDefault(kind == BitBtnKind::OK || kind == BitBtnKind::Yes);
    SetCancel(kind == BitBtnKind::Cancel || kind == BitBtnKind::No);
    static const char* const kCloseConnection = "kvCloseKind";
    // The property keeps a repeated SetKind(Close) from connecting twice. The lambda tests kind_
    // again because the connection outlives a change to another kind. It was connected after the
    // constructor's, so OnClick runs before the form closes.
    if (kind == BitBtnKind::Close && !property(kCloseConnection).toBool()) {
        setProperty(kCloseConnection, true);
        connect(this, &QPushButton::clicked, this, [this] {
            if (kind_ != BitBtnKind::Close) return;
            if (Form* form = ParentForm(this)) form->Close();
        });
    }
}

SpeedButton::SpeedButton(QWidget* parent) : Control<QToolButton>(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick) OnClick(this);
    });
}

void SpeedButton::SetGlyph(const QIcon& glyph) {
    setIcon(glyph);
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void SpeedButton::SetGroupIndex(int index) {
    groupIndex_ = index;
    setCheckable(index > 0);
}

void SpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0) {
        setDown(down);
        return;
    }
    setChecked(down);
    if (down) ReleaseOthers();
}

void SpeedButton::Click() {
    if (groupIndex_ > 0) nextCheckState();
    if (OnClick) OnClick(this);
}

void SpeedButton::nextCheckState() {
    if (groupIndex_ == 0) return;
    if (!isChecked()) {
        setChecked(true);
        ReleaseOthers();
    } else if (allowAllUp_) {
        setChecked(false);
    }
}

void SpeedButton::ReleaseOthers() {
    if (!parentWidget()) return;
    for (SpeedButton* other : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
        // Unchecking emits toggled but not clicked, so the buttons released here do not run
        // OnClick.
        if (other != this && other->groupIndex_ == groupIndex_) other->setChecked(false);
    }
}

}  // namespace kv
