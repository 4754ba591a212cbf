// Start-up and the main routine.
#include "app/startup.h"

#include <iostream>

#include "app/app_names.h"
#include "app/app_state.h"
#include "app/callbacks.h"
#include "app/command_line.h"
#include "app/main_title.h"
#include "app/state_reset.h"
#include "base/errors.h"
#include "base/fields.h"
#include "base/game_folder.h"
#include "base/status_line.h"
#include "roster/roster_file.h"
#include "roster/undo_window.h"
#include "tables/game_tables.h"
#include "warrior/file_name.h"

void clean_game_folder() {
    // The copy a delete reads from lives only while the delete runs.
    remove_leftovers({"", warriors_folder}, {roster_copy_name});
}

std::optional<int> start_program() {
    // Every subsystem as its state struct starts: the modes and the error code 0, the
    // empty roster with current_entry before the first entry, the blank entry.
    reset_program_state();
    ui_set_callback_table(callback_table, callback_count);
    clean_game_folder();
    // Before the error window exists: the reports are held and shown together once it
    // is loaded.
    for (const failure& failed : init_stat_link())
        report_error(failed);
    if (!load_error_window()) {
        std::cout << "Could not load ERROR_WINDOW from tq.dat...\n" << std::flush;
        return 0;
    }
    set_fixed_font();
    app.main_window =
        load_window_or_report(main_window_resource, "Error 100 - No mem for TQ_WINDOW");
    ui_set_window_title_utf8(app.main_window, main_window_title());
    set_status_window(app.main_window);
    watch_roster_undo(app.main_window);
    ui_show_window(app.main_window);
    return std::nullopt;
}

int run_program(int argc, char** argv) {
    // Asked before the display opens, so --help answers without a screen.
    if (std::optional<int> answered = answer_command_line(argc, argv, std::cout, std::cerr))
        return *answered;
    if (!ui_open_display(argc, argv))
        return 1;
    if (std::optional<int> status = start_program())
        return *status;
    ui_run_loop();
    return 0;
}
