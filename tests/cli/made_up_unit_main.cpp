// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-cli with one made-up unit row, for made_up_unit_test.py; built for
// the tests only and never installed, so that no installed program has a way
// to change its catalogue.
//
// The environment's QUORVEL_MADEUP_ROW, when set, is one more unit row. It
// goes after the last row of its category and subcategory, where "Add a unit"
// in HACKING.md puts a new row, so that the all-units listing meets it inside
// its subcategory's run. Unset, the rows are the shipped ones and the program
// answers as quorvel-cli does. The row is read before main, as the rows are
// constant data everywhere else; nothing reads them before main.
//
// "--runs FILE" runs every command line of FILE, each in a forked child,
// without the cost of starting a process. Before the first fork the tables and
// the resolver's index are built, as every process would build them on first
// use: with a row more than the compiled exact index holds, that build is most
// of a run. They read nothing but the rows (the reader's system and the environment are
// read by each child), so each child answers as a fresh quorvel-cli would. A line of FILE is fields
// separated by tabs, with \t, \n, \r and \\ escaped: LC_MEASUREMENT (empty for
// none), standard input, then the arguments. For each line the output has
// "STATUS OUT-BYTES ERR-BYTES\n", then standard output and standard error.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/data_unit.h"
#include "catalogue/rows.h"
#include "cli/quorvel_cli.h"
#include "names/index.h"

namespace catalogue_rows {

// catalogue/unit_rows.cpp, compiled once more under this name for this program.
extern const std::span<const char* const> kShippedUnitRows;

namespace {

// Fields 4 and 5 of a row: its category and subcategory ids.
std::string_view PlaceOf(std::string_view row) {
    std::size_t at = 0;
    for (int field = 0; field < 4 && at != std::string_view::npos; ++field) {
        at = row.find(';', at);
        if (at != std::string_view::npos) ++at;
    }
    if (at == std::string_view::npos) return {};
    std::size_t end = row.find(';', at);
    if (end != std::string_view::npos) end = row.find(';', end + 1);
    return row.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

std::string_view CategoryOf(std::string_view place) { return place.substr(0, place.find(';')); }

std::span<const char* const> RowsWithTheMadeUpOne() {
    const char* added = std::getenv("QUORVEL_MADEUP_ROW");
    if (added == nullptr || *added == '\0') return kShippedUnitRows;
    static std::vector<const char*> rows(kShippedUnitRows.begin(), kShippedUnitRows.end());
    const std::string_view place = PlaceOf(added);
    std::size_t after = rows.size();
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (PlaceOf(rows[k]) == place) after = k + 1;
    if (after == rows.size())
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (CategoryOf(PlaceOf(rows[k])) == CategoryOf(place)) after = k + 1;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(after), added);
    return rows;
}

}  // namespace

const std::span<const char* const> kUnitRows = RowsWithTheMadeUpOne();

}  // namespace catalogue_rows

namespace {

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            fields.emplace_back();
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            const char c = line[++i];
            fields.back() += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            fields.back() += line[i];
        }
    }
    return fields;
}

std::string Contents(std::FILE* f) {
    std::string text;
    std::rewind(f);
    char chunk[1 << 14];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        text.append(chunk, got);
    return text;
}

// One command line in a forked child, with the streams a process would have.
std::string RunInChild(const std::vector<std::string>& fields) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (in == nullptr || out == nullptr || err == nullptr) {
        std::perror("tmpfile");
        std::exit(3);
    }
    std::fwrite(fields[1].data(), 1, fields[1].size(), in);
    std::fflush(in);
    std::rewind(in);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(3);
    }
    if (child == 0) {
        dup2(fileno(in), STDIN_FILENO);
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        if (fields[0].empty())
            unsetenv("LC_MEASUREMENT");
        else
            setenv("LC_MEASUREMENT", fields[0].c_str(), 1);
        const std::vector<std::string> args(fields.begin() + 2, fields.end());
        const int status = RunCli(args, std::cin, std::cout, std::cerr);
        std::cout.flush();
        std::cerr.flush();
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const std::string o = Contents(out), e = Contents(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return std::to_string(code) + ' ' + std::to_string(o.size()) + ' ' + std::to_string(e.size()) +
           '\n' + o + e;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 || args[0] != "--runs")
        return RunCli(args, std::cin, std::cout, std::cerr);
    // Nothing may have been loaded from the rows before the row was added.
    if (!Units.empty() || !SortedUnits.empty()) {
        std::cerr << "made-up unit: the unit table was loaded before main\n";
        return 3;
    }
    std::ifstream file(args[1], std::ios::binary);
    if (!file) {
        std::cerr << "made-up unit: cannot read " << args[1] << '\n';
        return 3;
    }
    SortedUnitTable();
    query::detail::Index& index = query::detail::Index::Get();
    index.EnsureBase();
    index.EnsureSubstances(query::kSubstances);
    index.EnsureFuzzy();
    std::string results, line;
    while (std::getline(file, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() < 2) continue;
        results += RunInChild(fields);
    }
    std::fwrite(results.data(), 1, results.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 3;
}
