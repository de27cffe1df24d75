// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-search on the session bus: one object that answers GNOME Shell's
// search (org.gnome.Shell.SearchProvider2) and KRunner
// (org.kde.krunner1) from search/answers.h. The bus starts the program on
// the first query; it leaves when nobody has asked anything for a while.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <chrono>

namespace search {

/// The well-known name, the object and the application it answers for.
inline constexpr const char* kBusName = "com.example.quorvel.SearchProvider";
inline constexpr const char* kObjectPath = "/com/example/quorvel/SearchProvider";
inline constexpr const char* kIconName = "quorvel";
/// KRunner's copy actions.
inline constexpr const char* kCopyAnswer = "copy";
inline constexpr const char* kCopyValue = "copy-value";

/// One action KRunner shows beside a match: id, tooltip, icon name.
struct RemoteAction {
    QString id;
    QString text;
    QString icon;
};
/// One match for KRunner; type is KRunner's match type (100: exact).
struct RemoteMatch {
    QString id;
    QString text;
    QString icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
using RemoteActions = QList<RemoteAction>;
using RemoteMatches = QList<RemoteMatch>;

QDBusArgument& operator<<(QDBusArgument& out, const RemoteAction& a);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteAction& a);
QDBusArgument& operator<<(QDBusArgument& out, const RemoteMatch& m);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteMatch& m);

/// The object on the bus, with what both interfaces share: the quiet-period
/// timer, opening the window. QtDBus gives the call's context to this object,
/// not to its adaptors.
class Service : public QObject, public QDBusContext {
    Q_OBJECT
public:
    /// `window`: the path of the quorvel program, started for a chosen result.
    Service(QString window, std::chrono::milliseconds idle, QObject* parent = nullptr);

    /// Every call starts the quiet period again.
    void Touched();
    /// Starts the window at `text` ("quorvel --query=TEXT"); false when it
    /// cannot be started.
    bool OpenWindow(const QString& text) const;
    /// Answers the call being handled with an error (nothing outside a call).
    void Refuse(QDBusError::ErrorType type, const QString& why) const;

signals:
    /// Nobody has asked anything for the whole quiet period.
    void Idle();

private:
    QString window_;
    QTimer idle_;
};

/// org.gnome.Shell.SearchProvider2.
class GnomeProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit GnomeProvider(Service* service);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previous_results,
                                      const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    Service& service_;
};

/// org.kde.krunner1.
class KRunnerProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerProvider(Service* service);

public slots:
    RemoteActions Actions();
    RemoteMatches Match(const QString& query);
    void Run(const QString& match_id, const QString& action_id);
    void Teardown();

private:
    Service& service_;
};

/// Registers the D-Bus types above; once, before the first call.
void RegisterTypes();

}  // namespace search

Q_DECLARE_METATYPE(search::RemoteAction)
Q_DECLARE_METATYPE(search::RemoteMatch)
