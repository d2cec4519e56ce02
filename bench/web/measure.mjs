// The web page's costs in Debian's headless chromium, beside bajty-cli doing the same work:
// node bench/web/measure.mjs SITE-FOLDER BAJTY-CLI   (after scripts/web-site.sh; uses web/tests' packages)
// Prints the brotli size of what the first display needs, the time from navigation to the first
// display, and the medians of one display and one byte edit.
import { createRequire } from 'node:module';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const require = createRequire(new URL('../../web/tests/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, cli] = process.argv.slice(2);

const firstDisplay = ['index.html', 'style.css', 'bajty_engine.js', 'bajty_engine.wasm', 'code-pages/index.json',
  'code-pages/code-page-1250.bin', 'data/SeznamPromennych.txt', 'data/UvodPromenne.txt', 'data/PrReal.txt',
  ...fs.readdirSync(path.join(site, 'src')).map((f) => `src/${f}`)];
const brotli = (file) => zlib.brotliCompressSync(fs.readFileSync(path.join(site, file)), {
  params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const sizes = Object.fromEntries(firstDisplay.map((f) => [f, brotli(f)]));
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log(`first display, brotli 11: ${(total / 1024).toFixed(1)} KiB in ${firstDisplay.length} files`);
for (const [file, size] of Object.entries(sizes).sort((a, b) => b[1] - a[1]).slice(0, 4))
  console.log(`  ${file}: ${(size / 1024).toFixed(1)} KiB`);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], { cwd: site, stdio: ['ignore', 'pipe', 'ignore'] });
const port = await new Promise((resolve) => server.stdout.on('data', (d) => { const m = /port (\d+)/.exec(String(d)); if (m) resolve(m[1]); }));
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bajty-chromium-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', `--user-data-dir=${dir}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args });

const loads = [];
for (let i = 0; i < 5; i++) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.goto(`http://127.0.0.1:${port}/#t=13&v=0%2C1&s=%2C&cp=1250`);
  await page.waitForSelector('body[data-ready]');
  loads.push(await page.evaluate(() => performance.now()));
  await page.close();
}
console.log(`navigation to the first display (no cache, local server): median ${median(loads).toFixed(0)} ms of ${loads.length}`);

const page = await browser.newPage();
await page.goto(`http://127.0.0.1:${port}/#t=13&v=0%2C1&s=%2C&cp=1250`);
await page.waitForSelector('body[data-ready]');
// From the command to the page's last change of the DOM for it, layout and paint left out.
const timed = (action) => page.evaluate(async (action) => {
  const idle = () => new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (!document.body.dataset.busy) { observer.disconnect(); resolve(); }
    });
    observer.observe(document.body, { attributes: true, attributeFilter: ['data-busy'] });
  });
  const times = [];
  for (let i = 0; i < 200; i++) {
    const done = idle();
    const started = performance.now();
    if (action === 'show') document.getElementById('show').click();
    else {
      const input = document.getElementById('row-3-hex');
      input.value = i % 2 ? '3D' : 'BD';
      input.dispatchEvent(new Event('change'));
    }
    await done;
    times.push(performance.now() - started);
  }
  times.sort((a, b) => a - b);
  return times[100];
}, action);
console.log(`one display of 0,1 as Single with its analysis: median ${(await timed('show')).toFixed(2)} ms`);
console.log(`one byte edit with its meaning: median ${(await timed('edit')).toFixed(2)} ms`);
await browser.close();
server.kill();
fs.rmSync(dir, { recursive: true, force: true });

const runs = [];
for (let i = 0; i < 20; i++) {
  const started = process.hrtime.bigint();
  execFileSync(cli, ['--separator', ',', '--explain', '13', '0,1']);
  runs.push(Number(process.hrtime.bigint() - started) / 1e6);
}
console.log(`bajty-cli --explain 13 0,1, a process each: median ${median(runs).toFixed(2)} ms`);
const lines = '13\t0,1\n'.repeat(100000);
const started = process.hrtime.bigint();
execFileSync(cli, ['--separator', ',', '--batch'], { input: lines, maxBuffer: 1 << 26 });
const perLine = Number(process.hrtime.bigint() - started) / 1e5;
console.log(`bajty-cli --batch, 100000 lines of 13 0,1 (bytes only, start-up included): ${perLine.toFixed(0)} ns a line`);
const edits = [];
for (let i = 0; i < 20; i++) {
  const t = process.hrtime.bigint();
  execFileSync(cli, ['--separator', ',', '--decode', '13', '00 00 C0 3F']);
  edits.push(Number(process.hrtime.bigint() - t) / 1e6);
}
console.log(`bajty-cli --decode 13 (a byte edit's decoding), a process each: median ${median(edits).toFixed(2)} ms`);
