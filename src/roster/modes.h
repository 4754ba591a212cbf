// The modes of the warrior record window and of the file-name window; roster_state.h
// holds the current ones.
#pragma once

// What the warrior record window is doing; mode_idle at start-up. The numbers are
// fixed, with no mode 4, so a mode reads the same wherever it is printed or compared.
enum warrior_window_mode {
    mode_idle = 0,          // no roster task under way
    mode_add = 1,           // the window takes new records
    mode_search = 2,        // the window takes search criteria
    mode_list_criteria = 3, // the window takes the criteria of a listing
    mode_listing = 5,       // the listing window is shown
    mode_browse = 6,        // the window shows current_entry of the roster
};

// What the file-name window ASK_WINDOW was opened for; ask_nothing at start-up. The
// numbers are fixed, as the warrior window's are.
enum ask_window_mode {
    ask_nothing = 0,
    ask_print_listing = 1, // print the listing to a text file
    ask_export_roster = 2, // export the listed warriors as a roster file
    ask_import_roster = 3, // import another roster file into tqd.dat
};
