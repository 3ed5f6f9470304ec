// solvane-board subscribe and unsubscribe, in process, against a loopback
// calendar server, with the XDG folders and the shared store in a temporary
// folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/board_fixture.h"
#include "core/test_helpers.h"
#include "platform/calendar/subscriptions.h"
#include "support/loopback_http_server.h"

namespace solvane::cli {
namespace {

namespace fs = std::filesystem;
using solvane::testing::HttpTestReply;
using solvane::testing::HttpTestRequest;
using solvane::testing::LoopbackHttpServer;

constexpr const char* kTeam =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Team\r\n"
    "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Kick-off\r\nDTSTART;VALUE=DATE:20260105\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:Review\r\nDTSTART;VALUE=DATE:20260112\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:c\r\nSUMMARY:Retro\r\nDTSTART;VALUE=DATE:20260119\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

class SubscriptionCli : public BoardFixture {
  protected:
    std::string url(const std::string& path) const { return server.url() + path; }

    testing::ScopedEnv config{"XDG_CONFIG_HOME", (dir.path() / "config").c_str()};
    testing::ScopedEnv data{"XDG_DATA_HOME", (dir.path() / "data").c_str()};
    LoopbackHttpServer server{[](const HttpTestRequest& request) {
        HttpTestReply reply;
        reply.headers = {{"Content-Type", "text/calendar"}};
        if (request.path() == "/broken.ics") {
            reply.status = 500;
            reply.body = "<html>Internal Server Error</html>";
        } else {
            reply.body = kTeam;
        }
        return reply;
    }};
};

TEST_F(SubscriptionCli, SubscribeFetchesAndPrintsTheCalendar) {
    auto r = run({"subscribe", url("/team.ics")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = r.json();
    EXPECT_EQ(j["title"], "Team");
    EXPECT_EQ(j["url"], url("/team.ics"));
    EXPECT_EQ(j["events"], 3);
    const std::string id = j["id"];
    EXPECT_TRUE(platform::isSubscriptionId(id)) << id;
    // In the user's own folders, as XDG names them.
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "config/solvane/subscriptions.json"));
    EXPECT_TRUE(
        fs::is_regular_file(dir.path() / "data/solvane/subscriptions" / (id.substr(4) + ".ics")));

    // The name given wins; a password in the address is never printed.
    const std::string port = server.url().substr(server.url().rfind(':'));
    r = run({"subscribe", "http://alice:s3cret@127.0.0.1" + port + "/private.ics", "--name",
             "Private"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["title"], "Private");
    EXPECT_EQ(r.json()["url"], "http://127.0.0.1" + port + "/private.ics");
    EXPECT_EQ(r.out.find("s3cret"), std::string::npos);
    EXPECT_EQ(platform::SubscriptionStore::standard().list().size(), 2u);
}

TEST_F(SubscriptionCli, FailuresExitOneAndBadArgumentsTwoWithOneLine) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"subscribe"}, 2},
        {{"subscribe", "--name", "Work"}, 2},
        {{"subscribe", url("/team.ics"), "--name"}, 2},
        {{"subscribe", url("/team.ics"), "--colour", "red"}, 2},
        {{"subscribe", url("/team.ics"), url("/other.ics")}, 2},
        {{"subscribe", "ftp://example.org/team.ics"}, 2},
        {{"subscribe", "team.ics"}, 2},
        {{"subscribe", url("/broken.ics")}, 1},
        {{"unsubscribe"}, 2},
        {{"unsubscribe", "sub:0123456789abcdef", "extra"}, 2},
        {{"unsubscribe", "sub:0123456789abcdef"}, 1},
        {{"unsubscribe", "../../etc/passwd"}, 1},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, c.status) << ::testing::PrintToString(c.args);
        EXPECT_TRUE(r.out.empty());
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_EQ(run({"subscribe", url("/broken.ics")}).err,
              "solvane-board: could not subscribe: the server answered HTTP 500\n");
    EXPECT_TRUE(platform::SubscriptionStore::standard().list().empty());
}

Countdown countdown(std::string label, std::optional<std::string> feed,
                    std::optional<std::string> event) {
    Countdown c;
    c.id = Uuid::random();
    c.label = std::move(label);
    c.start = DateRule::fixed(*parseIso8601("2026-01-05T12:00:00Z"));
    c.feedCalendarID = std::move(feed);
    c.eventID = std::move(event);
    return c;
}

// The subscription's feed countdowns go with it; another feed's, the ones
// the user picked from its events and the user's own stay.
TEST_F(SubscriptionCli, UnsubscribeRemovesTheCalendarAndItsFeedCountdownsOnly) {
    const auto subscribed = run({"subscribe", url("/team.ics")});
    ASSERT_EQ(subscribed.status, 0) << subscribed.err;
    const std::string id = subscribed.json()["id"];
    const std::string other = "vdir:00000000000000ff";
    ASSERT_TRUE(store.saveCountdowns({
        countdown("Kick-off", id, "a"),
        countdown("Picked", std::nullopt, "b"),
        countdown("Other feed", other, "x"),
        countdown("Review", id, "b"),
        countdown("Mine", std::nullopt, std::nullopt),
    }));
    AppSettings settings = store.loadSettings();
    settings.feedCalendarIDs = {other, id};
    ASSERT_TRUE(store.saveSettings(settings));

    const auto r = run({"unsubscribe", id});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"removed\":\"" + id + "\",\"countdowns\":2}\n");
    std::vector<std::string> left;
    for (const Countdown& c : store.loadCountdowns(newYork(), Instant{})) {
        left.push_back(c.label);
    }
    EXPECT_EQ(left, (std::vector<std::string>{"Picked", "Other feed", "Mine"}));
    EXPECT_EQ(store.loadSettings().feedCalendarIDs, std::vector<std::string>{other});
    EXPECT_TRUE(platform::SubscriptionStore::standard().list().empty());
    EXPECT_FALSE(fs::exists(dir.path() / "data/solvane/subscriptions" / (id.substr(4) + ".ics")));

    const auto again = run({"unsubscribe", id});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "solvane-board: no subscription " + id + "\n");
}

}  // namespace
}  // namespace solvane::cli
