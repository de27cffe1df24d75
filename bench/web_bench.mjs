// SPDX-License-Identifier: GPL-3.0-or-later
// The page's size and speed in Debian's headless chromium: every file of
// build/web/ gzip-compressed (goal: at most 1 MB in all), navigation to the
// first answer on screen (goal: 500 ms; the median of 5 fresh loads), and a
// keystroke in the number field to its answer and listing (goal: 5 ms; the
// median of 100, timed with performance.now() in the page).
// Run after the web build: node bench/web_bench.mjs (puppeteer-core from
// tests/web, installed by scripts/web-test.sh).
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

let total = 0;
for (const file of fs.readdirSync(pageDir).sort()) {
  const bytes = fs.readFileSync(path.join(pageDir, file));
  const packed = zlib.gzipSync(bytes, {level: 9}).length;
  total += packed;
  console.log(`size\t${file}\t${bytes.length} B\t${packed} B gzip`);
}
console.log(`size\ttotal\t${total} B gzip\t(goal 1048576)`);

const types = {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const server = http.createServer((req, res) => {
  const name = new URL(req.url, 'http://x').pathname.replace(/^\/+/, '') || 'index.html';
  const file = path.join(pageDir, path.normalize(name));
  if (!file.startsWith(pageDir + path.sep) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
  res.end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const first = [];
let keystroke = 0;
for (let run = 0; run < 5; ++run) {
  // A fresh profile each time: no cache and no service worker.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-bench-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  const page = await browser.newPage();
  await page.goto(base);
  await page.waitForSelector('html[data-ready]');
  first.push(await page.evaluate(() => performance.getEntriesByName('quorvel-first-answer')[0].startTime));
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
console.log(`first answer\t${median(first).toFixed(1)} ms\t(median of 5; goal 500)`);
console.log(`keystroke\t${keystroke.toFixed(2)} ms\t(median of 100; goal 5)`);
