// Fetches the program and its assets.

async function request(name) {
  // Always asked for afresh, so that the files of two versions never meet.
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  return response;
}

async function receive(name, length, onBytes) {
  const reader = (await request(name)).body.getReader();
  const bytes = new Uint8Array(length);
  let received = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    bytes.set(part.value, received);
    received += part.value.length;
    onBytes(part.value.length);
  }
  if (received !== length) throw new Error(`${name} is cut short`);
  return bytes;
}

/** Runs the program from the one copy that was fetched, which is as fresh as the other files. */
async function importFetched(name) {
  const url = URL.createObjectURL(new Blob([await (await request(name)).text()], { type: 'text/javascript' }));
  try {
    return await import(url);
  } finally {
    URL.revokeObjectURL(url);
  }
}

/** Fills the progress bar, and gives a function that makes the WebAssembly module with the assets in /assets. */
export async function download(progress) {
  const { lengths, assets } = await (await request('contents.json')).json();
  progress.max = Object.values(lengths).reduce((sum, length) => sum + length);
  const take = name => receive(name, lengths[name], count => { progress.value += count; });
  const [{ default: createModule }, wasmBinary, pack] = await Promise.all([
    importFetched('pellmire.js'), take('pellmire.wasm'), take('assets.data')]);

  return async canvas => {
    // The program would look for its binary beside its own address, which is now that of the copy.
    const module = await createModule({ canvas, wasmBinary, locateFile: name => name });
    let start = 0;
    for (const [path, length] of assets) {
      module.FS.mkdirTree(`/assets/${path}`.replace(/\/[^/]*$/, ''));
      module.FS.writeFile(`/assets/${path}`, pack.subarray(start, start += length), { canOwn: true });
    }
    return module;
  };
}
