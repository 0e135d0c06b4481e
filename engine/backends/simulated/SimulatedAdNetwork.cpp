/*
 * Turns initialise, load and show requests into timed jobs and flags that Tick settles on the main
 * thread. Tick gathers the resulting callbacks in one batch, then blocks while the worker runs
 * them. Each ad handle and the network share a SimAdState: the handle and ads_ own it, and it
 * points back weakly, so a handle's lifetime stays with its holder. One full-screen ad at a time
 * goes from pendingShow_ to shown_ to closed, pausing the engine while it is up.
 */
#include "engine/backends/simulated/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace engine::ads {
namespace {

constexpr const char* kAdapter = "SimulatedAdNetwork (test ads)";

class SimBanner : public BannerView {
public:
    explicit SimBanner(std::shared_ptr<SimAdState> s) : state_(std::move(s)) {}
    void LoadAd(const AdRequest&) override {
        // The network clears this pointer when it goes, so a handle that outlives it does nothing
        // here.
        if (state_->network && !state_->destroyed) state_->network->BannerLoad(state_);
    }
    // Independent of loading: Show before the answer arrives is remembered, and the banner appears
    // once loaded. After Destroy it stays hidden.
    void Show() override { state_->visible = !state_->destroyed; }
    void Hide() override { state_->visible = false; }
    void Destroy() override {
        state_->destroyed = true;
        state_->visible = false;
    }

private:
    std::shared_ptr<SimAdState> state_;
};

// The part the three full-screen handles share; each subclass only adapts its own Show signature
// to RequestShow.
template <class Base>
class SimFullScreen : public Base {
public:
    explicit SimFullScreen(std::shared_ptr<SimAdState> s) : state_(std::move(s)) {}
    bool CanShowAd() const override { return state_->network && state_->network->CanShow(*state_); }
    // Only marks the state. An ad already on screen stays up until it is closed, because shown_
    // holds the state too.
    void Destroy() override { state_->destroyed = true; }
    ResponseInfo GetResponseInfo() const override {
        return {"sim-" + std::to_string(state_->serial), kAdapter};
    }

protected:
    void RequestShow(std::function<void(Reward)> onReward) {
        if (state_->network) state_->network->RequestShow(state_, std::move(onReward));
    }
    std::shared_ptr<SimAdState> state_;
};

class SimInterstitial : public SimFullScreen<InterstitialAd> {
public:
    using SimFullScreen::SimFullScreen;
    void Show() override { RequestShow({}); }
};

class SimRewarded : public SimFullScreen<RewardedAd> {
public:
    using SimFullScreen::SimFullScreen;
    void Show(std::function<void(Reward)> onUserEarnedReward) override { RequestShow(std::move(onUserEarnedReward)); }
};

class SimAppOpen : public SimFullScreen<AppOpenAd> {
public:
    using SimFullScreen::SimFullScreen;
    void Show() override { RequestShow({}); }
};

// Widens to double before scaling and rounds to the nearest nanosecond: 0.4f becomes 400000006,
// since the float lies slightly above 0.4.
int64_t ToNs(float seconds) { return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e9)); }

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine, SimulatedAdSettings settings)
    : engine_(engine), settings_(std::move(settings)) {
    // A tap has no batch to join, so its raise is queued for a later Tick. The captured view keeps
    // the handle alive until then.
    screens_.onBannerClicked = [this](AdFormat format) {
        const SimAdState* s = VisibleBanner(format);
        if (!s) return;
        if (auto view = s->banner.lock()) pendingRaises_.push_back([view] { view->OnAdClicked.Raise(); });
    };
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // Every state with a living handle is still in ads_, because Tick drops only those whose
    // handles have expired, so this reaches them all.
    for (auto& s : ads_) s->network = nullptr;
}

// ---------------------------------------------------------------- requests

void SimulatedAdNetwork::Schedule(float seconds, std::function<void(Batch&)> run) {
    // Negative delays count as zero. Jobs run only from Tick, so even a zero delay is never
    // answered inside the requesting call.
    jobs_.push_back({nowNs_ + ToNs(std::max(0.f, seconds)), std::move(run)});
}

void SimulatedAdNetwork::Initialize(std::function<void(InitializationStatus)> onComplete) {
    ++initializeCount_;
    Schedule(settings_.initializeSeconds, [cb = std::move(onComplete)](Batch& b) {
        b.push_back([cb] {
            if (cb) cb(InitializationStatus{kAdapter, true});
        });
    });
}

// Inverts the canvas scale to get dp: a 1080 pixel wide screen at scale 1.5 is 720 canvas units,
// so 360 dp.
int SimulatedAdNetwork::ScreenWidthDp() const {
    Vec2 screen = engine_.GetPlatform().ScreenSize();
    CanvasScaler scaler;
    scaler.referenceResolution = {720, 1280};
    scaler.matchWidthOrHeight = CanvasScaler::MatchHeightWhenWide(screen);
    float scale = scaler.ScaleFor(screen);
    // Avoids dividing by zero when there is no usable scale; 360 is half the 720 reference width.
    if (scale <= 0) return 360;
    return static_cast<int>(std::lround(screen.x / scale / 2));  // 2 canvas units per dp
}

// Checked when the answer falls due, not when asked, so a behaviour changed during the latency
// still applies. Being offline outranks a set load error, which outranks no fill.
std::optional<AdError> SimulatedAdNetwork::LoadOutcome(AdFormat format) const {
    if (!engine_.GetPlatform().InternetReachable()) return AdError{2, "Network error."};
    const FormatBehaviour& b = behaviour_[static_cast<int>(format)];
    if (!b.loadError.empty()) return AdError{0, b.loadError};
    if (!b.fill) return AdError{3, "No fill."};
    return std::nullopt;
}

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(std::string adUnitId, AdSize size, AdPosition) {
    auto state = std::make_shared<SimAdState>();
    // Only a fixed 300x250 is a Rectangle; every other size, and any adaptive one, is a Banner.
    state->format = size.adaptive || size.width != 300 || size.height != 250 ? AdFormat::Banner : AdFormat::Rectangle;
    state->serial = ++nextSerial_;
    state->unitId = std::move(adUnitId);
    state->size = size;
    state->network = this;
    auto view = std::make_shared<SimBanner>(state);
    state->banner = view;
    ads_.push_back(state);
    return view;
}

void SimulatedAdNetwork::BannerLoad(const std::shared_ptr<SimAdState>& state) {
    ++loadCount_[static_cast<int>(state->format)];
    // Captures the state and not the view, so a waiting load does not keep a dropped banner alive.
    Schedule(settings_.latencySeconds, [this, state](Batch& b) {
        auto view = state->banner.lock();
        // A banner destroyed or dropped during the latency gets no answer at all.
        if (state->destroyed || !view) return;
        if (auto error = LoadOutcome(state->format)) {
            // `loaded` is left alone, so a failed reload keeps the earlier ad on screen.
            b.push_back([view, e = *error] { view->OnBannerAdLoadFailed.Raise(e); });
            return;
        }
        state->loaded = true;
        // Each successful load is a new ad and earns its own impression, in this same Tick if the
        // banner is visible.
        state->impressed = false;
        b.push_back([view] { view->OnBannerAdLoaded.Raise(); });
    });
}

// Creates the state and handle only on success, so failed loads use no serial and never count as
// live. The batch holds the new handle until the callback receives it; after that the receiver
// must keep it.
template <class Ad, class Impl>
void SimulatedAdNetwork::LoadFullScreen(AdFormat format, std::string unitId, LoadCallback<Ad> cb) {
    ++loadCount_[static_cast<int>(format)];
    Schedule(settings_.latencySeconds, [this, format, unitId = std::move(unitId), cb = std::move(cb)](Batch& b) {
        if (auto error = LoadOutcome(format)) {
            b.push_back([cb, e = *error] { cb(nullptr, e); });
            return;
        }
        auto state = std::make_shared<SimAdState>();
        state->format = format;
        state->serial = ++nextSerial_;
        state->unitId = unitId;
        state->loaded = true;
        state->network = this;
        auto ad = std::make_shared<Impl>(state);
        state->fullScreen = ad;
        ads_.push_back(state);
        b.push_back([cb, ad] { cb(ad, std::nullopt); });
    });
}

void SimulatedAdNetwork::LoadInterstitial(std::string id, const AdRequest&, LoadCallback<InterstitialAd> cb) {
    LoadFullScreen<InterstitialAd, SimInterstitial>(AdFormat::Interstitial, std::move(id), std::move(cb));
}
void SimulatedAdNetwork::LoadRewarded(std::string id, const AdRequest&, LoadCallback<RewardedAd> cb) {
    LoadFullScreen<RewardedAd, SimRewarded>(AdFormat::Rewarded, std::move(id), std::move(cb));
}
void SimulatedAdNetwork::LoadAppOpen(std::string id, const AdRequest&, LoadCallback<AppOpenAd> cb) {
    LoadFullScreen<AppOpenAd, SimAppOpen>(AdFormat::AppOpen, std::move(id), std::move(cb));
}

// The last two tests are network-wide: while one full-screen ad is up or about to be, no other can
// show.
bool SimulatedAdNetwork::CanShow(const SimAdState& s) const {
    return s.loaded && !s.destroyed && !s.shown && !shown_ && !pendingShow_;
}

void SimulatedAdNetwork::RequestShow(const std::shared_ptr<SimAdState>& state, std::function<void(Reward)> onReward) {
    if (!CanShow(*state) || behaviour_[static_cast<int>(state->format)].failToOpen) {
        // A refusal is reported from the next Tick, not from inside Show. The ad is not marked
        // shown, so one refused by failToOpen can be tried again.
        failedShows_.push_back(state);
        return;
    }
    state->shown = true;  // an ad shows once
    pendingShow_ = Shown{state, std::move(onReward)};
}

// ---------------------------------------------------------------- frames

void SimulatedAdNetwork::Tick(Engine& e, float realDt) {
    nowNs_ += ToNs(realDt);
    // Queued taps go first in the batch. The clear is needed because a moved-from vector has
    // unspecified contents.
    Batch batch = std::move(pendingRaises_);
    pendingRaises_.clear();

    // Answers that are due, in the order they fall due.
    std::vector<Job> due;
    // Due jobs leave jobs_ before any of them runs, so a job that schedules another cannot disturb
    // this loop.
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->dueNs <= nowNs_) {
            due.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    // One long frame can make several answers due. Stable sorting keeps request order for ties:
    // due times 500, 300, 300 run as the two 300s in the order asked, then 500.
    std::stable_sort(due.begin(), due.end(), [](const Job& a, const Job& b) { return a.dueNs < b.dueNs; });
    for (Job& job : due) job.run(batch);

    for (auto& state : failedShows_)
        if (auto ad = state->fullScreen.lock())
            batch.push_back([ad] {
                ad->OnAdFullScreenContentFailed.Raise(AdError{0, "The ad could not be shown (simulated)."});
            });
    failedShows_.clear();

    // Advancing comes before presenting, so a new ad starts at elapsed 0 and ignores the touches
    // of the frame it comes up in. Banner impressions come after the jobs, so a banner's loaded
    // event precedes its impression.
    AdvanceShown(e, realDt, batch);
    PresentPending(e, batch);
    RaiseBannerImpressions(batch);
    // A state goes only when it is destroyed and its handle is gone. A handle dropped without
    // Destroy therefore stays counted by LiveAdCount.
    std::erase_if(ads_, [](const std::shared_ptr<SimAdState>& s) {
        return s->destroyed && s->banner.expired() && s->fullScreen.expired();
    });
    screens_.Sync(e, CurrentView());
    // The main thread is blocked here until the handlers return, so a handler must not wait for
    // main-thread work.
    if (!batch.empty()) worker_.RunAndWait(std::move(batch));
}

bool SimulatedAdNetwork::NeedsFrames() const {
    // Time advances only in Tick, so waiting jobs and a running ad need frames to make progress
    // even when nothing else moves.
    return !jobs_.empty() || pendingShow_ || shown_ || !failedShows_.empty() || !pendingRaises_.empty();
}

float SimulatedAdNetwork::CloseAfter(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial: return settings_.interstitialCloseAfter;
        case AdFormat::AppOpen: return settings_.appOpenCloseAfter;
        default: return 0;  // a rewarded ad can be closed at any time (and earns nothing then)
    }
}

void SimulatedAdNetwork::AdvanceShown(Engine& e, float realDt, Batch& batch) {
    if (!shown_) return;
    shown_->elapsed += realDt;
    const AdFormat format = shown_->state->format;
    // The flag grants the reward once. It is queued before any close in the same Tick, so the
    // player gets it even when both coincide.
    if (format == AdFormat::Rewarded && !shown_->rewarded && shown_->elapsed >= settings_.rewardedSeconds) {
        shown_->rewarded = true;
        // Copies the handler, because Close may reset shown_ before the worker runs this.
        if (shown_->onReward) batch.push_back([h = shown_->onReward, r = settings_.reward] { h(r); });
    }
    // The game is paused, so the ad reads the touches itself.
    const bool closable = shown_->elapsed >= CloseAfter(format);
    for (const PointerEvent& ev : e.GetInput().PointerEvents()) {
        if (ev.kind != PointerEvent::Kind::Up) continue;
        // Until the ad is closable, a release on the close button's place is tested against the
        // body instead and may count as a click.
        if (closable && screens_.OnClose(ev.position))
            closeRequested_ = true;
        else if (screens_.OnBody(ev.position))
            clickRequested_ = true;
    }
    auto ad = shown_->state->fullScreen.lock();
    // Several taps in one frame merge into one click, raised before the closed event.
    if (clickRequested_ && ad) batch.push_back([ad] { ad->OnAdClicked.Raise(); });
    clickRequested_ = false;
    if (closeRequested_) Close(batch);
    // Cleared every time so that a request cannot carry over to the next ad.
    closeRequested_ = false;
}

// Needs shown_ to be set. The state is copied first because the reset drops the network's hold on
// it, then the pause steps of PresentPending are undone in reverse.
void SimulatedAdNetwork::Close(Batch& batch) {
    std::shared_ptr<SimAdState> state = shown_->state;
    shown_.reset();
    engine_.NotifyApplicationPause(false);
    engine_.SetClockPaused(false);
    // Raised even for an ad destroyed while it was up: the player still closed it.
    if (auto ad = state->fullScreen.lock()) batch.push_back([ad] { ad->OnAdFullScreenContentClosed.Raise(); });
}

void SimulatedAdNetwork::PresentPending(Engine& e, Batch& batch) {
    if (!pendingShow_ || shown_) return;
    shown_ = std::move(pendingShow_);
    // Moving from an optional leaves it engaged; without this reset CanShow would refuse every
    // later ad.
    pendingShow_.reset();
    ++shownCount_[static_cast<int>(shown_->state->format)];
    e.SetClockPaused(true);
    e.NotifyApplicationPause(true);
    if (auto ad = shown_->state->fullScreen.lock())
        batch.push_back([ad, paid = settings_.paidPerImpression] {
            ad->OnAdFullScreenContentOpened.Raise();
            ad->OnAdImpressionRecorded.Raise();
            ad->OnAdPaid.Raise(paid);
        });
}

void SimulatedAdNetwork::RaiseBannerImpressions(Batch& batch) {
    for (auto& s : ads_) {
        // One impression per loaded ad: hiding and showing the banner again raises nothing new.
        if (s->impressed || !s->loaded || !s->visible || s->destroyed) continue;
        auto view = s->banner.lock();
        if (!view) continue;
        s->impressed = true;
        batch.push_back([view, paid = settings_.paidPerImpression] {
            view->OnAdImpressionRecorded.Raise();
            view->OnAdPaid.Raise(paid);
        });
    }
}

// ---------------------------------------------------------------- looks

const SimAdState* SimulatedAdNetwork::VisibleBanner(AdFormat format) const {
    // Searches newest first, so a replacement view wins over an older one still visible.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
        if ((*it)->format == format && (*it)->loaded && (*it)->visible && !(*it)->destroyed) return it->get();
    return nullptr;
}

TestAdScreens::View SimulatedAdNetwork::CurrentView() const {
    TestAdScreens::View v;
    if (const SimAdState* b = VisibleBanner(AdFormat::Banner)) {
        v.banner = true;
        v.bannerHeightDp = b->size.height;
        v.bannerUnit = b->unitId;
    }
    if (const SimAdState* r = VisibleBanner(AdFormat::Rectangle)) {
        v.rectangle = true;
        v.rectangleUnit = r->unitId;
    }
    if (shown_) {
        const AdFormat f = shown_->state->format;
        v.fullScreen = f;
        v.fullScreenUnit = shown_->state->unitId;
        // A rewarded ad counts down to its reward, the others to their close button.
        const float limit = f == AdFormat::Rewarded ? settings_.rewardedSeconds : CloseAfter(f);
        // Rounds up so the count reaches 0 just when the wait ends: with a limit of 3 and 1.2
        // seconds elapsed it shows 2.
        const int left = static_cast<int>(std::ceil(limit - shown_->elapsed));
        if (f == AdFormat::Rewarded)
            v.countdown = shown_->rewarded ? "報酬を獲得しました (Reward earned)"
                                           : "報酬まで あと " + std::to_string(std::max(left, 0)) + " 秒";
        else if (left > 0)
            v.countdown = "あと " + std::to_string(left) + " 秒で閉じられます";
        v.closeShown = shown_->elapsed >= CloseAfter(f);
    }
    return v;
}

std::optional<AdFormat> SimulatedAdNetwork::Showing() const {
    if (shown_) return shown_->state->format;
    return std::nullopt;
}

bool SimulatedAdNetwork::BannerOnScreen(AdFormat format) const { return VisibleBanner(format) != nullptr; }

int SimulatedAdNetwork::LiveAdCount(AdFormat format) const {
    return static_cast<int>(std::count_if(ads_.begin(), ads_.end(), [format](const std::shared_ptr<SimAdState>& s) {
        return s->format == format && !s->destroyed;
    }));
}

bool SimulatedAdNetwork::CloseShownAd() {
    if (!shown_ || shown_->elapsed < CloseAfter(shown_->state->format)) return false;
    // Only a request: the ad closes, and the engine resumes, in the next Tick.
    closeRequested_ = true;
    return true;
}

void SimulatedAdNetwork::ClickShownAd() {
    // Ignored when no ad is up, so a stray click cannot land on a later one.
    if (shown_) clickRequested_ = true;
}

}  // namespace engine::ads
