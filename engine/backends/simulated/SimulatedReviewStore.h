#pragma once
// The simulated store behind the review service, for tests and development
// runs. It answers from its worker thread (answers posted to the main thread
// with Engine::Queue().Post) and, when a flow is launched, draws the review
// card a player knows from the store: the app's name, five stars, "今はしない"
// (not now) and "送信" (submit), on a kept canvas above every scene.
//
// Timing, for tests: an operation asked for in frame F is answered in the
// Tick of the first frame at least `delaySeconds` of game time later (delay
// 0: the Tick of F + 1); the answer then runs at the start of the frame after
// that Tick. A launched card stays until the player taps "今はしない" or
// "送信"; with `dismissed` set, the simulated player turns it down in the
// Tick after it came up.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backends/simulated/SimulatedScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/review/ReviewService.h"
#include "engine/review/ReviewWorker.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::review {

struct SimulatedReviewSettings {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;  // what a request answers
    float delaySeconds = 0;   // game seconds before each answer (and before the card comes up)
    bool dismissed = false;   // the player turns the card down as soon as it is shown
    std::string appName;      // the app as its store page names it
};

class SimulatedReviewStore : public ReviewService {
public:
    static constexpr int kSortOrder = 21000;  // above the test ads' canvas
    static constexpr const char* kCanvasName = "ReviewCardCanvas";

    /// Draws on and posts to `engine`, which owns this service and outlives it.
    explicit SimulatedReviewStore(Engine& engine, SimulatedReviewSettings settings = {})
        : engine_(engine), settings_(std::move(settings)) {}
    /// The card goes with the store: its kept canvas is hidden at once and
    /// destroyed at the end of the frame, so that no tap reaches a store
    /// that was replaced (its handlers would hold a dead `this`).
    ~SimulatedReviewStore() override {
        if (Object* canvas = canvas_.Get()) {
            canvas->SetActive(false);
            engine_.Destroy(canvas);
        }
    }
    SimulatedReviewStore(const SimulatedReviewStore&) = delete;
    SimulatedReviewStore& operator=(const SimulatedReviewStore&) = delete;

    // ---- ReviewService ----
    std::shared_ptr<ReviewTask<ReviewInfo>> RequestReviewFlow() override {
        auto task = std::make_shared<ReviewTask<ReviewInfo>>();
        ++requestCount_;
        jobs_.push_back({DueNs(), 0, task, nullptr});
        return task;
    }
    std::shared_ptr<ReviewTask<FlowEnded>> LaunchReviewFlow(const ReviewInfo& info) override {
        auto task = std::make_shared<ReviewTask<FlowEnded>>();
        ++launchCount_;
        jobs_.push_back({DueNs(), info.flowId, nullptr, task});
        return task;
    }

    void Tick(Engine&, float) override {
        if (cardFlow_ && settings_.dismissed && CardShown()) CloseCard(0);
        const int64_t now = engine_.TimeNs();
        for (size_t i = 0; i < jobs_.size();) {
            if (jobs_[i].dueNs > now) {
                ++i;
                continue;
            }
            Job job = std::move(jobs_[i]);
            jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
            if (job.request) AnswerRequest(job.request);
            else StartFlow(std::move(job));
        }
    }
    bool NeedsFrames() const override { return !jobs_.empty() || cardFlow_ != nullptr; }

    // ---- test and development control (main thread) ----
    SimulatedReviewSettings& Settings() { return settings_; }
    int RequestCount() const { return requestCount_; }
    int LaunchCount() const { return launchCount_; }
    /// Review cards that have come up so far.
    int CardsShown() const { return cardsShown_; }
    bool CardShown() const {
        Object* c = card_.Get();
        return c && c->ActiveInHierarchy();
    }
    /// Stars given on the last card sent (0: turned down or none yet).
    int LastStars() const { return lastStars_; }
    std::thread::id WorkerThreadId() const { return worker_.ThreadId(); }

private:
    struct Job {
        int64_t dueNs;
        uint64_t flowId;
        std::shared_ptr<ReviewTask<ReviewInfo>> request;
        std::shared_ptr<ReviewTask<FlowEnded>> launch;
    };

    int64_t DueNs() const { return engine_.TimeNs() + static_cast<int64_t>(double(settings_.delaySeconds) * 1e9 + 0.5); }

    void AnswerRequest(std::shared_ptr<ReviewTask<ReviewInfo>> task) {
        const ReviewErrorCode error = settings_.requestError;
        const uint64_t flow = error == ReviewErrorCode::NoError ? ++lastFlow_ : 0;
        Engine* e = &engine_;
        worker_.RunAndWait([e, task = std::move(task), error, flow]() mutable {
            e->Queue().Post([task, error, flow] { task->Complete(error, ReviewInfo{flow}); });
        });
    }

    void StartFlow(Job job) {
        if (job.flowId == 0 || job.flowId > lastFlow_ || cardFlow_) {
            Finish(std::move(job.launch), ReviewErrorCode::InvalidRequest);
            return;
        }
        cardFlow_ = std::move(job.launch);
        ShowCard();
    }

    void Finish(std::shared_ptr<ReviewTask<FlowEnded>> task, ReviewErrorCode error) {
        Engine* e = &engine_;
        worker_.RunAndWait([e, task = std::move(task), error]() mutable {
            e->Queue().Post([task, error] { task->Complete(error); });
        });
    }

    void CloseCard(int stars) {
        lastStars_ = stars;
        if (Object* c = canvas_.Get()) c->SetActive(false);
        if (cardFlow_) Finish(std::move(cardFlow_), ReviewErrorCode::NoError);
        cardFlow_ = nullptr;
    }

    void ShowCard() {
        if (!canvas_.Get()) Build();
        chosen_ = 0;
        PaintStars();
        if (Object* c = canvas_.Get()) c->SetActive(true);
        ++cardsShown_;
    }

    void PaintStars() {
        for (size_t i = 0; i < stars_.size(); ++i)
            if (Object* s = stars_[i].Get())
                if (auto* t = s->GetComponent<Text>()) {
                    t->text = static_cast<int>(i) < chosen_ ? "★" : "☆";
                    t->color = static_cast<int>(i) < chosen_ ? Color::Hex(0xf4b400) : Color::Hex(0x9aa0a6);
                }
        if (Object* s = submit_.Get()) s->SetActive(chosen_ > 0);
    }

    // The app icon's letter: the name's first character (all its UTF-8 bytes).
    static std::string Initial(const std::string& name) {
        size_t end = name.empty() ? 0 : 1;
        while (end < name.size() && text::IsContinuationByte(name[end])) ++end;
        return name.substr(0, end);
    }

    // For the card's handlers (belt and braces with the canvas's
    // destruction: a tap in the frame of the replacement).
    std::weak_ptr<const bool> Alive() const { return alive_.Token(); }

    // The card of a phone's store: white, rounded, at the bottom of the
    // screen over a dimmed game.
    void Build() {
        using simulated::Label;
        using simulated::Node;
        Engine& e = engine_;
        Object* canvas = simulated::OverlayCanvas(e, kCanvasName, kSortOrder);
        canvas_ = canvas;

        Node(e, canvas, "Dim")->AddComponent<Image>().color = {0, 0, 0, 0.5f};
        Object* card = Node(e, canvas, "Card");
        auto& img = card->AddComponent<Image>();
        img.color = Color::White();
        img.cornerRadius = 28;
        card->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -24}, {680, 560});
        card_ = card;

        Object* icon = Node(e, card, "Icon");
        auto& ii = icon->AddComponent<Image>();
        ii.color = Color::Hex(0x121822);
        ii.cornerRadius = 20;
        icon->GetComponent<RectTransform>()->Place({0, 0}, {40, 40}, {96, 96});
        Label(e, icon, "Mark", Initial(settings_.appName), 56, Color::Hex(0xc9a24a));
        Object* name = Label(e, card, "AppName", settings_.appName, 34, Color::Hex(0x202124), HAlign::Left);
        name->GetComponent<RectTransform>()->Stretch({0, 0}, {1, 0}, {160, 44}, {-40, 92});
        name->GetComponent<Text>()->bold = true;
        Object* sub = Label(e, card, "Store", "ストアでの評価", 24, Color::Hex(0x5f6368), HAlign::Left);
        sub->GetComponent<RectTransform>()->Stretch({0, 0}, {1, 0}, {160, 92}, {-40, 132});
        Object* ask = Label(e, card, "Ask", "このアプリを評価してください\nレビューは公開されます", 26, Color::Hex(0x3c4043));
        ask->GetComponent<RectTransform>()->Stretch({0, 0}, {1, 0}, {40, 160}, {-40, 260});

        stars_.clear();
        for (int i = 0; i < 5; ++i) {
            Object* star = Node(e, card, ("Star" + std::to_string(i + 1)).c_str());
            star->GetComponent<RectTransform>()->Place({0.5f, 0}, {(i - 2) * 116.f, 280}, {104, 104});
            star->AddComponent<Image>().color = Color::Clear();
            Object* glyph = Label(e, star, "Glyph", "☆", 76, Color::Hex(0x9aa0a6));
            const int n = i + 1;
            star->AddComponent<Button>().OnClick([this, n, alive = Alive()] {
                if (alive.expired()) return;
                chosen_ = n;
                PaintStars();
            });
            stars_.push_back(glyph);
        }
        Object* notNow = Node(e, card, "NotNow");
        notNow->GetComponent<RectTransform>()->Place({0, 1}, {40, -32}, {260, 92});
        notNow->AddComponent<Image>().color = Color::Clear();
        Label(e, notNow, "Label", "今はしない", 30, Color::Hex(0x1a73e8));
        notNow->AddComponent<Button>().OnClick([this, alive = Alive()] {
            if (!alive.expired()) CloseCard(0);
        });
        Object* submit = Node(e, card, "Submit");
        submit->GetComponent<RectTransform>()->Place({1, 1}, {-40, -32}, {220, 92});
        auto& si = submit->AddComponent<Image>();
        si.color = Color::Hex(0x1a73e8);
        si.cornerRadius = 46;
        Label(e, submit, "Label", "送信", 30, Color::White());
        submit->AddComponent<Button>().OnClick([this, alive = Alive()] {
            if (!alive.expired()) CloseCard(chosen_);
        });
        submit_ = submit;
        canvas->SetActive(false);
    }

    Engine& engine_;
    SimulatedReviewSettings settings_;
    std::vector<Job> jobs_;
    std::shared_ptr<ReviewTask<FlowEnded>> cardFlow_;  // the flow whose card is up
    uint64_t lastFlow_ = 0;
    int requestCount_ = 0, launchCount_ = 0, cardsShown_ = 0;
    int chosen_ = 0, lastStars_ = 0;
    ObjectRef canvas_, card_, submit_;
    std::vector<ObjectRef> stars_;  // the star glyphs, 1 to 5
    simulated::AliveGuard alive_;
    ReviewWorker worker_;  // last: joined first, while the fields it may read exist
};

}  // namespace engine::review
