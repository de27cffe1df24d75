// SPDX-License-Identifier: GPL-3.0-or-later
// The shell opener as the desktop sees it: what reaches the desktop's URL
// handlers, with no recording hook in between.
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace {

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    std::vector<std::string> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

class ShellTest : public testing::Test {
protected:
    void SetUp() override {
        SetShellExecuteHook({});
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &desktop_, "Open");
    }
    void TearDown() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    // Every scheme a text could end up with, so that nothing reaches the
    // real desktop whatever the opener lets through.
    static constexpr const char* kSchemes[] = {"https", "http", "mailto", "", "file", "ftp"};
    UrlRecorder desktop_;
};

TEST_F(ShellTest, OnlyWholeAddressesReachTheDesktop) {
    const struct {
        const char* label;
        const char* operation;
        const char* file;
        bool opened;
        // clang-format off
    } cases[] = {
        {"SiteAddress",       "open",  "https://quorvel.example.com/",        true},
        {"MailLink",          "open",  "mailto:support@quorvel.example.com",  true},
        {"PlainWords",        "open",  "not a url",                           false},
        {"Empty",             "open",  "",                                    false},
        {"NullFile",          "open",  nullptr,                               false},
        {"Path",              "open",  "/etc/passwd",                         false},
        {"Option",            "open",  "--version",                           false},
        {"BlankInAddress",    "open",  "https://quorvel example.com/",        false},
        {"PercentBroken",     "open",  "https://quorvel.example.com/%zz",     false},
        {"OtherOperation",    "print", "https://quorvel.example.com/",        false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        desktop_.opened.clear();
        const std::intptr_t answer =
            ShellExecuteA(nullptr, c.operation, c.file, "", "", SW_SHOWDEFAULT);
        EXPECT_EQ(answer > 32, c.opened);
        const std::vector<std::string> reached =
            c.opened ? std::vector<std::string>{c.file} : std::vector<std::string>{};
        EXPECT_EQ(desktop_.opened, reached);
    }
}

}  // namespace

#include "shell_test.moc"
