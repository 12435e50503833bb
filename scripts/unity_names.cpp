// Lists the file-local names (anonymous namespaces, static functions and
// variables, constants at namespace scope, macros left defined) that two
// sources of one unity region define, and fails naming both files.
//
//   unity_names <list file>...
//
// Each line of a list file is "<region>\t<source path>". The sources of a
// region are the ones a unity build may compile in one batch: a new source
// in the region moves its batches, so two of its sources that define the
// same file-local name would one day meet and stop the build, far from the
// change that caused it. Run by the build before the libraries are compiled
// (the target unity_names_check) and by CTest as "UnityNames".
//
// The sources are read, not compiled: comments, string and character
// literals (raw ones too) are blanked first, then the declarations at
// namespace scope are read by their braces. The project's style is assumed
// where it is plain C++ anyway (a declaration ends at ";" or at its body).

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool isIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text with comments and the contents of literals replaced by spaces
// (newlines kept), and preprocessor lines moved to `directives`.
std::string blankText(const std::string& in, std::vector<std::string>& directives)
{
    std::string out = in;
    const size_t n = in.size();
    size_t i = 0;
    bool lineStart = true;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n')
                out[k] = ' ';
    };
    // A string or character literal opened at `open`, blanked; where the
    // text goes on after it.
    auto skipQuoted = [&](size_t open) {
        size_t e = open + 1;
        while (e < n && in[e] != in[open] && in[e] != '\n') {
            if (in[e] == '\\')
                ++e;
            ++e;
        }
        blank(open + 1, e);
        return e + 1;
    };
    while (i < n) {
        const char c = in[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && (c == ' ' || c == '\t')) {
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // A directive runs to the end of its line (and its continuations).
            size_t e = i;
            std::string d;
            while (e < n) {
                if (in[e] == '\\' && e + 1 < n && in[e + 1] == '\n') {
                    e += 2;
                    d += ' ';
                    continue;
                }
                if (in[e] == '\n')
                    break;
                d += in[e];
                ++e;
            }
            directives.push_back(d);
            blank(i, e);
            i = e;
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < n && in[i + 1] == '/') {
            size_t e = in.find('\n', i);
            if (e == std::string::npos)
                e = n;
            blank(i, e);
            i = e;
            continue;
        }
        if (c == '/' && i + 1 < n && in[i + 1] == '*') {
            size_t e = in.find("*/", i + 2);
            e = e == std::string::npos ? n : e + 2;
            blank(i, e);
            i = e;
            continue;
        }
        if (c == '"') {
            // A raw string: R"delim( ... )delim", with an optional prefix.
            if (i > 0 && in[i - 1] == 'R' && (i < 2 || !isIdentChar(in[i - 2]) || in[i - 2] == '8'
                                               || in[i - 2] == 'u' || in[i - 2] == 'U' || in[i - 2] == 'L')) {
                const size_t open = in.find('(', i);
                if (open != std::string::npos) {
                    std::string close = ")";
                    close.append(in, i + 1, open - i - 1);
                    close.push_back('"');
                    size_t e = in.find(close, open);
                    e = e == std::string::npos ? n : e + close.size();
                    blank(i + 1, e - 1);
                    i = e;
                    continue;
                }
            }
            i = skipQuoted(i);
            continue;
        }
        if (c == '\'') {
            // A digit separator (1'000) is not a literal.
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(in[i - 1])) && i + 1 < n
                && std::isxdigit(static_cast<unsigned char>(in[i + 1]))) {
                ++i;
                continue;
            }
            i = skipQuoted(i);
            continue;
        }
        ++i;
    }
    return out;
}

struct Token {
    std::string text;
    int line;
};

std::vector<Token> tokenize(const std::string& s)
{
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (isIdentChar(c)) {
            size_t e = i;
            while (e < s.size() && isIdentChar(s[e]))
                ++e;
            out.push_back({s.substr(i, e - i), line});
            i = e;
        } else if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out.push_back({"::", line});
            i += 2;
        } else {
            out.push_back({std::string(1, c), line});
            ++i;
        }
    }
    return out;
}

bool isIdent(const std::string& t)
{
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

const std::set<std::string>& keywords()
{
    static const std::set<std::string> k{
        "alignas", "auto", "bool", "char", "class", "const", "constexpr", "consteval", "constinit", "decltype",
        "double", "enum", "explicit", "extern", "float", "friend", "inline", "int", "long", "mutable",
        "noexcept", "operator", "short", "signed", "static", "static_assert", "struct", "template", "thread_local",
        "typedef", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "namespace",
        "return", "sizeof", "this", "true", "false", "nullptr", "override", "final"};
    return k;
}

// The index just past the bracket that closes the one at `i` (tokens
// `open` and `close`, nested ones counted); the end when none does.
size_t pastClosing(const std::vector<Token>& toks, size_t i, const char* open, const char* close)
{
    int depth = 0;
    for (; i < toks.size(); ++i) {
        if (toks[i].text == open)
            ++depth;
        else if (toks[i].text == close && --depth == 0)
            return i + 1;
    }
    return toks.size();
}

// A declaration at namespace scope that is local to its file.
struct Local {
    std::string name;
    int line;
};

// The name a declaration's head declares, or "" (a qualified name defines
// a member declared elsewhere; an operator or a using-directive declares
// nothing a batch could meet twice).
std::string declaredName(const std::vector<Token>& head)
{
    size_t i = 0;
    // Attributes and templates' parameter lists.
    while (i < head.size()) {
        if (head[i].text == "[" && i + 1 < head.size() && head[i + 1].text == "[") {
            i = pastClosing(head, i, "[", "]");
            continue;
        }
        if (head[i].text == "template" && i + 1 < head.size() && head[i + 1].text == "<") {
            i = pastClosing(head, i + 1, "<", ">");
            continue;
        }
        break;
    }
    if (i >= head.size())
        return {};
    const std::string& first = head[i].text;
    if (first == "using") {
        if (i + 2 < head.size() && isIdent(head[i + 1].text) && head[i + 2].text == "=")
            return head[i + 1].text;
        return {};
    }
    if (first == "namespace")
        return i + 1 < head.size() ? head[i + 1].text : std::string();
    if (first == "static_assert" || first == "extern" || first == "friend")
        return {};
    if (first == "struct" || first == "class" || first == "union" || first == "enum") {
        size_t k = i + 1;
        if (first == "enum" && k < head.size() && (head[k].text == "class" || head[k].text == "struct"))
            ++k;
        while (k < head.size() && head[k].text == "[")
            ++k;
        // "struct X x = ..." declares a variable of the type too; the type
        // is the name a batch meets first.
        if (k < head.size() && isIdent(head[k].text) && !keywords().count(head[k].text))
            return head[k].text;
        return {};
    }
    if (first == "typedef") {
        for (size_t k = head.size(); k-- > i;)
            if (isIdent(head[k].text) && !keywords().count(head[k].text))
                return head[k].text;
        return {};
    }
    // A function or a variable: the last identifier before the first "(",
    // "=", "[" or "{" outside a template's argument list.
    int angle = 0;
    std::string last;
    bool qualified = false;
    for (size_t k = i; k < head.size(); ++k) {
        const std::string& t = head[k].text;
        if (t == "<") {
            ++angle;
            continue;
        }
        if (t == ">") {
            angle = std::max(0, angle - 1);
            continue;
        }
        if (angle > 0)
            continue;
        if (t == "(" || t == "=" || t == "[" || t == "{")
            break;
        if (t == "operator")
            return {};
        if (isIdent(t) && !keywords().count(t)) {
            last = t;
            qualified = k > 0 && head[k - 1].text == "::";
        }
    }
    return qualified ? std::string() : last;
}

// The first token of the head outside a template's argument list that is
// one of `stops`; nullptr when none is.
const Token* firstOf(const std::vector<Token>& head, std::initializer_list<const char*> stops)
{
    int angle = 0;
    for (const Token& t : head) {
        if (t.text == "<")
            ++angle;
        else if (t.text == ">")
            angle = std::max(0, angle - 1);
        else if (angle == 0)
            for (const char* stop : stops)
                if (t.text == stop)
                    return &t;
    }
    return nullptr;
}

// Whether the head says `word` before its name's parameters or value.
bool hasWord(const std::vector<Token>& head, const char* word)
{
    const Token* t = firstOf(head, {"(", "=", "{", word});
    return t && t->text == word;
}

// Whether the head declares a function (its parameters before any value).
bool isFunction(const std::vector<Token>& head)
{
    const Token* t = firstOf(head, {"(", "=", "{", "["});
    return t && t->text == "(";
}

// Whether a declaration outside any anonymous namespace is local to its
// file all the same: static, or a constant variable (internal linkage).
bool localOutsideAnonymous(const std::vector<Token>& head)
{
    if (head.empty())
        return false;
    if (hasWord(head, "static"))
        return true;
    if (hasWord(head, "extern") || hasWord(head, "inline") || isFunction(head))
        return false;
    if (head.front().text == "struct" || head.front().text == "class" || head.front().text == "enum"
        || head.front().text == "union" || head.front().text == "using" || head.front().text == "template"
        || head.front().text == "namespace" || head.front().text == "typedef")
        return false;
    // "const T x" or "constexpr T x", not "const T* x" (a pointer to const
    // is an ordinary variable).
    if (!hasWord(head, "const") && !hasWord(head, "constexpr"))
        return false;
    if (hasWord(head, "constexpr"))
        return true;
    for (size_t k = 0; k + 1 < head.size(); ++k)
        if (head[k].text == "*" && head[k + 1].text != "const")
            return false;
    return true;
}

std::vector<Local> fileLocals(const std::string& text)
{
    std::vector<std::string> directives;
    const std::vector<Token> toks = tokenize(blankText(text, directives));
    std::vector<Local> out;

    // The macros a source defines and leaves defined.
    std::map<std::string, bool> macros;
    for (const std::string& d : directives) {
        std::istringstream s(d.substr(1));
        std::string word, name;
        s >> word >> name;
        const size_t paren = name.find('(');
        if (paren != std::string::npos)
            name.resize(paren);
        if (word == "define" && !name.empty())
            macros[name] = true;
        else if (word == "undef" && !name.empty())
            macros[name] = false;
    }
    for (const auto& [name, defined] : macros)
        if (defined)
            out.push_back({name, 0});

    // The braces that enclose the point: true for a namespace's, with
    // whether it is anonymous.
    struct Brace {
        bool isNamespace;
        bool anonymous;
    };
    std::vector<Brace> stack;
    std::vector<Token> head;
    int anonymousDepth = 0;
    auto atNamespaceScope = [&] {
        return std::all_of(stack.begin(), stack.end(), [](const Brace& b) { return b.isNamespace; });
    };
    auto record = [&](const std::vector<Token>& h) {
        if (h.empty())
            return;
        const bool local = anonymousDepth > 0 || localOutsideAnonymous(h);
        if (!local)
            return;
        const std::string name = declaredName(h);
        if (!name.empty() && name != "main")
            out.push_back({name, h.front().line});
    };
    for (size_t i = 0; i < toks.size(); ++i) {
        const std::string& t = toks[i].text;
        if (!atNamespaceScope()) {
            if (t == "{")
                stack.push_back({false, false});
            else if (t == "}")
                stack.pop_back();
            continue;
        }
        if (t == "{") {
            // A namespace's brace: "namespace {", "namespace X {",
            // "namespace X::Y {", or "extern "C" {" (taken as one).
            const bool ns = !head.empty() && (head.front().text == "namespace" || head.front().text == "extern");
            if (ns) {
                const bool anon = head.front().text == "namespace" && head.size() == 1;
                stack.push_back({true, anon});
                if (anon)
                    ++anonymousDepth;
                head.clear();
                continue;
            }
            // A body: a function's, a class's, an initializer's.
            record(head);
            const bool typeOrInit = !isFunction(head);
            head.clear();
            int depth = 1;
            for (++i; i < toks.size() && depth > 0; ++i) {
                if (toks[i].text == "{")
                    ++depth;
                else if (toks[i].text == "}")
                    --depth;
            }
            --i;
            // After a class's body or a braced initializer comes its ";"
            // (and maybe more declarators, which are skipped).
            if (typeOrInit)
                while (i + 1 < toks.size() && toks[i + 1].text != ";")
                    ++i;
            continue;
        }
        if (t == "}") {
            if (!stack.empty()) {
                if (stack.back().anonymous)
                    --anonymousDepth;
                stack.pop_back();
            }
            head.clear();
            continue;
        }
        if (t == ";") {
            record(head);
            head.clear();
            continue;
        }
        if (t == "[" && i + 1 < toks.size() && toks[i + 1].text == "[") {
            // An attribute ([[noreturn]], [[maybe_unused]]) declares nothing.
            i = pastClosing(toks, i, "[", "]") - 1;
            continue;
        }
        if (t == "(") {
            // Parentheses hold no declaration: keep them whole in the head.
            const size_t end = pastClosing(toks, i, "(", ")");
            head.insert(head.end(), toks.begin() + static_cast<std::ptrdiff_t>(i),
                        toks.begin() + static_cast<std::ptrdiff_t>(end));
            i = end - 1;
            continue;
        }
        head.push_back(toks[i]);
    }
    // One entry per name and file.
    std::vector<Local> unique;
    std::set<std::string> seen;
    for (const Local& l : out)
        if (seen.insert(l.name).second)
            unique.push_back(l);
    return unique;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: unity_names <source list>...\n");
        return 2;
    }
    // region -> name -> the sources (and lines) that define it
    std::map<std::string, std::map<std::string, std::vector<std::string>>> regions;
    int sources = 0;
    for (int a = 1; a < argc; ++a) {
        bool ok = false;
        const std::string list = readFile(argv[a], ok);
        if (!ok) {
            std::fprintf(stderr, "unity_names: cannot read %s\n", argv[a]);
            return 2;
        }
        std::istringstream lines(list);
        std::string line;
        while (std::getline(lines, line)) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos)
                continue;
            const std::string region = line.substr(0, tab);
            const std::string path = line.substr(tab + 1);
            const std::string text = readFile(path, ok);
            if (!ok) {
                std::fprintf(stderr, "unity_names: cannot read %s\n", path.c_str());
                return 2;
            }
            ++sources;
            for (const Local& l : fileLocals(text))
                regions[region][l.name].push_back(l.line > 0 ? path + ":" + std::to_string(l.line)
                                                             : path + " (#define)");
        }
    }
    int clashes = 0;
    for (const auto& [region, names] : regions)
        for (const auto& [name, where] : names) {
            if (where.size() < 2)
                continue;
            ++clashes;
            std::printf("%s: \"%s\" is local to more than one source of a unity batch group:\n", region.c_str(),
                        name.c_str());
            for (const std::string& w : where)
                std::printf("  %s\n", w.c_str());
        }
    if (clashes > 0) {
        std::printf("%d file-local name(s) defined twice: a unity batch that holds both sources stops the build. "
                    "Name each after what it does in its file.\n",
                    clashes);
        return 1;
    }
    std::printf("%d sources: no file-local name defined twice in a unity batch group\n", sources);
    return 0;
}
