/*
 * Builds the outside addresses as plain strings, with opening them left to a separate step, so
 * building one has no side effect. Share texts go through one of two helpers that encode the whole
 * text before it joins the service's prefix; the line breaks and store links inside it therefore
 * cannot be taken for parts of the address.
 */
#include "outreach/ShareLinks.h"

#include "engine/core/Log.h"
#include "menus/Toast.h"

#include "outreach/UrlEncoder.h"
#include "settings/OutreachSettings.h"

namespace {

constexpr std::string_view kTitleShare = "「Zelvantis」\n1枚のイラストから犯人を当てろ！";

/// Twitter's composer with `text` and the hashtags, both encoded.
std::string Tweet(std::string_view text) {
    // "&hashtags=" stays outside the encoding because it separates two parameters, while the
    // commas of the tag list go out as "%2C".
    return std::string(settings::kTweetIntent) + UrlEncoder::Encode(text) + "&hashtags=" +
           UrlEncoder::Encode(ShareLinks::Hashtags());
}

/// LINE shows a "+" as it is, so the encoded spaces go as "%20"; a "+" of
/// the text itself is already "%2B" by then.
std::string LineMessage(std::string_view text) {
    std::string encoded = UrlEncoder::Encode(text);
    std::string out;
    for (char c : encoded) out += c == '+' ? std::string("%20") : std::string(1, c);
    return std::string(settings::kLineMessage) + out;
}

}  // namespace

std::string ShareLinks::StoreLinks() {
    // Starts with its own line break, so callers can append the block straight to their text.
    return "\niOS: " + std::string(settings::kAppStorePage) + " \nAndroid: " + std::string(settings::kGooglePlayPage) +
           "\n";
}

std::string ShareLinks::Hashtags() { return "Zelvantis,探偵,新作,無料,謎解き,推理ゲーム,犯人当て"; }

std::optional<std::string> ShareLinks::ForTitle(int v, engine::DeviceSystem system) {
    const bool android = system == engine::DeviceSystem::Android;
    const bool iphone = system == engine::DeviceSystem::IOS;
    switch (v) {
        case 1: return Tweet(std::string(kTitleShare) + StoreLinks());
        case 2: return LineMessage(std::string(kTitleShare) + " " + StoreLinks());
        case 3: return std::string(android ? settings::kGooglePlayPage : settings::kAppStorePage);
        case 4: return std::string(settings::kHomePage);
        case 5: return std::string(settings::kSupportPage);
        case 6:
        case 7:
        case 8:
        case 9: {
            // Cases 6 to 9 map to indexes 0 to 3, the whole of kOtherTitles; another case label
            // here needs another entry there.
            const settings::StorePages& title = settings::kOtherTitles[v - 6];
            return std::string(iphone ? title.appStore : title.googlePlay);
        }
        default: return std::nullopt;
    }
}

std::string ShareLinks::ForClear(int stage, std::string_view stagetitle) {
    return Tweet("「Zelvantis」\n事件ファイル" + std::to_string(stage) + "「" + std::string(stagetitle) + "」をクリア！" +
                 StoreLinks());
}

bool ShareLinks::Open(engine::Platform& platform, const std::string& url) {
    // Success returns before the log and the toast. In a scene without a toast the player sees
    // nothing, and the false result is what remains for the caller.
    if (platform.OpenURL(url)) return true;
    engine::Log::Error("[links] no browser could open " + url);
    Toast::Say(kNoBrowser);
    return false;
}
