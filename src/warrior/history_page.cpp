// Paging through the fights list five rows at a time.
#include "warrior/history_page.h"

#include <iterator>

history_page top_page(fight_list& fights) {
    return {fights.begin(), fights.end()};
}

history_rows show_page(history_page& page) {
    history_rows rows{};
    fight_list::iterator entry = page.first;
    for (int row = 0; row < history_row_count && entry != page.end; ++row, ++entry)
        rows[row] = *entry;
    // top_page sets `end` to the list's end however long the list is; cutting it back here keeps
    // the page at five entries, so callers run this before mark_page.
    page.end = entry;
    return rows;
}

void store_page(fight_list& fights, history_page& page, const history_rows& rows) {
    fight_list::iterator entry = page.first;
    for (const fight_entry& row : rows) {
        if (entry == page.end) {
            // The new entry lands just before `end`, so the increment below reaches `end` again
            // and the next missing row follows it: with two fights, rows 3 to 5 become entries 3
            // to 5.
            entry = fights.insert(page.end, fight_entry{});
            // `first` at the list's end means the list was empty when the page was set.
            if (page.first == fights.end())
                page.first = entry;
        }
        *entry = row;
        ++entry;
    }
}

bool page_up(fight_list& fights, history_page& page, const history_rows& rows) {
    if (page.first == fights.begin())
        return false;
    store_page(fights, page, rows);
    --page.first;
    // Storing has filled the page to five entries, so both positions step back together: fights 3
    // to 7 become 2 to 6.
    --page.end;
    return true;
}

bool page_down(fight_list& fights, history_page& page, const history_rows& rows) {
    store_page(fights, page, rows);
    if (page.end == fights.end()) {
        // The page holds five entries now, so row 2 is there.
        if (std::next(page.first)->opponent.empty())
            return false;
        // `end` is the list's end and already lies behind the appended fight, so only `first`
        // advances: five fights become six, shown from 2 to 6.
        fights.push_back(fight_entry{});
    } else {
        ++page.end;
    }
    ++page.first;
    return true;
}

bool page_to_top(fight_list& fights, history_page& page, const history_rows& rows) {
    store_page(fights, page, rows);
    page = top_page(fights);
    return true;
}

bool page_to_end(fight_list& fights, history_page& page, const history_rows& rows) {
    store_page(fights, page, rows);
    if (fights.empty())
        return false;
    page.first = std::prev(fights.end());
    // Four steps back at most: with 12 fights, `first` goes from fight 12 to fight 8.
    for (int step = 1; step < history_row_count && page.first != fights.begin(); ++step)
        --page.first;
    page.end = fights.end();
    return true;
}

history_marks mark_page(fight_list& fights, const history_page& page) {
    return {static_cast<std::size_t>(std::distance(fights.begin(), page.first)),
            static_cast<std::size_t>(std::distance(fights.begin(), page.end))};
}

namespace {

fight_list::iterator entry_at(fight_list& fights, std::size_t number) {
    // A number equal to the size is the normal mark of a page that reaches the list's end.
    if (number >= fights.size())
        return fights.end();
    return std::next(fights.begin(), static_cast<std::ptrdiff_t>(number));
}

} // namespace

history_page page_at_marks(fight_list& fights, const history_marks& marks) {
    return {entry_at(fights, marks.first), entry_at(fights, marks.end)};
}
