// The titles of a warrior's screens.
#include "warrior/window_title.h"

#include "base/fields.h"
#include "base/text_io.h"
#include "toolkit/toolkit.h"
#include "warrior/personal_fields.h"
#include "warrior/warrior_state.h"

namespace {

// Narrows the view from both ends without copying, so the result points into the caller's text and
// must not outlive it. Text of blanks alone comes back empty.
std::string_view without_blanks(std::string_view text) {
    while (!text.empty() && is_white_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_white_space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string warrior_window_title(std::string_view screen, std::string_view name,
                                 std::string_view arena, std::string_view id) {
    // Trimming comes before the empty tests below, so a field holding only spaces counts as
    // missing.
    name = without_blanks(name);
    arena = without_blanks(arena);
    id = without_blanks(id);
    std::string title = "Warrior roster: ";
    title += screen;
    // Without a name the arena and ID are dropped too, even when they are filled in.
    if (name.empty())
        return title;
    title.append(" of ").append(name);
    std::string where;
    if (!arena.empty())
        where.append("arena ").append(arena);
    // The comma goes in only after an arena: "3" and "17" give "arena 3, ID 17", a blank arena
    // gives "ID 17".
    if (!id.empty())
        where.append(where.empty() ? "" : ", ").append("ID ").append(id);
    if (!where.empty())
        title.append(" (").append(where).append(")");
    return title;
}

void show_warrior_titles() {
    ui_window* personal = warrior_screen.personal_window;
    if (personal == nullptr)
        return;
    // Read once from the personal window, not from the record, so all the titles agree and follow
    // unsaved typing.
    const std::string name = get_field_text(personal, personal_name_field);
    const std::string arena = get_field_text(personal, personal_arena_field);
    const std::string id = get_field_text(personal, personal_id_field);
    ui_set_window_title(personal, warrior_window_title(personal_screen_words, name, arena, id));
    // The handle is that of the window last loaded, which need not be on screen now.
    if (ui_window_shown(warrior_screen.history_window))
        ui_set_window_title(warrior_screen.history_window,
                            warrior_window_title(history_screen_words, name, arena, id));
    if (ui_window_shown(warrior_screen.stat_window))
        ui_set_window_title(warrior_screen.stat_window,
                            warrior_window_title(stat_screen_words, name, arena, id));
}
