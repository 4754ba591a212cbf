// Where windows open. Each window's size and place are kept by window name between runs
// in the user's settings, Qt's own store in the user's configuration folder
// (~/.config/tq/windows.ini on Linux), never in the game folder: every copy of a window
// that is loaded anew opens where the last one was when it left the screen. A window
// with no place kept yet opens over the window it came from, the one shown last, and
// wide enough for its title.
#include "toolkit/driver.h"
#include "toolkit/internal.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

const char* const placed_property = "tqPlaced";

QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "tq", "windows");
}

QString geometry_key(const ui_window* window) {
    return QString::fromStdString(window->name) + "/geometry";
}

void remember(const ui_window* window) {
    store().setValue(geometry_key(window), window->widget->saveGeometry());
}

const ui_window* window_of(const QObject* widget) {
    for (const std::unique_ptr<ui_window>& window : toolkit::windows())
        if (window->widget == widget)
            return window.get();
    return nullptr;
}

// Keeps a window's place whenever it leaves the screen: removed by the program, closed
// from its title bar, or hidden with the program's end.
class place_keeper : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isMinimized())
            if (const ui_window* window = window_of(watched))
                remember(window);
        return QObject::eventFilter(watched, event);
    }
};

place_keeper* keeper() {
    static place_keeper* instance = new place_keeper;
    return instance;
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

// Centres the window over `origin`, kept on origin's screen.
void place_over(QWidget* widget, const QWidget* origin) {
    // The size it will be shown at: its window file's, or else the one the window
    // library would give it on showing it.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    QRect frame = widget->frameGeometry();
    frame.moveCenter(origin->frameGeometry().center());
    if (const QScreen* screen = origin->screen()) {
        QRect room = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), room.right()));
        frame.moveBottom(std::min(frame.bottom(), room.bottom()));
        frame.moveLeft(std::max(frame.left(), room.left()));
        frame.moveTop(std::max(frame.top(), room.top()));
    }
    widget->move(frame.topLeft());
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
    if (widget->property(placed_property).toBool())
        return;
    widget->setProperty(placed_property, true);
    QVariant kept = store().value(geometry_key(window));
    if (kept.isValid() && widget->restoreGeometry(kept.toByteArray()))
        return;
    toolkit::fit_to_title(widget);
    if (const ui_window* origin = origin_of(window))
        place_over(widget, origin->widget);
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
