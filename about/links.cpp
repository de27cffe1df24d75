// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/links.h"

const char* const SiteAddress = QUORVEL_SITE_ADDRESS;
const char* const SupportMailAddress = QUORVEL_SUPPORT_MAIL;

std::string SupportMailLink() { return std::string("mailto:") + SupportMailAddress; }
