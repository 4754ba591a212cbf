// The callback table: every action name the resource file may give a button or a
// field, in the system's fixed order, bound to the function that carries it out.
#pragma once

#include "toolkit/toolkit.h"

inline constexpr int callback_count = 34;
extern const callback_entry callback_table[callback_count];
