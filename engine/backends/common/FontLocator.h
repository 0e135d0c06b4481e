#pragma once
// Finds an installed font that can show Japanese text, through fontconfig.
#include <string>

namespace engine {

/// A font face on disk: a file and, for a collection (.ttc), which face in
/// it. Pass both to TTF_OpenFontIndex.
struct FontFace {
    std::string path;    ///< absolute file path; empty when nothing was found
    long faceIndex = 0;  ///< face inside the file; 0 for a single-face file
};

class FontLocator {
public:
    /// Looks up a font with Japanese coverage: "Noto Sans CJK JP" when it is
    /// installed (the JP face of its collection), otherwise the best match
    /// fontconfig offers among fonts that cover Japanese. bold asks for a
    /// bold weight; a regular face is returned when no bold one exists.
    /// Returns a FontFace with an empty path when no Japanese font is
    /// installed. Reads the fontconfig cache (a few milliseconds): call it
    /// once at start-up and keep the result. Safe to call from any thread.
    static FontFace FindJapaneseFont(bool bold = false);
};

}  // namespace engine
