// The optimizer's run-wide state.
#include "optimizer/optimizer_state.h"

skill_values result_skill_totals{};
ui_window* optimize_window = nullptr;

void reset_optimizer_state() {
    result_skill_totals = {};
    optimize_window = nullptr;
}
