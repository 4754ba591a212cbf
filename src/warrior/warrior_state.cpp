// The state of the warrior screens and its reset.
#include "warrior/warrior_state.h"

#include "warrior/warrior_detail.h"

warrior_screen_state warrior_screen;

void reset_warrior_state() {
    release_warrior_detail();
    warrior_screen = {};
}
