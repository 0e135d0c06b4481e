#pragma once
// Where the desktop game finds its pictures and sounds, and whether they are there.
#include <string>

struct Options;

/// The asset folder: --assets, else $ZELVANTIS_ASSETS, else "assets" next to
/// the program, else the build's own folder.
std::string FindAssetDir(const Options& options);

/// Empty when `dir` holds the game's asset folders (Quest, Audio, UI);
/// otherwise one line for the error log saying what is missing, so that a
/// run without pictures or sounds says why at its start.
std::string DescribeMissingAssets(const std::string& dir);
