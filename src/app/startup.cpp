// Start-up and the main routine.
#include "app/startup.h"

#include <iostream>

#include "app/callbacks.h"
#include "base/errors.h"
#include "base/fields.h"
#include "roster/modes.h"
#include "roster/roster.h"
#include "tables/game_tables.h"

ui_window* main_window = nullptr;

std::optional<int> start_program() {
    warrior_mode = mode_idle;
    ask_mode = 0;
    error_code = 0;
    ui_set_callback_table(callback_table, callback_count);
    init_link();
    init_stat_link();
    make_blank_entry(blank_entry);
    if (!load_error_window()) {
        std::cout << "Could not load ERROR_WINDOW from tq.dat...\n" << std::flush;
        return 0;
    }
    set_fixed_font();
    main_window = ui_load_window("TQ.DAT~TQ_WINDOW");
    if (main_window == nullptr)
        report_error(1, "Error 100 - No mem for TQ_WINDOW");
    ui_show_window(main_window);
    return std::nullopt;
}

int run_program(int argc, char** argv) {
    if (!ui_open_display(argc, argv))
        return 1;
    if (std::optional<int> status = start_program())
        return *status;
    ui_run_loop();
    return 0;
}
