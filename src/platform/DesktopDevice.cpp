/*
 * Carries out the app's device requests with desktop means and turns window events into the
 * signals of `Device`. Opening a link and picking an image hand back a Pending at once and resolve
 * it later, from the opener's exit or from finishPicking(). Sharing is built from the other calls:
 * clipboard, downloads folder and a mail link. One event filter on the whole application supplies
 * the back key and the pause state.
 */
#include "platform/DesktopDevice.h"

#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Sprite.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>
#include <QWindow>

namespace {

// Opening for reading and writing creates a missing file and keeps the content of an existing one.
// If the file cannot be opened, the read gives nothing and a fresh identifier is made, which lasts
// for this run only.
QString storedIdentifier(const QString& dataFolder) {
    QFile file(QDir(dataFolder).filePath("device-id"));
    if (!file.open(QIODevice::ReadWrite))
        logWarning("The device id cannot be kept in " + file.fileName());
    QByteArray identifier = file.readAll().trimmed();
    if (identifier.isEmpty()) {
        identifier = QUuid::createUuid().toByteArray(QUuid::Id128);
        file.write(identifier);
    }
    return QString::fromUtf8(identifier);
}

} // namespace

// `dataFolder_` is declared before `identifier_` and so is already set when storedIdentifier()
// reads it.
DesktopDevice::DesktopDevice(QString dataFolder, QString identifier)
    : dataFolder_(std::move(dataFolder)),
      identifier_(identifier.isEmpty() ? storedIdentifier(dataFolder_) : std::move(identifier)) {
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { emit focusChanged(state == Qt::ApplicationActive); });
}

DesktopDevice::~DesktopDevice() {
    // An opener that still runs is waiting for the browser that it started, which stays open.
    for (QProcess* opener : findChildren<QProcess*>()) {
        // Disconnecting comes first, or the kill would run the handlers of openUrl() on an object
        // that is being destroyed. The Pending of such a link stays unanswered.
        opener->disconnect(this);
        opener->kill();
        opener->waitForFinished(100);
    }
}

Pending<bool> DesktopDevice::openUrl(const QString& url) {
    // Links come from the server, and must not be able to start a local file or program.
    static const QStringList schemes = {"http", "https", "mailto", "tg", "whatsapp", "instagram"};
    const QUrl link(url);
    Pending<bool> opened;
    // The log line leaves out the query, which for a shared mail holds the subject and the whole
    // text.
    const auto report = [opened, shown = link.toDisplayString(QUrl::RemoveQuery)](bool success) {
        if (!success)
            logWarning("Could not open " + shown);
        opened.resolve(success);
    };
    if (!schemes.contains(link.scheme())) {
        report(false);
        return opened;
    }
#ifdef Q_OS_LINUX
    // The desktop's own way of opening a link starts its opener and does not wait to hear whether that found
    // a program; the opener's exit status says so.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        report(false);
        return opened;
    }
    // Being a child of this device is what lets the destructor find openers that still run.
    auto* process = new QProcess(this);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [process, report](int code, QProcess::ExitStatus status) {
        report(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    // A process that never started sends no finished signal, so it is answered here. Other errors,
    // such as a crash, are left to the handler above, which keeps it to one answer for each link.
    connect(process, &QProcess::errorOccurred, this, [process, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        report(false);
        process->deleteLater();
    });
    process->start(opener, {link.toString(QUrl::FullyEncoded)});
#else
    report(QDesktopServices::openUrl(link));
#endif
    return opened;
}

Pending<QString> DesktopDevice::pickImage() {
    // A second request while the picker is open shares the first one's answer and does not ask for
    // another picker.
    if (!picking_) {
        picking_.emplace();
        emit pickerRequested();
    }
    return *picking_;
}

void DesktopDevice::finishPicking(const QUrl& file) {
    // The request is cleared before it is resolved, so the picker already counts as free for
    // whatever the answer sets off. A repeated call finds nothing to resolve.
    if (const auto picking = std::exchange(picking_, std::nullopt))
        picking->resolve(file.toLocalFile());
}

QString DesktopDevice::saveToDownloads(const QString& fileName, const QByteArray& bytes) {
    constexpr int mostCopies = 1000;
    const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    downloads.mkpath(".");
    const QFileInfo wanted(fileName);
    for (int copy = 0; copy < mostCopies; ++copy) {
        const QString number = copy == 0 ? "" : QString(" (%1)").arg(copy);
        QFile file(downloads.filePath(wanted.completeBaseName() + number + '.' + wanted.suffix()));
        // NewOnly makes opening fail when the name is taken, so the next number is tried: "a.png",
        // then "a (1).png". A failed write ends the search at once with empty text.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.write(bytes) == bytes.size() && file.flush() ? file.fileName() : QString();
    }
    return {};
}

// A mail link carries only text, so the picture goes to the downloads folder for the player to
// attach. The answer tells only whether the mail link opened.
Pending<bool> DesktopDevice::share(const QString& subject, const QString& text, const QImage& picture) {
    copyToClipboard(text);
    if (!picture.isNull())
        saveToDownloads("cardroom-share.png", Sprite(picture).encoded("png"));
    return openUrl("mailto:?subject=" + urlEscaped(subject) + "&body=" + urlEscaped(text));
}

void DesktopDevice::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool DesktopDevice::eventFilter(QObject* target, QEvent* event) {
    // The filter sees a key press at the window and again at the item inside it that receives it;
    // counting windows only gives one backPressed() for each press.
    if (!target->isWindowType())
        return false;
    if (event->type() == QEvent::KeyPress && !isPickerBusy()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat())
            emit backPressed();
    } else if (event->type() == QEvent::WindowStateChange) {
        const bool minimised = static_cast<QWindow*>(target)->windowStates().testFlag(Qt::WindowMinimized);
        // Maximising also sends this event, so the signal goes out only when the minimised state
        // really changes.
        if (std::exchange(paused_, minimised) != minimised)
            emit pausedChanged(minimised);
    }
    // The filter only watches; every event still reaches its target.
    return false;
}
