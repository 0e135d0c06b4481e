// The browser build's fonts: no fontconfig, no installed fonts. The build
// packages the Japanese fonts cut down to the characters the game shows
// (tools/web/font_subset.py) at these paths.
#include "engine/backends/common/FontLocator.h"

namespace engine {

FontFace FontLocator::FindJapaneseFont(bool bold) {
    return {bold ? "/fonts/font-bold.otf" : "/fonts/font-regular.otf", 0};
}

}  // namespace engine
