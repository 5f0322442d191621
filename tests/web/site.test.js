const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./phone');

const INTRO_SECONDS = 4;
const RUSSIAN = 7;

const LESSON_NEXT = [632, 204];
const APPLE = [490, 1084];
const FIRST_STAGE_BUTTON = [360, 1000];
const BELOW_THE_STAGE_BUTTONS = [360, 250];
const EXIT_YES = [218, 574];

async function launch(phone) {
  await phone.open();
  await phone.wait(INTRO_SECONDS);
  assert.equal(await phone.message(), null);
}

/** A player who has found the third object of the anchor room, at the menu of its theme. */
async function returningPlayer(t) {
  const phone = await Phone.take(t);
  await phone.storeSave('midgame.save');
  await launch(phone);
  return phone;
}

async function readPages(phone, count) {
  for (let page = 0; page < count; ++page) {
    await phone.wait(1.2);
    await phone.tap(LESSON_NEXT);
  }
}

/** The lesson goes on only after each gesture has done its work, and the apple cannot be found before its end. */
async function playFirstLesson(phone) {
  await readPages(phone, 4);
  await phone.drag([[60, 100], [660, 100]]);
  await readPages(phone, 1);
  for (let pinch = 0; pinch < 2; ++pinch) await phone.drag([[320, 720], [40, 720]], [[400, 720], [680, 720]]);
  await readPages(phone, 1);
  for (let pan = 0; pan < 2; ++pan) await phone.drag([[60, 500], [660, 1000]]);
  await readPages(phone, 3);
  await phone.wait(2);
  await phone.screenshot('the-apple');
  await phone.tap(APPLE);
  await phone.wait(2);
}

/** Reloads, and gives the record that the new game saves; so it is what the game has read, not what lay in storage. */
async function recordAfterReload(phone) {
  await launch(phone);
  await phone.page.evaluate(() => localStorage.clear());
  await phone.hideAndShow();
  return phone.storedRecord();
}

test("a first launch is played by touch, with sound and in the browser's language, and a reload keeps it", async t => {
  const phone = await Phone.take(t, { locale: 'ru-RU' });
  await launch(phone);
  // The browser may ask for the icon once for the tab and once for the cover.
  const program = phone.requests.filter(name => !name.endsWith('.svg'));
  assert.deepEqual(program.filter((name, i) => program.indexOf(name) !== i), [], 'each file is downloaded once');
  await phone.wait(1);
  await playFirstLesson(phone);
  await phone.until(() => loudestSample > 0.01);
  assert.deepEqual(await phone.page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);

  const record = await recordAfterReload(phone);
  assert.equal(record.StageScore0, '10000');
  assert.equal(record.Language, RUSSIAN);
  assert.deepEqual(phone.errors, []);
});

test("the browser's back asks to exit, and Yes saves and leaves a page to start again from", async t => {
  const phone = await returningPlayer(t);
  await phone.tap(BELOW_THE_STAGE_BUTTONS);
  // The question is opened, closed and opened again.
  for (let press = 0; press < 3; ++press) await phone.back();
  await phone.page.evaluate(() => localStorage.clear());
  await phone.tap(EXIT_YES);
  assert.equal(await phone.message(), 'Your progress is saved.');
  assert.equal((await phone.storedRecord()).StageScore3, '00100');
  await phone.screenshot('after-exit');

  await Promise.all([phone.page.waitForEvent('load'), phone.page.touchscreen.tap(...await phone.centreOf('#again'))]);
  await phone.until(() => isWaitingForFrame());
  assert.deepEqual(phone.errors, []);
});

test('a lost GL context saves and pauses, and the picture comes back', async t => {
  const phone = await returningPlayer(t);
  await phone.tap(FIRST_STAGE_BUTTON);
  await phone.wait(2);
  const before = await phone.thumbnail();

  await phone.page.evaluate(async () => {
    const event = type => new Promise(resolve => canvas.addEventListener(type, () => setTimeout(resolve)));
    const extension = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    localStorage.clear();
    extension.loseContext();
    await event('webglcontextlost');
    playFrame(20);
    extension.restoreContext();
    await event('webglcontextrestored');
  });
  assert.equal((await phone.storedRecord()).NowStage, 3);
  const changedShare = async () =>
    (await phone.thumbnail()).filter((value, i) => Math.abs(value - before[i]) > 16).length / before.length;
  await phone.wait(1);
  assert.ok(await changedShare() > 0.3, 'the game is paused');
  await phone.back();
  await phone.wait(1);
  assert.ok(await changedShare() < 0.05, 'the room is back');
  assert.deepEqual(phone.errors, []);
});

test('a dense screen is drawn at its own resolution, also after it is turned', async t => {
  const phone = await Phone.take(t, { viewport: { width: 300, height: 400 }, deviceScaleFactor: 2 });
  const canvasSize = () => phone.page.evaluate(() => [canvas.width, canvas.height]);
  await phone.open();
  assert.deepEqual(await canvasSize(), [600, 800]);
  await phone.page.setViewportSize({ width: 400, height: 300 });
  await phone.until(() => canvas.width === 800);
  assert.deepEqual(await canvasSize(), [800, 600]);
});

test('the game plays where storage is refused', async t => {
  const phone = await Phone.take(t);
  await phone.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('Refused', 'SecurityError'); } }));
  await launch(phone);
  await phone.hideAndShow();
  await phone.wait(0.5);
  assert.equal(await phone.message(), null);
  assert.deepEqual(phone.errors, []);
});

test("the page says in the browser's language why it cannot start", async t => {
  const phone = await Phone.take(t, { locale: 'es-MX' });
  for (const [file, answer] of [['pellmire.wasm', { status: 404 }], ['assets.data', { body: 'cut short' }]]) {
    await phone.page.route(`**/${file}`, route => route.fulfill(answer), { times: 1 });
    await phone.open();
    assert.match(await phone.message(), /No se pudo descargar/, file);
  }
  await phone.page.addInitScript(() => { HTMLCanvasElement.prototype.getContext = () => null; });
  await phone.open();
  assert.match(await phone.message(), /necesita WebGL 2/);
});
