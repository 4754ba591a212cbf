// The current warrior record and its making and releasing.
#include "warrior/warrior_detail.h"

std::optional<warrior_detail> current_warrior;

warrior_detail new_warrior_detail() {
    return warrior_detail{};
}

void release_warrior_detail() {
    current_warrior.reset();
}
