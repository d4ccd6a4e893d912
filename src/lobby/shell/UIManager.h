#pragma once

#include "lobby/Destinations.h"
#include "lobby/shell/Panel.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <map>

/// The shell of the main scene. Every panel registers here, and one that others open registers for its
/// place, its game's table or its game's pop-up; callers ask for those and never for a name. It keeps the
/// stack of screens with the lobby at the bottom, refreshes the session record on every switch, and owns
/// the lobby music and the toast.
class UIManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QList<QObject*> panels READ panelObjects CONSTANT)
    Q_PROPERTY(bool lobbyInteractable READ isLobbyInteractable NOTIFY panelsChanged)
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
    Q_PROPERTY(QVariantList practiceTables READ practiceTables CONSTANT)

public:
    explicit UIManager(Services& services) : services_(services) {}

    void add(Panel& panel);
    /// Makes the panel the one that serves the place. A place has one panel.
    void route(Destination::Place place, Panel& panel);
    /// Makes the panel the game's table in the mode.
    void route(Games game, TableMode::Kind mode, Panel& table);
    /// Makes the panel the game's pop-up, which offers its tiers or its numbered tables.
    void routeChoice(Games game, Panel& popup);
    /// Call once every panel has been added.
    void start();

    /// The panel of the place, which must have registered.
    Q_INVOKABLE Panel* screen(Destination::Place place) const;
    template <class Controller>
    Controller& screen(Destination::Place place) const {
        return dynamic_cast<Controller&>(*screen(place));
    }
    /// The game's table in the mode; none when the game has no such table.
    Panel* table(Games game, TableMode::Kind mode) const;
    /// Shows the table, as a tile of the practice list does. `game` is a `Games` number.
    Q_INVOKABLE void showTable(int game, TableMode::Kind mode);
    /// The game's pop-up; none when the game has none.
    Panel* choice(Games game) const;
    /// The tables that run on the device alone, in the order of their list: game, mode, name, art, title
    /// and tag.
    QVariantList practiceTables() const;

    /// For tests and diagnostics: the panel that registered under the name, which must exist.
    Panel* panel(const QString& name) const;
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
    std::map<Destination::Place, Panel*> places_;
    std::map<std::pair<Games, TableMode::Kind>, Panel*> tables_;
    std::map<Games, Panel*> choices_;
    std::vector<Panel*> stack_;
    int openings_ = 0;
    bool atTable_ = false;
    QString toast_;
    Scope scope_;
};
