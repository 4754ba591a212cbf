// Quit, asking about unsaved edits first.
#include "app/quit.h"

#include "app/info_viewer.h"
#include "base/errors.h"
#include "base/save_question.h"
#include "warrior/personal_screen.h"

namespace {

void go_on_quitting();

void save_personal_then_quit() {
    if (save_personal_screen())
        go_on_quitting();
}

void discard_personal_then_quit() {
    discard_personal_screen();
    go_on_quitting();
}

void save_viewer_then_quit() {
    if (save_viewer_and_close())
        go_on_quitting();
}

void discard_viewer_then_quit() {
    close_viewer_window();
    go_on_quitting();
}

// Asks about the next screen with unsaved edits, or ends the program when none has any.
// A save that fails leaves its screen open and the program running.
void go_on_quitting() {
    if (personal_has_unsaved_edits()) {
        ask_to_save(personal_place(), save_personal_then_quit, discard_personal_then_quit);
        return;
    }
    if (viewer_has_unsaved_edits()) {
        ask_to_save("info.dat", save_viewer_then_quit, discard_viewer_then_quit);
        return;
    }
    ui_post_exit(nullptr);
}

} // namespace

int quit_program(ui_object* object, ui_event* event, int code) {
    if (code != EVENT_SELECT)
        return code;
    if (!personal_has_unsaved_edits() && !viewer_has_unsaved_edits())
        return run_quit(object, event, code);
    go_on_quitting();
    return code;
}
