// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's chromium, headless, driven through the DevTools
// protocol: what a user does (type, pick, find, copy, swap, the keyboard
// alone, the address, offline), and what it shows held byte for byte against
// quorvel-cli. Screenshots of both schemes at a phone's and a desktop's width
// are kept in QUORVEL_WEB_ARTEFACTS.
//
// QUORVEL_WEB: the built page (build/web); QUORVEL_CLI: the x86-64 quorvel-cli.
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../..');
const pageDir = process.env.QUORVEL_WEB || path.join(root, 'build/web');
const cliPath = process.env.QUORVEL_CLI || path.join(root, 'build/dev/cli/quorvel-cli');
const artefacts = process.env.QUORVEL_WEB_ARTEFACTS || path.join(root, 'build/web-test');

// quorvel-cli as the record: its exit status, standard output and error.
function cli(args) {
  const r = spawnSync(cliPath, args, {encoding: 'utf8', env: {...process.env, LC_ALL: 'C.UTF-8'}});
  return {status: r.status, out: r.stdout, err: r.stderr};
}
function cliLines(args) {
  return cli(args).out.split('\n').filter((l) => l !== '');
}

// The page's files from 127.0.0.1 only, as a static host serves them; a
// switch that refuses every request stands in for a network that is gone.
const types = {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml'};
let serving = true;
let wasmType = 'application/wasm';  // what a host that knows no better sends instead
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(pageDir, path.normalize(name));
  if (!serving || !file.startsWith(pageDir + path.sep) || !fs.existsSync(file)) {
    res.writeHead(serving ? 404 : 503);
    res.end();
    return;
  }
  const type = path.extname(file) === '.wasm' ? wasmType : types[path.extname(file)];
  res.writeHead(200, {'Content-Type': type || 'application/octet-stream'});
  res.end(fs.readFileSync(file));
});

let browser;
let base;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-chromium-'));

before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium's sandbox cannot start as root; nobody else needs it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                    headless: true, args, ignoreDefaultArgs: ['--headless=new']});
  await browser.defaultBrowserContext().overridePermissions(base.slice(0, -1),
                                                            ['clipboard-read', 'clipboard-write',
                                                             'clipboard-sanitized-write']);
  fs.mkdirSync(artefacts, {recursive: true});
});

after(async () => {
  if (browser) await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
});

async function open(hash = '', width = 1280) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.setViewport({width, height: 900});
  await page.goto(base + hash);
  await page.waitForSelector('html[data-ready]', {timeout: 15000});
  return page;
}
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const value = (page, id) => page.$eval('#' + id, (e) => e.value);
const selected = (page, id) => page.$eval('#' + id, (e) => e.options[e.selectedIndex]?.textContent ?? '');
// What the page shows, as quorvel-cli --all prints it.
const shown = async (page) => (await text(page, 'answer')) + '\n' + (await text(page, 'listing'));

async function clearAndType(page, id, typed) {
  await page.focus('#' + id);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(typed);
}

describe('the page', () => {
  test('opens on Mass and Weight and shows what quorvel-cli --all prints', async () => {
    const page = await open();
    assert.equal(await selected(page, 'category'), 'Mass and Weight');
    assert.equal(await value(page, 'number'), '1');
    assert.equal(await shown(page), cli(['--category', 'Mass and Weight', '--all', '1']).out);
    assert.deepEqual(await page.$$eval('#from option', (o) => o.map((x) => x.textContent)),
                     cliLines(['--list', 'units', '--category', 'Mass and Weight']));
    assert.equal(await selected(page, 'substance'), '');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('opens from a host that serves the wasm as another type', async () => {
    // The early compile refuses such a response; the page loads the bytes itself.
    wasmType = 'application/octet-stream';
    try {
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      await page.setBypassServiceWorker(true);  // what the server sends, not a kept copy
      await page.goto(base + '#q=' + encodeURIComponent('10 mi to km'));
      await page.waitForSelector('html[data-ready]', {timeout: 15000});
      assert.equal(await page.evaluate(async () => (await self.quorvelCompiled) === null), true);
      assert.equal(await shown(page), cli(['--all', '--', '10 mi to km']).out);
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      wasmType = 'application/wasm';
    }
  });

  test('the number field takes what the window takes, and cues the rest', async () => {
    const page = await open();
    const args = ['--category', 'Mass and Weight'];
    // [typed, field after, whether the cue shows]
    const cases = [
      ['25', '25', false],
      ['.', '', true],        // no decimal point before a digit
      ['2.5.', '2.5', true],  // nor a second one
      ['1a', '1', true],
      ['-', '', true],
      ['007', '007', false],
    ];
    for (const [typed, after, cue] of cases) {
      await clearAndType(page, 'number', typed);
      assert.equal(await value(page, 'number'), after, typed);
      assert.equal(await page.$eval('#number', (e) => e.classList.contains('warning')), cue, typed);
      if (after !== '') assert.equal(await shown(page), cli([...args, '--all', '--', after]).out, typed);
    }
    // A text that does not read (pasted) keeps the last answer, and says so.
    await clearAndType(page, 'number', '40');
    const before = await shown(page);
    await page.$eval('#number', (e) => {
      e.value = '4e';
      e.dispatchEvent(new Event('input'));
    });
    assert.equal(await shown(page), before);
    assert.equal(await page.$eval('#number', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.match(await text(page, 'number-cue'), /^Not a number/);
    await page.close();
  });

  test('picking a category, a system, units, a substance and a format', async () => {
    const page = await open();
    await page.select('#category', await page.$eval('#category', (s) =>
      [...s.options].find((o) => o.textContent === 'Temperature').value));
    assert.equal(await value(page, 'number'), '0');
    assert.equal(await shown(page), cli(['--category', 'Temperature', '--all', '0']).out);
    assert.match(await page.evaluate(() => location.hash), /^#category=Temperature&from=/);

    // Systems: a line per subcategory, each listing its own units.
    await page.click('#subcategories');
    const line = await page.$eval('#category', (s) =>
      [...s.options].find((o) => o.getAttribute('aria-label') === 'Nautical, system in Distance and Length').value);
    await page.select('#category', line);
    const units = cliLines(['--list', 'units', '--category', 'Distance and Length', '--subcategory', 'Nautical']);
    assert.deepEqual(await page.$$eval('#to option', (o) => o.map((x) => x.textContent)), units);
    assert.equal(await shown(page),
                 cli(['--category', 'Distance and Length', '--subcategory', 'Nautical', '--all', '1']).out);

    // A substance between a mass and a volume, in fixed format with 3 decimals.
    await page.goto(base + '#category=Cooking&from=' + encodeURIComponent('cup [u.s. & british]') +
                    '&to=' + encodeURIComponent('gram [european]') + '&number=2');
    await page.waitForSelector('html[data-ready]');
    const flour = 'flour, U.S. all-purpose';
    await page.select('#substance', await page.$eval('#substance', (s, f) =>
      [...s.options].find((o) => o.textContent === f).value, flour));
    await page.select('#format', 'fixed');
    await page.select('#precision', '3');
    assert.equal(await shown(page),
                 cli(['--category', 'Cooking', '--from', 'cup [u.s. & british]', '--to', 'gram [european]',
                      '--substance', flour, '--format', 'fixed', '--precision', '3', '--all', '2']).out);
    assert.match(await page.evaluate(() => location.hash), /&format=fixed&precision=3&substance=flour/);
    await page.close();
  });

  test('the finder applies a query, a unit and a category', async () => {
    const page = await open();
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyK');
    await page.keyboard.up('Control');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'find');
    await page.keyboard.type('10 mi to km');
    await page.keyboard.press('Enter');
    assert.equal(await text(page, 'answer'), '10 mile = 16.09344 kilometer');
    assert.equal(await shown(page), cli(['--all', '10 mi to km']).out);
    assert.equal(await page.evaluate(() => location.hash), '#q=10%20mi%20to%20km');
    assert.equal(await selected(page, 'from'), 'mile [british & us]');
    assert.equal(await selected(page, 'to'), 'kilometer [metric]');

    // Everyday queries read as the command line reads them.
    for (const q of ['2 cups flour to g', '-40 F in C', '5 ft 3 in to cm', '1e5 m in km', 'how many ml in a pint']) {
      await clearAndType(page, 'find', q);
      await page.keyboard.press('Enter');
      const r = cli(['--all', q]);
      assert.equal(await shown(page), r.out === '' ? (await text(page, 'answer')) + '\n' : r.out, q);
    }

    // A unit's name: its category, with that unit to convert from.
    await clearAndType(page, 'find', 'furlong');
    const first = await page.$eval('#found li', (li) => li.textContent);
    assert.match(first, /^furlong/);
    await page.keyboard.press('Enter');
    assert.equal(await selected(page, 'category'), 'Distance and Length');
    assert.equal(await selected(page, 'from'), 'furlong [british & us]');

    await clearAndType(page, 'find', 'zzzzqx');
    assert.equal(await text(page, 'find-note'), 'Nothing matches');
    await page.close();
  });

  test('copy forms and swap', async () => {
    const page = await open('#category=Distance%20and%20Length&from=mile%20%5Bbritish%20%26%20us%5D' +
                            '&to=kilometer%20%5Bmetric%5D&number=10');
    const clip = () => page.evaluate(() => navigator.clipboard.readText());
    const listing = cli(['--category', 'Distance and Length', '--from', 'mile [british & us]', '--to',
                         'kilometer [metric]', '--all', '10']).out.split('\n').slice(1)
      .map((l) => l.replace(/ +$/, '')).join('\n');
    await page.click('[data-copy="answer"]');
    assert.equal(await clip(), '10 mile = 16.09344 kilometer');
    await page.click('[data-copy="value"]');
    assert.equal(await clip(), '16.09344');
    await page.click('[data-copy="listing"]');
    assert.equal(await clip(), listing);
    await page.click('[data-copy="table"]');
    const table = (await clip()).split('\n');
    assert.ok(table.includes('kilometer\tkm\t16.09344\tMetric'), table.slice(0, 3).join('|'));
    await page.click('[data-copy="markdown"]');
    assert.match(await clip(), /^10 mile =\n/);
    assert.match(await clip(), /\| kilometer \| km \| 16\.09344 \| Metric \|/);

    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    assert.equal(await text(page, 'answer'), cli(['--category', 'Distance and Length', '--from',
                                                  'kilometer [metric]', '--to', 'mile [british & us]', '10'])
      .out.trim());
    await page.close();
  });

  test('the address changes the page without a reload', async () => {
    const page = await open();
    await page.evaluate(() => { window.kept = 1; });
    await page.evaluate(() => { location.hash = '#q=' + encodeURIComponent('3 tbsp in ml'); });
    await page.waitForFunction(() => document.getElementById('answer').textContent.startsWith('3 tablespoon'));
    assert.equal(await shown(page), cli(['--all', '3 tbsp in ml']).out);
    await page.evaluate(() => { location.hash = '#category=Time&number=90&format=scientific'; });
    await page.waitForFunction(() => location.hash.includes('Time') &&
                               document.getElementById('answer').textContent.startsWith('90 '));
    assert.equal(await shown(page), cli(['--category', 'Time', '--format', 'scientific', '--all', '90']).out);
    assert.equal(await page.evaluate(() => window.kept), 1);
    // A name that is none: the page stays as it was and works on.
    await page.evaluate(() => { location.hash = '#q=' + encodeURIComponent('10 blorgs to km'); });
    await page.waitForFunction(() => document.getElementById('find-note').textContent !== '');
    assert.match(await text(page, 'find-note'), /unknown unit "blorgs"/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('everything by keyboard, with a visible focus', async () => {
    const page = await open();
    const order = [];
    for (let i = 0; i < 12; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => {
        const e = document.activeElement;
        const style = getComputedStyle(e);
        return {id: e.id || 'copy-' + e.dataset.copy, outline: style.outlineStyle !== 'none' && style.outlineWidth !== '0px'};
      }));
    }
    assert.deepEqual(order.map((o) => o.id),
                     ['find', 'apply', 'category', 'subcategories', 'format', 'number', 'from', 'to', 'answer',
                      'swap', 'copy-answer', 'copy-value']);
    assert.ok(order.every((o) => o.outline), JSON.stringify(order));
    // Category by arrow keys, number typed, unit picked by arrow keys.
    await page.focus('#category');
    await page.keyboard.press('ArrowDown');
    const category = await selected(page, 'category');
    await page.focus('#number');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('12');
    await page.focus('#to');
    await page.keyboard.press('ArrowDown');
    const to = await selected(page, 'to');
    assert.equal(await shown(page), cli(['--category', category, '--from', await selected(page, 'from'), '--to', to,
                                         '--all', '12']).out);
    await page.close();
  });

  test('both schemes at 4.5:1, a phone\'s width without sideways scrolling', async () => {
    for (const scheme of ['light', 'dark']) {
      for (const width of [360, 1280]) {
        const page = await open('#q=' + encodeURIComponent('10 mi to km'), width);
        await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
        await page.focus('#number');
        const low = await page.evaluate(() => {
          const rgb = (c) => (c.match(/[\d.]+/g) || []).map(Number);
          const lum = ([r, g, b]) => [r, g, b].map((v) => {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
          }).reduce((s, v, i) => s + v * [0.2126, 0.7152, 0.0722][i], 0);
          const background = (e) => {
            for (; e; e = e.parentElement) {
              const c = rgb(getComputedStyle(e).backgroundColor);
              if (c.length === 3 || c[3] > 0) return c.slice(0, 3);
            }
            return [255, 255, 255];
          };
          const found = [];
          for (const e of document.querySelectorAll('body *')) {
            const own = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== '');
            if (!own || e.offsetParent === null) continue;
            const a = lum(rgb(getComputedStyle(e).color).slice(0, 3));
            const b = lum(background(e));
            const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
            if (ratio < 4.5) found.push(`${e.tagName}#${e.id} ${ratio.toFixed(2)}`);
          }
          return found;
        });
        assert.deepEqual(low, [], `${scheme} ${width}`);
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
                  `${scheme} ${width}: sideways scrolling`);
        await page.screenshot({path: path.join(artefacts, `page-${scheme}-${width}.png`), fullPage: true});
        await page.close();
      }
    }
  });

  test('opens and converts offline after one visit', async () => {
    const page = await open();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    serving = false;
    await page.setOfflineMode(true);
    try {
      await page.reload();
      await page.waitForSelector('html[data-ready]', {timeout: 15000});
      await clearAndType(page, 'number', '3');
      assert.equal(await shown(page), cli(['--category', 'Mass and Weight', '--all', '3']).out);
    } finally {
      await page.setOfflineMode(false);
      serving = true;
    }
    await page.close();
  });
});

describe('the same bytes as quorvel-cli', () => {
  test('every query of the answers record, with its listing', async () => {
    const queries = fs.readFileSync(path.join(root, 'tests/query/answers.tsv'), 'utf8').split('\n')
      .filter((l) => l !== '' && !l.startsWith('#')).map((l) => l.split('\t')[0]);
    const page = await open();
    const got = await page.evaluate((qs) => qs.map((q) => window.quorvel.run(['--all', '--', q])), queries);
    let differ = [];
    queries.forEach((q, i) => {
      const want = cli(['--all', '--', q]);
      if (JSON.stringify(got[i]) !== JSON.stringify(want)) differ.push(q);
    });
    assert.deepEqual(differ.slice(0, 10), [], `${differ.length} of ${queries.length} differ`);
    // And through the page itself, for a sample of them.
    for (const q of queries.filter((_, i) => i % 150 === 0)) {
      await page.evaluate((h) => { location.hash = h; }, '#q=' + encodeURIComponent(q));
      await page.waitForFunction((h) => location.hash === h, {}, '#q=' + encodeURIComponent(q));
      const r = cli(['--all', '--', q]);
      if (r.status === 0) assert.equal(await shown(page), r.out, q);
    }
    await page.close();
  });

  test('the listing of every category in every format', async () => {
    const page = await open();
    const differ = [];
    for (const category of cliLines(['--list', 'categories'])) {
      for (const format of ['auto', 'scientific', 'fixed']) {
        const number = category === 'Temperature' ? '-17.5' : '1234.5678';
        const hash = `#category=${encodeURIComponent(category)}&number=${number}&format=${format}`;
        await page.evaluate((h) => { location.hash = h; }, hash);
        await page.waitForFunction((n, f) => document.getElementById('number').value === n &&
                                   document.getElementById('format').value === f, {}, number, format);
        const args = await page.evaluate(() => window.quorvel.exactArgs());
        assert.equal(args[1], category);
        const want = cli(['--category', category, '--from', args[args.indexOf('--from') + 1], '--to',
                          args[args.indexOf('--to') + 1], '--format', format,
                          ...(format === 'fixed' ? ['--precision', '7'] : []), '--all', '--', number]);
        if ((await shown(page)) !== want.out) differ.push(`${category} ${format}`);
      }
    }
    assert.deepEqual(differ, []);
    await page.close();
  });
});
