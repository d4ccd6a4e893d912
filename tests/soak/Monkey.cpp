/*
 * Drives one player's app through its visible controls, with random input and faults on its
 * network. Each act first deals with the pages the app opened in the browser, then does one thing,
 * nearly always a touch on a control of the topmost panel. Touching, leaving a table and finding
 * the way back to the lobby all start from that same list of controls, and tell buttons apart by
 * the nearest object name. The list is gathered afresh each time, since a tap can change what is
 * on top.
 */
#include "Monkey.h"

#include "Damage.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

QPointF centre(const QQuickItem* item) {
    return item->mapToScene(item->boundingRect().center());
}

bool isField(const QQuickItem* item) {
    return item->inherits("QQuickTextInput");
}

// A tap area often has no name of its own, so the name of the closest named ancestor stands for
// it; the result is empty if there is none.
QString nearestName(const QQuickItem* item) {
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

} // namespace

// Replaces the whole setting, so passing {} brings the network back to normal. A caller with its
// own delaySeconds must set it after this call. The handlers keep a copy of the faults but point
// to this Monkey, which must outlive their use.
void Monkey::suffer(Faults faults) {
    MemoryNetwork& network = player_.network;
    network.offline = false;
    network.delaySeconds = [=, this] { return chance(faults.delayed) ? world_.random.real(0, 3) : 0; };
    // Damage is tried only on answers that were not dropped: with 0.01 and 0.02, about 1.98 in 100
    // are damaged.
    network.tamperAnswer = [=, this](const HttpRequest&, HttpResponse& answer) {
        if (chance(faults.dropped))
            answer = {};
        else if (chance(faults.damaged))
            answer.body = damaged(answer.body, world_.random);
    };
    network.tamperMessage = [=, this](const QUrl&, QByteArray& message) {
        if (chance(faults.messageDropped))
            message.clear();
        else if (chance(faults.messageDamaged))
            message = damaged(message, world_.random);
    };
}

void Monkey::noteBots() {
    playedBots = playedBots || player_.isShown("tpbot") || player_.isShown("rummybot");
}

void Monkey::act() {
    noteBots();
    useBrowser();
    // Each chance is drawn only if those before it failed, which leaves about 99 acts in 100 for a
    // touch.
    if (chance(0.001)) {
        player_.launch();
    } else if (chance(0.002)) {
        player_.network.cutChannels();
    } else if (chance(0.005)) {
        emit player_.device.pausedChanged(true);
        emit player_.device.pausedChanged(false);
    } else if (chance(0.002)) {
        emit player_.device.backPressed();
    } else {
        touchSomething();
    }
    // The tap that opens a bot table may be the player's last of a leg, and the table takes its first coin
    // while the leg winds down.
    noteBots();
}

std::vector<QQuickItem*> Monkey::controls() {
    const Panel* top = nullptr;
    for (QObject* object : player_.scene().ui.property("panels").value<QList<QObject*>>()) {
        const auto* panel = static_cast<Panel*>(object);
        if (panel->isShown() && (!top || panel->depth() > top->depth()))
            top = panel;
    }
    if (!top)
        return {};

    std::vector<QQuickItem*> items = player_.visibleItems();
    // Relies on a shown panel having a visible item of the same object name.
    const QQuickItem* host = *std::ranges::find(items, top->objectName(), &QQuickItem::objectName);
    // A screen covers nothing: the lobby and its billboard take taps side by side.
    std::erase_if(items, [&](QQuickItem* item) {
        const bool takesInput = isField(item) || item->inherits("QQuickMouseArea");
        return !takesInput || !item->isEnabled() || !(top->isScreen() || host->isAncestorOf(item));
    });
    return items;
}

void Monkey::touchSomething() {
    static const QStringList words = {"",           "0",        "-5",       "100", "500", "99999999999",
                                      "9876543210", "Player 2", "<b>hi</b>"};
    const auto areas = controls();
    if (areas.empty())
        return;
    QQuickItem* area = world_.random.pick(areas);
    if (isField(area)) {
        area->setProperty("text", world_.random.pick(words));
        return;
    }
    // Rounds would never finish if every button were as likely as the rest, and quitting ends the run.
    const QString name = nearestName(area);
    // The exit panel's accept is never tapped, while accept on other panels is.
    if ((name == "leave" && !chance(0.02)) || (name == "accept" && player_.isShown("exitPanel")))
        return;
    const QPointF point =
        area->mapToScene({world_.random.real(0, area->width()), world_.random.real(0, area->height())});
    // The drag may end on the area it began on. With the exit panel open there is no drag, and the
    // tap goes to cancel wherever the point was.
    if (chance(0.1) && !player_.isShown("exitPanel"))
        player_.drag(point, centre(world_.random.pick(areas)));
    else
        player_.tapAt(player_.isShown("exitPanel") ? player_.centreOf("exitPanel/cancel") : point);
}

void Monkey::useBrowser() {
    // The pattern contains a bracket followed by a quote, which would end a raw string without the
    // re delimiter.
    static const QRegularExpression form(R"re(action="([^"]+)")re");
    // The list is emptied before the pages are handled, so a page opened meanwhile waits for the
    // next act. Pages met while the server is down are dropped.
    for (const QString& url : std::exchange(player_.device.openedUrls, {})) {
        if (!world_.server)
            continue;
        QStringList actions;
        for (const auto& match : form.globalMatch(QString::fromUtf8(world_.open(url).body)))
            actions << QUrl(url).resolved(match.captured(1).replace("&amp;", "&")).toString();
        // Twice, as an impatient player would.
        for (int press = 0; press < 2 && !actions.isEmpty(); ++press)
            world_.open(world_.random.pick(actions), "POST");
        // Losing and regaining focus is how the app learns that the player is back from the
        // browser.
        emit player_.device.focusChanged(false);
        emit player_.device.focusChanged(true);
    }
}

void Monkey::visit(const QString& game) {
    for (const QString& name : {game + "Tile", QString("play0")})
        if (player_.find(name))
            player_.tap(name);
}

// Looks at the topmost panel only, so a table under a dialog with no leave button does not count.
bool Monkey::atTable() {
    return std::ranges::any_of(controls(),
                               [](const QQuickItem* area) { return nearestName(area) == "leave"; });
}

// True means that the button was tapped, not that the table has been left yet.
bool Monkey::leaveTable() {
    noteBots();
    for (QQuickItem* area : controls()) {
        if (nearestName(area) == "leave") {
            player_.tapAt(centre(area));
            return true;
        }
    }
    return false;
}

// Gives up after 60 tries of 0.5 s, about 30 s of virtual time. A try that finds no exit still
// waits, as one may appear.
bool Monkey::returnToLobby() {
    constexpr int mostTaps = 60;
    for (int tap = 0; tap < mostTaps; ++tap) {
        noteBots();
        if (player_.isShown("lobbyPanel") && player_.scene().ui.isLobbyInteractable())
            return true;
        std::vector<QQuickItem*> exits = controls();
        std::erase_if(exits, [](const QQuickItem* area) {
            return !QStringList{"close", "cancel", "leave", "back", "ok", "done"}.contains(nearestName(area));
        });
        // A random pick keeps one exit that leads nowhere from using up all the tries.
        if (!exits.empty())
            player_.tapAt(centre(world_.random.pick(exits)));
        world_.run(0.5);
    }
    return false;
}
