// The listing text: rows, counts, the duplicates warning, and the style and handedness
// blocks with their shares.
#include "roster/listing.h"
#include "roster/listing_table.h"

#include "base/text_io.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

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
constexpr std::string_view unknown_label = "Unknown*";

// The two or three letters of a style code, folded, as one number: "ab" and "AB" alike.
constexpr unsigned folded_code(std::string_view code) {
    unsigned number = 0;
    for (char c : code)
        number = number << 8 | static_cast<unsigned char>(ascii_upper(c));
    return number;
}

// One comparison of a folded number per group: the listing counts every entry's style.
int style_group_of(std::string_view style) {
    if (style.size() != 2 && style.size() != 3)
        return -1;
    const unsigned code = folded_code(style);
    for (int group = 0; group < style_group_count; ++group)
        if (code == folded_code(style_codes[group]))
            return group;
    if (code == folded_code("WS"))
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
void append_row(std::string& out, const roster_entry_view& entry) {
    out += ' ';
    append_padded(out, entry.name.substr(0, 16), 16);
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

// Counts the entries of each style group and each handedness group.
struct group_counts {
    std::array<int, style_group_count> styles{};
    std::array<int, hand_group_count> hands{};
};

void count_groups(group_counts& counts, const roster_entry_view& entry) {
    if (int group = hand_group_of(entry.handed); group >= 0)
        ++counts.hands[group];
    if (int group = style_group_of(entry.style); group >= 0)
        ++counts.styles[group];
}

// The groups with a share other than 0, in order, then "Unknown*" for what they leave
// of 100.
template <std::size_t groups>
std::vector<listing_share> block_shares(const std::array<std::string_view, groups>& labels,
                                        const std::array<int, groups>& counts, int found) {
    std::vector<listing_share> shares;
    int sum = 0;
    for (std::size_t group = 0; group < groups; ++group) {
        if (int share = share_of(counts[group], found); share != 0) {
            shares.push_back({labels[group], share});
            sum += share;
        }
    }
    if (sum < 100)
        shares.push_back({unknown_label, 100 - sum});
    return shares;
}

listing_shares shares_of_counts(const group_counts& counts, int found) {
    return {block_shares(style_labels, counts.styles, found),
            block_shares(hand_labels, counts.hands, found)};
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

// The groups shown are packed two to a line. The style block's "Unknown*" ends its
// line, completing an open one or standing on a line of its own; the block then ends
// with an empty line.
void append_style_block(std::string& out, const std::vector<listing_share>& shares) {
    int column = 0;
    for (const listing_share& share : shares) {
        if (share.label == unknown_label) {
            out.append(10, ' ');
            append_percent(out, share.percent);
            out += " Unknown*\n";
            break;
        }
        append_share(out, share.percent, share.label);
        if (++column == 2) {
            out += '\n';
            column = 0;
        }
    }
    out += '\n';
}

// The handedness block's "Unknown*" is padded like the groups and the text ends without
// a line end after it.
void append_hand_block(std::string& out, const std::vector<listing_share>& shares) {
    int column = 0;
    for (const listing_share& share : shares) {
        append_share(out, share.percent, share.label);
        if (share.label != unknown_label && ++column == 2) {
            out += '\n';
            column = 0;
        }
    }
}

// A row is some 70 characters when the values fit their columns.
constexpr std::size_t summary_size = 512;

// The bytes of the rows, exactly: a listing of a million rows takes no room past them.
std::size_t rows_size(const roster_entries& entries) {
    const auto padded = [](std::string_view text, std::size_t width) {
        return std::max(text.size(), width);
    };
    std::size_t size = 0;
    for (const roster_entry_view entry : entries)
        size += 9 + padded(entry.name.substr(0, 16), 16) + padded(entry.arena, 4) +
                padded(entry.id, 6) + padded(entry.style, 7) + padded(entry.size, 7) +
                padded(entry.handed, 7) + padded(entry.weapon, 10) + padded(entry.armor, 10);
    return size;
}

} // namespace

std::string listing_text(const roster_list& list, listing_shares* shares) {
    std::string out;
    out.reserve(rows_size(list.entries) + summary_size);
    group_counts counts;
    for (const roster_entry_view entry : list.entries) {
        append_row(out, entry);
        count_groups(counts, entry);
    }
    append_counts(out, list);
    listing_shares blocks = shares_of_counts(counts, list.found_count);
    append_style_block(out, blocks.styles);
    append_hand_block(out, blocks.hands);
    if (shares != nullptr)
        *shares = std::move(blocks);
    return out;
}

listing_shares shares_of(const roster_list& list) {
    listing_shares shares;
    listing_text(list, &shares);
    return shares;
}
