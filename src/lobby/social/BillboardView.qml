import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Item {
    id: view

    required property Billboard controller

    WinnerTicker { x: 40; y: 566; width: 550; height: 100; billboard: view.controller }
    BannerCarousel { x: 40; y: 176; width: 550; height: 370; banners: view.controller.banners }
}
