/*
 * Passes links to other apps and saves a picture of the window. ReferScript sends the bare website
 * address, whereas Share puts a sentence in front of the link for WhatsApp and Instagram.
 */
#include "lobby/social/Share.h"

#include "lobby/shell/GameUtil.h"
#include "lobby/shell/UIManager.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QString recommendation(const QString& url) {
    return "Check this out: " + url;
}

} // namespace

QString LinkPanel::weburl() const {
    return services_.carryover.AdminInfo.value("about_website", services_.api.baseURL);
}

void LinkPanel::sendByWhatsApp(const QString& text) {
    services_.util.OpenUrl("whatsapp://send?text=" + urlEscaped(text));
}

void LinkPanel::openShareSheet(const QString& text) {
    services_.util.share(text);
}

ReferScript::ReferScript(Services& services) : LinkPanel(services, "referPanel", "Lobby/ReferView") {
    // The code text depends on the session, so its changes are passed on; without this the view
    // would keep the login prompt after a login.
    connect(&services.session, &UserSession::changed, this, &ReferScript::codeChanged);
}

QString ReferScript::CodeText() const {
    const UserSession& session = services_.session;
    return session.IsLoggedIn() ? "Code :- " + session.code().toUpper() : "Login or Sign up!";
}

void ReferScript::CopyCodeToClipBoard() {
    if (!services_.session.IsLoggedIn())
        return;
    services_.device.copyToClipboard(weburl());
    logInfo("Copied Code to Clipboard");
    services_.ui.DisplayMessage("Link copied");
}

void Share::OpenUrl(const QString& url) {
    services_.util.OpenUrl(url);
}

void Share::ShareToWhatsApp(const QString& url) {
    sendByWhatsApp(recommendation(url));
}

void Share::ShareToInstagram(const QString& url) {
    OpenUrl("instagram://share?text=" + urlEscaped(recommendation(url)));
}

void Share::OnClickShareButton(QObject* button) {
    // The cast gives null for an object that is no QQuickItem, and capture then ends without a
    // message.
    scope_.start(capture(qobject_cast<QQuickItem*>(button)));
}

Task Share::capture(QPointer<QQuickItem> button) {
    co_await clock_.nextFrame();
    // The button may be destroyed during the frame's wait. QPointer turns null in that case, so
    // the check has to come after it.
    if (!button || !button->window())
        co_return;
    const QDir cache(services_.device.dataFolder() + "/cache");
    const QString path = cache.filePath("shared img.png");
    const QImage screen = button->window()->grabWindow().convertToFormat(QImage::Format_RGB888);
    // The folder is made first, since saving an image does not create it. The file name is fixed,
    // so each picture replaces the one before.
    const bool saved = cache.mkpath(".") && screen.save(path);
    services_.ui.DisplayMessage(saved ? "Saved as " + path : "The picture could not be saved.");
}
