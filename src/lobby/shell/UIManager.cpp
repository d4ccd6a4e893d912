/*
 * Keeps the register of panels, the routes to them, the stack of screens and the toast. Panels add
 * themselves while they are constructed and are routed afterwards; start() then puts the lobby at
 * the bottom of the stack, which pushing and popping depend on. A table sits outside the stack:
 * makeWayFor() hides the other panels and leaves the stack as it was.
 */
#include "lobby/shell/UIManager.h"

#include "lobby/sound/SoundManager.h"
#include "rules/Invariant.h"

#include <QJSEngine>

void UIManager::add(Panel& panel) {
    // A panel has no QObject parent, so without this the QML engine could take ownership of one
    // returned by an invokable method and garbage-collect it.
    QJSEngine::setObjectOwnership(&panel, QJSEngine::CppOwnership);
    panels_.push_back(&panel);
    connect(&panel, &Panel::shownChanged, this, &UIManager::panelsChanged);
}

void UIManager::route(Destination::Place place, Panel& panel) {
    // A second emplace for the same place would keep the first panel, so a duplicate is caught
    // here rather than silently ignored.
    const bool added = places_.emplace(place, &panel).second;
    CARDROOM_ASSERT(added, "a place has one panel");
}

void UIManager::route(Games game, TableMode::Kind mode, Panel& table) {
    const bool added = tables_.emplace(std::pair(game, mode), &table).second;
    CARDROOM_ASSERT(added, "a game has one table in each mode");
}

void UIManager::routeChoice(Games game, Panel& popup) {
    const bool added = choices_.emplace(game, &popup).second;
    CARDROOM_ASSERT(added, "a game has one pop-up");
}

Panel* UIManager::screen(Destination::Place place) const {
    const auto found = places_.find(place);
    // An unrouted place ends the program, so callers need no null check; table() and choice() do
    // return null.
    if (found == places_.end())
        qFatal("No panel serves the place %d.", static_cast<int>(place));
    return found->second;
}

Panel* UIManager::table(Games game, TableMode::Kind mode) const {
    const auto found = tables_.find({game, mode});
    return found == tables_.end() ? nullptr : found->second;
}

void UIManager::showTable(int game, TableMode::Kind mode) {
    if (Panel* found = table(static_cast<Games>(game), mode))
        found->show();
}

Panel* UIManager::choice(Games game) const {
    const auto found = choices_.find(game);
    return found == choices_.end() ? nullptr : found->second;
}

QVariantList UIManager::practiceTables() const {
    QVariantList entries;
    for (const rules::GameRow& row : rules::catalogue) {
        // A game gives up to two entries, practice before bots. One with both tags but only a bots
        // table gives a single entry.
        for (const auto& [mode, tag] :
             {std::pair(TableMode::Practice, row.practiceTag), std::pair(TableMode::Bots, row.botsTag)}) {
            const Panel* found = table(row.game, mode);
            if (tag.empty() || !found)
                continue;
            entries.append(QVariantMap{{"game", static_cast<int>(row.game)},
                                       {"mode", mode},
                                       {"name", found->objectName()},
                                       {"art", QString::fromUtf8(row.key)},
                                       {"title", QString::fromUtf8(row.title)},
                                       {"tag", QString::fromUtf8(tag)}});
        }
    }
    return entries;
}

void UIManager::start() {
    stack_ = {screen(Destination::Lobby)};
    stack_.back()->show();
    // The exchange empties the carried message as it is read, so it is shown once and not again by
    // the next scene.
    DisplayMessage(std::exchange(services_.carryover.message, {}));
    services_.sounds.lobbyMusic.play();

    connect(&services_.device, &Device::backPressed, this, [this] { screen(Destination::Exit)->popIn(); });
    connect(&services_.api, &ApiCalls::userBlocked, this, [this] { screen(Destination::Blocked)->popIn(); });
    // A table's last coin move can be answered after the lobby is back.
    connect(&services_.coins, &CoinClient::moved, this, [this] {
        if (!atTable_)
            refreshProfile();
    });
}

Panel* UIManager::panel(const QString& name) const {
    const auto found = std::ranges::find(panels_, name, &Panel::objectName);
    if (found == panels_.end())
        qFatal("There is no panel named %s.", qPrintable(name));
    return *found;
}

// Needs start() to have run, since it reads the back of the stack, which is empty until then.
void UIManager::PushPanel(Panel* panel) {
    stack_.back()->hide();
    stack_.push_back(panel);
    if (panel != stack_.front())
        services_.sounds.lobbyMusic.stop();
    panel->show();
    refreshProfile();
}

void UIManager::PopPanel() {
    if (stack_.size() < 2)
        return;
    Panel* top = stack_.back();
    stack_.pop_back();
    top->hide();
    stack_.back()->show();
    refreshProfile();
    // Panels are compared, not the stack's size, so the music depends on which screen is now on
    // top.
    if (stack_.back() == stack_.front())
        services_.sounds.lobbyMusic.play();
    else
        services_.sounds.lobbyMusic.stop();
}

bool UIManager::isLobbyInteractable() const {
    return std::ranges::none_of(panels_,
                                [](const Panel* panel) { return panel->isShown() && !panel->isScreen(); });
}

int UIManager::nextDepth(Panel::Layer layer) {
    constexpr int layerHeight = 1'000'000;
    // The counter is shared by the layers, so a later opening lies higher within its layer. A
    // pop-up opened third gets 1,000,003, still below an alert opened second at 2,000,002. The
    // order of layers holds for fewer than a million openings.
    return static_cast<int>(layer) * layerHeight + ++openings_;
}

void UIManager::makeWayFor(Panel& table) {
    // Set before the signal, so that a slot asking isAtTable() already gets true.
    atTable_ = true;
    emit tableOpened();
    for (Panel* other : panels_)
        if (other != &table && other->layer() != Panel::Layer::Alert)
            other->hide();
    services_.sounds.lobbyMusic.stop();
}

void UIManager::DisplayMessage(const QString& message) {
    if (!toast_.isEmpty() || message.isEmpty())
        return;
    // Some messages are the server's own words, of any length.
    constexpr qsizetype longestLine = 200;
    // The cut comes first, and simplified() can only shorten the text further, turning line breaks
    // into single spaces. The toast is therefore one line of at most 200 characters.
    setToast(message.left(longestLine).simplified());
    // Until this timer empties the toast, its text is what makes DisplayMessage() turn other
    // messages away.
    scope_.start(services_.clock.after(4, [this] { setToast({}); }));
}

void UIManager::setToast(const QString& message) {
    toast_ = message;
    emit toastChanged();
}

void UIManager::EXIT_exit() {
    logInfo("Quit");
    emit quitRequested();
}

void UIManager::refreshProfile() {
    if (services_.session.UserData())
        scope_.start(services_.api.FetchUserProfile());
}
