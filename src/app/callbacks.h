// The callback table: every action name the resource file may give a button or a
// field, in the system's fixed order, bound to the function that carries it out; after
// the system's 34, the program's own: closing a screen that may hold unsaved edits, and
// the answer to the question asked then.
#pragma once

#include "toolkit/toolkit.h"

inline constexpr int callback_count = 37;
extern const callback_entry callback_table[callback_count];
