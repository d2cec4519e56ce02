// The program's text files as the window reads them: the encoding from the first bytes (UTF-8,
// UTF-16 either way, else the system's code page 1250), a NUL ends the text, CR LF, CR and LF
// each end a line.

function decode(bytes) {
  const starts = (...mark) => mark.every((b, i) => bytes[i] === b);
  try {
    if (starts(0xef, 0xbb, 0xbf)) return new TextDecoder('utf-8', { fatal: true }).decode(bytes.subarray(3));
  } catch {
    return ''; // a marked UTF-8 file with a wrong sequence is an empty text
  }
  if (starts(0xff, 0xfe)) return new TextDecoder('utf-16le').decode(bytes.subarray(2, 2 + ((bytes.length - 2) & ~1)));
  if (starts(0xfe, 0xff)) return new TextDecoder('utf-16be').decode(bytes.subarray(2, 2 + ((bytes.length - 2) & ~1)));
  return new TextDecoder('windows-1250').decode(bytes);
}

// The file's lines; a line break at the very end adds no line.
export async function readLines(name) {
  const response = await fetch(`data/${name}`);
  if (!response.ok) throw new Error(`Cannot open file "${response.url}". ${response.statusText || response.status}.`);
  let text = decode(new Uint8Array(await response.arrayBuffer()));
  const nul = text.indexOf('\0');
  if (nul >= 0) text = text.slice(0, nul);
  const lines = text.split(/\r\n|\r|\n/);
  if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return lines;
}
