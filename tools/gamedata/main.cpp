// pel_gamedata: writes the game's data set into the folder named on the
// command line: bron.cfg, monsters.cfg, the monster pictures and every sound
// the fight and the pre-fight play. The build runs it, so the repository
// holds the recipe and never the binary files. Why the numbers are what they
// are is told at the top of catalogue.cpp.

#include "catalogue.h"
#include "pictures.h"
#include "sounds.h"

#include "datafiles/dataerror.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

using namespace pel;
using namespace pel::gamedata;

// A name as the catalogues write it ("potwory\01.bmp") made into a path below
// the target folder.
QString target(const QDir& root, QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return root.filePath(name);
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

void generate(const QDir& root)
{
    write(root.filePath(QLatin1String(WeaponCatalogue::FileName)), weaponCatalogueBytes());
    write(root.filePath(QLatin1String(MonsterCatalogue::FileName)), monsterCatalogueBytes());

    const QVector<MonsterRecord>& all = monsters();
    for (int i = 0; i < all.size(); ++i) {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        if (!monsterPicture(i + 1, all[i].GroupSize).save(&buffer, "BMP"))
            throw std::runtime_error("cannot encode picture " + all[i].Picture.toStdString());
        write(target(root, all[i].Picture), bmp);
    }

    QStringList weaponSounds;
    for (const auto* list : {&meleeWeapons(), &rangedWeapons()})
        for (const WeaponRecord& w : *list)
            weaponSounds << QString(w.SoundFile).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const SoundFile& s : makeSounds(weaponSounds))
        write(target(root, s.path), s.wav);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pel_gamedata <target folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(root.path())) {
        std::fprintf(stderr, "pel_gamedata: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        generate(root);
    } catch (const DataError& e) {
        std::fprintf(stderr, "pel_gamedata: %s\n", qUtf8Printable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pel_gamedata: %s\n", e.what());
        return 1;
    }
    return 0;
}
