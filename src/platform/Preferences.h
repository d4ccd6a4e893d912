#pragma once

#include <QVariantMap>

/// Key-value settings that survive a restart. Changes are held in memory until `save`. A missing, damaged or
/// wrongly typed value reads as the caller's fallback.
class Preferences {
public:
    /// Without a path nothing is written to disk.
    explicit Preferences(QString filePath = {});

    bool has(const QString& key) const { return values_.contains(key); }
    QString text(const QString& key, const QString& fallback = {}) const;
    int integer(const QString& key, int fallback = 0) const;
    double real(const QString& key, double fallback = 0) const;

    void set(const QString& key, const QVariant& value) { values_[key] = value.toString(); }
    void remove(const QString& key) { values_.remove(key); }
    void save();

private:
    QString filePath_;
    QMap<QString, QString> values_;
    QMap<QString, QString> saved_;
};
