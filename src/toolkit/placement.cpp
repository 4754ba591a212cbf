// Where windows open, and at what size. Each window's size and place are kept by window
// name between runs in the user's settings, Qt's own store in the user's configuration
// folder (~/.config/tq/windows.ini on Linux), never in the game folder: every copy of a
// window that is loaded anew opens where the last one was when it left the screen. A
// window with no place kept yet opens over the window it came from, the one shown last
// (beside it, for a window whose file sets the bool property `opensBeside`, on the side
// with more room), and wide enough for its title.
//
// Wherever it opens, a window's whole frame lies on one of the screens of today: a place
// kept from a screen that is gone comes back onto one, and a window larger than its
// screen is made as small as its layout allows, or else scrolls. A copy of a window that
// would open exactly over another copy still on the screen moves down and right by a
// title bar's height, and so do the windows of a second copy of the program started
// while the first runs (only the first keeps places).
#include "toolkit/driver.h"
#include "toolkit/internal.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QLockFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const char* const placed_property = "tqPlaced";
const char* const beside_property = "opensBeside";
// Set while the window manager has not yet framed a window just shown: its frame is
// checked once more when it is known.
const char* const frame_unknown_property = "tqFrameUnknown";
const char* const scrolled_property = "tqScrolled";
// How many copies of the program may claim an offset of their own.
constexpr int copy_slots = 8;

QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "tq", "windows");
}

// Which copy of the program this is, from 0: each running copy holds a lock in the
// settings folder, and a copy started while another runs takes the next free one. A
// lock left by a copy that was killed is taken over (QLockFile knows its process is
// gone). Where no lock can be made, the copy counts as the first.
int copy_number() {
    static std::unique_ptr<QLockFile> held;
    static int number = -1;
    if (number >= 0)
        return number;
    number = 0;
    const QString folder = QFileInfo(store().fileName()).absolutePath();
    QDir().mkpath(folder);
    for (int slot = 0; slot < copy_slots; ++slot) {
        auto lock = std::make_unique<QLockFile>(folder + QString("/running-%1.lock").arg(slot));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            held = std::move(lock);
            number = slot;
            return number;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return number;
    }
    number = copy_slots - 1;
    return number;
}

QString geometry_key(const ui_window* window) {
    return QString::fromStdString(window->name) + "/geometry";
}

void remember(const ui_window* window) {
    // A second copy's windows stand offset from the first's: their places are not the
    // player's choice, and the first copy keeps its own.
    if (copy_number() == 0)
        store().setValue(geometry_key(window), window->widget->saveGeometry());
}

const ui_window* window_of(const QObject* widget) {
    for (const std::unique_ptr<ui_window>& window : toolkit::windows())
        if (window->widget == widget)
            return window.get();
    return nullptr;
}

// The frame's margins around the window: its own once the window manager has framed it,
// else the estimate given.
QMargins margins_of(const QWidget* widget, const QMargins& estimate) {
    const QRect frame = widget->frameGeometry();
    const QRect inside = widget->geometry();
    if (frame == inside)
        return estimate;
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// The frame the window manager draws around a window, as measured on a window it has
// framed already; none before the first is framed.
QMargins frame_margins(const QWidget* except) {
    for (const std::unique_ptr<ui_window>& window : toolkit::windows())
        if (window->widget != except && window->widget->isVisible() &&
            window->widget->frameGeometry() != window->widget->geometry())
            return margins_of(window->widget, {});
    return {};
}

// The screen a frame lies on most; for one on no screen, the primary screen.
QScreen* screen_for(const QRect& frame) {
    QScreen* best = QGuiApplication::primaryScreen();
    long long best_area = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const long long area = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        if (area > best_area) {
            best = screen;
            best_area = area;
        }
    }
    return best;
}

// The window's frame where it would be now, the frame estimated while it has none yet.
QRect frame_of(const QWidget* widget, const QMargins& margins) {
    const QRect frame = widget->frameGeometry();
    if (frame != widget->geometry())
        return frame;
    return QRect(frame.topLeft(),
                 widget->size().grownBy(QMargins(0, 0, margins.left() + margins.right(),
                                                 margins.top() + margins.bottom())));
}

// The row of buttons at the foot of a window's layout, taken out of it; null when the
// layout ends otherwise.
QLayout* take_button_row(QLayout* layout) {
    if (layout->count() == 0)
        return nullptr;
    QLayout* row = layout->itemAt(layout->count() - 1)->layout();
    if (row == nullptr || row->count() == 0)
        return nullptr;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* widget = row->itemAt(i)->widget();
        if (row->itemAt(i)->spacerItem() == nullptr &&
            qobject_cast<QPushButton*>(widget) == nullptr)
            return nullptr;
    }
    layout->takeAt(layout->count() - 1);
    return row;
}

// Puts the window's layout inside a scroll area that fills it, so that the window can be
// smaller than its fields need; done once, when a window would not fit its screen. The
// row of buttons at its foot stays below the area, always in sight.
void make_scrollable(QWidget* widget) {
    QLayout* layout = widget->layout();
    if (layout == nullptr || widget->property(scrolled_property).toBool())
        return;
    widget->setProperty(scrolled_property, true);
    const QMargins margins = layout->contentsMargins();
    // Moving the fields into the area moves them to the end of the order of Tab; it is
    // put back as the window file gives it.
    QList<QWidget*> tab_order;
    for (QWidget* next = widget->nextInFocusChain(); next != widget;
         next = next->nextInFocusChain())
        tab_order << next;
    QLayout* buttons = take_button_row(layout);
    auto* contents = new QWidget;
    // Taking the layout from the window moves its fields into `contents` with it.
    contents->setLayout(layout);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The fields take the input focus, as before; the area only scrolls to the one that
    // has it.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto* outer = new QVBoxLayout(widget);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    if (buttons != nullptr) {
        auto* foot = new QVBoxLayout;
        foot->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        foot->addLayout(buttons);
        outer->addLayout(foot);
    }
    for (qsizetype i = 1; i < tab_order.size(); ++i)
        QWidget::setTabOrder(tab_order[i - 1], tab_order[i]);
    // The least size the fields' layout gave the window is the scroll area's to bear now.
    widget->setMinimumSize(0, 0);
    outer->activate();
}

// Makes the window no larger than `room` less its frame: as small as its layout allows,
// and where that is still too large, scrolling.
void fit_into(QWidget* widget, const QRect& room, const QMargins& margins) {
    const QSize most(room.width() - margins.left() - margins.right(),
                     room.height() - margins.top() - margins.bottom());
    QSize size = widget->testAttribute(Qt::WA_Resized) ? widget->size() : widget->sizeHint();
    if (size.width() <= most.width() && size.height() <= most.height()) {
        widget->resize(size);
        return;
    }
    const QSize least = widget->minimumSizeHint().expandedTo(widget->minimumSize());
    if (least.width() > most.width() || least.height() > most.height()) {
        const QSize wanted = widget->sizeHint();
        make_scrollable(widget);
        // The scroll bars take room of their own beside the fields they scroll.
        size = wanted + QSize(widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                              widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    widget->resize(size.boundedTo(most));
}

// Keeps the window's whole frame on one screen, sized to fit it.
void keep_on_screen(QWidget* widget, const QMargins& estimate) {
    const QMargins margins = margins_of(widget, estimate);
    QRect frame = frame_of(widget, margins);
    const QRect room = screen_for(frame)->availableGeometry();
    fit_into(widget, room, margins);
    frame = frame_of(widget, margins);
    QRect kept = frame;
    kept.moveRight(std::min(kept.right(), room.right()));
    kept.moveBottom(std::min(kept.bottom(), room.bottom()));
    kept.moveLeft(std::max(kept.left(), room.left()));
    kept.moveTop(std::max(kept.top(), room.top()));
    // A window that lies on the screen already stays exactly where it is.
    if (kept.topLeft() != frame.topLeft())
        widget->move(widget->pos() + (kept.topLeft() - frame.topLeft()));
}

// The window shown last that is still on the screen, other than `window`.
const ui_window* origin_of(const ui_window* window) {
    const ui_window* origin = nullptr;
    for (const std::unique_ptr<ui_window>& other : toolkit::windows())
        if (other.get() != window && other->widget->isVisible() &&
            (origin == nullptr || other->shown_serial > origin->shown_serial))
            origin = other.get();
    return origin;
}

// The size the window will be shown at: its window file's, or else the one the window
// library would give it on showing it.
void take_opening_size(QWidget* widget) {
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
}

// Centres the window over `origin`.
void place_over(QWidget* widget, const QWidget* origin, const QMargins& margins) {
    take_opening_size(widget);
    QRect frame = frame_of(widget, margins);
    frame.moveCenter(origin->frameGeometry().center());
    widget->move(frame.topLeft());
}

// Beside `origin`, level with its top: on the side where the screen has more room, kept
// on the screen, so that as much of `origin` stays in sight as the screen allows.
void place_beside(QWidget* widget, const QWidget* origin, const QMargins& margins) {
    take_opening_size(widget);
    const QRect beside = origin->frameGeometry();
    const QRect room = screen_for(beside)->availableGeometry();
    const QRect frame = frame_of(widget, margins);
    if (room.right() - beside.right() >= beside.left() - room.left())
        widget->move(beside.right() + 1, beside.top());
    else
        widget->move(beside.left() - frame.width(), beside.top());
}

// How far a window moves away from another at its place: a title bar's height.
int offset_step(const QWidget* widget, const QMargins& margins) {
    return std::max(margins.top(), widget->fontMetrics().height() + 8);
}

// Moves the window down and right, a step at a time, while another copy of it on the
// screen stands at the same place; and by a step for each copy of the program before
// this one.
void step_away_from_copies(ui_window* window, const QMargins& margins) {
    QWidget* widget = window->widget;
    const int step = offset_step(widget, margins);
    if (copy_number() > 0)
        widget->move(widget->pos() + QPoint(step, step) * copy_number());
    auto taken = [window, widget, step](QPoint at) {
        for (const std::unique_ptr<ui_window>& other : toolkit::windows())
            if (other.get() != window && other->name == window->name &&
                other->widget->isVisible() &&
                (other->widget->frameGeometry().topLeft() - at).manhattanLength() < step / 2)
                return true;
        return false;
    };
    for (int moves = 0; moves < 16 && taken(widget->pos()); ++moves)
        widget->move(widget->pos() + QPoint(step, step));
}

// Keeps a window's place whenever it leaves the screen: removed by the program, closed
// from its title bar, or hidden with the program's end. Once the window manager has
// framed a window just shown, its whole frame is brought onto the screen again, the
// frame's size being known only then.
class place_keeper : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && !widget->isMinimized())
            if (const ui_window* window = window_of(watched))
                remember(window);
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            toolkit::keep_framed_on_screen(widget);
        return QObject::eventFilter(watched, event);
    }
};

place_keeper* keeper() {
    static place_keeper* instance = new place_keeper;
    return instance;
}

// Where a window opens that has no place kept: over or beside the one it came from.
void place_first_time(ui_window* window, const QMargins& margins) {
    QWidget* widget = window->widget;
    toolkit::fit_to_title(widget);
    if (const ui_window* origin = origin_of(window)) {
        if (widget->property(beside_property).toBool())
            place_beside(widget, origin->widget, margins);
        else
            place_over(widget, origin->widget, margins);
    }
}

} // namespace

namespace toolkit {

void watch_placement(QWidget* widget) {
    widget->installEventFilter(keeper());
}

void mark_placed(QWidget* widget) {
    widget->setProperty(placed_property, true);
}

void place_before_showing(ui_window* window) {
    QWidget* widget = window->widget;
    const QMargins margins = frame_margins(widget);
    if (margins.isNull())
        widget->setProperty(frame_unknown_property, true);
    if (widget->property(placed_property).toBool()) {
        keep_on_screen(widget, margins);
        return;
    }
    widget->setProperty(placed_property, true);
    QVariant kept = store().value(geometry_key(window));
    if (!kept.isValid() || !widget->restoreGeometry(kept.toByteArray()))
        place_first_time(window, margins);
    // Copies are compared where they stand on the screen, and the step away from one must
    // not take the window off it.
    keep_on_screen(widget, margins);
    step_away_from_copies(window, margins);
    keep_on_screen(widget, margins);
}

void keep_framed_on_screen(QWidget* widget) {
    if (widget->property(frame_unknown_property).toBool() && widget->isVisible() &&
        widget->frameGeometry() != widget->geometry()) {
        widget->setProperty(frame_unknown_property, false);
        keep_on_screen(widget, {});
    }
}

void remember_shown_windows() {
    for (const std::unique_ptr<ui_window>& window : windows())
        if (window->widget->isVisible())
            remember(window.get());
}

} // namespace toolkit

namespace {
std::unique_ptr<QTemporaryDir>& temporary_settings() {
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}
} // namespace

void toolkit::remove_temporary_settings() {
    temporary_settings().reset();
}

void ui_use_temporary_settings() {
    std::unique_ptr<QTemporaryDir>& folder = temporary_settings();
    if (folder != nullptr)
        return;
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tq-settings-XXXXXX");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder->path());
}

void ui_forget_window_places() {
    store().clear();
}
