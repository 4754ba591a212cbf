// The two window modes, both 0 at start-up.
#include "roster/modes.h"

warrior_window_mode warrior_mode = mode_idle;
int ask_mode = 0;
