// The URL encoding of form values and the addresses the share and link
// buttons open, checked against addresses written out in full.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "outreach/ShareLinks.h"
#include "outreach/UrlEncoder.h"

using engine::DeviceSystem;

namespace {

// ---- the encoding ----

struct EncodeCase {
    // Names the row in a failure message, since the encoded strings are hard to tell apart.
    const char* what;
    std::string text;
    std::string encoded;
};

// Each row is checked in both directions, so encoding must lose nothing. A space becomes + and a
// real plus becomes %2B, which lets Decode tell them apart: "a b+c" gives "a+b%2Bc" and comes back
// unchanged.
TEST(UrlEncoder, EncodesEachKindOfByteAsTheGameSendsIt) {
    // Text outside ASCII is escaped byte by byte, not by character: é is the two bytes C3 A9 and
    // gives two escapes. The row with NUL builds its string from explicit lengths, because a plain
    // literal would end at the zero byte.
    const EncodeCase cases[] = {
        {"empty", "", ""},
        {"spaces become plus, a plus is escaped", "a b+c", "a+b%2Bc"},
        {"only spaces", "   ", "+++"},
        {"every reserved character", "@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3B%3A%3C%3E%3D%3F%22%27%2F%5C%21%23%25%2B%24%2C%7B%7D%7C%5E%5B%5D%60"},
        {"unreserved punctuation and alphanumerics stand for themselves", "()*-._~AZaz09", "()*-._~AZaz09"},
        {"line breaks, tab, DEL and NUL", std::string("\n\r\t\x7f", 4) + std::string(1, '\0'), "%0A%0D%09%7F%00"},
        {"Japanese, byte by byte in upper-case hex", "事件 の\n真相", "%E4%BA%8B%E4%BB%B6+%E3%81%AE%0A%E7%9C%9F%E7%9B%B8"},
        {"two-byte UTF-8", "é", "%C3%A9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlEncoder::Encode(c.text), c.encoded) << c.what;
        EXPECT_EQ(UrlEncoder::Decode(c.encoded), c.text) << c.what;
    }
}

TEST(UrlEncoder, DecodeAcceptsLowerCaseHexAndKeepsABrokenEscape) {
    // The two plus signs take different ways: + turns into a space, while %2b turns into a real
    // plus and is not read again as a space.
    EXPECT_EQ(UrlEncoder::Decode("%e4%ba%8b+%2b"), "事 +");
    // An escape needs two hex digits after the percent sign. Here both are missing, below one is
    // missing and then G is no hex digit; in all three cases the text passes through unchanged,
    // with nothing dropped and no read past its end.
    EXPECT_EQ(UrlEncoder::Decode("100%"), "100%");
    EXPECT_EQ(UrlEncoder::Decode("%4"), "%4");
    EXPECT_EQ(UrlEncoder::Decode("%G1"), "%G1");
}

// ---- the addresses ----

// The store-links block of every share text, encoded, as Twitter gets it.
const std::string kStoreLinksTweet =
    "%0AiOS%3A+https%3A%2F%2Fapps.apple.com%2Fjp%2Fapp%2Fzelvantis%2Fid6471503826+"
    "%0AAndroid%3A+https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Djp.zelvantis.detective%0A";
// "Zelvantis,探偵,新作,無料,謎解き,推理ゲーム,犯人当て", encoded as a whole.
const std::string kHashtags =
    "&hashtags=Zelvantis%2C%E6%8E%A2%E5%81%B5%2C%E6%96%B0%E4%BD%9C%2C%E7%84%A1%E6%96%99%2C"
    "%E8%AC%8E%E8%A7%A3%E3%81%8D%2C%E6%8E%A8%E7%90%86%E3%82%B2%E3%83%BC%E3%83%A0%2C%E7%8A%AF%E4%BA%BA%E5%BD%93%E3%81%A6";
// "「Zelvantis」\n1枚のイラストから犯人を当てろ！", encoded.
const std::string kTitleText =
    "%E3%80%8CZelvantis%E3%80%8D%0A1%E6%9E%9A%E3%81%AE%E3%82%A4%E3%83%A9%E3%82%B9%E3%83%88"
    "%E3%81%8B%E3%82%89%E7%8A%AF%E4%BA%BA%E3%82%92%E5%BD%93%E3%81%A6%E3%82%8D%EF%BC%81";

// Built from the strings above it. Globals in one source file are initialised in the order they
// are written, so those parts have to stay above this line or they would still be empty when
// joined.
const std::string kTweet1 = "https://twitter.com/intent/tweet?text=" + kTitleText + kStoreLinksTweet + kHashtags;
// LINE: one more space before the block, and every space as %20 (no "+" anywhere).
const std::string kLine2 =
    "https://line.me/R/msg/text/?" + kTitleText +
    "%20%0AiOS%3A%20https%3A%2F%2Fapps.apple.com%2Fjp%2Fapp%2Fzelvantis%2Fid6471503826%20"
    "%0AAndroid%3A%20https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Djp.zelvantis.detective%0A";
// The plain form, opened directly by a store button. The same address also stands percent-encoded
// in the share texts for Twitter and LINE, so a change here has to be made there too.
const std::string kAppStore = "https://apps.apple.com/jp/app/zelvantis/id6471503826";
const std::string kGooglePlay = "https://play.google.com/store/apps/details?id=jp.zelvantis.detective";
const std::string kHome = "https://www.zelvantis.jp/";
const std::string kSupport = "https://www.zelvantis.jp/app-support/";

// One title button, by its number, with the address expected on each of the three systems.
struct TitleLink {
    int v;
    std::string android, ios, other;
};

TEST(ShareLinks, EveryTitleLinkOnEachSystem) {
    // Rows 1, 2, 4 and 5 repeat one address because the system makes no difference there. From row
    // 6 on, the android and other columns match and ios stands apart; in row 3 it is android that
    // stands apart.
    const TitleLink links[] = {
        {1, kTweet1, kTweet1, kTweet1},
        {2, kLine2, kLine2, kLine2},
        // 3 asks for Android; everything else gets the App Store.
        {3, kGooglePlay, kAppStore, kAppStore},
        {4, kHome, kHome, kHome},
        {5, kSupport, kSupport, kSupport},
        // 6 to 9 ask for iOS; everything else gets Google Play.
        {6, "https://play.google.com/store/apps/details?id=jp.zelvantis.kagee",
         "https://apps.apple.com/jp/app/id6449187203",
         "https://play.google.com/store/apps/details?id=jp.zelvantis.kagee"},
        {7, "https://play.google.com/store/apps/details?id=jp.zelvantis.shuden",
         "https://apps.apple.com/jp/app/id6452260417",
         "https://play.google.com/store/apps/details?id=jp.zelvantis.shuden"},
        {8, "https://play.google.com/store/apps/details?id=jp.zelvantis.misshitsu",
         "https://apps.apple.com/jp/app/id6455831179",
         "https://play.google.com/store/apps/details?id=jp.zelvantis.misshitsu"},
        {9, "https://play.google.com/store/apps/details?id=jp.zelvantis.kyujitsu",
         "https://apps.apple.com/jp/app/id6459342608",
         "https://play.google.com/store/apps/details?id=jp.zelvantis.kyujitsu"},
    };
    // The system is passed in as an argument, so all three are tested without a device or a
    // running game. The result is an optional, and an empty one equals no string, so a button that
    // opened nothing would fail here.
    for (const auto& l : links) {
        EXPECT_EQ(ShareLinks::ForTitle(l.v, DeviceSystem::Android), l.android) << "OpenWeb(" << l.v << ") Android";
        EXPECT_EQ(ShareLinks::ForTitle(l.v, DeviceSystem::IOS), l.ios) << "OpenWeb(" << l.v << ") iOS";
        EXPECT_EQ(ShareLinks::ForTitle(l.v, DeviceSystem::Other), l.other) << "OpenWeb(" << l.v << ") other";
    }
}

// 0 and 10 lie just outside the valid range. The answer must be no address at all, which is not
// the same as an empty string.
TEST(ShareLinks, ValuesOutsideOneToNineOpenNothing) {
    for (int v : {0, 10, -1})
        for (DeviceSystem system : {DeviceSystem::Android, DeviceSystem::IOS, DeviceSystem::Other})
            EXPECT_EQ(ShareLinks::ForTitle(v, system), std::nullopt) << "OpenWeb(" << v << ")";
}

TEST(ShareLinks, CaseClosedShareWritesTheFileNumberUnpaddedThenTheTitleInBrackets) {
    // "「Zelvantis」\n事件ファイル" before the number, the title in 「」, then "をクリア！".
    const std::string head = "https://twitter.com/intent/tweet?text=%E3%80%8CZelvantis%E3%80%8D%0A"
                             "%E4%BA%8B%E4%BB%B6%E3%83%95%E3%82%A1%E3%82%A4%E3%83%AB";
    // Pieces set around the title: open is 「, and clear is 」をクリア！. Both are already encoded, so
    // the title between them has to be encoded by itself.
    const std::string open = "%E3%80%8C", clear = "%E3%80%8D%E3%82%92%E3%82%AF%E3%83%AA%E3%82%A2%EF%BC%81";
    // The number goes in as plain 7, not 07. The order is head, number, title in brackets, store
    // links, then hashtags as a parameter of their own.
    EXPECT_EQ(ShareLinks::ForClear(7, "朝露が知っていた"),
              head + "7" + open + "%E6%9C%9D%E9%9C%B2%E3%81%8C%E7%9F%A5%E3%81%A3%E3%81%A6%E3%81%84%E3%81%9F" + clear +
                  kStoreLinksTweet + kHashtags);
    EXPECT_EQ(ShareLinks::ForClear(5, "雨の日の下校放送"),
              head + "5" + open + "%E9%9B%A8%E3%81%AE%E6%97%A5%E3%81%AE%E4%B8%8B%E6%A0%A1%E6%94%BE%E9%80%81" + clear +
                  kStoreLinksTweet + kHashtags);
    // A title with reserved characters is escaped like any text; its "+" stays "%2B".
    EXPECT_EQ(ShareLinks::ForClear(5, "A+B 50% & \"x\""),
              head + "5" + open + "A%2BB+50%25+%26+%22x%22" + clear + kStoreLinksTweet + kHashtags);
}

}  // namespace
