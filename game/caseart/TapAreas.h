#pragma once
// Where the four evidence items of each case lie on its pictures.
//
// The table is generated at build time by tools/caseart/caseart.py, by the
// same code that draws each prop into the case picture, so a tap area always
// covers what is drawn (a little larger, so that a finger finds it). The
// generated source is ${CMAKE_BINARY_DIR}/generated/TapAreas.cpp; a JSON copy
// for tools lies beside it. Like the stage table it is compiled from the case
// files and read by the game's rules (what a tap finds), so it is the game's.
#include <span>

namespace caseart {

/// Size of every case picture ("Quest/Main/q_NN", "q_NN_01", "q_NN_02"), in pixels:
/// twice the 720 × 1280 canvas, so that a two-fold zoom stays sharp.
inline constexpr int kCasePictureWidth = 1440, kCasePictureHeight = 2560;

/// One item's tap area on one picture.
struct TapArea {
    int item;      ///< item id, 0..3 (the position in the case's item list)
    int picture;   ///< 1 or 2 (2 only in stages 10, 20, 30 and 40)
    float x, y;    ///< top-left corner, picture pixels, origin top-left
    float w, h;    ///< size, picture pixels
};

/// The four tap areas of a stage, ordered by item id. The table is static:
/// the span stays valid for the whole run. Empty for stages outside 1..40 and
/// for a stage whose case file was missing when the art was built.
std::span<const TapArea> CaseTapAreas(int stage);

/// The item id whose area on `picture` contains the point (x, y) in picture
/// pixels, or -1 when the point hits none. Where areas overlap, the one whose
/// centre is nearest wins.
inline int HitItem(int stage, int picture, float x, float y) {
    int best = -1;
    float best_d = 0;
    for (const TapArea& a : CaseTapAreas(stage)) {
        if (a.picture != picture || x < a.x || y < a.y || x > a.x + a.w || y > a.y + a.h) continue;
        const float dx = x - (a.x + a.w / 2), dy = y - (a.y + a.h / 2);
        const float d = dx * dx + dy * dy;
        if (best < 0 || d < best_d) best = a.item, best_d = d;
    }
    return best;
}

}  // namespace caseart
