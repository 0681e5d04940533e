#include "platform/web_automation/whatsapp_web_page.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// A JavaScript string literal of the text.
QString js(QStringView text)
{
    const QByteArray array =
        QJsonDocument(QJsonArray{text.toString()}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

namespace whatsapp_web {

QList<PageElement> pageElements()
{
    return {qrCode,      linkWithPhone, phoneNumberInput, phoneNumberNext, linkCode,
            appFrame,    chatList,      messageBox,       sendButton,      attachButton,
            imageInput,  documentInput, captionBox,       mediaSendButton, outgoingMessage,
            pendingMark, menuButton,    logoutItem,       logoutConfirm};
}

QString chatAddress(const QString &webAppUrl, const QString &phone)
{
    QString base = webAppUrl;
    while (base.endsWith(u'/'))
        base.chop(1);
    // The phone is digits only (checked before any page is touched): nothing to encode.
    return base + u"/send?phone="_s + phone;
}

QString stateObserverScript(const QString &bindingName)
{
    const auto value = [](const PageElement &element) {
        return u"read(%1, %2)"_s.arg(js(element.selector), js(element.valueAttribute));
    };
    return uR"((() => {
  if (window.__orvaneStateObserver) return;
  window.__orvaneStateObserver = true;
  const read = (selector, attribute) => {
    const element = document.querySelector(selector);
    if (!element) return null;
    const text = attribute ? element.getAttribute(attribute) : element.textContent;
    return text === null ? '' : String(text).trim();
  };
  let last = '';
  const tick = () => {
    let state = {state: 'loading', value: ''};
    const code = %4;
    const qr = %5;
    if (%1 !== null) state = {state: 'connected', value: ''};
    else if (%2 !== null) state = {state: 'authenticated', value: ''};
    else if (code) state = {state: 'code', value: code};
    else if (%3 !== null) state = {state: 'phone', value: ''};
    else if (qr) state = {state: 'qr', value: qr};
    const text = JSON.stringify(state);
    if (text === last) return;
    last = text;
    try { window[%6](text); } catch (e) {}
  };
  setInterval(tick, 200);
  tick();
})())"_s.arg(value(chatList), value(appFrame), value(phoneNumberInput), value(linkCode),
             value(qrCode), js(bindingName));
}

QString waitForElementScript(const PageElement &element, qint64 timeoutMs)
{
    return uR"(new Promise(resolve => {
  const until = Date.now() + %2;
  const look = () => {
    if (document.querySelector(%1)) resolve(true);
    else if (Date.now() > until) resolve(false);
    else setTimeout(look, 100);
  };
  look();
}))"_s.arg(js(element.selector))
        .arg(timeoutMs);
}

QString waitForSentScript(const PageElement &counted, int count, const PageElement &element,
                          qint64 timeoutMs)
{
    return uR"(new Promise(resolve => {
  const until = Date.now() + %4;
  const look = () => {
    if (document.querySelectorAll(%1).length >= %2 && !document.querySelector(%3)) resolve(true);
    else if (Date.now() > until) resolve(false);
    else setTimeout(look, 100);
  };
  look();
}))"_s.arg(js(counted.selector))
        .arg(count)
        .arg(js(element.selector))
        .arg(timeoutMs);
}

QString countScript(const PageElement &element)
{
    return u"document.querySelectorAll(%1).length"_s.arg(js(element.selector));
}

QString clickScript(const PageElement &element)
{
    return u"(() => { const e = document.querySelector(%1); if (!e) return false; e.click(); "
           u"return true; })()"_s.arg(js(element.selector));
}

QString focusScript(const PageElement &element)
{
    return u"(() => { const e = document.querySelector(%1); if (!e) return false; e.focus(); "
           u"return true; })()"_s.arg(js(element.selector));
}

QString elementScript(const PageElement &element)
{
    return u"document.querySelector(%1)"_s.arg(js(element.selector));
}

} // namespace whatsapp_web
