// SPDX-License-Identifier: GPL-3.0-or-later
// The locale variables the reader reads, set for one test and put back after it.
#pragma once

#include <array>
#include <cstdlib>
#include <string>

class LocaleVariables {
public:
    LocaleVariables() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const char* v = std::getenv(kNames[i]);
            had_[i] = v != nullptr;
            keep_[i] = v ? v : "";
            unsetenv(kNames[i]);
        }
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (had_[i])
                setenv(kNames[i], keep_[i].c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;
    static void Lang(const char* lang) { setenv("LANG", lang, 1); }

private:
    static constexpr std::array<const char*, 5> kNames = {"LC_NUMERIC", "LC_MESSAGES", "LC_ALL",
                                                          "LC_MEASUREMENT", "LANG"};
    std::array<std::string, 5> keep_;
    std::array<bool, 5> had_{};
};
