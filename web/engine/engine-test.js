// The engine's JavaScript interface under node, as the web page calls it:
// node engine-test.js MODULE.js CODE-PAGE-FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const assert = require('assert');

const [modulePath, codePages] = process.argv.slice(2);
let passed = 0;
let failed = 0;

function check(name, body) {
  try {
    body();
    passed++;
  } catch (error) {
    failed++;
    console.log(`FAILED ${name}: ${error.message}`);
  }
}

require(path.resolve(modulePath))().then((engine) => {
  const call = (name, types, ...args) => JSON.parse(engine.ccall(name, 'string', types, args));
  const load = (page) => {
    const bytes = fs.readFileSync(path.join(codePages, `code-page-${page}.bin`));
    return engine.ccall('bajty_load_code_page', 'number', ['array', 'number'], [bytes, bytes.length]);
  };
  const show = (position, text) => call('bajty_show', ['number', 'string'], position, text);
  const hexOf = (rows) => rows.map((row) => row.hex.trim()).join(' ');

  check('code pages load from their files, and bytes that are none are refused', () => {
    assert.strictEqual(load(1250), 1250);
    assert.strictEqual(load(932), 932);
    assert.strictEqual(engine.ccall('bajty_load_code_page', 'number', ['array', 'number'], [[1, 2, 3], 3]), 0);
    assert.strictEqual(engine.ccall('bajty_use_code_page', 'number', ['number'], [1252]), 0);
  });

  check('the type list names each position, headings without a type', () => {
    const types = call('bajty_types', []);
    assert.strictEqual(types.length, 23);
    assert.deepStrictEqual(types[4],
      { position: 4, name: 'SmallInt', size: 2, rows: 2, reference: false, helpFile: 'PrInteger.txt' });
    assert.strictEqual(types[1].helpFile, 'UvodPromenne.txt');
    assert.strictEqual(types[1].name, null);
    assert.strictEqual(types[20].reference, true);
  });

  check('a shown value has its pointer line, rows with tooltips and echo', () => {
    const view = show(4, '40000');
    assert.match(view.pointer, /^Pointer ukazuje na adresu: \$[0-9A-F]{8}$/);
    assert.strictEqual(view.pointer.slice(-8), view.rows[0].address);
    assert.strictEqual(hexOf(view.rows), '$40 $9C');
    assert.strictEqual(view.rows[1].bits, '10011100');
    assert.match(view.rows[1].tooltip, /^bajt 1: bity 8 až 15 čísla/);
    assert.strictEqual(view.echo, null);
    assert.strictEqual(show(19, 'čau').echo, 'č');
  });

  check('texts of the code page in use become its bytes', () => {
    assert.strictEqual(hexOf(show(22, 'čau').rows.slice(0, 4)), '$3 $E8 $61 $75');
    assert.strictEqual(engine.ccall('bajty_use_code_page', 'number', ['number'], [932]), 1);
    assert.strictEqual(hexOf(show(22, '日本').rows.slice(0, 5)), '$4 $93 $FA $96 $7B');
    engine.ccall('bajty_use_code_page', 'number', ['number'], [1250]);
  });

  check('a refusal gives its message and what it means', () => {
    const refused = show(16, '9223372036854775808');
    assert.strictEqual(refused.error, 'Invalid floating point operation');
    assert.strictEqual(refused.report, 'Invalid floating point operation.');
    assert.strictEqual(refused.analysis, `Rozbor: hlášení „Invalid floating point operation“ znamená, že ${refused.meaning}`);
    assert.match(refused.meaning, /Comp má rozsah -9223372036854775808 až 9223372036854775807$/);
    assert.strictEqual(show(2, 'abc').error, "''abc'' is not a valid integer value");
    assert.ok(call('bajty_show', ['number', 'string'], 1, 'x').error);
  });

  check('the analysis of a shown value', () => {
    const view = show(13, '0,1');
    const analysis = call('bajty_analysis', ['number', 'string', 'number'], 13, '0,1', view.address);
    const line = (label) => analysis.lines.find((l) => l.label === label).value;
    assert.strictEqual(line('Uložená hodnota přesně'), '0,100000001490116119384765625');
    assert.strictEqual(analysis.exact, false);
    const comp = show(16, '5000000000,7');
    const rounded = call('bajty_analysis', ['number', 'string', 'number'], 16, '5000000000,7', comp.address);
    assert.strictEqual(rounded.stored, '5000000001');
  });

  check('a written byte changes the bytes and their decoding', () => {
    const view = show(13, '1');
    const changed = call('bajty_write_byte', ['number', 'number', 'number', 'number'], 13, view.address, 3, 0xC0);
    assert.deepStrictEqual(changed.bytes, [0, 0, 128, 192]);
    assert.strictEqual(changed.value, '-4');
    assert.strictEqual(changed.readBack, '-4');
  });

  check('a text typed into a row is written as the window writes it, and one that is no byte is not', () => {
    const view = show(13, '1');
    const edit = (row, bits, text) =>
      call('bajty_edit_byte', ['number', 'number', 'number', 'number', 'string'], 13, view.address, row, bits, text);
    assert.deepStrictEqual(edit(3, 0, '$c0'), { written: true, bits: '11000000', hex: '  $C0', line: 'Bajty teď znamenají: -4 (Single)' });
    assert.strictEqual(edit(2, 1, '11').line, 'Bajty teď znamenají: -2,046875 (Single)');
    const refused = edit(0, 1, '2');
    assert.strictEqual(refused.written, false);
    assert.strictEqual(refused.hex.trim(), '$0');
    assert.match(refused.line, /^„2“ není bajt, nic se nezapsalo\./);
    assert.ok(edit(4, 0, '1').error);
  });

  check('bytes typed in hex are decoded, and wrong ones refused', () => {
    const nan = call('bajty_decode', ['number', 'string'], 13, '00 00 C0 7F');
    assert.match(nan.class, /NaN/);
    assert.strictEqual(call('bajty_decode', ['number', 'string'], 4, '40 9C').value, '-25536');
    assert.deepStrictEqual(call('bajty_decode', ['number', 'string'], 4, '40 9C').lines.slice(0, 2),
      [{ label: 'Hodnota', value: '-25536' }, { label: 'Druh hodnoty', value: 'celé číslo se znaménkem' }]);
    assert.ok(call('bajty_decode', ['number', 'string'], 4, '40').error);
    assert.strictEqual(call('bajty_row_tooltip', ['number', 'number'], 13, 3), 'bajt 3: znaménkový bit a horních 7 bitů exponentu');
  });

  check('bytes are read as every type they can be, and bytes of no type refused', () => {
    const all = call('bajty_decode_all', ['string'], '00 00 C0 3F');
    const single = all.types.find((t) => t.name === 'Single');
    assert.deepStrictEqual(single, { name: 'Single', size: 4, value: '1,5', class: 'normalizované číslo', readBack: '1,5' });
    assert.deepStrictEqual(all.types.map((t) => t.name).slice(0, 3), ['Integer', 'LongInt', 'Cardinal']);
    assert.match(call('bajty_decode_all', ['string'], '05 01 02').error, /^3 bajty nejsou bajty žádného typu/);
  });

  check('the check names the mistake of an answer', () => {
    const swapped = call('bajty_check', ['number', 'string', 'string'], 4, '40000', '9C 40');
    assert.strictEqual(swapped.isRight, false);
    assert.deepStrictEqual(swapped.right, [0x40, 0x9c]);
    assert.match(swapped.mistakes[0].name, /opačném pořadí/);
    assert.match(swapped.text, /^Kontrola odpovědi: SmallInt .*\nbajt 0  10011100  \$9C  ✗  správně 01000000  \$40\n/);
    const cut = call('bajty_check', ['number', 'string', 'string'], 16, '5000000000,7', '00 F2 05 2A 01 00 00 00');
    assert.strictEqual(cut.mistakes[0].name, 'zaokrouhlení k nule místo k nejbližší hodnotě');
    assert.strictEqual(call('bajty_check', ['number', 'string', 'string'], 2, '1', '01 00 00 00').isRight, true);
  });

  check('the table of all kinds stores the text as every type', () => {
    const all = call('bajty_all_kinds', ['string'], '300');
    assert.strictEqual(all.length, 20);
    const byName = Object.fromEntries(all.map((row) => [row.name, row]));
    assert.deepStrictEqual(byName.Byte.bytes, [0x2c]);
    assert.deepStrictEqual(byName.Word.bytes, [0x2c, 0x01]);
    assert.strictEqual(byName.Single.stored, '300');
    const refused = call('bajty_all_kinds', ['string'], '1,5').find((row) => row.name === 'Integer');
    assert.strictEqual(refused.error, "''1,5'' is not a valid integer value");
  });

  check('the decimal separator in force reads and writes numbers; others are refused', () => {
    const separator = (c) => engine.ccall('bajty_use_separator', 'number', ['number'], [c.charCodeAt(0)]);
    assert.strictEqual(separator(';'), 0);
    assert.strictEqual(separator('.'), 1);
    assert.strictEqual(hexOf(show(13, '1.5').rows), '$0 $0 $C0 $3F');
    assert.strictEqual(show(13, '1,5').error, "'1,5' is not a valid floating point value");
    assert.strictEqual(call('bajty_decode', ['number', 'string'], 13, '00 00 C0 3F').value, '1.5');
    assert.strictEqual(separator(','), 1);
    assert.strictEqual(call('bajty_decode', ['number', 'string'], 13, '00 00 C0 3F').value, '1,5');
  });

  check('the window\'s texts and lengths are its own', () => {
    const window = call('bajty_window', []);
    assert.strictEqual(window.banner.length, 20);
    assert.strictEqual(window.bitsHeading, ' Obsah binárně');
    assert.strictEqual(window.memoryHeading, '--------------  PAMĚŤ POČÍTAČE  -------------');
    assert.strictEqual(window.valueEditMaxLength, 32767);
  });

  check('the error texts are the program\'s own', () => {
    const texts = call('bajty_error_texts', []);
    assert.strictEqual(texts.length, 6);
    assert.deepStrictEqual(texts[0], { before: "''", quotesText: true, after: "'' is not a valid integer value" });
    assert.strictEqual(texts[5].before, 'Out of memory');
  });

  console.log(`engine interface: ${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
});
