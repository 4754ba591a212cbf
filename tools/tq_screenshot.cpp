// tq-screenshot: runs a scenario like tq-scenario, then renders every window that is on
// the screen at its end to DIR/<WINDOW>.png, at the scale given (1 when absent), in the
// light colour scheme or, with "dark", in a dark one.
//   tq-screenshot SCENARIO DIR [SCALE [dark]]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string_view>

#include "scenario_run.h"
#include "toolkit/driver.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tq-screenshot SCENARIO DIR [SCALE [dark]]\n";
        return 2;
    }
    double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    std::vector<scenario_step> steps;
    std::string file_name;
    if (int status = read_scenario(2, argv, steps, file_name))
        return status;
    if (int status = run_scenario_steps(steps, file_name))
        return status;
    if (argc > 4 && std::string_view(argv[4]) == "dark")
        ui_use_colour_scheme(ui_colour_scheme::dark);
    std::error_code ignored;
    std::filesystem::create_directories(argv[2], ignored);
    int failures = 0;
    for (const std::string& name : ui_shown_window_names()) {
        std::string path = std::string(argv[2]) + "/" + name + ".png";
        if (!ui_render_window(ui_latest_shown_window(name), path, scale)) {
            std::cerr << path << ": cannot be written\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
