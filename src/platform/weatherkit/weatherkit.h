// The Apple Weather client on Linux: Apple's WeatherKit REST service, asked
// for the current weather and today's forecast of one coordinate, and, as a
// request of its own, for the hours and days to come.
//
//   GET {endpoint}/api/v1/weather/{language}/{lat}/{lon}
//       ?dataSets=currentWeather,forecastDaily&timezone={zone}
//   GET {endpoint}/api/v1/weather/{language}/{lat}/{lon}
//       ?dataSets=forecastHourly,forecastDaily&timezone={zone}
//   Authorization: Bearer {developer token}
//
// The endpoint is https://weatherkit.apple.com unless SOLVANE_WEATHERKIT_URL
// names another. The developer token is a JSON Web Token signed ES256 with
// the account's private key; the key is read from its .p8 file for each
// token and is never kept, copied into the shared store, logged or printed.
//
// Credentials file: the path in SOLVANE_WEATHERKIT_CREDENTIALS, else
// $XDG_CONFIG_HOME/solvane/weatherkit.json (XDG_CONFIG_HOME defaulting to
// ~/.config). It holds one JSON object of four non-empty strings:
//
//   {"teamID": "ABCDE12345", "serviceID": "com.example.solvane",
//    "keyID": "XYZ987ABCD", "keyFile": "AuthKey_XYZ987ABCD.p8"}
//
// A relative keyFile is relative to the folder of the credentials file. The
// key file is PEM PKCS#8 ("-----BEGIN PRIVATE KEY-----") on the P-256 curve,
// at most 64 KiB.
//
// Failures print as the type and case, as the failure note keeps them:
//   WeatherKitError.missingCredentials   no credentials file (no request made)
//   WeatherKitError.invalidCredentials   unreadable file, bad member, bad key
//   WeatherKitError.invalidCoordinates   non-finite or out-of-range place
//   WeatherKitError.http(401)            any status other than 200
//   WeatherKitError.decoding             a 200 reply that is not the weather
//   HttpError.timedOut, HttpError.cancelled, …  transport (WeatherError::fromHttp)
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/http.h"
#include "core/time/instant.h"
#include "core/util/result.h"
#include "core/weather/forecast.h"
#include "core/weather/forecast_fetcher.h"
#include "core/weather/weather.h"
#include "core/weather/weather_error.h"
#include "core/weather/weather_fetcher.h"
#include "platform/weatherkit/conditions.h"

namespace solvane::platform {

inline constexpr std::string_view kWeatherKitEndpoint = "https://weatherkit.apple.com";
inline constexpr double kWeatherKitTokenLifetimeSeconds = 3600;

struct WeatherKitCredentials {
    std::string teamId;
    std::string serviceId;
    std::string keyId;
    std::filesystem::path keyFile;  // absolute, or relative to the working folder

    bool operator==(const WeatherKitCredentials&) const = default;
};

// From SOLVANE_WEATHERKIT_CREDENTIALS or the XDG location; reads only the
// JSON, not the key. No file there is missingCredentials.
Result<WeatherKitCredentials, WeatherError> loadWeatherKitCredentials();

// From one credentials file. A path that does not exist is
// missingCredentials; anything else wrong with it is invalidCredentials.
Result<WeatherKitCredentials, WeatherError> loadWeatherKitCredentialsFrom(
    const std::filesystem::path& file);

// The credentials JSON itself; a relative keyFile is taken against `folder`.
Result<WeatherKitCredentials, WeatherError> parseWeatherKitCredentials(
    std::string_view json, const std::filesystem::path& folder);

// header {"alg":"ES256","kid":keyId,"id":"teamId.serviceId"}, claims
// {"iss":teamId,"iat":now,"exp":now+3600,"sub":serviceId} with whole Unix
// seconds, each part base64url without padding, signed over "header.claims".
// A missing, oversized, non-PKCS#8 or non-P-256 key is invalidCredentials.
Result<std::string, WeatherError> makeWeatherKitToken(const WeatherKitCredentials& credentials,
                                                      Instant now);

// The weather address; coordinates in the shortest exact form, the language
// and the zone percent-encoded.
std::string weatherKitUrl(std::string_view endpoint, std::string_view language, double latitude,
                          double longitude, std::string_view timezone);

// The forecast address: as weatherKitUrl, with the hourly and daily data
// sets.
std::string weatherKitForecastUrl(std::string_view endpoint, std::string_view language,
                                  double latitude, double longitude, std::string_view timezone);

// Decodes a reply into a snapshot for the requested coordinates, stamped
// `fetched`, source and requested both apple. Needs currentWeather with
// numeric temperature, temperatureApparent, windSpeed, cloudCover and a
// string conditionCode; windDirection (absent: 0) and daylight (absent: day)
// are optional. High and low come from forecastDaily.days[0] and fall back to
// the current temperature when forecastDaily or its days are absent or empty.
// Cloud cover, a fraction, is held within 0…1 before becoming a percentage.
Result<WeatherSnapshot, WeatherError> parseWeatherKitReply(std::string_view body, double latitude,
                                                           double longitude, Instant fetched);

// Decodes a forecast reply for the requested coordinates, stamped `fetched`,
// source and requested both apple. Needs forecastHourly.hours and
// forecastDaily.days, each a non-empty list in time order of at most
// kForecastMaxHours and kForecastMaxDays entries. An hour needs forecastStart
// (ISO 8601), a numeric temperature and a string conditionCode; a day needs
// forecastStart, temperatureMax, temperatureMin and conditionCode. A day's
// forecastStart is its local midnight in `timezone`, the zone the request
// named, and gives the day's date there (UTC when ICU does not know the
// zone). precipitationChance, a fraction held within 0…1, becomes a
// percentage; absent or null, the entry has none. Each entry keeps its
// code's condition text, as the current weather reads it, and the condition
// table's daytime symbol.
Result<Forecast, WeatherError> parseWeatherKitForecast(std::string_view body, double latitude,
                                                       double longitude, Instant fetched,
                                                       std::string_view timezone);

struct WeatherKitConfig {
    std::string endpoint = std::string(kWeatherKitEndpoint);
    std::string language = "en";
    std::string timezone = "UTC";
    std::function<Instant()> clock;  // token time and the snapshot's `fetched`
    // Where credentials come from; empty means loadWeatherKitCredentials().
    std::function<Result<WeatherKitCredentials, WeatherError>()> credentials;
    // Connect and overall limit of each request; the fetcher's own 15-second
    // limit is the one that normally strikes first.
    double timeoutSeconds = 15;

    // The system clock, the environment's credentials and endpoint. An empty
    // timezone is UTC, an empty language "en".
    static WeatherKitConfig standard(std::string timezone, std::string language = "en");
};

// Credentials first (failing at once, without any request), then one GET.
Result<WeatherSnapshot, WeatherError> fetchWeatherKit(const WeatherKitConfig& config,
                                                      double latitude, double longitude,
                                                      const net::CancelToken& cancel);

// fetchWeatherKit as the apple entry of WeatherServices.
WeatherCall weatherKitCall(WeatherKitConfig config);

// The forecast the same way: credentials first, then one GET of its own.
Result<Forecast, WeatherError> fetchWeatherKitForecast(const WeatherKitConfig& config,
                                                       double latitude, double longitude,
                                                       const net::CancelToken& cancel);

// fetchWeatherKitForecast as the apple entry of ForecastServices.
ForecastCall weatherKitForecastCall(WeatherKitConfig config);

struct WeatherKitAttribution {
    std::string serviceName;  // "Apple Weather"
    std::string logoLight;    // absolute URLs of the combined mark, @2x when offered
    std::string logoDark;
    std::string legalPage;

    bool operator==(const WeatherKitAttribution&) const = default;
};

// A GET /attribution/{language} reply. Logo paths are partial: each is
// appended to `endpoint`, as the service documents; absolute http(s) URLs are
// kept. The legal page is "legalPageURL" when the reply has one, else
// {endpoint}/legal-attribution.html. Needs serviceName and a light and a dark
// logo (scale @2x, else @3x, else @1x); nullopt otherwise.
std::optional<WeatherKitAttribution> parseWeatherKitAttribution(std::string_view body,
                                                                std::string_view endpoint);

// Fetched once per process for each endpoint and language: the first success
// is kept, a failure is tried again on the next call. Carries the developer
// token when credentials are available, and goes without one otherwise.
std::optional<WeatherKitAttribution> weatherKitAttribution(
    const WeatherKitConfig& config, const net::CancelToken& cancel = net::CancelToken());

}  // namespace solvane::platform
