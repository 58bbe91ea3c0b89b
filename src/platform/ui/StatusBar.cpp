#include "platform/ui/StatusBar.h"

namespace kv {

void StatusPanel::SetWidth(int width) {
    width_ = width;
    if (auto* bar = qobject_cast<StatusBar*>(label_->parentWidget())) bar->ApplyWidths();
}

StatusBar::StatusBar(QWidget* parent) : Control<QStatusBar>(parent), simpleLabel_(new QLabel(this)) {
    setSizeGripEnabled(false);
    resize(width(), 19);
    simpleLabel_->hide();
    SetAlign(Align::Bottom);
}

StatusPanel& StatusBar::AddPanel(int width) {
    auto* label = new QLabel(this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    panels_.push_back(std::make_unique<StatusPanel>(label));
    panels_.back()->width_ = width;
    label->setVisible(!simple_);
    ApplyWidths();
    return *panels_.back();
}

// Panels side by side at their widths; the last one reaches the right edge.
void StatusBar::ApplyWidths() {
    const int h = height() - 2;
    int x = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const bool last = i + 1 == panels_.size();
        const int w = last ? std::max(panels_[i]->width_, width() - x) : panels_[i]->width_;
        panels_[i]->label_->setGeometry(x, 2, w, h);
        x += w + 2;
    }
    simpleLabel_->setGeometry(0, 2, width(), h);
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    Control<QStatusBar>::resizeEvent(event);
    ApplyWidths();
}

void StatusBar::SetSimplePanel(bool simple) {
    simple_ = simple;
    simpleLabel_->setVisible(simple);
    for (auto& p : panels_) p->label_->setVisible(!simple);
}

}  // namespace kv
