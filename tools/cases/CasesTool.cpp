// zelvantis-cases: prints the compiled-in case records as JSON, for writers,
// translators and reviewers.
//
//     zelvantis-cases 7        one case
//     zelvantis-cases --all    all forty, as an array
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "data/Const.h"

namespace {

// The JSON type keeps keys in the order they are first assigned, so the order of these statements
// is the order of the printed fields.
nlohmann::ordered_json ToJson(const StageData& d) {
    nlohmann::ordered_json j;
    j["number"] = d.number;
    j["title"] = d.title;
    j["gaiyo"] = d.gaiyo;
    // The key is written either way: a case without this part prints null.
    if (d.suiri) {
        j["suiri"] = {{"question", d.suiri->question}, {"kouho", d.suiri->kouho}, {"answer", d.suiri->answer}};
    } else {
        j["suiri"] = nullptr;
    }
    j["hint"] = d.hint;
    j["kaisetsu"] = d.kaisetsu;
    j["douki"] = d.douki;
    j["hannin"] = d.hannin;
    j["hannin2"] = d.hannin2;
    // Set before the loop so that a case without items still prints an empty array instead of
    // lacking the key.
    j["items"] = nlohmann::ordered_json::array();
    for (const auto& i : d.items) j["items"].push_back({{"name", i.name}, {"desc", i.desc}});
    j["yougishas"] = nlohmann::ordered_json::array();
    for (const auto& y : d.yougishas)
        j["yougishas"].push_back({{"name", y.name}, {"kankei", y.kankei}, {"msg", y.msg}});
    return j;
}

// Returns the exit code for main: 0 when help was asked for (stdout), 2 for a wrong call (stderr).
int Usage(FILE* to) {
    std::fputs("Usage: zelvantis-cases N       print case N (1 to 40) as JSON\n"
               "       zelvantis-cases --all   print all forty cases as a JSON array\n",
               to);
    return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Usage(stderr);
    std::string arg = argv[1];
    if (arg == "--help" || arg == "-h") return Usage(stdout);
    nlohmann::ordered_json out;
    if (arg == "--all") {
        out = nlohmann::ordered_json::array();
        for (int s = 1; s <= 40; ++s) out.push_back(ToJson(Const::GetStageInfo(s)));
    } else {
        char* end = nullptr;
        long n = std::strtol(arg.c_str(), &end, 10);
        // "7x" stops at the x and is refused; "abc" or an empty argument gives 0, and an
        // overflowing number is clamped by strtol, so both fail the range.
        if (!end || *end || n < 1 || n > 40) {
            std::fprintf(stderr, "zelvantis-cases: '%s' is not a case number from 1 to 40\n", arg.c_str());
            return 2;
        }
        out = ToJson(Const::GetStageInfo(static_cast<int>(n)));
    }
    // Indents by two spaces; dump throws on text that is not valid UTF-8.
    std::puts(out.dump(2).c_str());
    return 0;
}
