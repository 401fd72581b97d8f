#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace engine::net {

// What to ask a server: a GET of a URL, or a POST of a small body to it. The limits left unset
// take the defaults of the Http system that sends the request.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // POST only: sent in one piece with its Content-Length, never chunked.
    std::string body;
    std::string contentType;
    // Real seconds from sending to the last byte of the answer.
    std::optional<double> timeLimitSeconds;
    std::optional<size_t> maxResponseBytes;

    static HttpRequest Get(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }
    static HttpRequest Post(std::string url, std::string body, std::string contentType) {
        HttpRequest request;
        request.method = Method::Post;
        request.url = std::move(url);
        request.body = std::move(body);
        request.contentType = std::move(contentType);
        return request;
    }
};

}  // namespace engine::net
