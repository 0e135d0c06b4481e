#pragma once
// Keeps the active state of an object's children equal to another object's:
// the tap areas of a case's second picture follow the case's group, which
// lives on picture 1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ActiveMirror : public engine::Component {
public:
    engine::ObjectRef source;  // the object whose state the children take

protected:
    void Update(float) override;
};
