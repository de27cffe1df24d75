// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <limits>
#include <unordered_map>

#include "cli/quorvel_cli.h"
#include "engine/format.h"
#include "engine/number_text.h"

namespace cli {

namespace {

// The longest line --batch reads; a longer one is an error for that line
// alone, so that one huge line cannot take the memory of a whole file.
constexpr std::size_t kMaxLine = 1 << 16;

enum class LineRead { kLine, kTooLong, kEnd };

// One line into `line`, without its newline; a line over kMaxLine bytes is
// skipped to its end.
LineRead ReadLine(std::istream& in, std::string& line) {
    static char chunk[kMaxLine + 1];
    in.getline(chunk, sizeof chunk);
    const std::streamsize got = in.gcount();
    if (got == 0 && in.eof()) return LineRead::kEnd;
    if (in.fail() && !in.eof()) {
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return LineRead::kTooLong;
    }
    // gcount counts the newline it took; a last line without one has none.
    line.assign(chunk, static_cast<std::size_t>(in.eof() ? got : got - 1));
    in.clear(in.rdstate() & ~std::ios::failbit);
    return LineRead::kLine;
}

}  // namespace

// --batch: one output line per input line.
int RunBatch(const Options& o, const Settings& s, Context& ctx, std::istream& in, std::ostream& out,
             std::ostream& err) {
    if (!o.positional.empty())
        Fail("--batch reads its queries from standard input, not from " + Quoted(o.positional[0]));
    std::optional<Exact> exact;
    if (o[OptionId::kCategory]) exact = ReadExact(o, s, ctx);
    const std::string substance = exact ? "" : o[OptionId::kSubstance].value_or("");
    for (const std::string& note : ctx.notes) err << "quorvel-cli: " << note << '\n';
    ctx.notes.clear();

    // A query's reading does not depend on its leading number, so a line that
    // differs from an earlier one only there reuses that reading.
    struct Reading {
        query::Query query;
        std::string word;   // the leading number as typed, as the query's text holds it
        std::string shown;  // the same number as the note writes it ("1e3" is "1000")
        /// The engine state of a simple query, for answers that need nothing else.
        std::optional<ConversionState> state;
        /// With --json: the record's fields that follow from the reading.
        std::string fields;
    };
    std::unordered_map<std::string, Reading> readings;
    const bool plain = !s.json && !ctx.explain;
    std::string buffer, line, key;
    bool failed = false;
    std::size_t number = 0;
    auto error_line = [&](const std::string& message) {
        failed = true;
        if (s.json)
            records::AppendError(buffer, number, line, message);
        else
            buffer += "error: " + message + "\n";
    };
    // A refused conversion: a JSON record says so itself; a text line says why in its place.
    auto refused = [&](const std::optional<std::string>& refusal) {
        if (!refusal) return;
        if (s.json)
            failed = true;
        else
            error_line(*refusal);
    };
    auto answer = [&](const query::Query& q, std::string_view fields = {},
                      const ConversionState* state = nullptr) {
        if (ctx.explain) err << "quorvel-cli: line " << number << ": " << q.read_as << '\n';
        refused(WriteQueryAnswer(q, s, number, buffer, fields, state));
    };
    // Whether the reader takes a leading number as typed depends only on its
    // shape (its separators, the lengths of its digit runs and a run's leading
    // zero) and on the locale, which a batch does not change: asked once a shape.
    std::unordered_map<std::string, bool> taken;
    std::string shape;
    auto taken_as_typed = [&](std::string_view word) {
        if (word.find_first_of(".,") == std::string_view::npos) return true;
        if (taken.size() >= 4096) return query::TakenAsTyped(word);
        shape.assign(word);
        bool in_run = false;
        for (char& c : shape) {
            const bool digit = c >= '0' && c <= '9';
            if (digit) c = !in_run && c == '0' ? '0' : 'd';
            in_run = digit;
        }
        const auto [at, added] = taken.try_emplace(shape, false);
        if (added) at->second = query::TakenAsTyped(word);
        return at->second;
    };
    // A line the cache answers; false when it must be read in full.
    auto reuse = [&](Reading& r, std::string_view word) {
        // "1.500" after "5" under a decimal comma is fifteen hundred: a number the
        // reader would rewrite is read in full.
        if (!taken_as_typed(word)) return false;
        // A temperature's answer is the reader's, in full, not the window's line.
        if (r.state && plain && r.state->category_id != kTemperature) {
            r.state->number_text = word;
            const std::optional<Conversion> c = Convert(*r.state);
            if (!c) return false;  // not a number: the reader says why
            if (const std::optional<std::string> refusal = AppendTextAnswer(buffer, *c))
                error_line(*refusal);
            return true;
        }
        const std::optional<Real> lead = ReadNumber(word);
        if (!lead) return false;
        query::Query& q = r.query;
        q.from[0].number_text = word;
        q.from[0].number = *lead;
        std::string shown = format_general(*lead);
        q.text.replace(0, r.word.size(), word);
        q.read_as.replace(9, r.shown.size(), shown);
        r.word = word;
        r.shown = std::move(shown);
        if (r.state) r.state->number_text = word;
        answer(q, r.fields, r.state ? &*r.state : nullptr);
        return true;
    };
    auto query_line = [&](std::size_t start) {
        // The key: everything after the first word, which may be the number.
        const std::size_t word_end = std::min(line.find_first_of(" \t", start), line.size());
        const std::string_view word = std::string_view(line).substr(start, word_end - start);
        key.assign(line, word_end);
        if (!key.empty()) {
            if (auto hit = readings.find(key); hit != readings.end() && reuse(hit->second, word))
                return;
        }
        auto read = query::ReadQuery(std::string_view(line).substr(start), substance);
        if (auto* e = std::get_if<query::QueryError>(&read)) {
            error_line(e->message.empty() ? "cannot read the query" : e->message);
            return;
        }
        query::Query& q = std::get<query::Query>(read);
        answer(q);
        // Kept only when its first number is the first word and its texts
        // start with it, so that they can be rewritten for the next one.
        const std::string first(word);
        if (!key.empty() && readings.size() < 4096 && !q.from.empty() && !q.by_its_number &&
            q.from[0].number_text == first && q.text.starts_with(first + " ")) {
            std::string shown = format_general(q.from[0].number);
            if (!q.read_as.starts_with("read as: " + shown + " ")) return;
            Reading r{std::move(q), first, std::move(shown), std::nullopt, {}};
            if (s.json) r.fields = records::AnswerReading(r.query);
            if (r.query.IsSimple()) r.state = query::StateOf(r.query, AnswerOptionsOf(s, s.all));
            readings.insert_or_assign(key, std::move(r));
        }
    };
    for (LineRead read = ReadLine(in, line); read != LineRead::kEnd; read = ReadLine(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (read == LineRead::kTooLong) {
            line.clear();
            error_line("a line longer than " + std::to_string(kMaxLine) + " bytes");
        } else if (start == std::string::npos || line[start] == '#') {
            if (s.json) {
                records::AppendPassedOver(buffer, number, line, start == std::string::npos);
            } else {
                buffer += line;
                buffer += '\n';
            }
        } else if (exact) {
            try {
                refused(WriteExact(*exact, line, s, number, buffer));
            } catch (const UsageError& e) {
                error_line(e.message);
            }
        } else {
            query_line(start);
        }
        // A filter answers each line as it comes: whatever is gathered goes
        // out as soon as the input has nothing more ready (a slow producer, a
        // terminal, a coprocess), while a file keeps its large writes.
        if (buffer.size() >= 1 << 16 || in.rdbuf()->in_avail() <= 0) {
            out << buffer;
            buffer.clear();
            if (in.rdbuf()->in_avail() <= 0) out.flush();
        }
    }
    out << buffer;
    out.flush();
    return failed ? kExitRefused : kExitOk;
}

}  // namespace cli
