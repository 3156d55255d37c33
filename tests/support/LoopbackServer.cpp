/*
 * Listens on a loopback port that the system picks and serves one client from a background thread.
 * The socket listens before the constructor returns, so a client may connect as soon as it has the
 * address.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Errors.h"

namespace Engine {

LoopbackServer::LoopbackServer(std::string response) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Binding to port 0 takes any free port; getsockname then writes the chosen one back into the
    // address.
    if (bind(_socket, generic, size) || listen(_socket, 1) || getsockname(_socket, generic, &size)) {
        Raise("cannot listen on the loopback address");
    }
    _port = ntohs(address.sin_port);
    if (!response.empty()) _thread = std::jthread([this, response = std::move(response)] { Answer(response); });
}

LoopbackServer::~LoopbackServer() {
    shutdown(_socket, SHUT_RDWR); // Ends the wait for a client.
    // Assigning an empty thread joins the old one, so the socket is not closed while Answer still
    // uses it.
    _thread = {};
    close(_socket);
}

std::string LoopbackServer::Response(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void LoopbackServer::Answer(const std::string& response) const {
    const int client = accept(_socket, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    // MSG_NOSIGNAL turns a client's early hang-up into an error instead of a signal that ends the
    // process.
    if (recv(client, request, sizeof request, 0) > 0) send(client, response.data(), response.size(), MSG_NOSIGNAL);
    close(client);
}

} // namespace Engine
