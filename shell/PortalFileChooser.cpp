// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform's file chooser on Linux and the other systems of the desktop portal: the XDG
// desktop portal's, asked over the session bus with OpenFile or SaveFile, whose answer comes later
// as the Response signal of a Request object. Outside a sandbox it is asked only where the portal
// on the bus says it has a file chooser (its version property); inside a Flatpak or Snap sandbox
// always. No bus, no portal or an error reply is NotOffered; a portal that leaves the bus before
// it answers is Cancelled.

#include "base/FileNames.h"
#include "shell/FileChooser.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QVariantMap>
#include <functional>

namespace quellmir::portal {

// One wildcard of a filter as the portal takes it: kind 0 is a glob, 1 a MIME type.
struct Pattern {
    uint kind = 0;
    QString pattern;
};

struct Filter {
    QString name;
    QList<Pattern> patterns;
};

QDBusArgument& operator<<(QDBusArgument& out, const Pattern& pattern)
{
    out.beginStructure();
    out << pattern.kind << pattern.pattern;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Pattern& pattern)
{
    in.beginStructure();
    in >> pattern.kind >> pattern.pattern;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const Filter& filter)
{
    out.beginStructure();
    out << filter.name << filter.patterns;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Filter& filter)
{
    in.beginStructure();
    in >> filter.name >> filter.patterns;
    in.endStructure();
    return in;
}

} // namespace quellmir::portal

Q_DECLARE_METATYPE(quellmir::portal::Pattern)
Q_DECLARE_METATYPE(quellmir::portal::Filter)

namespace quellmir {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// Long enough for the bus to start the portal on the first question; the user's own time in the
// dialog comes after the call has been answered.
constexpr int kCallTimeout = 10000;

void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<portal::Pattern>();
        qDBusRegisterMetaType<QList<portal::Pattern>>();
        qDBusRegisterMetaType<portal::Filter>();
        qDBusRegisterMetaType<QList<portal::Filter>>();
        return true;
    }();
    (void)registered;
}

// Inside a sandbox our own dialog would list only the sandbox's files.
bool sandboxed()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

// The window the chooser is modal to, as the portal names windows; none where the window system
// is not X11 (a Wayland window would need an exported handle).
QString parentWindow(QWidget* parent)
{
    if (!parent || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStringLiteral("x11:") + QString::number(parent->window()->winId(), 16);
}

portal::Filter portalFilter(const FileChooser::Filter& filter)
{
    portal::Filter converted{filter.caption, {}};
    for (const QString& pattern : filter.patterns) {
        // "*.*" is every file on Windows; a glob would want a dot in the name.
        converted.patterns.append(
            {0, pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern});
    }
    return converted;
}

// Stands in for the portal's dialog while it is open: never shown on screen, but modal, so that
// our windows take no input until the portal answers, as with a dialog of our own. The wait is
// its exec(), a local event loop that also delivers the bus's messages.
class PortalRequest : public QDialog {
    Q_OBJECT

public:
    PortalRequest(QWidget* parent, const FileChooser::Request& request, bool save)
        : QDialog(parent), m_parent(parent), m_bus(QDBusConnection::sessionBus()),
          m_request(request), m_save(save)
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        // What names it (to a screen reader) names the portal's dialog.
        setWindowTitle(request.caption);
    }

    FileChooser::Answer run()
    {
        if (!m_bus.isConnected())
            return {};
        registerTypes();
        auto* watcher = new QDBusServiceWatcher(kService, m_bus,
                                                QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { finish(FileChooser::Outcome::Cancelled); });
        if (sandboxed())
            ask();
        else
            probe();
        if (!m_finished)
            exec();
        return m_answer;
    }

private Q_SLOTS:
    void gotResponse(uint response, const QVariantMap& results)
    {
        // 0 is a choice; 1 the user's cancel, 2 the dialog ended some other way.
        if (response != 0) {
            finish(FileChooser::Outcome::Cancelled);
            return;
        }
        const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
        const QString name = uris.isEmpty() ? QString() : fileNames::fromUrl(QUrl(uris.first()));
        if (name.isEmpty()) {
            finish(FileChooser::Outcome::Cancelled);
            return;
        }
        m_answer.file = fileNames::toNative(name);
        const QVariant current = results.value(QStringLiteral("current_filter"));
        const QDBusArgument argument = current.value<QDBusArgument>();
        if (current.canConvert<QDBusArgument>() &&
            argument.currentSignature() == QLatin1String("(sa(us))")) {
            portal::Filter filter;
            argument >> filter;
            for (qsizetype i = 0; i < m_request.filters.size(); ++i) {
                if (m_request.filters[i].caption == filter.name)
                    m_answer.filter = static_cast<int>(i);
            }
        }
        finish(FileChooser::Outcome::Chosen);
    }

private:
    void whenAnswered(const QDBusMessage& message,
                      std::function<void(const QDBusMessage& reply)> answered)
    {
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeout), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [answered = std::move(answered)](QDBusPendingCallWatcher* call) {
                    call->deleteLater();
                    answered(call->reply());
                });
    }

    // Whether the portal on the bus has a file chooser: reading its version starts the portal
    // where the bus starts it on demand.
    void probe()
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        message << kInterface << QStringLiteral("version");
        whenAnswered(message, [this](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ErrorMessage)
                finish(FileChooser::Outcome::NotOffered);
            else if (!m_finished)
                ask();
        });
    }

    void ask()
    {
        static int requests = 0;
        const QString token = QStringLiteral("quellmir%1").arg(++requests);
        // The Request object's path follows from our name on the bus and the token, so the
        // signal is listened for before the call: the answer may come before the call's reply.
        const QString sender =
            m_bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        listenAt(
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

        QList<portal::Filter> filters;
        for (const FileChooser::Filter& filter : m_request.filters)
            filters.append(portalFilter(filter));
        QVariantMap options;
        options.insert(QStringLiteral("handle_token"), token);
        options.insert(QStringLiteral("modal"), true);
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        if (m_request.filter >= 0 && m_request.filter < filters.size())
            options.insert(QStringLiteral("current_filter"),
                           QVariant::fromValue(filters[m_request.filter]));
        // Byte arrays, with the NUL the portal asks for: a folder's name need not be UTF-8.
        if (!m_request.folder.empty())
            options.insert(QStringLiteral("current_folder"),
                           QByteArray(m_request.folder.c_str(),
                                      static_cast<qsizetype>(m_request.folder.size() + 1)));
        if (m_save)
            options.insert(QStringLiteral("current_name"), fileNames::displayed(m_request.name));

        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                              m_save ? QStringLiteral("SaveFile")
                                                                     : QStringLiteral("OpenFile"));
        message << parentWindow(m_parent) << m_request.caption << options;
        whenAnswered(message, [this](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ErrorMessage) {
                finish(FileChooser::Outcome::NotOffered);
                return;
            }
            // An older portal names the Request object its own way.
            const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
            if (!m_finished && !path.isEmpty() && path != m_requestPath)
                listenAt(path);
        });
    }

    void listenAt(const QString& path)
    {
        // QtDBus takes the receiving slot by its name only. Only the portal's answer counts: a
        // signal on that path from any other peer of the bus is not delivered.
        if (!m_requestPath.isEmpty())
            m_bus.disconnect(kService, m_requestPath, kRequestInterface, QStringLiteral("Response"),
                             this, SLOT(gotResponse(uint, QVariantMap)));
        m_requestPath = path;
        m_bus.connect(kService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(gotResponse(uint, QVariantMap)));
    }

    void finish(FileChooser::Outcome outcome)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_answer.outcome = outcome;
        if (!m_requestPath.isEmpty())
            m_bus.disconnect(kService, m_requestPath, kRequestInterface, QStringLiteral("Response"),
                             this, SLOT(gotResponse(uint, QVariantMap)));
        done(QDialog::Accepted);
    }

    QWidget* m_parent;
    QDBusConnection m_bus;
    FileChooser::Request m_request;
    bool m_save;
    QString m_requestPath;
    FileChooser::Answer m_answer;
    bool m_finished = false;
};

} // namespace

FileChooser::Answer FileChooser::open(QWidget* parent, const Request& request)
{
    PortalRequest wait(parent, request, false);
    return wait.run();
}

FileChooser::Answer FileChooser::save(QWidget* parent, const Request& request)
{
    PortalRequest wait(parent, request, true);
    return wait.run();
}

} // namespace quellmir

#include "PortalFileChooser.moc"
