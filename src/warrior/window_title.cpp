// The title of a warrior's screens.
#include "warrior/window_title.h"

#include "base/text_io.h"
#include "toolkit/toolkit.h"
#include "warrior/warrior_detail.h"

namespace {

std::string_view without_blanks(std::string_view text) {
    while (!text.empty() && is_white_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_white_space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string warrior_window_title(std::string_view name, std::string_view arena,
                                 std::string_view id) {
    name = without_blanks(name);
    arena = without_blanks(arena);
    id = without_blanks(id);
    if (name.empty())
        return {};
    std::string title = "Warrior roster: ";
    title += name;
    std::string where;
    if (!arena.empty())
        where.append("arena ").append(arena);
    if (!id.empty())
        where.append(where.empty() ? "" : ", ").append("ID ").append(id);
    if (!where.empty())
        title.append(" (").append(where).append(")");
    return title;
}

void show_warrior_in_title(ui_window* window, const warrior_detail& detail) {
    std::string title = warrior_window_title(detail.name, detail.arena, detail.id);
    if (!title.empty())
        ui_set_window_title(window, title);
}
