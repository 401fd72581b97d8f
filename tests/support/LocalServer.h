#pragma once

// An HTTP server on a free loopback port, run by cpp-httplib on threads of its own, with the
// answers the HTTP tests need and any others a test sets (Answer, Silence). It records what
// POSTs to /collect deliver and how often each path was asked for, and its silent paths hold
// their answer back until the server stops.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace depot::testing {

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
        // Every other path: what the test set for it, or 404.
        _server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            ++_requests[req.path];
            const auto answer = _answers.find(req.path);
            if (answer == _answers.end()) {
                res.status = 404;
                return;
            }
            if (answer->second.silent) {
                _released.wait(lock, [this] { return _stopping; });
            }
            res.status = answer->second.status;
            res.set_content(answer->second.body, "application/json");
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

    // What GET path answers from now on.
    void Answer(const std::string& path, int status, std::string body) {
        std::lock_guard lock(_mutex);
        _answers[path] = {status, std::move(body), false};
    }
    // GET path takes the request and never answers while the server runs.
    void Silence(const std::string& path) {
        std::lock_guard lock(_mutex);
        _answers[path] = {200, "too late", true};
    }
    // How many GETs of path came in (of the paths set by Answer or Silence, or unknown).
    int Requests(const std::string& path) {
        std::lock_guard lock(_mutex);
        return _requests[path];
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
    struct Canned {
        int status = 200;
        std::string body;
        bool silent = false;
    };
    std::map<std::string, Canned> _answers;
    std::map<std::string, int> _requests;
};

}  // namespace depot::testing
