#pragma once

#include "lobby/shell/Panel.h"
#include "lobby/social/Rows.h"

/// A panel around a list that the backend supplies. It holds the rows and tells the view whether they are
/// still loading, could not be loaded or are ready.
class ListPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    using Panel::Panel;

    const QList<QVariantMap>& rows() const { return rows_.all(); }
    /// Asks for the list; also what "Try again" does.
    Q_INVOKABLE virtual void Fetch() = 0;

signals:
    void statusChanged();

protected:
    /// Awaits a request and gives the array that is its answer, or that lies under `key` in it. Nothing when
    /// the request failed or brought no such array.
    Async<std::optional<Json>> listFrom(Pending<HttpResponse> request, std::string key = {},
                                        QString failurePrefix = "Error: ");
    /// Outside text, cut to a length that a row can lay out in no time.
    static QString shownText(const Json& record, std::string_view key);

    enum class Status { Loading, Failed, Ready };
    void setStatus(Status status);

    Rows rows_;
    Status status_ = Status::Loading;

private:
    /// A list that failed is fetched again once the server answers again.
    void retryFailed();
    QObject* rowsObject() { return &rows_; }
    QString status() const;
};
