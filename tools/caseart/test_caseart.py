#!/usr/bin/env python3
"""Checks of the art pipeline that the pictures alone would not show.

Run by ctest (CaseArt.Pipeline) on the fixture briefs and the case files:
    python3 -B tools/caseart/test_caseart.py [CASES_DIR]
"""
import colorsys
import re
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from zvart import briefs, camera, casewords, decoys, devices, evidence, finishes, foreground, icons, places, portrait, rooms, scene, support, views, writing  # noqa: E402
from zvart import style as S  # noqa: E402

CASES = [HERE / "fixtures"]


def _Cases():
    out = []
    for folder in CASES:
        out += briefs.LoadAll(folder).values()
    return out


def _Inside(point, rect):
    x, y = point
    rx, ry, rw, rh = rect
    return rx <= x <= rx + rw and ry <= y <= ry + rh


class TapRectTest(unittest.TestCase):
    def test_a_fingertips_margin_at_least_a_fingertip_and_inside_the_picture(self):
        W, H = S.PICTURE_W, S.PICTURE_H
        cases = [  # drawn rect, expected tap rect
            ((600, 1000, 300, 200), (556, 956, 388, 288)),          # margin on every side
            ((700, 1200, 20, 10), (635, 1130, 150, 150)),           # tiny: grown to a fingertip
            ((-10, 2500, 100, 100), (0, 2456, 134, 104)),           # at an edge: clipped to the picture
        ]
        for drawn, want in cases:
            got = scene.TapRect(drawn)
            self.assertEqual(got, tuple(float(v) for v in want), drawn)
            x, y, w, h = got
            self.assertTrue(0 <= x and 0 <= y and x + w <= W and y + h <= H)


class VictimTest(unittest.TestCase):
    def test_the_victim_is_drawn_only_where_the_brief_puts_them(self):
        cases = [  # picture, notes, shown
            (1, "A living room. The victim is shown tactfully: only his feet behind the sofa.", True),
            (2, "The cabin: a desk and a bed; the body lies by the porthole.", True),
            (2, "A cabin with a writing desk, a made bed and a porthole.", False),
            (1, "The lobby: a counter and a clock. No victim in this picture.", False),
            (1, "An inn's bath corridor; the victim is not shown, only a yukata left folded in a basket.", False),
            (1, "The great hall: a piano and chairs with guests; nobody lies on the floor.", False),
            (2, "A cabin, the victim's coat on the bed, nobody in the room.", False),
            (2, "The workshop: an older man in an indigo work coat lies on the earthen floor, no injury shown.", True),
            (1, "A reading chair and small table; the old man lies in the reading chair as if asleep.", False),
            (1, "A bed with an elderly woman lying still under the blanket, face turned away.", False),
            (1, "A man lies on the carpet between the bed and the desk. A wallet lies on the desk.", True),
            (1, "The victim is shown tactfully: a man in a suit slumped in his desk chair, face turned away.", False),
        ]
        for picture, notes, shown in cases:
            self.assertEqual(scene.VictimShown(briefs.Picture("inn", "", notes), picture), shown, notes)


    def test_a_passenger_slumped_in_his_seat_is_drawn_seated_not_on_the_floor(self):
        cases = [  # notes, drawn in the seat
            ("Rows of seats down the aisle; a businessman slumped against the window seat.", True),
            ("Rows of seats down the aisle, the carriage empty at night.", False),
        ]
        for notes, seated in cases:
            b = rooms.Build("train", scene.Rng("t", 4), notes, views.For(4, 1), finishes.For(4, 1))
            self.assertEqual(b.victim_drawn, seated, notes)

    def test_a_victim_half_hidden_behind_a_fallen_crate_lies_behind_it(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        case.pictures[0] = briefs.Picture("warehouse", "", "Tall steel racks, a forklift, a fallen crate on the concrete floor; "
                                          "the curator lies half hidden behind the fallen crate, only her shoe and sleeve visible")
        lay = scene.Arrange(case, 1)
        crate = [(x0, x1, top, foot) for k, x0, x1, top, foot in lay.backdrop.surfaces if k == "crate"]
        self.assertTrue(crate and lay.victim_behind)
        self.assertAlmostEqual(lay.victim_behind[3], crate[0][3] - crate[0][2])

    def test_the_victim_lies_on_the_clue_the_body_lies_on_and_clear_of_the_others(self):
        for case in _Cases():
            for picture in range(1, case.PictureCount() + 1):
                lay = scene.Arrange(case, picture)
                (vx, vy), _on_clue = scene.VictimPlace(case, lay, scene.Rng("t", case.stage), picture)
                for i, family, _g, drawn in lay.items:
                    under = bool(scene.UNDER_BODY.search(case.items[i].look.lower()))
                    self.assertEqual(_Inside((vx, vy), drawn), under, (case.stage, picture, i))
                    if under and family in support.FLAT_FAMILIES:
                        # The ground the body kept dry shows past both ends of its outline.
                        half = 295 * lay.backdrop.camera.Depth(vy) * rooms.F.VICTIM_SCALE
                        x, _y, w, _h = drawn
                        self.assertTrue(x <= vx - half and vx + half <= x + w, (case.stage, picture, i, drawn))


    def test_a_victim_in_bed_under_a_blanket_is_drawn_in_the_bed(self):
        cases = [  # notes, drawn in the bed
            ("The young woman lies on the bed as if asleep, turned to the wall under a blanket, no blood.", True),
            ("A middle-aged man lies on the carpet between the bed and the desk.", False),
            ("A bed with an elderly woman lying still under the blanket, face turned away.", False),   # not said to lie on it
        ]
        for notes, drawn in cases:
            b = rooms.Backdrop()
            with rooms.F.Surfaces() as found:
                rooms.F.Bed(700, 2000, 700, 1.0)
            b.surfaces = found
            self.assertEqual(bool(scene._AsleepInBed(b, notes.lower())), drawn, notes)

    def test_moonlight_slants_in_only_on_a_night_with_the_moon_out(self):
        for mood, beam in [("Late night, a clear sky, hushed.", True),
                           ("Late evening, rain streaking the windows, warm lamp light.", False),
                           ("Night, a snowstorm raging outside.", False),
                           ("Bright morning sunlight.", False)]:
            b = rooms.Backdrop()
            rooms.living_room(b, scene.Rng("t"), "")
            scene._Daylight(b, mood, scene.Rng("t"))
            self.assertEqual(any(e in b.light for e in b.moonbeams), beam, mood)

    def test_a_costume_still_worn_by_the_fallen_man_lies_on_the_body_along_it(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        pic = case.pictures[0]
        case.pictures[0] = briefs.Picture(pic.setting, pic.mood, "A man in a samurai lord's costume lies on the floor, face away.")
        it = next(it for it in case.items if it.picture == 1)
        it.prop, it.look, it.x, it.y = "lord costume", "The brocade costume of a samurai lord, still worn by the fallen man.", 0.42, 0.8
        lay = scene.Arrange(case, 1)
        (vx, vy), on_clue = scene.VictimPlace(case, lay, scene.Rng("t"), 1)
        (_i, _f, g, drawn), = [e for e in lay.items if case.items[e[0]] is it]
        self.assertTrue(on_clue and _Inside((vx, vy), drawn))
        self.assertIn("rotate(-90", g)
        # The costume is on the body: drawn over the chalk outline, not under it.
        svg, _ = scene.Compose(case, 1)
        self.assertLess(svg.index('stroke-dasharray="40 10"'), svg.index(g))

    def test_what_the_victim_holds_lies_at_the_outlines_hand(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        pic = case.pictures[0]
        case.pictures[0] = briefs.Picture(pic.setting, pic.mood, "A woman lies on the floor, one hand clutching a book.")
        for x, look in ((0.3, "A hardback in the victim's hand."), (0.7, "A hardback in the victim's hand."),
                        (0.4, "a white chalk cross drawn on the asphalt beside the man's hand")):
            it = next(it for it in case.items if it.picture == 1)
            it.look, it.x, it.y = look, x, 0.82
            lay = scene.Arrange(case, 1)
            (vx, vy), on_clue = scene.VictimPlace(case, lay, scene.Rng("t"), 1)
            (dx, dy, dw, dh), = [d for i, _f, _g, d in lay.items if case.items[i] is it]
            k = lay.backdrop.camera.Depth(dy + dh) * rooms.F.VICTIM_SCALE
            flip = scene.HoldingFlip(dx + dw / 2)
            hand = (vx + rooms.F.VICTIM_HAND[0] * k * flip, vy + rooms.F.VICTIM_HAND[1] * k * 0.55)
            self.assertFalse(on_clue)
            self.assertTrue(_Inside(hand, (dx, dy, dw, dh)), (x, hand, (dx, dy, dw, dh)))
            if "beside" in look:    # at the edge of what lies by it, the arm not across it
                self.assertGreater(abs(hand[0] - (dx + dw / 2)), dw * 0.3, look)
            # The body lies toward the middle, not out of the picture.
            self.assertTrue(0 < vx - 300 * k < vx + 300 * k < S.PICTURE_W, (x, vx))

    def test_a_victim_the_notes_put_beside_a_piece_of_furniture_lies_beside_it(self):
        seen = 0
        for case in _Cases():
            for picture in range(1, case.PictureCount() + 1):
                brief = case.pictures[picture - 1]
                m = scene._BESIDE.search((brief.notes + " " + brief.mood).lower())
                lay = scene.Arrange(case, picture)
                mirror = scene.Mirrored(case, picture, lay.backdrop)
                spans = [((S.PICTURE_W - x1, S.PICTURE_W - x0) if mirror else (x0, x1), foot)
                         for k, x0, x1, _t, foot in lay.backdrop.surfaces if m and k == m.group(3)]
                if not spans or not scene.VictimShown(brief, picture):
                    continue
                seen += 1
                (vx, vy), on_clue = scene.VictimPlace(case, lay, scene.Rng("t", case.stage), picture)
                if on_clue:
                    continue
                self.assertTrue(any(x0 - 600 <= vx <= x1 + 600 and vy >= foot for (x0, x1), foot in spans), (case.stage, picture))
        if len(CASES) > 1:
            self.assertGreater(seen, 0)


class MirrorTest(unittest.TestCase):
    def test_a_mirror_wall_shows_the_clock_with_its_hands_the_other_way_round(self):
        import math
        for case in _Cases():
            for picture in range(1, case.PictureCount() + 1):
                clocks = [casewords.For(case, i) for i, it in enumerate(case.items) if it.picture == picture]
                clocks = [wr for wr in clocks if wr and wr.kind == "mirrorclock"]
                lay = scene.Arrange(case, picture)
                if not clocks or not lay.backdrop.reflection:
                    continue
                hands = [e for e in scene._Reflection(case, picture, lay.backdrop) if e.startswith("<line")]
                self.assertEqual(len(hands), 2, case.stage)
                x1, x2 = (float(re.search(f'{k}="([-\\d.]+)"', hands[1]).group(1)) for k in ("x1", "x2"))
                minute = int(clocks[0].lines[0].split(":")[1])
                self.assertLess((x2 - x1) * math.sin(math.pi * 2 * minute / 60), 0, case.stage)


class HourTest(unittest.TestCase):
    def test_the_mood_names_the_hour_by_its_most_telling_words(self):
        cases = [  # mood, hour, moon and stars kept outdoors
            ("Early morning, pale misty sunlight, dew glistening on every blade of grass.", "day", False),
            ("After school, orange sunset light slanting through the windows.", "dusk", False),
            ("late afternoon of a school culture festival, orange sunset light through high windows", "dusk", False),
            ("Autumn dusk turning to night in the mountains", "dusk", False),
            ("Late evening, rain streaking the windows, warm lamp light", "night", True),
            ("a grand evening party at night, chandeliers blazing", "night", True),
            ("evening class, bright white ceiling lights", "dusk", False),
            ("a midsummer morning, harsh grey daylight through a sealed window", "day", False),
            ("autumn night at a shrine festival, rows of glowing paper lanterns", "night", True),
        ]
        for mood, hour, night in cases:
            self.assertEqual(scene.Hour(mood), hour, mood)
            b = rooms.Backdrop()
            rooms._Outdoor(b, scene.Rng("t"))
            stars = list(b.night)
            scene._Daylight(b, mood, scene.Rng("t"))
            self.assertEqual(all(e in b.back for e in stars), night, mood)


class PlaceTest(unittest.TestCase):
    def test_the_place_the_notes_name_replaces_the_settings_usual_room(self):
        cases = [  # setting, notes, builder or None
            ("living_room", "the great hall of an old mansion: a black grand piano", "great_hall"),
            ("living_room", "a sofa, a low table, a piano-shaped lamp", None),
            ("garden", "a botanical tropical greenhouse with palms", "greenhouse"),
            ("station", "a crowded platform of a big city station", "platform"),
            ("station", "inside a small wooden rural station: a ticket gate, a bench by the platform door", "waiting_room"),
            ("inn", "the lobby of a small wooden mountain inn", "lobby"),
            ("train", "a single-berth sleeper compartment", "compartment"),
            ("train", "rows of reclining express seats seen down the aisle", None),
            ("restaurant", "a small ramen shop seen across the wooden counter", "ramen_shop"),
            ("restaurant", "a cosy bistro with a few white-clothed tables", None),
            ("school_hall", "a dance practice room: one whole wall is a floor-to-ceiling mirror", "dance_room"),
            ("school_hall", "the school hall's stage with its red curtain", None),
        ]
        for setting, notes, want in cases:
            got = places.Find(setting, notes)
            self.assertEqual(got.__name__ if got else None, want, notes)


class PortraitTest(unittest.TestCase):
    def test_the_face_shows_what_the_notes_say_the_most(self):
        cases = [
            ("Untidy dyed hair, restless eyes, house slippers; looks sleepless.", "worried"),
            ("A wealthy property developer, arrogant but frightened.", "afraid"),
            ("A sports bag over the shoulder, tie loosened, a forced calm smile.", "forced"),
            ("A chef's white jacket, trimmed grey beard, stern proud face.", "angry"),
            ("Librarian with a lanyard, eyes red from crying.", "sad"),
            ("A weathered old gardener, deep wrinkles, kindly eyes.", "smile"),
            ("Train driver in a railway uniform, calm and serious.", "cool"),
            ("A man in a grey coat.", "neutral"),
        ]
        for notes, want in cases:
            self.assertEqual(portrait.Expression(notes), want, notes)

    def test_the_role_gives_its_costume_and_the_roles_headwear_replaces_a_generic_cap(self):
        cases = [  # relation in the case text, trait, props, traits left
            ("店のオーナーシェフ", "beard", {"toque"}, {"beard"}),
            ("特急の車掌", "hat", {"peaked_cap"}, set()),
            ("倉庫の警備員", "cap", {"peaked_cap"}, set()),
            ("夜勤の看護師", "none", {"nurse_cap"}, set()),
            ("当直の医師", "glasses", {"stethoscope"}, {"glasses"}),
            ("御堂家の執事", "mustache", {"bow_tie"}, {"mustache"}),
            ("鉄道の保線係", "cap", set(), {"cap"}),        # no costume of its own: the brief's cap stays
        ]
        for role, trait, props, traits in cases:
            s = portrait.Suspect.FromBrief({"trait": trait, "role": role}, "1/0")
            self.assertEqual((s.props, s.traits), (props, traits), role)

    def test_suspects_of_a_case_differ_in_face_not_only_in_clothes(self):
        for case in _Cases():
            faces = set()
            for i, d in enumerate(case.suspects):
                f = portrait._Face(portrait.Suspect.FromBrief(d, f"{case.stage}/{i}"))
                faces.add((f.shape, f.eye, f.nose, f.mouth_w))
            self.assertEqual(len(faces), len(case.suspects), case.stage)


class EvidenceTest(unittest.TestCase):
    def test_a_props_name_picks_its_own_drawing_not_a_look_alike(self):
        for prop, want in [("card reader", "card_reader"), ("smart lock", "smart_lock"), ("control panel", "control_panel"),
                           ("breaker panel", "panel"), ("intercom phone", "intercom"), ("smartphone", "phone"),
                           ("drip bag", "drip_bag"), ("paper cup", "paper_cup"), ("teacup", "cup"),
                           ("door notice", "notice"), ("notice board", "sign"), ("rolling pin", "rolling_pin")]:
            self.assertEqual(evidence.FindFamily(prop)[0], want, prop)


def _Written(svg):
    """The words of every <text> in an SVG fragment, joined."""
    return "".join(re.findall(r"<text[^>]*>([^<]*)</text>", svg))


class WritingTest(unittest.TestCase):
    CARD = (86, 86, 340, 340)      # the box a card draws its item into
    SCENE = (600, 1000, 140, 120)  # an item's box in a picture

    def test_the_words_a_description_quotes_are_written_on_its_paper_or_screen(self):
        cases = [  # prop, name, desc, kind, what else the drawing must show
            ("memo pad", "電話のメモ", "被害者の字で「遺言を書き直す。明日、弁護士に」と書かれている。", "sheet", "hand"),
            ("single page", "遺書", "原稿用紙に本人の字で「もう疲れた。先に行く」。上の余白が切り取られている。", "manuscript", "cut_top"),
            ("account book", "部費の帳簿", "12万円の出金に赤ペンで「使途不明」。", "book", "red"),
            ("wastebasket", "ごみ箱の紙切れ", "細く切られた原稿用紙の端。枚数を書く欄に「87」と読める。", "tag", "strip"),
            ("smartphone", "部長のスマホ", "18時38分に妻へ「すぐ帰る」と送ったきり。18時40分からの着信に出ていない。", "phone", "missed"),
            ("receipt", "レシート", "「車内販売　ホットコーヒー　20時45分」。", "receipt", None),
        ]
        for prop, name, desc, kind, flag in cases:
            wr = writing.Find(prop, name, desc)
            self.assertEqual(wr.kind, kind, prop)
            if flag == "strip":
                self.assertEqual(wr.shape, "strip")
            elif flag:
                self.assertTrue(getattr(wr, flag), (prop, flag))
            card, _ = evidence.Draw(prop, "", None, self.CARD, 7.0, wr)
            self.assertEqual(re.sub(r"\s", "", _Written(card)), re.sub(r"\s", "", "".join(wr.lines)), prop)
            # In the scene the same object carries strokes, not words too small to read.
            small, _ = evidence.Draw(prop, "", None, self.SCENE, 4.0, wr)
            self.assertEqual(_Written(small), "", prop)

    def test_a_drawing_of_its_own_shows_the_words_its_description_quotes(self):
        case = briefs.Case(29, Path("29.toml"), items=[briefs.Item(prop="paper note", desc="案内。「22時20分、列車を二つに分けます」")])
        wr = casewords.For(case, 0)
        self.assertEqual((wr.kind, wr.lines), ("splitnote", ["22時20分、列車を二つに分けます"]))
        card, _ = evidence.Draw("paper note", "", None, self.CARD, 7.0, wr)
        self.assertEqual(_Written(card), "22時20分、列車を二つに分けます")

    def test_words_that_are_spoken_or_absent_are_not_written(self):
        for prop, desc in [("telephone", "留守電に「例の話は断る」と高遠の声。"),   # a voice, not a display
                           ("key card", "ベッドの下に落ちていたカードキー。"),
                           ("glass door", "貼り紙に「開けると室温が下がります」。")]:
            self.assertIsNone(writing.Find(prop, "", desc), prop)

    def test_a_line_breaks_at_a_space_never_inside_a_time_and_keeps_its_closing_mark(self):
        cases = [  # text, characters per line, lines
            ("北浜 20:00発", 6, ["北浜", "20:00発"]),
            ("強風のため、打ち上げ", 5, ["強風のため、", "打ち上げ"]),
            ("入 7:40 北野", 8, ["入 7:40", "北野"]),
        ]
        for text, per, want in cases:
            self.assertEqual(writing._Wrap(text, per), want, text)

    def test_the_strokes_for_words_stay_on_a_small_paper_or_screen(self):
        cases = [  # prop, desc
            ("smartphone", "画面に「21:50 一斉送信 塾長が急逝しました。」。"),
            ("memo pad", "「遺言を書き直す。明日、弁護士に会う。それから銀行へ行く」と書かれている。"),
        ]
        x, y, w, h = box = (700, 1400, 40, 40)
        for prop, desc in cases:
            small, _ = evidence.Draw(prop, "", None, box, 4.0, writing.Find(prop, "", desc))
            for ly in re.findall(r'<line [^>]*y1="([0-9.]+)"', small):
                self.assertLessEqual(float(ly), y + h, prop)

    def test_a_door_in_the_back_wall_stands_behind_the_showcase_before_it(self):
        if len(CASES) < 2:      # the jeweller's is a case file's place
            self.skipTest("no case files")
        case = briefs.LoadAll(CASES[1])[32]
        svg, _ = scene.Compose(case, 1)
        clip = re.search(r'<clipPath id="nearer\d+"><path clip-rule="evenodd" d="M0 0H\d+V\d+H0Z ([^"]+)"', svg)
        self.assertIsNotNone(clip)
        hidden = re.findall(r"M([-0-9]+) ([-0-9]+)h([-0-9]+)v", clip[1])
        self.assertEqual(len(hidden), len(set(hidden)), "a top twice cancels out of the clip")

    def test_a_built_in_oven_fills_its_stations_opening_under_the_number(self):
        if len(CASES) < 2:      # the teaching kitchen is a case file's place
            self.skipTest("no case files")
        case = briefs.LoadAll(CASES[1])[28]
        lay = scene.Arrange(case, 1)
        (i, _f, _g, (x, y, w, h)), = [e for e in lay.items if lay.held.get(e[0]) == "built in"]
        openings = [(S.PICTURE_W - x1 if lay.mirror else x0, top, x1 - x0, foot - top)
                    for k, x0, x1, top, foot in lay.backdrop.surfaces if k.endswith(" oven")]
        self.assertTrue(any(ox - 1 <= x and x + w <= ox + ow + 1 and oy - 1 <= y and y + h <= oy + oh + 1
                            for ox, oy, ow, oh in openings), (x, y, w, h))

    def test_icicles_seen_through_a_window_hang_behind_its_bars(self):
        if len(CASES) < 2:      # the hut's window is a case file's place
            self.skipTest("no case files")
        case = briefs.LoadAll(CASES[1])[21]
        lay = scene.Arrange(case, 1)
        (_i, _f, g, _d), = [e for e in lay.items if e[1] == "icicles"]
        icicle = g.index("<polygon")
        bars = [m.start() for m in re.finditer(r"<line ", g)]
        self.assertTrue(bars and min(bars) > icicle, "no window bar over the icicles")

    def test_the_line_of_prints_on_the_pond_runs_from_shore_to_shore(self):
        if len(CASES) < 2:      # the pond is a case file's place
            self.skipTest("no case files")
        case = briefs.LoadAll(CASES[1])[19]
        svg, _ = scene.Compose(case, 1)
        ys = [float(m[1]) for m in re.finditer(r'<ellipse [^>]*cy="([-0-9.]+)"[^>]*fill="%s"' % S.Mix(S.SLATE, S.MIST, 0.4), svg)]
        # The ice lies between the far shore (960) and the near one (1980 to 2060).
        self.assertTrue(ys, "no prints on the ice")
        self.assertLessEqual(min(ys), 1000, "the prints start out on the ice, not at the far shore")
        self.assertGreaterEqual(max(ys), 1960, "the prints stop short of the near shore")

    def test_a_thing_fixed_to_a_wall_of_racks_hangs_on_a_bare_bay_of_it(self):
        if len(CASES) < 2:      # the racks are a case file's place
            self.skipTest("no case files")
        case = briefs.LoadAll(CASES[1])[38]
        lay = scene.Arrange(case, 1)
        svg, _ = scene.Compose(case, 1)
        (_i, _f, g, (x, y, w, h)), = [e for e in lay.items if lay.held.get(e[0]) == "wall"]
        bays = [m for m in re.finditer(r'<rect x="([-0-9.]+)" y="([-0-9.]+)" width="([0-9.]+)" height="([0-9.]+)" fill="%s"'
                                       % lay.backdrop.shelved, svg)
                if float(m[1]) <= x and x + w <= float(m[1]) + float(m[3]) and float(m[2]) <= y and y + h <= float(m[2]) + float(m[4])]
        self.assertTrue(bays and bays[0].start() < svg.index(g))

    def test_a_remote_a_card_reader_and_a_panel_are_drawn_each_its_own_way(self):
        if len(CASES) < 2:      # the words come from the case files
            self.skipTest("no case files")
        cases = briefs.LoadAll(CASES[1])
        drawn = {}
        for stage, item, prop in [(27, 1, "remote control"), (38, 2, "card reader"), (17, 1, "control panel")]:
            wr = casewords.For(cases[stage], item - 1)
            self.assertEqual(wr.kind, "handheld", stage)
            g, rect = writing.Draw(wr, self.CARD, 7.0)
            drawn[prop] = (round(rect[2] / rect[3], 2), re.sub(r"<text.*?</text>|[-0-9.]+", "", g))
        self.assertEqual(len(set(drawn.values())), len(drawn), drawn)
        self.assertEqual(len({aspect for aspect, _ in drawn.values()}), len(drawn), drawn)

    def test_a_time_and_the_word_after_it_stay_on_one_line(self):
        wr = writing.Writing("card", ["夜間 入館記録", "20:00以降 なし"], hand=False, red=False, cut_top=False, wood=False)
        rows = [_Written(svg) for svg in writing._Words(wr.lines, 0, 0, 150, 400, wr, True)]
        self.assertIn("20:00以降", rows)

    def test_a_closing_mark_kept_on_its_line_still_fits_the_paper(self):
        x, w = 100.0, 300.0
        wr = writing.Find("paper note", "", "刷り物。「一発目は20時、大玉『昇り龍』。以後15分おき」。")
        for svg in writing._Words(wr.lines, x, 100, w, 400, wr, True):
            size = float(re.search(r'font-size="([0-9.]+)"', svg).group(1))
            self.assertLessEqual(sum(0.6 if ord(c) < 0x2000 else 1.0 for c in _Written(svg)) * size, w + 0.01, _Written(svg))

    def test_every_case_items_words_reach_its_card(self):
        for case in _Cases():
            for i, it in enumerate(case.items):
                wr = casewords.For(case, i)
                if not wr or wr.kind in devices.DRAWN:   # hands and strokes, not text
                    continue
                card, _ = evidence.Draw(it.prop, it.look, None, self.CARD, 7.0, wr)
                written = re.sub(r"\s", "", _Written(card))
                for line in wr.lines:
                    self.assertIn(re.sub(r"[\s!]", "", line), written, (case.stage, i + 1))

    def test_a_drawing_of_its_own_writes_no_words_in_the_scene_and_stays_in_its_box(self):
        # Words at scene size would be a blur; and the tap area is made from
        # the drawn rect, so a rect outside the box misplaces it.
        for case in _Cases():
            for i, it in enumerate(case.items):
                wr = casewords.For(case, i)
                if not wr or wr.kind not in devices.DRAW:
                    continue
                if wr.wood:   # a word or two on a wooden plate is big enough to read in the room
                    continue
                small, (x, y, w, h) = evidence.Draw(it.prop, it.look, None, self.SCENE, 4.0, wr)
                self.assertEqual(_Written(small), "", (case.stage, i + 1))
                bx, by, bw, bh = self.SCENE
                self.assertTrue(bx - 0.5 <= x and by - 0.5 <= y and x + w <= bx + bw + 0.5 and y + h <= by + bh + 0.5,
                                (case.stage, i + 1))


class SurfaceTest(unittest.TestCase):
    def test_a_cup_on_the_writers_side_table_stands_on_a_table_not_the_floor(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        case.pictures[0] = briefs.Picture("study", "", "A writer's study: overflowing bookshelves, a large desk, a small side table.")
        it = next(it for it in case.items if it.picture == 1)
        it.prop, it.look = "teacup", "A half-drunk teacup on the side table, the tea gone cold."
        lay = scene.Arrange(case, 1)
        i = case.items.index(it)
        self.assertEqual(lay.held[i], "surface")
        self.assertIn("table", [k for k, *_ in lay.backdrop.surfaces])

    def test_an_item_said_to_lie_on_the_furniture_lies_on_it(self):
        seen = 0
        for case in _Cases():
            for picture in range(1, case.PictureCount() + 1):
                lay = scene.Arrange(case, picture)
                mirror = scene.Mirrored(case, picture, lay.backdrop)
                for i, _f, _g, (dx, dy, dw, dh) in lay.items:
                    if i not in lay.on_surface:
                        continue
                    seen += 1
                    where, kind = scene.SurfaceOf(case.items[i].look)
                    spans = [((S.PICTURE_W - x1, S.PICTURE_W - x0) if mirror else (x0, x1), top, foot)
                             for k, x0, x1, top, foot in lay.backdrop.surfaces if k == kind]
                    # Its middle over the furniture, its foot on the top (or on the floor at the furniture's
                    # foot; a built-in oven at the foot of the opening it fills).
                    line = [top if where == "on" and not kind.endswith(" oven") else foot for _x, top, foot in spans]
                    self.assertTrue(any(x0 <= dx + dw / 2 <= x1 and abs(dy + dh - y) < dh * 0.5 + 1
                                        for ((x0, x1), _t, _f), y in zip(spans, line)), (case.stage, picture, i))
        if len(CASES) > 1:
            self.assertGreater(seen, 0)


    def test_a_look_names_the_furniture_it_lies_on_or_by(self):
        cases = [  # look, (where, kind)
            ("a heavy bronze figure of a crane lying on the carpet in the shadow of the sofa", ("under", "sofa")),
            ("a stack of paper cups at the back of the youth association tent", ("on", "tent")),
            ("an air-conditioner remote on the desk", ("on", "desk")),
            ("a smartphone on the carpet near the man's hand", None),
            ("a wine glass at the victim's place, nearly empty", ("on", "table")),
            ("an old record player on a cabinet, the record still spinning", ("on", "cabinet")),
            ("an opened bottle of red wine standing in plain view in the middle of the table", ("on", "table")),
        ]
        for look, want in cases:
            self.assertEqual(scene.SurfaceOf(look), want, look)

    def test_what_the_look_puts_on_or_by_a_door_is_on_the_door_or_the_wall_beside_it(self):
        cases = [  # setting, notes, look, on the door (else beside it)
            ("hotel_room", "A high-floor business-hotel room: a made bed, a large fixed window with the city below, the door.",
             "A printed notice on the inside of the door about the automatic lock, beside the lever handle.", True),
            ("ship", "Rear deck: white railing, the ship's wall by a deck door with a framed notice.",
             "A crew patrol log on a clipboard by the deck door.", False),
        ]
        for setting, notes, look, on in cases:
            case = briefs.LoadAll(HERE / "fixtures")[3]
            case.pictures[0] = briefs.Picture(setting, "night", notes)
            it = next(it for it in case.items if it.picture == 1)
            it.look, it.prop = look, "notice"
            lay = scene.Arrange(case, 1)
            (x, y, w, h), = [d for i, _f, _g, d in lay.items if case.items[i] is it]
            door = scene._NearestDoor(lay.backdrop, (x, y, w, h), scene.Mirrored(case, 1, lay.backdrop))
            self.assertIsNotNone(door, look)
            dx, dy, dw, dh = door
            inside = dx <= x and x + w <= dx + dw
            beside = x + w < dx or dx + dw < x
            self.assertTrue((inside if on else beside) and dy <= y + h / 2 <= dy + dh * 0.6, (look, (x, y, w, h), door))

    def test_a_clue_drawn_as_a_whole_door_stands_on_the_floor_as_a_door(self):
        from zvart import things
        for case in _Cases():
            for i, it in enumerate(case.items):
                wr = casewords.For(case, i)
                if not wr or wr.kind not in things.DOORS:
                    continue
                lay = scene.Arrange(case, it.picture)
                (x, y, w, h), = [d for k, _f, _g, d in lay.items if k == i]
                self.assertLess(abs(y + h - lay.backdrop.ground), 2, (case.stage, i + 1))
                self.assertGreater(h, (rooms.BY1 - rooms.BY0) * 0.5, (case.stage, i + 1))
                # Clear of the doors the place draws itself (an inn's bath entrance).
                mirror = scene.Mirrored(case, it.picture, lay.backdrop)
                for k, x0, x1, top, foot in lay.backdrop.surfaces:
                    if k == "door":
                        a, c = (S.PICTURE_W - x1, S.PICTURE_W - x0) if mirror else (x0, x1)
                        self.assertTrue(x + w <= a or c <= x, (case.stage, i + 1, (x, w), (a, c)))

    def test_a_sheet_clipped_to_a_shelfs_edge_hangs_from_that_edge(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        case.pictures[0] = briefs.Picture("train", "night", "A single-berth sleeper compartment: a fold-down table, a luggage shelf overhead.")
        it = next(it for it in case.items if it.picture == 1)
        it.look, it.prop, it.x, it.y = "a typed announcement sheet clipped to the edge of the luggage shelf", "paper note", 0.45, 0.15
        lay = scene.Arrange(case, 1)
        (x, y, w, h), = [d for i, _f, _g, d in lay.items if case.items[i] is it]
        (ax, ay), (bx, by) = lay.backdrop.edges["luggage shelf"]
        if scene.Mirrored(case, 1, lay.backdrop):
            (ax, ay), (bx, by) = (S.PICTURE_W - bx, by), (S.PICTURE_W - ax, ay)
        cx = x + w / 2
        self.assertTrue(ax <= cx <= bx, (x, w, ax, bx))
        self.assertLess(abs(y - (ay + (by - ay) * (cx - ax) / (bx - ax))), 30, (x, y, w, h))

    def test_a_thing_at_the_back_of_a_tent_stands_on_the_tents_table(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        case.pictures[0] = briefs.Picture("festival", "autumn night", "a shrine precinct, a stall on the left, the youth association tent on the upper right")
        it = next(it for it in case.items if it.picture == 1)
        it.look, it.x, it.y = "a stack of paper cups at the back of the youth association tent", 0.74, 0.34
        lay = scene.Arrange(case, 1)
        (x, y, w, h), = [d for i, _f, _g, d in lay.items if case.items[i] is it]
        mirror = scene.Mirrored(case, 1, lay.backdrop)
        tables = [((S.PICTURE_W - x1, S.PICTURE_W - x0) if mirror else (x0, x1), top)
                  for k, x0, x1, top, _foot in lay.backdrop.surfaces if k == "tent"]
        self.assertTrue(any(x0 <= x + w / 2 <= x1 and abs(y + h - top) < 2 for (x0, x1), top in tables), (x, y, w, h, tables))

    def test_a_thing_left_outside_an_open_door_stands_on_the_floor_beyond_it(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        pic = case.pictures[0]
        case.pictures[0] = briefs.Picture("hotel_room", pic.mood, "A narrow single room in a business hotel. The room door stands open onto the corridor.")
        it = next(it for it in case.items if it.picture == 1)
        it.look = "a plastic ice bucket on the corridor floor just outside the open door"
        lay = scene.Arrange(case, 1)
        ox, foot = lay.backdrop.outside
        ox = S.PICTURE_W - ox if scene.Mirrored(case, 1, lay.backdrop) else ox
        (x, y, w, h), = [d for i, _f, _g, d in lay.items if case.items[i] is it]
        self.assertLess(abs(y + h - foot), 2)
        self.assertLess(abs(x + w / 2 - ox), w / 2)


class SupportTest(unittest.TestCase):
    @staticmethod
    def _Indoors(case, picture, lay):
        return not lay.backdrop.outdoor and case.pictures[picture - 1].setting != "train"

    def test_everything_rests_on_something_and_decoys_are_drawn_to_their_items_scale(self):
        for case in _Cases():
            for picture in range(1, case.PictureCount() + 1):
                lay = scene.Arrange(case, picture)
                self.assertEqual(support.Faults(lay, self._Indoors(case, picture, lay)), [], (case.stage, picture))

    def test_the_check_names_what_floats_or_is_out_of_scale(self):
        case = briefs.LoadAll(HERE / "fixtures")[3]
        lay = scene.Arrange(case, 1)
        i, family, g, (x, y, w, h) = lay.items[0]
        up = 700.0     # into the ceiling of a room, the sky outside
        back_x0, _top, _x1, back_foot = lay.backdrop.camera.Back()     # the back wall as this picture sees it
        cases = [  # what is changed, the words the check must say
            ("an item said to stand on the floor lifted into the air",
             lambda L: (L.items.__setitem__(0, (i, family, g, (x, 300.0, w, h))), L.held.__setitem__(i, "floor")), "above the floor"),
            ("an item on a shelf moved into the ceiling",
             lambda L: (L.items.__setitem__(0, (i, family, g, (720.0, 250.0, w, h))), L.held.__setitem__(i, "shelf")), "in the ceiling"),
            ("a decoy off its item's foot line",
             lambda L: (L.held.__setitem__(i, "floor"), L.decoys.append(("candle", (x + w + 60, y + h - up, 40, 90), None, i))), "foot line"),
            ("a paperclip as large as a book",
             lambda L: (L.held.__setitem__(i, "floor"), L.items.__setitem__(0, (i, "book", g, (x, y, w, h))),
                        L.decoys.append(("paperclip", (x + w + 60, y, w, h), None, i))), "out of scale"),
            ("a cap as wide as a door",
             lambda L: (L.held.__setitem__(i, "floor"),
                        L.decoys.append(("billed-cap", (x + w + 60, y + h - 500, 700, 500), None, i))), "larger than life"),
            ("a door halfway up a wall",
             lambda L: L.items.__setitem__(0, (i, "door", g, (x, 700.0, 200, 320))), "does not reach the floor"),
            ("icicles on a beam inside the room",
             lambda L: (L.items.__setitem__(0, (i, "icicles", g, (700.0, 700.0, 300, 90))), L.held.__setitem__(i, "wall")),
             "heated room"),
            ("an item under a neighbour's tap area",
             lambda L: L.items.__setitem__(0, (i, family, g, (L.taps[1][0] + L.taps[1][2] / 2 - w / 2,
                                                               L.taps[1][1] + L.taps[1][3] / 2 - h / 2, w, h))), "tap area of item"),
            ("a notice fixed on a window pane",
             lambda L: (L.held.__setitem__(i, "wall"), setattr(L, "panes", [(x - 10, y - 10, w + 20, h + 20)])), "window pane"),
            ("an item on the floor's back edge moved out in front of a side wall",
             lambda L: (L.items.__setitem__(0, (i, family, g, (60.0, back_foot + 10 - h, w, h))), L.held.__setitem__(i, "floor")),
             "up a side wall"),
            ("a bucket beside a floor item standing up the side wall",
             lambda L: (L.items.__setitem__(0, (i, family, g, (back_x0 + 40, back_foot + 10 - h, w, h))), L.held.__setitem__(i, "floor"),
                        L.decoys.append(("bucket", (40.0, back_foot + 10 - 90, 90, 90), None, i))), "up a side wall"),
            ("a card on a wall under a slanting ceiling edge, its far corner in the ceiling",
             lambda L: (setattr(L.backdrop, "wall_top", lambda X: 300 + X), L.held.__setitem__(i, "wall"),
                        L.items.__setitem__(0, (i, family, g, (300.0, 600.0, 200, 150)))), "in the ceiling"),
            ("a telephone beside a memo pad drawn at twice its size",
             lambda L: setattr(L, "beside", {i: (x + w + 20, y - h, 2 * w, 2 * h)}), "larger than the item"),
            ("a telephone beside a memo pad lifted off its line",
             lambda L: setattr(L, "beside", {i: (x + w + 20, y - up, w, h)}), "beside item"),
            ("a sign's post stopping short of the ground",
             lambda L: (L.held.__setitem__(i, "post"), setattr(L, "posts", {i: (x + w / 2 - 14, y + h - 6, 28, y + h + 10)})), "mid-air"),
            ("an item on the floor drawn just on a table's top line",
             lambda L: (L.held.__setitem__(i, "floor"), setattr(L, "tops", [(x - 50, x + w + 50, y + h + 8)])), "top's line"),
            ("a pot set down on the counter through the stockpot standing there",
             lambda L: (L.held.__setitem__(i, "surface"), setattr(L.backdrop, "camera", L.backdrop.camera.__class__()),
                        setattr(L.backdrop, "surfaces", [("stockpot", x - 20, x + w + 20, y - 40, y + h)])), "through the stockpot"),
            ("a bed running through the room's door",
             lambda L: setattr(L.backdrop, "surfaces", [("door", 30.0, 230.0, 1300.0, 2020.0), ("bed", 140.0, 900.0, 1720.0, 1960.0)]),
             "through the door"),
            ("the victim lying through a table that stands on the floor in front of the body's far half",
             lambda L: (setattr(L, "victim", ((720.0, 1900.0), False)), setattr(L, "mirror", False),
                        setattr(L.backdrop, "surfaces", [("table", 800.0, 1200.0, 1700.0, 1980.0)])), "lies through the table"),
            ("a bottle on a table drawn taller than the table stands",
             lambda L: (L.held.__setitem__(i, "surface"), setattr(L, "mirror", False), setattr(L, "tops", [(x - 20, x + w + 20, y + h)]),
                        setattr(L.backdrop, "surfaces", [("table", x - 20, x + w + 20, y + h, y + h + h)])), "larger than the furniture"),
            ("a decoy beside a thing fixed to a wall",
             lambda L: (L.held.__setitem__(i, "wall"), L.decoys.append(("candle", (x + w + 60, y + h - 90, 40, 90), None, i))), "wall-mounted"),
        ]
        for what, change, said in cases:
            L = scene.Arrange(case, 1)
            L.items, L.decoys, L.held = list(L.items), [], dict(L.held)
            change(L)
            faults = support.Faults(L, self._Indoors(case, 1, L))
            self.assertTrue(any(said in f for f in faults), (what, faults))

    def test_a_things_life_size_comes_from_its_head_noun(self):
        cases = [  # family, prop, cm
            ("rolling_pin", "rolling pin", 45),     # a rolling pin, not a pin
            ("medicine", "pill case", 20),          # a case of pills, not a pill
            ("dish", "candy apple", 9),
            ("card", "key card", 9),
            ("box", "cardboard box", 35),
            ("card", "name tags", 45),              # a board of them, not one card
        ]
        for family, prop, cm in cases:
            self.assertEqual(support.Real(family, prop), cm, prop)
        # A board hung behind a counter is on the wall, not on a shelf drawn under it.
        self.assertEqual(support.Mount("card", "A small board of wooden name tags hung behind the reception counter"), "wall")
        # What hangs from a thing on the wall leaves it on the wall; a lamp hanging from a beam is up there.
        for look, mount in [("A card reader on the wall by the door, a printed list hanging from it.", "wall"),
                            ("A lamp hanging from the beam over the table.", "ceiling")]:
            self.assertEqual(support.Mount("device", look), mount, look)

    def test_a_thing_put_in_the_air_comes_down_onto_what_can_hold_it(self):
        room, yard = rooms.Backdrop(), rooms.Backdrop()
        yard.outdoor, yard.ground = True, 1250
        table = [(400.0, 900.0, 1700.0)]
        cases = [  # backdrop, indoors, mount, look, box, support, where its foot or top ends up
            (room, True, "rests", "a cup on the table", (600, 1560, 80, 80), "surface", ("foot", 1700)),
            (room, True, "rests", "a box", (700, 300, 100, 100), "shelf", ("top", rooms.BY0 + 40)),
            (room, True, "ceiling", "a lamp on the ceiling", (700, 300, 100, 100), "ceiling", ("top", 300)),
            (room, True, "wall", "a note taped on the door", (700, 300, 100, 140), "wall", ("top", rooms.BY0 + 30)),
            (yard, False, "rests", "a paper cup", (700, 800, 80, 100), "floor", ("foot", 1290)),
            (yard, False, "wall", "a control panel", (700, 800, 80, 100), "post", ("foot", 900)),
        ]
        for b, indoors, mount, look, box, want, (edge, at) in cases:
            (x, y, w, h), got = support.Settle(b, indoors, mount, box, table, look)
            self.assertEqual(got, want, look)
            self.assertAlmostEqual(y + h if edge == "foot" else y, at, delta=1, msg=look)


class ViewTest(unittest.TestCase):
    @staticmethod
    def _Pictures(folder):
        for case in briefs.LoadAll(folder).values():
            for picture in range(1, case.PictureCount() + 1):
                brief = case.pictures[picture - 1]
                place = places.Find(brief.setting, (brief.notes + " " + brief.mood).lower())
                yield case, picture, (place.__name__ if place else brief.setting), scene.Arrange(case, picture).backdrop

    def test_no_two_pictures_share_a_layout(self):
        for folder in CASES[1:]:
            seen = {}
            for case, picture, place, b in self._Pictures(folder):
                self.assertIn((case.stage, picture), views.VIEWS, "every case picture has its own camera")
                signature = (place, b.camera.Signature())
                self.assertNotIn(signature, seen, f"{case.stage}/{picture} is laid out as {seen.get(signature)}")
                seen[signature] = f"{case.stage}/{picture}"

    def test_alike_rooms_are_seen_in_different_kinds_of_view(self):
        # Two tatami rooms, two studies or two offices that differ only in where
        # the eye stands read as one room: alike places differ in composition.
        for folder in CASES[1:]:
            seen = {}
            for case, picture, place, b in self._Pictures(folder):
                if not b.box:
                    continue
                brief = case.pictures[picture - 1]
                for alike in {brief.setting, place}:
                    key = (alike, b.camera.Kind())
                    self.assertNotIn(key, seen, f"{case.stage}/{picture} is seen as {seen.get(key)}")
                    seen[key] = f"{case.stage}/{picture}"

    def test_the_kind_of_view_is_read_from_what_the_picture_shows(self):
        cases = [  # camera, kind
            (views.Elevation(), "elevation"),
            (views.Corner("left"), "corner"),
            (views.Corner("right").Flipped(), "corner"),
            (views.Overhead(), "overhead"),
            (camera.Camera(vpy=1400, zoom=1.05), "kneeling"),
            (camera.Camera(zoom=0.88, tilt=0.6), "deep"),
            (camera.Camera(vpx=900, zoom=1.05, open="right"), "open"),
            (camera.Camera(zoom=1.1), "box"),
        ]
        for cam, kind in cases:
            self.assertEqual(cam.Kind(), kind, cam)
        # A corner keeps one side wall out of the picture and runs the other long.
        left, right = views.Corner("left").SideWalls()
        self.assertLess(left, S.PICTURE_W * 0.1)
        self.assertGreater(right, S.PICTURE_W * 0.3)

    def test_the_first_view_shows_the_room_not_a_bare_ceiling_and_runs_on_below(self):
        first_view = S.PICTURE_H * 0.6
        for folder in CASES[1:]:        # the cameras are chosen for the case files' places
            for case, picture, _place, b in self._Pictures(folder):
                if not b.box:
                    continue
                _x0, top, _x1, foot = b.camera.Back()
                where = (case.stage, picture, b.camera)
                if b.camera.ceiling == "cut":
                    self.assertLess(top, camera.CUT_BAND, where)      # the top edge cuts the walls
                else:
                    self.assertIn(b.camera.ceiling, camera.CEILINGS[1:], where)
                self.assertLess(foot, first_view, where)  # the floor's lines cross the first screen's foot

    def test_a_mirrored_camera_places_things_on_the_mirrored_room(self):
        off = camera.Camera(vpx=520, vpy=1250, zoom=1.2, pan=0.2, tilt=1.0)
        deep_open = camera.Camera(vpx=800, vpy=1100, zoom=0.85, open="right")
        for cam in (camera.Camera(), off, deep_open):
            flipped = cam.Flipped()
            for x in (0.0, 200.0, 720.0, 1300.0, 1440.0):
                self.assertAlmostEqual(flipped.WallTop(x), cam.WallTop(S.PICTURE_W - x), places=6)
                self.assertAlmostEqual(flipped.FloorEdge(x), cam.FloorEdge(S.PICTURE_W - x), places=6)
        # Off to the left and low: the left wall is the narrow one, its top and foot steeper.
        self.assertLess(off.WallTop(0.0), off.WallTop(S.PICTURE_W))
        self.assertGreater(off.FloorEdge(0.0), off.FloorEdge(S.PICTURE_W))
        # No wall on the open side: the floor and the wall's top run on level with the back wall's.
        _x0, top, _x1, foot = deep_open.Back()
        self.assertAlmostEqual(deep_open.FloorEdge(S.PICTURE_W - 10), foot)
        self.assertAlmostEqual(deep_open.WallTop(S.PICTURE_W - 10), top)
        self.assertGreater(deep_open.FloorEdge(10.0), foot + 100)


class FinishTest(unittest.TestCase):
    def test_no_two_rooms_share_their_walls_floor_windows_and_pictures(self):
        for folder in CASES[1:]:
            seen = {}
            for case, picture, _place, b in ViewTest._Pictures(folder):
                if not b.box:
                    continue
                self.assertIsNotNone(b.finish, f"{case.stage}/{picture} is made of its builder's defaults")
                key = b.finish.Set()
                self.assertNotIn(key, seen, f"{case.stage}/{picture} is finished as {seen.get(key)}")
                seen[key] = f"{case.stage}/{picture}"

    def test_the_near_thing_gives_way_to_every_tap_area(self):
        W, H, m = S.PICTURE_W, S.PICTURE_H, foreground.MARGIN
        jamb, noren = foreground.SIDE_W["jamb"], foreground.BAND_H["noren"]
        cases = [  # kind, side, tap areas, width or height it may take
            ("jamb", "left", [], jamb),
            ("jamb", "left", [(m + 100, 900, 200, 200)], 100),               # cut back short of the margin
            ("jamb", "right", [(m + 100, 900, 200, 200)], jamb),             # an item on the other side is no matter
            ("jamb", "left", [(m + 20, 900, 200, 200)], 0),                  # too narrow to read: none
            ("noren", "left", [(500, m + 200, 100, 100)], 200),
            ("sofa", "left", [(500, H - m - 150 - 100, 100, 100)], 150),     # a band across the foot rises no higher than the lowest item
            ("railing", "left", [(500, H - 100, 100, 90)], 0),
        ]
        for kind, side, taps, size in cases:
            self.assertAlmostEqual(foreground.Reach(kind, side, taps), size, msg=(kind, side, taps))
        # An item by the edge it would stand at moves it to the other side.
        drawn = "".join(foreground.Draw(finishes.Finish(front="pillar", side="left"), [(10, 900, 200, 200)]))
        xs = [float(x) for x in re.findall(r'<rect x="([-\d.]+)"', drawn)]
        self.assertTrue(xs and min(xs) >= W - foreground.SIDE_W["pillar"], drawn[:200])
        self.assertEqual(foreground.Draw(finishes.Finish(front="noren"), [(0, 0, W, H)]), [])


    def test_a_victim_slumped_in_the_near_armchair_shows_over_its_back_unless_an_item_is_there(self):
        W, H = S.PICTURE_W, S.PICTURE_H
        sofa = finishes.Finish(front="sofa")
        plain = "".join(foreground.Draw(sofa, [(100, 600, 100, 100)]))
        cases = [  # taps, the head drawn
            ([(100, 600, 100, 100)], True),
            ([(W * 0.68 - 40, H - 420, 80, 80)], False),      # an item where his head would be
        ]
        for taps, shown in cases:
            drawn = "".join(foreground.Draw(sofa, taps, seated=True))
            self.assertEqual("<ellipse" in drawn, shown, taps)
        self.assertNotIn("<ellipse", plain)
        self.assertTrue(scene._IN_SEAT.search("a man in shirtsleeves slumped in the armchair, face turned to the window"))

    def test_the_near_thing_gives_way_to_the_body_as_to_the_items(self):
        seen = []
        real = foreground.Draw
        def Spy(finish, clear, seated=False):
            seen.append(list(clear))
            return real(finish, clear, seated)
        foreground.Draw = Spy
        try:
            for case in _Cases():
                for picture in range(1, case.PictureCount() + 1):
                    lay = scene.Arrange(case, picture)
                    seen.clear()
                    scene.Compose(case, picture)
                    if lay.victim:
                        (vx, vy), _ = lay.victim
                        self.assertTrue(any(_Inside((vx, vy), r) for r in seen[0]), (case.stage, picture))
        finally:
            foreground.Draw = real

class RoomWindowTest(unittest.TestCase):
    def test_a_window_clue_is_the_rooms_own_window_not_a_second_one(self):
        seen = 0
        for case in _Cases():
            for picture in range(1, case.PictureCount() + 1):
                lay = scene.Arrange(case, picture)
                mirror = scene.Mirrored(case, picture, lay.backdrop)
                panes = [((S.PICTURE_W - x - w) if mirror else x, y, w, h) for x, y, w, h in lay.backdrop.windows]
                for _i, family, _g, (dx, dy, dw, dh) in lay.items:
                    if family != "window" or not panes:
                        continue
                    seen += 1
                    # It covers one pane whole, and cuts across no other.
                    covered = [p for p in panes if dx <= p[0] and dy <= p[1] and p[0] + p[2] <= dx + dw and p[1] + p[3] <= dy + dh]
                    self.assertEqual(len(covered), 1, (case.stage, picture))
                    for p in panes:
                        if p not in covered:
                            self.assertFalse(decoys._Overlaps((dx, dy, dw, dh), p), (case.stage, picture))
        if len(CASES) > 1:      # the case files have window clues; the fixtures need not
            self.assertGreater(seen, 0)


class DecoyTest(unittest.TestCase):
    def test_decoys_lie_outside_every_tap_area_and_are_never_of_an_items_kind(self):
        kind_of = {n: f for group in icons.DECOY_ICONS.values() for n, f in group}
        for case in _Cases():
            item_icons = {id(icons.Find(it.prop)) for it in case.items if icons.Find(it.prop)}
            item_kinds = {evidence.FindFamily(it.prop, it.look)[0] for it in case.items}
            for picture in range(1, case.PictureCount() + 1):
                lay = scene.Arrange(case, picture)
                indoors = SupportTest._Indoors(case, picture, lay)
                for name, box, _rng, owner in lay.decoys:
                    where = (case.stage, picture, name)
                    self.assertNotIn(kind_of[name], item_kinds, where)
                    if indoors and lay.held.get(owner) == "floor":      # no cup or pen left on a floor
                        self.assertIn(kind_of[name], icons.FLOOR_KINDS, where)
                    self.assertNotIn(id(icons.Named(name)), item_icons, where)
                    for tap in lay.taps:
                        self.assertFalse(decoys._Overlaps(box, tap), where)
                    # A tap on the decoy's middle finds no item.
                    middle = (box[0] + box[2] / 2, box[1] + box[3] / 2)
                    self.assertFalse(any(_Inside(middle, t) for t in lay.taps), where)

    def test_later_cases_have_more_decoys_and_smaller_items(self):
        self.assertGreater(decoys.ItemScale(1), decoys.ItemScale(40))
        self.assertLess(decoys._Count(1), decoys._Count(40))


class IconTest(unittest.TestCase):
    def test_every_icon_the_map_names_is_vendored_with_a_box(self):
        for name in icons.Names():
            icon = icons.Named(name)
            self.assertIsNotNone(icon, name)
            x, y, w, h = icon["bbox"]
            self.assertTrue(w > 0 and h > 0 and x >= 0 and y >= 0, name)

    def test_props_find_the_object_their_name_says(self):
        for prop, want in [("shiba dog", "dog"), ("red apple", "red-apple"),
                           ("sheet music", "musical-score"), ("glass vial", "test-tube"),
                           ("memo pad", "spiral-notepad"), ("guest register", "ledger")]:
            self.assertIs(icons.Find(prop), icons.Named(want), prop)
        # A clue drawn by hand stays hand-drawn.
        for prop in ("broken window", "footprints", "stepladder", "door bolt", "glass ampoule", "candy apple", "globe", "mop"):
            self.assertIsNone(icons.Find(prop), prop)

    def test_a_mark_is_drawn_only_for_what_the_look_names(self):
        smear = "A heavy bronze figure of a crane, a dark smear on its base."
        two = "A teacup with a faint lipstick trace and white powder on one spot of the rim."
        for look, marked in [(smear, True), (two, True),
                             ("A wristwatch with no blood on it and not a crack in the glass.", False),
                             ("A perfectly dry and clean stone.", False)]:
            self.assertEqual(bool(icons.Marks(look.lower(), (0, 0, 30, 30), 1.0)), marked, look)
        self.assertGreater(len(icons.Marks(two.lower(), (0, 0, 30, 30), 1.0)), len(icons.Marks(smear.lower(), (0, 0, 30, 30), 1.0)))

    def test_an_icon_takes_the_colour_its_look_gives_the_thing_and_no_red_turns_pink(self):
        black = icons.Material("", "telephone", "telephone")
        cases = [  # prop, look, icon, tones
            ("rotary telephone", "A black rotary telephone on the counter.", "telephone", black),
            ("telephone", "a cream-coloured shop telephone on the counter", "telephone",
             icons.Material("cream telephone", "telephone")),
            ("telephone", "an old wall telephone", "telephone", black),       # the set's red is not a phone's colour
            ("memo pad", "a memo pad beside a black telephone", "spiral-notepad", None),   # the colour is the phone's
            ("bronze statuette", "a heavy bronze crane", "bird", icons.Material("bronze")),
        ]
        for prop, look, name, tones in cases:
            self.assertEqual(icons.Material(prop + " " + look, prop, name), tones, look)
        self.assertLess(colorsys.rgb_to_hls(*(int(black[0][i:i + 2], 16) / 255 for i in (1, 3, 5)))[1], 0.2)
        for name in icons.Names():
            for c in set(re.findall(r'(?:fill|stop-color)="(#[0-9a-fA-F]{6})"', icons.Named(name)["body"])):
                r, g, b = (int(icons.Restyle(c)[i:i + 2], 16) / 255 for i in (1, 3, 5))
                hue, _light, sat = colorsys.rgb_to_hls(r, g, b)
                self.assertFalse((hue > 0.9 or hue < 0.02) and sat > 0.12, (name, c))

    def test_restyled_colours_keep_the_accent_rare(self):
        colours = set()
        for name in icons.Names():
            colours |= set(re.findall(r'(?:fill|stop-color)="(#[0-9a-fA-F]{6})"', icons.Named(name)["body"]))
        for c in colours:
            r, g, b = (int(icons.Restyle(c)[i:i + 2], 16) / 255 for i in (1, 3, 5))
            self.assertLess(colorsys.rgb_to_hls(r, g, b)[2], 0.45, c)
        self.assertEqual(icons.Restyle("#f8312f", accent=True)[:3], S.Mix(S.ACCENT, "#f8312f", 0.25)[:3])


if __name__ == "__main__":
    if len(sys.argv) > 1:
        CASES.append(Path(sys.argv.pop(1)))
    unittest.main()
