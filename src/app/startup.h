#pragma once

namespace pel {

class QtWindowManager;

// Everything main() does before the event loop: the font substitutions, the
// program's icon, the play folder settled (settlePlayFolder), every window,
// then the invisible start-up window whose load puts the title and the
// roster up. The benchmarks start the game through this very function, so
// they time what the players wait for. main() calls it only once this copy
// holds the play folder's lock and the folder holds the data set.
void startProgram(QtWindowManager& windows);

// Makes the working directory whole again after a run that was killed,
// before any window reads a game file: what that run left half done is put
// right, then its left-over temporary files go. Only the copy of the game
// that holds the folder's lock may do this: another copy's temporary files
// are its step under way. Part of startProgram; tools that start the windows
// themselves call it before each start.
void settlePlayFolder();

// The application-wide part of startProgram (names, fonts, pictures, caches,
// icon), for tools that start the windows themselves, game after game.
void prepareApplication();

// Makes the pictures painted at build time available to the windows (part
// of prepareApplication; tests that build windows themselves call it).
void loadRenderedPictures();

} // namespace pel
