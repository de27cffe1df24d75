// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "about/emblem.h"
#include "app/main_unit.h"
#include "platform/application.h"

namespace {

// Whether a display server is there to talk to. Qt aborts with its own
// message when it finds none; we would rather say what to do.
bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0)
        return true;  // offscreen, vnc, ...: Qt needs no server for these
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY");
        wayland != nullptr && *wayland != '\0')
        return true;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return false;
    // ":N" and "unix:N" are local sockets we can try; anything else is a host
    // we leave to Qt.
    std::string d = display;
    if (d.rfind("unix:", 0) == 0) d = d.substr(4);
    if (d.empty() || d[0] != ':') return true;
    const std::string number = d.substr(1, d.find('.') - 1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + number;
    if (path.size() >= sizeof address.sun_path) return true;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return true;
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    // An abstract-namespace server also listens where the file would be.
    return connected || access(path.c_str(), F_OK) == 0;
}

// --query TEXT or --query=TEXT, read after Qt has taken its own options. The
// desktop's search passes the second form, one argument whatever the text.
// False for a --query without its text.
bool ReadQueryOption(std::optional<std::string>& query) {
    const QStringList args = QCoreApplication::arguments();
    const QString option = QStringLiteral("--query");
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(option + QLatin1Char('='))) {
            query = args[i].mid(option.size() + 1).toStdString();
        } else if (args[i] == option) {
            if (i + 1 == args.size()) return false;
            query = args[++i].toStdString();
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "quorvel: no display found; run it under xvfb-run, or use quorvel-cli\n");
        return 1;
    }
    TApplication app(argc, argv);
    app.Title = "Quorvel";
    // Ties the windows to com.example.quorvel.desktop, and gives them the emblem as icon.
    QGuiApplication::setDesktopFileName("com.example.quorvel");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(
        QImage(kEmblemPixels, kEmblemSize, kEmblemSize, kEmblemSize * 3, QImage::Format_RGB888))));
    std::optional<std::string> query;
    if (!ReadQueryOption(query)) {
        std::fprintf(stderr, "quorvel: --query needs a text, such as --query \"10 mi to km\"\n");
        return 2;
    }
    T_mainForm* form = app.CreateForm<T_mainForm>();
    // Once the window is shown, so that the finder opens over it.
    if (query)
        QTimer::singleShot(0, form->Client(),
                           [form, text = *query] { RunHandler([&] { form->ShowQuery(text); }); });
    return app.Run();
}
