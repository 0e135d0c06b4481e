/*
 * Finds asset files under a list of root folders and turns picture paths into cached sprites.
 * FindFile is the common search: LoadSprite and Preload both go through it, then hand the file
 * found to the platform. LoadSprite remembers its answer per path, so roots have to be added and
 * files fetched before the first request for a path.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Platform.h"

namespace engine {

namespace fs = std::filesystem;

void Assets::AddRoot(std::string folder) { roots_.push_back(std::move(folder)); }

// Root order outranks extension order: a .jpg in the first root wins over a .png in the second.
std::string Assets::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    if (path.empty()) return {};
    for (const std::string& root : roots_) {
        for (std::string_view ext : extensions) {
            fs::path p = fs::path(root) / (std::string(path) + std::string(ext));
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    }
    return {};
}

// Extensions are compared exactly, with their dot and case, so ".PNG" does not match ".png". A
// name present in two roots is listed twice.
std::vector<std::string> Assets::ListFolder(std::string_view folder,
                                            std::initializer_list<std::string_view> extensions) const {
    std::vector<std::string> out;
    for (const std::string& root : roots_) {
        std::error_code ec;
        fs::path dir = fs::path(root) / std::string(folder);
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string ext = entry.path().extension().string();
            if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
                out.push_back(entry.path().string());
        }
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return fs::path(a).filename() < fs::path(b).filename();
    });
    return out;
}

AssetArrival Assets::Fetch(std::string_view prefix) { return platform_.FetchAssets(prefix); }

void Assets::Preload(std::string_view path) {
    std::string file = FindFile(path, {".png", ".qoi", ".jpg"});
    if (!file.empty()) platform_.PreloadPicture(file);
}

Sprite Assets::LoadSprite(std::string_view path) {
    if (path.empty()) return {};
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    Sprite sprite;
    std::string file = FindFile(path, {".png", ".qoi", ".jpg"});
    PictureInfo info;
    if (!file.empty() && platform_.ProbePicture(file, info)) {
        sprite.file = std::make_shared<const std::string>(file);
        sprite.path = std::string(path);
        sprite.width = info.width;
        sprite.height = info.height;
    }
    // Failures are stored too, so a path without a picture costs one disk search, not one per
    // call.
    sprites_.emplace(std::string(path), sprite);
    return sprite;
}

}  // namespace engine
