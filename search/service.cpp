// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/service.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QProcess>
#include <optional>
#include <string>
#include <vector>

#include "search/answers.h"

namespace search {

namespace {

// KRunner's match type for a match that answers the query itself.
constexpr int kExactMatch = 100;
// A query that leaves out part of the conversion ranks below a whole one, so
// that "1 cup flour to g" comes before "1 cup to g" (water) where both show.
constexpr double kFullRelevance = 1.0;
constexpr double kPartialRelevance = 0.7;

// Plasma's clipboard service: KRunner runs where it runs.
constexpr const char* kClipboardService = "org.kde.klipper";

std::vector<std::string> Words(const QStringList& terms) {
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(terms.size()));
    for (const QString& t : terms) words.push_back(t.toStdString());
    return words;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

QStringList IdsFor(const QStringList& terms) {
    const std::optional<Result> r = Find(Words(terms));
    if (!r) return {};
    return {Q(r->id)};
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& out, const RemoteAction& a) {
    out.beginStructure();
    out << a.id << a.text << a.icon;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RemoteAction& a) {
    in.beginStructure();
    in >> a.id >> a.text >> a.icon;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const RemoteMatch& m) {
    out.beginStructure();
    out << m.id << m.text << m.icon << m.type << m.relevance << m.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RemoteMatch& m) {
    in.beginStructure();
    in >> m.id >> m.text >> m.icon >> m.type >> m.relevance >> m.properties;
    in.endStructure();
    return in;
}

void RegisterTypes() {
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

Service::Service(QString window, std::chrono::milliseconds idle, QObject* parent)
    : QObject(parent), window_(std::move(window)) {
    idle_.setSingleShot(true);
    idle_.setInterval(idle);
    connect(&idle_, &QTimer::timeout, this, &Service::Idle);
    idle_.start();
}

void Service::Touched() { idle_.start(); }

bool Service::OpenWindow(const QString& text) const {
    // One argument whatever the text holds: nothing in it can become an
    // option of the window or of Qt, and no shell reads it.
    return QProcess::startDetached(window_, {QStringLiteral("--query=") + text}, QDir::homePath());
}

void Service::Refuse(QDBusError::ErrorType type, const QString& why) const {
    if (calledFromDBus()) sendErrorReply(type, why);
}

GnomeProvider::GnomeProvider(Service* service)
    : QDBusAbstractAdaptor(service), service_(*service) {}

QStringList GnomeProvider::GetInitialResultSet(const QStringList& terms) {
    service_.Touched();
    return IdsFor(terms);
}

// A conversion can appear with a word more ("10 mi to" then "10 mi to km"),
// so the new terms are read afresh rather than filtered from the old results.
QStringList GnomeProvider::GetSubsearchResultSet(const QStringList& /*previous_results*/,
                                                 const QStringList& terms) {
    service_.Touched();
    return IdsFor(terms);
}

QList<QVariantMap> GnomeProvider::GetResultMetas(const QStringList& identifiers) {
    service_.Touched();
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        const std::optional<Result> r = Find(id.toStdString());
        if (!r) continue;  // not one of ours: GNOME Shell drops what has no meta
        metas.push_back({{QStringLiteral("id"), id},
                         {QStringLiteral("name"), Q(r->answer)},
                         {QStringLiteral("description"), Q(r->note)},
                         {QStringLiteral("gicon"), QString::fromLatin1(kIconName)}});
    }
    return metas;
}

void GnomeProvider::ActivateResult(const QString& identifier, const QStringList& /*terms*/,
                                   uint /*timestamp*/) {
    service_.Touched();
    // Only what was offered opens the window.
    if (!Find(identifier.toStdString())) {
        service_.Refuse(QDBusError::InvalidArgs, QStringLiteral("not a conversion: ") + identifier);
        return;
    }
    if (!service_.OpenWindow(identifier))
        service_.Refuse(QDBusError::Failed, QStringLiteral("cannot start the Quorvel window"));
}

// The application's own search: the window's finder, with the text typed.
void GnomeProvider::LaunchSearch(const QStringList& terms, uint /*timestamp*/) {
    service_.Touched();
    if (!service_.OpenWindow(terms.join(QLatin1Char(' '))))
        service_.Refuse(QDBusError::Failed, QStringLiteral("cannot start the Quorvel window"));
}

KRunnerProvider::KRunnerProvider(Service* service)
    : QDBusAbstractAdaptor(service), service_(*service) {}

RemoteActions KRunnerProvider::Actions() {
    service_.Touched();
    return {
        {QString::fromLatin1(kCopyAnswer), QStringLiteral("Copy the answer"),
         QStringLiteral("edit-copy")},
        {QString::fromLatin1(kCopyValue), QStringLiteral("Copy the value alone"),
         QStringLiteral("edit-copy")},
    };
}

RemoteMatches KRunnerProvider::Match(const QString& query) {
    service_.Touched();
    const std::optional<Result> r = Find(query.toStdString());
    if (!r) return {};
    RemoteMatch m;
    m.id = Q(r->id);
    m.text = Q(r->answer);
    m.icon = QString::fromLatin1(kIconName);
    m.type = kExactMatch;
    m.relevance = r->partial ? kPartialRelevance : kFullRelevance;
    m.properties = {
        {QStringLiteral("subtext"), Q(r->note)},
        {QStringLiteral("actions"),
         QStringList{QString::fromLatin1(kCopyAnswer), QString::fromLatin1(kCopyValue)}},
    };
    return {m};
}

void KRunnerProvider::Run(const QString& match_id, const QString& action_id) {
    service_.Touched();
    const std::optional<Result> r = Find(match_id.toStdString());
    if (!r) {
        service_.Refuse(QDBusError::InvalidArgs, QStringLiteral("not a conversion: ") + match_id);
        return;
    }
    if (action_id.isEmpty()) {
        if (!service_.OpenWindow(match_id))
            service_.Refuse(QDBusError::Failed, QStringLiteral("cannot start the Quorvel window"));
        return;
    }
    QString text;
    if (action_id == QLatin1String(kCopyAnswer))
        text = Q(r->answer);
    else if (action_id == QLatin1String(kCopyValue))
        text = Q(r->value);
    else {
        service_.Refuse(QDBusError::InvalidArgs, QStringLiteral("unknown action: ") + action_id);
        return;
    }
    // A program without a window of its own cannot own the clipboard (on
    // Wayland only the focused window may set it), and KRunner's Run returns
    // nothing it could copy: Plasma's clipboard service takes the text. The
    // caller hears whether it did.
    if (!service_.calledFromDBus()) return;
    service_.setDelayedReply(true);
    const QDBusMessage call = service_.message();
    QDBusConnection bus = service_.connection();
    QDBusMessage set = QDBusMessage::createMethodCall(
        QString::fromLatin1(kClipboardService), QStringLiteral("/klipper"),
        QStringLiteral("org.kde.klipper.klipper"), QStringLiteral("setClipboardContents"));
    set << text;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(set, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, call, bus](QDBusPendingCallWatcher* w) mutable {
                const QDBusPendingReply<> reply = *w;
                if (reply.isError())
                    bus.send(call.createErrorReply(
                        QDBusError::Failed,
                        QStringLiteral("no clipboard to copy to (%1: %2)")
                            .arg(QString::fromLatin1(kClipboardService), reply.error().message())));
                else
                    bus.send(call.createReply());
                w->deleteLater();
                service_.Touched();
            });
}

// KRunner's session is over; nothing is kept between queries.
void KRunnerProvider::Teardown() { service_.Touched(); }

}  // namespace search
