// The duties that the game's WebHost hands to the browser.

/** What storage has refused, kept for as long as the page lives. */
const unstored = new Map();

async function lockScreenAwake() {
  try {
    if (!document.hidden) await navigator.wakeLock?.request('screen');
  } catch {
    // A browser may refuse, for example to save its battery.
  }
}

export const host = {
  readPreference(key) {
    if (unstored.has(key)) return unstored.get(key);
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  },

  writePreference(key, text) {
    try {
      localStorage.setItem(key, text);
      unstored.delete(key);
    } catch (error) {
      unstored.set(key, text);
      console.warn(`Cannot store ${key}: ${error.message}`);
    }
  },

  locale: () => navigator.language ?? '',

  log: (method, line) => console[method](line),

  openLink(link) {
    window.open(link, '_blank', 'noopener');
  },

  keepScreenAwake() {
    lockScreenAwake();
    // The lock ends whenever the page is hidden.
    document.addEventListener('visibilitychange', lockScreenAwake);
  },
};

export const hasStoredEverything = () => unstored.size === 0;
