// The state of start-up's own windows.
#include "app/app_state.h"

app_state app;

void reset_app_state() {
    app = {};
}
