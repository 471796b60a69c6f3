#pragma once

#include <QColor>
#include <QPainter>

namespace pel::gamedata {

enum class Body { Quadruped, Biped, Bat, Insect, Toad, Ghost, Hydra, Dragon };
enum class Held { None, Sword, Club, Axe, Bow, Spear, Staff, Dagger, Pick };
enum class Scene { Cellar, Forest, Swamp, Crypt, Desert, Mountain, Lava, Void, Throne };

enum Feature : quint32 {
    Horns = 1u << 0,
    BullHorns = 1u << 1,
    EarsPointed = 1u << 2,
    EarsRound = 1u << 3,
    Fangs = 1u << 4,
    Tusks = 1u << 5,
    Tail = 1u << 6,
    Spikes = 1u << 7,
    Crown = 1u << 8,
    Cape = 1u << 9,
    Aura = 1u << 10,
    Bones = 1u << 11,
    Helmet = 1u << 12,
    Shield = 1u << 13,
    Snout = 1u << 14,
    Blocky = 1u << 15,
    Wings = 1u << 16,
    Stinger = 1u << 17,
    Stripes = 1u << 18,
    Spots = 1u << 19,
    Mane = 1u << 20,
    Cross = 1u << 21,
    Flames = 1u << 22,
    Robe = 1u << 23,
    Whiskers = 1u << 24,
    Hair = 1u << 25,
    Claws = 1u << 26,
    Hunch = 1u << 27,
    InsectWings = 1u << 28,
    Feathers = 1u << 29,
    Rivets = 1u << 30,
    Shell = 1u << 31,
};

// How one monster is painted: body plan, colours, features, weapon and the
// backdrop behind it.
struct Look {
    Body body;
    QRgb skin;
    QRgb belly;
    QRgb accent;
    QRgb eye;
    int eyes;
    quint32 f;
    Held held;
    Scene scene;
    int parts = 0; // legs of an insect, heads of a hydra
    double size = 1.0;
};

// The look of monster number 1 to 45.
const Look& lookFor(int number);

// Paints one figure around (0, 0), feet near y = 90, about 200 units wide.
void paintFigure(QPainter& p, const Look& look);

} // namespace pel::gamedata
