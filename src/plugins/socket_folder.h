#pragma once

#include <QString>

namespace pictavo {

class UnixServer;

// How long a connection to an endpoint may take before its program counts as gone.
inline constexpr int kConnectWaitMs = 2000;

// The folder that holds the message channel's endpoints: $XDG_RUNTIME_DIR/pictavo, or
// /tmp/pictavo-<uid> when XDG_RUNTIME_DIR is unset. It is created with mode 0700 and refused
// (an empty path) when it is a link or no folder, when another user owns it or when anyone
// else has any access to it: a folder others can reach would let them listen in on or
// impersonate an endpoint.
QString SocketFolder();

// The endpoint of `address` inside SocketFolder(); empty when the folder is refused or the
// address is not positive.
QString EndpointPath(qint32 address);

// True when an endpoint answers a connection at `path`.
bool EndpointAnswers(const QString& path);

// True when a connection at `path` is refused: nobody listens there. An endpoint too busy to
// take the connection within `waitMs` is alive, and not refused.
bool EndpointRefuses(const QString& path, int waitMs = kConnectWaitMs);

// Removes the sockets in `folder` that refuse a connection, left there by dead processes.
void RemoveStaleEndpoints(const QString& folder, int waitMs = kConnectWaitMs);

// Opens `server` at `path`, usable by its user only. A socket there that refuses a
// connection, left by a dead process, is removed first. False when anything else holds the
// path or the server cannot listen.
bool ListenAt(UnixServer& server, const QString& path);

}  // namespace pictavo
