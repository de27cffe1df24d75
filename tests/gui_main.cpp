// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the GUI suites: the real Qt widgets on the offscreen platform, one
// application object for the whole run, and error reports recorded instead of
// shown in a message box.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui_support.h"
#include "platform/application.h"

std::vector<std::pair<std::string, std::string>> g_error_reports;

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    app.Title = "Quorvel";
    app.SetErrorReporter([](const std::string& title, const std::string& text) {
        g_error_reports.emplace_back(title, text);
    });
    return RUN_ALL_TESTS();
}
