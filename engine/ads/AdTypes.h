#pragma once
// The plain values the advertising SDK hands around: requests, sizes,
// errors, paid values, rewards and response information. They are copied
// freely between threads.
#include <cstdint>
#include <string>

namespace engine::ads {

/// The five ad formats, as settings and the simulation name them.
enum class AdFormat { Banner, Rectangle, Interstitial, Rewarded, AppOpen };
constexpr int kAdFormatCount = 5;

/// What the app asks for with each load. The game sends an empty request.
struct AdRequest {
    std::string keywords;  // empty: none
};

/// A banner's size in density-independent points (dp).
struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;

    /// 300 x 250: the medium rectangle.
    static AdSize MediumRectangle() { return {300, 250, false}; }
    /// The anchored adaptive banner for the current orientation at `widthDp`:
    /// as wide as asked, and about a seventh as tall (50 to 90 dp).
    static AdSize AnchoredAdaptive(int widthDp);
};

/// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom };

/// What an SDK call failed with. `code` follows the usual ad-network codes
/// (0 internal, 1 invalid request, 2 network error, 3 no fill).
struct AdError {
    int code = 0;
    std::string message;
    /// "Code: 3, Message: No fill." — the text the game writes to its logs.
    std::string ToString() const;
};

/// The revenue of one impression, in micro-units of `currencyCode`.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

/// What a rewarded ad grants.
struct Reward {
    std::string type;
    double amount = 0;
};

/// Where an ad came from, for logs.
struct ResponseInfo {
    std::string responseId;
    std::string adapter;
    /// "{ ResponseId: …, Adapter: … }".
    std::string ToString() const;
};

/// The SDK's report at the end of an initialisation.
struct InitializationStatus {
    std::string adapter;  // the network that answered
    bool ready = true;
};

}  // namespace engine::ads
