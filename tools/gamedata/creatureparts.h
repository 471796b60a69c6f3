/*
 * Declares the shared drawing helpers that paint a creature's features onto a QPainter, with the
 * palette they colour from.
 */
#pragma once

#include "creatures.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <numbers>

// The pieces every creature is built from: eyes, horns, ears, teeth, wings,
// tails, crowns, glows and the weapons in their hands.
namespace pel::gamedata::parts {

// Used for the angle arithmetic in the flame, mane, sun and hydra layouts.
inline constexpr double kPi = std::numbers::pi;

// A creature's palette. `line` is the outline colour that setFill and every double-stroked part
// use. `eye` also tints glows, auras and the staff orb.
struct Ink {
    QColor skin, belly, accent, eye, line;
};

// Outlines default to 2.5 px when no width is given.
void setFill(QPainter& p, const QColor& fill, const Ink& ink, double width = 2.5);
void eyesAt(QPainter& p, const Ink& ink, QPointF c, int count, double r, double spacing);
void horn(QPainter& p, const Ink& ink, QPointF base, double dir, double len, bool bull);
void ear(QPainter& p, const Ink& ink, QPointF base, double dir, bool pointed, double size);
void fangs(QPainter& p, QPointF mouth, double width, double len);
void tusks(QPainter& p, QPointF mouth, double width);
void crown(QPainter& p, QPointF base, double w, double h);
void flames(QPainter& p, QPointF c, double radius, int count);
void aura(QPainter& p, QPointF c, double r, const QColor& colour);
void batWing(QPainter& p, const Ink& ink, QPointF root, double dir, double span, bool feathers);
void insectWing(QPainter& p, QPointF root, double dir, double len);
void tailCurve(QPainter& p, const Ink& ink, QPointF from, QPointF ctrl, QPointF to, double width, bool spade);
void stinger(QPainter& p, const Ink& ink, QPointF from, double dir);
void weapon(QPainter& p, const Ink& ink, Held held, QPointF hand, QPointF offHand);

} // namespace pel::gamedata::parts
