#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The screens and pop-ups that one part of the app opens in another, said by what they are for. The panel
/// that serves a place registers for it with the `UIManager`, so a caller needs neither its name nor its
/// class, and the lobby can ask for a wallet screen that a layer above it builds.
namespace Destination {
Q_NAMESPACE
QML_ELEMENT

enum Place {
    Lobby,
    Practice,
    Menu,
    Exit,
    Blocked,
    Settings,
    SignIn,
    SignUp,
    SignOut,
    Profile,
    Notifications,
    Notices,
    Mail,
    Leaderboard,
    Gifts,
    Refer,
    Share,
    AddCash,
    Withdraw,
    Vault,
    Safe,
    Shop,
    History,
    DailyBonus,
    LuckySpin,
    Vip,
};
Q_ENUM_NS(Place)

} // namespace Destination

/// How a table of a game is played: against members of a room, on the device alone with play money, or
/// against bots only.
namespace TableMode {
Q_NAMESPACE
QML_ELEMENT

enum Kind { Online, Practice, Bots };
Q_ENUM_NS(Kind)

} // namespace TableMode
