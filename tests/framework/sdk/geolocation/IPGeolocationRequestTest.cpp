/*
 * Sends geolocation requests to a local server and checks that each one ends in a single callback,
 * with either a law or an error. Ask creates a request on a new object, runs frames until a
 * callback arrives and returns what it carried as an Outcome. The tests go through well-formed and
 * broken answers, a server that stays silent and endpoints that are not plain addresses. The law
 * is passed on as it comes; whether it is one the SDK manages is not decided here.
 */
#include "framework/sdk/geolocation/IPGeolocationRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/framework/sdk/SdkFixture.h"
#include "tests/support/LocalServer.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;
using geolocation::IPGeolocationRequest;

// What one request ended with: the law of a completion, or the error of a failure.
struct Outcome {
    // Optional, so that an empty law from an answer without one stays distinct from no completion
    // at all.
    std::optional<std::string> law;
    std::optional<std::string> error;
};

class IPGeolocationRequestTest : public SdkFixture {
protected:
    // Both callbacks write to locals of this function by reference, so it must not return while
    // one of them can still be called.
    Outcome Ask(const std::string& endpoint) {
        Outcome outcome;
        int calls = 0;
        auto& request = runtime->CreateGameObject("Request").AddComponent<IPGeolocationRequest>();
        request.SetEndpoint(endpoint);
        request.GeolocateUser(
            [&](const geolocation::IPLocApplicableLaw& answer) {
                outcome.law = answer.law;
                ++calls;
            },
            [&](const std::string& error) {
                outcome.error = error;
                ++calls;
            });
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
        // Two more frames after the first callback give a second, wrong one the chance to arrive;
        // calls must still be 1 after them.
        Frames(2);
        EXPECT_EQ(calls, 1);
        return outcome;
    }

    depot::testing::LocalServer server;
};

TEST_F(IPGeolocationRequestTest, EachAnswerEndsInExactlyOneCallback) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::optional<std::string> law;
        std::optional<std::string> error;
    };
    // An object without a law completes with an empty one, while a law of the wrong type is an
    // error. The nested brackets number 60000, below the cap of 65536 bytes, so they reach the
    // parser and test its depth; the padded answer, with over 200000 bytes, is stopped by its
    // size.
    const std::vector<Case> cases = {
        {"gdpr", 200, R"({"law": "GDPR", "ip": "192.0.2.7"})", "GDPR", std::nullopt},
        {"ccpa", 200, R"({"law": "CCPA"})", "CCPA", std::nullopt},
        {"none", 200, R"({"law": "NONE"})", "NONE", std::nullopt},
        {"unmanaged law kept as it comes", 200, R"({"law": "LGPD"})", "LGPD", std::nullopt},
        {"empty object", 200, "{}", "", std::nullopt},
        {"server error", 500, R"({"law": "GDPR"})", std::nullopt, "HTTP status 500"},
        {"garbage", 200, "<html>nope</html>", std::nullopt, "the answer is not a JSON object"},
        {"not an object", 200, R"(["GDPR"])", std::nullopt, "the answer is not a JSON object"},
        {"law not text", 200, R"({"law": 1})", std::nullopt, "the answer's \"law\" is not text"},
        {"deep nesting", 200, std::string(60000, '['), std::nullopt,
         "the answer is not a JSON object"},
        {"far over the cap", 200, R"({"law": "GDPR", "pad": ")" + std::string(200000, 'x') + "\"}",
         std::nullopt, "the answer is larger than 65536 bytes"},
    };
    Build();
    for (const Case& c : cases) {
        // Replaces the answer of the previous case on the same path, so one server serves them
        // all.
        server.Answer("/iploc/", c.status, c.body);
        LogCapture log;
        const Outcome outcome = Ask(server.Url(""));
        EXPECT_EQ(outcome.law, c.law) << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_TRUE(log.Has(LogLevel::Info, "[ZorvLog - INFOS] IP Geolocation request start..."));
        // Tests whether a law is present, not whether it has text: the empty object takes this
        // branch too, and its message ends after the colon.
        if (c.law) {
            EXPECT_TRUE(log.Has(LogLevel::Info,
                                "[ZorvLog - INFOS] IP Geolocation request succeed with law: " +
                                    *c.law))
                << c.name;
        } else {
            EXPECT_TRUE(log.Has(LogLevel::Info,
                                "[ZorvLog - INFOS] IP Geolocation request failed: " + *c.error))
                << c.name;
        }
    }
}

TEST_F(IPGeolocationRequestTest, AnEndpointThatNeverAnswersFailsAtTheTimeLimit) {
    server.Silence("/iploc/");
    // The limits are the time in seconds and the largest answer in bytes. A short time keeps the
    // test quick, and the same 0.3 must appear in the error.
    Build({0.3, 64 * 1024});
    const Outcome outcome = Ask(server.Url(""));
    EXPECT_EQ(outcome.error, "no complete answer within 0.3 s");
    EXPECT_FALSE(outcome.law);
}

TEST_F(IPGeolocationRequestTest, OnlySchemeHostAndPortMakeAnEndpoint) {
    struct Case {
        const char* endpoint;
        std::optional<std::string> url;
    };
    // A single trailing slash is accepted and not doubled in the result. Another scheme, a missing
    // host, a path, a query, user information or a space gives no URL instead of a repaired one.
    const std::vector<Case> cases = {
        {"https://geo.example.com", "https://geo.example.com/iploc/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/iploc/"},
        {"http://[::1]:9", "http://[::1]:9/iploc/"},
        {"ftp://geo.example.com", std::nullopt},
        {"geo.example.com", std::nullopt},
        {"http://", std::nullopt},
        {"http://geo.example.com/other/", std::nullopt},
        {"http://geo.example.com?x=1", std::nullopt},
        {"http://user@geo.example.com", std::nullopt},
        {"http://geo example.com", std::nullopt},
    };
    for (const Case& c : cases) {
        // EndpointUrl is static and needs no runtime, which is why Build comes only before the
        // real request below.
        EXPECT_EQ(IPGeolocationRequest::EndpointUrl(c.endpoint), c.url) << c.endpoint;
    }
    Build();
    const Outcome outcome = Ask("file:///etc/passwd");
    // A refused endpoint also ends through the error callback, so the caller needs no separate
    // check before asking.
    EXPECT_EQ(outcome.error,
              "the geolocation endpoint \"file:///etc/passwd\" is not scheme://host[:port]");
}

}  // namespace
}  // namespace framework::sdk::test
