#pragma once

// An HTTP server on a free loopback port, run by cpp-httplib on threads of its own, with the
// answers the HTTP tests need. It records what POSTs deliver, and its silent path holds its
// answer back until the server stops.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::net::testing {

class LocalServer {
public:
    // The bodies of /big and /exact are one byte over and exactly at this size.
    static constexpr size_t Cap = 64 * 1024;

    struct Post {
        std::string body;
        std::string contentType;
        std::string contentLength;
        bool chunked = false;
    };

    LocalServer() {
        _server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        _server.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
        });
        _server.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(Cap, 'a'), "text/plain");
        });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(Cap + 1, 'a'), "text/plain");
        });
        // Chunked, so no length is announced; it ends only when the client goes.
        _server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'z');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        _server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _stopping; });
            res.set_content("too late", "text/plain");
        });
        _server.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            _posts.push_back({req.body, req.get_header_value("Content-Type"),
                              req.get_header_value("Content-Length"),
                              req.has_header("Transfer-Encoding")});
            res.status = 201;
            res.set_content("got " + std::to_string(req.body.size()), "text/plain");
            _posted.notify_all();
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop that comes before the server runs is lost and its thread never ends.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_server.is_running() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LocalServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _released.notify_all();
        _server.stop();
        _thread.join();
    }

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool IsValid() const { return _port > 0; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // The POSTs received so far, waiting a little (real time) for the count to be reached.
    std::vector<Post> Posts(size_t atLeast = 0) {
        std::unique_lock lock(_mutex);
        _posted.wait_for(lock, std::chrono::seconds(5), [&] { return _posts.size() >= atLeast; });
        return _posts;
    }

private:
    httplib::Server _server;
    int _port = -1;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    std::condition_variable _posted;
    bool _stopping = false;
    std::vector<Post> _posts;
};

}  // namespace engine::net::testing
