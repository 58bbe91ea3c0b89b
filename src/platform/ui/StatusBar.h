// A status bar at the bottom of its parent with text panels of given widths;
// the last panel takes the rest. With SimplePanel it shows SimpleText only.
#pragma once
#include <QLabel>
#include <QStatusBar>
#include <memory>
#include <vector>

#include "platform/ui/Control.h"

namespace kv {

class StatusPanel {
public:
    explicit StatusPanel(QLabel* label) : label_(label) {}
    QString Text() const { return label_->text(); }
    void SetText(const QString& text) { label_->setText(text); }
    int Width() const { return width_; }
    void SetWidth(int width);

private:
    friend class StatusBar;
    QLabel* label_;
    int width_ = 50;
};

class StatusBar : public Control<QStatusBar> {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    StatusPanel& AddPanel(int width);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    StatusPanel& Panels(int index) { return *panels_.at(static_cast<std::size_t>(index)); }
    bool SimplePanel() const { return simple_; }
    void SetSimplePanel(bool simple);
    QString SimpleText() const { return simpleLabel_->text(); }
    void SetSimpleText(const QString& text) { simpleLabel_->setText(text); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class StatusPanel;
    void ApplyWidths();
    std::vector<std::unique_ptr<StatusPanel>> panels_;
    QLabel* simpleLabel_;
    bool simple_ = false;
};

}  // namespace kv
