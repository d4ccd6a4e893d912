#pragma once

#include "wallet/common/WalletPanel.h"

#include <QColor>

/// Lists the player's transactions as the server keeps them. The last good list stays on show when a fetch
/// fails.
class TransactionsScript : public WalletPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit TransactionsScript(Services& services) : WalletPanel(services, "historyPanel", "HistoryView") {}

    /// Shows the panel if need be, and fetches the list.
    Q_INVOKABLE void Transactions();
    /// The opaque colour of six hexadecimal digits, with or without a leading "#".
    Q_INVOKABLE static QColor HexToColor(const QString& hex) {
        return QColor('#' + hex.mid(hex.startsWith('#') ? 1 : 0, 6));
    }

    /// Each is a map with the server's keys.
    const QVariantList& rows() const { return transactionData; }

signals:
    void rowsChanged();

private:
    void onShown() override { scope_.start(FetchTransactions()); }
    Task FetchTransactions();
    void ShowTransactions(const Json& transactions);

    QVariantList transactionData;
    /// Whose rows those are.
    QString account_;
};
