// The browser's transport of Http: the page's fetch. The browser runs each exchange on its
// own; the JavaScript half below keeps how each one ended, and Poll reads that once a frame,
// as the desktop's transport polls libcurl. The time limit aborts the exchange; the size cap
// is checked against the announced length and again as the body streams in, which stops
// reading past it.
#include <emscripten.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "engine/net/Http.h"

namespace engine::net {

namespace {

// How an exchange ended, as the JavaScript half tells it.
enum class Outcome { Running = 0, Answered = 1, Oversized = 2, TimedOut = 3, Failed = 4 };

// Returns at once with the id of a record kept in Module, which the callbacks below fill in later
// and the C++ side must ask about. The strings and the body are read out of the heap before this
// returns, so the caller's pointers need to hold only for the call.
EM_JS(int, FetchStart,
      (const char* method, const char* url, const char* body, int bodyLength,
       const char* contentType, double timeLimitSeconds, double maxBytes),
      {
          var http = Module["depotHttp"] || (Module["depotHttp"] = {next : 1, calls : {}});
          var id = http.next++;
          var call = {outcome : 0, status : 0, body : new Uint8Array(0), message : ""};
          http.calls[id] = call;
          var abort = new AbortController();
          call.abort = function() {
              abort.abort();
          };
          var end = function(outcome, message) {
              // The first ending wins. After a timeout stores 3, the abort makes the fetch reject
              // and the catch below calls end with 4, which this test ignores; without it the time
              // limit would be reported as a plain failure.
              if (call.outcome == 0) {
                  clearTimeout(timer);
                  call.outcome = outcome;
                  call.message = message || "";
              }
          };
          var timer = setTimeout(
              function() {
                  end(3);
                  abort.abort();
              },
              Math.max(1, Math.ceil(timeLimitSeconds * 1000)));
          var init = {method : UTF8ToString(method), signal : abort.signal, redirect : "follow"};
          if (init.method == "POST") {
              // slice copies the bytes, where subarray would leave a view of the heap that the C++
              // side may free or move while the request is still being sent.
              init.body = HEAPU8.slice(body, body + bodyLength);
              var type = UTF8ToString(contentType);
              if (type) {
                  init.headers = {"Content-Type" : type};
              }
          }
          fetch(UTF8ToString(url), init)
              .then(function(response) {
                  call.status = response.status;
                  if (Number(response.headers.get("Content-Length") || 0) > maxBytes) {
                      end(2);
                      abort.abort();
                      return;
                  }
                  var reader = response.body.getReader();
                  var parts = [];
                  var size = 0;
                  var read = function() {
                      return reader.read().then(function(chunk) {
                          if (call.outcome != 0) {
                              return;
                          }
                          if (chunk.done) {
                              var all = new Uint8Array(size);
                              var at = 0;
                              parts.forEach(function(part) {
                                  all.set(part, at);
                                  at += part.length;
                              });
                              call.body = all;
                              end(1);
                              return;
                          }
                          // Counted before the chunk is stored: with a cap of 10, chunks of 6 and
                          // 4 bytes pass, while 6 and 5 make 11 and the second is not kept.
                          size += chunk.value.length;
                          if (size > maxBytes) {
                              end(2);
                              abort.abort();
                              return;
                          }
                          parts.push(chunk.value);
                          // Returning the promise chains each read to the one before, so a failure
                          // in a later read still reaches the catch at the end.
                          return read();
                      });
                  };
                  return read();
              })
              .catch(function(error) { end(4, String((error && error.message) || error)); });
          return id;
      });

// Like the readers after it, looks the record up without a check: the id must come from FetchStart
// and not yet have gone to FetchRelease.
EM_JS(int, FetchOutcome, (int id), { return Module["depotHttp"].calls[id].outcome; });
EM_JS(int, FetchStatus, (int id), { return Module["depotHttp"].calls[id].status; });
EM_JS(int, FetchBodyLength, (int id), { return Module["depotHttp"].calls[id].body.length; });
EM_JS(void, FetchBodyCopy, (int id, char* to),
      { HEAPU8.set(Module["depotHttp"].calls[id].body, to); });
// Measured in UTF-8 bytes, not by the string's own length in UTF-16 units: an é is one unit but
// two bytes.
EM_JS(int, FetchMessageLength, (int id),
      { return new TextEncoder().encode(Module["depotHttp"].calls[id].message).length; });
EM_JS(void, FetchMessageCopy, (int id, char* to),
      { HEAPU8.set(new TextEncoder().encode(Module["depotHttp"].calls[id].message), to); });
// Lets go of an exchange: it is aborted when it still runs unless it is to run to its end.
EM_JS(void, FetchRelease, (int id, int finish), {
    var call = Module["depotHttp"].calls[id];
    delete Module["depotHttp"].calls[id];
    if (call.outcome == 0 && !finish) {
        // The callbacks hold the record themselves, so they can still run after its entry is
        // deleted; an exchange left to finish also keeps its timer.
        call.abort();
    }
});

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

// The length must come from the length function that matches copy, for the same id: copy writes
// that many bytes into the string with no bound of its own.
std::string Copied(int length, void (*copy)(int, char*), int id) {
    std::string text(static_cast<size_t>(length), '\0');
    if (length > 0) {
        copy(id, text.data());
    }
    return text;
}

}  // namespace

struct Http::Client {};

// Links a call's state to the page's record by id. It has no destructor that frees the record, so
// FetchRelease must be called before a started transfer is erased.
struct Http::Transfer {
    HttpRequest request;
    std::shared_ptr<HttpCall::State> state;
    bool logFailure = false;
    int id = 0;
    double timeLimitSeconds = 0.0;
    size_t maxResponseBytes = 0;
};

Http::Http(Settings settings) : _settings(settings), _client(std::make_unique<Client>()) {}

Http::~Http() {
    // A page cannot wait: forgotten sends are left to the browser to finish, the rest end.
    for (const auto& transfer : _transfers) {
        FetchRelease(transfer->id, transfer->logFailure ? 1 : 0);
        // A call cancelled since the last poll is already done and keeps its "cancelled" response.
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
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->state = std::move(state);
    transfer->logFailure = logFailure;
    transfer->timeLimitSeconds =
        transfer->request.timeLimitSeconds.value_or(_settings.timeLimitSeconds);
    transfer->maxResponseBytes =
        transfer->request.maxResponseBytes.value_or(_settings.maxResponseBytes);
    const HttpRequest& r = transfer->request;
    // With no colon, find gives npos and the whole URL is compared, so "pages/a" is refused here;
    // fetch would resolve it against the page's address.
    const std::string scheme = r.url.substr(0, r.url.find(':'));
    if (scheme != "http" && scheme != "https") {
        Complete(r, logFailure, *transfer->state,
                 HttpResponse{0, {}, "only http and https are spoken: " + r.url});
        return;
    }
    transfer->id =
        FetchStart(r.method == HttpRequest::Method::Post ? "POST" : "GET", r.url.c_str(),
                   r.body.data(), static_cast<int>(r.body.size()), r.contentType.c_str(),
                   transfer->timeLimitSeconds, static_cast<double>(transfer->maxResponseBytes));
    _transfers.push_back(std::move(transfer));
}

void Http::Poll() {
    // Abandoned exchanges go first: a cancelled call already holds its response, and the pass
    // below would complete it a second time once the fetch ended.
    std::erase_if(_transfers, [](const auto& transfer) {
        if (!transfer->state->abandoned) {
            return false;
        }
        FetchRelease(transfer->id, 0);
        return true;
    });
    std::erase_if(_transfers, [](const auto& transfer) {
        const auto outcome = static_cast<Outcome>(FetchOutcome(transfer->id));
        if (outcome == Outcome::Running) {
            return false;
        }
        HttpResponse response;
        response.status = FetchStatus(transfer->id);
        if (outcome == Outcome::Answered) {
            response.body = Copied(FetchBodyLength(transfer->id), FetchBodyCopy, transfer->id);
        } else if (outcome == Outcome::Oversized) {
            response.error = "the answer is larger than " +
                             std::to_string(transfer->maxResponseBytes) + " bytes";
        } else if (outcome == Outcome::TimedOut) {
            response.error =
                "no complete answer within " + Seconds(transfer->timeLimitSeconds) + " s";
        } else {
            response.error =
                Copied(FetchMessageLength(transfer->id), FetchMessageCopy, transfer->id);
        }
        // Comes after the last read of the record, since this deletes it; the exchange has ended,
        // so nothing is aborted.
        FetchRelease(transfer->id, 0);
        Complete(transfer->request, transfer->logFailure, *transfer->state, std::move(response));
        return true;
    });
}

}  // namespace engine::net
