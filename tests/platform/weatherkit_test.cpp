#include "platform/weatherkit/weatherkit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "core/model/json_forms.h"
#include "core/test_helpers.h"
#include "core/time/date_text.h"
#include "platform/jwt_check.h"
#include "platform/weather_services.h"
#include "platform/weatherkit/conditions.h"
#include "support/loopback_http_server.h"
#include "support/temp_dir.h"

namespace solvane::platform {
namespace {

namespace fs = std::filesystem;
using solvane::testing::HttpTestReply;
using solvane::testing::HttpTestRequest;
using solvane::testing::Key;
using solvane::testing::LoopbackHttpServer;
using solvane::testing::ScopedEnv;
using solvane::testing::TempDir;

constexpr Instant kTokenTime = Instant::fromUnix(1710946841.75);
constexpr Instant kDecodedTime = Instant::fromUnix(1710946843.5);
constexpr const char* kWeatherPath = "/api/v1/weather/en/40.713/-74.006";
constexpr const char* kWeatherQuery =
    "dataSets=currentWeather,forecastDaily&timezone=America%2FNew_York";
constexpr const char* kForecastQuery =
    "dataSets=forecastHourly,forecastDaily&timezone=America%2FNew_York";

std::string fixture(const std::string& name, const std::string& folder = "weatherkit") {
    std::ifstream in(std::string(SOLVANE_TEST_DATA_DIR) + "/" + folder + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A developer account on disk: a fresh P-256 key and the credentials file
// that names it relative to itself.
struct Account {
    TempDir dir;
    Key key = solvane::testing::generateKey("P-256");
    fs::path file = dir.path() / "weatherkit.json";

    Account() {
        writeFile(dir.path() / "AuthKey_KEY123.p8", solvane::testing::privateKeyPem(key.get()));
        writeFile(file, R"({"teamID":"TEAM123456","serviceID":"com.example.solvane",)"
                        R"("keyID":"KEY123","keyFile":"AuthKey_KEY123.p8","note":"ignored"})");
    }
    WeatherKitCredentials credentials() const { return *loadWeatherKitCredentialsFrom(file); }
};

// WeatherKit on the loopback: every bearer token is checked with `verifyKey`
// against the account's strings, and the request line against the place asked
// for, then replies play in order (the last one repeats).
class FakeWeatherKit {
  public:
    FakeWeatherKit(EVP_PKEY* verifyKey, std::vector<HttpTestReply> replies)
        : verifyKey_(verifyKey), replies_(std::move(replies)) {}

    std::string problems() const {
        std::lock_guard lock(mutex_);
        return problems_;
    }

  private:
    HttpTestReply handle(const HttpTestRequest& request) {
        std::lock_guard lock(mutex_);
        const bool attribution = request.path() == "/attribution/en";
        const bool weather = request.query() == kWeatherQuery || request.query() == kForecastQuery;
        if (!attribution && (request.path() != kWeatherPath || !weather)) {
            problems_ += "target " + request.target + "; ";
            return {404, "{}"};
        }
        const auto auth = request.headers.find("authorization");
        if (auth != request.headers.end() || !attribution) {
            const std::string value = auth == request.headers.end() ? "" : auth->second;
            const std::string why =
                value.rfind("Bearer ", 0) != 0
                    ? "no bearer token"
                    : solvane::testing::tokenProblem(value.substr(7), verifyKey_, expected_);
            if (!why.empty()) {
                problems_ += why + "; ";
                return {401, fixture("error_401.json")};
            }
        }
        return replies_[std::min(served_++, replies_.size() - 1)];
    }

    const solvane::testing::TokenExpectation expected_{"KEY123", "TEAM123456",
                                                       "com.example.solvane", 1710946841};
    EVP_PKEY* verifyKey_;
    std::vector<HttpTestReply> replies_;
    std::size_t served_ = 0;
    mutable std::mutex mutex_;
    std::string problems_;

  public:
    // Last, so that it starts after and stops before everything it reads.
    LoopbackHttpServer server{[this](const HttpTestRequest& r) { return handle(r); }};
};

// The first reading signs the token, every later one stamps the snapshot.
WeatherKitConfig configFor(const std::string& endpoint, const Account& account) {
    WeatherKitConfig config;
    config.endpoint = endpoint;
    config.timezone = "America/New_York";
    auto readings = std::make_shared<int>(0);
    config.clock = [readings] { return (*readings)++ == 0 ? kTokenTime : kDecodedTime; };
    config.credentials = [file = account.file] { return loadWeatherKitCredentialsFrom(file); };
    config.timeoutSeconds = 5;
    return config;
}

template <class T>
std::string printable(const Result<T, WeatherError>& r) {
    return r.ok() ? "ok" : r.error().printable();
}

// A relative key file beside the credentials is read by every fetch below,
// whose tokens carry the four strings; an absolute one is kept as given.
TEST(WeatherKitCredentials, AnAbsoluteKeyFileIsKeptAnythingElseIsInvalidNoFileIsMissing) {
    const auto absolute = parseWeatherKitCredentials(
        R"({"teamID":"T","serviceID":"S","keyID":"K","keyFile":"/keys/a.p8"})", "/elsewhere");
    ASSERT_TRUE(absolute.ok());
    EXPECT_EQ(*absolute, (WeatherKitCredentials{"T", "S", "K", "/keys/a.p8"}));
    const std::string bad[] = {
        "",
        "[]",
        "not json",
        R"({"teamID":"T","serviceID":"S","keyID":"K"})",
        R"({"teamID":"","serviceID":"S","keyID":"K","keyFile":"k.p8"})",
        R"({"teamID":7,"serviceID":"S","keyID":"K","keyFile":"k.p8"})",
        R"({"teamID":"T T","serviceID":"S","keyID":"K","keyFile":"k.p8"})",
        R"({"teamID":"T","serviceID":"S","keyID":"K","keyFile":"k\n.p8"})",
        R"({"teamID":"T","serviceID":"S","keyID":"K","keyFile":null})",
        "{\"teamID\":\"T\xff\",\"serviceID\":\"S\",\"keyID\":\"K\",\"keyFile\":\"k\"}"};
    const TempDir dir;
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        writeFile(dir.path() / "c.json", text);
        const auto r = loadWeatherKitCredentialsFrom(dir.path() / "c.json");
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().printable(), "WeatherKitError.invalidCredentials");
    }
    writeFile(dir.path() / "huge.json", std::string(64 * 1024 + 1, ' '));
    EXPECT_FALSE(loadWeatherKitCredentialsFrom(dir.path() / "huge.json").ok());
    EXPECT_EQ(loadWeatherKitCredentialsFrom(dir.path()).error().printable(),
              "WeatherKitError.invalidCredentials");
    EXPECT_EQ(loadWeatherKitCredentialsFrom(dir.path() / "absent.json").error().printable(),
              "WeatherKitError.missingCredentials");
}

TEST(WeatherKitCredentials, ComeFromTheVariableElseTheXdgConfigFolder) {
    const Account account;
    const TempDir config;
    fs::create_directories(config.path() / "solvane");
    fs::copy_file(account.file, config.path() / "solvane" / "weatherkit.json");
    const std::string configPath = config.path().string();
    const std::string home = account.dir.path().string();  // no .config inside
    const std::string absent = (config.path() / "absent.json").string();
    const struct {
        const char *explicitPath, *xdg, *home;
        bool found;
    } cases[] = {
        {account.file.c_str(), "/nowhere", home.c_str(), true},
        {"", configPath.c_str(), home.c_str(), true},
        {nullptr, configPath.c_str(), home.c_str(), true},
        {nullptr, "relative/ignored", home.c_str(), false},
        {nullptr, nullptr, nullptr, false},
        {absent.c_str(), configPath.c_str(), home.c_str(), false},
    };
    for (const auto& c : cases) {
        const ScopedEnv a("SOLVANE_WEATHERKIT_CREDENTIALS", c.explicitPath);
        const ScopedEnv b("XDG_CONFIG_HOME", c.xdg);
        const ScopedEnv h("HOME", c.home);
        const auto r = loadWeatherKitCredentials();
        EXPECT_EQ(printable(r), c.found ? "ok" : "WeatherKitError.missingCredentials");
    }
}

// Tokens that verify, and the fake's refusal of one signed with another key,
// are checked by every fetch below.
TEST(WeatherKitToken, AnyKeyButUnencryptedPkcs8P256IsInvalidCredentials) {
    const Account account;
    const auto p384 = solvane::testing::generateKey("P-384");
    const auto rsa = solvane::testing::generateKey("RSA");
    const std::string good = solvane::testing::privateKeyPem(account.key.get());
    const std::string keys[] = {
        "",
        "garbage",
        solvane::testing::traditionalPem(account.key.get()),
        solvane::testing::privateKeyPem(account.key.get(), "secret"),
        solvane::testing::publicKeyPem(account.key.get()),
        solvane::testing::privateKeyPem(p384.get()),
        solvane::testing::privateKeyPem(rsa.get()),
        good.substr(0, 40) + "!!" + good.substr(42),
        std::string(64 * 1024, '#') + good,
    };
    for (const auto& pem : keys) {
        SCOPED_TRACE(pem.substr(0, 40));
        writeFile(account.dir.path() / "AuthKey_KEY123.p8", pem);
        const auto token = makeWeatherKitToken(account.credentials(), kTokenTime);
        ASSERT_FALSE(token.ok());
        // Exactly the case name: no path, no OpenSSL reason, no key bytes.
        EXPECT_EQ(token.error().printable(), "WeatherKitError.invalidCredentials");
    }
    fs::remove(account.dir.path() / "AuthKey_KEY123.p8");
    EXPECT_FALSE(makeWeatherKitToken(account.credentials(), kTokenTime).ok());
}

TEST(WeatherKitReply, MapsCurrentWeatherAndTodaysForecast) {
    const auto r = parseWeatherKitReply(fixture("full_reply.json"), 40.713, -74.006, kDecodedTime);
    ASSERT_TRUE(r.ok()) << r.error().printable();
    const WeatherSnapshot want{.fetched = kDecodedTime,
                               .latitude = 40.713,
                               .longitude = -74.006,
                               .source = WeatherSource::apple,
                               .requested = WeatherSource::apple,
                               .temperatureC = 21.37,
                               .feelsLikeC = 20.86,
                               .highC = 24.61,
                               .lowC = 12.08,
                               .condition = "Partly Cloudy",
                               .symbol = "cloud.sun",
                               .windKph = 14.2,
                               .windDirection = 247,
                               .cloudCover = 25};
    EXPECT_EQ(*r, want);
}

TEST(WeatherKitReply, MissingPiecesHaveBoundedReadings) {
    const std::string current =
        R"({"temperature":3.5,"temperatureApparent":1,"windSpeed":2,"conditionCode":"Snow")";
    struct Case {
        std::string body;
        double high, low, cloudCover, windDirection;
        const char* symbol;
    } cases[] = {
        {fixture("empty_days.json"), 21.37, 21.37, 25, 247, "cloud.sun"},
        {fixture("no_forecast_daily.json"), 21.37, 21.37, 25, 247, "moon.stars"},
        {R"({"forecastDaily":null,"currentWeather":)" + current + R"(,"cloudCover":1.7}})", 3.5,
         3.5, 100, 0, "cloud.snow"},
        {R"({"forecastDaily":{},"currentWeather":)" + current + R"(,"cloudCover":-0.2}})", 3.5, 3.5,
         0, 0, "cloud.snow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 60));
        const auto r = parseWeatherKitReply(c.body, 1, 2, {});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->highC, c.high);
        EXPECT_EQ(r->lowC, c.low);
        EXPECT_EQ(r->cloudCover, c.cloudCover);
        EXPECT_EQ(r->windDirection, c.windDirection);
        EXPECT_EQ(r->symbol, c.symbol);
    }
}

TEST(WeatherKitReply, AnythingElseIsADecodingError) {
    const std::string ok = R"("temperature":1,"temperatureApparent":1,"windSpeed":1,)"
                           R"("cloudCover":0.5,"conditionCode":"Rain")";
    const std::string bodies[] = {
        fixture("truncated.json"),
        fixture("error_500.json"),
        "",
        "[]",
        "{\"currentWeather\":[" + std::string(10000, '[') + "}",
        R"({"currentWeather":7})",
        R"({"currentWeather":{"temperature":"1","temperatureApparent":1,"windSpeed":1,)"
        R"("cloudCover":0.5,"conditionCode":"Rain"}})",
        R"({"currentWeather":{"temperature":1e999,"temperatureApparent":1,"windSpeed":1,)"
        R"("cloudCover":0.5,"conditionCode":"Rain"}})",
        R"({"currentWeather":{"temperatureApparent":1,"windSpeed":1,"cloudCover":0.5,)"
        R"("conditionCode":"Rain"}})",
        "{\"currentWeather\":{" + ok + ",\"daylight\":\"yes\"}}",
        "{\"currentWeather\":{" + ok + ",\"windDirection\":\"W\"}}",
        R"({"currentWeather":{"temperature":1,"temperatureApparent":1,"windSpeed":1,)"
        R"("cloudCover":0.5,"conditionCode":3}})",
        "{\"currentWeather\":{" + ok + "},\"forecastDaily\":{\"days\":{}}}",
        "{\"currentWeather\":{" + ok + "},\"forecastDaily\":{\"days\":[1]}}",
        "{\"currentWeather\":{" + ok + "},\"forecastDaily\":{\"days\":[{\"temperatureMin\":1}]}}",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.substr(0, 80));
        EXPECT_EQ(printable(parseWeatherKitReply(body, 0, 0, {})), "WeatherKitError.decoding");
    }
}

// Written out, not read from the table (whose rows the core's test counts):
// the board's icons depend on these names. Each kind of row (moon form, plain
// cloud at night, the same by day and night) is here once; a code the table
// lacks reads as its own words under a plain cloud.
TEST(WeatherKitConditions, EachKindOfCodeHasItsTextAndSymbolsUnknownOnesTheirWords) {
    const struct {
        std::string code;
        const char *name, *day, *night;
    } cases[] = {
        {"Clear", "Clear", "sun.max", "moon.stars"},
        {"PartlyCloudy", "Partly Cloudy", "cloud.sun", "cloud.moon"},
        {"partlyCloudy", "Partly Cloudy", "cloud.sun", "cloud.moon"},
        {"IsolatedThunderstorms", "Isolated Thunderstorms", "cloud.sun.bolt", "cloud.moon.bolt"},
        {"SunFlurries", "Sun Flurries", "sun.snow", "cloud.snow"},
        {"FreezingRain", "Freezing Rain", "cloud.sleet", "cloud.sleet"},
        {"Tornado", "Tornado", "tornado", "tornado"},
        {"MixedRainAndSnow", "Mixed Rain And Snow", "cloud", "cloud"},
        {"Snow_showers-late", "Snow Showers Late", "cloud", "cloud"},
        {"Level2Storm", "Level2 Storm", "cloud", "cloud"},
        {"\xC3\x9C"
         "ber\n\"Wind\"",
         "Ber Wind", "cloud", "cloud"},
        {"", "Unknown", "cloud", "cloud"},
        {"!?* ", "Unknown", "cloud", "cloud"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(weatherKitConditionText(c.code), c.name);
        EXPECT_EQ(weatherKitConditionSymbol(c.code, true), c.day);
        EXPECT_EQ(weatherKitConditionSymbol(c.code, false), c.night);
    }
    std::string huge;
    for (int i = 0; i < 5000; ++i) {
        huge += "Ab";
    }
    EXPECT_EQ(weatherKitConditionText(huge).size(), 32u * 2 + 31);
}

TEST(WeatherKitFetch, SignedRequestsForThePlaceYieldTheSnapshotAndTheForecast) {
    const Account account;
    FakeWeatherKit service(account.key.get(), {{200, fixture("full_reply.json")},
                                               {200, fixture("forecast_reply.json")}});
    // A slash ending the endpoint is not doubled in the path.
    const auto snapshot =
        weatherKitCall(configFor(service.server.url() + "/", account))(40.713, -74.006, {});
    ASSERT_TRUE(snapshot.ok()) << snapshot.error().printable() << " / " << service.problems();
    EXPECT_EQ(snapshot->fetched, kDecodedTime);  // read after decoding, not at signing
    EXPECT_EQ(*snapshot,
              *parseWeatherKitReply(fixture("full_reply.json"), 40.713, -74.006, kDecodedTime));

    const auto forecast =
        weatherKitForecastCall(configFor(service.server.url(), account))(40.713, -74.006, {});
    ASSERT_TRUE(forecast.ok()) << forecast.error().printable() << " / " << service.problems();
    EXPECT_EQ(*forecast, *parseWeatherKitForecast(fixture("forecast_reply.json"), 40.713, -74.006,
                                                  kDecodedTime, "America/New_York"));
    EXPECT_EQ(service.problems(), "");
    ASSERT_EQ(service.server.requestCount(), 2u);
    EXPECT_EQ(service.server.requests()[0].query(), kWeatherQuery);
    EXPECT_EQ(service.server.requests()[1].query(), kForecastQuery);
}

TEST(WeatherKitFetch, CredentialPlaceOrCancelProblemsFailBeforeAnyRequest) {
    const Account account;
    FakeWeatherKit service(account.key.get(), {{200, fixture("full_reply.json")}});
    const ScopedEnv noFile("SOLVANE_WEATHERKIT_CREDENTIALS", "/nonexistent/weatherkit.json");
    auto fromEnvironment = configFor(service.server.url(), account);
    fromEnvironment.credentials = nullptr;
    const auto badKey = [&] {
        writeFile(account.dir.path() / "AuthKey_KEY123.p8", "-----BEGIN PRIVATE KEY-----\n");
        return configFor(service.server.url(), account);
    };
    net::CancelToken cancelled;
    cancelled.cancel();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(printable(fetchWeatherKit(fromEnvironment, 1, 2, {})),
              "WeatherKitError.missingCredentials");
    const auto config = configFor(service.server.url(), account);
    EXPECT_EQ(printable(fetchWeatherKit(config, 1, 2, cancelled)), "HttpError.cancelled");
    const std::pair<double, double> places[] = {{nan, 0.0}, {91.0, 0.0}, {0.0, -180.5}};
    for (const auto& [lat, lon] : places) {
        EXPECT_EQ(printable(fetchWeatherKit(config, lat, lon, {})),
                  "WeatherKitError.invalidCoordinates");
    }
    EXPECT_EQ(printable(fetchWeatherKit(badKey(), 1, 2, {})), "WeatherKitError.invalidCredentials");
    EXPECT_EQ(service.server.requestCount(), 0u);
}

// The 429, 500, truncated and refused cases run through the fetcher in
// network_fault_test.cpp; these are the ones only the client itself sees.
TEST(WeatherKitFetch, ServiceTransportAndCancelFailuresPrintTheirTypeAndCase) {
    using B = HttpTestReply::Behaviour;
    const Account account;
    // The fake refuses a token signed with another key, as the service would.
    const auto stranger = solvane::testing::generateKey("P-256");
    FakeWeatherKit refusing(stranger.get(), {{200, fixture("full_reply.json")}});
    EXPECT_EQ(
        printable(fetchWeatherKit(configFor(refusing.server.url(), account), 40.713, -74.006, {})),
        "WeatherKitError.http(401)");
    EXPECT_EQ(refusing.problems(), "signature does not verify; ");

    // The client's own limit, not the fetcher's; and a cancel while the request
    // waits on the server, which only the cancel can end (CTest's limit guards).
    FakeWeatherKit silent(account.key.get(),
                          {{200, fixture("full_reply.json"), {}, B::neverAnswer}});
    auto config = configFor(silent.server.url(), account);
    config.timeoutSeconds = 0.3;
    EXPECT_EQ(printable(fetchWeatherKit(config, 40.713, -74.006, {})), "HttpError.timedOut");
    net::CancelToken cancel;
    std::thread canceller([cancel, &silent] {
        while (silent.server.requestCount() < 2) {
            std::this_thread::yield();
        }
        cancel.cancel();
    });
    const auto r =
        fetchWeatherKit(configFor(silent.server.url(), account), 40.713, -74.006, cancel);
    canceller.join();
    EXPECT_EQ(printable(r), "HttpError.cancelled");
}

using Json = json_forms::Json;

std::string forecastWith(const std::function<void(Json&)>& change) {
    Json reply = *json_forms::parseJson(fixture("forecast_reply.json"));
    change(reply);
    return reply.dump();
}

TEST(WeatherKitForecast, MapsTheHoursAndDaysOfARecordedReply) {
    // Trimmed to its first 36 hours; the days are the service's ten.
    const auto r = parseWeatherKitForecast(fixture("forecast_reply.json"), 40.713, -74.006,
                                           kDecodedTime, "America/New_York");
    ASSERT_TRUE(r.ok()) << r.error().printable();
    EXPECT_EQ(r->fetched, kDecodedTime);
    EXPECT_EQ(r->source, WeatherSource::apple);
    EXPECT_EQ(r->requested, WeatherSource::apple);
    ASSERT_EQ(r->hours.size(), 36u);
    ASSERT_EQ(r->days.size(), 10u);
    const auto hour = [&](std::size_t i) {
        const HourForecast& h = r->hours[i];
        std::ostringstream row;
        row << *formatIso8601(h.time) << ' ' << h.temperatureC << ' ' << h.symbol << ' '
            << h.precipitationChance.value_or(-1);
        return row.str();
    };
    const auto day = [&](std::size_t i) {
        const DayForecast& d = r->days[i];
        std::ostringstream row;
        row << isoDateText(d.date) << ' ' << d.lowC << '-' << d.highC << ' ' << d.condition << ' '
            << d.symbol << ' ' << d.precipitationChance.value_or(-1);
        return row.str();
    };
    // 22:00 and clear is kept in the daytime form: the views draw the night.
    EXPECT_EQ(hour(0), "2024-03-20T02:00:00.000Z 15.82 sun.max 0");
    EXPECT_EQ(hour(13), "2024-03-20T15:00:00.000Z 20.75 cloud 12");  // 11:00 in New York
    EXPECT_EQ(hour(30), "2024-03-21T08:00:00.000Z 8.22 cloud.heavyrain 90");
    EXPECT_EQ(day(0), "2024-03-20 12.08-24.61 Mostly Cloudy cloud.sun 12");
    EXPECT_EQ(day(7), "2024-03-27 -3.4-4.5 Flurries cloud.snow 40");
    EXPECT_EQ(day(9), "2024-03-29 4-12.4 Clear sun.max 0");
}

// A day starts at local midnight in the zone asked for, sent as UTC: east of
// Greenwich that is the evening before, which UTC would date a day early.
TEST(WeatherKitForecast, EachDayIsDatedInTheZoneItWasAskedFor) {
    const auto daysStarting = [](std::vector<const char*> starts) {
        return forecastWith([&](Json& j) {
            Json& days = j["forecastDaily"]["days"];
            days.erase(days.begin() + static_cast<std::ptrdiff_t>(starts.size()), days.end());
            for (std::size_t i = 0; i < starts.size(); ++i) {
                days[i]["forecastStart"] = starts[i];
            }
        });
    };
    const auto dates = [](const std::string& body, std::string_view zone) {
        std::vector<std::string> out;
        const auto r = parseWeatherKitForecast(body, 1, 2, {}, zone);
        for (const auto& day : r.ok() ? r->days : std::vector<DayForecast>{}) {
            out.push_back(isoDateText(day.date));
        }
        return out;
    };
    using Dates = std::vector<std::string>;
    const std::string tokyo = daysStarting({"2024-03-19T15:00:00Z", "2024-03-20T15:00:00Z"});
    EXPECT_EQ(dates(tokyo, "Asia/Tokyo"), (Dates{"2024-03-20", "2024-03-21"}));
    EXPECT_EQ(dates(tokyo, "UTC"), (Dates{"2024-03-19", "2024-03-20"}));
    // A zone ICU does not know is read as UTC, the service's own default.
    EXPECT_EQ(dates(tokyo, "Mars/Olympus_Mons"), (Dates{"2024-03-19", "2024-03-20"}));

    // Berlin's clocks go back in the night to the 27th: that day is 25 hours.
    const std::string berlin =
        daysStarting({"2024-10-25T22:00:00Z", "2024-10-26T22:00:00Z", "2024-10-27T23:00:00Z"});
    EXPECT_EQ(dates(berlin, "Europe/Berlin"), (Dates{"2024-10-26", "2024-10-27", "2024-10-28"}));
}

TEST(WeatherKitForecast, ChancesAreHeldToPercentagesAndMayBeMissing) {
    const auto r = parseWeatherKitForecast(
        forecastWith([](Json& j) {
            j["forecastHourly"]["hours"][0].erase("precipitationChance");
            j["forecastHourly"]["hours"][1]["precipitationChance"] = nullptr;
            j["forecastHourly"]["hours"][2]["precipitationChance"] = 1.4;
            j["forecastDaily"]["days"][0]["precipitationChance"] = -0.2;
        }),
        1, 2, {}, "America/New_York");
    ASSERT_TRUE(r.ok()) << r.error().printable();
    EXPECT_EQ(r->hours[0].precipitationChance, std::nullopt);
    EXPECT_EQ(r->hours[1].precipitationChance, std::nullopt);
    EXPECT_EQ(r->hours[2].precipitationChance, 100.0);
    EXPECT_EQ(r->days[0].precipitationChance, 0.0);
}

TEST(WeatherKitForecast, AnythingElseIsADecodingError) {
    // The recorded reply with the value at `pointer` replaced, or removed.
    const Json gone(Json::value_t::discarded);
    const auto with = [](const std::string& pointer, Json value) {
        return forecastWith([&](Json& j) {
            const Json::json_pointer at(pointer);
            value.is_discarded() ? void(j[at.parent_pointer()].erase(at.back()))
                                 : void(j[at] = value);
        });
    };
    const std::string hour = "/forecastHourly/hours/3/";
    const std::string day = "/forecastDaily/days/2/";
    const std::string bodies[] = {
        with("/forecastHourly", gone),
        with("/forecastDaily", gone),
        with("/forecastHourly/hours", Json::array()),
        with("/forecastDaily/days", Json::object()),
        with("/forecastDaily", nullptr),
        forecastWith([](Json& j) {
            Json& hours = j["forecastHourly"]["hours"];
            while (hours.size() <= kForecastMaxHours) {
                hours.push_back(hours.back());
            }
        }),
        forecastWith([](Json& j) {
            Json& hours = j["forecastHourly"]["hours"];
            std::swap(hours[4], hours[5]);
        }),
        forecastWith([](Json& j) {
            Json& days = j["forecastDaily"]["days"];
            days[3]["forecastStart"] = days[2]["forecastStart"];
        }),
        with(hour + "forecastStart", gone),
        with(hour + "forecastStart", "tomorrow"),
        with(hour + "temperature", "20"),
        with(hour + "conditionCode", 3),
        with(hour + "precipitationChance", "0.1"),
        with(hour + "daylight", "yes"),
        with(day + "temperatureMin", gone),
        with(day + "temperatureMax", nullptr),
        with(day + "conditionCode", false),
        with(day + "forecastStart", "2024-03-22"),
        with(day + "precipitationChance", Json::array({0.1})),
        fixture("full_reply.json"),
        fixture("error_500.json"),
        fixture("forecast_reply.json").substr(0, 20000),
        "[]",
        "",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.substr(0, 80));
        EXPECT_EQ(printable(parseWeatherKitForecast(body, 0, 0, {}, "America/New_York")),
                  "WeatherKitError.decoding");
    }
}

// The programs' wiring asks the endpoints the environment names, and Apple
// Weather not at all without credentials.
// Whatever the computer's zone, both services' forecasts are the place's:
// Apple is asked in the place's zone, Open-Meteo names the one it used, and
// the days, "today" and the hours are read on that clock.
TEST(StandardForecastServices, AskForThePlacesZoneWhateverTheComputersIs) {
    const Account account;
    LoopbackHttpServer meteo(
        [reply = fixture("forecast_reply.json", "open_meteo")](const HttpTestRequest& r) {
            Json json = *json_forms::parseJson(reply);
            if (r.query().find("latitude=35.68") != std::string::npos) {
                json["timezone"] = "Asia/Tokyo";
                json["utc_offset_seconds"] = 32400;
            }
            return HttpTestReply{200, json.dump()};
        });
    LoopbackHttpServer apple([reply = fixture("forecast_reply.json")](const HttpTestRequest&) {
        return HttpTestReply{200, reply};
    });
    const ScopedEnv meteoUrl("SOLVANE_OPEN_METEO_URL", meteo.url().c_str());
    const ScopedEnv appleUrl("SOLVANE_WEATHERKIT_URL", apple.url().c_str());
    const ScopedEnv credentials("SOLVANE_WEATHERKIT_CREDENTIALS", account.file.c_str());
    const struct {
        double latitude, longitude;
        const char *zone, *query;
    } places[] = {{35.68, 139.69, "Asia/Tokyo", "timezone=Asia%2FTokyo"},
                  {40.71, -74.01, "America/New_York", "timezone=America%2FNew_York"}};
    for (const char* computer : {"Europe/Berlin", "Asia/Tokyo", "America/New_York"}) {
        const Calendar calendar = *Calendar::make(computer, "de_DE");
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(place.zone) + " seen from " + computer);
            for (const ForecastServices& services :
                 {standardForecastServices(calendar),
                  standardForecastServices([&] { return calendar; })}) {
                const auto fromApple = services.apple(place.latitude, place.longitude, {});
                ASSERT_TRUE(fromApple.ok()) << fromApple.error().printable();
                EXPECT_NE(apple.requests().back().query().find(place.query), std::string::npos)
                    << apple.requests().back().query();
                const auto fromMeteo = services.openMeteo(place.latitude, place.longitude, {});
                ASSERT_TRUE(fromMeteo.ok()) << fromMeteo.error().printable();
                EXPECT_NE(meteo.requests().back().query().find("&timezone=auto"),
                          std::string::npos);
                // How the place's clock is read from the zone is the core's test.
                EXPECT_EQ(fromApple->zone, place.zone);
                EXPECT_EQ(fromMeteo->zone, place.zone);
                ASSERT_TRUE(services.clock);
            }
        }
    }
}

TEST(WeatherKitAttribution, FetchedOnceWithBothLogosResolvedAgainstTheEndpoint) {
    const Account account;
    FakeWeatherKit service(account.key.get(),
                           {{500, fixture("error_500.json")}, {200, fixture("attribution.json")}});
    auto config = configFor(service.server.url() + "/", account);
    config.clock = [] { return kTokenTime; };                // every request signs a token here
    EXPECT_EQ(weatherKitAttribution(config), std::nullopt);  // not kept: tried again
    const auto first = weatherKitAttribution(config);
    ASSERT_TRUE(first.has_value()) << service.problems();
    const std::string base = service.server.url() + "/assets/branding/en/Apple_Weather_";
    EXPECT_EQ(*first, (WeatherKitAttribution{"Apple Weather", base + "blk_en_2X_090122.png",
                                             base + "wht_en_2X_090122.png",
                                             service.server.url() + "/legal-attribution.html"}));
    EXPECT_EQ(weatherKitAttribution(config), first);
    EXPECT_EQ(service.server.requestCount(), 2u);
    EXPECT_EQ(service.problems(), "");  // the token it carried verified

    // It needs a service name and both logos, of any scale.
    const std::string e = "https://e.example";
    const auto parse = [&](const std::string& body) { return parseWeatherKitAttribution(body, e); };
    const auto only1x = parse(
        R"({"serviceName":"W","logoLight@1x":"l.png","logoDark@3x":"https://cdn.example/d.png",)"
        R"("legalPageURL":"/legal.html"})");
    ASSERT_TRUE(only1x.has_value());
    EXPECT_EQ(*only1x, (WeatherKitAttribution{"W", e + "/l.png", "https://cdn.example/d.png",
                                              e + "/legal.html"}));
    for (const char* bad :
         {R"({"logoLight@2x":"/l","logoDark@2x":"/d"})",
          R"({"serviceName":"","logoLight@2x":"/l","logoDark@2x":"/d"})",
          R"({"serviceName":"W","logoLight@2x":"/l"})",
          R"({"serviceName":"W","logoLight@2x":"/l x","logoDark@2x":"/d"})",
          R"({"serviceName":"W","logoLight@2x":7,"logoDark@2x":"/d"})", "[]", "{"}) {
        EXPECT_EQ(parse(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace solvane::platform
