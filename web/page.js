// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script, appended to the module's loader by the build. It builds
// and wires, as the window does: the controls are read into quorvel-cli's
// exact options, the module runs the command line over them, and its output
// is written back as it is, so that the page shows the command line's bytes.
(function () {
  'use strict';

  const SEP = '\x1f';
  const NOT_A_NUMBER = 'Not a number: the answer is still that of the last number';
  const NOT_TAKEN = 'Not taken: the number takes digits and one decimal point after a digit';
  const FORMS = {answer: 0, value: 1, listing: 2, table: 3, markdown: 4};
  const KEYS = ['category', 'subcategory', 'from', 'to', 'number', 'format', 'precision', 'substance', 'system'];

  const $ = (id) => document.getElementById(id);
  const el = {};

  // The command line, run in the module: its exit status, standard output and error.
  function run(args) {
    const status = Module.ccall('quorvel_run', 'number', ['string'], [args.join(SEP)]);
    return {status: status, out: Module.UTF8ToString(Module._quorvel_out()),
            err: Module.UTF8ToString(Module._quorvel_err())};
  }
  function copyText(args, form) {
    const ok = Module.ccall('quorvel_copy', 'number', ['string', 'number'], [args.join(SEP), form]);
    return ok ? Module.UTF8ToString(Module._quorvel_out()) : null;
  }
  function linesOf(text) {
    const lines = text.split('\n');
    if (lines.length && lines[lines.length - 1] === '') lines.pop();
    return lines;
  }
  // A diagnostic as the page shows it: without the program's name before it.
  function message(err) {
    return linesOf(err).map((l) => l.replace(/^quorvel-cli: /, '')).join(' ');
  }

  const cache = new Map();
  function list(args) {
    const key = args.join(SEP);
    if (!cache.has(key)) {
      const r = run(args);
      cache.set(key, r.status === 0 ? linesOf(r.out) : []);
    }
    return cache.get(key);
  }

  // The catalogue's categories with their systems, as the selector offers them.
  let categories = [];
  function loadChoices() {
    categories = [];
    for (const line of linesOf(Module.UTF8ToString(Module._quorvel_choices()))) {
      const f = line.split('\t');
      if (f[0] === 'category')
        categories.push({name: f[1], density: f[2] === '1', water: Number(f[3]), start: f[4], systems: []});
      else
        categories[categories.length - 1].systems.push(f[1]);
    }
  }

  function option(select, text, value) {
    const o = document.createElement('option');
    o.textContent = text;
    o.value = value;
    select.appendChild(o);
    return o;
  }
  function fill(select, lines) {
    select.textContent = '';
    lines.forEach((l, i) => option(select, l, String(i)));
  }

  // The selector: a line per category, and with "Show subcategories" a line
  // per system under it, indented; a system line is spoken with its category.
  function fillSelector(category, system) {
    el.category.textContent = '';
    categories.forEach((c, i) => {
      option(el.category, c.name, i + ':');
      if (!el.subcategories.checked) return;
      for (const s of c.systems) {
        const o = option(el.category, '\u00a0\u00a0' + s, i + ':' + s);
        o.setAttribute('aria-label', s + ', system in ' + c.name);
      }
    });
    selectChoice(category, el.subcategories.checked ? system : '');
  }
  function selectChoice(category, system) {
    const value = category + ':' + (system || '');
    for (const o of el.category.options) if (o.value === value) { el.category.value = value; return true; }
    el.category.value = category + ':';
    return false;
  }
  function choice() {
    const v = el.category.value;
    const at = v.indexOf(':');
    const c = categories[Number(v.slice(0, at))];
    return {category: c, index: Number(v.slice(0, at)), system: v.slice(at + 1)};
  }
  function scope(ch) {
    const args = ['--category', ch.category.name];
    if (ch.system) args.push('--subcategory', ch.system);
    return args;
  }

  // The lists of a category line: its units, and its substances.
  function fillCategory() {
    const ch = choice();
    const units = list(['--list', 'units'].concat(scope(ch)));
    fill(el.from, units);
    fill(el.to, units);
    el.from.selectedIndex = 0;
    el.to.selectedIndex = units.length > 1 ? 1 : 0;
    el.substance.textContent = '';
    el.substance.disabled = !ch.category.density;
    if (ch.category.density) {
      fill(el.substance, list(['--list', 'substances', '--category', ch.category.name]));
      el.substance.selectedIndex = ch.category.water;
    }
    const title = ch.category.name + (ch.system ? ' - ' : '');
    el.title.textContent = title;
    el.title2.textContent = ch.category.name + ': all units' + (ch.system ? ' - ' : '');
    if (ch.system) {
      for (const h of [el.title, el.title2]) {
        const i = document.createElement('i');
        i.textContent = ch.system;
        h.appendChild(i);
      }
    }
  }

  function selectedText(select) {
    const o = select.options[select.selectedIndex];
    return o ? o.textContent : '';
  }

  // The controls as quorvel-cli's exact options (the number last).
  function exactArgs() {
    const ch = choice();
    const args = scope(ch).concat(['--from', selectedText(el.from), '--to', selectedText(el.to)]);
    if (ch.category.density && el.substance.selectedIndex >= 0) args.push('--substance', selectedText(el.substance));
    if (el.format.value !== 'auto') args.push('--format', el.format.value);
    if (el.format.value === 'fixed') args.push('--precision', el.precision.value);
    return args;
  }
  function numberArgs(text) { return ['--', text]; }

  // What the page shows: the answer line, the listing, and how to copy it.
  let shown = null;  // {args} of an exact conversion, or {text} of another query's answer
  function show(r) {
    const nl = r.out.indexOf('\n');
    el.answer.textContent = nl < 0 ? r.out : r.out.slice(0, nl);
    el.listing.textContent = nl < 0 ? '' : r.out.slice(nl + 1);
  }
  function refuse(text) {
    el.answer.textContent = text;
    el.listing.textContent = '';
  }

  // The window's rule: a text that does not read keeps the previous output,
  // and the field says so, to the eye and to a screen reader.
  let numberReads = true;
  function markNumber() {
    const warning = el.number.value !== '' && !numberReads;
    el.number.classList.toggle('warning', warning);
    el.number.setAttribute('aria-invalid', warning ? 'true' : 'false');
    el.cue.textContent = warning ? NOT_A_NUMBER : '';
  }

  function convert() {
    const text = el.number.value;
    const args = exactArgs();
    const r = run(args.concat(['--all'], numberArgs(text)));
    // A usage error is a number that does not read: the previous answer stays.
    numberReads = r.status !== 2;
    if (r.status === 0) {
      show(r);
      shown = {args: args.concat(numberArgs(text))};
    } else if (r.status === 1) {
      refuse(message(r.err));
      shown = {args: args.concat(numberArgs(text)), refused: true};
    }
  }

  // The address: the exact options' names, or q= for a query.
  let written = '';
  function writeAddress(params) {
    const hash = '#' + params.map(([k, v]) => k + '=' + encodeURIComponent(v)).join('&');
    written = hash;
    if (location.hash !== hash) history.replaceState(null, '', hash);
  }
  function addressOfControls() {
    const ch = choice();
    const p = [['category', ch.category.name]];
    if (ch.system) p.push(['subcategory', ch.system]);
    p.push(['from', selectedText(el.from)], ['to', selectedText(el.to)], ['number', el.number.value]);
    if (el.format.value !== 'auto') p.push(['format', el.format.value]);
    if (el.format.value === 'fixed') p.push(['precision', el.precision.value]);
    if (ch.category.density) p.push(['substance', selectedText(el.substance)]);
    writeAddress(p);
  }

  // A change of any control: convert, and say so in the address.
  function changed() {
    convert();
    markNumber();
    addressOfControls();
  }

  function onCategory() {
    const ch = choice();
    el.number.value = ch.category.start;
    fillCategory();
    changed();
  }

  function selectLine(select, text) {
    for (let i = 0; i < select.options.length; ++i)
      if (select.options[i].textContent === text) { select.selectedIndex = i; return true; }
    return false;
  }
  function categoryIndex(name) {
    return categories.findIndex((c) => c.name === name);
  }
  function setCategory(index, system) {
    if (system && !el.subcategories.checked) {
      el.subcategories.checked = true;
      fillSelector(index, system);
    } else {
      selectChoice(index, system);
    }
    fillCategory();
  }

  // A query read by the command line's reader, applied as the finder applies
  // it: a simple conversion also sets the controls to it.
  function applyQuery(text, system) {
    const prefix = system ? ['--system', system] : [];
    const r = run(prefix.concat(['--all', '--', text]));
    el.findNote.textContent = r.status === 2 ? message(r.err) : message(r.err).replace(/^read as: /, 'Read as: ');
    if (r.status === 2) return false;
    const j = run(prefix.concat(['--json', '--', text]));
    const simple = linesOf(r.out).length > 1;
    if (simple && j.status !== 2) {
      try {
        const rec = JSON.parse(linesOf(j.out)[0] || '{}');
        const at = categoryIndex(rec.category);
        if (at >= 0) {
          setCategory(at, '');
          selectLine(el.from, rec.from);
          selectLine(el.to, rec.to);
          if (rec.substance) selectLine(el.substance, rec.substance);
          el.number.value = rec.number_text;
          numberReads = true;
          markNumber();
        }
      } catch (e) { /* the answer stands without the controls */ }
    }
    if (r.status === 0) {
      show(r);
    } else {
      refuse(message(r.err).replace(/^read as: .*? /, ''));
    }
    shown = simple ? {args: exactArgs().concat(numberArgs(el.number.value))} : {text: el.answer.textContent};
    writeAddress([['q', text]].concat(system ? [['system', system]] : []));
    return true;
  }

  // The address read into the page: a query, or the exact options by name.
  function readAddress() {
    const hash = location.hash.replace(/^#/, '');
    if (!hash) return false;
    const p = {};
    for (const part of hash.split('&')) {
      const eq = part.indexOf('=');
      if (eq < 0) continue;
      try { p[part.slice(0, eq)] = decodeURIComponent(part.slice(eq + 1)); } catch (e) { /* skipped */ }
    }
    if (p.q !== undefined) return applyQuery(p.q, p.system || '');
    if (p.category === undefined) return false;
    let at = categoryIndex(p.category);
    if (at < 0) {
      // A name the command line takes ("Length"): the category it resolves to.
      const r = run(['--list', 'subcategories', '--category', p.category]);
      if (r.status === 0) {
        const first = linesOf(r.out)[0];
        at = categories.findIndex((c) => c.systems[0] === first);
      }
    }
    if (at < 0) return false;
    setCategory(at, p.subcategory || '');
    if (p.from !== undefined) selectLine(el.from, p.from);
    if (p.to !== undefined) selectLine(el.to, p.to);
    if (p.substance !== undefined && !el.substance.disabled) selectLine(el.substance, p.substance);
    el.format.value = ['auto', 'scientific', 'fixed'].includes(p.format) ? p.format : 'auto';
    el.precision.disabled = el.format.value !== 'fixed';
    if (p.precision !== undefined && /^[0-9]$/.test(p.precision)) el.precision.value = p.precision;
    el.number.value = p.number !== undefined ? p.number : categories[at].start;
    changed();
    return true;
  }

  // The number field's typing rules, the window's: digits, Backspace, and one
  // decimal point after the first character; a character not taken is cued.
  let cueTimer = 0;
  function notTaken() {
    el.number.classList.add('warning');
    el.cue.textContent = NOT_TAKEN;
    clearTimeout(cueTimer);
    cueTimer = setTimeout(markNumber, 1200);
  }
  function onBeforeInput(e) {
    if (e.inputType !== 'insertText' || e.data === null) return;
    let text = el.number.value;
    for (const c of e.data) {
      const digit = c >= '0' && c <= '9';
      const point = c === '.' && text !== '' && !text.includes('.');
      if (!digit && !point) {
        e.preventDefault();
        notTaken();
        return;
      }
      text += c;
    }
  }

  function swap() {
    const from = el.from.selectedIndex;
    el.from.selectedIndex = el.to.selectedIndex;
    el.to.selectedIndex = from;
    changed();
  }

  async function copy(form) {
    let text = null;
    if (shown && shown.args && !shown.refused) text = copyText(shown.args, FORMS[form]);
    else if (shown && shown.text && form === 'answer') text = shown.text;
    if (text === null) {
      el.copied.textContent = 'Nothing to copy';
      return null;
    }
    try {
      await navigator.clipboard.writeText(text);
      el.copied.textContent = 'Copied: ' + text.split('\n')[0];
    } catch (e) {
      el.copied.textContent = 'The browser did not allow the copy';
    }
    return text;
  }

  // The finder: the command line's --find candidates, and the text itself
  // when it reads as a conversion.
  let found = [];
  let active = -1;
  function fillFound() {
    const text = el.find.value;
    found = [];
    el.found.textContent = '';
    if (text.trim() !== '') {
      const q = run(['--', text]);
      if (q.status !== 2) found.push({query: text, label: linesOf(q.out)[0] || message(q.err)});
      const r = run(['--find', text]);
      if (r.status === 0) {
        for (const line of linesOf(r.out)) {
          const f = line.split('\t');
          found.push({name: f[0], kind: f[1], category: f[2], label: f[0] + ' \u2014 ' + f[1] + ', ' + f[2]});
        }
      }
    }
    found.forEach((m, i) => {
      const li = document.createElement('li');
      li.id = 'found-' + i;
      li.setAttribute('role', 'option');
      li.textContent = m.query !== undefined ? 'Convert: ' + m.label : m.label;
      li.addEventListener('mousedown', (e) => { e.preventDefault(); applyFound(i); });
      el.found.appendChild(li);
    });
    el.found.hidden = found.length === 0;
    el.find.setAttribute('aria-expanded', found.length ? 'true' : 'false');
    setActive(found.length ? 0 : -1);
    el.findNote.textContent = text.trim() !== '' && !found.length ? 'Nothing matches' : '';
  }
  function setActive(i) {
    active = i;
    [...el.found.children].forEach((li, k) => li.setAttribute('aria-selected', k === i ? 'true' : 'false'));
    if (i >= 0) {
      el.find.setAttribute('aria-activedescendant', 'found-' + i);
      el.found.children[i].scrollIntoView({block: 'nearest'});
    } else {
      el.find.removeAttribute('aria-activedescendant');
    }
  }
  function applyFound(i) {
    const m = found[i];
    if (!m) return;
    if (m.query !== undefined) {
      applyQuery(m.query, '');
    } else {
      const at = categoryIndex(m.category);
      if (at >= 0) {
        if (m.kind === 'subcategory') {
          setCategory(at, m.name);
          el.number.value = categories[at].start;
        } else if (choice().index !== at) {
          setCategory(at, '');
          el.number.value = categories[at].start;
        }
        if (m.kind === 'unit') selectLine(el.from, m.name);
        if (m.kind === 'substance') selectLine(el.substance, m.name);
        changed();
      }
    }
    el.found.hidden = true;
    el.find.setAttribute('aria-expanded', 'false');
  }

  function keys(e) {
    const k = e.key.toLowerCase();
    if (e.ctrlKey && !e.shiftKey && !e.altKey && (k === 'f' || k === 'k')) {
      e.preventDefault();
      el.find.focus();
      el.find.select();
      return;
    }
    if (!e.ctrlKey || !e.shiftKey || e.altKey) return;
    const form = {c: 'answer', n: 'value', l: 'listing', m: 'markdown'}[k];
    if (k === 's') { e.preventDefault(); swap(); }
    else if (form) { e.preventDefault(); copy(form); }
  }

  function wire() {
    for (const id of ['category', 'subcategories', 'substance', 'format', 'precision', 'number', 'from', 'to',
                      'answer', 'listing', 'title', 'title2', 'swap', 'copied', 'find', 'found', 'finder'])
      el[id] = $(id);
    el.cue = $('number-cue');
    el.findNote = $('find-note');
    for (let i = 0; i <= 9; ++i) option(el.precision, String(i), String(i));
    el.precision.value = '7';
    el.category.addEventListener('change', onCategory);
    // As in the window: the selector is filled again and starts on Mass and
    // Weight, and the number stays.
    el.subcategories.addEventListener('change', () => {
      fillSelector(Math.max(categoryIndex('Mass and Weight'), 0), '');
      fillCategory();
      changed();
    });
    for (const s of [el.from, el.to, el.substance, el.precision]) s.addEventListener('change', changed);
    el.format.addEventListener('change', () => {
      el.precision.disabled = el.format.value !== 'fixed';
      changed();
    });
    el.number.addEventListener('beforeinput', onBeforeInput);
    el.number.addEventListener('input', changed);
    el.swap.addEventListener('click', swap);
    for (const b of document.querySelectorAll('[data-copy]')) b.addEventListener('click', () => copy(b.dataset.copy));
    el.find.addEventListener('input', fillFound);
    el.find.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowDown' && found.length) { e.preventDefault(); setActive((active + 1) % found.length); }
      else if (e.key === 'ArrowUp' && found.length) { e.preventDefault(); setActive((active + found.length - 1) % found.length); }
      else if (e.key === 'Escape') { el.found.hidden = true; el.find.setAttribute('aria-expanded', 'false'); }
    });
    el.finder.addEventListener('submit', (e) => {
      e.preventDefault();
      if (found.length === 0) fillFound();
      applyFound(active >= 0 ? active : 0);
    });
    document.addEventListener('keydown', keys);
    window.addEventListener('hashchange', () => {
      if (location.hash !== written) readAddress();
    });
  }

  function start() {
    performance.mark('quorvel-runtime');
    wire();
    loadChoices();
    const mass = categoryIndex('Mass and Weight');
    fillSelector(mass >= 0 ? mass : 0, '');
    if (!readAddress()) {
      fillCategory();
      el.number.value = choice().category.start;
      changed();
    }
    document.documentElement.dataset.ready = 'true';
    // Navigation to the first answer on screen, for bench/web_bench.mjs.
    performance.mark('quorvel-first-answer');
    // For the page's tests and benchmarks: the same calls the page makes.
    window.quorvel = {run: run, copy: copyText, exactArgs: exactArgs};
    keepOffline();
  }

  // The service worker fetches every file again and compiles the script a
  // second time: started with the page, it competes with the first answer
  // for the machine, so it waits until that answer is on screen (the answer
  // line's elementtiming entry says so), a second at most.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    let done = false;
    const register = () => {
      if (done) return;
      done = true;
      navigator.serviceWorker.register('sw.js').catch(() => {});
    };
    const types = (typeof PerformanceObserver === 'function' && PerformanceObserver.supportedEntryTypes) || [];
    if (types.includes('element')) {
      new PerformanceObserver((list, observer) => {
        if (!list.getEntries().some((e) => e.identifier === 'answer')) return;
        observer.disconnect();
        setTimeout(register, 0);
      }).observe({type: 'element', buffered: true});
    }
    setTimeout(register, 1000);
  }

  Module.onRuntimeInitialized = start;
})();
