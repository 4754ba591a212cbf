// The event loop, dispatching to callbacks, the exit event and the busy cursor.
#include "toolkit/internal.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>

namespace {

bool exit_was_handled = false;
bool busy = false;

// The exit event as the program's queue holds it: handled when the loop reaches it.
class exit_event : public QEvent {
  public:
    exit_event() : QEvent(type_number()) {}
    static QEvent::Type type_number() {
        static const auto number = static_cast<QEvent::Type>(QEvent::registerEventType());
        return number;
    }
};

class exit_receiver : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() == exit_event::type_number()) {
            exit_was_handled = true;
            return true;
        }
        return QObject::event(event);
    }
};

exit_receiver* receiver() {
    static exit_receiver* instance = new exit_receiver;
    return instance;
}

} // namespace

namespace toolkit {

bool any_window_shown() {
    for (const std::unique_ptr<ui_window>& window : windows())
        if (window->widget->isVisible())
            return true;
    return false;
}

int dispatch(ui_object* object, int code) {
    if (object == nullptr || object->function == nullptr)
        return code;
    ui_event event{code};
    return object->function(object, &event, code);
}

bool exit_handled() {
    return exit_was_handled;
}

} // namespace toolkit

void ui_reset_toolkit() {
    if (QCoreApplication::instance() != nullptr) {
        for (const std::unique_ptr<ui_window>& window : toolkit::windows())
            if (window->widget->isVisible())
                window->widget->hide();
        // What the last run left queued (a close, a posted exit, a deferred deletion) is
        // handled now, in the state it belongs to, and not in the next run's loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        toolkit::destroy_unreachable_windows();
    }
    exit_was_handled = false;
    ui_set_busy_cursor(false);
    toolkit::clear_loop_end();
}

void ui_post_exit(ui_event* event) {
    if (event != nullptr)
        event->type = EVENT_EXIT;
    QCoreApplication::postEvent(receiver(), new exit_event);
}

void ui_set_busy_cursor(bool on) {
    if (on == busy)
        return;
    busy = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool ui_busy_cursor() {
    return busy;
}

int ui_loop_step() {
    // Between events no callback runs: the windows taken off the screen can go.
    toolkit::destroy_unreachable_windows();
    if (!toolkit::exit_handled() && toolkit::any_window_shown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (toolkit::exit_handled())
        return EVENT_EXIT;
    if (!toolkit::any_window_shown())
        return EVENT_NO_WINDOW;
    return 0;
}

int ui_run_loop() {
    for (;;) {
        int answer = ui_loop_step();
        if (answer == EVENT_EXIT || answer == EVENT_NO_WINDOW) {
            toolkit::remember_shown_windows();
            return answer;
        }
    }
}
