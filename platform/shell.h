// SPDX-License-Identifier: GPL-3.0-or-later
// Opening an address with the desktop's default handler, the way the
// program's links and logo ask for it. No shell and no command line is
// involved: the address goes to the desktop's URL handler as one argument.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

using HWND = void*;
inline constexpr int SW_SHOWDEFAULT = 10;

/// What the caller asked for, recorded by tests instead of opening anything.
struct ShellCall {
    HWND owner;
    std::string operation, file, parameters, directory;
    int show_command;
};

/// Above 32 when the request was handed on; callers need not look.
std::intptr_t ShellExecuteA(HWND owner, const char* operation, const char* file,
                            const char* parameters, const char* directory, int show_command);

/// Replaces the desktop handler (tests); an empty function restores it.
void SetShellExecuteHook(std::function<void(const ShellCall&)> hook);
