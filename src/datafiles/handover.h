#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pel {

class TextFileReader;

// makehro.cfg: roster to hero creation. StartPoints goes out as typed text
// and comes back as a number.
struct MakehroCfg {
    QString HeroFile;
    QString StartPointsText; // as written by the roster
    qint16 StartPoints = 0;  // as read by the creation window

    static constexpr auto FileName = "makehro.cfg";
    QByteArray bytes() const; // the file as save() writes it; throws DataError
    void save() const;
    static MakehroCfg load();
};

// gra.cfg: the heroes in play, in turn order. Both ways the count must lie
// in 1 to 4, and saving needs as many names as the count says.
struct GraCfg {
    qint16 PlayerCount = 0;
    QStringList HeroFiles;

    static constexpr auto FileName = "gra.cfg";
    QByteArray bytes() const; // the file as save() writes it; throws DataError
    void save() const;
    static GraCfg load();
    // Reads the file as load() would, from bytes about to be written.
    static GraCfg fromBytes(const QByteArray& bytes);

private:
    static GraCfg read(TextFileReader& r);
};

// sklep.cfg: who visits the shop next and what it offers (1 to 4). Any
// 16-bit mode is taken: the shop offers everything for one outside 1 to 4.
struct SklepCfg {
    QString HeroFile;
    qint16 ShopMode = 1;

    static constexpr auto FileName = "sklep.cfg";
    QByteArray bytes() const; // the file as save() writes it; throws DataError
    void save() const;
    static SklepCfg load();
};

} // namespace pel
