// The web toolchain's smoke test: the smoke page (tools/web/smoke.cpp) in
// Debian's chromium, at a phone's size, driven by touch. Run by
// scripts/web/smoke.sh, which builds the page first; SMOKE_DIR names the
// folder it was built in and where the screenshot goes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const dir = process.env.SMOKE_DIR;
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

async function openPage(context, url, errors) {
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`${m.text()} (${m.location().url})`); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.smoke?.ready, null, { timeout: 30000 });
  return page;
}

const state = (page) => page.evaluate(() => ({ ...window.smoke }));

test('smoke page: picture, Japanese text, sound after a tap, a value kept across a reload', async (t) => {
  assert.ok(dir, 'SMOKE_DIR must name the built smoke page');
  const server = await serve(dir);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  t.after(async () => { await browser.close(); await server.close(); });
  const context = await browser.newContext(phone);
  const errors = [];
  const url = server.url + 'smoke.html';

  const page = await openPage(context, url, errors);
  const before = await state(page);
  assert.equal(before.error, '');
  assert.equal(before.sound, false, 'no sound may start before the page is touched');

  await page.touchscreen.tap(195, 700);
  await page.waitForFunction((n) => window.smoke.taps === n && window.smoke.synced, before.taps + 1);
  const after = await state(page);
  assert.equal(after.sound, true, 'the tap sound plays after the first touch');
  const audio = await page.evaluate(() => globalThis.Module?.SDL2?.audioContext?.state ?? 'none');
  assert.equal(audio, 'running');
  await page.screenshot({ path: path.join(dir, 'smoke.png') });

  await page.reload();
  await page.waitForFunction(() => window.smoke?.ready, null, { timeout: 30000 });
  assert.equal((await state(page)).taps, before.taps + 1, 'the counter survives a reload');

  // A new tab of the same site reads the same IndexedDB.
  await page.close();
  const second = await openPage(context, url, errors);
  assert.equal((await state(second)).taps, before.taps + 1);

  assert.deepEqual(errors, [], 'the console shows no error');
});

// --- The web app's shell (tools/web): the page, the manifest, the worker ---

async function launch(t) {
  assert.ok(dir, 'SMOKE_DIR must name the built smoke page');
  const server = await serve(dir);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  t.after(async () => { await browser.close(); await server.close(); });
  return { browser, url: server.url + 'smoke.html', base: server.url };
}

// A phone with a notch and a home bar (as the browser reports them to the
// page through env(safe-area-inset-*)), upright and then turned.
const upright = { top: 47, bottom: 34, left: 0, right: 0 };
const turned = { top: 0, bottom: 21, left: 47, right: 47 };

test('page: the canvas fills the screen less its safe areas at the device pixel ratio, follows a rotation, and the browser never zooms', async (t) => {
  const { browser, url } = await launch(t);
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: upright });
  await page.goto(url);
  await page.waitForFunction(() => window.smoke?.ready, null, { timeout: 30000 });
  const canvas = () => page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return `${box.width}x${box.height}+${box.left}+${box.top}`;
  });
  assert.equal(await canvas(), '390x763+0+47');
  await page.waitForFunction(() => window.smoke.pixels === '1170x2289');

  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: turned });
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => window.smoke.pixels === '2250x1107');
  assert.equal(await canvas(), '750x369+47+0');
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: upright });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForFunction(() => window.smoke.pixels === '1170x2289');

  // Two fingers spread on the canvas and in the notch's strip beside it, one
  // drags: the page neither zooms nor scrolls, and the program gets the touches.
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  const pinch = async (y) => {
    await touch('touchStart', [[150, y], [240, y + 10]]);
    for (let step = 1; step <= 10; ++step) await touch('touchMove', [[150 - step * 10, y], [240 + step * 10, y + 10]]);
    await touch('touchEnd', []);
  };
  const tapsBefore = (await state(page)).taps;
  await pinch(400);
  await pinch(15);
  await touch('touchStart', [[200, 600]]);
  for (let step = 1; step <= 10; ++step) await touch('touchMove', [[200, 600 - step * 30]]);
  await touch('touchEnd', []);
  await page.waitForFunction((n) => window.smoke.taps > n, tapsBefore);
  const view = await page.evaluate(() => ({ scale: visualViewport.scale, x: scrollX, y: scrollY }));
  assert.deepEqual(view, { scale: 1, x: 0, y: 0 });
  assert.deepEqual(errors, []);
});

test('page: the browser\'s back gesture is the game\'s back key, and the page stays', async (t) => {
  const { browser, url } = await launch(t);
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await openPage(context, url, errors);
  for (const expected of [1, 2]) {
    await page.touchscreen.tap(195, 700);  // a touch puts the history entry (back) in place
    await page.goBack();
    await page.waitForFunction((n) => window.smoke.backs === n, expected);
    assert.ok(page.url().endsWith('/smoke.html'), `still on the page, not ${page.url()}`);
  }
  assert.deepEqual(errors, []);
});

test('manifest: valid to the browser, installable, its icons load', async (t) => {
  const { browser, url, base } = await launch(t);
  const context = await browser.newContext(phone);
  const errors = [];
  const page = await openPage(context, url, errors);
  await page.evaluate(() => window.ZvShell.offline);
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'the manifest parses without errors');
  assert.equal(manifest.url, base + 'manifest.webmanifest');
  const data = JSON.parse(manifest.data);
  assert.equal(data.name, 'Zelvantis');
  assert.equal(data.display, 'fullscreen');
  assert.equal(data.orientation, 'portrait');
  assert.equal(new URL(data.start_url, manifest.url).href, url);
  assert.match(data.theme_color, /^#[0-9a-f]{6}$/);
  // This context is off the record (Playwright's contexts are): installing
  // is refused for that alone.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
  for (const icon of data.icons) {
    const size = await page.evaluate((src) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => reject(new Error(`icon ${src} did not load`));
      image.src = src;
    }), new URL(icon.src, manifest.url).href);
    assert.equal(size, icon.sizes);
  }
  assert.deepEqual(errors, []);
});

test('service worker: a second visit starts with the network cut, and a new build takes over at the next start', async (t) => {
  const { browser, url } = await launch(t);
  const context = await browser.newContext(phone);
  const errors = [];
  const first = await openPage(context, url, errors);
  assert.equal(await first.evaluate(() => window.ZvShell.offline), true, 'the worker is active');
  await first.close();

  await context.setOffline(true);
  const offline = await context.newPage();
  offline.on('pageerror', (e) => errors.push(String(e)));
  const response = await offline.goto(url);
  assert.ok(response.fromServiceWorker(), 'the page comes from the worker');
  await offline.waitForFunction(() => window.smoke?.ready, null, { timeout: 30000 });
  assert.equal((await state(offline)).error, '');
  await offline.close();
  await context.setOffline(false);

  // A new build: its worker (another version) installs beside the old one,
  // waits while a page of the old build is open, and replaces it after.
  const workerPath = path.join(dir, 'service-worker.js');
  const original = await fs.readFile(workerPath, 'utf8');
  t.after(() => fs.writeFile(workerPath, original));
  const version = original.match(/const VERSION = '([0-9a-f]+)'/)[1];
  await fs.writeFile(workerPath, original.replace(`'${version}'`, `'${version}-next'`));
  const old = await openPage(context, url, errors);
  await old.waitForFunction(() => window.ZvShell.updateReady, null, { timeout: 30000 });
  assert.deepEqual(await old.evaluate(() => caches.keys()), [`zelvantis-${version}`, `zelvantis-${version}-next`]);
  await old.close();
  const next = await openPage(context, url, errors);
  await next.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0] === `zelvantis-${v}-next`),
    version, { timeout: 30000, polling: 200 });
  assert.deepEqual(errors, []);
});
