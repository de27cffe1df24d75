// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-search: started by the session bus on the desktop's first search
// (its D-Bus service file), gone again after a quiet period.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "search/service.h"

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    QCoreApplication app(argc, argv);
    search::RegisterTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "quorvel-search: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // The window is installed beside it, wherever the prefix is.
    const QString window =
        QDir::cleanPath(app.applicationDirPath() + QStringLiteral("/" QUORVEL_WINDOW_FROM_SEARCH));
    search::Service service(window, 10s);
    new search::GnomeProvider(&service);
    new search::KRunnerProvider(&service);
    if (!bus.registerObject(QString::fromLatin1(search::kObjectPath), &service,
                            QDBusConnection::ExportAdaptors)) {
        std::fprintf(stderr, "quorvel-search: cannot export %s\n", search::kObjectPath);
        return 1;
    }
    if (!bus.registerService(QString::fromLatin1(search::kBusName))) {
        std::fprintf(stderr, "quorvel-search: %s is taken: %s\n", search::kBusName,
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    QObject::connect(&service, &search::Service::Idle, &app, [&] {
        // The name goes first, so that the next search starts a new
        // instance; what was already sent to this one is still answered.
        bus.unregisterService(QString::fromLatin1(search::kBusName));
        QTimer::singleShot(200ms, &app, &QCoreApplication::quit);
    });
    // The session is over when its bus goes away: nothing is left to answer.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), &app,
                SLOT(quit()));
    return app.exec();
}
