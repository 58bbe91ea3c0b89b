/*
 * Builds the fonts, labels, menus, panels and foot buttons shared by several topic windows. The
 * functions keep no state of their own: they create controls under a given parent and hand them
 * back as results or through the caller's pointers. BuildWindowPanels has to run before
 * BuildFootRow, which needs the bottom panel as parent. Handlers bound here hold the form by
 * reference, so the form must outlive the controls.
 */
#include "topics/numbers/NumberWindowParts.h"

#include <QPainter>
#include <QPixmap>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/TopicFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"

namespace kv {

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

QFont BoldLarger(QFont font, int grow) {
    font.setBold(true);
    // Qt reports a point size of -1 for a font sized in pixels and the reverse for one sized in
    // points, so the larger size goes to whichever unit is in use. With neither set, the font only
    // becomes bold.
    if (font.pointSize() > 0) font.setPointSize(font.pointSize() + grow);
    else if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() + grow);
    return font;
}

void MakeBold(QWidget* widget) { widget->setFont(BoldFont(widget->font())); }

Label* MakeBoldLabel(QWidget* parent, const char* name, QRect bounds, const QString& caption) {
    Label* label = Make<Label>(parent, name, bounds);
    // The bold face is set before the caption, so a label that fits itself to its caption measures
    // the final font.
    MakeBold(label);
    label->SetCaption(caption);
    return label;
}

QIcon KeySymbolGlyph(const QString& symbol, const QFont& font, int pointSize) {
    QPixmap pixmap(28, 22);
    // A new QPixmap has undefined content; without the fill, stray pixels could show around the
    // symbol.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSize(pointSize);
    painter.setFont(bold);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, symbol);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

void SetUpMaskedNumberEdits(TopicFrame& form, std::initializer_list<MaskEdit*> edits, const QString& mask) {
    for (MaskEdit* edit : edits) {
        edit->SetEditMask(mask);
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        edit->OnKeyDown = [&form](QObject* s, std::uint16_t& key, ShiftState shift) {
            form.NumberEditKeyDown(s, key, shift);
        };
    }
}

void AddMenuEntries(QObject* parent, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        *entry.Item = Make<MenuItem>(parent, entry.Name, {}, QString::fromUtf16(entry.Caption));
        // An entry without a click keeps the item's default handler, which suits an item that only
        // opens a submenu.
        if (entry.Click) (*entry.Item)->OnClick = entry.Click;
    }
}

void BuildWindowPanels(Form& form, int width, int height, int bottomHeight, Panel*& top, Panel*& bottom,
                       bool focusable, const char* topName) {
    form.SetClientSize(width, height);
    top = MakeTopicPanel(&form, topName, {0, 0, width, height - bottomHeight});
    if (focusable) top->setFocusPolicy(Qt::StrongFocus);
    bottom = MakeTopicPanel(&form, "Pan_Unten", {0, height - bottomHeight, width, bottomHeight}, Align::Bottom, true);
    // Set last, since the client area left for this panel depends on the bottom one being aligned
    // already.
    top->SetAlign(Align::Client);
}

Image* BuildHelpPicture(Panel* bottom, const char* name, int width, int top) {
    // A width of 22 at 36 pixels from the right edge leaves a margin of 14.
    Image* picture = Make<Image>(bottom, name, {width - 36, top, 22, 22});
    picture->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*picture);
    return picture;
}

FootControls BuildFootRow(TopicFrame& form, Panel* bottom, int width, const FootRow& row) {
    constexpr int kButtonWidth = 100, kButtonHeight = 28;
    const int count = 1 + (row.Calculate ? 1 : 0) + (row.Clear ? 1 : 0);
    // Centres the row: in a width of 520, two buttons with a gap of 16 take 216 pixels, so the
    // first starts at 260 - 108 = 152 and the second at 268.
    int left = width / 2 - (count * kButtonWidth + (count - 1) * row.Gap) / 2;
    // Each call moves left on by one button and gap, so the order of the calls below is the order
    // on screen. It must be called exactly count times for the row to stay centred.
    const auto button = [&](const char* name, const QString& caption) {
        Button* b = Make<Button>(bottom, name, {left, row.ButtonTop, kButtonWidth, kButtonHeight}, caption);
        left += kButtonWidth + row.Gap;
        return b;
    };
    // Buttons that are not asked for stay null here, so callers must check Delete and Calculate
    // unless they passed the handler.
    FootControls foot;
    if (row.Clear) {
        foot.Delete = button("Btn_Loeschen", QStringLiteral("&Delete"));
        foot.Delete->OnClick = row.Clear;
    }
    if (row.Calculate) {
        foot.Calculate = button("Btn_Berechnen", QStringLiteral("&Calculate"));
        foot.Calculate->OnClick = row.Calculate;
    }
    foot.Close = button("Btn_Fertig", QString::fromUtf16(row.CloseCaption));
    foot.Close->SetModalResult(mrCancel);
    if (row.Close == CloseClick::Frame) {
        foot.Close->OnClick = [&form](QObject* s) { form.Btn_FertigClick(s); };
    } else {
        foot.Close->OnClick = [&form](QObject*) {
            // A modal window is ended by the mrCancel result set above; calling Close there as
            // well would close it twice.
            if (!form.Modal()) form.Close();
        };
    }
    foot.Help = BuildHelpPicture(bottom, row.HelpName, width, row.HelpTop);
    foot.Help->OnClick = [&form](QObject* s) { form.Hilfe1Click(s); };
    return foot;
}

}  // namespace kv
