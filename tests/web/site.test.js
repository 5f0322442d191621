const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./phone');

const INTRO_SECONDS = 4;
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

async function enterAnchorRoom(phone) {
  await phone.tap(FIRST_STAGE_BUTTON);
  await phone.wait(2);
}

const turn = phone => phone.drag([[100, 220], [500, 220]]);
const pinch = phone => phone.drag([[300, 720], [100, 720]], [[420, 720], [620, 720]]);
const pan = phone => phone.drag([[200, 720], [500, 600]]);

/** Reloads, and gives the record that the new game saves; so it is what the game has read, not what lay in storage. */
async function recordAfterReload(phone) {
  await launch(phone);
  await phone.page.evaluate(() => localStorage.clear());
  await phone.hideAndShow();
  return phone.storedRecord();
}

test('a first launch starts, and saves when the page is hidden', async t => {
  const phone = await Phone.take(t);
  await launch(phone);
  await phone.screenshot('first-launch');
  await phone.hideAndShow();
  assert.equal((await phone.storedRecord()).StageScore0, '00000');
  assert.deepEqual(phone.errors, []);
});

test('a room is played by touch, with sound, and a reload keeps the find', async t => {
  const phone = await returningPlayer(t);
  await enterAnchorRoom(phone);
  await phone.until(() => loudestSample > 0.01);

  await turn(phone);
  await pinch(phone);
  await pan(phone);
  await phone.screenshot('before-the-find');
  // The starfish is here only if all three gestures have done their work.
  await phone.tap([602, 502]);
  await phone.wait(2);
  assert.deepEqual(await phone.page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);

  assert.equal((await recordAfterReload(phone)).StageScore3, '10100');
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
  await enterAnchorRoom(phone);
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
