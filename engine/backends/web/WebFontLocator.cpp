// The browser build's fonts: no fontconfig, no installed fonts. The build
// packages a Japanese font cut down to the characters the game draws
// (app/web/CMakeLists.txt) at these paths.
#include "engine/backends/common/FontLocator.h"

namespace engine {

FontFace FontLocator::FindJapaneseFont(bool bold) {
    return {bold ? "/fonts/japanese-bold.otf" : "/fonts/japanese.otf", 0};
}

}  // namespace engine
