// SPDX-License-Identifier: GPL-3.0-or-later
// The help, the man page and the completions are made from the one option
// table: every row shows up in each of them.
#include "cli/docs.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/json.h"
#include "cli/options.h"

namespace {

std::string RoffName(std::string_view name) {
    std::string r;
    for (char c : name) r += c == '-' ? std::string("\\-") : std::string(1, c);
    return r;
}

TEST(OptionTable, EveryRowReachesHelpManPageAndCompletions) {
    const std::string help = HelpText(), man = CliManPage("9.9", "2026-12-16"),
                      bash = BashCompletion(), zsh = ZshCompletion(), fish = FishCompletion();
    for (const OptionRow& o : OptionTable()) {
        const std::string name(o.name);
        EXPECT_NE(help.find(name + (o.value.empty() ? " " : " " + std::string(o.value))),
                  std::string::npos)
            << name;
        EXPECT_NE(man.find("\\fB" + RoffName(name) + "\\fR"), std::string::npos) << name;
        EXPECT_NE(bash.find(" " + name), std::string::npos) << name;
        EXPECT_NE(zsh.find(name), std::string::npos) << name;
        EXPECT_NE(fish.find("-l " + name.substr(2)), std::string::npos) << name;
        EXPECT_EQ(FindOption(name), &o) << name;
        if (o.kind == ValueKind::kUnit || o.kind == ValueKind::kCategory ||
            o.kind == ValueKind::kSubstance) {
            EXPECT_NE(bash.find("        " + name + ")\n            _quorvel_cli_names"),
                      std::string::npos)
                << name;
        }
    }
    EXPECT_EQ(FindOption("-h"), FindOption("--help"));
    EXPECT_EQ(FindOption("--nothing"), nullptr);
    EXPECT_NE(man.find("Quorvel 9.9"), std::string::npos);
    EXPECT_NE(WindowManPage("9.9", "2026-12-16").find(".BR quorvel\\-cli (1)"), std::string::npos);
}

TEST(OptionTable, HelpLinesFitEightyColumns) {
    const std::string help = HelpText();
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
}

TEST(Json, StringsAreEscaped) {
    struct Case {
        const char* name;
        std::string text;
        const char* json;
    };
    const Case cases[] = {
        // clang-format off
        {"plain",        "10 mile",               "\"10 mile\""},
        {"quote",        "a \"b\"",               "\"a \\\"b\\\"\""},
        {"backslash",    "a\\b",                  "\"a\\\\b\""},
        {"newline tab",  "a\nb\tc\r",             "\"a\\nb\\tc\\r\""},
        {"control",      std::string("\x01\x1f\x7f"), "\"\\u0001\\u001f\\u007f\""},
        {"nul",          std::string("a\0b", 3),  "\"a\\u0000b\""},
        {"utf-8 kept",   "\xc2\xb0""C \xe2\x82\xac \xf0\x9f\x98\x80", "\"\xc2\xb0""C \xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"stray byte",   "a\xff" "b",             "\"a\\ufffdb\""},
        {"cut sequence", "a\xc3",                 "\"a\\ufffd\""},
        {"overlong",     "\xc0\xaf",              "\"\\ufffd\\ufffd\""},
        {"surrogate",    "\xed\xa0\x80",          "\"\\ufffd\\ufffd\\ufffd\""},
        {"overlong 3",   "\xe0\x80\xaf",          "\"\\ufffd\\ufffd\\ufffd\""},
        {"overlong 4",   "\xf0\x80\x80\xaf",      "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        {"past U+10FFFF", "\xf4\x90\x80\x80",     "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        {"U+10FFFF",     "\xf4\x8f\xbf\xbf",      "\"\xf4\x8f\xbf\xbf\""},
        {"U+0080",       "\xc2\x80",              "\"\xc2\x80\""},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.name;
}

// Long plain runs are copied eight bytes at a time: every byte must be
// escaped the same way at every place of such a run as on its own.
TEST(Json, EveryByteIsEscapedTheSameAtEveryPlace) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string alone = JsonString(std::string(1, static_cast<char>(byte)));
        const std::string inner = alone.substr(1, alone.size() - 2);
        for (std::size_t at = 0; at < 17; ++at) {
            std::string text(24, 'a');
            text[at] = static_cast<char>(byte);
            const std::string want =
                "\"" + std::string(at, 'a') + inner + std::string(23 - at, 'a') + "\"";
            ASSERT_EQ(JsonString(text), want) << "byte " << byte << " at " << at;
        }
    }
}

}  // namespace
