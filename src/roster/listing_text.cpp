// The listing text: rows, counts, the duplicates warning, and the style and handedness
// blocks with their shares.
#include "roster/listing.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "base/text_io.h"

namespace {

struct share_group {
    std::string_view label;
    int count = 0;
};

// Style groups in listing order; the wall-of-steel group takes both of its codes.
enum style_group {
    aimed,
    bashers,
    lungers,
    parry_lungers,
    parry_ripostes,
    parry_strikers,
    slashers,
    strikers,
    wall_of_steel,
    total_parries,
    style_group_count
};
enum hand_group { right_handed, left_handed, ambidextrous, hand_group_count };

constexpr std::array<std::string_view, style_group_count> style_labels = {
    "Aimed Blows",    "Bashers",  "Lungers",  "Parry-Lungers",  "Parry-Ripostes",
    "Parry-Strikers", "Slashers", "Strikers", "Wall-Of-Steels", "Total Parries"};
constexpr std::array<std::string_view, style_group_count> style_codes = {
    "AB", "BA", "LU", "PL", "PR", "PS", "SL", "ST", "WOS", "TP"};
constexpr std::array<std::string_view, hand_group_count> hand_labels = {
    "Right Handed", "Left Handed", "Ambidextrous"};

int style_group_of(std::string_view style) {
    for (int group = 0; group < style_group_count; ++group)
        if (equals_ignoring_case(style, style_codes[group]))
            return group;
    if (equals_ignoring_case(style, "WS"))
        return wall_of_steel;
    return -1;
}

// "Ambi" in any case, or any text holding "Ambi" with exactly this case: so "ambi" counts,
// "Ambidextrous" counts, and "ambidextrous" does not.
int hand_group_of(std::string_view handed) {
    if (equals_ignoring_case(handed, "Right"))
        return right_handed;
    if (equals_ignoring_case(handed, "Left"))
        return left_handed;
    if (equals_ignoring_case(handed, "Ambi") || handed.find("Ambi") != std::string_view::npos)
        return ambidextrous;
    return -1;
}

// "%-<width>s": the text whole, then blanks up to the width.
void append_padded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    if (text.size() < width)
        out.append(width - text.size(), ' ');
}

// " %-16s %-4s %-6s %-7s" and "%-7s %-7s %-10s %-10s": only the name is cut; a longer
// value widens its column and shifts the rest of the row.
void append_row(std::string& out, const roster_entry& entry) {
    out += ' ';
    append_padded(out, std::string_view(entry.name).substr(0, 16), 16);
    out += ' ';
    append_padded(out, entry.arena, 4);
    out += ' ';
    append_padded(out, entry.id, 6);
    out += ' ';
    append_padded(out, entry.style, 7);
    append_padded(out, entry.size, 7);
    out += ' ';
    append_padded(out, entry.handed, 7);
    out += ' ';
    append_padded(out, entry.weapon, 10);
    out += ' ';
    append_padded(out, entry.armor, 10);
    out += '\n';
}

// The whole part of (count / found) * 100, each step rounded to a double and the result
// truncated toward zero: 29 of 100 is 28, since 0.29 * 100 falls just below 29. A roster
// that found nothing has no shares (the listing is never built for it, but the text
// must not divide by zero).
int share_of(int count, int found) {
    if (found <= 0)
        return 0;
    volatile double quotient = static_cast<double>(count) / static_cast<double>(found);
    volatile double percent = quotient * 100.0;
    return static_cast<int>(percent);
}

// "%2d%c" with the character '%'.
void append_percent(std::string& out, int share) {
    std::string number = std::to_string(share);
    if (number.size() < 2)
        out.append(2 - number.size(), ' ');
    out += number;
    out += '%';
}

// "          %2d%c %-15s" for one group of a block.
void append_share(std::string& out, int share, std::string_view label) {
    out.append(10, ' ');
    append_percent(out, share);
    out += ' ';
    append_padded(out, label, 15);
}

// Groups with a share of 0 take no column, so the shown ones are packed two to a line.
// Returns the sum of the shares shown and leaves `column` at 0 or 1.
template <std::size_t groups>
int append_block(std::string& out, const std::array<std::string_view, groups>& labels,
                 const std::array<int, groups>& counts, int found, int& column) {
    int sum = 0;
    for (std::size_t group = 0; group < groups; ++group) {
        int share = share_of(counts[group], found);
        if (share != 0) {
            append_share(out, share, labels[group]);
            sum += share;
            ++column;
        }
        if (column == 2) {
            out += '\n';
            column = 0;
        }
    }
    return sum;
}

void append_counts(std::string& out, const roster_list& list) {
    out += "\n\n     ";
    out += std::to_string(list.found_count);
    out += " Found out of a total ";
    out += std::to_string(list.total_count);
    out += " warriors\n\n";
    if (list.duplicates_found)
        out += "(Duplicates were found - Please purge)\n\n";
}

// The style block's "Unknown*" ends its line, completing an open one or standing on a
// line of its own; the block then ends with an empty line.
void append_style_block(std::string& out, const std::array<int, style_group_count>& counts,
                        int found) {
    int column = 0;
    int sum = append_block(out, style_labels, counts, found, column);
    if (sum < 100) {
        out.append(10, ' ');
        append_percent(out, 100 - sum);
        out += " Unknown*\n";
    }
    out += '\n';
}

// The handedness block's "Unknown*" is padded like the groups and the text ends without
// a line end after it.
void append_hand_block(std::string& out, const std::array<int, hand_group_count>& counts,
                       int found) {
    int column = 0;
    int sum = append_block(out, hand_labels, counts, found, column);
    if (sum < 100)
        append_share(out, 100 - sum, "Unknown*");
}

// A row is some 70 characters when the values fit their columns.
constexpr std::size_t typical_row_size = 80;
constexpr std::size_t summary_size = 512;

} // namespace

std::string listing_text(const roster_list& list) {
    std::string out;
    out.reserve(list.entries.size() * typical_row_size + summary_size);
    std::array<int, style_group_count> style_counts{};
    std::array<int, hand_group_count> hand_counts{};
    for (const roster_entry& entry : list.entries) {
        append_row(out, entry);
        if (int group = hand_group_of(entry.handed); group >= 0)
            ++hand_counts[group];
        if (int group = style_group_of(entry.style); group >= 0)
            ++style_counts[group];
    }
    append_counts(out, list);
    append_style_block(out, style_counts, list.found_count);
    append_hand_block(out, hand_counts, list.found_count);
    return out;
}
