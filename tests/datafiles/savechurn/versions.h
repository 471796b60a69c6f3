#pragma once

// The two versions of each file that the save churn alternates between, for
// the churn itself and for the test that checks what a kill left behind.

#include "datafiles/handover.h"
#include "heroes/herorecord.h"

#include <QStringList>

namespace pel::churn {

inline const QStringList& heroFiles()
{
    static const QStringList files{QStringLiteral("hero1.boh"), QStringLiteral("hero2.boh")};
    return files;
}

// Version 1 differs from version 0 in length as well, so a torn file cannot
// pass for either.
inline HeroRecord hero(int file, int version)
{
    HeroRecord h;
    h.Imie = version ? QStringLiteral("Zbigniew Wielki z Pelmorii") : QStringLiteral("Kosiarz");
    h.HeroClass = QStringLiteral("Złota rączka");
    h.Points = qint16(version ? 12345 : 3);
    h.Lives = qint16(1 + file);
    for (int i = 0; i < 45; ++i)
        h.Kills[i] = qint16(version * (i + 100));
    return h;
}

inline void saveAll(int version)
{
    for (int f = 0; f < heroFiles().size(); ++f)
        Player_Save(heroFiles()[f], hero(f, version));
    GraCfg gra;
    gra.PlayerCount = qint16(version ? 4 : 1);
    gra.HeroFiles = QStringList{QStringLiteral("hero1.boh"), QStringLiteral("hero2.boh"), QStringLiteral("hero3.boh"),
                                QStringLiteral("hero4.boh")}
                        .mid(0, gra.PlayerCount);
    gra.save();
    SklepCfg sklep;
    sklep.HeroFile = version ? QStringLiteral("hero2.boh") : QStringLiteral("hero1.boh");
    sklep.ShopMode = qint16(version ? 4 : 1);
    sklep.save();
}

} // namespace pel::churn
