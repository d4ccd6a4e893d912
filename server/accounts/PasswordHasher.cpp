/*
 * Runs libsodium's password hashing on a thread pool, or directly on the caller's thread when
 * built without threads. `hash` and `verify` both wrap their work for `run`, which counts the job,
 * starts it and posts the result back to this object's thread.
 */
#include "server/accounts/PasswordHasher.h"

#include <sodium.h>

namespace server {

PasswordHasher::PasswordHasher(std::size_t hashMemoryBytes, int threads)
    : hashMemoryBytes_(hashMemoryBytes), inPlace_(threads <= 0) {
    // A negative result alone means failure; libsodium gives 1 when it was already started.
    if (sodium_init() < 0)
        qFatal("libsodium could not start.");
    pool_.setMaxThreadCount(std::max(1, threads));
}

// Running work posts its result to this object, so the object must outlast it.
PasswordHasher::~PasswordHasher() {
    pool_.clear();
    pool_.waitForDone();
}

template <class Result>
bool PasswordHasher::run(std::function<Result()> work, std::function<void(Result)> done) {
    if (inPlace_) {
        done(work());
        return true;
    }
    if (!hasRoom())
        return false;
    ++jobs_;
    pool_.start([this, work = std::move(work), done = std::move(done)]() mutable {
        // A result that arrives after this object has gone is dropped with its event.
        QMetaObject::invokeMethod(
            this,
            [this, result = work(), done = std::move(done)]() mutable {
                // Runs on this object's thread, so the count needs no lock. It falls before
                // `done`, which may then start another job in the freed place. `work()` itself has
                // already run on the pool thread, while this lambda was being built.
                --jobs_;
                done(std::move(result));
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool PasswordHasher::verify(QByteArray hash, QByteArray password, std::function<void(bool)> done) {
    return run<bool>(
        [hash = std::move(hash), password = std::move(password)] {
            // The hash string carries its own salt and cost settings, so hashes made with another
            // memory size still verify.
            return crypto_pwhash_str_verify(hash.constData(), password.constData(), password.size()) == 0;
        },
        std::move(done));
}

bool PasswordHasher::hash(QByteArray password, std::function<void(std::optional<QByteArray>)> done) {
    return run<std::optional<QByteArray>>(
        [password = std::move(password), memoryBytes = hashMemoryBytes_]() -> std::optional<QByteArray> {
            char hash[crypto_pwhash_STRBYTES];
            if (crypto_pwhash_str(hash, password.constData(), password.size(),
                                  crypto_pwhash_OPSLIMIT_INTERACTIVE, memoryBytes) != 0)
                return std::nullopt;
            return QByteArray(hash);
        },
        std::move(done));
}

} // namespace server
