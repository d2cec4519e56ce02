// What the page shows, kept in the address's fragment so that a link rebuilds it:
// #t=POSITION&v=VALUE&s=SEPARATOR&cp=CODE-PAGE. Everything read from it is checked.

export const separators = [',', '.'];

export function readState(hash, codePages) {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  const state = {};
  const position = params.get('t');
  if (position !== null && /^(0|[1-9][0-9]?)$/.test(position) && Number(position) <= 22) state.position = Number(position);
  if (params.has('v')) state.value = params.get('v');
  if (separators.includes(params.get('s'))) state.separator = params.get('s');
  const codePage = Number(params.get('cp'));
  if (codePages.includes(codePage)) state.codePage = codePage;
  return state;
}

export function writeState({ position, value, separator, codePage }) {
  const params = new URLSearchParams();
  if (position >= 0) params.set('t', String(position));
  params.set('v', value);
  params.set('s', separator);
  params.set('cp', String(codePage));
  return `#${params}`;
}

// The browser's language gives the first settings: Czech writes 1,5 and uses code page 1250.
export function languageDefaults(language, codePages) {
  const prefix = (language || 'en').toLowerCase().split('-')[0];
  const byLanguage = {
    cs: 1250, sk: 1250, pl: 1250, hu: 1250, sl: 1250, hr: 1250, ro: 1250, bs: 1250, sq: 1250,
    ru: 1251, uk: 1251, bg: 1251, be: 1251, sr: 1251, mk: 1251,
    el: 1253, tr: 1254, he: 1255, ar: 1256, fa: 1256, et: 1257, lv: 1257, lt: 1257, vi: 1258,
    th: 874, ja: 932, zh: 936, ko: 949,
  };
  const wanted = byLanguage[prefix] ?? 1252;
  let separator = '.';
  try {
    const part = new Intl.NumberFormat(language).formatToParts(1.5).find((p) => p.type === 'decimal');
    if (part && separators.includes(part.value)) separator = part.value;
  } catch {
    // an unknown language keeps the point
  }
  return { separator, codePage: codePages.includes(wanted) ? wanted : codePages[0] };
}
