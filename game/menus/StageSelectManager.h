#pragma once
// The stage-select scene's controller: forty stage buttons unlocked strictly
// in order from the unbroken run of clears, and the way back to the title.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CheckDialog;
class CoverView;

class StageSelectManager : public engine::Component {
public:
    engine::ObjectRef canvasUI;
    std::vector<engine::ObjectRef> stage_btn;  // element k: the button of stage k + 1
    engine::Ref<CoverView> cover;
    engine::Ref<CheckDialog> checkDialog;
    /// Stages from 1 on that are all cleared without a gap.
    int32_t clear_st = 0;

    /// Reads the clear keys and sets every button's look and clear_st.
    void LoadStage();
    /// A stage button: starts stage `st` (1 to 40) unless it lies beyond
    /// clear_st + 1; other numbers are ignored.
    void SelectStage(int st);
    /// The back button: the title.
    void SelectBack();
    void SelectDialog(int mid, int v);
    void DialogClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The back key: closes an open dialog, else goes back to the title.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    engine::EventToken selectToken_ = 0, closeToken_ = 0;
    bool redirected_ = false;
};
