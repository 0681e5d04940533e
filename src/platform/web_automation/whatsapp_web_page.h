#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What the automation knows of WhatsApp Web's page, in one place: when the web app changes, this
// table is the one edit. The tests' local page is built from the same table, so it changes with it.
//
// A selector here is a CSS selector of simple parts (a tag, "#id", ".class", "[attribute]",
// "[attribute=\"value\"]", "[attribute*=\"value\"]") joined by blanks for "inside".
struct PageElement
{
    // How errors name the element to the user ("the message box").
    QStringView name;
    QStringView selector;
    // The attribute holding the element's value; empty: its text.
    QStringView valueAttribute = {};
};

namespace whatsapp_web {

// Login: the QR code (its text in an attribute), the way to link by phone number instead, and the
// pairing code the page shows for that number.
inline constexpr PageElement qrCode{u"the login QR code", u"div[data-ref]", u"data-ref"};
inline constexpr PageElement linkWithPhone{u"the \"Link with phone number\" button",
                                           u"div[role=\"button\"][data-link-phone]"};
inline constexpr PageElement phoneNumberInput{u"the phone number input",
                                              u"input[aria-label=\"Type your phone number.\"]"};
inline constexpr PageElement phoneNumberNext{u"the phone number's \"Next\" button",
                                             u"button[data-phone-next]"};
inline constexpr PageElement linkCode{u"the pairing code", u"div[data-link-code]",
                                      u"data-link-code"};

// Linked: the app's frame appears once the account is authenticated, the chat list once it is
// ready to send.
inline constexpr PageElement appFrame{u"the app frame", u"div#side"};
inline constexpr PageElement chatList{u"the chat list", u"div#pane-side"};

// A chat opened for a number (chatAddress): its message box, send button, attachments.
inline constexpr PageElement messageBox{u"the message box",
                                        u"footer div[contenteditable=\"true\"]"};
inline constexpr PageElement sendButton{u"the send button", u"footer button[aria-label=\"Send\"]"};
inline constexpr PageElement attachButton{u"the attach button",
                                          u"footer div[role=\"button\"][title=\"Attach\"]"};
inline constexpr PageElement imageInput{u"the photo attachment input",
                                        u"input[type=\"file\"][accept*=\"image\"]"};
inline constexpr PageElement documentInput{u"the document attachment input",
                                           u"input[type=\"file\"][accept=\"*\"]"};
inline constexpr PageElement captionBox{
    u"the caption box", u"div[aria-label=\"Add a caption\"][contenteditable=\"true\"]"};
inline constexpr PageElement mediaSendButton{u"the attachment's send button",
                                             u"div[role=\"button\"][aria-label=\"Send\"]"};
// An outgoing message, and the clock on one not yet sent.
inline constexpr PageElement outgoingMessage{u"the sent message", u"div.message-out"};
inline constexpr PageElement pendingMark{u"the message's clock", u"span[data-icon=\"msg-time\"]"};

// Logging out from the app's menu.
inline constexpr PageElement menuButton{u"the menu",
                                        u"div#side div[role=\"button\"][title=\"Menu\"]"};
inline constexpr PageElement logoutItem{u"the menu's \"Log out\"",
                                        u"div[role=\"button\"][aria-label=\"Log out\"]"};
inline constexpr PageElement logoutConfirm{u"the \"Log out\" confirmation",
                                           u"button[data-logout-confirm]"};

// Every element above, for the tests' page.
QList<PageElement> pageElements();

// The page that opens the chat with a number (digits only).
QString chatAddress(const QString &webAppUrl, const QString &phone);

// A script run in every document of the page: it reads the login state from the elements above
// and calls the binding `bindingName` with a JSON text {"state": "loading" | "qr" | "phone" |
// "code" | "authenticated" | "connected", "value": the QR text or pairing code} on each change.
QString stateObserverScript(const QString &bindingName);

// An expression whose promise gives true once `element` is on the page, false after `timeoutMs`.
QString waitForElementScript(const PageElement &element, qint64 timeoutMs);
// An expression whose promise gives true once no element matches `element` and at least `count`
// elements match `counted`, false after `timeoutMs`.
QString waitForSentScript(const PageElement &counted, int count, const PageElement &element,
                          qint64 timeoutMs);
// An expression giving the number of elements matching.
QString countScript(const PageElement &element);
// An expression clicking the element; gives false when it is missing.
QString clickScript(const PageElement &element);
// An expression focusing the element (a text box, before text is typed into it).
QString focusScript(const PageElement &element);
// An expression giving the element itself (for its object handle).
QString elementScript(const PageElement &element);

} // namespace whatsapp_web
