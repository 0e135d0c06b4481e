/*
 * Passes reads and writes straight to the running engine's store and caches nothing; without an
 * engine a read gives 0 and a write is dropped.
 */
#include "data/Progress.h"

#include "data/Const.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

int32_t Progress::Get(std::string_view key) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->Store().GetInt(key) : 0;
}

void Progress::Set(std::string_view key, int32_t value) {
    if (engine::Engine* e = engine::Engine::Current()) e->Store().SetInt(key, value);
}

std::vector<std::string> Progress::AllKeys() {
    std::vector<std::string> keys;
    // Six keys per stage and four flags make 244; a key added to Const must be added here too.
    for (int stage = 1; stage <= 40; ++stage) {
        keys.push_back(Const::ClearKey(stage));
        for (int item = 0; item < 4; ++item) keys.push_back(Const::ItemKey(stage, item));
        keys.push_back(Const::YougiWatchKey(stage));
    }
    for (std::string_view flag : {Const::TUTORIAL_PLAY, Const::ALL_CLEAR, Const::CLEAR_REVIEW, Const::SOUND_CONFIG})
        keys.emplace_back(flag);
    return keys;
}
