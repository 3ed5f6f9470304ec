// Calendars subscribed by address, end to end over loopback sockets, and the
// source that offers the copies to the calendar database.
#include "platform/calendar/subscriptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "calendar_fixture.h"
#include "core/model/json_forms.h"
#include "loopback_test.h"
#include "platform/calendar/subscription_source.h"

namespace solvane::platform {
namespace {

using solvane::testing::newYork;
using solvane::testing::ny;
using Fault = std::function<HttpTestReply(const HttpTestRequest&)>;

// Short stand-ins for the client's 15-, 60- and 30-second limits.
constexpr double kLimit = 2;
constexpr Instant kStart = Instant::fromUnix(1900000000);  // 2030-03-17
constexpr double kHour = 3600;

// `events` all-day events from 1 March 2030 on, titled "<prefix> 1", "<prefix> 2", ….
std::string calendarText(std::optional<std::string> name, int events,
                         const std::string& prefix = "Event") {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Solvane tests//EN\r\n";
    if (name) {
        text += "X-WR-CALNAME:" + *name + "\r\nX-APPLE-CALENDAR-COLOR:#ff8800\r\n";
    }
    for (int i = 1; i <= events; ++i) {
        char day[32];
        std::snprintf(day, sizeof day, "203003%02d", i);
        text += "BEGIN:VEVENT\r\nUID:" + prefix + std::to_string(i) + "@test\r\nSUMMARY:" + prefix +
                " " + std::to_string(i) + "\r\nDTSTART;VALUE=DATE:" + day + "\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Serves a calendar with its validators, answering conditional requests, or a fault.
class FeedServer {
  public:
    void serve(std::string body, std::optional<std::string> etag = {},
               std::optional<std::string> lastModified = {}) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        etag_ = std::move(etag);
        lastModified_ = std::move(lastModified);
        fault_ = nullptr;
    }
    void fail(Fault fault) {
        std::lock_guard lock(mutex_);
        fault_ = std::move(fault);
    }
    std::string url(const std::string& path = "/team.ics") const { return server_.url() + path; }
    LoopbackHttpServer& server() { return server_; }

  private:
    HttpTestReply reply(const HttpTestRequest& request) {
        std::lock_guard lock(mutex_);
        if (fault_) {
            return fault_(request);
        }
        HttpTestReply reply;
        reply.headers = {{"Content-Type", "text/calendar; charset=utf-8"}};
        if (etag_) {
            reply.headers.emplace_back("ETag", *etag_);
        }
        if (lastModified_) {
            reply.headers.emplace_back("Last-Modified", *lastModified_);
        }
        const auto sent = [&](const char* name, const std::optional<std::string>& value) {
            return value && request.headers.count(name) && request.headers.at(name) == *value;
        };
        if (sent("if-none-match", etag_) || sent("if-modified-since", lastModified_)) {
            reply.status = 304;
            return reply;
        }
        reply.body = body_;
        return reply;
    }

    std::mutex mutex_;
    std::string body_;
    std::optional<std::string> etag_;
    std::optional<std::string> lastModified_;
    Fault fault_;
    // Last, so it stops before what its handler reads goes away.
    LoopbackHttpServer server_{[this](const HttpTestRequest& r) { return reply(r); }};
};

class Subscriptions : public ::testing::Test {
  protected:
    SubscriptionOptions options() {
        SubscriptionOptions o;
        o.clock = [this] { return now; };
        o.connectTimeoutSeconds = kLimit;
        o.totalTimeoutSeconds = kLimit;
        o.stallSeconds = kLimit;
        return o;
    }

    TempDir dir;
    SubscriptionPaths paths{dir.path() / "config/solvane/subscriptions.json",
                            dir.path() / "data/solvane/subscriptions"};
    Instant now = kStart;
    SubscriptionStore store{paths, options()};
    FeedServer feed;

    std::string copy(const Subscription& s) const { return readFile(paths.copyOf(s.id)); }
    std::vector<std::string> titles(SubscriptionSource& source) const {
        std::vector<std::string> out;
        for (const auto& e : source.events(ny(2030, 3, 1), ny(2030, 4, 1), newYork(), 1000)) {
            out.push_back(e.calendar.id + " " + e.title.value_or("?"));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Subscriptions, AGoodFeedIsStoredPrivatelyAndOfferedAsACalendarUnderItsTitle) {
    const std::string body = calendarText("Team", 2);
    feed.serve(body, "\"v1\"");
    const auto added = store.subscribe(feed.url());
    ASSERT_TRUE(added) << added.error().message;
    EXPECT_EQ(added->lastUpdated, kStart);
    EXPECT_EQ(added->etag, "\"v1\"");
    EXPECT_FALSE(added->lastError);
    EXPECT_EQ(store.list(), std::vector<Subscription>{*added});

    EXPECT_EQ(copy(*added), body);
    EXPECT_EQ(modeOf(paths.copyOf(added->id)), 0600u);
    EXPECT_EQ(modeOf(paths.list), 0600u);
    EXPECT_EQ(modeOf(paths.copies), 0700u);
    EXPECT_EQ(modeOf(paths.list.parent_path()), 0700u);

    // The calendar's name and colour, and each of its events.
    SubscriptionSource source(paths);
    EXPECT_EQ(source.calendars(),
              (std::vector<EventCalendar>{{added->id, "Team", "#FF8800", "Subscribed"}}));
    EXPECT_EQ(titles(source),
              (std::vector<std::string>{added->id + " Event 1", added->id + " Event 2"}));

    // The same address spelled differently is the same subscription, not fetched again.
    std::string shouting = feed.url();
    shouting.replace(0, 4, "HTTP");
    const auto again = store.subscribe(shouting, "Other name");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, added->id);
    EXPECT_EQ(feed.server().requestCount(), 1u);

    // The title is the user's name, trimmed, else the calendar's, else the host's.
    const auto named = store.subscribe(feed.url("/a.ics"), "  Mine  ");
    feed.serve(calendarText(std::nullopt, 1));
    const auto anonymous = store.subscribe(feed.url("/b.ics"), "");
    ASSERT_TRUE(named && anonymous);
    EXPECT_FALSE(anonymous->name);
    EXPECT_EQ(SubscriptionSource(paths).calendars(),
              (std::vector<EventCalendar>{
                  {added->id, "Team", "#FF8800", "Subscribed"},
                  {named->id, "Mine", "#FF8800", "Subscribed"},
                  {anonymous->id, "127.0.0.1", std::string(kDefaultCalendarColor), "Subscribed"}}));
}

// A feed still in Latin-1 is read as Windows-1252 (its superset) and kept as UTF-8.
TEST_F(Subscriptions, AFeedThatIsNotUtf8IsReadAsWindows1252) {
    std::string text = calendarText("F\xEAtes", 2);
    text.replace(text.find("Event 2"), 7, "Caf\xE9 \x80 2");
    feed.serve(text);
    const auto added = store.subscribe(feed.url());
    ASSERT_TRUE(added) << added.error().message;
    EXPECT_EQ(added->displayTitle(), "Fêtes");
    EXPECT_EQ(added->events, 2u);
    SubscriptionSource source(paths);
    EXPECT_EQ(titles(source),
              (std::vector<std::string>{added->id + " Café € 2", added->id + " Event 1"}));
    EXPECT_NE(copy(*added).find("Café € 2"), std::string::npos);
}

// Each validator on its own, so one never sent back cannot hide behind the other.
TEST_F(Subscriptions, AnUnchangedFeedKeepsItsCopyAndMovesLastUpdated) {
    const struct {
        const char* name;
        std::optional<std::string> etag, lastModified;
        const char* requestHeader;
    } cases[] = {
        {"ETag", "\"abc\"", std::nullopt, "if-none-match"},
        {"Last-Modified", std::nullopt, "Tue, 15 Nov 2029 12:45:26 GMT", "if-modified-since"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = calendarText("Team", 3);
        feed.serve(body, c.etag, c.lastModified);
        const auto added = store.subscribe(feed.url(std::string("/") + c.name));
        ASSERT_TRUE(added);
        struct stat before {};
        ::stat(paths.copyOf(added->id).c_str(), &before);

        now = kStart + 7 * kHour;
        const auto refreshed = store.refresh(added->id);
        ASSERT_TRUE(refreshed);
        EXPECT_EQ(refreshed->outcome, RefreshOutcome::unchanged);
        EXPECT_EQ(feed.server().requests().back().headers.at(c.requestHeader),
                  c.etag ? *c.etag : *c.lastModified);

        struct stat after {};
        ::stat(paths.copyOf(added->id).c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the copy was rewritten";
        EXPECT_EQ(copy(*added), body);
        const Subscription& s = refreshed->subscription;
        EXPECT_EQ(s.lastUpdated, now);
        EXPECT_EQ(s.lastAttempt, now);
        EXPECT_EQ(s.events, 3u);
        EXPECT_EQ(store.list().back(), s);
        now = kStart;
    }
}

TEST_F(Subscriptions, RefreshWaitsSixHoursUnlessForced) {
    feed.serve(calendarText("Team", 1));
    ASSERT_TRUE(store.subscribe(feed.url()));
    const auto asked = [&] { return feed.server().requestCount(); };

    now = kStart + 5 * kHour;
    EXPECT_TRUE(store.refresh(false).empty());
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(store.refresh(true).size(), 1u);
    EXPECT_EQ(asked(), 2u);

    // Six hours from the forced refresh, not from the subscription.
    now = kStart + 10 * kHour;
    EXPECT_TRUE(store.refresh(false).empty());
    now = kStart + 11 * kHour;
    const auto tried = store.refresh(false);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].outcome, RefreshOutcome::updated);
    EXPECT_EQ(asked(), 3u);

    // A clock set back does not hold refreshes off for the difference.
    now = kStart;
    EXPECT_EQ(store.refresh(false).size(), 1u);
}

// --- hostile feeds -----------------------------------------------------------

struct Hostile {
    const char* name;
    Fault reply;  // none: nothing listens at the address
    const char* lastError;
    std::size_t requestsPerFetch = 1;
};

HttpTestReply replyWith(int status, std::string body, std::string type = "text/calendar") {
    return {status, std::move(body), {{"Content-Type", std::move(type)}}};
}

// The same reply to every request.
Fault always(HttpTestReply reply) {
    return [reply = std::move(reply)](const HttpTestRequest&) { return reply; };
}

HttpTestReply redirectTo(const std::string& location) {
    return {302, "", {{"Content-Type", "text/calendar"}, {"Location", location}}};
}

HttpTestReply behaving(Behaviour behaviour) {
    return {.status = 200,
            .body = "",
            .headers = {{"Content-Type", "text/calendar"}},
            .behaviour = behaviour,
            .floodBytes = 50 * 1024 * 1024,
            .floodAnnounced = false};
}

// Under the size limit (lines end in LF alone): only the number of events refuses it.
std::string hundredThousandEvents() {
    std::string text = "BEGIN:VCALENDAR\nVERSION:2.0\n";
    for (int i = 0; i < 100'000; ++i) {
        text += "BEGIN:VEVENT\nDTSTART:20300101\nEND:VEVENT\n";
    }
    return text + "END:VCALENDAR\n";
}

std::string withNul() {
    std::string text = calendarText("Team", 2);
    return text.replace(text.find("Event 2"), 7, std::string("Ev\0nt 2", 7));
}

const std::vector<Hostile>& hostileFeeds() {
    const std::string cut = calendarText("Team", 4);
    static const std::vector<Hostile> cases = {
        {"WebPage",
         always(replyWith(200, "<!DOCTYPE html><html><body>Sign in</body></html>", "text/html")),
         "the address gave a web page, not a calendar"},
        {"Status500Html",
         always(replyWith(500, "<html><body>Internal Server Error</body></html>", "text/html")),
         "the server answered HTTP 500"},
        {"NotACalendar", always(replyWith(200, R"({"events":[]})", "text/plain")),
         "the address did not give a calendar"},
        // Unannounced; the HTTP layer's both ways are network_fault_test.cpp's.
        {"Body50MB", always(behaving(Behaviour::flood)), "the calendar is larger than 4 MB"},
        {"EndlessRedirects",
         [](const HttpTestRequest& request) { return redirectTo(request.target); },
         "the server sent it on more than 5 times", 6},
        {"RedirectToFile", always(redirectTo("file:///etc/passwd")),
         "the server sent it on to an address that is not http or https"},
        {"NeverAnswers", always(behaving(Behaviour::neverAnswer)),
         "127.0.0.1 did not answer in time"},
        {"NulBytes", always(replyWith(200, withNul())), "the calendar is not valid UTF-8 text"},
        {"HundredThousandEvents", always(replyWith(200, hundredThousandEvents())),
         "the calendar holds more than 50,000 events"},
        {"CutShort", always(replyWith(200, cut.substr(0, cut.size() / 2))),
         "the calendar is cut short (no END:VCALENDAR)"},
        {"ConnectionRefused", nullptr, "could not connect to 127.0.0.1", 0},
    };
    return cases;
}

class HostileFeed : public Subscriptions, public ::testing::WithParamInterface<Hostile> {};

// Refused when subscribing, leaving nothing; on a refresh, keeping the copy and saying
// why in one line; a good reply afterwards clears the state.
TEST_P(HostileFeed, EndsInOneLineAndKeepsThePreviousCopy) {
    const Hostile& c = GetParam();
    const std::string good = calendarText("Team", 2);
    const std::string url = feed.url();

    if (c.reply) {
        feed.fail(c.reply);
        const auto refused = store.subscribe(url);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind, SubscriptionErrorKind::fetchFailed);
        EXPECT_EQ(refused.error().message, c.lastError);
        EXPECT_TRUE(store.list().empty());
        EXPECT_TRUE(!fs::exists(paths.copies) || fs::is_empty(paths.copies));
        EXPECT_EQ(feed.server().requestCount(), c.requestsPerFetch);
    }

    feed.serve(good, "\"v1\"");
    const auto added = store.subscribe(url);
    ASSERT_TRUE(added) << added.error().message;
    now = kStart + kHour;
    c.reply ? feed.fail(c.reply) : feed.server().stop();
    const auto refreshed = store.refresh(added->id);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->outcome, RefreshOutcome::failed);
    const Subscription& s = refreshed->subscription;
    EXPECT_EQ(s.lastError, c.lastError);
    EXPECT_EQ(s.lastAttempt, now);
    EXPECT_EQ(s.lastUpdated, kStart);
    EXPECT_EQ(s.etag, "\"v1\"");
    EXPECT_EQ(store.list(), std::vector<Subscription>{s});
    EXPECT_EQ(copy(s), good);
    SubscriptionSource source(paths);
    EXPECT_EQ(titles(source).size(), 2u);

    // A changed calendar afterwards replaces the copy and the error.
    if (c.reply) {
        const std::string changed = calendarText("Renamed", 2, "New");
        feed.serve(changed, "\"v2\"");
        now = kStart + 2 * kHour;
        const auto recovered = store.refresh(added->id);
        ASSERT_TRUE(recovered);
        EXPECT_EQ(recovered->outcome, RefreshOutcome::updated);
        const Subscription& r = recovered->subscription;
        EXPECT_FALSE(r.lastError);
        EXPECT_EQ(r.title, "Renamed");
        EXPECT_EQ(r.events, 2u);
        EXPECT_EQ(r.etag, "\"v2\"");
        EXPECT_EQ(r.lastUpdated, now);
        EXPECT_EQ(copy(r), changed);
        EXPECT_EQ(titles(source), (std::vector<std::string>{r.id + " New 1", r.id + " New 2"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Feeds, HostileFeed, ::testing::ValuesIn(hostileFeeds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Subscriptions, AddressesThatCannotBeFollowedAreRefusedWithoutAFetch) {
    for (const char* address :
         {"", "   ", "ftp://example.org/team.ics", "file:///etc/passwd", "javascript:alert(1)",
          "/home/user/team.ics", "example.org/team.ics", "https://",
          "https://exa mple.org/team.ics", "https://example.org/team.ics\nHost: evil",
          "webcal://example.org/\x01team.ics"}) {
        const auto r = store.subscribe(address);
        ASSERT_FALSE(r) << address;
        EXPECT_EQ(r.error().kind, SubscriptionErrorKind::invalidAddress) << address;
        EXPECT_EQ(r.error().message.find('\n'), std::string::npos);
    }
    for (const std::string& name : {std::string(300, 'x'), std::string("two\nlines")}) {
        EXPECT_EQ(store.subscribe(feed.url(), name).error().kind,
                  SubscriptionErrorKind::invalidName);
    }
    EXPECT_EQ(feed.server().requestCount(), 0u);
    EXPECT_FALSE(fs::exists(paths.list));
}

// webcal:// is fetched over TLS, and the refusal names the host, never the password.
TEST_F(Subscriptions, WebcalIsFetchedOverTlsAndCredentialsStayOutOfMessages) {
    LoopbackTlsServer tls([](const HttpTestRequest&) { return replyWith(200, ""); });
    const std::string port = tls.url().substr(tls.url().rfind(':'));
    const auto r = store.subscribe("webcal://alice:s3cret@127.0.0.1" + port + "/team.ics");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "no secure connection could be made to 127.0.0.1");
    EXPECT_GE(tls.handshakes(), 1u);
    EXPECT_EQ(tls.requestCount(), 0u);
    EXPECT_EQ(withoutCredentials("webcal://alice:s3cret@127.0.0.1" + port + "/team.ics"),
              "webcal://127.0.0.1" + port + "/team.ics");
}

// The command's test sees one go; here the others stay, and an identifier
// that names no subscription, or a path, removes nothing.
TEST_F(Subscriptions, UnsubscribeRemovesOnlyItsOwnEntryAndCopy) {
    feed.serve(calendarText("Team", 1));
    const auto kept = store.subscribe(feed.url("/kept.ics"));
    const auto gone = store.subscribe(feed.url("/gone.ics"));
    ASSERT_TRUE(kept && gone);
    ASSERT_TRUE(store.unsubscribe(gone->id));
    EXPECT_TRUE(fs::exists(paths.copyOf(kept->id)));
    for (const std::string& id :
         {std::string("sub:0000000000000000"), std::string("sub:../../config"), std::string("kept"),
          std::string(), gone->id}) {
        const auto r = store.unsubscribe(id);
        ASSERT_FALSE(r) << id;
        EXPECT_EQ(r.error().kind, SubscriptionErrorKind::notFound);
    }
    EXPECT_EQ(store.list(), std::vector<Subscription>{*kept});
    EXPECT_EQ(store.refresh(gone->id).error().kind, SubscriptionErrorKind::notFound);
}

// Names in the list are never paths: entries whose identifier or address is
// not well formed are left out, and a copy replaced by a link is not read.
TEST_F(Subscriptions, StoredNamesNeverLeadOutsideTheFoldersAndNoListIsLost) {
    const fs::path outside = dir.path() / "outside.ics";
    testing::writeFile(outside, calendarText("Secret", 1));
    testing::writeFile(paths.list, R"({"version":1,"subscriptions":[
        {"id":"sub:../../../outside","url":"http://127.0.0.1:1/a.ics"},
        {"id":"sub:00000000000000bb","url":"file:///etc/passwd"},
        {"id":"sub:00000000000000aa","url":"http://127.0.0.1:1/c.ics"}]})");
    fs::create_directories(paths.copies);
    fs::create_symlink(outside, paths.copies / "00000000000000aa.ics");

    const auto listed = store.list();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, "sub:00000000000000aa");
    SubscriptionSource source(paths);
    EXPECT_TRUE(source.calendars().empty());
    EXPECT_EQ(paths.copyOf("sub:../../../outside"), fs::path());

    // A list that cannot be read is moved aside before the next write.
    testing::writeFile(paths.list, "not a list");
    EXPECT_TRUE(store.list().empty());
    feed.serve(calendarText("Team", 1));
    ASSERT_TRUE(store.subscribe(feed.url()));
    EXPECT_EQ(store.list().size(), 1u);
    EXPECT_EQ(readFile(paths.list.string() + ".unreadable"), "not a list");
}

// Programs writing the list at once lose nothing, follow a shared address once, and
// leave no temporary file behind.
TEST_F(Subscriptions, ConcurrentWritersLoseNothing) {
    feed.serve(calendarText("Team", 1), "\"v1\"");
    constexpr int kWriters = 4;
    constexpr int kEach = 5;
    std::vector<std::string> sharedIds(kWriters);
    std::latch start(kWriters);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            const SubscriptionStore mine(paths, options());
            // All at once, so each finds the address not yet followed.
            start.arrive_and_wait();
            if (auto r = mine.subscribe(feed.url("/shared.ics"))) {
                sharedIds[w] = r->id;
            }
            for (int i = 0; i < kEach; ++i) {
                mine.subscribe(feed.url("/" + std::to_string(w) + "-" + std::to_string(i)));
                mine.refresh(true);
            }
        });
    }
    for (auto& t : writers) {
        t.join();
    }
    const auto listed = store.list();
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(kWriters * kEach + 1));
    std::set<std::string> ids;
    for (const auto& s : listed) {
        ids.insert(s.id);
        EXPECT_TRUE(fs::is_regular_file(paths.copyOf(s.id))) << s.url;
        EXPECT_FALSE(s.lastError) << *s.lastError;
    }
    EXPECT_EQ(ids.size(), listed.size());
    EXPECT_EQ(std::set<std::string>(sharedIds.begin(), sharedIds.end()).size(), 1u);
    EXPECT_TRUE(ids.count(sharedIds[0]));
    for (const fs::path& folder : {paths.copies, paths.list.parent_path()}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
        }
    }
}

TEST_F(Subscriptions, ACancelledRefreshRecordsNothing) {
    feed.serve(calendarText("Team", 1));
    const auto added = store.subscribe(feed.url());
    ASSERT_TRUE(added);
    feed.fail(always(behaving(Behaviour::neverAnswer)));
    net::CancelToken cancel;
    std::thread canceller([cancel, this] {
        while (feed.server().requestCount() < 2) {  // the subscription's, then this one
            std::this_thread::yield();
        }
        cancel.cancel();
    });
    now = kStart + 7 * kHour;
    const auto tried = store.refresh(false, cancel);
    canceller.join();
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].outcome, RefreshOutcome::cancelled);
    EXPECT_EQ(store.list(), std::vector<Subscription>{*added});
}

}  // namespace
}  // namespace solvane::platform
