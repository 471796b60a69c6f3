#pragma once

#include <QLatin1String>

// The name of every window: its objectName, the key the window manager and
// the registry know it by, and the word the resume record (wznow.cfg) writes
// for the window in play. It lives this low because that record is read and
// written here; everything above takes the names from this one place, so a
// new window is a line here and a typo is a compile error.
namespace pel::windows {

inline constexpr QLatin1String Starter{"Starter"};
inline constexpr QLatin1String Pelmorian{"Pelmorian"};
inline constexpr QLatin1String Main{"Main"};
inline constexpr QLatin1String CTmhero{"CTmhero"};
inline constexpr QLatin1String FHero{"FHero"};
inline constexpr QLatin1String CTsklep{"CTsklep"};
inline constexpr QLatin1String Prefight{"Prefight"};
inline constexpr QLatin1String Fight{"Fight"};
inline constexpr QLatin1String Wznow{"Wznow"};
inline constexpr QLatin1String KoniecGry{"KoniecGry"};

} // namespace pel::windows
