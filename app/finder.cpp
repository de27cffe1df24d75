// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/finder.h"

#include <variant>

#include "app/commands.h"
#include "app/main_unit.h"
#include "base/quoted.h"
#include "catalogue/data_unit.h"
#include "engine/forms.h"
#include "platform/search_popup.h"

namespace {

constexpr int kMatches = 12;

// "mile [british & us] (mi) - Distance and Length"
std::string MatchLine(const query::Candidate& c) {
    std::string line(c.text);
    switch (c.kind) {
        case query::Kind::kUnit: {
            const std::string symbol = PlainSymbol(Units[static_cast<std::size_t>(c.index)].symbol);
            if (!symbol.empty()) line += " (" + symbol + ")";
            return line + "  \u2013  " + CategoryName(c.category_id);
        }
        case query::Kind::kCategory:
            return line + "  \u2013  category";
        case query::Kind::kSubcategory:
            return line + "  \u2013  system in " + CategoryName(c.category_id);
        case query::Kind::kCookingIngredient:
        case query::Kind::kMaterial:
            return line + "  \u2013  substance in " + CategoryName(c.category_id);
    }
    return line;
}

// A text that starts like a number is meant as a conversion, and its error
// is worth showing; other texts ("how many g in a cup of flour", "a mile in
// km") count as one only when they read.
bool LooksLikeQuery(const std::string& text) {
    const std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return false;
    const char c = text[at];
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

// What the finder says of a text in which it finds nothing at all.
std::string NothingReadsLine(const std::string& text) {
    const std::size_t from = text.find_first_not_of(' ');
    const std::size_t to = text.find_last_not_of(' ');
    return "Nothing reads as " + Quoted(std::string_view(text).substr(from, to - from + 1)) +
           ". The finder takes a unit (mile), a category (Speed), a system (Troy), a "
           "substance (flour) or a conversion (10 mi to km, -40 F to C).";
}

}  // namespace

TFinder::TFinder(T_mainForm& form)
    : form_(form), popup_(std::make_unique<TSearchPopup>(form.Client())) {
    popup_->SetPlaceholder("A unit, a category, a substance, or a conversion: 10 mi to km");
    popup_->SetAccessibleName("Finder");
    // The keys that open the finder select its text for a new query.
    popup_->SetSelectKeys(OpenKeys());
    popup_->OnSearch = [this](const std::string& text) { Search(text); };
    popup_->OnChoose = [this](int line, bool alternate) { Choose(line, alternate); };
}

TFinder::~TFinder() = default;

const std::vector<std::string>& TFinder::OpenKeys() {
    static const std::vector<std::string> keys = [] {
        for (const WindowCommand& command : WindowCommands())
            if (command.run == &T_mainForm::OpenFinder) return CommandKeys(command);
        return std::vector<std::string>();
    }();
    return keys;
}

const std::vector<std::string>& TFinder::ShortcutLines() {
    static const std::vector<std::string> lines = KeyListLines();
    return lines;
}

void TFinder::Open() {
    Search(popup_->Text());
    popup_->Open();
}

void TFinder::OpenWith(const std::string& text) {
    popup_->SetText(text);
    Open();
}

bool TFinder::IsOpen() const { return popup_->IsOpen(); }

void TFinder::Search(const std::string& text) {
    rows_.clear();
    std::vector<std::string> lines;
    if (text.find_first_not_of(' ') == std::string::npos) {
        popup_->SetLines(ShortcutLines(), -1, false);
        return;
    }
    const bool number_first = LooksLikeQuery(text);
    {
        const query::ReadResult read = query::ReadQuery(text);
        if (const auto* q = std::get_if<query::Query>(&read)) {
            preview_ = *q;
            query::AnswerOptions options;
            options.format_line = form_.FormatALComboBox->ItemIndex();
            options.decimals = form_.PrecisionALComboBox->ItemIndex();
            preview_answer_ = query::AnswerQuery(preview_, options).text;
            // Return puts a simple query in the window: the preview is the
            // window's own line, a temperature's 7 decimals included.
            if (preview_.IsSimple())
                if (const std::optional<Conversion> c = Convert(query::StateOf(preview_, options)))
                    preview_answer_ = c->answer;
            rows_.push_back({Row::Type::kPreview, {}});
            // What the window cannot show (several quantities, mixed or
            // fractional output) Return copies instead.
            lines.push_back("\u25B8 " + preview_answer_ +
                            (preview_.IsSimple() ? "" : "   (Return copies)"));
            // Which gallon, which cup: the reading taken, said where it was a choice.
            if (preview_.NeedsNote()) {
                rows_.push_back({Row::Type::kNote, {}});
                lines.push_back("   " + preview_.read_as);
            }
        } else if (number_first) {
            rows_.push_back({Row::Type::kNote, {}});
            lines.push_back(std::get<query::QueryError>(read).message);
        }
    }
    query::ResolveOptions options;
    options.max_results = kMatches;
    query::Resolve(text, options, candidates_);
    for (const query::Candidate& c : candidates_) {
        rows_.push_back({Row::Type::kMatch, c});
        lines.push_back(MatchLine(c));
    }
    // An empty list would read as a finder that does nothing: it says why.
    if (rows_.empty()) {
        popup_->SetNote(NothingReadsLine(text));
        return;
    }
    int current = 0;
    while (current < static_cast<int>(rows_.size()) &&
           rows_[static_cast<std::size_t>(current)].type == Row::Type::kNote)
        ++current;
    popup_->SetLines(lines, current < static_cast<int>(rows_.size()) ? current : -1);
}

void TFinder::Choose(int line, bool alternate) {
    if (line < 0 || line >= static_cast<int>(rows_.size())) return;
    const Row row = rows_[static_cast<std::size_t>(line)];
    switch (row.type) {
        case Row::Type::kNote:
            return;
        case Row::Type::kPreview:
            if (alternate || !preview_.IsSimple()) return Copy(preview_answer_);
            popup_->Close();
            form_.ApplyQuery(preview_);
            return;
        case Row::Type::kMatch:
            if (alternate) return Copy(std::string(row.candidate.text));
            popup_->Close();
            form_.ApplyCandidate(row.candidate);
            return;
    }
}

// The window does not change on a copy, so the popup says what went to the
// clipboard as it closes.
void TFinder::Copy(const std::string& text) {
    SetClipboardText(text);
    popup_->CloseWithNote("Copied: " + text);
}
