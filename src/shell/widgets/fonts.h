#pragma once

namespace pel {

// The windows name the fonts they were designed with; these map them to the
// free fonts the game installs, which carry every Polish letter.
void installFontSubstitutions();

} // namespace pel
