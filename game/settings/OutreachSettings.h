#pragma once
// Addresses of the player outreach: the contact server, the share services,
// the store pages of this game and of four other titles of the maker, and
// the maker's own pages. Each is used as a prefix or a whole address.
#include <string>
#include <string_view>

namespace settings {

/// The contact server's base address: scheme and host, no trailing slash.
/// The contact form posts to it + "/contact/send.php".
inline constexpr std::string_view kContactServer = "https://contact.zelvantis.jp";

/// The contact server in use: kContactServer unless the app pointed the
/// form elsewhere at start (a command-line option or an environment
/// variable of the desktop build). Main thread; set before the first scene.
inline std::string& ContactServer() {
    static std::string server(kContactServer);
    return server;
}

// ---- sharing ----
/// Twitter's address for composing a post; the URL-encoded text follows.
inline constexpr std::string_view kTweetIntent = "https://twitter.com/intent/tweet?text=";
/// LINE's address for sharing a text message; the URL-encoded text follows.
inline constexpr std::string_view kLineMessage = "https://line.me/R/msg/text/?";

// ---- this game's store pages ----
inline constexpr std::string_view kAppStorePage = "https://apps.apple.com/jp/app/zelvantis/id6471503826";
inline constexpr std::string_view kGooglePlayPage =
    "https://play.google.com/store/apps/details?id=jp.zelvantis.detective";

// ---- the maker's web site ----
inline constexpr std::string_view kHomePage = "https://www.zelvantis.jp/";
inline constexpr std::string_view kSupportPage = "https://www.zelvantis.jp/app-support/";

// ---- four other titles of the maker (the title screen's last four links) ----
struct StorePages {
    std::string_view appStore;
    std::string_view googlePlay;
};
inline constexpr StorePages kOtherTitles[4] = {
    {"https://apps.apple.com/jp/app/id6449187203",
     "https://play.google.com/store/apps/details?id=jp.zelvantis.kagee"},
    {"https://apps.apple.com/jp/app/id6452260417",
     "https://play.google.com/store/apps/details?id=jp.zelvantis.shuden"},
    {"https://apps.apple.com/jp/app/id6455831179",
     "https://play.google.com/store/apps/details?id=jp.zelvantis.misshitsu"},
    {"https://apps.apple.com/jp/app/id6459342608",
     "https://play.google.com/store/apps/details?id=jp.zelvantis.kyujitsu"},
};

}  // namespace settings
