#pragma once

#include <QByteArray>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <optional>

namespace server {

/// Makes and checks password hashes on a few threads of its own, since each costs tens of milliseconds and
/// many megabytes, and hands each result back on the thread that asked. At most `mostJobs` wait or run at
/// once; one more is turned away, and the caller says so to its client.
class PasswordHasher : public QObject {
public:
    static constexpr int mostJobs = 32;

    /// With no threads the work is done at once on the caller's thread, as tests on a virtual clock need.
    PasswordHasher(std::size_t hashMemoryBytes, int threads);
    /// Waits for the work that has started; what has not started is dropped, and its result never comes.
    ~PasswordHasher() override;

    /// Whether one more job would be taken now.
    bool hasRoom() const { return inPlace_ || jobs_ < mostJobs; }
    /// False when there is no room; otherwise `done` gets whether the password matches the hash.
    bool verify(QByteArray hash, QByteArray password, std::function<void(bool)> done);
    /// False when there is no room; otherwise `done` gets the new hash, or nothing when memory ran out.
    bool hash(QByteArray password, std::function<void(std::optional<QByteArray>)> done);

private:
    template <class Result>
    bool run(std::function<Result()> work, std::function<void(Result)> done);

    const std::size_t hashMemoryBytes_;
    const bool inPlace_;
    /// Jobs waiting or running; only the asking thread changes it.
    int jobs_ = 0;
    QThreadPool pool_;
};

} // namespace server
