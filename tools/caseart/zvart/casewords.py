"""The words a decisive clue needs on a thing whose description tells them
without quoting them: a display's reading, a timetable's rows, a log's
entries, a chart's times; and the items drawn as a small scene of their own
(details.py: a camera's photo, a clock in a mirror, a cut strap), which show
their description's quotes, if any, in it. Each entry is read off the item's description in
the case text (content/cases/NN.toml); the rest of the items' writing comes
from the 「…」 quotes of their descriptions (writing.Find).
"""
from dataclasses import replace

from . import writing
from .writing import Writing


def _W(kind, *lines, hand=False, shape=""):
    return Writing(kind, list(lines), hand=hand, red=False, cut_top=False, wood=False, shape=shape)


# (stage, item number from 1) → what is written on it. A "!" marks the row
# the clue rests on (drawn in the accent).
WORDS = {
    (1, 2): _W("crane"),
    (11, 3): _W("camerashot"),
    (14, 3): _W("breakers", "!書庫 照明", "閲覧室 照明"),
    (21, 1): _W("headlamp"),
    (22, 1): _W("mirrorclock", "17:50"),
    (29, 1): _W("splitnote"),
    (30, 1): _W("guarddog"),
    (34, 2): _W("tippedflask"),
    (38, 1): _W("cutstrap"),
    (8, 1): _W("dentpad"),
    (8, 2): Writing("hangsign", ["昼休み"], hand=True, red=False, cut_top=False, wood=True),
    (8, 3): _W("soba"),
    (25, 1): _W("laptop", shape="melt"),
    (25, 3): _W("handheld", "夜間 入館記録", "20:00以降 なし", shape="reader"),
    (29, 3): _W("glasspair", shape="both"),
    (29, 4): _W("board", "22:30 4号室 安曇 検札", "2号車 安曇 笹森", hand=True),
    (30, 3): _W("tag", "発信 21:05", shape="display"),
    (32, 2): _W("receipt", "駅前銀行 夜間金庫", "19:16"),
    (2, 2): _W("handheld", "芹沢 17:40", "保坂 18:55", "湊 19:10", shape="reader"),
    (3, 1): _W("namedglass", "鷲尾"),
    (3, 3): _W("tentcard", "予約席", "鷲尾様"),
    (4, 3): _W("phone", "通話 妻", "20:48〜20:52"),
    (5, 2): _W("board", "榊 17時30分退勤", hand=True),
    (5, 3): Writing("tag", ["榊"], hand=True, red=True, cut_top=False, wood=False),
    (6, 3): _W("tag", "1208"),
    (6, 4): _W("glasspair", shape="upturned"),
    (12, 2): Writing("tag", ["受領 印"], hand=False, red=True, cut_top=False, wood=False),
    (13, 4): _W("board", "面会者", "綿貫 19:00〜21:00", hand=True),
    (17, 3): _W("tag", "最終 開 20:50", shape="display"),
    (18, 2): _W("lordrobe"),
    (18, 3): _W("robebasket"),
    (18, 4): _W("sheet", "1幕 殿様 黛（白塗り）", "家老 岩佐（赤ら顔）", "!2幕 20:30 亡霊 黛", "!若殿 立花", hand=True),
    (19, 1): _W("phone", "小日向 自宅", "21:04 通話 切断"),
    (24, 4): _W("isshobin", "十和田酒店"),
    (27, 4): Writing("phone", ["22:40〜 着信", "未読 メッセージ"], hand=False, red=False, cut_top=False, wood=False, missed=True),
    (39, 3): _W("awlbin"),
    (39, 4): _W("phone", "着信 8:04 会社 代表", "通話 1分"),
    (4, 4): _W("sheet", "北浜 20:00発", "!桜台 通過", "西谷 21:10着"),
    (10, 2): _W("nametags"),
    (12, 4): _W("sheet", "上り 最終 18:35発", "下り 最終 18:50着"),
    (14, 1): _W("tag", "493", shape="spine"),
    (15, 1): _W("cctv", "15:58"),
    (17, 1): _W("handheld", "最後の履歴", "7:10 シャワー", shape="panel"),
    (17, 2): _W("drytowel"),
    (19, 4): _W("receipt", "南口カフェ", "ココア 1杯", "20:58"),
    (24, 1): _W("chalk", "十"),
    (26, 4): _W("trays", "祖母", "芽衣", "恒夫", "由紀"),
    (27, 1): _W("handheld", "☀暖房", "30℃", "風量 最強", shape="remote"),
    (27, 3): _W("icebucket", "22:30 注文", "22:40 応答なし"),
    (28, 1): _W("oven", "2"),
    (28, 3): _W("coolbag"),
    (29, 2): _W("consist", "1", "2", "3", "4", "5 ラウンジ", "6 車掌室"),
    (31, 2): _W("pillbox", "朝食後", "昼食後", "!夕食後"),
    (31, 1): _W("tag", "リピート ON", shape="display"),
    (32, 1): _W("tag", "発信 19:08", shape="display"),
    (32, 4): _W("baredoor"),
    (33, 1): _W("tag", "青年団", shape="print"),
    (33, 4): _W("tag", "青年団", shape="print"),
    (36, 1): _W("tag", "ミスト 21:30 10分", shape="display"),
    (38, 2): _W("handheld", "3日前 1:00", "!27番 開錠", shape="reader"),
    (38, 4): _W("book", "三枝 職員", "猪狩 職員", "20:40 漆原", "21:00 玉城", "リフト鍵 貸出なし", hand=True),
    (39, 1): _W("sheet", "南台駅", "北野 各停 +2分", "!7:44 快速 中央 8:01着"),
    (39, 2): _W("handheld", "入 7:40 北野", "出 8:31 中央"),
    (40, 1): _W("wornscore", "奏へ、律子より", "1", "2", "3", "", "5", hand=True),
    (40, 4): _W("videocam", "21:20", "22:10"),
    (37, 1): _W("phone", "21:50 一斉送信", "!塾長が急逝しました。"),
    (37, 4): _W("withdrawalform"),
    (35, 1): _W("opendoor"),
    (21, 3): _W("mop"),
    (1, 4): _W("ornamentstone"),
    (24, 3): _W("signbracket"),
    (34, 1): _W("bathnotice"),
    (34, 3): _W("bathtag", "使用中"),
    (35, 2): _W("sootyhearth"),
    (35, 3): _W("blanketscrap"),
    (36, 4): _W("stole"),
    (16, 1): _W("barreddoor"),
    (7, 3): _W("drypatch"),
    (31, 3): _W("brassweight"),
}


def _Own(case, index):
    it = case.items[index]
    wr = WORDS.get((case.stage, index + 1))
    if wr and not wr.lines:
        # A drawing that shows the description's own quotes, if it has any.
        return replace(wr, lines=writing._QUOTE.findall(it.desc), desc=it.desc)
    return wr or writing.Find(it.prop, it.name, it.desc)


def For(case, index):
    """The Writing of item `index` (0-based) of the case, or None; a paper
    carries the marks its look names, and where the case has another paper
    of its kind, marks of its own, so that no two look alike."""
    wr = _Own(case, index)
    group = writing.PAPER_GROUPS.get(wr.kind) if wr else None
    if not group:
        return wr
    tells = {}
    for k in range(len(case.items)):
        other = _Own(case, k) if k != index else wr
        if other and writing.PAPER_GROUPS.get(other.kind) == group:
            tells[k] = writing.LookTells(case.items[k].look)
    if len(tells) > 1:
        # In item order: the first keeps only what its look names, each later
        # one takes the first mark no earlier paper of its kind shows.
        taken = set()
        for k in sorted(tells):
            if k > min(tells) and tells[k] in taken:
                free = [t for t in writing.TELLS if not any(t in seen for seen in taken) and t not in tells[k]]
                tells[k] = tells[k] + tuple(free[:1])
            taken.add(tells[k])
    return replace(wr, tells=tells[index]) if tells[index] else wr
