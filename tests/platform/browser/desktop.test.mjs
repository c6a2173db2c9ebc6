// The browser desktop as a person uses it: Debian's Chromium, driven by
// Playwright, on a demo company served by `kivhost serve`. Each test keeps a
// screenshot in the artefact folder and checks the database over ODBC
// afterwards, as the scripted tests do.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, mkdirSync, appendFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import http from 'node:http';
import { chromium } from 'playwright-core';

const program = process.env.KIV_PROGRAM_DIR;
const kivhost = join(program, 'kivhost');
const artefacts = process.env.KIV_ARTEFACTS || join(tmpdir(), 'kiv-browser-artefacts');
const today = '2026-12-31';
mkdirSync(artefacts, { recursive: true });

let temp;
let browser;

before(async () => {
  temp = mkdtempSync(join(tmpdir(), 'kiv-browser-'));
  browser = await chromium.launch({ executablePath: process.env.KIV_CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
});

after(async () => {
  await browser?.close();
  rmSync(temp, { recursive: true, force: true });
});

function demoCompany(name) {
  const dir = join(temp, name);
  execFileSync(kivhost, ['init', dir, '--demo']);
  return dir;
}

// Through the company's ODBC driver, as the modules reach it.
function value(company, sql) {
  const out = execFileSync('isql', ['-k', `DRIVER=SQLite3;Database=${join(company, 'kiv.db')}`, '-b', '-d,'],
                           { input: sql + '\n' }).toString().trim().split('\n');
  return out[out.length - 1].trim();
}

// Starts `kivhost serve` and waits for the address it prints.
function serve(company, ...options) {
  const child = spawn(kivhost, ['serve', company, '--port', '0', '--today', today, ...options], { stdio: ['ignore', 'pipe', 'pipe'] });
  let printed = '';
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  return new Promise((resolve, reject) => {
    child.stderr.on('data', (d) => { printed += d; });
    child.stdout.on('data', (d) => {
      printed += d;
      const m = printed.match(/(http:\/\/127\.0\.0\.1:\d+)\/\?token=([0-9a-f]+)/);
      if (m) resolve({ url: m[0], base: m[1], token: m[2], exited, stop: () => { child.kill('SIGTERM'); return exited; } });
    });
    child.on('exit', (code) => reject(new Error(`kivhost serve ended with ${code}: ${printed}`)));
  });
}

async function openDesktop(server) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url);
  await page.waitForSelector('#connection.online');
  page.errors = errors;
  return page;
}

const win = (id) => `.window.active[data-id="${id}"]`;

// Waits until control `id` of window `windowId` shows `text`, as the desktop reports it.
function shows(page, windowId, id, text) {
  return page.waitForFunction(([w, c, t]) => {
    const shown = window.kivState?.windows.find((x) => x.id === w)?.controls.find((x) => x.id === c);
    return shown && shown.text === t;
  }, [windowId, id, text]);
}
const control = (windowId, id) => `${win(windowId)} [data-control="${id}"]`;

// Answers every box until the one with `number` is shown, and returns its text.
async function answerUntil(page, number, answer) {
  for (;;) {
    const box = page.locator('#overlay .box');
    await box.waitFor();
    const state = await page.evaluate(() => window.kivState && window.kivState.box);
    if (state && state.number === number) {
      const text = state.text;
      await page.screenshot({ path: join(artefacts, `box-${number}.png`) });
      await page.click(`#overlay button:has-text("${answer}")`);
      return text;
    }
    await page.click('#overlay .buttons button >> nth=0');
    await page.waitForFunction((n) => !window.kivState.box || window.kivState.box.number !== n, state && state.number);
  }
}

test('a request without the token gets nothing', async () => {
  const server = await serve(demoCompany('token'));
  try {
    for (const path of ['/', '/?token=' + '0'.repeat(32), '/desktop.js', '/output/x.pdf']) {
      const response = await fetch(server.base + path);
      assert.equal(response.status, 403, path);
      assert.doesNotMatch(await response.text(), /Lindner|menu/);
    }
    const upgrade = await new Promise((resolve) => {
      const request = http.get(server.base + '/ws', { headers: { Connection: 'Upgrade', Upgrade: 'websocket',
        'Sec-WebSocket-Version': '13', 'Sec-WebSocket-Key': 'dGhlIHNhbXBsZSBub25jZQ==' } });
      request.on('response', (r) => resolve(r.statusCode));
      request.on('upgrade', () => resolve(101));
    });
    assert.equal(upgrade, 403);
    const page = await browser.newPage();
    const response = await page.goto(server.base + '/?token=wrong');
    assert.equal(response.status(), 403);
    await page.screenshot({ path: join(artefacts, 'refused.png') });
    await page.close();
  } finally {
    await server.stop();
  }
});

test('the posting run started from the menu posts the period, and its steps replay as a script', async () => {
  const company = demoCompany('posting');
  const transcript = join(temp, 'posting-browser.txt');
  const record = join(temp, 'posting.kivs');
  const before = Number(value(company, 'SELECT count(*) FROM Primanota WHERE Buchungsperiode = 11'));
  assert.ok(before > 0);
  const server = await serve(company, '--transcript', transcript, '--record', record);
  const page = await openDesktop(server);
  try {
    await page.click('#menu button[data-module="10058"]');
    await page.waitForSelector(win(10601));
    await page.fill(control(10601, 1001), '11');
    await page.press(control(10601, 1001), 'Tab');
    await page.click(control(10601, 14));
    await page.waitForSelector(win(10602));
    // The run ends with its counters filled and OK enabled.
    await page.waitForSelector(`${control(10602, 1)}:not([disabled])`);
    await page.screenshot({ path: join(artefacts, 'posting-run.png') });
    const posted = await page.textContent(control(10602, 11));
    assert.match(posted, /\d/);
    await page.click(control(10602, 1));
    await page.waitForSelector(win(10601));
    await page.click(control(10601, 2));
    await page.waitForFunction(() => /Ergebnis/.test(document.getElementById('lastRun').textContent));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    await server.stop();
  }
  assert.equal(value(company, 'SELECT count(*) FROM Primanota WHERE Buchungsperiode = 11'), '0');
  assert.ok(Number(value(company, 'SELECT count(*) FROM Journal')) >= before);

  // The same steps as a script on a second demo company give the same transcript.
  const again = demoCompany('posting-again');
  const scripted = join(temp, 'posting-script.txt');
  execFileSync(kivhost, ['run', again, '10058', '--script', record, '--today', today, '--transcript', scripted]);
  const lines = (file) => readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.includes('posting'));
  assert.deepEqual(lines(transcript), lines(scripted));
  assert.equal(value(again, 'SELECT sum(P11Soll) FROM Umsatz'), value(company, 'SELECT sum(P11Soll) FROM Umsatz'));
});

test('the currency calculator converts an amount into the currency chosen', async () => {
  const server = await serve(demoCompany('calculator'));
  const page = await openDesktop(server);
  try {
    await page.click('#menu button[data-module="21"]');
    await page.waitForSelector(win(30101));
    await page.fill(control(30101, 1001), '100');
    await page.press(control(30101, 1001), 'Tab');
    await shows(page, 30101, 1013, '100,00');
    await page.selectOption(control(30101, 1004), { label: 'CHF' });
    await shows(page, 30101, 1013, '93,12');
    await page.screenshot({ path: join(artefacts, 'calculator.png') });
    await page.click(control(30101, 2));
    await page.waitForFunction(() => /Ergebnis 0/.test(document.getElementById('lastRun').textContent));
  } finally {
    await page.close();
    await server.stop();
  }
});

test('the start assistant shows its pictures and its wizard stays beside the welcome dialog it came from', async () => {
  const server = await serve(demoCompany('start'));
  const page = await openDesktop(server);
  const loaded = (selector) =>
    page.waitForFunction((s) => document.querySelector(s)?.naturalWidth > 0, selector);
  try {
    await page.click('#menu button[data-module="13701"]');
    await page.waitForSelector(win(13701));
    await loaded(`${control(13701, -1)} img`);
    await page.click(`${control(13701, 1019)} input`);
    await page.click(control(13701, 1));
    await page.waitForSelector(win(13702));
    // The start button is its picture, 32 pixels square, not its text.
    const button = control(13702, 1001);
    await loaded(`${button} img`);
    assert.equal(await page.locator(button).textContent(), '');
    assert.equal(await page.$eval(`${button} img`, (img) => img.naturalWidth), 32);
    await page.screenshot({ path: join(artefacts, 'start-assistant.png') });
    await page.click(control(13702, 2));
    await answerUntil(page, 11, 'Ja');
    await page.waitForSelector(win(13701));
    await page.keyboard.press('Escape');
    await answerUntil(page, 12, 'Ja');
    await page.waitForFunction(() => /Ergebnis 0/.test(document.getElementById('lastRun').textContent));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    await server.stop();
  }
});

test('the reminder window shows its tabs, and a click on one brings its page to the front', async () => {
  const server = await serve(demoCompany('reminder'));
  const page = await openDesktop(server);
  try {
    await page.click('#menu button[data-module="11002"]');
    await page.waitForSelector(win(13301));
    await page.waitForSelector(`${control(13301, 1002)} button.selected:has-text("Buchhaltung")`);
    await page.waitForSelector(`${control(13301, 1000)} td:has-text("Daueraufträge sind zu übergeben")`);
    await page.click(`${control(13301, 1002)} button:has-text("Termine")`);
    await page.waitForSelector(`${control(13301, 1002)} button.selected:has-text("Termine")`);
    await page.waitForSelector(`${control(13301, 1000)} td:has-text("Termine mit Kunden")`);
    assert.equal(await page.locator(`${win(13301)} td:has-text("Daueraufträge")`).count(), 0);
    await page.screenshot({ path: join(artefacts, 'reminder.png') });
    await page.click(`${win(13301)} .title button`);
    await page.waitForFunction(() => /Ergebnis/.test(document.getElementById('lastRun').textContent));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    await server.stop();
  }
});

test('the list designer shows what the list offers and edits its layout in the page', async () => {
  const company = demoCompany('designer');
  const layout = join(company, 'Listen', 'Kunden.001');
  const server = await serve(company);
  const page = await openDesktop(server);
  try {
    await page.click('#menu button[data-module="9"]');
    await page.waitForSelector(win(30123));
    await page.selectOption(control(30123, 1000), { label: 'Kunden' });
    await page.click(control(30123, 6));
    await page.waitForSelector(win(64202));
    await shows(page, 64202, 100, `Projekt: ${layout}`);
    await page.click(control(64202, 101));
    const editor = page.locator('#overlay textarea');
    await editor.waitFor();
    assert.equal(await editor.inputValue(), readFileSync(layout, 'utf8'));
    await editor.fill(readFileSync(layout, 'utf8').replace('Format=A4 hoch', 'Format=A4 quer'));
    await page.screenshot({ path: join(artefacts, 'designer-edit.png') });
    await page.click('#overlay button:has-text("Speichern")');
    await page.waitForFunction(() => !window.kivState.box);
    assert.match(readFileSync(layout, 'utf8'), /Format=A4 quer/);
    await page.click(control(64202, 2));
    await page.waitForSelector(win(30123));
    await page.click(control(30123, 2));
    await page.waitForFunction(() => /Ergebnis 0/.test(document.getElementById('lastRun').textContent));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    await server.stop();
  }
});

test('the payment-file run asks for its confirmation in the page and marks the transfers', async () => {
  const company = demoCompany('payments');
  const drive = join(temp, 'diskette');
  mkdirSync(drive);
  appendFileSync(join(company, 'app.ini'), `\n[Laufwerke]\nA=${drive}/\n`);
  const open = value(company, 'SELECT count(*) FROM Ueberweisung1 WHERE DruckKopie = 0');
  assert.notEqual(open, '0');
  const server = await serve(company);
  const page = await openDesktop(server);
  try {
    await page.click('#menu button[data-entry="ueberweisungen"]');
    await page.waitForSelector(win(30001));
    await page.screenshot({ path: join(artefacts, 'payment-drive.png') });
    await page.click(control(30001, 1));
    await answerUntil(page, 44428, 'Ja');
    await page.waitForFunction(() => /Ergebnis 1/.test(document.getElementById('lastRun').textContent));
    assert.ok(await page.locator('#outputs a').count() > 0);
  } finally {
    await page.close();
    await server.stop();
  }
  assert.equal(value(company, 'SELECT count(*) FROM Ueberweisung1 WHERE DruckKopie = 0'), '0');
});

test('a page closed during a run finds the run where it waited, and stopping the server cancels it', async () => {
  const company = demoCompany('reconnect');
  const rows = value(company, 'SELECT count(*) FROM Primanota');
  const server = await serve(company);
  let page = await openDesktop(server);
  await page.click('#menu button[data-module="10058"]');
  await page.waitForSelector(win(10601));
  await page.close();
  page = await openDesktop(server);
  await page.waitForSelector(win(10601));
  await page.fill(control(10601, 1001), '12');
  await page.press(control(10601, 1001), 'Tab');
  await shows(page, 10601, 1001, '12');
  await page.close();
  assert.equal(await server.stop(), 0);
  assert.equal(value(company, 'SELECT count(*) FROM Primanota'), rows);
});

test('the payroll import books through the buttons of its toolbar', async () => {
  const company = demoCompany('payroll');
  const rows = Number(value(company, 'SELECT count(*) FROM Primanota'));
  const server = await serve(company);
  const page = await openDesktop(server);
  const tool = (id) => `${control(11101, 29998)} button[data-tool="${id}"]`;
  try {
    await page.click('#menu button[data-module="10098"]');
    await answerUntil(page, 6, 'OK');
    await page.waitForSelector(win(11101));
    await page.click(`${tool(102)}:not([disabled])`);
    await answerUntil(page, 7, 'OK');
    // After a committed import the import tool is off until the next test.
    await page.waitForSelector(`${tool(102)}[disabled]`);
    await page.screenshot({ path: join(artefacts, 'payroll.png') });
    await page.click(`${win(11101)} .title button[title="Schließen"]`);
    await page.waitForFunction(() => /Ergebnis/.test(document.getElementById('lastRun').textContent));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    await server.stop();
  }
  assert.equal(Number(value(company, 'SELECT count(*) FROM Primanota')), rows + 5);
});
