// solvane-board run in process against a store of its own: its commands (the
// rules, countdowns, presets, sky and holidays it prints, the countdowns it adds
// and removes, the calendars it subscribes to on a loopback server), and the
// board as it prints it: text and JSON, the forecast against a loopback
// stand-in for the service, and the lines each status bar reads, with labels
// and places that break naive escaping.
#include <pango/pango.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/board_cli.h"
#include "cli/board_command.h"
#include "cli/status_line.h"
#include "core/test_helpers.h"
#include "core/util/display_text.h"
#include "core/weather/open_meteo.h"
#include "core/weather/open_meteo_reply.h"
#include "platform/calendar/subscriptions.h"
#include "support/loopback_http_server.h"
#include "support/temp_dir.h"

namespace solvane::cli {
namespace {

using testing::countdownOn;

// Every member `expected` names, at any depth, as in `actual`.
inline void expectHas(const nlohmann::json& actual, const char* expected) {
    const auto flat = nlohmann::json::parse(expected).flatten();
    for (const auto& [at, value] : flat.items()) {
        const nlohmann::json::json_pointer pointer(at);
        EXPECT_EQ(actual.contains(pointer) ? actual[pointer] : nlohmann::json("absent"), value)
            << at;
    }
}

class BoardFixture : public ::testing::Test {
  protected:
    explicit BoardFixture(const char* now = "2025-12-20T12:00:00-05:00")
        : env(*parseIso8601(now), newYork()) {
        env.store = store;
    }

    static Calendar newYork() { return *Calendar::make("America/New_York", "en_US"); }

    struct Outcome {
        int status;
        std::string out;
        std::string err;
        nlohmann::json json() const { return nlohmann::json::parse(out); }
    };

    Outcome run(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = cli::run(args, env, out, err);
        return {status, out.str(), err.str()};
    }

    // What a command that must succeed prints.
    std::string output(const std::vector<std::string>& args) {
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return outcome.out;
    }

    testing::TempDir dir;
    // Never the user's own store, even for commands that do not read it.
    SharedStore store{StorePaths{dir.path() / "suite.sqlite", dir.path() / "fallback.sqlite",
                                 dir.path() / "data"},
                      "en_US"};
    Environment env;
};

using BoardCli = BoardFixture;

TEST_F(BoardCli, RuleNamesTheLocalDayOrNull) {
    auto r = run(
        {"rule", R"({"nthWeekday":{"n":-1,"weekday":2,"month":5,"offset":-3}})", "--year", "2025"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"date\":\"2025-05-23\"}\n");

    // The solstice is at 20:50 UTC, already the 22nd in Tokyo.
    r = run({"rule", R"({"season":{"_0":3}})", "--year", "2026", "--tz", "Asia/Tokyo"});
    EXPECT_EQ(r.json()["date"], "2026-12-22");

    r = run({"rule", R"({"season":{"_0":5}})", "--year", "2025"});
    EXPECT_EQ(r.out, "{\"date\":null}\n");

    // A fixed date recurs only with --recurs.
    const std::string fixed = R"({"fixed":{"_0":788356800}})";  // 2025-12-25 12:00 UTC
    EXPECT_EQ(run({"rule", fixed, "--year", "2030"}).json()["date"], "2025-12-25");
    EXPECT_EQ(run({"rule", fixed, "--year", "2030", "--recurs"}).json()["date"], "2030-12-25");
}

TEST_F(BoardCli, CountdownReportsPhaseRowAndTexts) {
    const std::string christmas =
        R"({"label":"Christmas","start":{"fixed":{"_0":788356800}},"recurs":true,"symbol":"gift"})";
    auto r = run({"countdown", christmas, "--at", "2025-12-20T12:00:00-05:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    expectHas(r.json(), R"({"phase":"upcoming","start":"2025-12-25","end":null,
        "display":{"value":5,"unit":"days","caption":"Thu, Dec 25","progress":null,
                   "sortDate":"2025-12-25T05:00:00.000Z"},
        "summary":"Thu, Dec 25 · every year","startDescription":"Thu, Dec 25"})");

    // A happening span sorts at the distant past and carries progress.
    const std::string winter =
        R"({"label":"Winter","start":{"season":{"_0":3}},"end":{"season":{"_0":0}},"recurs":true})";
    expectHas(run({"countdown", winter, "--at", "2026-01-10T12:00:00-05:00"}).json(),
              R"({"phase":"active","start":"2025-12-21","end":"2026-03-20",
        "display":{"unit":"of 90 days","sortDate":"0000-12-30T00:00:00.000Z"},
        "startDescription":"December solstice"})");
    expectHas(run({"countdown", R"({"label":"Once","start":{"fixed":{"_0":0}}})"}).json(),
              R"({"phase":"finished","display":null,"summary":"Finished"})");
}

TEST_F(BoardCli, PresetsListTheCatalogueInRuleForms) {
    const auto j = nlohmann::json::parse(output({"presets"}));
    ASSERT_EQ(j.size(), 19u);
    // Fixed presets are local midnights of 2000 in the zone: -31604400 is
    // 2000-01-01 00:00 EST.
    expectHas(j, R"({"0":{"id":"summer-fridays","start":{"nthWeekday":{"n":-1}},
        "end":{"nthWeekday":{"month":9}},"during":"hide","starter":true},
        "1":{"starter":false},"9":{"start":{"fixed":{"_0":-31604400.0}}},
        "18":{"title":"Christmas"}})");
    EXPECT_FALSE(j[3].contains("end"));

    // Each zone's catalogue is the core's to test; here, --tz and --lat reach it.
    expectHas(run({"presets", "--tz", "Australia/Sydney", "--lat", "-33.9"}).json(),
              R"({"3":{"start":{"nthWeekday":{"month":10}}},
                  "8":{"id":"winter-solstice","title":"Summer solstice"}})");
}

TEST_F(BoardCli, SkyPrintsTheSnapshotInFieldOrder) {
    auto r = run({"sky", "--lat", "35.7", "--lon", "+139.7", "--at", "2024-03-20T23:00:00Z", "--tz",
                  "Asia/Tokyo"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = r.json();
    const auto ordered = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"sunrise", "sunset", "goldenStart", "blueStart",
                                              "blueEnd", "sunProgress", "goldenProgress",
                                              "moonFraction", "moonPhase", "moonRise", "moonSet",
                                              "nextFull", "nextNew", "phaseName"}));
    // The figures are sky_snapshot_test.cpp's; here, their forms.
    EXPECT_EQ(j["nextFull"], "2024-03-25T07:00:15.513Z");
    EXPECT_EQ(j["phaseName"], "Waxing gibbous");
    EXPECT_EQ(j["sunrise"].get<std::string>().substr(0, 10), "2024-03-20");  // Tokyo's 21st

    // Midnight sun: the absent times are null.
    r = run({"sky", "--lat", "80", "--lon", "0", "--at", "2024-06-21T12:00:00Z"});
    expectHas(r.json(), R"({"sunrise":null,"sunProgress":null,"goldenProgress":0.9})");
}

// Arguments split at '|'.
std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> out(1);
    for (const char c : line) {
        c == '|' ? void(out.emplace_back()) : out.back().push_back(c);
    }
    return out;
}

TEST_F(BoardCli, BadArgumentsExitWithStatusTwoAndOneLine) {
    const std::string season = R"({"season":{"_0":1}})";
    const std::string countdown = R"({"label":"x","start":)" + season + "}";
    const std::string cases[] = {
        "frobnicate", "rule", "rule|" + season, "rule|" + season + "|--year|twenty",
        "rule|" + season + "|--year|2025x", "rule|" + season + "|--year", "rule|{}|--year|2025",
        "rule|not json|--year|2025", "rule|" + season + "|--year|2025|--tz|Nowhere/Town",
        R"(countdown|{"start":)" + season + "}", "countdown|" + countdown + "|--at|yesterday",
        "countdown|" + countdown + "|--bogus", "presets|extra", "presets|--lat|-91", "sky|--lat|0",
        "sky|--lon|0", "sky|--lat|0|--lon|12e", "sky|--lat|nan|--lon|0", "sky|--lat|1e999|--lon|0",
        "sky|--lat|+-1|--lon|0", "sky|--lat||--lon|0", "sky|--lat|90.5|--lon|0",
        "sky|--lat|0|--lon|0|--at|noon", "sky|--lat|0|--lon|0|--tz|Nowhere/Town",
        "sky|--lat|0|--lon|0|extra",
        // The board itself, and the bars it writes for.
        "--lat|95|--lon|0", "--lat|40", "--lat|north|--lon|0", "--lon|nan|--lat|0",
        "--json|--waybar", "--tz|Nowhere/Town", "--at|soon", "--frobnicate", "--format|dzen",
        "--follow", "--format|plain|--json",
        // Countdowns from the command line.
        "add", "add|--label|x", "add|--label| \t|--date|2026-01-01",
        "add|--label|x|--date|2026-02-30", "add|--label|x|--date|2026-01-05|--end|2026-01-01",
        "add|--label|x|--rule|" + season + "|--end|2026-01-01",
        "add|--label|x|--date|2026-01-01|--rule|" + season,
        R"(add|--label|x|--rule|{"lunar":{"day":1}})",
        "add|--label|x|--date|2026-01-01|--symbol|../../etc/passwd",
        "add|--label|x|--date|2026-01-01|--tz|Nowhere/Town", "add|word|--label|x|--date|2026-01-01",
        "remove", "remove|not-an-id", "list|extra"};
    for (const std::string& line : cases) {
        const auto r = run(split(line));
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_TRUE(r.out.empty());
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// Countdowns added, listed and removed from the command line go through the
// store as the window's edits do; a label is taken as one line of text.
TEST_F(BoardCli, AddListAndRemoveCountdowns) {
    // A new store's starters keep the IDs the list shows.
    const std::string starter = output({"list"}).substr(0, 36);
    EXPECT_EQ(run({"remove", starter}).status, 0) << starter;
    const auto trip = run({"add", "--label", "Trip\x1b]52;c;cGF5\x07", "--date", "2026-01-02",
                           "--end", "2026-01-09", "--symbol", "airplane"});
    ASSERT_EQ(trip.status, 0) << trip.err;
    const std::string id = trip.out.substr(0, trip.out.find('\n'));
    ASSERT_TRUE(Uuid::parse(id).has_value()) << trip.out;
    ASSERT_EQ(run({"add", "--label", "Birthday", "--date", "1990-03-14", "--yearly"}).status, 0);
    ASSERT_EQ(run({"add", "--label", "Thanksgiving", "--rule",
                   R"({"nthWeekday":{"n":4,"weekday":5,"month":11,"offset":0}})"})
                  .status,
              0);
    std::map<std::string, std::string> next;
    for (const auto& c : run({"list", "--json"}).json()) {
        next[c["label"]] = c["next"].is_null() ? "" : c["next"].get<std::string>();
    }
    EXPECT_EQ(next["Trip ]52;c;cGF5"], "2026-01-02");
    EXPECT_EQ(next["Birthday"], "2026-03-14");
    EXPECT_EQ(next["Thanksgiving"], "2026-11-26");
    const std::string text = output({"list"});
    EXPECT_NE(text.find(id + "  2026-01-02  Trip"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);

    EXPECT_EQ(run({"remove", id}).status, 0);
    EXPECT_EQ(output({"list"}).find(id), std::string::npos);
    const auto again = run({"remove", id});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find(id), std::string::npos);
}

// From Saturday 20 December to Wednesday 7 January: 13 weekdays, less Christmas
// and New Year's Day in the US (the zone's), in Bavaria also 26 Dec and Epiphany.
TEST_F(BoardCli, WorkingDaysLeaveOutThePlacesHolidays) {
    ::setenv("SOLVANE_HOLIDAYS", SOLVANE_HOLIDAY_DATA, 1);
    Countdown c = countdownOn("Back to work", *newYork().date(2026, 1, 7, 12));
    c.unit = CountUnit::workdays;
    ASSERT_TRUE(store.saveCountdowns({c}));
    for (const auto& [place, count] : {std::pair{"", 11}, {"DE-BY", 9}}) {
        AppSettings settings = store.loadSettings();
        settings.holidayPlace = place;
        ASSERT_TRUE(store.saveSettings(settings));
        const auto row = run({"--json", "--offline"}).json()["countdowns"][0];
        EXPECT_EQ(row["value"], count) << place;
        EXPECT_EQ(row["unit"], "working days") << place;
    }
}

// A store that cannot be read or written fails every command that needs it,
// with one line and status 3: never a board of defaults.
TEST_F(BoardCli, AStoreThatCannotBeReadFailsWithStatusThree) {
    std::filesystem::create_directory(store.paths().suite);
    for (const std::string& line : std::vector<std::string>{
             "--offline", "--json|--offline", "--waybar|--offline", "list",
             "add|--label|x|--date|2026-01-01", "remove|" + Uuid::random().toString()}) {
        const auto r = run(split(line));
        EXPECT_EQ(r.status, kStoreFailedStatus) << line;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// A board of hundreds of countdowns lists the nearest fifty and counts the
// rest, in the terminal and in a bar's tooltip alike.
TEST_F(BoardCli, ALongListIsCutAtFiftyRows) {
    std::vector<Countdown> many;
    for (int i = 0; i < 120; ++i) {
        many.push_back(countdownOn("Day " + std::to_string(i), *newYork().date(2026, 1, 1 + i)));
    }
    ASSERT_TRUE(store.saveCountdowns(many));
    const std::string text = output({"--offline"});
    EXPECT_NE(text.find("Day 49 "), std::string::npos);
    EXPECT_EQ(text.find("Day 50 "), std::string::npos);
    EXPECT_NE(text.find("… and 70 more"), std::string::npos) << text;
    const auto bar = nlohmann::json::parse(output({"--waybar", "--offline"}));
    EXPECT_NE(bar["tooltip"].get<std::string>().find("… and 70 more"), std::string::npos);
}

// The country from the options, the locale or the zone, its year's days in
// date order, and a clear refusal of what it does not know.
class HolidaysCli : public BoardFixture {
  protected:
    HolidaysCli() { env.holidayFolder = SOLVANE_HOLIDAY_DATA; }
};

TEST_F(HolidaysCli, JsonInDateOrderWithTypes) {
    const auto list = nlohmann::json::parse(
        output({"holidays", "--country", "de-by", "--year", "2025", "--json"}));
    ASSERT_GE(list.size(), 12u);
    expectHas(list, R"({"0":{"date":"2025-01-01","id":"new-year","name":"New Year's Day",
                             "type":"public"},"1":{"id":"epiphany"}})");
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_LE(list[i - 1]["date"], list[i]["date"]);
    }
    const auto us =
        nlohmann::json::parse(output({"holidays", "--country", "US", "--year", "2021", "--json"}));
    expectHas(us.back(), R"j({"date":"2021-12-31","id":"new-year-observed",
                             "name":"New Year's Day (day off in lieu)","type":"public"})j");
}

TEST_F(HolidaysCli, CountryFromLocaleThenZoneAndNamesInTheLanguage) {
    env.calendar = *Calendar::make("Europe/Vienna", "de_AT");
    env.localeVariable = "de_AT.UTF-8";
    EXPECT_EQ(output({"holidays", "--year", "2025"}).substr(0, 40),
              "2025-01-01  Mittwoch  Neujahr\n2025-01-06");
    env.calendar = *Calendar::make("Europe/Zurich", "en_US");
    env.localeVariable = "C.UTF-8";
    EXPECT_NE(output({"holidays", "--year", "2025"}).find("Swiss National Day"), std::string::npos);
    env.now = *parseIso8601("2024-06-01T12:00:00Z");  // the year of now
    EXPECT_EQ(output({"holidays"}).substr(0, 10), "2024-01-01");
}

TEST_F(HolidaysCli, UnknownCountryRegionOrYearFails) {
    const std::pair<std::vector<std::string>, const char*> kCases[] = {
        {{"holidays", "--country", "XX"}, "\"XX\""},
        {{"holidays", "--country", "DE-XX"}, "DE-BY"},
        {{"holidays", "--country", "Germany"}, "country code"},
        {{"holidays", "--country", "DE", "--year", "2200"}, "1900 to 2199"},
        {{"holidays", "--year"}, "--year"},
        {{"holidays", "DE"}, "no arguments"},
    };
    for (const auto& [args, reason] : kCases) {
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 2) << args.back();
        EXPECT_NE(outcome.err.find(reason), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty());
    }
}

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
    expectHas(j, R"({"title":"Team","events":3})");
    EXPECT_EQ(j["url"], url("/team.ics"));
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
    Countdown c = countdownOn(std::move(label), *parseIso8601("2026-01-05T12:00:00Z"));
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
    ASSERT_TRUE(store.saveCountdowns(
        {countdown("Kick-off", id, "a"), countdown("Picked", std::nullopt, "b"),
         countdown("Other feed", other, "x"), countdown("Review", id, "b"),
         countdown("Mine", std::nullopt, std::nullopt)}));
    AppSettings settings = store.loadSettings();
    settings.feedCalendarIDs = {other, id};
    ASSERT_TRUE(store.saveSettings(settings));

    EXPECT_EQ(output({"unsubscribe", id}), "{\"removed\":\"" + id + "\",\"countdowns\":2}\n");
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

constexpr const char* kNow = "2025-12-20T12:00:00-05:00";

WeatherSnapshot sampleWeather(double lat, double lon) {
    WeatherSnapshot w;
    w.fetched = *parseIso8601(kNow);
    w.latitude = lat;
    w.longitude = lon;
    w.temperatureC = 5;
    w.feelsLikeC = 2;
    w.highC = 7;
    w.lowC = -1;
    w.condition = "Partly Cloudy";
    w.symbol = "cloud.sun";
    w.windKph = 16.09;
    w.windDirection = 300;
    w.cloudCover = 40;
    return w;
}

class BoardCommand : public BoardFixture {
  protected:
    BoardCommand() : BoardFixture(kNow) {
        env.weather.clock = [] { return *parseIso8601(kNow); };
        env.weather.openMeteo =
            [this](double lat, double lon,
                   const net::CancelToken&) -> Result<WeatherSnapshot, WeatherError> {
            ++weatherCalls;
            return sampleWeather(lat, lon);
        };
    }
    int weatherCalls = 0;
};

// Until a place is chosen the board is for the zone's city, on its clock;
// the JSON says where the place came from.
TEST_F(BoardCommand, AFirstBoardIsForTheZonesCityOnItsOwnClock) {
    const auto board = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--offline", "--json"});
        return run(args).json();
    };
    expectHas(board({"--tz", "Europe/Berlin", "--locale", "de_DE"}),
              R"({"place":"Berlin","location":{"source":"zone","latitude":52.5}})");
    expectHas(board({"--tz", "Etc/UTC"}),
              R"({"place":"New York","location":{"source":"default"}})");
    expectHas(board({"--tz", "Europe/Berlin", "--lat", "48.14", "--lon", "11.58"}),
              R"({"location":{"source":"override"}})");

    // Berlin's sun on Berlin's 24-hour clock.
    const auto text = run({"--offline", "--tz", "Europe/Berlin", "--locale", "de_DE"});
    EXPECT_NE(text.out.find("Berlin"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Sunrise 08:"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Sunset 15:"), std::string::npos) << text.out;

    ASSERT_TRUE(store.saveLocation({48.14, 11.58, "München"}));
    expectHas(board({"--tz", "Europe/Berlin"}),
              R"({"place":"München","location":{"source":"saved"}})");

    // Every field of the board, in its JSON form.
    const auto j = board({"--at", "2024-03-20T15:00:00Z"});
    expectHas(j, R"({"date":"2024-03-20T15:00:00.000Z","weather":null,"unit":"fahrenheit",
                     "sky":{"phaseName":"Waxing gibbous"}})");
    EXPECT_EQ(j["countdowns"].at(0)["id"].get<std::string>().size(), 36u);
    EXPECT_TRUE(j["countdowns"][0].contains("sortDate"));
    EXPECT_TRUE(j["sky"]["sunrise"].is_string());
}

TEST_F(BoardCommand, OfflineBoardShowsRowsSkyAndNoWeatherInColourOnlyOnATerminal) {
    const Outcome r{0, output({"--offline"}), {}};
    EXPECT_EQ(weatherCalls, 0);
    EXPECT_NE(r.out.find("Weather unavailable"), std::string::npos);
    EXPECT_NE(r.out.find("New York"), std::string::npos);
    EXPECT_NE(r.out.find("Winter solstice"), std::string::npos);
    EXPECT_NE(r.out.find("1 day"), std::string::npos);  // Dec 21 is tomorrow
    EXPECT_NE(r.out.find("Sunrise 7:"), std::string::npos);
    EXPECT_NE(r.out.find("% lit"), std::string::npos);
    EXPECT_EQ(r.out.find("\x1b["), std::string::npos);  // not a terminal: plain
    env.terminal = true;
    EXPECT_NE(run({"--offline"}).out.find("\x1b["), std::string::npos);
    env.noColor = true;
    EXPECT_EQ(run({"--offline"}).out.find("\x1b["), std::string::npos);
}

TEST_F(BoardCommand, FetchesThroughTheCacheAndShowsTheWeatherLine) {
    const std::string first = output({});
    EXPECT_NE(first.find("41° Partly Cloudy · Feels 36° · H 45° L 30° · Wind 10 mph NW"),
              std::string::npos)
        << first;
    run({});
    EXPECT_EQ(weatherCalls, 1);  // the second board reuses the fresh snapshot
    EXPECT_TRUE(store.loadWeather().has_value());
}

TEST_F(BoardCommand, OverridesNeverTouchTheStore) {
    expectHas(nlohmann::json::parse(output({"--lat", "35.68", "--lon", "139.69", "--place", "Tokyo",
                                            "--tz", "Asia/Tokyo", "--json"})),
              R"({"place":"Tokyo","weather":{"latitude":35.68}})");
    EXPECT_FALSE(store.loadWeather().has_value());
    EXPECT_FALSE(store.rawValue("location.v1").has_value());
    EXPECT_FALSE(store.rawValue("countdowns.v1").has_value());
}

TEST_F(BoardCommand, PolarDaysNameTheirLightAndNoHalfSpans) {
    for (const auto& [at, day] : {std::pair{"2027-06-21T23:30:00+02:00", "Day 24h"},
                                  std::pair{"2027-12-21T12:00:00+01:00", "Day 0m"}}) {
        const auto r = run(
            {"--offline", "--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo", "--at", at});
        EXPECT_NE(r.out.find(day), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("—–—"), std::string::npos) << r.out;
    }
}

using Json = nlohmann::json;

// A week from local midnight of 20 December 2026 in New York, as the service
// writes it: hour i is i / 2 °C, a chance of i % 100 percent, light rain.
std::string standInReply() {
    return testing::openMeteoForecastReply(
        "America/New_York", -18000, "2026-12-20", 168, 7,
        [](int i) {
            return testing::ReplyHour{i / 2.0, 61, i % 100, i % 24 >= 7 && i % 24 < 17};
        },
        [](int d) {
            return testing::ReplyDay{3, 4.0 + d, -2.0 - d,
                                     d == 3 ? json_forms::Json(nullptr) : json_forms::Json(d * 10)};
        });
}

class ForecastCommand : public BoardFixture {
  protected:
    ForecastCommand() : BoardFixture("2026-12-20T05:20:00-05:00") {
        env.forecast.clock = [this] { return env.now; };
        env.forecast.openMeteo = [this](double lat, double lon, const net::CancelToken& cancel) {
            return fetchOpenMeteoForecast(server.url(), lat, lon, env.forecast.clock, cancel);
        };
    }

    testing::LoopbackHttpServer server{[this](const testing::HttpTestRequest& request) {
        testing::HttpTestReply reply;
        reply.body = request.path() == "/v1/forecast" ? standInReply() : "{}";
        if (withExtras && request.path() == "/v1/forecast") {
            Json j = Json::parse(reply.body);
            j["hourly"]["apparent_temperature"] = Json(168, -3.0);
            j["hourly"]["wind_speed_10m"] = Json(168, 18.0);
            j["hourly"]["wind_direction_10m"] = Json(168, 225);
            j["hourly"]["wind_gusts_10m"] = Json(168, 41.0);
            j["hourly"]["precipitation"] = Json(168, 0.44);
            reply.body = j.dump();
        }
        return reply;
    }};
    bool withExtras = false;
};

TEST_F(ForecastCommand, JsonHasTheNextDayOfHoursAndTheWeekFromTheStandIn) {
    const Json j = Json::parse(output({"forecast", "--json"}));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_NE(server.requests().front().query().find("forecast_days=7"), std::string::npos);
    ASSERT_EQ(j["hourly"].size(), 24u);
    ASSERT_EQ(j["daily"].size(), 7u);
    // The hour under way is 5 AM: the stand-in's sixth hour. Day 3 gave no chance.
    expectHas(j, R"({"hourly":{"0":{"time":"2026-12-20T10:00:00.000Z","temperatureC":2.5,
        "precipitationChance":5.0,"condition":"Rain","symbol":"cloud.rain"},
        "23":{"time":"2026-12-21T09:00:00.000Z"}},
        "daily":{"0":{"date":"2026-12-20"},"6":{"highC":10.0,"lowC":-8.0},
                 "3":{"precipitationChance":null}},
        "source":"openMeteo","fetched":"2026-12-20T10:20:00.000Z","place":"New York"})");

    // Within the hour the cache answers; the text is the same forecast.
    env.now = env.now + 59 * 60;
    const std::string text = output({"forecast"});
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_NE(text.find("NEXT HOURS"), std::string::npos) << text;
    EXPECT_NE(text.find("  Today  39° / 28°  Cloudy\n  Mon    41° / 27°  Cloudy  10% chance"),
              std::string::npos)
        << text;
    env.now = env.now + 2 * 60;
    output({"forecast", "--json"});
    EXPECT_EQ(server.requestCount(), 2u) << "over an hour old: asked again";
}

TEST_F(ForecastCommand, OfflineReadsOnlyTheCacheAndTheBarAddsTodaysChance) {
    Json j = Json::parse(output({"forecast", "--json", "--offline"}));
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(j["hourly"].empty());
    EXPECT_EQ(j["unavailable"], "notStored");
    EXPECT_NE(output({"forecast", "--offline"}).find("Forecast unavailable"), std::string::npos);
    const auto tooltip = [&] {
        return Json::parse(output({"--offline", "--format", "waybar"}))["tooltip"]
            .get<std::string>();
    };
    EXPECT_EQ(tooltip().find("Chance of precipitation"), std::string::npos);

    output({"forecast", "--json"});
    // Until midnight the highest chance is the 11 PM hour's, 23 percent.
    EXPECT_NE(tooltip().find("Chance of precipitation for the rest of today: 23%"),
              std::string::npos)
        << tooltip();
    EXPECT_EQ(server.requestCount(), 1u) << "the bar never asks for a forecast";
    j = Json::parse(output({"forecast", "--json", "--offline"}));
    EXPECT_EQ(j["hourly"].size(), 24u);
}

// What does not fit beside the rest goes on a line of its own rather than
// being cut off; the JSON carries the figures, and why there is no forecast.
TEST_F(ForecastCommand, FeelsLikeWindAndRainAreShownWholeAndAbsenceIsExplained) {
    withExtras = true;
    const std::string text = output({"forecast"});
    EXPECT_NE(text.find("  Now    37°  Rain\n         feels 27° · 11 mph SW, gusts 25 "
                        "mph · 0.02 in\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("\u2026"), std::string::npos) << text;
    // The days' wind was not asked of the stand-in.
    expectHas(Json::parse(output({"forecast", "--json"})),
              R"({"hourly":{"0":{"gustKph":41.0,"precipitationMm":0.44}},
                  "daily":{"0":{"windKph":null}},"zone":"America/New_York","unavailable":null})");

    // Two hours on it is still shown, and says when it was made.
    env.now = env.now + 2 * 3600;
    EXPECT_NE(output({"forecast", "--offline"}).find("Updated 5:20\u202fAM\n"), std::string::npos);
    env.now = env.now + 5 * 86400;
    EXPECT_EQ(Json::parse(output({"forecast", "--json", "--offline"}))["unavailable"], "expired");
}

constexpr const char* kAwkward = "Mum & Dad's \"50%\" <b>Zoë</b>";
constexpr const char* kPlace = "Tom & Jerry <b>";

// Whether Pango, as waybar does, accepts `markup`; its complaint otherwise.
std::string pangoComplaint(const std::string& markup) {
    GError* error = nullptr;
    if (pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, &error)) {
        return "";
    }
    std::string what = error != nullptr ? error->message : "rejected";
    g_clear_error(&error);
    return what;
}

// The text Pango shows for `markup`.
std::string pangoText(const std::string& markup) {
    char* plain = nullptr;
    pango_parse_markup(markup.c_str(), -1, 0, nullptr, &plain, nullptr, nullptr);
    std::string text = plain != nullptr ? plain : "";
    g_free(plain);
    return text;
}

class StatusLines : public BoardFixture {
  protected:
    StatusLines() : BoardFixture("2026-12-21T10:00:00-05:00") {}

    Countdown on(std::string label, int month, int day, std::optional<int> endDay = {}) const {
        Countdown c = countdownOn(std::move(label), *newYork().date(2026, month, day));
        if (endDay) {
            c.end = DateRule::fixed(*newYork().date(2026, month, *endDay));
        }
        return c;
    }

    // What the bar gets for the stored countdowns at an awkward place.
    std::string bar(std::vector<std::string> args) {
        args.insert(args.begin(), {"--offline", "--place", kPlace});
        return output(args);
    }
};

TEST_F(StatusLines, WaybarMarkupClassesAndPercentageFollowTheDay) {
    ASSERT_TRUE(store.saveCountdowns({on(kAwkward, 12, 25)}));
    const std::string line = bar({"--waybar"});
    ASSERT_EQ(line.find('\n'), line.size() - 1);  // one update, one line
    const auto j = nlohmann::json::parse(line);
    const std::string tooltip = j["tooltip"];
    EXPECT_EQ(pangoComplaint(tooltip), "") << tooltip;
    EXPECT_EQ(tooltip.rfind("<tt>", 0), 0u);  // aligned columns need a fixed-width face
    EXPECT_NE(tooltip.find("Tom &amp; Jerry &lt;b&gt;"), std::string::npos);

    EXPECT_EQ(j["class"], nlohmann::json::array({"solvane", "no-weather"}));
    EXPECT_FALSE(j.contains("percentage"));  // nothing is happening

    // A span on its sixth of ten days, and a one-day countdown due today.
    ASSERT_TRUE(store.saveCountdowns({on("Advent week", 12, 16, 25), on("Solstice", 12, 21)}));
    const auto now = nlohmann::json::parse(bar({"--format", "waybar"}));
    EXPECT_EQ(now["class"], nlohmann::json::array({"solvane", "no-weather", "today"}));
    EXPECT_EQ(now["percentage"], 60);

    const auto rs = nlohmann::json::parse(bar({"--format", "i3status-rs"}));
    expectHas(rs, R"({"state":"Good","text":"Advent week 6 of 10 days",
                      "short_text":"Advent week 6 of 10 days"})");
    EXPECT_FALSE(rs["icon"].get<std::string>().empty());
}

// The whole texts are the hostile-label table's; a short text is cut before
// it is escaped, never inside an entity.
TEST_F(StatusLines, EveryBarGetsItsOwnEscaping) {
    ASSERT_TRUE(store.saveCountdowns({on(std::string(kAwkward) + "\nsecond line", 12, 21)}));
    const std::string label = std::string(kAwkward) + " second line 0 days";
    const auto rs = nlohmann::json::parse(bar({"--format", "i3status-rs"}));
    EXPECT_EQ(rs["short_text"], "Mum &amp; Dad&apos;s &quot;5… 0 days");
    EXPECT_EQ(bar({"--format", "i3blocks"}), label + "\nMum & Dad's \"5… 0 days\n#F0B25A\n");
}

TEST_F(StatusLines, HostileLabelsStayTextInEveryBar) {
    struct Label {
        std::string stored;
        std::string shown;  // as every bar shows it, on one line
    };
    const Label labels[] = {
        {"Party %{A1:touch /tmp/x:}click me%{A}", "Party %{A1:touch /tmp/x:}click me%{A}"},
        {"%{F#f00}red%{F-}", "%{F#f00}red%{F-}"},
        {"Sale 100%", "Sale 100%"},  // a lone % is a percent sign to polybar
        {kAwkward, kAwkward},
        {"a\u2028b\u2029c\u0085d\te\x1b[2J", "a b c d e [2J"},
        {"\u202Eexe.txt\u202C \u2066x\u2069", "exe.txt x"},
        {"春節の休みと家族旅行", "春節の休みと家族旅行"},
    };
    const std::vector<std::string> separators = {"\u2028", "\u2029", "\u0085", "\t",    "\x1b",
                                                 "\u202E", "\u202C", "\u2066", "\u2069"};
    for (const Label& l : labels) {
        SCOPED_TRACE(l.shown);
        ASSERT_TRUE(store.saveCountdowns({on(l.stored, 12, 21), on("Later", 12, 28)}));
        for (const BarFormat format : allCases<BarFormat>()) {
            SCOPED_TRACE(std::string(toString(format)));
            const std::string out = bar({"--format", std::string(toString(format))});
            for (const std::string& s : separators) {
                EXPECT_EQ(out.find(s), std::string::npos) << out;
            }
            std::string text;
            switch (format) {
                case BarFormat::waybar: {
                    const auto j = nlohmann::json::parse(out);
                    EXPECT_EQ(pangoComplaint(j["text"]), "");
                    EXPECT_EQ(pangoComplaint(j["tooltip"]), "");
                    text = pangoText(j["text"]);
                    break;
                }
                case BarFormat::i3statusRs: {
                    const auto j = nlohmann::json::parse(out);
                    EXPECT_EQ(pangoComplaint(j["short_text"]), "");
                    text = pangoText(j["text"]);
                    break;
                }
                case BarFormat::polybar: {
                    // Polybar opens a tag at every "%{": only the colour's may be left.
                    const std::string open = "%{F#F0B25A}", close = "%{F-}\n";
                    ASSERT_TRUE(out.starts_with(open) && out.ends_with(close)) << out;
                    text = out.substr(open.size(), out.size() - open.size() - close.size());
                    EXPECT_EQ(text.find("%{"), std::string::npos) << out;
                    for (std::size_t j; (j = text.find("\u2060")) != std::string::npos;) {
                        text.erase(j, std::string("\u2060").size());  // the word joiner
                    }
                    break;
                }
                case BarFormat::i3blocks:
                    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
                    text = out.substr(0, out.find('\n'));
                    break;
                case BarFormat::plain:
                    ASSERT_EQ(out.find('\n'), out.size() - 1) << out;
                    text = out.substr(0, out.size() - 1);
                    break;
            }
            EXPECT_EQ(text, l.shown + " 0 days");
        }
    }
}

TEST_F(StatusLines, WideCharactersKeepTheShortTextAndTheTooltipColumns) {
    ASSERT_TRUE(store.saveCountdowns({on("春節の休みと家族旅行", 12, 21), on("Hanukkah", 12, 25)}));
    const auto rs = nlohmann::json::parse(bar({"--format", "i3status-rs"}));
    EXPECT_EQ(rs["short_text"], "春節の休みと家… 0 days");

    const std::string tooltip = pangoText(nlohmann::json::parse(bar({"--waybar"}))["tooltip"]);
    // The counts of both rows start in the same column.
    std::vector<std::size_t> starts;
    for (const char* count : {"0 days", "4 days"}) {
        const auto at = tooltip.find(count);
        ASSERT_NE(at, std::string::npos) << tooltip;
        const auto lineStart = tooltip.rfind('\n', at) + 1;
        starts.push_back(displayWidth(tooltip.substr(lineStart, at - lineStart)));
    }
    EXPECT_EQ(starts[0], starts[1]) << tooltip;
}

}  // namespace
}  // namespace solvane::cli
