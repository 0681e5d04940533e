#include "whatsapp_test_page.h"

#include "platform/web_automation/whatsapp_web_page.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace whatsapp_test_page {

QByteArray html(const QString &serverBase)
{
    using namespace whatsapp_web;
    QJsonObject table;
    const auto put = [&](const char *key, const PageElement &element) {
        table.insert(QLatin1StringView(key), element.selector.toString());
    };
    put("qr", qrCode);
    put("linkWithPhone", linkWithPhone);
    put("phoneInput", phoneNumberInput);
    put("phoneNext", phoneNumberNext);
    put("code", linkCode);
    put("frame", appFrame);
    put("chats", chatList);
    put("box", messageBox);
    put("send", sendButton);
    put("attach", attachButton);
    put("imageInput", imageInput);
    put("documentInput", documentInput);
    put("caption", captionBox);
    put("mediaSend", mediaSendButton);
    put("outgoing", outgoingMessage);
    put("pending", pendingMark);
    put("menu", menuButton);
    put("logout", logoutItem);
    put("confirm", logoutConfirm);
    const QByteArray tableJson = QJsonDocument(table).toJson(QJsonDocument::Compact);

    QByteArray page = R"page(<!doctype html><html><head><meta charset="utf-8"></head><body>
<script>
const T = @TABLE@;
const base = "@BASE@";
const attributeOf = {qr: 'data-ref', code: 'data-link-code'};
function make(key, value) {
  let outer = null, inner = null;
  for (const part of T[key].match(/(?:[^\s\[]+|\[[^\]]*\])+/g)) {
    const tag = (part.match(/^[a-zA-Z]+/) || ['div'])[0];
    const element = document.createElement(tag);
    const id = part.match(/#([\w-]+)/);
    if (id) element.id = id[1];
    for (const c of part.matchAll(/\.([\w-]+)/g)) element.classList.add(c[1]);
    for (const a of part.matchAll(/\[([\w-]+)(?:\*?="([^"]*)")?\]/g))
      element.setAttribute(a[1], a[2] === undefined ? '' : a[2]);
    if (inner) inner.appendChild(element); else outer = element;
    inner = element;
  }
  if (value !== undefined) inner.setAttribute(attributeOf[key], value);
  root.appendChild(outer);
  return inner;
}
const post = (path, body) => fetch(base + path, {method: 'POST', body});
const chatPhone = new URLSearchParams(location.search).get('phone');
const root = document.createElement('div');
document.body.appendChild(root);
let control = {};
let phoneMode = false, codeRequested = false, chatsReady = false, shown = '';
const linked = () => localStorage.getItem('linked') === '1';
function outgoing(sending) {
  const message = make('outgoing');
  const mark = document.createElement('span');
  mark.setAttribute('data-icon', 'msg-time');
  message.appendChild(mark);
  sending.then(() => mark.setAttribute('data-icon', 'msg-check'));
}
function chat() {
  if (chatPhone === '910000000000') return;
  const box = make('box');
  make('send').onclick = () => {
    const text = box.textContent;
    box.textContent = '';
    outgoing(post('record', JSON.stringify({kind: 'text', to: chatPhone, text})));
  };
  make('attach').onclick = () => {
    for (const key of ['imageInput', 'documentInput']) {
      const input = make(key);
      input.onchange = () => {
        const file = input.files[0];
        const caption = make('caption');
        make('mediaSend').onclick = () => {
          const query = 'to=' + encodeURIComponent(chatPhone) + '&name=' +
              encodeURIComponent(file.name) + '&caption=' + encodeURIComponent(caption.textContent);
          outgoing(post('record-file?' + query, file));
        };
      };
    }
  };
}
function render() {
  let key;
  if (linked()) key = 'linked' + chatsReady;
  else if (codeRequested) key = 'code' + (control.code || '');
  else if (phoneMode) key = 'phone';
  else key = 'qr' + (control.qr || '');
  if (key === shown) return;
  shown = key;
  root.replaceChildren();
  if (linked()) {
    make('frame');
    make('menu').onclick = () => {
      make('logout').onclick = () => {
        make('confirm').onclick = () => {
          localStorage.removeItem('linked');
          chatsReady = false;
          render();
        };
      };
    };
    if (!chatsReady) setTimeout(() => { chatsReady = true; render(); }, 300);
    else { make('chats'); if (chatPhone) chat(); }
  } else if (codeRequested) {
    if (control.code) make('code', control.code);
  } else if (phoneMode) {
    const input = make('phoneInput');
    make('phoneNext').onclick = () => {
      post('record', JSON.stringify({kind: 'pairing', phone: input.value}));
      codeRequested = true;
      render();
    };
  } else if (control.qr) {
    make('qr', control.qr);
    make('linkWithPhone').onclick = () => { phoneMode = true; render(); };
  }
}
setInterval(async () => {
  try {
    control = await (await fetch(base + 'control')).json();
    if (control.link) localStorage.setItem('linked', '1');
  } catch (e) {}
  render();
}, 100);
</script></body></html>)page";
    page.replace("@TABLE@", tableJson);
    page.replace("@BASE@", serverBase.toUtf8());
    return page;
}

} // namespace whatsapp_test_page
