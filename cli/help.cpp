// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>
#include <string_view>

#include "cli/docs.h"
#include "cli/options.h"

namespace {

// Appends `text` wrapped at 80 columns, every line indented by `indent`
// blanks, the first one continuing after what `out` already holds.
void Wrap(std::string& out, std::string_view text, std::size_t indent, std::size_t column) {
    constexpr std::size_t kWidth = 80;
    while (!text.empty()) {
        std::size_t room = kWidth > column ? kWidth - column : 20;
        std::size_t cut = text.size();
        if (cut > room) {
            cut = text.rfind(' ', room);
            if (cut == std::string_view::npos || cut == 0) cut = text.find(' ');
            if (cut == std::string_view::npos) cut = text.size();
        }
        out += text.substr(0, cut);
        out += '\n';
        text.remove_prefix(cut);
        while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
        if (!text.empty()) out.append(indent, ' ');
        column = indent;
    }
}

}  // namespace

std::string HelpText() {
    std::string h = "Usage:\n";
    for (const std::string_view form : Synopses()) {
        h += "  quorvel-cli ";
        Wrap(h, form, 14, 14);
    }
    h += "\n"
         "Converts a quantity from one unit to another and prints the answer line that\n"
         "the Quorvel window shows for the same choice; with --all also the number in\n"
         "every unit of the category, grouped by measurement system.\n"
         "\n"
         "Options:\n";
    constexpr std::size_t kHelpColumn = 24;
    for (const OptionRow& o : OptionTable()) {
        std::string head = "  ";
        if (o.short_name != 0) {
            head += '-';
            head += o.short_name;
            head += ", ";
        }
        head += o.name;
        if (!o.value.empty()) {
            head += ' ';
            head += o.value;
        }
        h += head;
        if (head.size() + 2 > kHelpColumn) {
            h += '\n';
            h.append(kHelpColumn, ' ');
        } else {
            h.append(kHelpColumn - head.size(), ' ');
        }
        Wrap(h, o.help, kHelpColumn, kHelpColumn);
    }
    h += "\nQueries:\n";
    for (const std::string_view line : QueryGrammarLines()) {
        h += "  ";
        h += line;
        h += '\n';
    }
    h += "\nHow names read:\n";
    for (const std::string_view line : HowNamesReadLines()) {
        h += "  ";
        h += line;
        h += '\n';
    }
    h += "\nExit status:\n"
         "  0  success\n"
         "  1  a conversion was refused (below absolute zero) or a --batch line failed;\n"
         "     the reason goes to standard error (with --batch, in the line's place)\n"
         "  2  bad usage or input: nothing is printed on standard output\n"
         "Standard output carries results only; errors and \"read as:\" notes go to standard\n"
         "error.\n"
         "\nExamples:\n";
    for (const Example& e : Examples()) {
        h += "  ";
        h += e.command;
        h += "\n      ";
        Wrap(h, e.meaning, 6, 6);
    }
    return h;
}
