// The web toolchain's smoke test: the smoke page (tools/web/smoke.cpp) in
// Debian's chromium, at a phone's size, driven by touch. Run by
// scripts/web/smoke.sh, which builds the page first; SMOKE_DIR names the
// folder it was built in and where the screenshot goes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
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
