// What the page itself has to say, when the game is not there to say it.

const tables = {
  en: {
    noWebGl: 'This game needs WebGL 2, which this browser does not offer.',
    noDownload: 'The game could not be downloaded. Check your connection.',
    failed: 'Something went wrong, and the game has stopped.',
    saved: 'Your progress is saved.',
    notSaved: 'This browser did not let the game save your progress.',
    again: 'Start again',
  },
  ko: {
    noWebGl: '이 게임에는 WebGL 2가 필요하지만 이 브라우저는 지원하지 않습니다.',
    noDownload: '게임을 내려받지 못했습니다. 연결을 확인해 주세요.',
    failed: '문제가 생겨 게임이 멈췄습니다.',
    saved: '진행 상황이 저장되었습니다.',
    notSaved: '이 브라우저에서는 진행 상황을 저장할 수 없습니다.',
    again: '다시 시작',
  },
  ja: {
    noWebGl: 'このゲームには WebGL 2 が必要ですが、このブラウザでは使えません。',
    noDownload: 'ゲームをダウンロードできませんでした。接続を確認してください。',
    failed: '問題が発生したため、ゲームが停止しました。',
    saved: '進行状況を保存しました。',
    notSaved: 'このブラウザでは進行状況を保存できませんでした。',
    again: 'もう一度はじめる',
  },
  'zh-Hans': {
    noWebGl: '本游戏需要 WebGL 2，但此浏览器不支持。',
    noDownload: '无法下载游戏，请检查网络连接。',
    failed: '出现问题，游戏已停止。',
    saved: '进度已保存。',
    notSaved: '此浏览器不允许保存进度。',
    again: '重新启动',
  },
  'zh-Hant': {
    noWebGl: '本遊戲需要 WebGL 2，但此瀏覽器不支援。',
    noDownload: '無法下載遊戲，請檢查網路連線。',
    failed: '發生問題，遊戲已停止。',
    saved: '進度已儲存。',
    notSaved: '此瀏覽器不允許儲存進度。',
    again: '重新啟動',
  },
  es: {
    noWebGl: 'Este juego necesita WebGL 2 y este navegador no lo ofrece.',
    noDownload: 'No se pudo descargar el juego. Revisa tu conexión.',
    failed: 'Algo salió mal y el juego se ha detenido.',
    saved: 'Tu progreso está guardado.',
    notSaved: 'Este navegador no permitió guardar tu progreso.',
    again: 'Volver a abrir',
  },
  pt: {
    noWebGl: 'Este jogo precisa de WebGL 2, que este navegador não oferece.',
    noDownload: 'Não foi possível baixar o jogo. Verifique sua conexão.',
    failed: 'Algo deu errado e o jogo parou.',
    saved: 'Seu progresso está salvo.',
    notSaved: 'Este navegador não permitiu salvar seu progresso.',
    again: 'Abrir de novo',
  },
  ru: {
    noWebGl: 'Игре нужен WebGL 2, но этот браузер его не поддерживает.',
    noDownload: 'Не удалось загрузить игру. Проверьте подключение.',
    failed: 'Что-то пошло не так, и игра остановилась.',
    saved: 'Прогресс сохранён.',
    notSaved: 'Этот браузер не позволил сохранить прогресс.',
    again: 'Запустить снова',
  },
};

function chooseLanguage() {
  try {
    const { language, script } = new Intl.Locale(navigator.language).maximize();
    return [`${language}-${script}`, language].find(code => code in tables) ?? 'en';
  } catch {
    return 'en';
  }
}

export const language = chooseLanguage();
export const messages = tables[language];
