// The program: a roster of warriors, their detail files and the game's rules, in
// windows. Every file it reads and writes is in the working directory.
#include "app/startup.h"

int main(int argc, char** argv) {
    // The end leaves the program's memory and windows to the operating system (ui_end_process).
    ui_end_process(run_program(argc, argv));
}
