// Loads the game, calls it once a frame, and tells it what happens to the page.
import { download } from './download.js';
import { hasStoredEverything, host } from './host.js';
import { language, messages } from './messages.js';

const element = id => document.getElementById(id);
const canvas = element('canvas');

/** Aborted when the game ends, which takes every listener away. */
const running = new AbortController();

function listen(target, type, listener) {
  target.addEventListener(type, listener, { capture: true, passive: false, signal: running.signal });
}

function stop(message, error) {
  if (error) console.error(error);
  running.abort();
  element('message').textContent = message;
  element('again').textContent = messages.again;
  document.body.dataset.state = 'stopped';
}

function hasWebGl2() {
  const context = document.createElement('canvas').getContext('webgl2');
  context?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(context);
}

/** One entry in the history stands between the game and the page before it; going back over it is the back key. */
function catchBackKey(game) {
  const guarded = () => history.state === 'playing';
  // A browser skips an entry that was made without a touch, and forgives going forward but not making another.
  listen(window, 'pointerup', () => guarded() || history.pushState('playing', ''));
  listen(window, 'popstate', () => {
    if (guarded()) return;
    game.pressBack();
    history.forward();
  });
  listen(window, 'keydown', event => event.key === 'Escape' && !event.repeat && game.pressBack());
}

function followPage(module, game) {
  // A page is closed without notice, so it saves whenever it goes out of sight.
  listen(document, 'visibilitychange', () => document.hidden && game.suspend());
  listen(window, 'pagehide', () => game.suspend());

  // SDL would report these as lifted fingers, which tap.
  listen(window, 'touchcancel', () => game.cancelTouches());
  for (const type of ['contextmenu', 'gesturestart']) listen(window, type, event => event.preventDefault());
  for (const type of ['touchend', 'mouseup']) listen(window, type, () => module.SDL2?.audioContext?.resume());

  listen(canvas, 'webglcontextlost', event => {
    event.preventDefault();  // Asks for the context to be given back.
    game.suspend();
    game.dropRenderer();
  });
}

function play(module) {
  const game = new module.Game(host);
  const context = canvas.getContext('webgl2');
  followPage(module, game);
  catchBackKey(game);

  function frame() {
    try {
      const status = context.isContextLost() ? module.Status.Running : game.frame();
      if (status === module.Status.Running) {
        document.body.dataset.state = 'playing';
        requestAnimationFrame(frame);
        return;
      }
      if (status === module.Status.Failed) stop(messages.failed);
      else stop(hasStoredEverything() ? messages.saved : messages.notSaved);
      game.delete();
    } catch (error) {
      stop(messages.failed, error);
    }
  }
  requestAnimationFrame(frame);
}

async function start() {
  document.documentElement.lang = language;
  if (!hasWebGl2()) return stop(messages.noWebGl);
  const createModule = await download(element('progress')).catch(error => stop(messages.noDownload, error));
  if (createModule) play(await createModule(canvas));
}

start().catch(error => stop(messages.failed, error));
