// The desktop's transport of Http: libcurl's multi interface.
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

#include "engine/net/Http.h"

namespace engine::net {

struct Http::Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        if (multi != nullptr) {
            curl_multi_cleanup(multi);
        }
        curl_global_cleanup();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    CURLM* multi = nullptr;
};

// One exchange in libcurl's hands. It owns what libcurl reads from while it runs (the URL,
// the body, the header list) and lets go of the easy handle when it goes.
struct Http::Transfer {
    Transfer(CURLM* multi, HttpRequest request, std::shared_ptr<HttpCall::State> state)
        : multi(multi), request(std::move(request)), state(std::move(state)) {}
    ~Transfer() {
        if (easy != nullptr) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // libcurl's write callback: keeps the answer while it stays within the cap.
    static size_t Receive(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (bytes > transfer.maxResponseBytes - transfer.body.size()) {
            // Taking less than was handed over makes libcurl stop reading.
            transfer.oversized = true;
            return 0;
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    void Complete(HttpResponse response) {
        Http::Complete(request, logFailure, *state, std::move(response));
    }

    CURLM* multi;
    HttpRequest request;
    std::shared_ptr<HttpCall::State> state;
    bool logFailure = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    double timeLimitSeconds = 0.0;
    size_t maxResponseBytes = 0;
    bool oversized = false;
    bool finished = false;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

// libcurl's result as the call's response.
HttpResponse ResponseOf(CURL* easy, CURLcode result, bool oversized, std::string& body,
                        const char* errorText, size_t maxResponseBytes, double timeLimitSeconds) {
    HttpResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (result == CURLE_OK) {
        response.body = std::move(body);
    } else if (oversized || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(maxResponseBytes) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response.error = "no complete answer within " + Seconds(timeLimitSeconds) + " s";
    } else {
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    }
    return response;
}

}  // namespace

Http::Http(Settings settings) : _settings(settings), _client(std::make_unique<Client>()) {}

Http::~Http() {
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(_settings.closeSeconds);
    while (ForgottenCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        int ignored = 0;
        curl_multi_wait(_client->multi, nullptr, 0, 10, &ignored);
        Poll();
    }
    for (const auto& transfer : _transfers) {
        if (!transfer->state->done) {
            transfer->state->done = true;
            transfer->state->response =
                HttpResponse{0, {}, "the HTTP client closed before an answer came"};
        }
    }
    _transfers.clear();
}

size_t Http::ForgottenCount() const {
    return static_cast<size_t>(std::count_if(_transfers.begin(), _transfers.end(),
                                             [](const auto& t) { return t->logFailure; }));
}

void Http::Start(HttpRequest request, std::shared_ptr<HttpCall::State> state, bool logFailure) {
    auto transfer =
        std::make_unique<Transfer>(_client->multi, std::move(request), std::move(state));
    Transfer& t = *transfer;
    t.logFailure = logFailure;
    t.timeLimitSeconds = t.request.timeLimitSeconds.value_or(_settings.timeLimitSeconds);
    t.maxResponseBytes = t.request.maxResponseBytes.value_or(_settings.maxResponseBytes);
    t.easy = _client->multi != nullptr ? curl_easy_init() : nullptr;
    if (t.easy == nullptr) {
        t.Complete(HttpResponse{0, {}, "HTTP is not available"});
        return;
    }
    curl_easy_setopt(t.easy, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    // Dropping an exchange whose host name is still being looked up must not wait for the
    // look-up (an unreachable name server holds it for many seconds): the look-up's thread is
    // left to end on its own.
    curl_easy_setopt(t.easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
    // Whole milliseconds, at least one: libcurl reads zero as no limit at all.
    const double milliseconds = std::ceil(t.timeLimitSeconds * 1000.0);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, milliseconds)));
    // Refuses an announced length over the cap before any of the body is read.
    curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(t.maxResponseBytes));
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, Transfer::Receive);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    if (t.request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.request.body.c_str());
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t.request.body.size()));
        if (!t.request.contentType.empty()) {
            t.headers =
                curl_slist_append(t.headers, ("Content-Type: " + t.request.contentType).c_str());
        }
        // No "Expect: 100-continue" and its wait of up to a second before the body goes.
        t.headers = curl_slist_append(t.headers, "Expect:");
        curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    }
    if (curl_multi_add_handle(_client->multi, t.easy) != CURLM_OK) {
        t.Complete(HttpResponse{0, {}, "HTTP could not take the request"});
        return;
    }
    _transfers.push_back(std::move(transfer));
}

void Http::Poll() {
    if (_transfers.empty()) {
        return;
    }
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->state->abandoned; });
    int running = 0;
    curl_multi_perform(_client->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_client->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer != nullptr) {
            transfer->finished = true;
            transfer->Complete(ResponseOf(transfer->easy, message->data.result, transfer->oversized,
                                          transfer->body, transfer->errorText,
                                          transfer->maxResponseBytes, transfer->timeLimitSeconds));
        }
    }
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->finished; });
}

}  // namespace engine::net
