// Puts every subsystem's state back as it is before start-up: start_program begins with
// it, and every test runs from it.
#pragma once

void reset_program_state();
