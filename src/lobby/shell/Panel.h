#pragma once

#include "lobby/Services.h"

#include <QPointF>
#include <QtQmlIntegration/qqmlintegration.h>

/// A screen or pop-up of the main scene, and the base of its controller. It registers with the `UIManager`
/// under its name. Its QML view exists only while it is shown and gets the panel as `controller`; hiding it
/// ends the sequences of its scope.
class Panel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(bool closing READ isClosing NOTIFY closingChanged)
    Q_PROPERTY(QUrl view MEMBER view_ CONSTANT)
    Q_PROPERTY(bool screen READ isScreen CONSTANT)
    Q_PROPERTY(int depth READ depth NOTIFY shownChanged)
    Q_PROPERTY(QString entrance READ entranceName NOTIFY shownChanged)
    Q_PROPERTY(QPointF origin MEMBER origin_ NOTIFY shownChanged)

public:
    /// Later layers lie on top. Pop-ups and alerts keep taps from whatever lies under them.
    enum class Layer { Screen, Popup, Alert };

    /// `view` is a QML type with its module, such as "Lobby/SettingsView".
    Panel(Services& services, const QString& name, const QString& view, Layer layer = Layer::Popup);

    bool isShown() const { return shown_; }
    bool isClosing() const { return closing_.busy(); }
    bool isScreen() const { return layer_ == Layer::Screen; }
    Layer layer() const { return layer_; }
    int depth() const { return depth_; }

    // The ways in. Each does nothing to a panel that is already open.
    Q_INVOKABLE void show();
    /// From three quarters of its size and half transparent, over 0.2 seconds.
    Q_INVOKABLE void popIn();
    /// Out of a point of the 1920 by 1080 stage, over 0.25 seconds.
    Q_INVOKABLE void growFrom(QPointF origin);

    /// Hides the panel at once.
    Q_INVOKABLE void hide();
    /// Plays the panel's entrance backwards, then hides it.
    Q_INVOKABLE void CloseWithAnimation();
    Q_INVOKABLE void DelayedCloseAnimation();

    Task untilHidden();

    static constexpr QPointF stageCentre{960, 540};

signals:
    void shownChanged();
    void closingChanged();

protected:
    /// Runs once the view exists, so the view hears whatever is signalled here.
    virtual void onShown() {}
    virtual void onHidden() {}

    Services& services_;
    FrameClock& clock_;
    Scope scope_;

private:
    enum class Entrance { Plain, PopIn, Grow };
    void open(Entrance entrance, QPointF origin);
    QString entranceName() const;

    QUrl view_;
    const Layer layer_;
    bool shown_ = false;
    int depth_ = 0;
    Entrance entrance_ = Entrance::Plain;
    QPointF origin_ = stageCentre;
    Scope closing_;
};
