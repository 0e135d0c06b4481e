// The case art that the investigation scene loads: every picture, card and
// portrait of the cases present, and tap areas that lie where the rules put
// them. A case whose file is not there yet has no art and no areas.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "caseart/TapAreas.h"
#include "data/Const.h"

namespace {

namespace fs = std::filesystem;


std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

bool HasCaseFile(int stage) {
    return fs::exists(fs::path(ZV_SOURCE_DIR) / "content/cases" / (TwoDigits(stage) + ".toml"));
}

std::vector<int> PresentStages() {
    std::vector<int> out;
    for (int s = 1; s <= 40; ++s)
        if (HasCaseFile(s)) out.push_back(s);
    return out;
}

// The asset paths the scene asks for, as the game forms them, plus ".png".
std::vector<std::string> AssetsOf(int stage) {
    const std::string nn = TwoDigits(stage);
    const StageData d = Const::GetStageInfo(stage);
    std::vector<std::string> out;
    if (d.rules.Extended()) {
        out.push_back("Quest/Main/q_" + nn + "_01");
        out.push_back("Quest/Main/q_" + nn + "_02");
    } else {
        out.push_back("Quest/Main/q_" + nn);
    }
    for (int i = 1; i <= 4; ++i) out.push_back("Quest/Item/Q" + nn + "_item" + TwoDigits(i));
    for (size_t i = 1; i <= d.yougishas.size(); ++i) out.push_back("Quest/Chara/C" + nn + "_" + TwoDigits(int(i)));
    if (d.rules.culpritsPortrait > 0) out.push_back("Quest/Chara/C" + nn + "_" + TwoDigits(d.rules.culpritsPortrait));
    return out;
}

// The picture the case file puts the item on, which the game enforces.
int PictureOf(int stage, int item) { return Const::GetStageInfo(stage).items[item].picture; }

TEST(CaseArt, EveryPresentCaseHasItsPicturesCardsAndPortraits) {
    EXPECT_TRUE(fs::exists(fs::path(ZV_ASSET_DIR) / "Quest/Item/hatena.png"));
    for (int stage : PresentStages())
        for (const std::string& asset : AssetsOf(stage))
            EXPECT_TRUE(fs::exists(fs::path(ZV_ASSET_DIR) / (asset + ".png"))) << asset;
}

TEST(CaseArt, EachItemHasOneFingerSizedAreaInsideItsPicture) {
    for (int stage : PresentStages()) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const auto areas = caseart::CaseTapAreas(stage);
        ASSERT_EQ(areas.size(), 4u);
        for (int item = 0; item < 4; ++item) {
            const caseart::TapArea& a = areas[item];
            EXPECT_EQ(a.item, item);
            EXPECT_EQ(a.picture, PictureOf(stage, item)) << "item " << item;
            EXPECT_GE(a.x, 0.f);
            EXPECT_GE(a.y, 0.f);
            EXPECT_LE(a.x + a.w, float(caseart::kCasePictureWidth));
            EXPECT_LE(a.y + a.h, float(caseart::kCasePictureHeight));
            // At least a fingertip on the 720-wide canvas (about 60 points).
            EXPECT_GE(a.w, 120.f) << "item " << item;
            EXPECT_GE(a.h, 120.f) << "item " << item;
        }
    }
}

TEST(CaseArt, StagesWithoutACaseHaveNoAreas) {
    for (int stage : {-1, 0, 41, 1000}) EXPECT_TRUE(caseart::CaseTapAreas(stage).empty()) << stage;
    for (int stage = 1; stage <= 40; ++stage) {
        if (!HasCaseFile(stage)) {
            EXPECT_TRUE(caseart::CaseTapAreas(stage).empty()) << stage;
        }
    }
}

TEST(CaseArt, ATapAtAnItemsCentreFindsItOnItsPictureOnly) {
    for (int stage : PresentStages()) {
        for (const caseart::TapArea& a : caseart::CaseTapAreas(stage)) {
            const float cx = a.x + a.w / 2, cy = a.y + a.h / 2;
            EXPECT_EQ(caseart::HitItem(stage, a.picture, cx, cy), a.item) << "stage " << stage;
            EXPECT_NE(caseart::HitItem(stage, 3 - a.picture, cx, cy), a.item) << "stage " << stage;
        }
        EXPECT_EQ(caseart::HitItem(stage, 1, -10.f, -10.f), -1);
    }
}

}  // namespace
