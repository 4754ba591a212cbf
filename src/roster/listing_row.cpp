// A listing row from its table of columns, the style and handedness groups, and their
// tally.
#include "roster/listing_row.h"

#include <algorithm>

#include "base/text_io.h"
#include "roster/roster.h"

namespace {

// One column of the row: the text, whether a blank goes before it, its width as
// "%-<width>s" pads it, and whether it is cut to that width (the name only).
struct row_column {
    std::string_view roster_entry_view::*text;
    bool blank_before;
    std::size_t width;
    bool cut;
};

// " %-16s %-4s %-6s %-7s" then "%-7s %-7s %-10s %-10s": the size follows the style's
// padding directly.
constexpr std::array<row_column, 8> row_columns = {{
    {&roster_entry_view::name, true, 16, true},
    {&roster_entry_view::arena, true, 4, false},
    {&roster_entry_view::id, true, 6, false},
    {&roster_entry_view::style, true, 7, false},
    {&roster_entry_view::size, false, 7, false},
    {&roster_entry_view::handed, true, 7, false},
    {&roster_entry_view::weapon, true, 10, false},
    {&roster_entry_view::armor, true, 10, false},
}};

std::string_view shown_text(const roster_entry_view& entry, const row_column& column) {
    std::string_view text = entry.*column.text;
    return column.cut ? text.substr(0, column.width) : text;
}

constexpr std::array<std::string_view, style_group_count> style_codes = {
    "AB", "BA", "LU", "PL", "PR", "PS", "SL", "ST", "WOS", "TP"};

// The bytes of a code of two or three, folded, with its length above them: "ab" and "AB"
// give one number, "\0AB" and "AB" two.
constexpr std::uint32_t folded_code(std::string_view code) {
    std::uint32_t number = static_cast<std::uint32_t>(code.size()) << 24;
    for (std::size_t i = 0; i < code.size(); ++i)
        number |= std::uint32_t{static_cast<unsigned char>(ascii_upper(code[i]))}
                  << (8 * (code.size() - 1 - i));
    return number;
}

// The groups' codes as numbers, made once.
constexpr std::array<std::uint32_t, style_group_count> folded_style_codes = [] {
    std::array<std::uint32_t, style_group_count> codes{};
    for (std::size_t group = 0; group < style_group_count; ++group)
        codes[group] = folded_code(style_codes[group]);
    return codes;
}();

} // namespace

int style_group_of(std::string_view style) {
    // One comparison of a number per group: the load counts every entry's style.
    if (style.size() != 2 && style.size() != 3)
        return -1;
    const std::uint32_t code = folded_code(style);
    for (std::size_t group = 0; group < style_group_count; ++group)
        if (code == folded_style_codes[group])
            return static_cast<int>(group);
    if (code == folded_code("WS"))
        return wall_of_steel;
    return -1;
}

int hand_group_of(std::string_view handed) {
    if (equals_ignoring_case(handed, "Right"))
        return right_handed;
    if (equals_ignoring_case(handed, "Left"))
        return left_handed;
    if (equals_ignoring_case(handed, "Ambi") || handed.find("Ambi") != std::string_view::npos)
        return ambidextrous;
    return -1;
}

std::size_t listing_row_width(const roster_entry_view& entry) {
    std::size_t width = 0;
    for (const row_column& column : row_columns)
        width += column.blank_before + std::max(shown_text(entry, column).size(), column.width);
    return width;
}

void append_listing_row(std::string& out, const roster_entry_view& entry) {
    for (const row_column& column : row_columns) {
        if (column.blank_before)
            out += ' ';
        const std::string_view text = shown_text(entry, column);
        out += text;
        if (text.size() < column.width)
            out.append(column.width - text.size(), ' ');
    }
}

void listing_tally::add(const roster_entry_view& entry) {
    if (int group = style_group_of(entry.style); group >= 0)
        ++styles[static_cast<std::size_t>(group)];
    if (int group = hand_group_of(entry.handed); group >= 0)
        ++hands[static_cast<std::size_t>(group)];
    const std::size_t width = listing_row_width(entry);
    if (width > widest_row) {
        widest_row = width;
        rows_at_widest = 0;
    }
    rows_at_widest += width == widest_row;
    row_bytes += width;
    ++rows;
}

void listing_tally::remove(const roster_entry_view& entry) {
    if (int group = style_group_of(entry.style); group >= 0)
        --styles[static_cast<std::size_t>(group)];
    if (int group = hand_group_of(entry.handed); group >= 0)
        --hands[static_cast<std::size_t>(group)];
    const std::size_t width = listing_row_width(entry);
    rows_at_widest -= width == widest_row;
    row_bytes -= width;
    --rows;
}
