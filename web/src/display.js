// The window's part of the page: the text panel, the rows of a display with their editable bits
// and hex, the pointer label with its arrow, the announcement and the error report.

const $ = (id) => document.getElementById(id);

export function setPanel(lines) {
  $('panel').textContent = lines.join('\n');
}

// A line appended to the panel, after a line break when the text does not end with one.
export function addPanelLine(line) {
  const panel = $('panel');
  const text = panel.textContent;
  panel.textContent = text + (text === '' || text.endsWith('\n') ? '' : '\n') + line;
  panel.scrollTop = panel.scrollHeight;
}

export function announce(text) {
  $('announce').textContent = text;
}

export function hideRows() {
  $('rows').tBodies[0].replaceChildren();
}

function cellWithEdit(row, column, text, caption, onCommit, maxLength) {
  const cell = document.createElement('td');
  const label = document.createElement('label');
  label.className = 'visually-hidden';
  label.htmlFor = `row-${row.offset}-${column}`;
  label.textContent = caption;
  const input = document.createElement('input');
  input.id = label.htmlFor;
  input.className = column;
  input.value = text;
  input.maxLength = maxLength;
  input.spellcheck = false;
  input.autocomplete = 'off';
  input.dataset.shown = text;
  // Enter and the change that follows it commit a text once.
  const commit = () => {
    if (input.value === input.dataset.shown) return;
    input.dataset.shown = input.value;
    onCommit(row.offset, column === 'bits', input.value);
  };
  input.addEventListener('change', commit);
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      commit();
    }
  });
  cell.append(label, input);
  return cell;
}

// The rows of a display; onEdit(row, bits, text) is called with what a pupil typed into a row,
// which takes at most maxLength characters, as the window's row edits do.
export function showRows(rows, onEdit, maxLength) {
  const body = $('rows').tBodies[0];
  body.replaceChildren(
    ...rows.map((row) => {
      const tr = document.createElement('tr');
      tr.title = row.tooltip;
      const address = document.createElement('th');
      address.scope = 'row';
      address.textContent = row.address;
      tr.append(
        address,
        cellWithEdit(row, 'bits', row.bits, `bajt ${row.offset}, obsah binárně`, onEdit, maxLength),
        cellWithEdit(row, 'hex', row.hex.trim(), `bajt ${row.offset}, obsah hexa`, onEdit, maxLength),
      );
      return tr;
    }),
  );
  placePointer();
}

// A row's byte as it now stands.
export function setRow(offset, bits, hex) {
  for (const [column, text] of [['bits', bits], ['hex', hex.trim()]]) {
    const input = $(`row-${offset}-${column}`);
    input.value = text;
    input.dataset.shown = text;
  }
}

// The pointer label and its arrow stand beside the first row and stay there once shown.
export function placePointer() {
  const first = $('rows').tBodies[0].rows[0];
  const pointer = $('pointer');
  pointer.hidden = false;
  if (first) pointer.style.top = `${first.offsetTop + first.offsetHeight / 2 - pointer.offsetHeight / 2}px`;
}

// The report of an error: its text as text, never as markup.
export function report(text) {
  $('report-text').textContent = text;
  const dialog = $('report');
  if (!dialog.open) dialog.showModal();
}
