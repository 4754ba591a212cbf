// Reading and writing warrior files, and deleting them.
//
// A warrior file is a text file with one value per line, each value exactly as the
// record holds it (an empty value is an empty line). Its lines, by version:
//
//   line (3.3)  field            capacity  none  2.1-3.0  3.1-3.3
//   1           name             19        yes   yes      yes
//   2           version "3.3"    -         -     yes      yes     any line holding 2.1 ... 3.3
//   3           team             19        yes   yes      yes     (line 2 in files without
//   4           id               9         yes   yes      yes      a version line)
//   5           arena            3         yes   yes      yes
//   6           style            19        yes   yes      yes
//   7           handed           19        yes   yes      yes
//   8-14        base_stats       7 x 3     yes   yes      yes     ST CN SZ WT WL SP DF
//   15-21       current_stats    7 x 3     yes   yes      yes     ST CN SZ WT WL SP DF
//   22          fav              3         yes   yes      yes
//   23          reg              3         yes   yes      yes
//   24          tou              3         yes   yes      yes
//   25          stat             3         yes   yes      yes
//   26          ski              3         yes   yes      yes
//   27          tstat            3         -     yes      yes
//   28          tskill           3         -     yes      yes
//   29          off_act          19        -     -        yes
//   30-35       skills           6 x 3     yes   yes      yes     ATT DEC DEF INIT PAR RIP
//   36          dmg              19        yes   yes      yes
//   37          cantake          19        yes   yes      yes
//   38          hasend           19        yes   yes      yes
//   39          weight           19        yes   yes      yes
//   40-45       skill_acts       6 x 3     -     yes      yes     ATT DEC DEF INIT PAR RIP
//   46-51       skill_ratings    6 x 19    -     yes      yes     ATT DEC DEF INIT PAR RIP
//   52-71       win_loss         20 x 3    yes   yes      yes     AB wins, AB losses, BA ...
//   72 on       fights           5 lines   -     yes      yes     to the end of the file
//
// A file without a version line ends after its 55th line, the last of win_loss; what
// follows is ignored. A fight takes five lines:
//
//   t (9) / opponent (31) / "<opponent_arena> <opponent_id>" (3, 5) / out (9) / l (31)
//
// The third line is split into its first two words on reading, so a fight with an empty
// arena and an ID is read back with the ID as its arena: files written so depend on it.
//
// Of each line the first 255 bytes are read and the rest of it skipped; the value is cut
// to its field's capacity, so a long line never spills into the next field. A file that
// ends early leaves the fields after its end empty, and a fight cut in the middle keeps
// the lines it has. Files are written with the platform's line ends and read with
// either.
#include "warrior/warrior_file.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "base/game_folder.h"
#include "base/text_io.h"
#include "warrior/file_name.h"
#include "warrior/personal_fields.h"

namespace {

// The version texts in the order they are looked for on line 2.
constexpr std::array<std::pair<std::string_view, file_version>, 6> version_texts = {{
    {"2.1", file_version::v2_1},
    {"2.2", file_version::v2_2},
    {"3.0", file_version::v3_0},
    {"3.1", file_version::v3_1},
    {"3.2", file_version::v3_2},
    {"3.3", file_version::v3_3},
}};

constexpr std::string_view written_version = "3.3";
// No line is read longer than this; the rest of a longer line is skipped.
constexpr std::size_t longest_line = 255;
// Fights after this many are written only when they hold something.
constexpr int fights_always_written = 5;

bool has_version_line(file_version version) {
    return version != file_version::none;
}
bool has_off_act(file_version version) {
    return version >= file_version::v3_1;
}

// The lines after the version line up to the fights, in file order, as the table above
// gives them for `version`. `visit` is called with each field in turn; the reader and
// the writer both walk the file through this one function.
template <class Detail, class Visit>
void visit_record_lines(Detail& detail, file_version version, Visit&& visit) {
    visit(detail.team);
    visit(detail.id);
    visit(detail.arena);
    visit(detail.style);
    visit(detail.handed);
    for (auto& value : detail.base_stats)
        visit(value);
    for (auto& value : detail.current_stats)
        visit(value);
    visit(detail.fav);
    visit(detail.reg);
    visit(detail.tou);
    visit(detail.stat);
    visit(detail.ski);
    if (has_version_line(version)) {
        visit(detail.tstat);
        visit(detail.tskill);
    }
    if (has_off_act(version))
        visit(detail.off_act);
    for (auto& value : detail.skills)
        visit(value);
    visit(detail.dmg);
    visit(detail.cantake);
    visit(detail.hasend);
    visit(detail.weight);
    if (has_version_line(version)) {
        for (auto& value : detail.skill_acts)
            visit(value);
        for (auto& value : detail.skill_ratings)
            visit(value);
    }
    for (auto& value : detail.win_loss)
        visit(value);
}

// Reads one line up to its LF, keeping at most `limit` bytes and skipping the rest of a
// longer line. False at the end of the file, with nothing read.
bool read_cut_line(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    bool any = false;
    int c = EOF;
    while ((c = in.get()) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
    }
    return any;
}

// Stores a line in a field: cut to the field's capacity, without every CR at its end
// (without_trailing_crs).
template <class Text> void store_line(Text& field, std::string_view line) {
    field = without_trailing_crs(line.substr(0, Text::capacity));
}

// Reads the next line into a field; past the end of the file the field stays empty.
struct line_reader {
    std::istream& in;
    std::string line;
    bool ended = false;

    bool next() {
        if (!ended && !read_cut_line(in, line, longest_line))
            ended = true;
        if (ended)
            line.clear();
        return !ended;
    }
    template <class Text> void operator()(Text& field) {
        next();
        store_line(field, line);
    }
};

// The first two words of a fight's third line: white space as "%s %s" reads it.
void split_arena_and_id(std::string_view line, fight_entry& fight) {
    std::size_t at = 0;
    fight.opponent_arena = next_word(line, at, is_white_space);
    fight.opponent_id = next_word(line, at, is_white_space);
}

void read_fights(line_reader& lines, fight_list& fights) {
    while (lines.next()) {
        fight_entry fight;
        store_line(fight.t, lines.line);
        lines(fight.opponent);
        lines.next();
        split_arena_and_id(lines.line, fight);
        lines(fight.out);
        lines(fight.l);
        fights.push_back(std::move(fight));
    }
}

void write_line(std::ostream& out, std::string_view text) {
    out << text << platform_line_end;
}

void write_fight(std::ostream& out, const fight_entry& fight) {
    write_line(out, fight.t);
    write_line(out, fight.opponent);
    out << std::string_view(fight.opponent_arena) << ' ' << std::string_view(fight.opponent_id)
        << platform_line_end;
    write_line(out, fight.out);
    write_line(out, fight.l);
}

} // namespace

// A name may give a file when it is not the one shown for a missing file, not a single
// character, and has a word in it.
bool name_gives_file(const warrior_detail& detail) {
    return detail.name.size() >= 2 && detail.name.str() != "Not found!" &&
           !file_base_name(detail.name).empty();
}

file_version version_of_line(std::string_view line) {
    for (const auto& [text, version] : version_texts)
        if (line.find(text) != std::string_view::npos)
            return version;
    return file_version::none;
}

void read_warrior(std::istream& in, warrior_detail& detail) {
    line_reader lines{in, {}, false};
    lines(detail.name);
    lines.next();
    const file_version version = version_of_line(lines.line);
    // Files without a version line have the team on line 2: it is in hand already.
    bool team_in_hand = !has_version_line(version);
    visit_record_lines(detail, version, [&](auto& field) {
        if (team_in_hand)
            team_in_hand = false;
        else
            lines.next();
        store_line(field, lines.line);
    });
    if (has_version_line(version))
        read_fights(lines, detail.fights);
}

void write_warrior(std::ostream& out, const warrior_detail& detail) {
    write_line(out, detail.name);
    write_line(out, written_version);
    visit_record_lines(detail, file_version::v3_3,
                       [&](const auto& field) { write_line(out, field); });
    int number = 0;
    // The history screen adds blank fights to fill its page: those go. The files of
    // earlier versions dropped a later fight without an opponent, typed turn, outcome
    // and note with it; such a fight is kept, and reads back in its place.
    for (const fight_entry& fight : detail.fights)
        if (++number <= fights_always_written || fight != fight_entry{})
            write_fight(out, fight);
}

bool read_warrior_file(std::string_view stem, warrior_detail& detail) {
    // Only a plain stem names a file: nothing here reaches outside `warriors`.
    if (stem.empty() || file_base_name(stem) != stem)
        return false;
    const std::string path = existing_warrior_file(stem);
    file_in in;
    if (!open_regular_file(in, path))
        return false;
    read_warrior(in, detail);
    return true;
}

result write_warrior_file(const warrior_detail& detail) {
    if (!name_gives_file(detail))
        return {};
    const std::string path = existing_warrior_file(file_base_name(detail.name));
    // The screens refuse such a record before it gets here; no other caller writes one.
    if (std::optional<std::string> why = warrior_refusal(detail))
        return failure{0, *why, "nothing was written to " + path};
    const folder_writer writer = {
        .cannot_write = "Error 110 - could not open file '" + path + "' for writing",
        .consequence = "the warrior was not saved",
    };
    auto write = [&](std::ostream& out) {
        write_warrior(out, detail);
        return static_cast<bool>(out);
    };
    result written = replace_file(path, writer, write);
    if (!written && written.error().rewrite_step == replace_result::cannot_create &&
        make_folder(warriors_folder))
        written = replace_file(path, writer, write);
    return written;
}

result delete_warrior_file(const warrior_detail& detail) {
    const folder_writer writer = {
        .cannot_write = "Error - trouble deleting warrior's file",
        .consequence = "his file was not deleted",
    };
    const std::string stem = file_base_name(detail.name);
    if (stem.empty())
        return failure{0, writer.cannot_write, "the warrior's name gives no file name"};
    return delete_file(existing_warrior_file(stem), writer);
}

namespace {

std::string capital(std::string_view text) {
    std::string out(text);
    if (!out.empty())
        out[0] = ascii_upper(out[0]);
    return out;
}

// Calls visit(name, text) for the wins and losses, each named as a refusal names it.
template <class Visit> void visit_named_win_loss(const win_loss_block& win_loss, Visit&& visit) {
    static constexpr std::array<std::string_view, 10> styles = {"AB", "BA", "LU", "PL", "PR",
                                                                "PS", "SL", "ST", "TP", "WOS"};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        visit("the wins against " + std::string(styles[i]), win_loss[2 * i]);
        visit("the losses against " + std::string(styles[i]), win_loss[2 * i + 1]);
    }
}

// The same for every text of the record but the fights.
template <class Visit> void visit_named_texts(const warrior_detail& detail, Visit&& visit) {
    visit_named_personal_fields(detail,
                                [&visit](std::string_view, std::string_view name,
                                         const auto& text) { visit(std::string(name), text); });
    visit_named_win_loss(detail.win_loss, visit);
}

// The first refusal of the texts a visit names.
template <class Visitor> std::optional<std::string> first_refusal(Visitor&& visit_texts) {
    std::optional<std::string> why;
    visit_texts([&why](const std::string& name, std::string_view text) {
        if (!why)
            why = warrior_value_refusal(name, text);
    });
    return why;
}

} // namespace

std::optional<std::string> warrior_value_refusal(std::string_view field, std::string_view value) {
    if (value.find('\n') != std::string_view::npos)
        return capital(field) +
               " cannot hold a line end: the warrior file would read the rest as the next value";
    if (value.ends_with('\r'))
        return capital(field) +
               " cannot end with a carriage return: the warrior file would drop it";
    return std::nullopt;
}

std::optional<std::string> fight_refusal(const fight_entry& fight, std::string_view where) {
    const std::string of = " " + std::string(where);
    const std::pair<std::string, std::string_view> texts[] = {
        {"the turn" + of, fight.t},
        {"the opponent" + of, fight.opponent},
        {"the arena" + of, fight.opponent_arena},
        {"the ID" + of, fight.opponent_id},
        {"the outcome" + of, fight.out},
        {"the note" + of, fight.l},
    };
    for (const auto& [name, text] : texts)
        if (std::optional<std::string> why = warrior_value_refusal(name, text))
            return why;
    // The arena and the ID share a line, read back as its first two words.
    for (const auto& [name, text] : {texts[2], texts[3]})
        for (char c : text)
            if (is_white_space(c))
                return capital(name) + " cannot hold " +
                       (c == ' '    ? "a blank"
                        : c == '\t' ? "a tab"
                                    : "a white space character") +
                       ": the warrior file reads the arena and the ID as two words";
    if (fight.opponent_arena.empty() && !fight.opponent_id.empty())
        return capital(texts[2].first) +
               " cannot be empty while the ID is filled: the warrior file would read the ID "
               "as the arena";
    return std::nullopt;
}

std::optional<std::string> history_rows_refusal(std::span<const fight_entry> rows) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (std::optional<std::string> why =
                fight_refusal(rows[row], "in row " + std::to_string(row + 1)))
            return why;
    return std::nullopt;
}

std::optional<std::string> win_loss_refusal(const win_loss_block& win_loss) {
    return first_refusal([&](auto visit) { visit_named_win_loss(win_loss, visit); });
}

std::optional<std::string> warrior_refusal(const warrior_detail& detail) {
    std::optional<std::string> why =
        first_refusal([&](auto visit) { visit_named_texts(detail, visit); });
    int number = 0;
    for (const fight_entry& fight : detail.fights) {
        ++number;
        if (!why)
            why = fight_refusal(fight, "of fight " + std::to_string(number));
    }
    return why;
}
