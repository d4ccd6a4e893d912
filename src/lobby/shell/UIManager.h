#pragma once

#include "lobby/shell/Panel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The shell of the main scene. It knows every panel by name, keeps the stack of screens with the lobby at
/// the bottom, refreshes the session record on every switch, and owns the lobby music and the toast.
class UIManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QList<QObject*> panels READ panelObjects CONSTANT)
    Q_PROPERTY(bool lobbyInteractable READ isLobbyInteractable NOTIFY panelsChanged)
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)

public:
    explicit UIManager(Services& services) : services_(services) {}

    void add(Panel& panel);
    /// Call once every panel has been added.
    void start();

    /// The panel must exist.
    Q_INVOKABLE Panel* panel(const QString& name) const;
    template <class Controller>
    Controller& panel(const QString& name) const {
        return dynamic_cast<Controller&>(*panel(name));
    }

    Q_INVOKABLE void PushPanel(Panel* panel);
    /// Does nothing when only the lobby is left.
    Q_INVOKABLE void PopPanel();
    const std::vector<Panel*>& PanelStack() const { return stack_; }

    /// False while a pop-up or an alert covers the screen.
    bool isLobbyInteractable() const;
    int nextDepth(Panel::Layer layer);

    /// Clears the lobby away for a table; it comes back only with the next scene.
    void makeWayFor(Panel& table);
    bool isAtTable() const { return atTable_; }

    /// Shows a line that fades out over four seconds. A message that comes meanwhile is dropped.
    Q_INVOKABLE void DisplayMessage(const QString& message);
    const QString& toast() const { return toast_; }

    /// Replaces this scene with a new one at the end of the frame.
    void ReloadCurrentScene() { emit reloadRequested(); }
    Q_INVOKABLE void EXIT_exit();

signals:
    void panelsChanged();
    void toastChanged();
    /// The lobby's feeds and animations stop on this.
    void tableOpened();
    void reloadRequested();
    void quitRequested();

private:
    QList<QObject*> panelObjects() const { return {panels_.begin(), panels_.end()}; }
    void refreshProfile();
    void setToast(const QString& message);

    Services& services_;
    std::vector<Panel*> panels_;
    std::vector<Panel*> stack_;
    int openings_ = 0;
    bool atTable_ = false;
    QString toast_;
    Scope scope_;
};
