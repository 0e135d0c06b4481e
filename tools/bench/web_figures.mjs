// Figures of a web build's page in Debian's headless chromium, at a phone's
// size: what a player downloads and waits for, and what the page costs once
// it runs. A bench, not a test: it prints figures and fails only when the
// page does not come up.
//
//   node tools/bench/web_figures.mjs URL [options]
//     --ready EXPR     JavaScript that turns true once the first frame is
//                      shown (default: window.smoke?.ready, the smoke page's)
//     --size WxHxR     viewport and pixel ratio (default 390x844x3)
//     --idle SECONDS   how long to sit idle for the CPU figure (default 10)
//     --json           one JSON object instead of the table
//     --scenario FILE  a module that brings the page to where the figures
//                      are taken: atRest(page) before the idle and memory
//                      figures, beforePinch(page) before the pinch; each may
//                      return figures of its own ({ name: milliseconds })
//
// Serve the build first, e.g. node tests/web/serve.mjs build-web/smoke 8080,
// then: node tools/bench/web_figures.mjs http://127.0.0.1:8080/smoke.html
//
// The figures:
// - bytes before the first frame: every response finished by then, as it
//   came over the wire, and as gzip would serve it (level 6, per response;
//   the same figure when the server compresses already);
// - time to the first frame: from the start of navigation, in the page;
// - tab memory: the page's renderer process's resident and proportional set (from
//   /proc, through the process ids CDP's SystemInfo gives), the JavaScript
//   heap, and the program's WebAssembly memory when the page shows HEAP8;
//   performance.measureUserAgentSpecificMemory() as well where the page is
//   cross-origin isolated (it is not available otherwise);
// - idle CPU: the page's main-thread task time (CDP Performance metrics)
//   and the renderer and GPU processes' CPU time, over the idle seconds, as
//   a share of one core;
// - frame time during a two-finger pinch on the middle of the canvas: how
//   long each animation-frame callback ran (the program's frame work) and
//   the interval between frames, median, 95th percentile and worst.
import { createRequire } from 'node:module';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const { chromium } = require('playwright-core');

function parseArguments(argv) {
  const options = { ready: 'window.smoke?.ready', size: '390x844x3', idle: 10, json: false };
  const rest = [];
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    if (arg === '--json') options.json = true;
    else if (['--ready', '--size', '--idle', '--scenario'].includes(arg) && i + 1 < argv.length) options[arg.slice(2)] = argv[++i];
    else if (arg.startsWith('--')) throw new Error(`unknown option ${arg}`);
    else rest.push(arg);
  }
  if (rest.length !== 1) throw new Error('usage: node tools/bench/web_figures.mjs URL [--ready EXPR] [--size WxHxR] [--idle S] [--scenario FILE] [--json]');
  const [width, height, ratio] = options.size.split('x').map(Number);
  if (!(width > 0 && height > 0 && ratio > 0)) throw new Error(`--size is WxHxR, not ${options.size}`);
  return { ...options, url: rest[0], width, height, ratio, idle: Number(options.idle) };
}

// Runs in the page before its own scripts: notes when the first frame is
// shown, and times every animation-frame callback while asked to.
function pageProbe(readyExpression) {
  const ready = new Function(`return (${readyExpression});`);
  const frames = { measuring: false, work: [], starts: [] };
  const request = window.requestAnimationFrame.bind(window);
  window.__zvFigures = { firstFrameAt: null, frames, request };
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      if (frames.measuring) {
        frames.work.push(performance.now() - start);
        frames.starts.push(start);
      }
    }
  });
  const watch = () => {
    let shown = false;
    try { shown = !!ready(); } catch { /* not defined yet */ }
    if (shown) window.__zvFigures.firstFrameAt = performance.now();
    else request(watch);
  };
  request(watch);
}

const quantile = (values, q) => {
  if (values.length === 0) return null;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const spread = (values) => ({ median: quantile(values, 0.5), p95: quantile(values, 0.95), worst: quantile(values, 1) });

async function readProc(pid) {
  const kb = (text, key) => Number(text.match(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm'))?.[1] ?? NaN) * 1024;
  try {
    const status = await fs.readFile(`/proc/${pid}/status`, 'utf8');
    const rollup = await fs.readFile(`/proc/${pid}/smaps_rollup`, 'utf8').catch(() => '');
    return { rss: kb(status, 'VmRSS'), pss: rollup ? kb(rollup, 'Pss') : null };
  } catch {
    return null;  // another machine's browser, or gone
  }
}

async function processes(browserSession) {
  const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
  return processInfo;  // [{ type, id, cpuTime }]
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const scenario = options.scenario ? await import(path.resolve(options.scenario)) : {};
  const own = {};
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    const context = await browser.newContext({
      viewport: { width: options.width, height: options.height }, deviceScaleFactor: options.ratio,
      hasTouch: true, isMobile: true,
    });
    await context.addInitScript(pageProbe, options.ready);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    const cdp = await context.newCDPSession(page);
    const browserSession = await browser.newBrowserCDPSession();

    // Every response: its bytes on the wire, and its body for the gzip figure.
    const responses = new Map();
    // Buffers big enough to hand back a whole packaged data file.
    await cdp.send('Network.enable', { maxResourceBufferSize: 512 * 1048576, maxTotalBufferSize: 1024 * 1048576 });
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    cdp.on('Network.responseReceived', (e) => {
      responses.set(e.requestId, { url: e.response.url, encoding: e.response.headers['content-encoding'] ?? e.response.headers['Content-Encoding'] });
    });
    cdp.on('Network.loadingFinished', (e) => {
      const entry = responses.get(e.requestId);
      if (entry) Object.assign(entry, { wire: e.encodedDataLength, done: true });
    });

    await page.goto(options.url);
    await page.waitForFunction(() => window.__zvFigures?.firstFrameAt !== null, null, { timeout: 120000, polling: 'raf' });
    const firstFrameAt = await page.evaluate(() => window.__zvFigures.firstFrameAt);
    const before = [...responses.entries()].filter(([, r]) => r.done);
    let wire = 0;
    let gzip = 0;
    const files = [];
    let unread = 0;
    for (const [requestId, response] of before) {
      wire += response.wire;
      let compressed = response.wire;
      if (!response.encoding) {
        try {
          const { body, base64Encoded } = await cdp.send('Network.getResponseBody', { requestId });
          compressed = gzipSync(Buffer.from(body, base64Encoded ? 'base64' : 'utf8'), { level: 6 }).length;
        } catch {
          unread += 1;  // a body the browser no longer holds: counted as it came
        }
      }
      gzip += compressed;
      files.push({ url: response.url.replace(/^.*\//, ''), wire: response.wire, gzip: compressed });
    }

    // Idle: the page left alone after its start (or where the scenario took it).
    Object.assign(own, (await scenario.atRest?.(page)) ?? {});
    await page.waitForTimeout(2000);
    await cdp.send('Performance.enable');
    const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const cpuOf = (list, type) => list.filter((p) => p.type === type).reduce((sum, p) => sum + p.cpuTime, 0);
    const m0 = await metric();
    const p0 = await processes(browserSession);
    await page.waitForTimeout(options.idle * 1000);
    const m1 = await metric();
    const p1 = await processes(browserSession);
    const seconds = m1.Timestamp - m0.Timestamp;
    const idle = {
      mainThread: (m1.TaskDuration - m0.TaskDuration) / seconds,
      renderer: (cpuOf(p1, 'renderer') - cpuOf(p0, 'renderer')) / seconds,
      gpu: (cpuOf(p1, 'GPU') - cpuOf(p0, 'GPU')) / seconds,
      seconds,
    };

    // Memory at rest.
    const renderers = p1.filter((p) => p.type === 'renderer');
    const procs = (await Promise.all(renderers.map((p) => readProc(p.id)))).filter(Boolean);
    const inPage = await page.evaluate(async () => {
      const heap = performance.memory ? performance.memory.usedJSHeapSize : null;
      const wasm = typeof HEAP8 !== 'undefined' ? HEAP8.length : (window.Module?.HEAP8?.length ?? null);
      let agent = null;
      if (window.crossOriginIsolated && performance.measureUserAgentSpecificMemory) {
        agent = (await performance.measureUserAgentSpecificMemory()).bytes;
      }
      return { heap, wasm, agent };
    });
    // The tab is the largest renderer; the others (the worker's, a blank
    // start page's) are listed in the JSON.
    const largest = procs.reduce((a, b) => (b.pss ?? b.rss) > (a?.pss ?? a?.rss ?? -1) ? b : a, null);
    const memory = {
      rendererRss: largest?.rss ?? null, rendererPss: largest?.pss ?? null,
      otherRenderers: procs.filter((p) => p !== largest),
      jsHeap: inPage.heap, wasmMemory: inPage.wasm, userAgentSpecific: inPage.agent,
    };

    // A two-finger pinch on the middle of the canvas: out, then back in, one
    // step a frame, about two seconds.
    Object.assign(own, (await scenario.beforePinch?.(page)) ?? {});
    const box = await page.evaluate(() => {
      const canvas = document.querySelector('canvas');
      const r = (canvas ?? document.body).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2, reach: Math.min(r.width, r.height) * 0.35 };
    });
    const touch = (type, spreadBy) => cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: type === 'touchEnd' ? [] : [
        { x: box.x - 20 - spreadBy, y: box.y - 20 - spreadBy, id: 0 },
        { x: box.x + 20 + spreadBy, y: box.y + 20 + spreadBy, id: 1 },
      ],
    });
    await page.evaluate(() => { window.__zvFigures.frames.measuring = true; });
    await touch('touchStart', 0);
    const steps = 60;
    for (let i = 1; i <= 2 * steps; ++i) {
      const along = i <= steps ? i / steps : (2 * steps - i) / steps;
      await touch('touchMove', along * box.reach);
      await page.evaluate(() => new Promise((resolve) => window.__zvFigures.request(() => resolve())));
    }
    await touch('touchEnd', 0);
    const frames = await page.evaluate(() => {
      const f = window.__zvFigures.frames;
      f.measuring = false;
      return { work: f.work, starts: f.starts };
    });
    const intervals = frames.starts.slice(1).map((t, i) => t - frames.starts[i]);
    // The bench waits on frames through the unwrapped call: only the
    // program's callbacks are timed.
    const pinch = { frames: frames.work.length, work: spread(frames.work), interval: spread(intervals) };

    const figures = {
      url: options.url, size: options.size,
      beforeFirstFrame: { wire, gzip, responses: files.length, unread, files },
      firstFrameMs: firstFrameAt, memory, idle, pinch, scenario: own, errors,
    };
    if (options.json) {
      console.log(JSON.stringify(figures, null, 2));
    } else {
      const mb = (b) => (b === null || Number.isNaN(b) ? 'n/a' : `${(b / 1048576).toFixed(2)} MB`);
      const ms = (v) => (v === null ? 'n/a' : `${v.toFixed(2)} ms`);
      const pct = (v) => `${(v * 100).toFixed(2)} % of a core`;
      console.log(`web figures for ${options.url} at ${options.size}`);
      console.log(`  before the first frame  ${mb(wire)} on the wire, ${mb(gzip)} gzipped, ${files.length} responses${unread ? ` (${unread} not read back: counted as on the wire)` : ''}`);
      for (const f of files.sort((a, b) => b.wire - a.wire).slice(0, 8)) console.log(`      ${f.url.padEnd(28)} ${mb(f.wire)} (${mb(f.gzip)} gzipped)`);
      console.log(`  first frame             ${ms(firstFrameAt)} after navigation`);
      console.log(`  tab memory              renderer RSS ${mb(memory.rendererRss)}, PSS ${mb(memory.rendererPss)}; JS heap ${mb(memory.jsHeap)}; wasm ${mb(memory.wasmMemory)}${memory.userAgentSpecific === null ? '' : `; agent ${mb(memory.userAgentSpecific)}`}`);
      console.log(`  idle CPU (${idle.seconds.toFixed(1)} s)       main thread ${pct(idle.mainThread)}; renderer ${pct(idle.renderer)}; GPU process ${pct(idle.gpu)}`);
      console.log(`  pinch, ${String(pinch.frames).padEnd(4)}frames      work median ${ms(pinch.work.median)}, p95 ${ms(pinch.work.p95)}, worst ${ms(pinch.work.worst)}; interval median ${ms(pinch.interval.median)}, p95 ${ms(pinch.interval.p95)}`);
      for (const [name, value] of Object.entries(own)) console.log(`  ${name.padEnd(22)}  ${ms(value)}`);
      if (errors.length) console.log(`  page errors: ${errors.join(' | ')}`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(`web_figures: ${error.message}`);
  process.exit(1);
});
