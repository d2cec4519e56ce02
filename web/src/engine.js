// The engine's module for the page: loads it and its code pages, and calls its C functions with
// texts in the module's own memory (the stack would not hold a long typed value) and JSON back.

const encoder = new TextEncoder();

export async function loadEngine() {
  const module = await globalThis.createBajtyEngine();
  const loaded = new Set();

  // Each text argument is copied into the heap for the call and freed after it.
  function call(name, ...args) {
    const pointers = [];
    const types = args.map(() => 'number');
    const values = args.map((arg) => {
      if (typeof arg !== 'string') return arg;
      const bytes = encoder.encode(arg);
      const pointer = module._malloc(bytes.length + 1);
      module.HEAPU8.set(bytes, pointer);
      module.HEAPU8[pointer + bytes.length] = 0;
      pointers.push(pointer);
      return pointer;
    });
    try {
      return JSON.parse(module.ccall(name, 'string', types, values));
    } finally {
      pointers.forEach((pointer) => module._free(pointer));
    }
  }

  async function useCodePage(codePage) {
    if (!loaded.has(codePage)) {
      const response = await fetch(`code-pages/code-page-${codePage}.bin`);
      if (!response.ok) throw new Error(`code page ${codePage}: ${response.status}`);
      const bytes = new Uint8Array(await response.arrayBuffer());
      const pointer = module._malloc(bytes.length);
      module.HEAPU8.set(bytes, pointer);
      const number = module.ccall('bajty_load_code_page', 'number', ['number', 'number'], [pointer, bytes.length]);
      module._free(pointer);
      if (number !== codePage) throw new Error(`code page ${codePage}: no tables`);
      loaded.add(codePage);
    }
    module.ccall('bajty_use_code_page', 'number', ['number'], [codePage]);
  }

  return {
    useCodePage,
    useSeparator: (separator) => module.ccall('bajty_use_separator', 'number', ['number'], [separator.charCodeAt(0)]),
    types: () => call('bajty_types'),
    window: () => call('bajty_window'),
    show: (position, text) => call('bajty_show', position, text),
    editByte: (position, address, row, bits, text) => call('bajty_edit_byte', position, address, row, bits ? 1 : 0, text),
    analysis: (position, text, address) => call('bajty_analysis', position, text, address),
    decode: (position, hex) => call('bajty_decode', position, hex),
    decodeAll: (hex) => call('bajty_decode_all', hex),
    check: (position, text, given) => call('bajty_check', position, text, given),
  };
}
