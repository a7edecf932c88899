/*
 * Decides where endpoints live and whether a socket file found there is still served. EndpointPath
 * builds on SocketFolder, which creates and checks the folder at each call. ListenAt and
 * RemoveStaleEndpoints delete a file only after EndpointRefuses has tried a connection, as a
 * file's presence alone does not tell a live listener from a dead one's leftover.
 */
#include "plugins/socket_folder.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "plugins/unix_socket.h"

namespace pictavo {

QString SocketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = runtime.isEmpty()
                               ? QStringLiteral("/tmp/pictavo-") + QString::number(geteuid())
                               : runtime + QStringLiteral("/pictavo");
    const QByteArray path = QFile::encodeName(folder);
    // An existing folder passes here because the checks below judge it just as they judge a new
    // one.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return {};
    struct stat info {};
    // lstat: a link is refused, never followed.
    if (::lstat(path.constData(), &info) != 0) return {};
    // Mode 0750 & 077 is 050, so group access is enough to refuse; 0700 gives 0.
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) return {};
    return folder;
}

QString EndpointPath(qint32 address) {
    if (address <= 0) return {};
    const QString folder = SocketFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QString::number(address);
}

bool EndpointAnswers(const QString& path) {
    return UnixSocket::ConnectTo(path, kConnectWaitMs) != nullptr;
}

bool EndpointRefuses(const QString& path, int waitMs) {
    UnixSocket::Connect result;
    static_cast<void>(UnixSocket::ConnectTo(path, waitMs, &result));
    return result == UnixSocket::Connect::Refused;
}

void RemoveStaleEndpoints(const QString& folder, int waitMs) {
    if (folder.isEmpty()) return;
    // QDir lists sockets under System, along with other special files and broken links, hence the
    // S_ISSOCK test.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::Hidden)) {
        struct stat info {};
        const QByteArray path = QFile::encodeName(entry.filePath());
        if (::lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
            EndpointRefuses(entry.filePath(), waitMs))
            ::unlink(path.constData());
    }
}

bool ListenAt(UnixServer& server, const QString& path) {
    if (QFileInfo::exists(path)) {
        if (!EndpointRefuses(path)) return false;
        QFile::remove(path);
    }
    return server.Listen(path);
}

}  // namespace pictavo
