// The game's web build in Debian's chromium, as a phone (390 × 844 at ratio
// 3, touch): it loads and reaches the title, case 1 is played to the
// case-closed panel by touch alone (taps, a two-finger pinch and a drag on
// the crime scene), and the clear is still there after a reload and after
// the tab was closed the moment the clear was written. Before the first frame
// only the title's files come; a two-picture case is fetched when chosen.
// The console shows no error. Screenshots of the title and the cases go to
// WEB_OUT.
//
// Run by scripts/web/test.sh (which builds first); WEB_SITE names the built
// site, WEB_OUT where the screenshots go (default: WEB_SITE/../test-output).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(root, 'build-web/game/app/web/site');
const out = process.env.WEB_OUT ?? path.join(site, '../test-output');
mkdirSync(out, { recursive: true });
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// What case 1 asks: the right candidate and the culprit, from its case file.
const case1 = readFileSync(path.join(root, 'content/cases/01.toml'), 'utf8');
const rightAnswer = Number(/^answer\s*=\s*(\d+)/m.exec(case1)[1]);
const culprit = Number(/^hannin\s*=\s*(\d+)/m.exec(case1)[1]);

const P = 'UICanvas/UIParts/';

// ---- looking at the page ----------------------------------------------------

const state = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zv_state())));
const clearKept = (page) => page.evaluate(() => Module._zv_progress(Module.stringToNewUTF8('STAGE_CLEAR_KEY_01')));

/** Where the UI object at `uiPath` is on the page (CSS pixels), or null when not shown. */
async function find(page, uiPath) {
  return page.evaluate((p) => {
    const r = JSON.parse(Module.UTF8ToString(Module._zv_find(Module.stringToNewUTF8(p))));
    if (!r.shown) return null;
    const c = Module.canvas.getBoundingClientRect();
    return { x: c.left + r.x, y: c.top + r.y, w: r.w, h: r.h, cx: c.left + r.x + r.w / 2, cy: c.top + r.y + r.h / 2 };
  }, uiPath);
}

async function waitUntil(what, check, ms = 15000) {
  const until = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) assert.fail(`waited in vain for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const sceneUp = (page, scene) =>
  waitUntil(`the ${scene}`, async () => (await state(page)).scene === scene, 30000).then(() => page.waitForTimeout(1300));

/** Where `uiPath` is once it has come to rest: a flung or bounced picture glides on
 * for a while, and a touch on a moving picture only stops it. */
async function resting(page, uiPath) {
  let last = await find(page, uiPath);
  for (let i = 0; i < 40; ++i) {
    await page.waitForTimeout(200);
    const now = await find(page, uiPath);
    if (now && last && now.cx === last.cx && now.cy === last.cy) return now;
    last = now;
  }
  return last;
}

// ---- touching it ------------------------------------------------------------

/** Closes a full-screen test ad if one is up (the simulated network shows them now and then). */
async function closeAd(page) {
  const close = await find(page, 'TestAdCanvas/FullScreen/Close');
  if (close) {
    await page.touchscreen.tap(close.cx, close.cy);
    await page.waitForTimeout(400);
  }
}

async function tap(page, uiPath, settleMs = 500) {
  await closeAd(page);
  const at = await waitUntil(`${uiPath} to show`, () => find(page, uiPath), 8000);
  await page.touchscreen.tap(at.cx, at.cy);
  await page.waitForTimeout(settleMs);
}

/** Touch points moved in `steps` from `from` to `to` (arrays of {x, y}, one per finger). */
async function touchGesture(cdp, from, to, steps = 12) {
  const at = (k) => from.map((f, i) => ({ x: f.x + ((to[i].x - f.x) * k) / steps, y: f.y + ((to[i].y - f.y) * k) / steps, id: i }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let k = 1; k <= steps; ++k) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(k) });
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// ---- the case -----------------------------------------------------------------

async function openPage(context, errors) {
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(server.url);
  await page.waitForFunction(() => window.zelvantis?.ready, null, { timeout: 60000 });
  return page;
}

/** From the title to the verdict of case 1, by touch; returns once the clear is written. */
async function playCase1(page, { screenshots = false } = {}) {
  await sceneUp(page, 'TitleScene');
  if (screenshots) await page.screenshot({ path: path.join(out, 'title.png') });
  await tap(page, 'TitleCanvas/Start');
  // A first game opens case 1 at once; later ones go through the stage select.
  const next = await waitUntil('the title to go', async () => {
    const { scene } = await state(page);
    return scene === 'StageSelectScene' || scene === 'GamePlayScene' ? scene : null;
  }, 30000);
  if (next === 'StageSelectScene') {
    await sceneUp(page, 'StageSelectScene');
    await tap(page, 'StageSelectCanvas/Scroll/Grid/Stage01');
  }
  await sceneUp(page, 'GamePlayScene');
  await tap(page, 'UICanvas/TutorialDialog/Card/Begin');
  if (await find(page, P + 'FirstViewBase/FirstView/Card/Close')) await tap(page, P + 'FirstViewBase/FirstView/Card/Close');

  // The crime scene: pinched open around its middle, dragged, pinched back.
  const cdp = await page.context().newCDPSession(page);
  const view = await find(page, 'GameCanvas/Picture');
  const before = await find(page, 'GameCanvas/Picture/Grid');
  const mid = { x: view.cx, y: view.cy };
  await touchGesture(cdp, [{ x: mid.x - 30, y: mid.y }, { x: mid.x + 30, y: mid.y }],
                          [{ x: mid.x - 110, y: mid.y }, { x: mid.x + 110, y: mid.y }]);
  await page.waitForTimeout(300);
  const zoomed = await find(page, 'GameCanvas/Picture/Grid');
  assert.ok(zoomed.w > before.w * 1.3, `the pinch zooms the picture in (${before.w} → ${zoomed.w} px wide)`);
  if (screenshots) await page.screenshot({ path: path.join(out, 'case01-zoomed.png') });
  await touchGesture(cdp, [{ x: mid.x + 60, y: mid.y + 40 }], [{ x: mid.x - 40, y: mid.y - 20 }]);
  await page.waitForTimeout(300);
  const dragged = await find(page, 'GameCanvas/Picture/Grid');
  assert.ok(Math.abs(dragged.x - zoomed.x) > 20 || Math.abs(dragged.y - zoomed.y) > 20, 'the drag moves the picture');
  await touchGesture(cdp, [{ x: mid.x - 120, y: mid.y }, { x: mid.x + 120, y: mid.y }],
                          [{ x: mid.x - 10, y: mid.y }, { x: mid.x + 10, y: mid.y }]);
  await page.waitForTimeout(500);
  if (screenshots) await page.screenshot({ path: path.join(out, 'case01.png') });

  // The four pieces of evidence (items 0 to 3), each dragged into view if
  // need be and tapped where it lies.
  const inView = (at) => at.cx > view.x + 20 && at.cx < view.x + view.w - 20 && at.cy > view.y + 30 && at.cy < view.y + view.h - 30;
  for (let item = 0; item < 4; ++item) {
    const area = `GameCanvas/Picture/Grid/Main1/TapAreas/Stage01/Item0${item}`;
    let at = await find(page, area);
    assert.ok(at, `item ${item} lies on the first picture`);
    for (let attempt = 0; attempt < 4 && !inView(at); ++attempt) {
      await touchGesture(cdp, [mid], [{ x: mid.x + (view.cx - at.cx) * 0.8, y: mid.y + (view.cy - at.cy) * 0.8 }]);
      await page.waitForTimeout(400);
      at = await find(page, area);
    }
    at = await resting(page, area);
    await page.touchscreen.tap(at.cx, at.cy);
    await waitUntil(`the card of item ${item}`, () => find(page, P + 'ItemViewBase/ItemView'), 5000);
    await page.waitForTimeout(400);
    await tap(page, P + 'ItemViewBase/ItemView/Card/Close');
  }
  await tap(page, 'UICanvas/ItemBar/Yougisha');
  await tap(page, P + 'YougishaViewBase/YougishaView/Card/Close');

  // The deduction, the culprit, and the verdict.
  const q = P + 'SuiriViewBase/SuiriView/Card/';
  const c = P + 'SuiriView02Base/SuiriView02/';
  await tap(page, 'UICanvas/ItemBar/Suiri');
  await tap(page, `${q}Edge${rightAnswer}/Kouho${rightAnswer}`);
  await tap(page, q + 'Next');
  await tap(page, `${c}Card/View01/Suspect${culprit}`);
  await tap(page, c + 'Detail/Card/Kettei');
  await tap(page, c + 'Card/Next');
  await tap(page, 'UICanvas/CheckDialog/Base/Card/Yes', 0);
  await waitUntil('the clear to be written', async () => (await state(page)).cleared, 20000);
}

let server, browser;
test.before(async () => {
  server = await serve(site);
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
});
test.after(async () => {
  await browser?.close();
  await server?.close();
});

test('case 1 is played by touch to the case-closed panel, and the clear survives a reload', async () => {
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await openPage(context, errors);
  assert.equal(await clearKept(page), 0, 'a fresh browser starts with nothing cleared');
  await playCase1(page, { screenshots: true });

  // The explanation's pages to the last one, with its way out.
  await waitUntil('the explanation', () => find(page, P + 'ClearViewBase/ClearView/DoukiView/Next'), 20000);
  await page.waitForTimeout(600);
  await tap(page, P + 'ClearViewBase/ClearView/DoukiView/Next', 800);
  await tap(page, P + 'ClearViewBase/ClearView/DoukiView/Next', 800);
  await waitUntil('the final page', () => find(page, P + 'ClearViewBase/ClearView/ClearPage/StageSelect'));
  await page.screenshot({ path: path.join(out, 'case01-closed.png') });

  await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._zv_state())).durable);
  await page.reload();
  await page.waitForFunction(() => window.zelvantis?.ready, null, { timeout: 60000 });
  assert.equal(await clearKept(page), 1, 'the clear is kept across a reload');
  assert.deepEqual(errors, [], 'the console shows no error');
  await context.close();
});

test('a tab closed the moment the clear is written keeps the clear', async () => {
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await openPage(context, errors);
  await playCase1(page);
  await page.close();
  const again = await openPage(context, errors);
  assert.equal(await clearKept(again), 1, 'the clear reached storage before the tab went');
  assert.deepEqual(errors, [], 'the console shows no error');
  await context.close();
});

test('before the first frame the page fetches only what the title needs', async () => {
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await openPage(context, errors);
  await page.waitForFunction(() => window.zelvantis?.firstFrameMs, null, { timeout: 60000 });
  // Each file whose response ended before the first frame, counted as gzip
  // would serve it (the built files on disk, so a cached response counts too).
  const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
    .filter((e) => e.responseEnd <= window.zelvantis.firstFrameMs)
    .map((e) => new URL(e.name).pathname.slice(1)));
  assert.ok(fetched.includes('index.wasm') && fetched.includes('index.data'), `the program came first: ${fetched}`);
  assert.deepEqual(fetched.filter((f) => f.startsWith('assets/')), [], 'no case picture nor later music');
  const bytes = ['index.html', ...fetched].filter((f) => f.includes('.') && existsSync(path.join(site, f)))
    .reduce((sum, f) => sum + gzipSync(readFileSync(path.join(site, f)), { level: 6 }).length, 0);
  assert.ok(bytes <= 3000000, `${bytes} bytes before the first frame`);
  assert.deepEqual(errors, [], 'the console shows no error');
  await context.close();
});

// The store buttons open the phone's own store, whoever made its browser.
test('the store buttons open the store of the phone the browser runs on', async () => {
  const phones = [
    { what: 'Android', userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36',
      thisGame: 'https://play.google.com/', otherTitle: 'https://play.google.com/' },
    { what: 'iPhone', userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1',
      thisGame: 'https://apps.apple.com/', otherTitle: 'https://apps.apple.com/' },
  ];
  for (const p of phones) {
    const context = await browser.newContext({ ...phone, userAgent: p.userAgent });
    await context.addInitScript(() => {
      window.__opened = [];
      window.open = (url) => { window.__opened.push(url); return {}; };
    });
    const errors = [];
    const page = await openPage(context, errors);
    await sceneUp(page, 'TitleScene');
    await tap(page, 'TitleCanvas/Link3');
    await tap(page, 'TitleCanvas/Link6');
    const opened = await page.evaluate(() => window.__opened);
    assert.equal(opened.length, 2, `${p.what}: ${opened}`);
    assert.ok(opened[0].startsWith(p.thisGame), `${p.what}: this game's page ${opened[0]}`);
    assert.ok(opened[1].startsWith(p.otherTitle), `${p.what}: another title's page ${opened[1]}`);
    assert.deepEqual(errors, [], 'the console shows no error');
    await context.close();
  }
});

test('a case of two crime-scene pictures is fetched when chosen, and plays', async () => {
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await openPage(context, errors);
  await page.evaluate(() => Module._zv_reach_case(10));
  await sceneUp(page, 'TitleScene');
  await tap(page, 'TitleCanvas/Start');
  await sceneUp(page, 'StageSelectScene');
  await tap(page, 'StageSelectCanvas/Scroll/Grid/Stage10');
  await sceneUp(page, 'GamePlayScene');
  assert.equal((await state(page)).stage, 10);
  for (const name of ['q_10_01.jpg', 'q_10_02.jpg'])
    assert.ok(await page.evaluate((f) => Module.FS.analyzePath('/assets/Quest/Main/' + f).exists, name), `${name} is here`);
  await tap(page, P + 'FirstViewBase/FirstView/Card/Close');
  await page.screenshot({ path: path.join(out, 'case10.png') });
  // One piece of evidence, on whichever picture holds it, dragged into view
  // if need be and tapped where it lies.
  const cdp = await context.newCDPSession(page);
  const view = await find(page, 'GameCanvas/Picture');
  const mid = { x: view.cx, y: view.cy };
  const inView = (at) => at.cx > view.x + 20 && at.cx < view.x + view.w - 20 && at.cy > view.y + 30 && at.cy < view.y + view.h - 30;
  const area = async () => (await find(page, 'GameCanvas/Picture/Grid/Main1/TapAreas/Stage10/Item00'))
    ?? find(page, 'GameCanvas/Picture/Grid/Main2/TapAreas/Stage10/Item00');
  let at = await area();
  assert.ok(at, 'the first piece of evidence lies on one of the pictures');
  for (let attempt = 0; attempt < 4 && !inView(at); ++attempt) {
    await touchGesture(cdp, [mid], [{ x: mid.x + (view.cx - at.cx) * 0.8, y: mid.y + (view.cy - at.cy) * 0.8 }]);
    await page.waitForTimeout(400);
    at = await area();
  }
  await page.waitForTimeout(1500);
  at = await area();
  await page.touchscreen.tap(at.cx, at.cy);
  await waitUntil('the card of the evidence', () => find(page, P + 'ItemViewBase/ItemView'), 5000);
  await page.screenshot({ path: path.join(out, 'case10-evidence.png') });
  assert.deepEqual(errors, [], 'the console shows no error');
  await context.close();
});

test('after a first visit the game starts offline, from the service worker', async () => {
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await openPage(context, errors);
  // The worker installs after the first frame and keeps the whole build.
  assert.equal(await page.evaluate(() => window.ZvShell.offline), true, 'the service worker is active');
  // The first visit ends once the background has fetched every later file
  // (going offline earlier cuts a download, which the browser reports).
  // With the worker in charge they go to its cache, not into the tab's memory.
  await page.waitForFunction(() => Module.zvAssets.files.length > 0 &&
    Module.zvAssets.files.every((f) => Module.zvAssets.warmed[f]), null, { timeout: 120000 });
  assert.equal(await page.evaluate(() => Object.keys(Module.zvAssets.state).length), 0, 'no case file held in the tab');
  const uncached = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('zelvantis-')));
    const kept = new Set((await cache.keys()).map((r) => new URL(r.url).pathname));
    return Module.zvAssets.files.filter((f) => !kept.has('/assets/' + f));
  });
  assert.deepEqual(uncached, [], 'every later file is in the worker\'s cache');
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.zelvantis?.ready, null, { timeout: 60000 });
  await sceneUp(page, 'TitleScene');
  assert.ok(await find(page, 'TitleCanvas/Start'), 'the title is up with its start button');
  assert.deepEqual(errors, [], 'the console shows no error');
  await context.close();
});
