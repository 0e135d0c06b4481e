#pragma once
// Opens the stage list at the newest open case (the first not yet cleared):
// once the first layout has sized the list, that case's row is scrolled to
// where the scene's layout says (a little below the top edge).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StageSelectManager;

namespace engine {
class ScrollView;
}

class OpenAtNewestCase : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<StageSelectManager> manager;
    /// How far down the list's content row `row` (0-based, top row 0) should
    /// be scrolled to open on it, in canvas units; set by the scene's layout.
    std::function<float(int row)> rowTop;
    int columns = 2;  // cases per row

protected:
    void Update(float) override;

private:
    bool done_ = false;
};
