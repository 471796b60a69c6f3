#include "fuzztargets.h"

#include "catalogues/weapons.h"
#include "combat/fightcfg.h"
#include "combat/wavformat.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/progress.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"
#include "datafiles/wznowcfg.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "shell/formmodel.h"
#include "shell/pictureheader.h"
#include "shell/progressfile.h"
#include "datafiles/windownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace pel::fuzz {
namespace {

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("fuzz: cannot write %s in %s", qPrintable(name), qPrintable(QDir::currentPath()));
}

// A refusal is the reader's right, as long as it names the file; anything
// else thrown is a fault.
QString guarded(const QString& file, const std::function<QString()>& body)
{
    try {
        return body();
    } catch (const DataError& e) {
        if (!e.message().contains(file))
            return QStringLiteral("the message does not name %1: %2").arg(file, e.message());
        return QString();
    } catch (const std::exception& e) {
        return QStringLiteral("unexpected exception: %1").arg(QString::fromLocal8Bit(e.what()));
    }
}

// A name taken from a data file must lead into the working directory.
QString outside(const QString& what, const QString& name)
{
    if (name.isEmpty())
        return QString();
    const QString path = WorkDir::resolve(name);
    if (path.isEmpty())
        return QStringLiteral("%1 \"%2\" was accepted but does not resolve").arg(what, name);
    const QString root = QDir::currentPath() + QLatin1Char('/');
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(root) || clean.size() == root.size())
        return QStringLiteral("%1 \"%2\" resolves to %3, outside the working directory").arg(what, name, clean);
    return QString();
}

// Whether a text can be carried by a line of its own by the quoting writer
// (TextFileWriter::text), judged without it: no line end, every character
// in code page 1250, and no double quote in a text that must be quoted (one
// with a comma, or a blank or a double quote in front).
bool carriable(const QString& text)
{
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    const bool quoted = text.contains(QLatin1Char(',')) || text.startsWith(QLatin1Char(' '))
        || text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('"'));
    if (quoted && text.contains(QLatin1Char('"')))
        return false;
    QStringEncoder cp1250("windows-1250", QStringConverter::Flag::Stateless);
    const QByteArray encoded = cp1250(text);
    return !cp1250.hasError();
}

bool allCarriable(const QStringList& texts)
{
    return std::all_of(texts.cbegin(), texts.cend(), [](const QString& t) { return carriable(t); });
}

// Whether a text can be written exactly, with no quotes (exactText): one
// that can be carried and needs no quotes.
bool exactlyCarriable(const QString& text)
{
    return carriable(text) && !text.contains(QLatin1Char(',')) && !text.startsWith(QLatin1Char(' '))
        && !text.startsWith(QLatin1Char('\t')) && !text.startsWith(QLatin1Char('"'));
}

// A hand-over file written again from what was read of it: when every text
// can be carried, the save must succeed and `same` must find the file read
// back unchanged; otherwise the save must be refused with a message naming
// the file, and the file on disk must be left as it was.
QString roundTrip(const QString& file, const QStringList& texts, const std::function<void()>& save,
                  const std::function<bool()>& same)
{
    QFile before(file);
    const QByteArray old = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    before.close();
    const bool expected = allCarriable(texts);
    try {
        save();
    } catch (const DataError& e) {
        if (expected)
            return QStringLiteral("%1 was refused, though every text can be carried: %2").arg(file, e.message());
        if (!e.message().contains(file))
            return QStringLiteral("the message does not name %1: %2").arg(file, e.message());
        QFile after(file);
        if (!after.open(QIODevice::ReadOnly) || after.readAll() != old)
            return QStringLiteral("a refused save changed %1").arg(file);
        return QString();
    }
    if (!expected)
        return QStringLiteral("%1 was written with a text that cannot come back: [%2]")
            .arg(file, texts.join(QLatin1Char('|')));
    // A file the writer made must read again: a refusal now is no right of
    // the reader's, but a fault of the writer's.
    try {
        if (!same())
            return QStringLiteral("%1 changed on writing and reading again").arg(file);
    } catch (const DataError& e) {
        return QStringLiteral("%1 as written cannot be read again: %2").arg(file, e.message());
    }
    return QString();
}

QString join(const QStringList& problems)
{
    QStringList found;
    for (const QString& p : problems) {
        if (!p.isEmpty())
            found << p;
    }
    return found.join(QStringLiteral("; "));
}

// The codec itself: the first byte says how many values to read, the next
// ones of which kind, the rest is the file. Both ways into the reader (file
// name and bytes) must read the same, the line numbers only go forward, and
// every text read that may be written exactly comes back as it was.
QString textFile(const QByteArray& input)
{
    const int ops = input.isEmpty() ? 0 : quint8(input[0]) % 24;
    const QByteArray script = input.mid(1, ops);
    const QByteArray content = input.mid(1 + ops);
    const QString name = QStringLiteral("dane.cfg");
    writeFile(name, content);

    QStringList problems;
    QStringList texts;
    auto transcript = [&](TextFileReader& r, bool collect) {
        QStringList out;
        int lastLine = 0;
        try {
            for (const char op : script) {
                switch (quint8(op) % 5) {
                case 0: {
                    const QString t = r.readText();
                    out << QStringLiteral("T:") + t;
                    if (collect)
                        texts << t;
                    break;
                }
                case 1:
                    out << QStringLiteral("N:%1").arg(r.readNumber());
                    break;
                case 2:
                    out << QStringLiteral("R:%1").arg(r.readReal(), 0, 'g', 17);
                    break;
                case 3:
                    out << QStringLiteral("F:%1").arg(r.readFlag());
                    break;
                default: {
                    const DiceSpec d = r.readDice();
                    out << QStringLiteral("D:%1 %2 %3 %4").arg(d.Low).arg(d.High).arg(d.Count).arg(d.Bonus);
                }
                }
                if (r.lastLine() < lastLine || r.lastLine() < 1)
                    problems << QStringLiteral("line number went from %1 to %2").arg(lastLine).arg(r.lastLine());
                lastLine = r.lastLine();
            }
        } catch (const DataError& e) {
            out << QStringLiteral("E:") + e.message();
            if (!e.message().contains(name))
                problems << QStringLiteral("the message does not name the file: ") + e.message();
        }
        return out;
    };
    try {
        TextFileReader fromFile(name);
        TextFileReader fromBytes(name, content);
        const QStringList a = transcript(fromFile, true);
        const QStringList b = transcript(fromBytes, false);
        if (a != b)
            problems << QStringLiteral("file and bytes read differently: [%1] vs [%2]")
                            .arg(a.join(QLatin1Char('|')), b.join(QLatin1Char('|')));
    } catch (const DataError& e) {
        // Only a file the game cannot open at all (too large, say) is refused
        // before a value is read.
        if (!e.message().contains(name))
            problems << QStringLiteral("the message does not name the file: ") + e.message();
        return join(problems);
    }
    // Every text read goes out again both ways: exactly (where it can) and
    // quoted where needed, which must carry it unless it cannot be held at
    // all; each time between two other values, as in a real file.
    for (const QString& t : std::as_const(texts)) {
        for (const bool quoting : {false, true}) {
            if (quoting ? !carriable(t) : !exactlyCarriable(t))
                continue;
            TextFileWriter w;
            w.number(7);
            quoting ? w.text(t) : w.exactText(t);
            w.text(QStringLiteral("dalej, potem"));
            try {
                TextFileReader r(name, w.bytes(name));
                const qint16 before = r.readNumber();
                const QString back = r.readText();
                const QString next = r.readText();
                if (before != 7 || back != t || next != QLatin1String("dalej, potem"))
                    problems << QStringLiteral("7, \"%1\", \"dalej, potem\" came back as %2, \"%3\", \"%4\" (%5)")
                                    .arg(t)
                                    .arg(before)
                                    .arg(back, next, quoting ? QStringLiteral("quoting") : QStringLiteral("exact"));
            } catch (const DataError& e) {
                problems << QStringLiteral("text \"%1\" was refused: %2").arg(t, e.message());
            }
        }
    }
    return join(problems);
}

// The writer's side of the codec: the input as UTF-16 code units, split into
// texts at U+0001, written once exactly and once quoted where needed. A file
// the writer accepts reads back text for text; a refusal names a line that
// cannot be written.
QString writeAndRead(const QStringList& texts, bool quoting)
{
    const QString name = QStringLiteral("zapis.cfg");
    const QString how = quoting ? QStringLiteral("quoting: ") : QStringLiteral("exact: ");
    QList<int> bad; // 1-based lines that cannot come back as written
    for (int i = 0; i < texts.size(); ++i) {
        if (quoting ? !carriable(texts[i]) : !exactlyCarriable(texts[i]))
            bad << i + 1;
    }
    TextFileWriter w;
    for (const QString& t : texts)
        quoting ? w.text(t) : w.exactText(t);
    QByteArray bytes;
    try {
        bytes = w.bytes(name);
    } catch (const DataError& e) {
        if (bad.isEmpty())
            return how + QStringLiteral("refused a file of texts it can carry: ") + e.message();
        // Read by hand: a regular expression gives up on a text holding half
        // a surrogate pair, and the message quotes the bad text.
        const QString& message = e.message();
        const qsizetype at = message.indexOf(QLatin1String("wiersz ")) + 7;
        const qsizetype colon = message.indexOf(QLatin1Char(':'), at);
        if (at < 7 || colon < 0 || !bad.contains(message.mid(at, colon - at).toInt()))
            return how
                + QStringLiteral("the message names no bad line (%1 is bad): %2").arg(bad.first()).arg(e.message());
        return QString();
    }
    if (!bad.isEmpty())
        return how + QStringLiteral("accepted line %1, which cannot come back as written").arg(bad.first());
    if (bytes.count("\r\n") != texts.size())
        return how + QStringLiteral("%1 texts made %2 lines").arg(texts.size()).arg(bytes.count("\r\n"));
    TextFileReader r(name, bytes);
    for (const QString& t : texts) {
        const QString back = r.readText();
        if (back != t)
            return how + QStringLiteral("text \"%1\" came back as \"%2\"").arg(t, back);
    }
    return QString();
}

QString textWriter(const QByteArray& input)
{
    const QString all(reinterpret_cast<const QChar*>(input.constData()), input.size() / 2);
    const QStringList texts = all.split(QChar(1));
    return join({writeAndRead(texts, false), writeAndRead(texts, true)});
}

// Every text a hero file was read with can be written back exactly (the
// reader refuses the others), unless code page 1250 cannot hold it: then
// the writer must refuse, naming the file it was to write.
QString heroFile(const QByteArray& input)
{
    const QString name = QStringLiteral("hero1.boh");
    const QString copy = QStringLiteral("hero2.boh");
    writeFile(name, input);
    return guarded(name, [&] {
        const HeroRecord hero = Player_Load(name);
        const QStringList texts{hero.Imie, hero.HeroClass, hero.LastSpell, hero.LastItem, hero.LastWeapon};
        const bool expected =
            std::all_of(texts.cbegin(), texts.cend(), [](const QString& t) { return exactlyCarriable(t); });
        QByteArray bytes;
        try {
            bytes = heroFileBytes(hero, copy);
        } catch (const DataError& e) {
            if (expected)
                return QStringLiteral("a hero of carriable texts was refused: ") + e.message();
            if (!e.message().contains(copy))
                return QStringLiteral("the message does not name %1: %2").arg(copy, e.message());
            return QString();
        }
        if (!expected)
            return QStringLiteral("a hero file was written with a text that cannot come back: [%1]")
                .arg(texts.join(QLatin1Char('|')));
        if (bytes.count("\r\n") != kHeroFileLines || !bytes.endsWith("\r\n"))
            return QStringLiteral("a written hero file has %1 line ends").arg(bytes.count("\r\n"));
        writeFile(copy, bytes);
        try {
            if (!(Player_Load(copy) == hero))
                return QStringLiteral("the hero changed on writing and reading again");
        } catch (const DataError& e) {
            return QStringLiteral("a written hero file cannot be read again: ") + e.message();
        }
        return QString();
    });
}

QString weapons(const QByteArray& input, WeaponReader reader)
{
    const QString name = QLatin1String(WeaponCatalogue::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const WeaponCatalogue c = readWeapons(reader);
        const int capacity = weaponCapacity(reader);
        QStringList problems;
        if (c.WeaponsWW.size() != capacity || c.WeaponsSS.size() != capacity)
            problems << QStringLiteral("lists of %1 and %2 entries").arg(c.WeaponsWW.size()).arg(c.WeaponsSS.size());
        if (c.readWW < 0 || c.readWW > capacity || c.readSS < 0 || c.readSS > capacity)
            problems << QStringLiteral("%1 and %2 entries read").arg(c.readWW).arg(c.readSS);
        for (int i = 0; i < c.readWW && i < c.WeaponsWW.size(); ++i)
            problems << outside(QStringLiteral("sound"), c.WeaponsWW[i].SoundFile);
        for (int i = 0; i < c.readSS && i < c.WeaponsSS.size(); ++i)
            problems << outside(QStringLiteral("sound"), c.WeaponsSS[i].SoundFile);
        return join(problems);
    });
}

QString monsters(const QByteArray& input, int capacity)
{
    const QString name = QLatin1String(MonsterCatalogue::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const MonsterCatalogue c = readMonsters(name, capacity);
        QStringList problems;
        if (c.Monsters.size() != capacity)
            problems << QStringLiteral("a table of %1 places").arg(c.Monsters.size());
        if (c.MonsterCount > capacity)
            problems << QStringLiteral("%1 monsters in %2 places").arg(c.MonsterCount).arg(capacity);
        for (int i = 0; i < c.MonsterCount && i < c.Monsters.size(); ++i) {
            const MonsterRecord& m = c.Monsters[i];
            if (m.GroupSize < 1 || m.GroupSize > 26)
                problems << QStringLiteral("group of %1").arg(m.GroupSize);
            problems << outside(QStringLiteral("picture"), m.Picture);
        }
        // The catalogue as the data set's generator writes it.
        if (c.MonsterCount >= 0 && c.MonsterCount <= capacity) {
            const QString copy = QStringLiteral("monsters2.cfg");
            QStringList texts;
            TextFileWriter w;
            w.number(c.MonsterCount);
            for (int i = 0; i < c.MonsterCount; ++i) {
                writeMonster(w, c.Monsters[i]);
                texts << c.Monsters[i].Name << c.Monsters[i].Picture;
            }
            problems << roundTrip(
                copy, texts, [&] { w.commit(copy, WorkDir::Keep::ForThisRun); },
                [&] {
                    const MonsterCatalogue back = readMonsters(copy, capacity);
                    return back.MonsterCount == c.MonsterCount && back.Monsters == c.Monsters;
                });
        }
        return join(problems);
    });
}

QString fightCfg(const QByteArray& input)
{
    const QString name = QLatin1String(FightCfg::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const FightCfg cfg = readFightCfg();
        QStringList problems;
        if (cfg.MonsterIndex < 0 || cfg.MonsterIndex > 44)
            problems << QStringLiteral("monster number %1").arg(cfg.MonsterIndex);
        if (cfg.Monster.GroupSize < 1 || cfg.Monster.GroupSize > 26)
            problems << QStringLiteral("group of %1").arg(cfg.Monster.GroupSize);
        problems << outside(QStringLiteral("hero file"), cfg.HeroFile)
                 << outside(QStringLiteral("picture"), cfg.Monster.Picture);
        if (problems.join(QString()).isEmpty())
            problems << roundTrip(
                name, {cfg.HeroFile, cfg.Monster.Name, cfg.Monster.Picture}, [&] { saveFightCfg(cfg); },
                [&] { return readFightCfg() == cfg; });
        return join(problems);
    });
}

QString graCfg(const QByteArray& input)
{
    const QString name = QLatin1String(GraCfg::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const GraCfg cfg = GraCfg::load();
        QStringList problems;
        if (cfg.PlayerCount > 4)
            problems << QStringLiteral("%1 players").arg(cfg.PlayerCount);
        if (cfg.HeroFiles.size() != qMax(0, int(cfg.PlayerCount)))
            problems << QStringLiteral("%1 players, %2 hero files").arg(cfg.PlayerCount).arg(cfg.HeroFiles.size());
        for (const QString& f : cfg.HeroFiles)
            problems << outside(QStringLiteral("hero file"), f);
        if (problems.join(QString()).isEmpty())
            problems << roundTrip(name, cfg.HeroFiles, [&] { cfg.save(); }, [&] {
                const GraCfg back = GraCfg::load();
                return back.PlayerCount == cfg.PlayerCount && back.HeroFiles == cfg.HeroFiles;
            });
        return join(problems);
    });
}

QString makehroCfg(const QByteArray& input)
{
    const QString name = QLatin1String(MakehroCfg::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const MakehroCfg cfg = MakehroCfg::load();
        QString problem = outside(QStringLiteral("hero file"), cfg.HeroFile);
        if (problem.isEmpty())
            problem = roundTrip(name, {cfg.HeroFile}, [&] { cfg.save(); }, [&] {
                const MakehroCfg back = MakehroCfg::load();
                return back.HeroFile == cfg.HeroFile && back.StartPoints == cfg.StartPoints;
            });
        return problem;
    });
}

QString sklepCfg(const QByteArray& input)
{
    const QString name = QLatin1String(SklepCfg::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const SklepCfg cfg = SklepCfg::load();
        QString problem = outside(QStringLiteral("hero file"), cfg.HeroFile);
        if (problem.isEmpty())
            problem = roundTrip(name, {cfg.HeroFile}, [&] { cfg.save(); }, [&] {
                const SklepCfg back = SklepCfg::load();
                return back.HeroFile == cfg.HeroFile && back.ShopMode == cfg.ShopMode;
            });
        return problem;
    });
}

QString prefCfg(const QByteArray& input)
{
    const QString name = QLatin1String(PrefCfg::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const PrefCfg cfg = PrefCfg::load();
        QString problem = join({outside(QStringLiteral("hero file"), cfg.HeroFile),
                                outside(QStringLiteral("monster file"), cfg.MonsterFile)});
        if (problem.isEmpty())
            problem = roundTrip(name, {cfg.HeroFile, cfg.MonsterFile}, [&] { cfg.save(); },
                                [&] { return PrefCfg::load() == cfg; });
        return problem;
    });
}

// The record of an interrupted game: only a window that can be taken up
// again, one to four heroes, every file inside the folder.
QString wznowCfg(const QByteArray& input)
{
    const QString name = QLatin1String(WznowCfg::FileName);
    writeFile(name, input);
    return guarded(name, [&] {
        const WznowCfg cfg = WznowCfg::load();
        QStringList problems;
        if (!WznowCfg::isResumable(cfg.Window))
            problems << QStringLiteral("the window \"%1\" was taken").arg(cfg.Window);
        if (cfg.StartingHeroes.isEmpty() || cfg.StartingHeroes.size() > 4)
            problems << QStringLiteral("%1 heroes").arg(cfg.StartingHeroes.size());
        for (const QString& f : cfg.StartingHeroes)
            problems << outside(QStringLiteral("hero file"), f);
        if (join(problems).isEmpty())
            problems << roundTrip(name, cfg.StartingHeroes, [&] { cfg.save(); },
                                  [&] { return WznowCfg::load() == cfg; });
        return join(problems);
    });
}

// The journal of a step a killed program left: completing it moves only the
// folder's own waiting files into their places and removes only files of
// the folder itself; whatever it holds, it goes, and the folder's other
// files stay. A waiting file and a file outside stand by for it to misuse.
QString journal(const QByteArray& input)
{
    const QString name = QLatin1String(WorkDir::kJournalName);
    QDir here;
    here.mkpath(QStringLiteral("inner"));
    writeFile(QStringLiteral("gra.cfg"), "gra");
    writeFile(QStringLiteral("gra.cfg.pelmorian-tmp-AbCd12"), "new gra");
    writeFile(QStringLiteral("inner/keep.cfg"), "keep");
    writeFile(name, input);
    const QString why = WorkDir::recoverInterruptedStep();
    QStringList problems;
    if (QFileInfo::exists(name))
        problems << QStringLiteral("the journal stayed");
    QFile keep(QStringLiteral("inner/keep.cfg"));
    if (!keep.open(QIODevice::ReadOnly) || keep.readAll() != "keep")
        problems << QStringLiteral("a file in a folder was touched");
    QFile gra(QStringLiteral("gra.cfg"));
    const QByteArray now = gra.open(QIODevice::ReadOnly) ? gra.readAll() : QByteArray();
    if (gra.exists() && now != "gra" && now != "new gra")
        problems << QStringLiteral("gra.cfg holds something else: ") + QString::fromLatin1(now.left(40));
    if (!why.isEmpty() && !why.contains(name) && !why.contains(QLatin1String("Nazwa pliku")))
        problems << QStringLiteral("the message names neither the journal nor a name: ") + why;
    QFile::remove(QStringLiteral("gra.cfg.pelmorian-tmp-AbCd12"));
    return join(problems);
}

// A window's saved progress: read whole or refused whole. The controls go
// into a window only when every one is well formed, and then exactly as
// the file has them.
QString progress(const QByteArray& input)
{
    const QString name = QLatin1String(Progress::FightFile);
    writeFile(name, input);
    return guarded(name, [&] {
        const std::optional<ProgressFile> p = ProgressFile::load(name);
        if (!p)
            return QStringLiteral("a file that is there was taken for none");
        FormModel model(pel::windows::Fight);
        model.ctl(QStringLiteral("Atak")).text = QStringLiteral("Atakuj !");
        const QMap<QString, Control> before = model.controls();
        try {
            p->restoreControls(model);
        } catch (const DataError&) {
            if (model.controls().size() != before.size() || model.at(QStringLiteral("Atak")).text != QStringLiteral("Atakuj !"))
                return QStringLiteral("refused controls changed the window");
            throw;
        }
        // What was restored saves as it came.
        FormModel again(pel::windows::Fight);
        again.restoreControls(model.controlsState());
        if (again.controlsState() != model.controlsState())
            return QStringLiteral("the controls do not read back as they were saved");
        for (const Control& c : model.controls()) {
            if (c.currentRow < -1 || c.currentRow >= c.items.size())
                return QStringLiteral("a list's pick lies outside it");
        }
        p->number(QStringLiteral("TargetIndex"));
        p->numbers<26>(QStringLiteral("MonHP"));
        p->bytes(QStringLiteral("Hero"));
        return QString();
    });
}

// The header of a sound file; the input is the whole file. The header is
// read from a copy of exactly its size, so the sanitizers see any read past
// it: once with the file's own size, once as if the file ran on far beyond
// what was read. Whatever is accepted must lie inside the file in whole
// frames, and the file on disk must read the same.
QString wavHeader(const QByteArray& input)
{
    const qsizetype n = qMin(input.size(), kWavHeaderWindow);
    const std::unique_ptr<char[]> exact(new char[std::size_t(n)]);
    if (n > 0)
        std::memcpy(exact.get(), input.constData(), std::size_t(n));
    const QByteArrayView head(exact.get(), n);

    QStringList problems;
    auto check = [&](const std::optional<WavFormat>& f, qint64 fileSize) {
        if (!f)
            return;
        const QString what = QStringLiteral("in a file of %1 bytes, data at %2 of %3 bytes, %4 channels at %5 Hz: ")
                                 .arg(fileSize)
                                 .arg(f->dataOffset)
                                 .arg(f->dataBytes)
                                 .arg(f->channels)
                                 .arg(f->rate);
        if (f->channels < 1 || f->channels > kWavMaxChannels || f->rate < kWavMinRate || f->rate > kWavMaxRate)
            problems << what + QStringLiteral("a format that cannot be played");
        if (f->dataOffset < 20 || f->dataOffset > head.size() || head.sliced(f->dataOffset - 8, 4) != "data")
            problems << what + QStringLiteral("no data chunk header before the frames");
        if (f->dataBytes <= 0 || f->dataBytes % f->bytesPerFrame() != 0 || f->dataOffset + f->dataBytes > fileSize)
            problems << what + QStringLiteral("not whole frames inside the file");
    };
    const std::optional<WavFormat> own = parseWavHeader(head, input.size());
    check(own, input.size());
    const qint64 longer = input.size() + (qint64(1) << 40);
    const std::optional<WavFormat> ranOn = parseWavHeader(head, longer);
    check(ranOn, longer);
    if (own && (!ranOn || ranOn->dataOffset != own->dataOffset || ranOn->dataBytes < own->dataBytes))
        problems << QStringLiteral("a longer file gives less sound");

    const QString name = QStringLiteral("dzwiek.wav");
    writeFile(name, input);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open %1").arg(name);
    if (readWavFormat(file) != own)
        problems << QStringLiteral("the file reads differently from its bytes");
    return join(problems);
}

// The check of a monster picture's header against its bytes, made before
// Qt's BMP reader sees them; the input is the whole file, read from a copy
// of exactly its size so the sanitizers see any read past it. More bytes
// after a file never take away a pixel it held.
QString pictureHeader(const QByteArray& input)
{
    const std::unique_ptr<char[]> exact(new char[std::size_t(qMax<qsizetype>(input.size(), 1))]);
    if (!input.isEmpty())
        std::memcpy(exact.get(), input.constData(), std::size_t(input.size()));
    const bool whole = holdsAllItsPixels(QByteArrayView(exact.get(), input.size()));
    if (whole && !holdsAllItsPixels(input + QByteArray(64, '\0')))
        return QStringLiteral("a picture that held its pixels holds them no more with bytes added after it");
    return QString();
}

// File names as the data files carry them, taken both as UTF-16 code units
// (any text at all) and as code page 1250 bytes (what a file can hold).
QString resolution(const QByteArray& input)
{
    QStringList problems;
    const QString asUtf16(reinterpret_cast<const QChar*>(input.constData()), input.size() / 2);
    QStringDecoder cp1250("windows-1250");
    const QString asCp1250 = cp1250(input);
    for (const QString& name : {asUtf16, asCp1250}) {
        const QString path = WorkDir::resolve(name);
        if (!path.isEmpty())
            problems << outside(QStringLiteral("name"), name);
        try {
            WorkDir::resolveOrThrow(name, QStringLiteral("gra.cfg"), 3);
            if (path.isEmpty())
                problems << QStringLiteral("resolveOrThrow accepted the refused \"%1\"").arg(name);
        } catch (const DataError& e) {
            if (!path.isEmpty())
                problems << QStringLiteral("resolveOrThrow refused the accepted \"%1\"").arg(name);
            if (!e.message().contains(QStringLiteral("gra.cfg")))
                problems << QStringLiteral("the message does not name the file: ") + e.message();
        }
    }
    return join(problems);
}

} // namespace

const std::vector<Target>& targets()
{
    static const std::vector<Target> all{
        {"textfile", textFile},
        {"textwriter", textWriter},
        {"herofile", heroFile},
        {"bron_creation", [](const QByteArray& in) { return weapons(in, WeaponReader::Creation); }},
        {"bron_shop", [](const QByteArray& in) { return weapons(in, WeaponReader::Shop); }},
        {"bron_sheet", [](const QByteArray& in) { return weapons(in, WeaponReader::Sheet); }},
        {"bron_fight", [](const QByteArray& in) { return weapons(in, WeaponReader::Fight); }},
        {"monsters_prefight", [](const QByteArray& in) { return monsters(in, MonsterCatalogue::PrefightCapacity); }},
        {"monsters_sheet", [](const QByteArray& in) { return monsters(in, MonsterCatalogue::SheetCapacity); }},
        {"fightcfg", fightCfg},
        {"gracfg", graCfg},
        {"makehrocfg", makehroCfg},
        {"sklepcfg", sklepCfg},
        {"prefcfg", prefCfg},
        {"wznowcfg", wznowCfg},
        {"journal", journal},
        {"progress", progress},
        {"workdir", resolution},
        {"wavformat", wavHeader},
        {"picture", pictureHeader},
    };
    return all;
}

const Target* findTarget(const QString& name)
{
    for (const Target& t : targets()) {
        if (name == QLatin1String(t.name))
            return &t;
    }
    return nullptr;
}

} // namespace pel::fuzz
