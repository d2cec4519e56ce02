// Beyond the window: the analysis beside the rows, the bytes read back as a type or as every
// type, and the check of a pupil's predicted bytes. Every text is the engine's.

const $ = (id) => document.getElementById(id);

// An exact value, a line longer than a glance and the lines that follow them wait behind their
// label; the short lines stand first, in the engine's order.
const isLong = (line) => line.label.endsWith(' přesně') || line.value.length > 90;

function lineItem(line) {
  const item = document.createElement('li');
  item.textContent = `${line.label}: ${line.value}`;
  return item;
}

export function showAnalysis(lines) {
  const short = document.createElement('ul');
  short.className = 'analysis-short';
  const more = document.createElement('div');
  for (const line of lines) {
    if (!isLong(line)) {
      short.append(lineItem(line));
      continue;
    }
    const details = document.createElement('details');
    const summary = document.createElement('summary');
    summary.textContent = line.label;
    const value = document.createElement('p');
    value.textContent = line.value;
    details.append(summary, value);
    more.append(details);
  }
  $('analysis-lines').replaceChildren(short, more);
  $('analysis').hidden = false;
}

export function showRefusal(line) {
  const p = document.createElement('p');
  p.textContent = line;
  $('analysis-lines').replaceChildren(p);
  $('analysis').hidden = false;
}

function table(head, rows) {
  const t = document.createElement('table');
  const thead = t.createTHead().insertRow();
  for (const text of head) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    thead.append(th);
  }
  const body = t.createTBody();
  for (const row of rows) {
    const tr = body.insertRow();
    row.forEach((text) => (tr.insertCell().textContent = text));
  }
  return t;
}

function message(text) {
  const p = document.createElement('p');
  p.textContent = text;
  return p;
}

export function showDecoded(decoded) {
  if (decoded.error) return $('decode-result').replaceChildren(message(decoded.error));
  const list = document.createElement('ul');
  list.append(...decoded.lines.map(lineItem));
  $('decode-result').replaceChildren(list);
}

export function showDecodedAll(answer) {
  if (answer.error) return $('decode-result').replaceChildren(message(answer.error));
  const rows = answer.types.map((t) => [`${t.name} (${t.size} B)`, t.value, t.class, t.readBack]);
  $('decode-result').replaceChildren(table(['Typ', 'Hodnota', 'Druh hodnoty', 'Text, který uloží tytéž bajty'], rows));
}

export function showCheck(answer) {
  const result = $('check-result');
  if (answer.error) return result.replaceChildren(message(answer.report ?? answer.error));
  const pre = document.createElement('pre');
  pre.textContent = answer.text;
  result.replaceChildren(pre);
}
