#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace depot::bench {

// Listens on a free loopback port and never accepts: the kernel completes the connection and
// keeps the request unread.
class SilentPort {
public:
    SilentPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(_socket, 4);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(_socket); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    // http://127.0.0.1:port
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _socket;
    int _port = 0;
};

}  // namespace depot::bench
