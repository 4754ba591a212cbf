// The line rules the four game table readers share: pieces of at most 255 characters,
// comment lines, words, and patterns matched as formatted input matches them.
#include "tables/table_files.h"

#include "base/text_io.h"

bool read_table_line(std::istream& in, std::string& line) {
    return read_line_piece(in, line, table_line_limit);
}

bool is_comment_line(std::string_view line) {
    return !line.empty() && line.front() == '*';
}

bool line_contains(std::string_view line, std::string_view word) {
    return line.find(word) != std::string_view::npos;
}

namespace {

void skip_white_space(std::string_view text, std::size_t& at) {
    while (at < text.size() && is_white_space(text[at]))
        ++at;
}

// One conversion ("%d", "%s" or "%c") at `at`; false when it fails.
bool scan_conversion(char kind, std::string_view text, std::size_t& at, scanned_fields& fields) {
    if (kind != 'c')
        skip_white_space(text, at);
    if (at >= text.size())
        return false;
    if (kind == 'c') {
        fields.characters.push_back(text[at++]);
        return true;
    }
    if (kind == 's') {
        fields.words.push_back(next_word(text, at, is_white_space));
        return true;
    }
    if (kind != 'd')
        return false;
    int value = 0;
    std::size_t used = 0;
    if (!scan_int(text.substr(at), value, used))
        return false;
    fields.numbers.push_back(value);
    at += used;
    return true;
}

} // namespace

scanned_fields scan_pattern(std::string_view text, std::string_view pattern) {
    scanned_fields fields;
    std::size_t at = 0;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        char directive = pattern[p];
        if (is_white_space(directive)) {
            skip_white_space(text, at);
        } else if (directive == '%' && p + 1 < pattern.size()) {
            if (!scan_conversion(pattern[++p], text, at, fields))
                break;
        } else if (at < text.size() && text[at] == directive) {
            ++at;
        } else {
            break;
        }
    }
    return fields;
}
