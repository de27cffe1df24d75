// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/prompt.h"

// clang-format off
#include <cstdio>  // readline.h uses FILE without including it
#include <readline/history.h>
#include <readline/readline.h>
// clang-format on

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "base/ascii.h"
#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "engine/forms.h"
#include "names/resolver.h"

namespace {

// Enough for months of use; the file is cut back to it once per run.
constexpr int kHistoryLines = 1000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           EqualIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

// mkdir -p, private to the user as the state directory should be.
bool MakeDirectories(const std::string& path) {
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) return true;
    }
}

// What readline's callbacks need; they take no user data.
struct Completion {
    const std::vector<std::string>* names = nullptr;
    NameCompletion last;
    std::vector<std::string> offered;  // the names less the part before the word
    std::size_t next = 0;
    std::unordered_map<std::string, std::string_view> shown;  // offered -> its whole name
};
Completion completion;

char* NextOffered(const char* /*text*/, int state) {
    if (state == 0) completion.next = 0;
    if (completion.next >= completion.offered.size()) return nullptr;
    return strdup(completion.offered[completion.next++].c_str());
}

// A list of names that start before the word shows them whole.
void ShowWholeNames(char** matches, int count, int /*longest*/) {
    std::vector<std::string> whole;
    whole.reserve(static_cast<std::size_t>(count) + 1);
    whole.emplace_back(matches[0]);
    int longest = 0;
    for (int i = 1; i <= count; ++i) {
        const auto found = completion.shown.find(matches[i]);
        whole.emplace_back(found == completion.shown.end() ? std::string_view(matches[i])
                                                           : found->second);
        longest = std::max(longest, static_cast<int>(whole.back().size()));
    }
    std::vector<char*> list;
    for (std::string& w : whole) list.push_back(w.data());
    list.push_back(nullptr);
    rl_display_match_list(list.data(), count, longest);
    rl_forced_update_display();
}

char** CompleteAtCursor(const char* /*text*/, int start, int /*end*/) {
    rl_attempted_completion_over = 1;  // never file names
    const std::string_view typed(rl_line_buffer, static_cast<std::size_t>(rl_point));
    completion.last = CompleteName(typed, *completion.names);
    const std::size_t word = static_cast<std::size_t>(start);
    if (completion.last.names.empty() || completion.last.start > word) return nullptr;
    // Readline replaces the word under the cursor only: a name that starts
    // before it is offered without the part already typed.
    const std::size_t typed_before = word - completion.last.start;
    completion.offered.clear();
    completion.shown.clear();
    for (const std::string_view name : completion.last.names) {
        completion.offered.emplace_back(name.substr(typed_before));
        completion.shown.emplace(completion.offered.back(), name);
    }
    rl_completion_display_matches_hook = typed_before > 0 ? ShowWholeNames : nullptr;
    return rl_completion_matches("", NextOffered);
}

// The history: read at the start, each line appended as it is entered, cut to
// kHistoryLines at the end. A file that cannot be written costs the history
// only, said once.
class History {
public:
    History(std::optional<std::string> path, std::ostream& err)
        : path_(std::move(path)), err_(err) {
        using_history();
        stifle_history(kHistoryLines);
        if (!path_) return;
        const std::size_t slash = path_->rfind('/');
        if (slash != std::string::npos && slash > 0 && !MakeDirectories(path_->substr(0, slash))) {
            Lost(std::strerror(errno));
            return;
        }
        const int fd = open(path_->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) {
            Lost(std::strerror(errno));
        } else {
            close(fd);
        }
        read_history(path_->c_str());
    }
    ~History() {
        if (path_ && writable_) history_truncate_file(path_->c_str(), kHistoryLines);
    }
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    void Add(const std::string& line) {
        // The same line twice in a row is recalled once.
        const HIST_ENTRY* last =
            history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
        if (last != nullptr && line == last->line) return;
        add_history(line.c_str());
        if (!path_ || !writable_) return;
        if (const int e = append_history(1, path_->c_str()); e != 0) Lost(std::strerror(e));
    }

    const std::optional<std::string>& Path() const { return path_; }

private:
    void Lost(const char* why) {
        writable_ = false;
        err_ << "quorvel-cli: the history is not kept: " << *path_ << ": " << why << '\n';
    }

    std::optional<std::string> path_;
    std::ostream& err_;
    bool writable_ = true;
};

void PrintHelp(std::ostream& out, const std::optional<std::string>& history,
               const std::vector<std::string_view>& grammar) {
    out << "Type a query and press Enter, for example: 10 mile to km\n"
           "Tab completes unit, category and substance names; Up and Down recall earlier "
           "queries";
    if (history) out << " (kept in " << *history << ")";
    out << ".\nquit, exit or Ctrl-D leaves.\n\n";
    for (const std::string_view line : grammar) out << line << '\n';
    out.flush();
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<std::string> HistoryPath(const char* xdg_state_home, const char* home) {
    if (xdg_state_home != nullptr && xdg_state_home[0] == '/')
        return std::string(xdg_state_home) + "/quorvel/history";
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/state/quorvel/history";
    return std::nullopt;
}

std::vector<std::string> CompletionNames() {
    std::vector<std::string> names;
    for (const T_category& c : CategoryTable()) names.push_back(c.name);
    for (const T_unit& u : SortedUnitTable()) {
        names.push_back(UnitListLine(u));
        names.push_back(u.name);
        // Offered as it is typed: "gn", not the catalogue's markup.
        if (!u.symbol.empty()) names.push_back(TypedSymbol(u.symbol));
    }
    for (const T_substance& s : CookingTable()) names.push_back(s.name);
    for (const T_substance& s : MaterialTable()) names.push_back(s.name);
    for (const query::AliasRow& a : query::AliasRows()) names.emplace_back(a.alias);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

NameCompletion CompleteName(std::string_view typed, const std::vector<std::string>& names) {
    NameCompletion c;
    // From the longest tail to the last word alone: the first that some name
    // continues wins.
    for (std::size_t start = 0; start <= typed.size(); ++start) {
        if (start > 0 && !IsBlank(typed[start - 1])) continue;
        if (start < typed.size() && IsBlank(typed[start])) continue;
        const std::string_view tail = typed.substr(start);
        for (const std::string& name : names)
            if (StartsWithIgnoringCase(name, tail)) c.names.push_back(name);
        if (!c.names.empty()) {
            c.start = start;
            break;
        }
    }
    return c;
}

int RunPrompt(const std::function<void(const std::string& line)>& answer,
              const std::vector<std::string_view>& grammar, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> names = CompletionNames();
    completion.names = &names;
    rl_readline_name = "quorvel";
    // Names hold brackets, slashes and apostrophes: only blanks part words.
    static char blanks[] = " \t\n";
    rl_completer_word_break_characters = blanks;
    rl_attempted_completion_function = CompleteAtCursor;
    rl_variable_bind("completion-ignore-case", "on");
    History history(HistoryPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")), err);

    for (;;) {
        char* read = readline("quorvel> ");
        if (read == nullptr) {  // Ctrl-D or the end of the input
            out << '\n';
            out.flush();
            break;
        }
        const std::string line(read);
        std::free(read);
        const std::string_view command = Trimmed(line);
        if (command.empty()) continue;
        if (EqualIgnoringAsciiCase(command, "quit") || EqualIgnoringAsciiCase(command, "exit"))
            break;
        if (EqualIgnoringAsciiCase(command, "help")) {
            PrintHelp(out, history.Path(), grammar);
            continue;
        }
        // Only queries are worth recalling.
        history.Add(line);
        answer(line);
    }
    completion.names = nullptr;
    return 0;
}
