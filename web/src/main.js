// The page's start and its commands: the type list and help texts from the program's files,
// the display of a value, the row edits, the tools beside them, the settings and the link.
import { loadEngine } from './engine.js';
import { readLines } from './textfile.js';
import { readState, writeState, languageDefaults } from './state.js';
import * as display from './display.js';
import * as tools from './tools.js';
import { startBanner } from './banner.js';

const $ = (id) => document.getElementById(id);
const introFile = 'UvodPromenne.txt';

const page = {
  engine: null,
  types: [],
  separator: ',',
  codePage: 1250,
  shown: null, // {position, address} of the display on the rows
  queue: Promise.resolve(),
  texts: null, // the window's fixed texts
};

// Commands run one after another, as the window's handlers do: a help text still loading is in
// the panel before the display that follows it adds its line.
// While any runs, the page's body is marked busy.
let pending = 0;
function command(body) {
  pending += 1;
  document.body.dataset.busy = 'true';
  page.queue = page.queue
    .then(body)
    .catch((error) => display.report(error.message))
    .finally(() => {
      pending -= 1;
      if (pending === 0) delete document.body.dataset.busy;
    });
}

const position = () => ($('type').value === '' ? -1 : Number($('type').value));
const hasKind = (p) => p >= 0 && p < page.types.length && page.types[p].name !== null;
const helpFileOf = (p) => (p >= 0 && p < page.types.length ? page.types[p].helpFile : introFile);

async function loadPanel(file) {
  try {
    display.setPanel(await readLines(file));
  } catch (error) {
    display.report(error.message);
  }
}

function updateLink() {
  const hash = writeState({ position: position(), value: $('value').value, separator: page.separator, codePage: page.codePage });
  history.replaceState(null, '', hash);
  $('link').href = hash;
}

function onRowEdit(row, bits, text) {
  command(() => editRow(row, bits, text));
}

function editRow(row, bits, text) {
  const { position: p, address } = page.shown;
  const answer = page.engine.editByte(p, address, row, bits, text);
  display.setRow(row, answer.bits, answer.hex);
  display.addPanelLine(answer.line);
  display.announce(answer.line);
}

async function showValue() {
  display.hideRows();
  const p = position();
  if (!hasKind(p)) {
    page.shown = null;
    await loadPanel(introFile);
    return;
  }
  const text = $('value').value;
  const view = page.engine.show(p, text);
  if (view.error) {
    display.report(view.report);
    tools.showRefusal(view.analysis);
    return;
  }
  if (view.echo !== null) $('value').value = view.echo;
  display.addPanelLine(view.pointer);
  display.showRows(view.rows, onRowEdit, page.rowEditMaxLength);
  page.shown = { position: p, address: view.address };
  display.announce(`${view.pointer}. ${view.rows.map((r) => `${r.address} ${r.bits} ${r.hex.trim()}`).join(', ')}`);
  const analysis = page.engine.analysis(p, $('value').value, view.address);
  if (analysis.lines) tools.showAnalysis(analysis.lines);
  updateLink();
}

async function applySettings(separator, codePage) {
  await page.engine.useCodePage(codePage);
  page.engine.useSeparator(separator);
  page.separator = separator;
  page.codePage = codePage;
  $('separator').value = separator;
  $('code-page').value = String(codePage);
}

function wireCommands() {
  $('type').addEventListener('change', () => command(() => loadPanel(helpFileOf(position()))));
  $('display-form').addEventListener('submit', (event) => {
    event.preventDefault();
    command(showValue);
  });
  $('decode-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const bytes = $('decode-bytes').value;
    if (event.submitter?.name === 'all') return tools.showDecodedAll(page.engine.decodeAll(bytes));
    if (!hasKind(position())) return display.report(page.texts.typeListLabel);
    tools.showDecoded(page.engine.decode(position(), bytes));
  });
  $('check-form').addEventListener('submit', (event) => {
    event.preventDefault();
    if (!hasKind(position())) return display.report(page.texts.typeListLabel);
    tools.showCheck(page.engine.check(position(), $('value').value, $('check-bytes').value));
  });
  const settingsChanged = () =>
    command(async () => {
      await applySettings($('separator').value, Number($('code-page').value));
      updateLink();
    });
  $('separator').addEventListener('change', settingsChanged);
  $('code-page').addEventListener('change', settingsChanged);
}

async function start() {
  const [engine, codePages, items] = await Promise.all([
    loadEngine(),
    fetch('code-pages/index.json').then((r) => r.json()),
    readLines('SeznamPromennych.txt').catch((error) => (display.report(error.message), [])),
  ]);
  page.engine = engine;
  page.types = engine.types();
  const texts = engine.window();
  page.texts = texts;
  document.querySelectorAll('[data-window]').forEach((element) => (element.textContent = texts[element.dataset.window]));
  $('value').maxLength = texts.valueEditMaxLength;
  page.rowEditMaxLength = texts.rowEditMaxLength;
  $('type').append(
    ...items.map((item, i) => {
      const option = document.createElement('option');
      option.value = String(i);
      option.textContent = item;
      return option;
    }),
  );
  $('code-page').append(
    ...codePages.map((cp) => {
      const option = document.createElement('option');
      option.value = String(cp);
      option.textContent = String(cp);
      return option;
    }),
  );
  const state = readState(location.hash, codePages);
  const defaults = languageDefaults(navigator.language, codePages);
  await applySettings(state.separator ?? defaults.separator, state.codePage ?? defaults.codePage);
  await loadPanel(introFile);
  wireCommands();
  startBanner($('banner'), texts.banner);
  if (state.position !== undefined && state.position < items.length) {
    $('type').value = String(state.position);
    await loadPanel(helpFileOf(state.position));
    if (state.value !== undefined) $('value').value = state.value;
    await showValue();
  }
  document.body.dataset.ready = 'true';
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') navigator.serviceWorker.register('sw.js');
start();
