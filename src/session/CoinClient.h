#pragma once

#include "platform/HttpClient.h"
#include "session/Records.h"
#include "session/User.h"

/// The backend as the tables use it: members' public profiles, the balance, and coin moves. It belongs to
/// the app, so a move is seen through even when its table has been left.
class CoinClient : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Moved,
        Refused,
        /// No readable answer came, so the coins may or may not have moved. The move is never repeated.
        Unknown,
    };

    CoinClient(HttpClient& http, QString baseURL) : http_(http), baseURL_(std::move(baseURL)) {}

    /// Sent at once, whether or not the result is awaited.
    Pending<Outcome> move(const CraditMapper& transaction);

    // Nothing when the request fails or the answer reports a failure.
    Async<std::optional<int>> balance(QString code);
    Async<std::optional<User>> profile(QString code);

signals:
    /// A move has been answered and may have changed the balance.
    void moved();

private:
    Task send(CraditMapper transaction, Pending<Outcome> result);

    HttpClient& http_;
    const QString baseURL_;
    Scope scope_;
};
