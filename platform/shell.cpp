// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<void(const ShellCall&)>& Hook() {
    static std::function<void(const ShellCall&)> hook;
    return hook;
}

std::string Text(const char* s) { return s ? s : ""; }

}  // namespace

void SetShellExecuteHook(std::function<void(const ShellCall&)> hook) { Hook() = std::move(hook); }

std::intptr_t ShellExecuteA(HWND owner, const char* operation, const char* file,
                            const char* parameters, const char* directory, int show_command) {
    ShellCall call{owner,           Text(operation), Text(file), Text(parameters),
                   Text(directory), show_command};
    if (Hook()) {
        Hook()(call);
        return 42;
    }
    if (call.operation != "open") return 0;
    // Only whole, valid addresses go on; QDesktopServices starts the desktop's
    // handler directly with the address as its one argument.
    const QUrl url(QString::fromStdString(call.file), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return 2;
    return QDesktopServices::openUrl(url) ? 42 : 2;
}
