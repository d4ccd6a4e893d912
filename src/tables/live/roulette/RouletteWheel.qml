pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Tables

// The wheel, drawn from a `wheelRotation`. The ball rides on the rotor, so however the rotor turns, the ball's
// run ends in the pocket that the controller named.
Item {
    id: wheel

    required property WheelRotation motion
    // How much of the ball's run is over, from 0 to 1; below 0 until the first spin.
    property real run: -1
    // Whether the wheel is drawn at full size. At rest, scaled by `restingScale`, it is drawn from smaller
    // pictures, which spares their memory.
    property bool detailed: true
    property real restingScale: 1

    // Distances from the centre, as shares of the wheel's width.
    readonly property real trackRadius: 0.425
    readonly property real pocketRadius: 0.269

    // The ball keeps to the track, then drops and bounces lower and lower until it lies still.
    function heightAt(run) {
        const fall = Math.max(0, (run - 0.55) / 0.45)
        return Math.pow(1 - fall, 1.6) * Math.abs(Math.cos(3.5 * Math.PI * fall * fall))
    }

    width: 760
    height: width

    // The large picture is drawn off the main thread when it is wanted; the small one stands in until then.
    component WheelArt: Item {
        id: art

        property string name

        width: wheel.width
        height: width

        Art {
            anchors.centerIn: parent
            width: parent.width * wheel.restingScale
            height: width
            scale: 1 / wheel.restingScale
            visible: large.status !== Image.Ready
            name: art.name
        }
        Art { id: large; anchors.fill: parent; name: wheel.detailed ? art.name : ""; asynchronous: true; mipmap: true }
    }

    RoundedBox { x: -8; y: 10; width: parent.width + 16; height: width; radius: width / 2; color: "#60000000" }
    WheelArt { name: "roulette/bowl" }
    WheelArt {
        objectName: "rotor"
        name: "roulette/rotor"
        rotation: -wheel.motion.angle

        Item {
            anchors.centerIn: parent
            visible: wheel.run >= 0
            rotation: -wheel.motion.ballAngle - 5 * 360 * Math.pow(1 - wheel.run, 2.2)

            Art {
                objectName: "ball"
                x: -width / 2
                y: -height / 2 - wheel.width * (wheel.pocketRadius + (wheel.trackRadius - wheel.pocketRadius) * wheel.heightAt(wheel.run))
                width: Math.round(wheel.width * 0.042)
                height: width
                name: "roulette/ball"
                mipmap: true
            }
        }
    }

    NumberAnimation { id: ballRun; target: wheel; property: "run"; from: 0; to: 1; duration: 3600 }
    Connections {
        target: wheel.motion
        function onSpun() { ballRun.restart() }
    }
}
