#pragma once

namespace pel {

class QtWindowManager;

// Everything main() does before the event loop: the font substitutions, the
// program's icon, every window, then the invisible start-up window whose load
// puts the title and the roster up. The benchmarks start the game through
// this very function, so they time what the players wait for.
void startProgram(QtWindowManager& windows);

// The application-wide part of startProgram (names, fonts, pictures, caches,
// icon), for tools that start the windows themselves, game after game.
void prepareApplication();

// Makes the pictures painted at build time available to the windows (part
// of prepareApplication; tests that build windows themselves call it).
void loadRenderedPictures();

} // namespace pel
