// The time from loading the engine's module to its first answer, under node:
// node first-answer.js MODULE.js CODE-PAGE-FOLDER  (prints milliseconds)
'use strict';
const started = performance.now();
const fs = require('fs');
const path = require('path');
const [modulePath, codePages] = process.argv.slice(2);
require(path.resolve(modulePath))().then((engine) => {
  const table = fs.readFileSync(path.join(codePages, 'code-page-1250.bin'));
  engine.ccall('bajty_load_code_page', 'number', ['array', 'number'], [table, table.length]);
  const answer = JSON.parse(engine.ccall('bajty_show', 'string', ['number', 'string'], [2, '1']));
  if (!answer.rows) throw new Error('no answer');
  console.log((performance.now() - started).toFixed(1));
});
