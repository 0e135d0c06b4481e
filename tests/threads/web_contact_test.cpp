// The web module on libcurl and the contact form, posting to a real HTTP
// server that each test starts on loopback (cpp-httplib, on its own
// threads). The server records every request and answers as the test says:
// at once with a status, or only when the test releases it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HeadlessGame.h"
#include "engine/backends/curl/CurlWeb.h"
#include "engine/backends/headless/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "outreach/ContactView.h"
#include "panels/ContactPanel.h"
#include "settings/OutreachSettings.h"
#include "TestSupport.h"
#include "ui/Builder.h"

using engine::Object;

namespace {

// ---------------------------------------------------------------- server

struct Received {
    std::string requestLine;
    std::vector<std::string> headerNames;  // lower case, in sorted order
    std::string contentType;
    std::string body;
};

class LoopbackServer {
public:
    /// Listens on 127.0.0.1 at a free port, over TLS with the test
    /// certificate when `tls` is set.
    explicit LoopbackServer(bool tls = false) {
        if (tls)
            server_ = std::make_unique<httplib::SSLServer>(ZV_LOOPBACK_CERT, ZV_LOOPBACK_KEY);
        else
            server_ = std::make_unique<httplib::Server>();
        // With a content reader cpp-httplib hands over the body as it came,
        // without parsing (and size-limiting) it as a form.
        server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* data, size_t length) {
                body.append(data, length);
                return true;
            });
            Handle(req, std::move(body), res);
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        // Connections queue on the bound socket until this thread accepts them.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() does nothing to a server that is not running yet, so wait
        // for the accept loop before anyone can ask for it.
        while (!server_->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
            for (auto& held : held_) held.status = 503;
        }
        changed_.notify_all();
        server_->stop();
        thread_.join();
    }

    std::string Base() const {
        return std::string(tls() ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
    }

    /// The status of answers given at once (200 unless set).
    void SetStatus(int status) {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    /// From now on, requests wait for Release instead of being answered.
    void Hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    /// Answers the oldest waiting request with `status`.
    void Release(int status) {
        {
            std::lock_guard lock(mutex_);
            for (auto& held : held_)
                if (held.status == 0) {
                    held.status = status;
                    break;
                }
        }
        changed_.notify_all();
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return received_.size();
    }
    Received Request(size_t i) const {
        std::lock_guard lock(mutex_);
        return i < received_.size() ? received_[i] : Received{};
    }

private:
    struct Held {
        int status = 0;  // 0 while the test has not released it
    };
    bool tls() const { return dynamic_cast<httplib::SSLServer*>(server_.get()) != nullptr; }

    void Handle(const httplib::Request& req, std::string body, httplib::Response& res) {
        Received r;
        r.requestLine = req.method + " " + req.target + " " + req.version;
        for (const auto& [name, value] : req.headers) {
            std::string lower = name;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // cpp-httplib files the peer's addresses among the headers.
            if (lower.rfind("remote_", 0) == 0 || lower.rfind("local_", 0) == 0) continue;
            r.headerNames.push_back(lower);
        }
        std::sort(r.headerNames.begin(), r.headerNames.end());
        r.contentType = req.get_header_value("Content-Type");
        r.body = std::move(body);

        std::unique_lock lock(mutex_);
        received_.push_back(std::move(r));
        int status = status_;
        if (holding_) {
            held_.emplace_back();
            Held& mine = held_.back();  // a deque keeps it in place
            changed_.wait(lock, [&] { return mine.status != 0; });
            status = mine.status;
        }
        res.status = status;
        if (status != 204) res.set_content("ignored by the game", "text/plain");
    }

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    std::deque<Held> held_;
    bool holding_ = false;
    int status_ = 200;
};

/// A loopback port that is bound but never listens: connections to it are refused.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { close(fd_); }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

/// A loopback server written on bare sockets, for the answers a real server
/// library will not give: none at all, one byte at a time, or without end.
class RawServer {
public:
    enum class Mode {
        Silent,   // reads the request and never answers
        Drip,     // answers one byte of a header every 100 ms, for ever
        Endless,  // answers 200 and then a body that never ends
    };
    explicit RawServer(Mode mode) : mode_(mode) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listen_, 4);
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawServer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        thread_.join();
        close(listen_);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// Bytes of body written to the connection so far (Endless).
    size_t BodySent() const { return bodySent_; }

private:
    bool Stopping(std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex_);
        return stopped_.wait_for(lock, wait, [this] { return stop_; });
    }
    void Serve() {
        int fd = -1;
        while (fd < 0 && !Stopping(std::chrono::milliseconds(0))) {
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 20) == 1) fd = accept(listen_, nullptr, nullptr);
        }
        if (fd < 0) return;
        char request[4096];
        (void)recv(fd, request, sizeof request, 0);
        if (mode_ == Mode::Drip) {
            const std::string head = "HTTP/1.1 200 OK\r\nX-Slow: ";
            for (size_t i = 0; !Stopping(std::chrono::milliseconds(100)); ++i) {
                char byte = i < head.size() ? head[i] : 'a';
                if (send(fd, &byte, 1, MSG_NOSIGNAL) != 1) break;
            }
        } else if (mode_ == Mode::Endless) {
            const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";
            (void)send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            const std::string chunk(16 * 1024, 'x');
            while (!Stopping(std::chrono::milliseconds(0))) {
                pollfd p{fd, POLLOUT, 0};
                if (poll(&p, 1, 20) != 1) continue;
                ssize_t sent = send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent < 0 && errno != EAGAIN) break;
                if (sent > 0) bodySent_ += static_cast<size_t>(sent);
            }
        } else {
            Stopping(std::chrono::hours(1));
        }
        close(fd);
    }

    Mode mode_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<size_t> bodySent_{0};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread thread_;
};

const std::vector<std::string> kOnlyOurHeaders = {"content-length", "content-type", "host"};

// ---------------------------------------------------------------- fixture

/// Runs frames (letting libcurl wait for its sockets in between) until
/// `done`; false if that takes more than ten seconds of wall time.
bool RunFramesUntil(engine::Harness& h, engine::CurlWeb& web, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        web.WaitForActivity(20);
        h.RunFrames(1);
    }
    return true;
}

class WebTest : public ::testing::Test {
protected:
    LoopbackServer server;  // declared first: outlives the engine and its posts
    engine::Harness h;
    test::LogCapture log;
    engine::CurlWeb* web = nullptr;

    void SetUp() override { web = &h.engine.SetService(std::make_unique<engine::CurlWeb>()); }

    bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(h, *web, done); }
    bool RunUntilIdle() {
        return RunUntil([this] { return web->Pending() == 0; });
    }
};

// ---------------------------------------------------------------- web module

TEST_F(WebTest, OnlyA2xxStatusIsSuccessAndTheBodyIsIgnored) {
    struct Case {
        int status;
        bool ok;
    };
    // A redirect is not followed: the message did not arrive where it should.
    for (Case c : {Case{200, true}, Case{201, true}, Case{204, true}, Case{301, false}, Case{302, false},
                   Case{307, false}, Case{308, false}, Case{400, false}, Case{404, false}, Case{500, false}}) {
        server.SetStatus(c.status);
        auto post = web->PostForm(server.Base() + "/contact/send.php", "a=1");
        ASSERT_TRUE(RunUntil([&] { return post->Finished(); })) << c.status;
        EXPECT_EQ(post->Succeeded(), c.ok) << c.status;
        EXPECT_EQ(post->Status(), c.status);
        EXPECT_EQ(post->Error(), c.ok ? "" : "HTTP status " + std::to_string(c.status));
    }
}

TEST_F(WebTest, APostNobodyWatchesStillReachesTheServer) {
    web->PostForm(server.Base() + "/contact/send.php", "x=%E4%BA%8B");  // handle dropped at once
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(server.Count(), 1u);
    EXPECT_EQ(server.Request(0).body, "x=%E4%BA%8B");
}

TEST_F(WebTest, ARefusedConnectionFailsWithTheTransportsReason) {
    RefusingPort refusing;
    auto post = web->PostForm(refusing.Base() + "/contact/send.php", "a=1");
    ASSERT_TRUE(RunUntil([&] { return post->Finished(); }));
    EXPECT_FALSE(post->Succeeded());
    EXPECT_EQ(post->Status(), 0);
    EXPECT_FALSE(post->Error().empty());
}

// Each post below would otherwise keep the game waiting, and reading, for as
// long as it runs. The limits are the production ones scaled down.
class BoundedWebTest : public ::testing::Test {
protected:
    engine::Harness h;
    test::LogCapture log;
    engine::CurlWeb* web = nullptr;

    void Start(engine::WebLimits limits) {
        web = &h.engine.SetService(std::make_unique<engine::CurlWeb>(limits));
    }
    /// Frames until the post ends; false after ten seconds of wall time.
    bool RunUntilFinished(const std::shared_ptr<const engine::WebPost>& post) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!post->Finished()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            web->WaitForActivity(20);
            h.RunFrames(1);
        }
        return web->Pending() == 0;
    }
};

TEST_F(BoundedWebTest, AServerThatNeverAnswersOrDripsItsAnswerEndsThePostAsAFailure) {
    struct Case {
        RawServer::Mode mode;
        engine::WebLimits limits;
        const char* reason;  // in libcurl's words
    };
    engine::WebLimits silent;
    silent.totalMs = 300;
    engine::WebLimits drip;
    drip.lowSpeedBytesPerSecond = 100;
    drip.lowSpeedSeconds = 1;
    for (const Case& c : {Case{RawServer::Mode::Silent, silent, "timed out"},
                          Case{RawServer::Mode::Drip, drip, "too slow"}}) {
        RawServer server(c.mode);
        Start(c.limits);
        auto post = web->PostForm(server.Base() + "/contact/send.php", "a=1");
        ASSERT_TRUE(RunUntilFinished(post)) << c.reason;
        EXPECT_FALSE(post->Succeeded());
        EXPECT_NE(post->Error().find(c.reason), std::string::npos) << post->Error();
    }
}

TEST_F(BoundedWebTest, AnEndlessAnswerIsCutAtTheCapAndItsStatusDecides) {
    RawServer server(RawServer::Mode::Endless);
    engine::WebLimits limits;
    limits.maxBodyBytes = 64 * 1024;
    Start(limits);
    auto post = web->PostForm(server.Base() + "/contact/send.php", "a=1");
    ASSERT_TRUE(RunUntilFinished(post));
    EXPECT_TRUE(post->Succeeded()) << post->Error();
    EXPECT_EQ(post->Status(), 200);
    // What the sockets' buffers hold besides: nothing like "for as long as the game runs".
    EXPECT_LT(server.BodySent(), size_t{64} << 20);
}

TEST_F(WebTest, ACancelledPostEndsAtOnceAndNothingElseChanges) {
    server.Hold();
    auto kept = web->PostForm(server.Base() + "/contact/send.php", "a=1");
    auto cancelled = web->PostForm(server.Base() + "/contact/send.php", "a=2");
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 2; }));
    web->Cancel(cancelled);
    EXPECT_TRUE(cancelled->Finished());
    EXPECT_FALSE(cancelled->Succeeded());
    EXPECT_EQ(cancelled->Error(), "cancelled");
    EXPECT_EQ(web->Pending(), 1u);

    server.Release(200);
    server.Release(200);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(kept->Succeeded());
    EXPECT_EQ(cancelled->Error(), "cancelled") << "an ended post stays as it ended";
    web->Cancel(kept);
    EXPECT_TRUE(kept->Succeeded());
}

TEST(WebTls, AServerWhoseCertificateIsNotTrustedIsRefused) {
    LoopbackServer tlsServer(/*tls=*/true);
    engine::Harness h;
    test::LogCapture log;
    auto& web = h.engine.SetService(std::make_unique<engine::CurlWeb>());
    auto post = web.PostForm(tlsServer.Base() + "/contact/send.php", "a=1");
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!post->Finished() && std::chrono::steady_clock::now() < limit) {
        web.WaitForActivity(20);
        h.RunFrames(1);
    }
    ASSERT_TRUE(post->Finished());
    EXPECT_FALSE(post->Succeeded());
    EXPECT_NE(post->Error().find("certificate"), std::string::npos) << post->Error();
    EXPECT_EQ(tlsServer.Count(), 0u) << "nothing was sent to it";
}

// ---------------------------------------------------------------- contact form

const engine::DeviceInfo kPixel{engine::PlatformKind::Android, "1.0.0", "Pixel 7", "Android OS 14 / API-34"};

class ContactPostTest : public WebTest {
protected:
    ContactView* view = nullptr;

    void SetUp() override {
        WebTest::SetUp();
        h.platform.SetDevice(kPixel);
        Object* canvas = ui::MakeCanvas(h.engine, "Canvas");
        view = BuildContactPanel(canvas)->GetComponent<ContactView>();
        view->LOCALDOMAIN = server.Base();
        view->Show();
        h.RunFrames(1);
    }
    void Type(const std::string& text) { view->inputField->SetText(text); }
    void TapSend() { ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send")); }
    bool NoticeShown() const { return view->OKDialog->ActiveInHierarchy(); }
    std::string Notice() const { return view->OKDialog_txt->text; }
    bool FormOpen() const { return view->GetObject().ActiveSelf(); }
    std::string Typed() const { return view->inputField->GetText(); }
};

TEST_F(ContactPostTest, PostsTheFiveFieldsInOrderAsAUrlEncodedForm) {
    struct Case {
        const char* what;
        engine::DeviceInfo device;
        std::string text;
        std::string body;
    };
    const Case cases[] = {
        {"Japanese with a line break", kPixel, "犯人は\n執事だと思う。",
         "app_name=Zelvantis&opinion_text=%E7%8A%AF%E4%BA%BA%E3%81%AF%0A%E5%9F%B7%E4%BA%8B%E3%81%A0%E3%81%A8"
         "%E6%80%9D%E3%81%86%E3%80%82&device_name=Pixel+7&device_os=Android+OS+14+%2F+API-34&app_version=1.0.0"},
        {"only spaces, sent unchanged", kPixel, "   ",
         "app_name=Zelvantis&opinion_text=+++&device_name=Pixel+7&device_os=Android+OS+14+%2F+API-34"
         "&app_version=1.0.0"},
        {"no app version: the field is there, empty",
         {engine::PlatformKind::Desktop, "", "Dell Inc. XPS 13", "Linux 6.1 Debian GNU/Linux 12"},
         "音が出ません (2回目)",
         "app_name=Zelvantis&opinion_text=%E9%9F%B3%E3%81%8C%E5%87%BA%E3%81%BE%E3%81%9B%E3%82%93+(2%E5%9B%9E"
         "%E7%9B%AE)&device_name=Dell+Inc.+XPS+13&device_os=Linux+6.1+Debian+GNU%2FLinux+12&app_version="},
        {"a text over 1 MB (libcurl would ask to continue)", kPixel, std::string(1100000, 'x'),
         "app_name=Zelvantis&opinion_text=" + std::string(1100000, 'x') +
             "&device_name=Pixel+7&device_os=Android+OS+14+%2F+API-34&app_version=1.0.0"},
    };
    size_t n = 0;
    for (const auto& c : cases) {
        h.platform.SetDevice(c.device);
        Type(c.text);
        TapSend();
        ASSERT_TRUE(RunUntil([&] { return server.Count() > n; })) << c.what;
        Received r = server.Request(n++);
        EXPECT_EQ(r.requestLine, "POST /contact/send.php HTTP/1.1") << c.what;
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded") << c.what;
        EXPECT_EQ(r.headerNames, kOnlyOurHeaders) << c.what;
        EXPECT_EQ(r.body, c.body) << c.what;
        // The sent notice covers the form: open it afresh for the next case.
        ASSERT_TRUE(RunUntil([&] { return NoticeShown(); }));
        view->Show();
        h.RunFrames(1);
    }
}

TEST_F(ContactPostTest, ASuccessShowsTheSentNoticeWhoseButtonClosesTheForm) {
    Type("ありがとう");
    TapSend();
    ASSERT_TRUE(RunUntil([&] { return NoticeShown(); }));
    EXPECT_EQ(Notice(), "お問い合わせを送信しました。");
    EXPECT_EQ(view->dialog_id, 1);

    ASSERT_TRUE(h.Tap("Canvas/ContactView/OKDialog/Card/Ok"));
    EXPECT_FALSE(FormOpen());

    view->Show();
    h.RunFrames(1);
    EXPECT_EQ(Typed(), "");
    EXPECT_FALSE(NoticeShown());
}

TEST_F(ContactPostTest, AServerErrorOrARefusedConnectionShowsTheNetworkNoticeAndKeepsTheText) {
    RefusingPort refusing;
    struct Case {
        std::string base;
        int status;
    };
    // A redirect (the server moved, or wants https) has not delivered the message either.
    for (const Case& c : {Case{server.Base(), 500}, Case{server.Base(), 307}, Case{refusing.Base(), 0}}) {
        const std::string& base = c.base;
        server.SetStatus(c.status);
        view->LOCALDOMAIN = base;
        log.debug.clear();
        Type("二度目の\n送信です");
        TapSend();
        ASSERT_TRUE(RunUntil([&] { return NoticeShown(); })) << base;
        EXPECT_EQ(Notice(), "ネットワークエラーです。\nネットワーク環境を\n確認してください。") << base;
        EXPECT_EQ(view->dialog_id, 2);
        EXPECT_FALSE(log.debug.empty()) << "the reason goes to the debug log";

        ASSERT_TRUE(h.Tap("Canvas/ContactView/OKDialog/Card/Ok"));
        EXPECT_FALSE(NoticeShown());
        EXPECT_TRUE(FormOpen()) << "back to the form";
        EXPECT_EQ(Typed(), "二度目の\n送信です") << "nothing typed is lost";
    }
    EXPECT_EQ(server.Count(), 2u);
}

TEST_F(ContactPostTest, WhileTheServerNeverAnswersNothingIsShownAndClosingStopsTheSend) {
    server.Hold();
    Type("返事が来ない");
    TapSend();
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    h.RunSeconds(5);
    EXPECT_FALSE(NoticeShown()) << "still waiting";
    EXPECT_EQ(view->dialog_id, 0);

    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Close"));
    EXPECT_FALSE(FormOpen());

    // The post was the web layer's: it still ends, but its outcome is not reported.
    server.Release(200);
    ASSERT_TRUE(RunUntilIdle());
    h.RunFrames(2);
    EXPECT_EQ(view->dialog_id, 0);
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(view->OKDialog->ActiveSelf());
}

TEST_F(ContactPostTest, ASecondTapWhileTheFirstSendIsUnderWayPostsNothing) {
    server.Hold();
    Type("二回押した");
    TapSend();
    TapSend();
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));

    server.Release(200);
    ASSERT_TRUE(RunUntil([&] { return NoticeShown(); }));
    EXPECT_EQ(view->dialog_id, 1);
    EXPECT_EQ(Notice(), "お問い合わせを送信しました。");
    EXPECT_EQ(server.Count(), 1u);
}

// ---------------------------------------------------------------- in the game

// The game itself (no pictures, sound or ads), posting through libcurl.
class GameWebTest : public ::testing::Test {
protected:
    LoopbackServer server;  // declared first: outlives the engine and its posts
    test::LogCapture log;
    kit::HeadlessGame game{KitSetup()};
    engine::Harness& h = game.h;
    kit::Live<engine::CurlWeb> web = game.Service<engine::CurlWeb>();

    static kit::GameSetup KitSetup() {
        kit::GameSetup setup;
        setup.assets = false;
        setup.audio = false;
        setup.ads.reset();
        setup.web = std::make_unique<engine::CurlWeb>();
        return setup;
    }
    bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(h, *web, done); }
};

TEST_F(GameWebTest, TheTitlesContactButtonOpensTheFormWhichPostsToTheServerTheAppPointedItAt) {
    // What main() does with --contact-server, before the first scene; put
    // back however the test ends, with the debug log the splash switches off.
    struct Restore {
        std::string kept = settings::ContactServer();
        ~Restore() {
            settings::ContactServer() = kept;
            engine::Log::SetDebugEnabled(true);
        }
    } restore;
    settings::ContactServer() = server.Base();
    h.engine.LoadSceneNow("SplashScene");
    ASSERT_TRUE(RunUntil([&] { return h.engine.ActiveSceneName() == "TitleScene"; }));
    h.RunSeconds(1.2);  // the cover has faded out

    ASSERT_TRUE(h.Tap("TitleCanvas/Contact"));
    ASSERT_TRUE(h.Tap("TitleCanvas/ContactView/Card/Input"));
    h.platform.TypeText("タイトルから");
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("TitleCanvas/ContactView/Card/Send"));
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    EXPECT_EQ(server.Request(0).requestLine, "POST /contact/send.php HTTP/1.1");
    EXPECT_EQ(server.Request(0).body.rfind(
                  "app_name=Zelvantis&opinion_text=%E3%82%BF%E3%82%A4%E3%83%88%E3%83%AB%E3%81%8B%E3%82%89&", 0),
              0u)
        << server.Request(0).body;

    Object* notice = h.Find("TitleCanvas/ContactView/OKDialog");
    ASSERT_TRUE(RunUntil([&] { return notice->ActiveInHierarchy(); }));
    ASSERT_TRUE(h.Tap("TitleCanvas/ContactView/OKDialog/Card/Ok"));
    EXPECT_FALSE(h.Find("TitleCanvas/ContactView")->ActiveSelf());
}

}  // namespace
