// The store's contract in Debian's chromium, against the browser's store
// on IndexedDB: the page built from tests/web/store_contract_web.cpp runs
// its GoogleTest suite at load and reports in window.storeTests.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const dir = process.env.WEB_STORE_TESTS ?? path.join(root, 'build-web/game/app/web/store-tests');

test('the browser store keeps the store contract', async (t) => {
  const server = await serve(dir);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  t.after(async () => { await browser.close(); await server.close(); });
  const page = await browser.newPage();
  const output = [];
  page.on('console', (m) => output.push(m.text()));
  page.on('pageerror', (e) => output.push(String(e)));
  await page.goto(server.url);
  await page.waitForFunction(() => window.storeTests?.done, null, { timeout: 60000 });
  const { failed } = await page.evaluate(() => window.storeTests);
  assert.equal(failed, 0, output.join('\n'));
  assert.ok(output.some((line) => line.includes('[       OK ] Browser/StoreContractTest.')), 'the contract ran on the browser store');
});
