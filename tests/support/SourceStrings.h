#pragma once
// The texts written in the game's sources, for the tests that must cover
// every one of them (line breaking, the browser's font subset): the
// double-quoted strings of the case files and of the C++ under game/,
// content/ and engine/ (the simulated ads and review card), escapes decoded,
// comments skipped. Written apart from the build's
// own collector (tools/web/font_subset.py) so that one's blind spot is not
// the other's.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace test {

/// The double-quoted strings of one source, split at "\n" into paragraphs.
/// Comments ("//", "/* */" and TOML's "#") and character literals are
/// passed over.
inline void CollectQuoted(const std::string& source, std::vector<std::string>& paragraphs) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos) return;
            continue;
        }
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) return;
            ++i;
            continue;
        }
        if (c == '#' && (i == 0 || source[i - 1] == '\n' || source[i - 1] == ' ')) {
            // A TOML comment, or a C++ directive: #include "x.h" names no text.
            i = source.find('\n', i);
            if (i == std::string::npos) return;
            continue;
        }
        if (c == '\'') {
            const std::size_t end = source.find('\'', i + 1);  // '"', '\n' and the like
            if (end != std::string::npos && end - i <= 3) i = end;
            continue;
        }
        if (c != '"') continue;
        std::string text;
        for (++i; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
            if (source[i] != '\\' || i + 1 >= source.size()) {
                text += source[i];
                continue;
            }
            const char escape = source[++i];
            if (escape == 'n') {
                paragraphs.push_back(text);
                text.clear();
            } else if ((escape == 'u' || escape == 'U') && i + (escape == 'u' ? 4 : 8) < source.size()) {
                const std::size_t digits = escape == 'u' ? 4 : 8;
                engine::text::AppendUtf8(text, static_cast<char32_t>(std::stoul(source.substr(i + 1, digits), nullptr, 16)));
                i += digits;
            } else if (escape == 't') {
                text += '\t';
            } else {
                text += escape;
            }
        }
        paragraphs.push_back(text);
    }
}

/// Every paragraph of every case file and game, content or engine source
/// under root.
inline std::vector<std::string> GameSourceParagraphs(const std::filesystem::path& root) {
    std::vector<std::string> paragraphs;
    for (const char* folder : {"content", "game", "engine"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".toml" && extension != ".cpp" && extension != ".h") continue;
            std::ifstream file(entry.path());
            std::stringstream source;
            source << file.rdbuf();
            CollectQuoted(source.str(), paragraphs);
        }
    }
    return paragraphs;
}

}  // namespace test
