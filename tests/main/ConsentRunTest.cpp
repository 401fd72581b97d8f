// Plays the shipped application through the depot executable against a local privacy-law
// endpoint and collector: the GDPR popup asked by the endpoint and answered by scripted taps,
// the consent file, the outside services' records and what reaches the collector.

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FileIO.h"
#include "engine/format/SerializableConsentData.h"
#include "tests/main/GameRunFixture.h"
#include "tests/support/LocalServer.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

// The module whose consent each outside service's records need.
const std::map<std::string, std::string> ModuleOf = {{"FacebookAnalytics", "Analytics"},
                                                     {"Tenjin", "Acquisition"}};

class ConsentRunTest : public testing::GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        ASSERT_TRUE(server.IsValid());
    }

    int Start(const std::string& name, const std::string& more = "") {
        return Run(name, "--seconds 4 --geolocation-url " + server.Url("") +
                             " --analytics-collector " + server.Url("/collect") + " " + more);
    }
    fs::path Script(const std::string& lines) const {
        const fs::path file = folder / "taps.jsonl";
        std::ofstream(file) << lines;
        return file;
    }
    std::vector<Json> Outbox() const {
        std::vector<Json> lines;
        std::ifstream in(folder / "data/sdk-outbox.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }
    // Checks the promise on one start's trace: no service call before its module's consent
    // came true, so none at all for a module whose consent stays false (a withdrawal later in
    // the run may still tell the service to opt out). Returns the calls of that start.
    size_t ExpectNoCallBeforeConsent(const std::string& run) const {
        std::set<std::string> granted;
        size_t calls = 0;
        for (const Json& event : Events(run)) {
            if (event["event"] == "consent-module") {
                if (event["consent"].get<bool>()) {
                    granted.insert(event["module"].get<std::string>());
                }
            } else if (event["event"] == "sdk-call") {
                ++calls;
                const std::string service = event["service"];
                EXPECT_TRUE(granted.contains(ModuleOf.at(service)))
                    << run << ": " << service << " " << event["call"] << " without consent";
            }
        }
        return calls;
    }
    std::vector<std::string> Names(const std::string& run, const std::string& event) const {
        std::vector<std::string> names;
        for (const Json& line : Events(run)) {
            if (line["event"] == event) {
                names.push_back(line.contains("popup") ? line["popup"].get<std::string>()
                                                       : line.dump());
            }
        }
        return names;
    }

    depot::testing::LocalServer server;
};

TEST_F(ConsentRunTest, TheServicesStaySilentUntilTheirConsentAcrossFirstConsentedAndOptedOutStarts) {
    server.Answer("/iploc/", 200, R"({"law": "GDPR"})");

    // A first start without an answer to the popup: nothing reaches any service.
    ASSERT_EQ(Start("unanswered"), 0) << Read(folder / "unanswered.err");
    EXPECT_EQ(Names("unanswered", "consent-popup"), (std::vector<std::string>{"GDPRConsentPopup"}));
    EXPECT_EQ(ExpectNoCallBeforeConsent("unanswered"), 0u);
    EXPECT_TRUE(Outbox().empty());
    EXPECT_EQ(Json::parse(Read(State("unanswered")))["consent"]["status"], "UNKNOWN");

    // The next start shows the popup again (the law is stored, the consent is not), and the
    // player answers it.
    const fs::path taps = Script(
        R"({"t": 2.0, "type": "tap-ui", "window": "GDPRConsentPopup", "field": "confirmSlider"}
{"t": 2.2, "type": "tap-ui", "window": "GDPRConsentPopup", "field": "consentSlider"}
{"t": 2.4, "type": "tap-ui", "window": "GDPRConsentPopup", "field": "validateBtn"}
)");
    ASSERT_EQ(Start("first", "--input " + taps.string()), 0) << Read(folder / "first.err");
    EXPECT_EQ(Names("first", "consent-popup"), (std::vector<std::string>{"GDPRConsentPopup"}));
    EXPECT_EQ(ExpectNoCallBeforeConsent("first"), 7u);
    const Json first = Json::parse(Read(State("first")));
    EXPECT_EQ(first["consent"],
              (Json{{"law", "GDPR"},
                    {"status", "OPTIN"},
                    {"modules",
                     {{"Analytics", true}, {"AdsMediationModule", true}, {"Acquisition", true}}}}));
    // The game went on behind the popup.
    EXPECT_EQ(first["windows"]["MoneyCounter"], "MoneyCounterUIView");
    const std::vector<Json> consented = Outbox();
    ASSERT_EQ(consented.size(), 7u);

    // A start after consent: no popup, no question, the stored consent starts the services.
    ASSERT_EQ(Start("again"), 0) << Read(folder / "again.err");
    EXPECT_TRUE(Names("again", "consent-popup").empty());
    EXPECT_EQ(ExpectNoCallBeforeConsent("again"), 7u);
    EXPECT_EQ(server.Requests("/iploc/"), 1);

    // A start after opting out of analytics and attribution: neither hears anything.
    engine::format::SerializableConsentData optOut{
        "GDPR", "OPTOUT", {"Analytics", "AdsMediationModule", "Acquisition"}, {false, true, false}};
    std::string error;
    ASSERT_TRUE(engine::core::WriteFileAtomically(
        (folder / "data/.ZorvSDK/user_consent.save").string(), optOut.ToBytes(), error));
    const size_t before = Outbox().size();
    ASSERT_EQ(Start("optedOut"), 0) << Read(folder / "optedOut.err");
    EXPECT_EQ(ExpectNoCallBeforeConsent("optedOut"), 0u);
    EXPECT_EQ(Outbox().size(), before);

    // Every record reached the collector as the outbox has it, and no other (the posts run side
    // by side, so they may come in another order).
    std::multiset<std::string> recorded;
    for (const Json& line : Outbox()) {
        recorded.insert(line.dump());
    }
    const auto posts = server.Posts(recorded.size());
    std::multiset<std::string> posted;
    for (const auto& post : posts) {
        posted.insert(Json::parse(post.body).dump());
        EXPECT_EQ(post.contentType, "application/json");
    }
    EXPECT_EQ(posted, recorded);
    // The attribution key is in no record.
    for (const auto& post : posts) {
        EXPECT_EQ(post.body.find("DEPOTDEVELOPMENTTENJINKEY"), std::string::npos);
    }
}

TEST_F(ConsentRunTest, AnEndpointThatAnswersGarbageOrNothingLeavesTheGamePlayableAndConsentLess) {
    for (const bool silent : {false, true}) {
        const std::string run = silent ? "silent" : "garbage";
        if (silent) {
            server.Silence("/iploc/");
        } else {
            server.Answer("/iploc/", 200, "<html>not the law</html>");
        }
        ASSERT_EQ(Start(run), 0) << Read(folder / (run + ".err"));
        const Json state = Json::parse(Read(State(run)));
        EXPECT_EQ(state["consent"]["law"], "") << run;
        EXPECT_EQ(state["consent"]["status"], "UNKNOWN") << run;
        EXPECT_EQ(state["windows"]["MoneyCounter"], "MoneyCounterUIView") << run;
        EXPECT_EQ(state["money"], 2000.0) << run;
        EXPECT_TRUE(Names(run, "consent-popup").empty()) << run;
        EXPECT_EQ(ExpectNoCallBeforeConsent(run), 0u) << run;
    }
    EXPECT_TRUE(Outbox().empty());
    EXPECT_TRUE(server.Posts().empty());
}

}  // namespace
}  // namespace depot
