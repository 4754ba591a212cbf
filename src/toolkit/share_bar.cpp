// Share bars: a share from 0 to 100 drawn as a bar filling that part of a trough, the
// one drawing of every bar of the program (the listing's shares in their tables, the
// win/loss screen's wins and losses in labels). The bar keeps a contrast of 3:1 or more
// against its trough in every colour scheme, so it reads without the figure beside it.
//
// A label marked with the property `shareBar` (bool) in its window file is drawn as a bar
// instead of its text; ui_set_share_bar gives it its share and the text a screen reader
// reads for it.
#include "toolkit/internal.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const char* const share_bar_property = "shareBar";
const char* const share_property = "tqShare";

// The relative luminance of a colour, as contrast ratios are defined on it.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The colour of the fill: the scheme's highlight where it stands out from the trough by
// 3:1, otherwise the highlight moved toward the scheme's text colour, which is made to
// stand out from the trough, until it does.
QColor fill_colour(const QPalette& palette) {
    const QColor trough = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::Text);
    for (int step = 0; step <= 10; ++step) {
        const double part = step / 10.0;
        QColor mixed = QColor::fromRgbF(
            static_cast<float>(highlight.redF() * (1 - part) + text.redF() * part),
            static_cast<float>(highlight.greenF() * (1 - part) + text.greenF() * part),
            static_cast<float>(highlight.blueF() * (1 - part) + text.blueF() * part));
        if (toolkit::contrast(mixed, trough) >= 3.0)
            return mixed;
    }
    return text;
}

// Draws the labels marked `shareBar` as bars.
class share_bar_painter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        auto* label = static_cast<QLabel*>(watched);
        QPainter painter(label);
        toolkit::paint_share_bar(painter, label->contentsRect(),
                                 label->property(share_property).toInt(), label->palette());
        return true;
    }
};

share_bar_painter* bar_painter() {
    static share_bar_painter* instance = new share_bar_painter;
    return instance;
}

QLabel* share_bar_label(const ui_object* field) {
    if (field == nullptr || field->line != nullptr)
        return nullptr;
    auto* label = qobject_cast<QLabel*>(field->widget);
    return label != nullptr && label->property(share_bar_property).toBool() ? label : nullptr;
}

} // namespace

namespace toolkit {

double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

void paint_share_bar(QPainter& painter, const QRect& cell, int share, const QPalette& palette) {
    share = std::clamp(share, 0, 100);
    const QRect room = cell.adjusted(2, 3, -2, -3);
    const QRect bar(room.left(), room.top(), room.width() * share / 100, room.height());
    painter.save();
    painter.fillRect(room, palette.color(QPalette::Base));
    painter.fillRect(bar, fill_colour(palette));
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawRect(room.adjusted(0, 0, -1, -1));
    painter.restore();
}

std::optional<double> share_bar_contrast(const QWidget* widget) {
    if (widget == nullptr)
        return std::nullopt;
    const QPalette& palette = widget->palette();
    return contrast(fill_colour(palette), palette.color(QPalette::Base));
}

void prepare_share_bars(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->property(share_bar_property).toBool())
            continue;
        label->installEventFilter(bar_painter());
        // Its text is for a screen reader: the bar is as wide as the window file makes it.
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    }
}

} // namespace toolkit

void ui_set_share_bar(ui_object* field, int share, std::string_view spoken) {
    QLabel* label = share_bar_label(field);
    if (label == nullptr)
        return;
    label->setProperty(share_property, std::clamp(share, 0, 100));
    // The text is what a screen reader reads and ui_get_text gives; the bar is drawn
    // in its place.
    toolkit::set_label_text(label, toolkit::from_bytes(spoken));
    label->setToolTip(toolkit::from_bytes(spoken));
    label->update();
}
