// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses of the build, opened by the main window's logo and the About box.
#pragma once

#include <string>

extern const char* const SiteAddress;
extern const char* const SupportMailAddress;

/// "mailto:" and the support address: the About box's link text and target.
std::string SupportMailLink();
