// Puts every subsystem's global state back as it is before start-up (for the tests).
#pragma once

void reset_program_state();
