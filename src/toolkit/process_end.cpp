// The end of the process: what must reach the disk or the terminal does, then the
// process ends without taking its memory and windows apart.
#include "toolkit/internal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

void ui_end_process(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    toolkit::remove_temporary_settings();
    std::_Exit(status);
}
