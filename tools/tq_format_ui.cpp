// tq-format-ui: lays out window files (.ui) the way Qt Designer writes them, so that a
// change made in Designer is a small diff.
//
//   tq-format-ui FILE...          rewrites each file that is not in that form
//   tq-format-ui --check FILE...  names each file that is not, and exits 1 if any is
//
// The form: the XML declaration, then one element a line, each child one blank further
// in than its parent; an element that holds only text stays on one line with its text
// (`<string>File &amp;name:</string>`). Texts, attributes and entities are kept byte for
// byte; only the white space between elements changes, which the window loader ignores,
// so a file loads exactly as before. Exits 2 on a file it cannot read or parse.
#include <cstddef>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct element {
    std::string start_tag; // "<widget class=\"QLabel\" name=\"X\">", white space tidied
    std::string name;      // "widget"
    bool self_closing = false;
    bool is_comment = false;
    std::string text; // the content of an element without child elements, as is
    std::vector<element> children;
};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool only_space(std::string_view text) {
    for (char c : text)
        if (!is_space(c))
            return false;
    return true;
}

class parser {
  public:
    explicit parser(std::string_view text) : text_(text) {}

    // The declaration line (empty when there is none) and the root element.
    bool parse(std::string& declaration, element& root, std::string& error) {
        skip_space();
        if (text_.substr(at_, 5) == "<?xml") {
            const std::size_t end = text_.find("?>", at_);
            if (end == std::string_view::npos)
                return fail("the XML declaration is not closed", error);
            declaration = std::string(text_.substr(at_, end + 2 - at_));
            at_ = end + 2;
        }
        skip_space();
        if (!parse_element(root, error))
            return false;
        skip_space();
        if (at_ != text_.size())
            return fail("something follows the root element", error);
        return true;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;

    bool fail(const std::string& what, std::string& error) {
        error = what + " (at byte " + std::to_string(at_) + ")";
        return false;
    }

    void skip_space() {
        while (at_ < text_.size() && is_space(text_[at_]))
            ++at_;
    }

    // A start tag from `<` to `>`, quotes respected, with every run of white space
    // outside a quoted value made one blank and none before the closing `>` or `/>`.
    bool read_tag(std::string& tag, std::string& error) {
        char quote = 0;
        bool space = false;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (quote == 0 && is_space(c)) {
                space = true;
                continue;
            }
            if (quote == 0 && (c == '>' || (c == '/' && text_.substr(at_, 2) == "/>"))) {
                tag += text_.substr(at_, c == '>' ? 1 : 2);
                at_ += c == '>' ? 1 : 2;
                return true;
            }
            if (space)
                tag += ' ';
            space = false;
            tag += c;
            if (quote == 0 && (c == '"' || c == '\''))
                quote = c;
            else if (c == quote)
                quote = 0;
        }
        return fail("a tag is not closed", error);
    }

    bool parse_comment(element& node, std::string& error) {
        const std::size_t end = text_.find("-->", at_);
        if (end == std::string_view::npos)
            return fail("a comment is not closed", error);
        node.is_comment = true;
        node.start_tag = std::string(text_.substr(at_, end + 3 - at_));
        at_ = end + 3;
        return true;
    }

    bool parse_element(element& node, std::string& error) {
        if (text_.substr(at_, 4) == "<!--")
            return parse_comment(node, error);
        if (at_ >= text_.size() || text_[at_] != '<')
            return fail("an element was expected", error);
        if (!read_tag(node.start_tag, error))
            return false;
        std::size_t name_end = 1;
        while (name_end < node.start_tag.size() && !is_space(node.start_tag[name_end]) &&
               node.start_tag[name_end] != '>' && node.start_tag[name_end] != '/')
            ++name_end;
        node.name = node.start_tag.substr(1, name_end - 1);
        node.self_closing = node.start_tag.ends_with("/>");
        if (node.self_closing)
            return true;
        return parse_content(node, error);
    }

    // The content up to the element's end tag: either text alone, or child elements with
    // nothing but white space between them.
    bool parse_content(element& node, std::string& error) {
        std::string text;
        bool mixed = false;
        for (;;) {
            const std::size_t next = text_.find('<', at_);
            if (next == std::string_view::npos)
                return fail("<" + node.name + "> is not closed", error);
            text += text_.substr(at_, next - at_);
            at_ = next;
            if (text_.substr(at_, 2) == "</") {
                const std::string end_tag = "</" + node.name + ">";
                if (text_.substr(at_, end_tag.size()) != end_tag)
                    return fail("<" + node.name + "> is closed by another end tag", error);
                at_ += end_tag.size();
                break;
            }
            if (!only_space(text))
                mixed = true;
            text.clear();
            node.children.emplace_back();
            if (!parse_element(node.children.back(), error))
                return false;
        }
        if (node.children.empty()) {
            node.text = std::move(text);
            return true;
        }
        if (mixed || !only_space(text))
            return fail("<" + node.name + "> holds both text and elements", error);
        return true;
    }
};

void write_element(std::ostream& out, const element& node, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), ' ');
    out << indent << node.start_tag;
    if (node.is_comment || node.self_closing) {
        out << '\n';
        return;
    }
    if (node.children.empty()) {
        out << node.text << "</" << node.name << ">\n";
        return;
    }
    out << '\n';
    for (const element& child : node.children)
        write_element(out, child, depth + 1);
    out << indent << "</" << node.name << ">\n";
}

// The file in Designer's form, or nothing (with the reason) when it cannot be parsed.
std::optional<std::string> designer_form(std::string_view text, std::string& error) {
    std::string declaration;
    element root;
    if (!parser(text).parse(declaration, root, error))
        return std::nullopt;
    std::ostringstream out;
    if (!declaration.empty())
        out << declaration << '\n';
    write_element(out, root, 0);
    return out.str();
}

std::optional<std::string> read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--check")
            check = true;
        else
            paths.emplace_back(argument);
    }
    if (paths.empty()) {
        std::cerr << "usage: tq-format-ui [--check] FILE.ui...\n";
        return 2;
    }
    int status = 0;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = read_whole(path);
        std::string error;
        const std::optional<std::string> formed = text ? designer_form(*text, error) : std::nullopt;
        if (!formed) {
            std::cerr << path << ": " << (text ? error : "cannot be read") << '\n';
            return 2;
        }
        if (*formed == *text)
            continue;
        if (check) {
            std::cout << path << ": not in the form Qt Designer writes\n";
            status = 1;
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << *formed;
        if (!out.flush()) {
            std::cerr << path << ": cannot be written\n";
            return 2;
        }
        std::cout << path << ": laid out\n";
    }
    return status;
}
