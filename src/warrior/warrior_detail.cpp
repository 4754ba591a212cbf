// The current warrior record and its making and releasing.
#include "warrior/warrior_detail.h"

std::optional<warrior_detail> current_warrior;
std::uint64_t current_warrior_number = 0;

warrior_detail new_warrior_detail() {
    return warrior_detail{};
}

warrior_detail& open_new_current_warrior() {
    current_warrior = new_warrior_detail();
    ++current_warrior_number;
    return *current_warrior;
}

void release_warrior_detail() {
    current_warrior.reset();
    // A record put in its place by hand (the tests do) is another one too.
    ++current_warrior_number;
}
