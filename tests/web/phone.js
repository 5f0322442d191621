// The built site in Chromium's phone emulation, served on loopback. Touches are the browser's real ones; time moves
// only when a test lets it, so a slow machine plays the same game as a fast one.
const { execFileSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');

const build = path.join(__dirname, '../../build/web');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml' };
const INTERFACE_WIDTH = 720;
const STEPS_A_FRAME = 8;
const PATIENCE_MS = 180_000;

/** Runs in the page. */
function takeOverTime() {
  let now = 0;
  let waiting = [];
  performance.now = () => now;
  window.requestAnimationFrame = callback => waiting.push(callback);
  window.isWaitingForFrame = () => waiting.length > 0;
  window.playFrame = milliseconds => {
    now += milliseconds;
    for (const callback of waiting.splice(0)) callback(now);
  };
}

/** Runs in the page. */
function listenToSound() {
  window.loudestSample = 0;
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...parameters) {
    const node = create.apply(this, parameters);
    // Added late, so as to hear the buffer after the game has filled it.
    setTimeout(() => node.addEventListener('audioprocess', ({ outputBuffer }) => {
      window.loudestSample = Math.max(window.loudestSample, ...outputBuffer.getChannelData(0));
    }));
    return node;
  };
}

function serveSite() {
  const server = http.createServer((request, response) => {
    const name = path.basename(request.url) || 'index.html';
    fs.readFile(path.join(build, 'site', name), (error, content) => {
      response.writeHead(error ? 404 : 200, { 'Content-Type': types[path.extname(name)] ?? 'application/octet-stream' });
      response.end(content);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/** Reads a save with Node's own cipher, so it holds the browser to the format that the desktop writes. */
function decipher(text) {
  const cache = fs.readFileSync(path.join(build, 'CMakeCache.txt'), 'utf8');
  const setting = name => cache.match(new RegExp(`^PELLMIRE_${name}:STRING=(.*)$`, 'm'))[1];
  const password = crypto.createHash('sha256').update(setting('SAVE_PASSWORD')).digest();
  const keys = crypto.pbkdf2Sync(password, Buffer.from(setting('SAVE_SALT'), 'hex'), 1000, 48, 'sha1');
  const cipher = crypto.createDecipheriv('aes-256-cbc', keys.subarray(0, 32), keys.subarray(32));
  return JSON.parse(Buffer.concat([cipher.update(text, 'base64'), cipher.final()]));
}

/** Points are [x, y] in the interface's units, counted from the bottom left of the screen. */
class Phone {
  /** Whatever the page logs as an error, or throws. */
  errors = [];
  /** The paths that the page has asked the server for, in order. */
  requests = [];

  /** The phone is put away when the test ends. */
  static async take(test, options = {}) {
    const phone = new Phone();
    const server = await serveSite();
    const browser = await chromium.launch({
      executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
      args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking'],
    });
    test.after(async () => {
      await browser.close();
      server.close();
    });
    phone.address = `http://127.0.0.1:${server.address().port}/`;
    phone.page = await browser.newPage({
      viewport: { width: 360, height: 720 }, isMobile: true, hasTouch: true, locale: 'en-GB', ...options });
    phone.page.setDefaultTimeout(PATIENCE_MS);
    phone.page.on('console', message => message.type() === 'error' && phone.errors.push(message.text()));
    phone.page.on('pageerror', error => phone.errors.push(error.message));
    phone.page.on('request', request => phone.requests.push(new URL(request.url()).pathname));
    await phone.page.addInitScript(takeOverTime);
    await phone.page.addInitScript(listenToSound);
    phone.session = await phone.page.context().newCDPSession(phone.page);
    return phone;
  }

  /** Gives the browser a save from tests/data/, unless it has one already. */
  storeSave(name) {
    const text = fs.readFileSync(path.join(__dirname, '../data', name), 'utf8');
    return this.page.addInitScript(save => { localStorage.gamestate ??= save; }, text);
  }

  /** Opens or reloads the page, and waits until the game runs or the page has given up. */
  async open() {
    await this.page.goto(this.address);
    await this.until(() => isWaitingForFrame() || document.body.dataset.state === 'stopped');
  }

  until(condition) {
    return this.page.waitForFunction(condition, null, { polling: 20 });
  }

  async wait(seconds) {
    for (let steps = 0; steps < seconds * 60; steps += STEPS_A_FRAME) {
      await this.page.evaluate(milliseconds => playFrame(milliseconds), STEPS_A_FRAME * 1000 / 60);
    }
  }

  async #touch(type, points) {
    const { width, height } = this.page.viewportSize();
    const scale = width / INTERFACE_WIDTH;
    const touchPoints = points.map(([x, y], id) => ({ id, x: x * scale, y: height - y * scale }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
    await this.wait(0.1);
  }

  async tap(point) {
    await this.#touch('touchStart', [point]);
    await this.#touch('touchEnd', []);
  }

  /** Each stroke is one finger's [from, to]. */
  async drag(...strokes) {
    const moves = 4;
    const at = share => strokes.map(([from, to]) => from.map((start, axis) => start + (to[axis] - start) * share));
    await this.#touch('touchStart', at(0));
    for (let move = 1; move <= moves; ++move) await this.#touch('touchMove', at(move / moves));
    await this.#touch('touchEnd', []);
  }

  async back() {
    await this.page.evaluate(() => new Promise(resolve => {
      addEventListener('popstate', () => history.state && resolve());
      history.back();
    }));
    await this.wait(0.5);
  }

  /** A headless page is never really out of sight, so it is told that it is. */
  async hideAndShow() {
    await this.page.evaluate(() => {
      for (const value of [true, false]) {
        Object.defineProperty(document, 'hidden', { value, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }
    });
  }

  /** The progress record in the browser's storage, or null. */
  async storedRecord() {
    const text = await this.page.evaluate(() => localStorage.getItem('gamestate'));
    return text && decipher(text);
  }

  /** What the page says in place of the game; null while the game is on show. */
  async message() {
    return await this.page.isVisible('#cover') ? this.page.textContent('#message') : null;
  }

  async centreOf(selector) {
    const { x, y, width, height } = await this.page.locator(selector).boundingBox();
    return [x + width / 2, y + height / 2];
  }

  /** The next frame as a few thousand colour values. */
  thumbnail() {
    return this.page.evaluate(() => {
      const small = new OffscreenCanvas(36, 72).getContext('2d');
      playFrame(40);
      small.drawImage(canvas, 0, 0, 36, 72);
      return [...small.getImageData(0, 0, 36, 72).data];
    });
  }

  /** Leaves a picture in build/web/screenshots/, for people to look at. */
  screenshot(name) {
    return this.page.screenshot({ path: path.join(build, 'screenshots', `${name}.png`) });
  }
}

module.exports = { Phone };
