// The game's page for tools/bench/web_figures.mjs (--scenario): the idle
// and memory figures at the title with its music playing, the pinch on case
// 1's crime scene, and the time to a usable title.
//
//   node tools/bench/web_figures.mjs http://127.0.0.1:8080/ \
//     --ready 'window.zelvantis?.ready' --scenario tools/bench/web_game_scenario.mjs
const state = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zv_state())));
const find = (page, uiPath) => page.evaluate((p) => {
  const r = JSON.parse(Module.UTF8ToString(Module._zv_find(Module.stringToNewUTF8(p))));
  const c = Module.canvas.getBoundingClientRect();
  return r.shown ? { x: c.left + r.x + r.w / 2, y: c.top + r.y + r.h / 2 } : null;
}, uiPath);

async function until(what, check, ms = 30000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited in vain for ${what}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

/** Usable: the title is up and its start button has come to rest (the fade in is over). */
export async function atRest(page) {
  let last = null;
  await until('a usable title', async () => {
    if ((await state(page)).scene !== 'TitleScene') return false;
    const at = await find(page, 'TitleCanvas/Start');
    const still = at && last && at.x === last.x && at.y === last.y;
    last = at;
    return still && (await page.evaluate(() => document.querySelector('canvas') && true));
  });
  const usableTitleMs = await page.evaluate(() => performance.now());
  // The music starts at the first touch: a tap on the logo, which does nothing else.
  await page.touchscreen.tap(195, 110);
  await until('the music', () => page.evaluate(() => Module.SDL2?.audioContext?.state === 'running'), 10000);
  // The cases' files come down in the background after the first frame: the
  // idle figures are the title's own once that one-off download is over.
  await until('the background download', () => page.evaluate(() => {
    const a = Module.zvAssets;
    return a.files.every((f) => a.state[f] === 'here' || a.state[f] === 'failed' || a.warmed[f]);
  }), 120000);
  const downloadedMs = await page.evaluate(() => performance.now());
  return { usableTitleMs, downloadedMs };
}

/** Case 1's crime scene, its tutorial card closed. */
export async function beforePinch(page) {
  const start = await find(page, 'TitleCanvas/Start');
  await page.touchscreen.tap(start.x, start.y);
  await until('case 1', async () => (await state(page)).scene === 'GamePlayScene');
  const begin = await until('the tutorial', () => find(page, 'UICanvas/TutorialDialog/Card/Begin'));
  await page.waitForTimeout(600);
  await page.touchscreen.tap(begin.x, begin.y);
  await page.waitForTimeout(1500);
  return {};
}
