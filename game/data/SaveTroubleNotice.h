#pragma once
// Tells the player that progress cannot be saved just now (the disk is
// full, the progress file may not be written): a slim card at the top of the
// screen for a few seconds, once each time the store starts to fail. It sits
// on the game manager's object and lives as long; the card is an object of
// its own (templates::kSaveNotice, timed by a Toast), kept across scene
// changes, made on first need.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Toast;

class SaveTroubleNotice : public engine::Component {
public:
    static constexpr const char* kText = "現在、進行状況を保存できません。\n端末の空き容量をご確認ください。";
    static constexpr float kShowSeconds = 4;

protected:
    /// Asks the store each frame (a flag read) and shows the card; it goes
    /// by itself after kShowSeconds.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Show();
    engine::Ref<Toast> card_;  // on the canvas holding the card; empty until first shown
};
