#pragma once

#include <QHash>
#include <QString>

namespace server {

/// How many tries each key has made in its current window: the logins to one account, or the passwords one
/// connection has had hashed. A key's window starts with its first try and lasts `windowSeconds`. At most
/// `mostKeys` are held; beyond that the one whose window began first is forgotten.
class AttemptWindows {
public:
    AttemptWindows(int mostAttempts, double windowSeconds, qsizetype mostKeys = 4096)
        : mostAttempts_(mostAttempts), windowSeconds_(windowSeconds), mostKeys_(mostKeys) {}

    /// Counts a try at `nowSeconds`; false, counting nothing, when the key has had its share of its window.
    bool take(const QString& key, double nowSeconds);
    /// Whether `take` would count a try now, counting nothing.
    bool allows(const QString& key, double nowSeconds) const;

private:
    struct Window {
        double startSeconds = 0;
        int attempts = 0;
    };

    void makeRoom(double nowSeconds);

    const int mostAttempts_;
    const double windowSeconds_;
    const qsizetype mostKeys_;
    QHash<QString, Window> windows_;
};

} // namespace server
