#pragma once
// Assets loaded by path ("Quest/Main/q_07"), from the asset folders given at
// start. A path names a file without its extension; pictures are looked up
// as .png, .qoi and .jpg. A missing asset gives an empty value and logs
// nothing (callers decide whether that matters).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

/// A picture. Cheap to copy; empty (`!sprite`) when nothing was loaded.
struct Sprite {
    std::shared_ptr<const std::string> file;  // the file on disk
    std::string path;                          // the asset path asked for
    int width = 0, height = 0;                 // pixels
    explicit operator bool() const { return file != nullptr; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.file == b.file; }
};

class Assets {
public:
    explicit Assets(Platform& platform) : platform_(platform) {}

    /// Folders searched in order; later calls add more.
    void AddRoot(std::string folder);
    const std::vector<std::string>& Roots() const { return roots_; }

    /// The sprite at `path`, or an empty one when the path is empty or no
    /// picture exists there. Pictures are cached by path.
    Sprite LoadSprite(std::string_view path);
    /// Asks the backend to decode the picture at `path` ahead of its first
    /// drawing (the loading scene does it for the next scene's big pictures,
    /// as it opens: the backend lets go of what the loading screen does not
    /// show before it decodes, and keeps the picture until it is drawn).
    void Preload(std::string_view path);
    /// Whether the assets whose paths start with `prefix` are here yet,
    /// starting their download the first time (Platform::FetchAssets). Ask
    /// before loading them: a sprite looked for too early stays empty.
    AssetArrival Fetch(std::string_view prefix);
    /// The first existing file for `path` with one of `extensions`, or "".
    std::string FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) const;
    /// Every file directly in `folder` with one of `extensions`, sorted by name.
    std::vector<std::string> ListFolder(std::string_view folder,
                                        std::initializer_list<std::string_view> extensions) const;

private:
    Platform& platform_;
    std::vector<std::string> roots_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
