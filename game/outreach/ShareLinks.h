#pragma once
// The addresses the game hands to the platform to point the player outside:
// the title screen's share and link buttons (TitleManager.OpenWeb) and the
// case-closed panel's share button (ClearView.TapShare). Each call builds
// its address afresh from the settings in game/settings/OutreachSettings.h.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

class ShareLinks {
public:
    /// The address for the title's link button `v` (1 to 9) on a device
    /// running `system`: 1 Twitter share, 2 LINE share, 3 this game's store
    /// page (Google Play on Android, else App Store), 4 the maker's home page,
    /// 5 its support page, 6 to 9 the four other titles (App Store on iOS,
    /// else Google Play). Nothing for any other value. The system, not the
    /// kind of platform, decides: a phone's browser opens the phone's store.
    static std::optional<std::string> ForTitle(int v, engine::DeviceSystem system);
    /// The Twitter share of the case just closed: stage number `stage`
    /// (written without leading zeros) and the case title `stagetitle`.
    static std::string ForClear(int stage, std::string_view stagetitle);

    /// Hands `url` to the platform. When nothing can open it, writes the
    /// error line "[links] no browser could open <url>" and tells the player
    /// (kNoBrowser) instead of doing nothing visible. Returns whether it opened.
    static bool Open(engine::Platform& platform, const std::string& url);
    static constexpr const char* kNoBrowser = "ブラウザを開けませんでした。";

    /// The block that ends every share text: the store pages of this game.
    static std::string StoreLinks();
    /// The seven hashtags joined by "," (before encoding).
    static std::string Hashtags();
};
