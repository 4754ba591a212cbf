// The import of another roster file: IMPORT_WINDOW, which says with figures what an
// import of the file named in ASK_WINDOW would do before anything is written, and its
// answer. The work is roster_import.h's.
#pragma once

#include <string>

#include "toolkit/toolkit.h"

// Works out the import of the file and shows IMPORT_WINDOW with what it would do; a file
// that cannot be imported (tqd.dat itself, no roster file, unreadable) is refused with a
// message instead. Called by run_print in ask_import_roster mode.
void ask_to_import(const std::string& name);
