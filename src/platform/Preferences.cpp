/*
 * Loads an INI file into a map of strings at construction and answers reads from that map, parsing
 * numbers anew at each read. Saving rewrites the whole file, and only when the map differs from
 * the copy last loaded or written.
 */
#include "platform/Preferences.h"

#include "platform/Log.h"

#include <QSettings>

#include <cmath>

Preferences::Preferences(QString filePath) : filePath_(std::move(filePath)) {
    if (filePath_.isEmpty())
        return;
    const QSettings file(filePath_, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        values_[key] = file.value(key).toString();
    if (file.status() != QSettings::NoError)
        logWarning("Some preferences could not be read from " + filePath_);
    saved_ = values_;
}

QString Preferences::text(const QString& key, const QString& fallback) const {
    return values_.value(key, fallback);
}

int Preferences::integer(const QString& key, int fallback) const {
    bool ok = false;
    const int value = text(key).toInt(&ok);
    return ok ? value : fallback;
}

double Preferences::real(const QString& key, double fallback) const {
    bool ok = false;
    const double value = text(key).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

void Preferences::save() {
    if (filePath_.isEmpty() || values_ == saved_)
        return;
    QSettings file(filePath_, QSettings::IniFormat);
    // The loop writes only keys still in the map, so removed ones would otherwise stay in the
    // file.
    file.clear();
    for (const auto& [key, value] : values_.asKeyValueRange())
        file.setValue(key, value);
    file.sync();
    if (file.status() == QSettings::AccessError)
        logWarning("The preferences could not be written to " + filePath_);
    else
        saved_ = values_;
}
