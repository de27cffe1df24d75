// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/docs.h"

#include <algorithm>
#include <string_view>

#include "catalogue/rows.h"
#include "cli/options.h"

namespace {

// Text for a man page: backslashes, hyphens and characters beyond ASCII
// escaped, and a line never starting with a control character.
std::string Roff(std::string_view text) {
    std::string r;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            r += "\\e";
        } else if (c == '-') {
            r += "\\-";
        } else if (c == '\'' && (r.empty() || r.back() == '\n')) {
            r += "\\&'";
        } else if (c == '.' && (r.empty() || r.back() == '\n')) {
            r += "\\&.";
        } else if (c >= 0x80) {
            // One UTF-8 sequence as \[uXXXX].
            unsigned code = 0;
            int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            code = c & (0x3F >> more);
            for (int k = 0; k < more && i + 1 < text.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
            static const char* const kHex = "0123456789ABCDEF";
            r += "\\[u";
            for (int shift = 12; shift >= 0; shift -= 4) r += kHex[(code >> shift) & 0xF];
            r += ']';
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

const char* ListOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::kCategory:
            return "categories";
        case ValueKind::kSubcategory:
            return "subcategories";
        case ValueKind::kUnit:
            return "units";
        case ValueKind::kSubstance:
            return "substances";
        default:
            return nullptr;
    }
}

std::string ManHeader(std::string_view title, const std::string& version, const std::string& date) {
    return ".TH " + std::string(title) + " 1 \"" + date + "\" \"Quorvel " + version +
           "\" \"User Commands\"\n";
}

// A synopsis form: option names and fixed words in bold, values in italics,
// brackets, bars and "<" in roman.
std::string SynopsisLine(std::string_view form) {
    std::string m = ".B quorvel\\-cli\n";
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        const bool fixed = word.starts_with("-") || (word[0] >= 'a' && word[0] <= 'z');
        m += (fixed ? "\\fB" : "\\fI") + Roff(word) + "\\fR";
        word.clear();
    };
    for (const char c : form) {
        if (c == '[' || c == ']' || c == '|' || c == ' ' || c == '<') {
            flush();
            m += c;
        } else {
            word += c;
        }
    }
    flush();
    return m + "\n.br\n";
}

}  // namespace

std::string CliManPage(const std::string& version, const std::string& date) {
    std::string m = ManHeader("QUORVEL\\-CLI", version, date);
    m += ".SH NAME\n"
         "quorvel\\-cli \\- convert quantities between units of measurement\n"
         ".SH SYNOPSIS\n";
    // Unhyphenated: "--category" must not break across lines.
    m += ".nh\n";
    for (const std::string_view form : Synopses()) m += SynopsisLine(form);
    m += ".hy\n";
    m += ".SH DESCRIPTION\n"
         "\\fBquorvel\\-cli\\fR converts a quantity from one unit to another with the catalogue "
         "and the conversions of the Quorvel window, and prints the same answer line the window "
         "shows for the same choice.\n"
         "A conversion is asked for either as a free\\-text query (\\fB10 mile to km\\fR) or with "
         "the exact options \\fB\\-\\-category\\fR, \\fB\\-\\-from\\fR and \\fB\\-\\-to\\fR.\n"
         "Names may be given as the unit lists show them (\\fBmile [british & us]\\fR) or by any "
         "name, symbol, plural or alias that names one thing; an exact list line always wins.\n"
         ".PP\n"
         "Standard output carries results only.\n"
         "Errors, and a \\fBread as:\\fR line when a query could have been read another way, go "
         "to standard error.\n"
         ".SH OPTIONS\n";
    for (const OptionRow& o : OptionTable()) {
        m += ".TP\n";
        if (o.short_name != 0) m.append("\\fB\\-").append(1, o.short_name).append("\\fR, ");
        m += "\\fB" + Roff(o.name) + "\\fR";
        if (!o.value.empty()) m += " \\fI" + Roff(o.value) + "\\fR";
        m.append("\n").append(Roff(o.help)).append(".\n");
    }
    m += ".SH QUERIES\n.nf\n";
    for (const std::string_view line : QueryGrammarLines()) m += Roff(line) + "\n";
    m += ".fi\n"
         ".SH \"HOW NAMES READ\"\n";
    for (const std::string_view line : HowNamesReadLines()) m += Roff(line) + "\n";
    m += ".SH \"EXIT STATUS\"\n"
         ".TP\n0\nSuccess.\n"
         ".TP\n1\nA conversion was refused (a temperature below absolute zero) or a line of "
         "\\fB\\-\\-batch\\fR failed; the reason goes to standard error (with "
         "\\fB\\-\\-batch\\fR, in the line's place on standard output).\n"
         ".TP\n2\nBad usage or input; nothing is printed on standard output.\n"
         ".SH EXAMPLES\n";
    for (const Example& e : Examples()) {
        m += ".TP\n.B " + Roff(e.command) + "\n" + Roff(e.meaning) + ".\n";
    }
    m += ".SH \"SEE ALSO\"\n"
         ".BR quorvel (1),\n"
         ".BR units (1)\n";
    return m;
}

std::string WindowManPage(const std::string& version, const std::string& date) {
    std::string m = ManHeader("QUORVEL", version, date);
    m += ".SH NAME\n"
         "quorvel \\- convert quantities between units of measurement in a window\n"
         ".SH SYNOPSIS\n"
         ".B quorvel\n"
         ".RB [ \\-\\-query\n"
         ".IR TEXT ]\n"
         ".SH DESCRIPTION\n"
         "\\fBquorvel\\fR opens a window that converts a number between the units of a "
         "category: mass, length, volume, area, temperature, speed, pressure, cooking measures "
         "and more, " +
         std::to_string(catalogue_rows::kUnitRows.size()) + " units in " +
         std::to_string(catalogue_rows::kCategoryCount) +
         " categories.\n"
         "Pick a category, type a number, pick a unit in each list and read the answer line; "
         "the listing beside it shows the number in every unit of the category, grouped by "
         "measurement system.\n"
         "Cooking and Weight to Volume convert masses against volumes through the density of a "
         "substance picked below the lists.\n"
         "The format selector writes results in the general, scientific or fixed format.\n"
         ".SH OPTIONS\n"
         ".TP\n"
         "\\fB\\-\\-query\\fR \\fITEXT\\fR, \\fB\\-\\-query=\\fR\\fITEXT\\fR\n"
         "Opens the window at the conversion \\fITEXT\\fR reads as (\\(lq10 mi to km\\(rq, "
         "\\(lq2 cups flour to g\\(rq): its category, substance, units and number are set as "
         "the finder sets them. A text the window cannot show (\\(lq5 ft 3 in to cm\\(rq, "
         "\\(lq1.75 m to ft in\\(rq), or one that is not a conversion, opens the finder with "
         "it. The desktop's search opens the window this way when one of Quorvel's answers is "
         "chosen.\n"
         ".PP\n"
         "The program reads no files.\n"
         "For conversions from scripts and the shell, use \\fBquorvel\\-cli\\fR(1).\n"
         ".SH \"SEE ALSO\"\n"
         ".BR quorvel\\-cli (1)\n";
    return m;
}

std::string SearchManPage(const std::string& version, const std::string& date) {
    std::string m = ManHeader("QUORVEL-SEARCH", version, date);
    m += ".SH NAME\n"
         "quorvel\\-search \\- answer unit conversions in the desktop's search\n"
         ".SH SYNOPSIS\n"
         ".B /usr/libexec/quorvel\\-search\n"
         ".SH DESCRIPTION\n"
         "\\fBquorvel\\-search\\fR answers what is typed into GNOME Shell's overview search "
         "and into KDE's KRunner when it reads as a conversion (\\(lq10 mi to km\\(rq, "
         "\\(lq2 cups flour to g\\(rq), with the answer line that \\fBquorvel\\-cli\\fR(1) "
         "prints and its \\(lqread as\\(rq note; other texts get no result.\n"
         "It serves the D\\-Bus interfaces org.gnome.Shell.SearchProvider2 and "
         "org.kde.krunner1 under the name com.example.quorvel.SearchProvider on the session "
         "bus.\n"
         ".PP\n"
         "It is not run by hand: the session bus starts it on the first search and it leaves "
         "after about ten seconds without one.\n"
         "Choosing a result opens the window at it (\\fBquorvel \\-\\-query\\fR); KRunner's copy "
         "actions hand the answer line or the value alone to Plasma's clipboard.\n"
         ".SH FILES\n"
         ".TP\n"
         ".I /usr/share/dbus\\-1/services/com.example.quorvel.SearchProvider.service\n"
         "How the session bus starts it.\n"
         ".TP\n"
         ".I /usr/share/gnome\\-shell/search\\-providers/com.example.quorvel.ini\n"
         "GNOME Shell's entry for it (Settings, Search).\n"
         ".TP\n"
         ".I /usr/share/krunner/dbusplugins/com.example.quorvel.desktop\n"
         "KRunner's entry for it (System Settings, Search, Plasma Search).\n"
         ".SH \"SEE ALSO\"\n"
         ".BR quorvel (1),\n"
         ".BR quorvel\\-cli (1)\n";
    return m;
}

std::string BashCompletion() {
    std::string options, cases;
    for (const OptionRow& o : OptionTable()) {
        options += std::string(options.empty() ? "" : " ") + std::string(o.name);
        if (o.kind == ValueKind::kNone) continue;
        cases += "        " + std::string(o.name) + ")\n";
        if (const char* list = ListOf(o.kind))
            cases += "            _quorvel_cli_names " + std::string(list) + "\n";
        else if (o.kind == ValueKind::kChoice)
            cases += "            mapfile -t COMPREPLY < <(compgen -W '" + std::string(o.choices) +
                     "' -- \"$cur\")\n";
        cases += "            return ;;\n";
    }
    return "# bash completion for quorvel-cli; made from its option table.\n"
           "\n"
           "# The word as the program will see it: quotes and backslashes removed.\n"
           "_quorvel_cli_dequote() {\n"
           "    local _quorvel_word=$1\n"
           "    case $_quorvel_word in\n"
           "        \\\"*) _quorvel_word=${_quorvel_word#\\\"}; "
           "_quorvel_word=${_quorvel_word%\\\"} ;;\n"
           "        \\'*) _quorvel_word=${_quorvel_word#\\'}; _quorvel_word=${_quorvel_word%\\'} "
           ";;\n"
           "        *) _quorvel_word=${_quorvel_word//\\\\/} ;;\n"
           "    esac\n"
           "    printf -v \"$2\" '%s' \"$_quorvel_word\"\n"
           "}\n"
           "\n"
           "# Offers the names `quorvel-cli --list $1` prints, of the --category already\n"
           "# typed when there is one.\n"
           "_quorvel_cli_names() {\n"
           "    local kind=$1 category='' prog=${COMP_WORDS[0]} i word name quoted\n"
           "    [[ $prog == */* && -x $prog ]] || prog=quorvel-cli\n"
           "    for ((i = 1; i < COMP_CWORD - 1; i++)); do\n"
           "        if [[ ${COMP_WORDS[i]} == --category ]]; then\n"
           "            # --category=NAME arrives as three words: --category, =, NAME.\n"
           "            if [[ ${COMP_WORDS[i + 1]} == = ]]; then ((i++)); fi\n"
           "            _quorvel_cli_dequote \"${COMP_WORDS[i + 1]}\" category\n"
           "        fi\n"
           "    done\n"
           "    local -a names\n"
           "    if [[ -n $category ]]; then\n"
           "        mapfile -t names < <(\"$prog\" --list \"$kind\" --category \"$category\" "
           "2>/dev/null)\n"
           "    else\n"
           "        mapfile -t names < <(\"$prog\" --list \"$kind\" 2>/dev/null)\n"
           "    fi\n"
           "    _quorvel_cli_dequote \"$cur\" word\n"
           "    COMPREPLY=()\n"
           "    for name in \"${names[@]}\"; do\n"
           "        [[ $name == \"$word\"* ]] || continue\n"
           "        if [[ $cur == \\'* ]]; then\n"
           "            # Readline closes the quote: a quote inside the name is\n"
           "            # closed, escaped and opened again.\n"
           "            COMPREPLY+=(\"${name//\\'/\\'\\\\\\'\\'}\")\n"
           "        elif [[ $cur == \\\"* ]]; then\n"
           "            quoted=${name//\\\\/\\\\\\\\}\n"
           "            quoted=${quoted//\\\"/\\\\\\\"}\n"
           "            quoted=${quoted//\\$/\\\\\\$}\n"
           "            COMPREPLY+=(\"${quoted//\\`/\\\\\\`}\")\n"
           "        else\n"
           "            printf -v quoted '%q' \"$name\"\n"
           "            COMPREPLY+=(\"$quoted\")\n"
           "        fi\n"
           "    done\n"
           "}\n"
           "\n"
           "_quorvel_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} option=''\n"
           "    if ((COMP_CWORD >= 1)); then option=${COMP_WORDS[COMP_CWORD - 1]}; fi\n"
           "    # --option=value arrives as three words: --option, =, value.\n"
           "    if [[ $option == = ]] && ((COMP_CWORD >= 2)); then option=${COMP_WORDS[COMP_CWORD "
           "- "
           "2]}; fi\n"
           "    if [[ $cur == = ]]; then option=${COMP_WORDS[COMP_CWORD - 1]}; cur=''; fi\n"
           "    case $option in\n" +
           cases +
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        mapfile -t COMPREPLY < <(compgen -W '" +
           options +
           "' -- \"$cur\")\n"
           "    fi\n"
           "}\n"
           "\n"
           "complete -F _quorvel_cli quorvel-cli\n";
}

std::string ZshCompletion() {
    std::string rows;
    for (const OptionRow& o : OptionTable()) {
        const std::string_view help = o.brief;
        std::string clean;
        for (char c : help) {
            if (c == '[' || c == ']') continue;
            if (c == '\'')
                clean += "'\\''";
            else if (c == ':' || c == '\\')
                clean.append(1, '\\').append(1, c);
            else
                clean += c;
        }
        rows += "        '";
        if (o.short_name != 0)
            rows.append("(-")
                .append(1, o.short_name)
                .append(" ")
                .append(o.name)
                .append(")'{-")
                .append(1, o.short_name)
                .append(",")
                .append(o.name)
                .append("}'");
        else
            rows += std::string(o.name);
        // "--name=" takes the value in the next word or after an "=".
        if (o.kind != ValueKind::kNone && o.short_name == 0) rows += "=";
        rows.append("[").append(clean).append("]");
        if (o.kind != ValueKind::kNone) {
            rows.append(":").append(o.value).append(":");
            if (const char* list = ListOf(o.kind))
                rows += "_quorvel_cli_names " + std::string(list);
            else if (o.kind == ValueKind::kChoice)
                rows.append("(").append(o.choices).append(")");
            else
                rows += " ";
        }
        rows += "' \\\n";
    }
    return "#compdef quorvel-cli\n"
           "# zsh completion for quorvel-cli; made from its option table.\n"
           "\n"
           "# Offers the names `quorvel-cli --list KIND` prints, of the --category\n"
           "# already typed when there is one.\n"
           "_quorvel_cli_names() {\n"
           "    # _arguments puts compadd's options (-J group...) before the kind.\n"
           "    local kind=${argv[-1]}\n"
           "    argv[-1]=()\n"
           "    local -a names\n"
           "    local category=${(Q)opt_args[--category]}\n"
           "    if [[ -n $category ]]; then\n"
           "        names=(${(f)\"$(_call_program names quorvel-cli --list $kind --category "
           "${(q)category} 2>/dev/null)\"})\n"
           "    else\n"
           "        names=(${(f)\"$(_call_program names quorvel-cli --list $kind 2>/dev/null)\"})\n"
           "    fi\n"
           "    compadd \"$@\" -a names\n"
           "}\n"
           "\n"
           "_quorvel_cli() {\n"
           "    _arguments -s \\\n" +
           rows +
           // Free text: nothing to offer, and no message either, which would
           // keep an option's completion from being inserted on the first Tab.
           "        '*:query:( )'\n"
           "}\n"
           "\n"
           "_quorvel_cli \"$@\"\n";
}

std::string FishCompletion() {
    std::string lines;
    for (const OptionRow& o : OptionTable()) {
        const std::string_view help = o.brief;
        std::string quoted;
        for (char c : help) {
            if (c == '\'' || c == '\\') quoted += '\\';
            quoted += c;
        }
        lines += "complete -c quorvel-cli -l " + std::string(o.name.substr(2));
        if (o.short_name != 0) lines.append(" -s ").append(1, o.short_name);
        if (o.kind != ValueKind::kNone) lines += " -x";
        if (const char* list = ListOf(o.kind))
            lines += " -a '(__quorvel_cli_names " + std::string(list) + ")'";
        else if (o.kind == ValueKind::kChoice)
            lines += " -a '" + std::string(o.choices) + "'";
        lines += " -d '" + quoted + "'\n";
    }
    return "# fish completion for quorvel-cli; made from its option table.\n"
           "\n"
           "# The names `quorvel-cli --list $argv[1]` prints, of the --category already\n"
           "# typed when there is one.\n"
           "function __quorvel_cli_names\n"
           "    set -l tokens (commandline -opc)\n"
           "    set -l category\n"
           "    for i in (seq (count $tokens))\n"
           "        if test \"$tokens[$i]\" = --category; and test $i -lt (count $tokens)\n"
           "            set category $tokens[(math $i + 1)]\n"
           "        else if string match -q -- '--category=*' $tokens[$i]\n"
           "            set category (string replace -- --category= '' $tokens[$i])\n"
           "        end\n"
           "    end\n"
           "    if test -n \"$category\"\n"
           "        quorvel-cli --list $argv[1] --category \"$category\" 2>/dev/null\n"
           "    else\n"
           "        quorvel-cli --list $argv[1] 2>/dev/null\n"
           "    end\n"
           "end\n"
           "\n"
           "complete -c quorvel-cli -f\n" +
           lines;
}
