#include "engine/backends/common/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kPreferredFamily = "Noto Sans CJK JP";
const FcChar8* const kJapanese = reinterpret_cast<const FcChar8*>("ja");

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The request: the preferred family first, Japanese coverage, the weight.
// fontconfig ranks a strong family match above language, so the preferred
// family wins when installed and any Japanese font follows it otherwise.
std::unique_ptr<FcPattern, PatternDeleter> MakeRequest(FcConfig* config, bool bold) {
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    if (!pattern) return pattern;
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(kPreferredFamily));
    FcPatternAddString(pattern.get(), FC_LANG, kJapanese);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// A candidate is usable when it is an outline font that covers Japanese and
// its file is still on disk (the fontconfig cache may be stale).
bool IsUsable(FcPattern* font, FontFace& face) {
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch ||
        FcLangSetHasLang(languages, kJapanese) == FcLangDifferentLang) {
        return false;
    }
    FcBool scalable = FcFalse;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) {
        return false;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        return false;
    }
    std::error_code error;
    const std::string path(reinterpret_cast<const char*>(file));
    if (!std::filesystem::is_regular_file(path, error)) return false;

    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    face.path = path;
    face.faceIndex = index;
    return true;
}

}  // namespace

FontFace FontLocator::FindJapaneseFont(bool bold) {
    // A private configuration, destroyed after the lookup, rather than the
    // process-wide one of FcInit: that one is never freed and would show up
    // as a leak in every sanitizer run.
    const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    const auto request = MakeRequest(config.get(), bold);
    if (!request) return {};
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(config.get(), request.get(), FcFalse, nullptr, &result));
    if (!fonts) return {};
    for (int i = 0; i < fonts->nfont; ++i) {
        FontFace face;
        if (IsUsable(fonts->fonts[i], face)) return face;
    }
    return {};
}

}  // namespace engine
