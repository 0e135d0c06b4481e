/*
 * Fills the record with whatever clips the engine loads from `folder`.
 */
#include "audio/SEData.h"

SEData SEData::Load(const engine::Assets& assets, std::string_view folder) {
    SEData data;
    data.ListSE = engine::LoadAudioClips(assets, folder);
    return data;
}
