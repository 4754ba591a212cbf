// The optimizer's run-wide state.
#include "optimizer/optimizer_state.h"

optimizer_state optimizer;

void reset_optimizer_state() {
    optimizer = {};
}
