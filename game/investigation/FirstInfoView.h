#pragma once
// The case-outline panel shown when a case opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FirstInfoView : public engine::Component {
public:
    engine::Ref<engine::Text> txt;  // the outline

    /// Shows the outline `t`.
    void Init(const std::string& t);
    /// Hiding plays the tap first. The close button is bound to Status(false).
    void Status(bool isshow);
};
