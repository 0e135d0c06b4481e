#pragma once
// Audio clips: a sound file found among the assets, with its name and length.
// A clip is only a description; the audio backend decodes the file itself,
// lazily, the first time the clip is played.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

/// A sound. Cheap to copy; empty (`!clip`) when nothing was found.
struct AudioClip {
    std::string name;                        // file name without folder and extension ("tap0")
    std::shared_ptr<const std::string> file; // the file on disk (shared by copies)
    float lengthSeconds = 0;                 // read from the file's header
    int sampleRate = 0;                      // frames per second, from the header

    explicit operator bool() const { return file != nullptr; }
    /// Two clips are the same when they name the same file.
    friend bool operator==(const AudioClip& a, const AudioClip& b) {
        if (!a.file || !b.file) return a.file == b.file;
        return *a.file == *b.file;
    }
};

/// The clip at asset path `path` ("Audio/SE/tap0", no extension; .wav, then
/// .ogg (Vorbis) is looked up), or an empty clip when there is no readable
/// sound file there.
/// Reads only the file's header: fast enough for the first frame.
AudioClip LoadAudioClip(const Assets& assets, std::string_view path);
/// The clip of one file on disk, or an empty clip.
AudioClip AudioClipFromFile(const std::string& file);
/// Every clip directly in asset folder `folder`, sorted by name.
std::vector<AudioClip> LoadAudioClips(const Assets& assets, std::string_view folder);

}  // namespace engine
