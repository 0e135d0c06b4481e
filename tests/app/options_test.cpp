// The desktop game's command line: every value is read whole and checked,
// and a wrong one is refused with a message (main then exits with 2).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "Options.h"

namespace {

// Sets (or, with nullopt, unsets) an environment variable while it lives.
class ScopedEnv {
public:
    // The old text is copied before the change, since the pointer from getenv need not survive
    // setenv. An old_ left empty means the variable was unset, so the destructor unsets it again
    // instead of giving it an empty value.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

Options Parse(std::vector<std::string> args) {
    // The program name goes in before the pointers are gathered, because an insert can move the
    // strings and leave earlier pointers dangling.
    args.insert(args.begin(), "zelvantis");
    std::vector<char*> argv;
    // args is the function's own copy, so data() gives the writable characters argv needs, and
    // they live until the parse has returned.
    for (std::string& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, AValueThatIsNotWholeOrOutOfRangeIsRefused) {
    // Without this, a contact server set in the shell that runs the tests could add an error of
    // its own.
    ScopedEnv noServer("ZELVANTIS_CONTACT_SERVER", std::nullopt);
    // Several rows sit just past an edge: 8193 is one more than the largest height, and
    // 18446744073709551616 is 2^64, one more than a 64-bit seed holds. The last row is an option
    // with no value after it.
    const std::vector<std::vector<std::string>> refused = {
        {"--size", "450x800junk"}, {"--size", "450x"},         {"--size", "99999999999x800"},
        {"--size", "100x800"},     {"--size", " 450x800"},     {"--size", "450x8193"},
        {"--quit-after-seconds", "1e10"}, {"--quit-after-seconds", "inf"}, {"--quit-after-seconds", "nan"},
        {"--quit-after-seconds", "-1"},   {"--quit-after-seconds", "ten"}, {"--quit-after-seconds", "0"},
        {"--quit-after-frames", "-5"},    {"--quit-after-frames", "0"},    {"--quit-after-frames", "3x"},
        {"--quit-after-frames", "99999999999"},
        {"--autoplay", "-1"},             {"--autoplay", ""},              {"--autoplay", "18446744073709551616"},
        {"--speed", "0.05"},              {"--speed", "1.5x"},             {"--speed", "inf"},
        {"--size"},
    };
    for (const auto& args : refused) {
        Options o = Parse(args);
        EXPECT_FALSE(o.error.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        if (args.size() > 1) {
            EXPECT_NE(o.error.find(args[0]), std::string::npos) << "the message names the option: " << o.error;
        }
    }
}

TEST(Options, SoundValuesAreReadExactly) {
    ScopedEnv noServer("ZELVANTIS_CONTACT_SERVER", std::nullopt);
    Options o = Parse({"--size", "160x8192", "--quit-after-seconds", "2.5", "--quit-after-frames", "600",
                       "--autoplay", "18446744073709551615", "--speed", "50"});
    // An ASSERT, because the fields below mean little once the parse has failed.
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(o.width, 160);
    EXPECT_EQ(o.height, 8192);
    EXPECT_EQ(o.quitAfterSeconds, 2.5);
    EXPECT_EQ(o.quitAfterFrames, 600);
    EXPECT_TRUE(o.autoplay);
    // 2^64 - 1, the largest seed; a detour through a double or a signed number would change it.
    EXPECT_EQ(o.autoplaySeed, 18446744073709551615ull);
    EXPECT_EQ(o.speed, 50);
}

TEST(Options, TheContactServerMustBeHttpsOrPlainHttpOnLoopback) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://contact.zelvantis.jp", true},
        {"https://contact.zelvantis.jp:8443/api", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.9.8.7", true},
        {"http://localhost:3000", true},
        {"http://[::1]:8080", true},
        {"http://contact.zelvantis.jp", false},
        {"http://127.0.0.1.example.com", false},
        {"http://1270.0.0.1", false},
        {"http://127.0.0.1@example.com", false},
        {"ftp://contact.zelvantis.jp", false},
        {"-o/tmp/x", false},
        {"https://", false},
        {"https://host:0", false},
        {"https://host:99999", false},
        {"https://host/a b", false},
        {"https://host?x=1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckContactServer(c.url).empty(), c.ok) << c.url;
}

TEST(Options, TheContactServerFromTheEnvironmentIsCheckedAndTheOptionComesFirst) {
    {
        ScopedEnv env("ZELVANTIS_CONTACT_SERVER", "http://contact.zelvantis.jp");
        EXPECT_NE(Parse({}).error.find("https"), std::string::npos);
        // The variable still holds the refused address here, yet no error comes: with the option
        // given, the variable's value no longer counts.
        Options o = Parse({"--contact-server", "http://127.0.0.1:9000"});
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(o.contactServer, "http://127.0.0.1:9000");
    }
    ScopedEnv env("ZELVANTIS_CONTACT_SERVER", "https://example.org");
    EXPECT_EQ(Parse({}).contactServer, "https://example.org");
}

TEST(Options, TheDefaultDataFolderIsAbsoluteWithoutADoubledSlash) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        const char* folder;
    };
    // An empty or relative XDG_DATA_HOME falls back to HOME. Slashes are joined without doubling:
    // "/" gives "/zelvantis", and "/data//xdg/" gives "/data/xdg/zelvantis".
    const Case cases[] = {
        {std::nullopt, "/", "/.local/share/zelvantis"},
        {std::nullopt, "/home/mio/", "/home/mio/.local/share/zelvantis"},
        {"", "/home/mio", "/home/mio/.local/share/zelvantis"},
        {"relative/data", "/home/mio", "/home/mio/.local/share/zelvantis"},
        {"/", "/home/mio", "/zelvantis"},
        {"/data//xdg/", "/home/mio", "/data/xdg/zelvantis"},
    };
    for (const Case& c : cases) {
        // Both variables are put back at the end of each round, so no row sees the values of the
        // one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultDataDir(false), c.folder) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

}  // namespace
