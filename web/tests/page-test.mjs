// The web page in Debian's chromium, driven through the DevTools protocol:
// node page-test.mjs SITE-FOLDER BAJTY-CLI [--screenshot FILE]
// Every answer the page gives is held against bajty-cli's answer for the same request.
import puppeteer from 'puppeteer-core';
import assert from 'node:assert';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const [site, cli, ...rest] = process.argv.slice(2);
const screenshot = rest[0] === '--screenshot' ? rest[1] : null;
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
let passed = 0;
let failed = 0;

async function check(name, body) {
  try {
    await body();
    passed++;
  } catch (error) {
    failed++;
    console.log(`FAILED ${name}: ${error.stack}`);
  }
}

// A static server of the site folder on a free port of 127.0.0.1.
function serve(port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', String(port)], {
      cwd: site, stdio: ['ignore', 'pipe', 'ignore'],
    });
    server.stdout.on('data', (data) => {
      const found = /port (\d+)/.exec(String(data));
      if (found) resolve({ server, port: Number(found[1]) });
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
}

function bajtyCli(...args) {
  const result = spawnSync(cli, ['--codepage', '1250', ...args], { encoding: 'utf8' });
  return { out: result.stdout, err: result.stderr, status: result.status };
}

// The rows and analysis lines of `bajty-cli --explain`, addresses aside.
function cliExplain(separator, position, text) {
  const { out, err } = bajtyCli('--separator', separator, '--explain', String(position), text);
  const lines = out.split('\n');
  const rows = lines.filter((l) => /^[0-9A-F]{8} [01]{8} /.test(l)).map((l) => l.split(/\s+/).slice(1, 3));
  const start = lines.findIndex((l) => l.startsWith('Rozbor: '));
  const end = lines.indexOf('  Co obsahují zobrazené bajty:');
  const analysis = lines.slice(start + 1, end).map((l) => l.slice(2));
  const refusal = err.split('\n').find((l) => l.startsWith('Rozbor: '));
  return { rows, analysis, report: err.split('\n')[0], refusal };
}

// Addresses, and a reference's bytes, which are one, differ from one heap to another.
const withoutAddresses = (texts) =>
  texts.map((t) => t.replace(/\$[0-9A-F]{8}\b/g, '$ADRESA').replace(/^(Odkaz .*)\(bajty( \$[0-9A-F]{1,2}){4}\)/, '$1(bajty …)')).sort();

// One value a family, with the separator where the type reads it.
const values = {
  0: 'true', 2: '-123456', 3: '-5', 4: '40000', 5: '2147483647', 6: '-2000000000', 7: '300', 8: '65535',
  9: '$FFFFFFFF', 11: '0#1', 12: '-2#5', 13: '0#1', 14: '1E308', 15: '3#14159', 16: '5000000000#7',
  17: '12#34567', 19: 'č', 20: 'čau', 21: 'Ahoj', 22: 'Příliš',
};
const referencePositions = [20, 21];

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bajty-chromium-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', `--user-data-dir=${dir}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args });
let { server, port } = await serve();
const base = `http://127.0.0.1:${port}/`;

async function open(url = base) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  // A Czech browser, as most pupils have it.
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: 'cs-CZ,cs' });
  await session.send('Emulation.setLocaleOverride', { locale: 'cs-CZ' });
  await page.goto(url);
  await settled(page);
  return page;
}

const rowsOf = (page) =>
  page.$$eval('#rows tbody tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('input')].map((i) => i.value)));
const panelLines = (page) => page.$eval('#panel', (p) => p.textContent.split('\n'));
const analysisOf = (page) =>
  page.$eval('#analysis-lines', (a) => [
    ...[...a.querySelectorAll('li')].map((li) => li.textContent),
    ...[...a.querySelectorAll('details')].map((d) => `${d.querySelector('summary').textContent}: ${d.querySelector('p').textContent}`),
  ]);

// The page has done what it was asked.
const settled = (page) => page.waitForSelector('body[data-ready]:not([data-busy])');

async function display(page, position, text) {
  await page.select('#type', String(position));
  await page.$eval('#value', (input, value) => (input.value = value), text);
  await page.click('#show');
  await settled(page);
}
async function select(page, id, value) {
  await page.select(id, value);
  await settled(page);
}

const page = await open();

await check('the page has the window\'s texts', async () => {
  assert.strictEqual(await page.title(), 'Datové typy proměnných');
  assert.strictEqual(await page.$eval('label[for=value]', (l) => l.textContent), 'Napište obsah proměnné zvoleného typu');
  assert.strictEqual(await page.$eval('#type option', (o) => o.textContent), 'Typ proměnné');
  assert.deepStrictEqual(await page.$$eval('#rows thead th', (ths) => ths.map((th) => th.textContent)),
    ['Adresa paměti', ' Obsah binárně', 'Obsah  hexa']);
});

await check('a Czech browser starts with the separator "," and code page 1250', async () => {
  assert.strictEqual(await page.evaluate(() => navigator.language), 'cs-CZ');
  assert.strictEqual(await page.$eval('#separator', (s) => s.value), ',');
  assert.strictEqual(await page.$eval('#code-page', (s) => s.value), '1250');
});

await check('a display by keyboard: the list, the value field and Enter', async () => {
  await page.focus('#type');
  for (let i = 0; i < 5; i++) await page.keyboard.press('ArrowDown'); // Typ proměnné → SmallInt
  assert.strictEqual(await page.$eval('#type', (s) => s.value), '4');
  await page.keyboard.press('Tab');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type('40000');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.deepStrictEqual(await rowsOf(page), [['01000000', '$40'], ['10011100', '$9C']]);
  assert.match((await panelLines(page)).at(-1), /^Pointer ukazuje na adresu: \$[0-9A-F]{8}$/);
  assert.match(await page.$eval('#announce', (a) => a.textContent), /^Pointer ukazuje na adresu: .*10011100 \$9C$/);
  assert.strictEqual(await page.$eval('#pointer', (p) => p.hidden), false);
});

await check('a display by mouse appends its pointer line; the help text of a family replaces the panel', async () => {
  await select(page, '#type', '13');
  const help = await panelLines(page);
  assert.match(help[0], /\S/);
  assert.ok(!help.some((line) => line.startsWith('Pointer ukazuje')));
  await page.$eval('#value', (input) => (input.value = '1'));
  await page.click('#show');
  await page.click('#show');
  await settled(page);
  const lines = await panelLines(page);
  assert.strictEqual(lines.length, help.length + 2);
  assert.notStrictEqual(lines.at(-1), lines.at(-2));
  assert.deepStrictEqual(await rowsOf(page), [['00000000', '$0'], ['00000000', '$0'], ['10000000', '$80'], ['00111111', '$3F']]);
});

await check('a byte typed into a row is written and the page says what the bytes mean, as bajty-cli decodes them', async () => {
  const before = (await panelLines(page)).length;
  const hex = await page.$('#row-3-hex');
  await hex.click({ clickCount: 3 });
  await hex.type('C0');
  await page.keyboard.press('Enter');
  await settled(page);
  const expected = bajtyCli('--separator', ',', '--decode', '13', '00 00 80 C0').out;
  const value = /\n {2}Hodnota: (.*)\n/.exec(expected)[1];
  assert.strictEqual((await panelLines(page)).at(-1), `Bajty teď znamenají: ${value} (Single)`);
  assert.deepStrictEqual((await rowsOf(page))[3], ['11000000', '$C0']);
  assert.strictEqual((await panelLines(page)).length, before + 1); // Enter and the change say it once
  const bits = await page.$('#row-0-bits');
  await bits.click({ clickCount: 3 });
  await bits.type('2');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.match((await panelLines(page)).at(-1), /^„2“ není bajt, nic se nezapsalo\./);
  assert.deepStrictEqual((await rowsOf(page))[0], ['00000000', '$0']);
});

await check('the error report shows typed markup as text, the message as bajty-cli reports it', async () => {
  const before = await rowsOf(page);
  assert.ok(before.length > 0);
  await display(page, 2, '<b>x</b>');
  await page.waitForSelector('#report[open]');
  const text = await page.$eval('#report-text', (p) => p.textContent);
  assert.strictEqual(text, bajtyCli('2', '<b>x</b>').err.trim().replace(/^bajty-cli: /, ''));
  assert.strictEqual(text, "''<b>x</b>'' is not a valid integer value.");
  assert.strictEqual(await page.$('#report b'), null);
  assert.deepStrictEqual(await rowsOf(page), []);
  await page.keyboard.press('Enter'); // OK
  assert.strictEqual(await page.$eval('#report', (d) => d.open), false);
});

await check('a value as long as the value field takes is stored or reported as bajty-cli does it', async () => {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  for (const long of ['1'.repeat(32767), `0,${'1'.repeat(32765)}`]) {
    await display(page, 15, long);
    await page.waitForSelector('#report[open]');
    assert.strictEqual(await page.$eval('#report-text', (p) => p.textContent), bajtyCli('15', long).err.split('\n')[0]);
    await page.keyboard.press('Enter');
  }
  const digits = `0,${'1'.repeat(300)}`;
  await display(page, 15, digits);
  assert.deepStrictEqual(await rowsOf(page), cliExplain(',', 15, digits).rows);
  assert.strictEqual(await page.$eval('#value', (input) => input.maxLength), 32767);
  assert.deepStrictEqual(errors, []);
});

await check('axe-core finds no violation on a display with its analysis and tools', async () => {
  await display(page, 13, '0,1');
  await page.type('#decode-bytes', '00 00 C0 3F');
  await page.click('#decode-form button[name=all]');
  await page.type('#check-bytes', '3D CC CC CD');
  await page.click('#check-form button');
  await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() => globalThis.axe.run(document));
  assert.deepStrictEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
  if (screenshot) {
    await page.setViewport({ width: 1100, height: 900 });
    await page.screenshot({ path: screenshot, fullPage: true });
  }
});

await check('a link reproduces the display: type, value, separator, code page, rows and analysis', async () => {
  await select(page, '#separator', '.');
  await display(page, 15, '3.14159');
  const link = page.url();
  assert.match(link, /#t=15&v=3\.14159&s=\.&cp=1250$/);
  const other = await open(link);
  assert.strictEqual(await other.$eval('#type', (s) => s.value), '15');
  assert.strictEqual(await other.$eval('#separator', (s) => s.value), '.');
  assert.deepStrictEqual(await rowsOf(other), await rowsOf(page));
  assert.deepStrictEqual(await analysisOf(other), await analysisOf(page));
  await other.close();
  await select(page, '#separator', ',');
});

await check('values from the link are checked, and markup in them stays text', async () => {
  const other = await open(`${base}#t=99&v=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&s=%3B&cp=77`);
  assert.strictEqual(await other.$eval('#type', (s) => s.value), '');
  assert.strictEqual(await other.$('img'), null);
  const hostile = await open(`${base}#t=2&v=%3Cimg%20src%3Dx%3E`);
  await hostile.waitForSelector('#report[open]');
  assert.strictEqual(await hostile.$eval('#report-text', (p) => p.textContent), "''<img src=x>'' is not a valid integer value.");
  assert.strictEqual(await hostile.$('img'), null);
  await other.close();
  await hostile.close();
});

await check('every position in both separators gives bajty-cli\'s rows, analysis, decoding and check', async () => {
  const intro = await panelLines(page).then(() => fs.readFileSync(path.join(site, 'data/UvodPromenne.txt'), 'utf8'));
  for (const separator of [',', '.']) {
    await select(page, '#separator', separator);
    for (let position = 0; position <= 22; position++) {
      const where = `position ${position}, separator ${separator}`;
      if (!(position in values)) {
        await display(page, position, '1');
        assert.deepStrictEqual(await rowsOf(page), [], where);
        assert.strictEqual((await panelLines(page)).join('\n'), intro.replace(/^\uFEFF/, '').replace(/\r\n/g, '\n').replace(/\n$/, ''), where);
        continue;
      }
      const text = values[position].replace('#', separator);
      const expected = cliExplain(separator, position, text);
      await display(page, position, text);
      const rows = await rowsOf(page);
      const skip = referencePositions.includes(position) ? 4 : 0; // the reference's own bytes are an address
      assert.deepStrictEqual(rows.slice(skip), expected.rows.slice(skip), where);
      assert.strictEqual(rows.length, expected.rows.length, where);
      assert.deepStrictEqual(withoutAddresses(await analysisOf(page)), withoutAddresses(expected.analysis), where);

      const byte = ([, h]) => h.slice(1).padStart(2, '0');
      const hex = expected.rows.map(byte).join(' ');
      const decoded = bajtyCli('--separator', separator, '--decode', String(position), hex).out.split('\n');
      const start = decoded.findIndex((l) => l.startsWith('Rozbor: '));
      const decodedLines = decoded.slice(start + 1).filter((l) => l.startsWith('  ') && !l.startsWith('    ')).map((l) => l.slice(2))
        .filter((l) => l !== 'Co obsahují zobrazené bajty:');
      await page.$eval('#decode-bytes', (input, value) => (input.value = value), hex);
      await page.click('#decode-form button[name=one]');
      const shown = await page.$$eval('#decode-result li', (lis) => lis.map((li) => li.textContent));
      assert.deepStrictEqual(withoutAddresses(shown), withoutAddresses(decodedLines), `decode, ${where}`);

      await page.click('#decode-form button[name=all]');
      const all = bajtyCli('--separator', separator, '--decode', '--all', hex).out.split('\n').slice(2).filter(Boolean);
      const allShown = await page.$$eval('#decode-result tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent).join(' ')));
      const squeeze = (l) => l.replace(/\s+/g, ' ').trim();
      assert.deepStrictEqual(allShown.map(squeeze), all.map(squeeze), `decode --all, ${where}`);

      const given = [...expected.rows].reverse().map(byte).join(' ');
      const checked = bajtyCli('--separator', separator, '--check', String(position), text, given).out;
      await page.$eval('#check-bytes', (input, value) => (input.value = value), given);
      await page.click('#check-form button');
      assert.strictEqual(await page.$eval('#check-result', (p) => p.textContent), checked, `check, ${where}`);
    }
  }
  await select(page, '#separator', ',');
});

await check('a refusal\'s meaning is bajty-cli\'s', async () => {
  await display(page, 16, '9223372036854775808');
  await page.waitForSelector('#report[open]');
  await page.keyboard.press('Enter');
  const expected = cliExplain(',', 16, '9223372036854775808');
  assert.strictEqual(await page.$eval('#analysis-lines p', (p) => p.textContent), expected.refusal);
});

await check('after one visit the page works with the server stopped', async () => {
  const visit = await open();
  await visit.evaluate(() => navigator.serviceWorker.ready);
  server.kill();
  await new Promise((resolve) => server.on('exit', resolve));
  await visit.reload();
  await visit.waitForSelector('body[data-ready]');
  await display(visit, 13, '0,1');
  assert.deepStrictEqual(await rowsOf(visit), [['11001101', '$CD'], ['11001100', '$CC'], ['11001100', '$CC'], ['00111101', '$3D']]);
  await visit.close();
});

await browser.close();
if (!server.killed) server.kill();
fs.rmSync(dir, { recursive: true, force: true });
console.log(`web page: ${passed} passed, ${failed} failed`);
process.exitCode = failed === 0 ? 0 : 1;
