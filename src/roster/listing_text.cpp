// The listing's lines: rows made when asked for, then the summary of counts, the
// duplicates warning, and the style and handedness blocks with their shares.
#include "roster/listing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "roster/listing_row.h"
#include "roster/listing_table.h"

namespace {

constexpr std::array<std::string_view, style_group_count> style_labels = {
    "Aimed Blows",    "Bashers",  "Lungers",  "Parry-Lungers",  "Parry-Ripostes",
    "Parry-Strikers", "Slashers", "Strikers", "Wall-Of-Steels", "Total Parries"};
constexpr std::array<std::string_view, hand_group_count> hand_labels = {
    "Right Handed", "Left Handed", "Ambidextrous"};
constexpr std::string_view unknown_label = "Unknown*";

// "%-<width>s": the text whole, then blanks up to the width.
void append_padded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    if (text.size() < width)
        out.append(width - text.size(), ' ');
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

listing_shares shares_of_tally(const listing_tally& tally, int found) {
    return {block_shares(style_labels, tally.styles, found),
            block_shares(hand_labels, tally.hands, found)};
}

void append_counts(std::string& out, const loaded_roster& list) {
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

// The tally of the load, or of its entries where it has none (entries put together in
// memory).
listing_tally tally_of(const loaded_roster& list) {
    if (list.tally)
        return *list.tally;
    listing_tally tally;
    for (const roster_entry_view entry : list.entries)
        tally.add(entry);
    return tally;
}

// The summary after the rows: "\n\n", the counts, the duplicates line, the two blocks.
std::string summary_text(const loaded_roster& list, const listing_shares& shares) {
    std::string out;
    append_counts(out, list);
    append_style_block(out, shares.styles);
    append_hand_block(out, shares.hands);
    return out;
}

} // namespace

std::string_view listing_lines::line(std::size_t index, std::string& room) const {
    if (index < entries.size()) {
        room.clear();
        append_listing_row(room, entries[index]);
        return room;
    }
    index -= entries.size();
    if (index >= summary_starts.size())
        return {};
    const std::size_t begin = summary_starts[index];
    const std::size_t end =
        index + 1 < summary_starts.size() ? summary_starts[index + 1] - 1 : summary.size();
    return std::string_view(summary).substr(begin, end - begin);
}

listing_lines listing_lines_of(const loaded_roster& list, listing_shares* shares) {
    const listing_tally tally = tally_of(list);
    listing_shares blocks = shares_of_tally(tally, list.found_count);
    listing_lines lines;
    lines.entries = list.entries;
    lines.summary = summary_text(list, blocks);
    lines.widest = lines.entries.empty() ? 0 : tally.widest_row;
    lines.summary_starts.push_back(0);
    for (std::size_t at = 0; at < lines.summary.size(); ++at) {
        if (lines.summary[at] != '\n')
            continue;
        lines.widest = std::max(lines.widest, at - lines.summary_starts.back());
        lines.summary_starts.push_back(at + 1);
    }
    lines.widest = std::max(lines.widest, lines.summary.size() - lines.summary_starts.back());
    // Each row with its line end, then the summary.
    lines.length = tally.row_bytes + lines.entries.size() + lines.summary.size();
    if (shares != nullptr)
        *shares = std::move(blocks);
    return lines;
}

std::string listing_text(const loaded_roster& list, listing_shares* shares) {
    const listing_lines lines = listing_lines_of(list, shares);
    std::string out;
    out.reserve(static_cast<std::size_t>(lines.length));
    for (const roster_entry_view entry : lines.entries) {
        append_listing_row(out, entry);
        out += '\n';
    }
    out += lines.summary;
    return out;
}

listing_shares shares_of(const loaded_roster& list) {
    listing_shares shares;
    listing_lines_of(list, &shares);
    return shares;
}
