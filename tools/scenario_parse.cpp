// Scenario lines into steps; unknown steps are found before anything runs.
#include "scenario_parse.h"

#include <utility>

#include "base/text_io.h"

namespace {

// The carriage return counts as blank so that a line ending in CR LF doesn't leave a CR on its
// last word.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool read_quoted(const std::string& line, std::size_t& i, std::string& word, std::string& error) {
    ++i; // the opening quote
    while (i < line.size()) {
        char c = line[i++];
        if (c == '"')
            return true;
        if (c != '\\') {
            word += c;
            continue;
        }
        // A backslash as the last character has nothing to escape; the line ends inside the quotes
        // and is reported as not closed.
        if (i == line.size())
            break;
        char escaped = line[i++];
        switch (escaped) {
        case 'n':
            word += '\n';
            break;
        case 't':
            word += '\t';
            break;
        case '"':
            word += '"';
            break;
        case '\\':
            word += '\\';
            break;
        default:
            error = std::string("unknown escape \\") + escaped;
            return false;
        }
    }
    // A message the caller passed in is kept, so error should be empty on entry.
    if (error.empty())
        error = "a quoted word is not closed";
    return false;
}

} // namespace

// A quote opens a quoted word only where a word starts: ab"c d" gives the words ab"c and d". A
// closing quote ends its word even without a blank after it, so "a"b gives a and b, and "" gives
// an empty word.
std::optional<std::vector<std::string>> split_scenario_line(const std::string& line,
                                                            std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (is_blank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            if (!read_quoted(line, i, word, error))
                return std::nullopt;
        } else {
            while (i < line.size() && !is_blank(line[i]))
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Stops at the first bad line, with error and error_line set; the steps of the lines before it
// stay in the result, so a caller has to check for an error before using them.
scenario_parse_result parse_scenario(std::istream& in) {
    scenario_parse_result result;
    std::string line;
    int number = 0;
    while (read_line(in, line)) {
        // Blank lines and comments are counted too, so the number matches the line in the file.
        ++number;
        // A line that passes this check has a character that is_blank refuses, so the split gives
        // at least one word and front() below is valid. The two sets of blanks have to stay the
        // same.
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::optional<std::vector<std::string>> words = split_scenario_line(line, result.error);
        if (!words) {
            result.error_line = number;
            return result;
        }
        const scenario_step_shape* shape = scenario_step_shape_of(words->front());
        if (shape == nullptr) {
            result.error = "unknown step " + words->front();
            result.error_line = number;
            return result;
        }
        // The step's own name is not counted: a step with least 1 and most 2 takes two or three
        // words in all.
        std::size_t given = words->size() - 1;
        if (given < shape->least || given > shape->most) {
            result.error = "wrong number of words for " + words->front();
            result.error_line = number;
            return result;
        }
        // The words are moved out last, after the checks and messages that read them.
        result.steps.push_back({number, std::move(*words)});
    }
    return result;
}
