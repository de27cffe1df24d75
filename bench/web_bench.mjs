// SPDX-License-Identifier: GPL-3.0-or-later
// The page's size and speed in Debian's headless chromium: every file of
// build/web/ gzip-compressed (goal: at most 1 MB in all), navigation to the
// first answer on screen (goal: 500 ms; the median and the slowest of
// QUORVEL_BENCH_RUNS fresh loads, 10 unless told), and a keystroke in the
// number field to its answer and listing (goal: 5 ms; the median of 100,
// timed with performance.now() in the page).
//
// Each load also says where its time went, from the page's own timeline:
// the HTML and the script received, the wasm asked for and received, the
// module compiled and instantiated, the runtime ready, the first answer
// written (the page's quorvel-first-answer mark, which "first answer" is
// read on) and painted (the answer line's first paint).
//
// Run after the web build: node bench/web_bench.mjs (puppeteer-core from
// tests/web, installed by scripts/web-test.sh). On two cores:
// taskset -c 0,1 node bench/web_bench.mjs (chromium inherits the pinning).
// QUORVEL_BENCH_COLD=1 navigates as soon as the browser is up (below).
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {createRequire} from 'node:module';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const pageDir = process.env.QUORVEL_WEB || path.join(root, 'build/web');
const runs = Math.max(1, Number(process.env.QUORVEL_BENCH_RUNS) || 10);

let total = 0;
for (const file of fs.readdirSync(pageDir).sort()) {
  const bytes = fs.readFileSync(path.join(pageDir, file));
  const packed = zlib.gzipSync(bytes, {level: 9}).length;
  total += packed;
  console.log(`size\t${file}\t${bytes.length} B\t${packed} B gzip`);
}
console.log(`size\ttotal\t${total} B gzip\t(goal 1048576)`);

// As the page's tests serve it, and as a static host does.
const types = {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml'};
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(pageDir, path.normalize(name));
  if (!file.startsWith(pageDir + path.sep) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
  res.end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

// Before the page's own script: when the module's compile and instantiation
// settle, and the paints.
const watch = () => {
  const when = (name) => () => performance.mark(name);
  for (const fn of ['compileStreaming', 'instantiateStreaming', 'instantiate']) {
    const original = WebAssembly[fn];
    WebAssembly[fn] = function (...args) {
      performance.mark('bench-' + fn);
      const p = original.apply(this, args);
      if (fn !== 'compileStreaming') p.then(when('bench-instantiated'), () => {});
      return p;
    };
  }
  // The answer line's element is timed (its elementtiming attribute): the
  // first paint of its text.
  window.benchPaints = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) if (e.identifier === 'answer') window.benchPaints.push(e.renderTime);
  }).observe({type: 'element', buffered: true});
};

const phases = [
  ['html', 'HTML received'],
  ['script', 'script received'],
  ['wasm asked', 'wasm asked for'],
  ['wasm', 'wasm received'],
  ['instantiated', 'module compiled and instantiated'],
  ['runtime', 'runtime ready'],
  ['first answer', 'first answer written'],
  ['painted', 'first answer painted'],
];
// A fresh browser goes on starting after it answers: it builds pages of its
// own (its omnibox popup's) for a second or so, which on two cores takes about
// half the machine from the page. A load is timed from a browser at rest, as
// a user's is, unless QUORVEL_BENCH_COLD=1 asks for the navigation straight
// after the launch. At rest: the browser's processes use at most one clock
// tick (10 ms) over a quarter of a second; at most 10 s of waiting.
const cold = process.env.QUORVEL_BENCH_COLD === '1';
function cpuOfTree(rootPid) {
  const parent = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(entry), Number(f[1]));
      ticks.set(Number(entry), Number(f[11]) + Number(f[12]));
    } catch { /* gone meanwhile */ }
  }
  let sum = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p) ?? 0) {
      if (p === rootPid) { sum += t; break; }
    }
  }
  return sum;  // clock ticks, 100 a second
}
async function atRest(browser) {
  const pid = browser.process()?.pid;
  if (!pid || !fs.existsSync('/proc/self/stat')) return;
  const quarter = () => new Promise((resolve) => setTimeout(resolve, 250));
  for (let waited = 0, before = cpuOfTree(pid); waited < 10000; waited += 250) {
    await quarter();
    const now = cpuOfTree(pid);
    if (now >= before && now - before <= 1) return;  // less: a process ended, its time gone
    before = now;
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const loads = [];
let keystroke = 0;
for (let run = 0; run < runs; ++run) {
  // A fresh profile each time: no cache and no service worker.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-bench-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(watch);
  if (!cold) await atRest(browser);
  await page.goto(base);
  await page.waitForSelector('html[data-ready]');
  await page.waitForFunction(() => {
    const mark = performance.getEntriesByName('quorvel-first-answer')[0];
    return mark && window.benchPaints.some((t) => t >= mark.startTime);
  });
  loads.push(await page.evaluate(() => {
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
    const resource = (file) => performance.getEntriesByType('resource').find((e) => e.name.endsWith('/' + file));
    return {
      'html': performance.getEntriesByType('navigation')[0].responseEnd,
      'script': resource('quorvel.js')?.responseEnd ?? null,
      'wasm asked': resource('quorvel.wasm')?.startTime ?? null,
      'wasm': resource('quorvel.wasm')?.responseEnd ?? null,
      'instantiated': mark('bench-instantiated'),
      'runtime': mark('quorvel-runtime'),
      'first answer': mark('quorvel-first-answer'),
      'painted': window.benchPaints.find((t) => t >= mark('quorvel-first-answer')),
      'streaming': performance.getEntriesByName('bench-compileStreaming').length > 0 ||
                   performance.getEntriesByName('bench-instantiateStreaming').length > 0,
    };
  }));
  if (run === 0) {
    keystroke = median(await page.evaluate(() => {
      const field = document.getElementById('number');
      const times = [];
      for (let i = 0; i < 100; ++i) {
        field.value = String(1 + i * 37.25);
        const t0 = performance.now();
        field.dispatchEvent(new Event('input'));
        document.getElementById('listing').textContent;  // the listing written
        times.push(performance.now() - t0);
      }
      return times;
    }));
  }
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
server.close();

console.log(`phases\t(ms after navigation${cold ? ' straight after the launch' : ''}: median, slowest of ${runs})`);
for (const [key, label] of phases) {
  const xs = loads.map((l) => l[key]).filter((x) => typeof x === 'number');
  if (!xs.length) continue;  // a page without that mark
  console.log(`\t${median(xs).toFixed(1)}\t${Math.max(...xs).toFixed(1)}\t${label}`);
}
console.log(`streaming\t${loads.every((l) => l.streaming) ? 'yes' : 'no'}\t(the wasm compiled as it arrives)`);
const first = loads.map((l) => l['first answer']);
console.log(`first answer\t${median(first).toFixed(1)} ms\t(median of ${runs}; slowest ` +
            `${Math.max(...first).toFixed(1)} ms; goal 500)`);
console.log(`keystroke\t${keystroke.toFixed(2)} ms\t(median of 100; goal 5)`);
