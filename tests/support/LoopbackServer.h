#pragma once

#include <string>
#include <thread>

namespace Engine {

/// A web server on this machine that answers one request with the given bytes. Given none, it never answers.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string response);
    ~LoopbackServer();

    /// A whole response around a body.
    static std::string Response(const std::string& body, int status = 200);
    std::string Url() const;

private:
    void Answer(const std::string& response) const;

    int _socket;
    int _port = 0;
    std::jthread _thread;
};

} // namespace Engine
