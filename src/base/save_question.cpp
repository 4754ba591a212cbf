// The "Save changes to <what>?" question and its three answers.
#include "base/save_question.h"

#include <string>

#include "base/errors.h"
#include "base/fields.h"
#include "base/save_names.h"

namespace {

ui_window* question_window = nullptr;
void (*on_save)() = nullptr;
void (*on_discard)() = nullptr;

} // namespace

void ask_to_save(std::string_view what, void (*save)(), void (*discard)()) {
    // The handle is kept, so that it never dangles once a question is answered.
    ui_keep_window_handle(&question_window);
    ui_remove_window(question_window);
    question_window =
        load_window_or_report(save_window_resource, "Error 100 - No mem for SAVE_WINDOW");
    if (question_window == nullptr)
        return;
    on_save = save;
    on_discard = discard;
    set_field_text(question_window, save_question_field,
                   "Save changes to " + std::string(what) + "?");
    ui_show_window_over(question_window, ui_active_window());
}

int answer_save(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    // An answer from a question that another one has replaced only closes it.
    ui_window* window = ui_parent_window(object);
    ui_remove_window(window);
    if (window != question_window)
        return code;
    void (*action)() = nullptr;
    if (ui_object_value(object) == answer_save_changes)
        action = on_save;
    else if (ui_object_value(object) == answer_discard)
        action = on_discard;
    on_save = nullptr;
    on_discard = nullptr;
    if (action != nullptr)
        action();
    return code;
}

void reset_save_question() {
    question_window = nullptr;
    on_save = nullptr;
    on_discard = nullptr;
}
