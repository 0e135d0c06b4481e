#pragma once
// The look of one stage button: playable face, lock overlay, cleared mark
// and the case title.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StageCell : public engine::Component {
public:
    engine::ObjectRef unlock;     // the face of a playable button
    engine::ObjectRef close;      // the lock overlay
    engine::ObjectRef clear;      // the mark of a cleared case
    engine::ObjectRef title_txt;  // the case title

    /// Playable (cleared or not) or locked.
    void SetData(bool isplayable, bool isCl);
};
