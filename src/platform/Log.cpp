/*
 * Writes lines to Qt's message log and turns JSON bodies into short text for it, with the password
 * and otp members dropped from the parsed tree.
 */
#include "platform/Log.h"

#include "platform/Json.h"

#include <QDebug>

namespace {

constexpr std::size_t longestLoggedText = 120;
constexpr qsizetype longestLoggedBody = 800;

void redact(Json& value) {
    if (value.is_object()) {
        value.erase("password");
        value.erase("otp");
    }
    if (value.is_structured()) {
        for (Json& child : value)
            redact(child);
    } else if (value.is_string() && value.get_ref<std::string&>().size() > longestLoggedText) {
        // The limit counts stored bytes: a string of 120 stays whole, one of 121 keeps 24
        // characters and three dots.
        value = asText(value).left(24).append("...");
    }
}

} // namespace

void logInfo(const QString& line) {
    qInfo().noquote() << line;
}

void logWarning(const QString& line) {
    qWarning().noquote() << line;
}

void logError(const QString& line) {
    qCritical().noquote() << line;
}

QString forLog(const QByteArray& body) {
    Json value = parseJson(body);
    if (value.is_null()) {
        // Text that cannot be read cannot be redacted, so it stops where a secret might begin.
        const qsizetype secret = body.indexOf("\"password");
        return QString::fromUtf8(body.left(secret < 0 ? longestLoggedBody : qMin(secret, longestLoggedBody)));
    }
    // Must come before the cut to 800 bytes, which can leave text that no longer parses.
    redact(value);
    return QString::fromUtf8(toText(value).left(longestLoggedBody));
}
