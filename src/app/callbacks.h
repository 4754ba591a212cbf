// The callback table: every action name the resource file may give a button or a
// field, in the system's fixed order (the program's own additions after them), bound to the
// function that carries it out.
#pragma once

#include "toolkit/toolkit.h"

// The system's 34, then the program's own.
inline constexpr int callback_count = 35;
extern const callback_entry callback_table[callback_count];
