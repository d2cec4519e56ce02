// The banner line under the panel: one character every 100 ms; each pass after the first is
// written in a new shade of red.
export function startBanner(element, text) {
  const cells = [...text].map((character) => {
    const span = document.createElement('span');
    span.textContent = character;
    span.style.visibility = 'hidden';
    return span;
  });
  element.replaceChildren(...cells);
  if (matchMedia('(prefers-reduced-motion: reduce)').matches) {
    cells.forEach((cell) => (cell.style.visibility = 'visible'));
    return;
  }
  let position = 0;
  let colour = '';
  setInterval(() => {
    position += 1;
    if (position > cells.length) {
      position = 1;
      colour = `rgb(${Math.floor(Math.random() * 256)}, 0, 0)`;
    }
    const cell = cells[position - 1];
    cell.style.visibility = 'visible';
    cell.style.color = colour;
  }, 100);
}
