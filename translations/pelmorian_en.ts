<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl">
<context>
    <name>Creation</name>
    <message>
        <source>Wojownik zaczyna posiadając 45% bonus do broni o zasięgu bezpośrednim</source>
        <translation>The Warrior starts with a 45% bonus to melee weapons</translation>
    </message>
    <message>
        <source>Strzelec zaczyna posiadając 55% bonus do broni strzeleckich</source>
        <translation>The Marksman starts with a 55% bonus to ranged weapons</translation>
    </message>
    <message>
        <source>Czarownik regeneruje ilosć many (1-3) zależną od jego współczynnika regeneracji w każdej rundzie walki</source>
        <translation>The Sorcerer regains mana (1-3), depending on his regeneration, in every round of a fight</translation>
    </message>
    <message>
        <source>Wiedźmin zadaje w walce wręcz dodatkowe (1-10) zależne od jego szybkości</source>
        <translation>The Witcher deals extra melee damage (1-10), depending on his speed</translation>
    </message>
    <message>
        <source>Awanturnik zdobywa o 45% więcej punktów za pokonane stwory</source>
        <translation>The Brawler earns 45% more points for slain creatures</translation>
    </message>
    <message>
        <source>Satrapa rozpoczyna grę posiadając dodatkowe 4 punkty rozwoju</source>
        <translation>The Satrap starts the game with 4 extra development points</translation>
    </message>
    <message>
        <source>Berserker nie może rzucać czarów podczas walki. Brońmi do walki wręcz atakuje dwukrotnie podczas walki</source>
        <translation>The Berserker cannot cast spells in a fight. With melee weapons he attacks twice in a fight</translation>
    </message>
    <message>
        <source>Uzyskujesz 3 razy więcej punktów rozwoju za zabite potory, jednak wszystkie niewydane przepadają po wyjściu ze sklepu</source>
        <translation>You earn 3 times as many development points for slain monsters, but all unspent points are lost when you leave the shop</translation>
    </message>
    <message>
        <source>Mnich odzyskuje maxa zycia i many po zakończeniu walki</source>
        <translation>The Monk regains full life and mana after every fight</translation>
    </message>
    <message>
        <source>Złota rączka uzyskuje bonus +5 do obrażeń zadawanych każdym typem broni</source>
        <translation>The Handyman gets a +5 bonus to damage with every kind of weapon</translation>
    </message>
    <message>
        <source>Tworzenie bohatera</source>
        <translation>Hero creation</translation>
    </message>
    <message>
        <source>Pozostało punktów :</source>
        <translation>Points left :</translation>
    </message>
    <message>
        <source>Klasa bohatera</source>
        <translation>Hero class</translation>
    </message>
    <message>
        <source>Ceny przy tworzeniu bohatera są zazwyczaj niższe od sklepowych. Cechy kosztują w sklepie 2 punkty, moździerz 7, zasysacz 9. Ceny broni i czarów nie zmieniają się. Po wybraniu klasy bohatera nie będziesz już mógł jej zmienić do końca gry. Wcielenia możesz kupić tylko teraz. W sklepie nie zawsze znajduje się to, czego potrzebujesz - często trzeba na to poczekać...</source>
        <translation>Prices at hero creation are usually lower than in the shop. In the shop a stat costs 2 points, the mortar 7, the drainer 9. Weapon and spell prices stay the same. Once you have chosen a class you cannot change it until the end of the game. Lives can only be bought now. The shop does not always have what you need - often you have to wait for it...</translation>
    </message>
    <message>
        <source>Zapisywanie</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: %1 punktów rozwoju to więcej, niż mieści plik bohatera (najwyżej 32767). Wydaj część punktów.</source>
        <translation>The hero was not saved: %1 development points are more than a hero file can hold (32767 at most). Spend some of the points.</translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię nie może zawierać przecinka.</source>
        <translation>The hero was not saved: the name cannot contain a comma.</translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię nie może zaczynać się od spacji.</source>
        <translation>The hero was not saved: the name cannot begin with a space.</translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię nie może zaczynać się od cudzysłowu.</source>
        <translation>The hero was not saved: the name cannot begin with a quotation mark.</translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię zawiera znaki, których nie da się zapisać w pliku bohatera. Użyj liter polskiego alfabetu.</source>
        <translation>The hero was not saved: the name contains characters a hero file cannot hold. Use the letters of the Polish or English alphabet.</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Nóż</source>
        <translation>Knife</translation>
    </message>
    <message>
        <source>Okuty kij</source>
        <translation>Iron-shod Staff</translation>
    </message>
    <message>
        <source>Laska</source>
        <translation>Cane</translation>
    </message>
    <message>
        <source>Magustaffi</source>
        <translation>Magustaffi</translation>
    </message>
    <message>
        <source>Rózgacz</source>
        <translation>Switcher</translation>
    </message>
    <message>
        <source>Tasak</source>
        <translation>Cleaver</translation>
    </message>
    <message>
        <source>Miecz</source>
        <translation>Sword</translation>
    </message>
    <message>
        <source>Kordelas Chaosu</source>
        <translation>Cutlass of Chaos</translation>
    </message>
    <message>
        <source>Rysik Ślusarski</source>
        <translation>Locksmith&apos;s Awl</translation>
    </message>
    <message>
        <source>Oczożłop</source>
        <translation>Eyegulper</translation>
    </message>
    <message>
        <source>Łuk</source>
        <translation>Bow</translation>
    </message>
    <message>
        <source>Pistolet</source>
        <translation>Pistol</translation>
    </message>
    <message>
        <source>Strzelba</source>
        <translation>Shotgun</translation>
    </message>
    <message>
        <source>Karabin</source>
        <translation>Rifle</translation>
    </message>
    <message>
        <source>Działo</source>
        <translation>Cannon</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>MultiBleed</source>
        <translation>MultiBleed</translation>
    </message>
    <message>
        <source>Intrusion Rifle</source>
        <translation>Intrusion Rifle</translation>
    </message>
    <message>
        <source>Reaper Cannon</source>
        <translation>Reaper Cannon</translation>
    </message>
    <message>
        <source>UltiGun</source>
        <translation>UltiGun</translation>
    </message>
    <message>
        <source>Szczur Piwniczny</source>
        <translation>Cellar Rat</translation>
    </message>
    <message>
        <source>Nietoperz Jaskiniowy</source>
        <translation>Cave Bat</translation>
    </message>
    <message>
        <source>Goblin Złodziejaszek</source>
        <translation>Goblin Pickpocket</translation>
    </message>
    <message>
        <source>Żuk Gnojarz</source>
        <translation>Dung Beetle</translation>
    </message>
    <message>
        <source>Ropucha Bagienna</source>
        <translation>Swamp Toad</translation>
    </message>
    <message>
        <source>Wilk Szary</source>
        <translation>Grey Wolf</translation>
    </message>
    <message>
        <source>Kobold Kopacz</source>
        <translation>Kobold Digger</translation>
    </message>
    <message>
        <source>Troll Leśny</source>
        <translation>Forest Troll</translation>
    </message>
    <message>
        <source>Rój Os</source>
        <translation>Wasp Swarm</translation>
    </message>
    <message>
        <source>Pająk Krzyżak</source>
        <translation>Cross Spider</translation>
    </message>
    <message>
        <source>Ork Zwiadowca</source>
        <translation>Orc Scout</translation>
    </message>
    <message>
        <source>Niedźwiedź Jaskiniowy</source>
        <translation>Cave Bear</translation>
    </message>
    <message>
        <source>Harpia</source>
        <translation>Harpy</translation>
    </message>
    <message>
        <source>Szkielet Wojownik</source>
        <translation>Skeleton Warrior</translation>
    </message>
    <message>
        <source>Ogr Pasterz</source>
        <translation>Ogre Herdsman</translation>
    </message>
    <message>
        <source>Szarańcza Pustynna</source>
        <translation>Desert Locusts</translation>
    </message>
    <message>
        <source>Gnoll Łowca</source>
        <translation>Gnoll Hunter</translation>
    </message>
    <message>
        <source>Minotaur</source>
        <translation>Minotaur</translation>
    </message>
    <message>
        <source>Upiór Bagienny</source>
        <translation>Swamp Wraith</translation>
    </message>
    <message>
        <source>Jaszczuroczłek</source>
        <translation>Lizardman</translation>
    </message>
    <message>
        <source>Golem Gliniany</source>
        <translation>Clay Golem</translation>
    </message>
    <message>
        <source>Chmara Chochlików</source>
        <translation>Imp Swarm</translation>
    </message>
    <message>
        <source>Ghul Cmentarny</source>
        <translation>Graveyard Ghoul</translation>
    </message>
    <message>
        <source>Wywerna</source>
        <translation>Wyvern</translation>
    </message>
    <message>
        <source>Bazyliszek</source>
        <translation>Basilisk</translation>
    </message>
    <message>
        <source>Mroczny Elf</source>
        <translation>Dark Elf</translation>
    </message>
    <message>
        <source>Cyklop</source>
        <translation>Cyclops</translation>
    </message>
    <message>
        <source>Szczurołak</source>
        <translation>Wererat</translation>
    </message>
    <message>
        <source>Kościany Łucznik</source>
        <translation>Bone Archer</translation>
    </message>
    <message>
        <source>Troll Górski</source>
        <translation>Mountain Troll</translation>
    </message>
    <message>
        <source>Mantykora</source>
        <translation>Manticore</translation>
    </message>
    <message>
        <source>Wilkołak</source>
        <translation>Werewolf</translation>
    </message>
    <message>
        <source>Żelazny Golem</source>
        <translation>Iron Golem</translation>
    </message>
    <message>
        <source>Rój Żądlaków</source>
        <translation>Stinger Swarm</translation>
    </message>
    <message>
        <source>Ognisty Diablik</source>
        <translation>Fire Imp</translation>
    </message>
    <message>
        <source>Hydra Bagienna</source>
        <translation>Swamp Hydra</translation>
    </message>
    <message>
        <source>Czarny Rycerz</source>
        <translation>Black Knight</translation>
    </message>
    <message>
        <source>Nieumarły Legionista</source>
        <translation>Undead Legionary</translation>
    </message>
    <message>
        <source>Zielony Smok</source>
        <translation>Green Dragon</translation>
    </message>
    <message>
        <source>Legion Cieni</source>
        <translation>Legion of Shadows</translation>
    </message>
    <message>
        <source>Strażnik Otchłani</source>
        <translation>Warden of the Abyss</translation>
    </message>
    <message>
        <source>Czerwony Smok</source>
        <translation>Red Dragon</translation>
    </message>
    <message>
        <source>Licz Nekromanta</source>
        <translation>Lich Necromancer</translation>
    </message>
    <message>
        <source>Gwardzista Zagłady</source>
        <translation>Doom Guard</translation>
    </message>
    <message>
        <source>Król Zagłady</source>
        <translation>Doom King</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>%1k%2+ %3</source>
        <extracomment>dice: how many, the sides of each, what is added</extracomment>
        <translation>%1d%2+ %3</translation>
    </message>
    <message>
        <source>%1k%2</source>
        <extracomment>dice: how many, the sides of each</extracomment>
        <translation>%1d%2</translation>
    </message>
</context>
<context>
    <name>Fight</name>
    <message>
        <source>Straciłeś 1 od Maxa Wytrzymałości</source>
        <translation>You lost 1 point of max Endurance</translation>
    </message>
    <message>
        <source>Zabity - przenoszenie</source>
        <translation>Slain - carry over</translation>
    </message>
    <message>
        <source>Zabity!</source>
        <translation>Slain!</translation>
    </message>
    <message>
        <source>Czysto!</source>
        <translation>Clear!</translation>
    </message>
    <message>
        <source>Wygrałeś - tura %1</source>
        <translation>Victory - turn %1</translation>
    </message>
    <message>
        <source>Śmierć!</source>
        <translation>Death!</translation>
    </message>
    <message>
        <source>DAMAGE!</source>
        <translation>DAMAGE!</translation>
    </message>
    <message>
        <source>Otrzymałeś :</source>
        <translation>You took :</translation>
    </message>
    <message>
        <source>Zadałeś :</source>
        <translation>You dealt :</translation>
    </message>
    <message>
        <source>Odległość :</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>DALEKA</source>
        <translation>FAR</translation>
    </message>
    <message>
        <source>Rzuć</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>Użyj</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Atakuj !</source>
        <translation>Attack!</translation>
    </message>
    <message>
        <source>Następna Tura</source>
        <translation>Next turn</translation>
    </message>
    <message>
        <source>Twoje statystyki:</source>
        <translation>Your stats:</translation>
    </message>
    <message>
        <source>Wytrzymałość</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>Punkty Magii</source>
        <translation>Magic Points</translation>
    </message>
    <message>
        <source>DAMAGE :</source>
        <translation>DAMAGE :</translation>
    </message>
    <message>
        <source>Statystyki Potwora:</source>
        <translation>Monster stats:</translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>BLISKA</source>
        <translation>NEAR</translation>
    </message>
    <message>
        <source> %1 wszystkim!</source>
        <translation> %1 to all!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>WALKA !</source>
        <translation>FIGHT!</translation>
    </message>
    <message>
        <source>%1+%2+%3+%4%</source>
        <extracomment>damage of a melee weapon: the hero&apos;s modifier, the weapon&apos;s dice, flat and percent bonus</extracomment>
        <translation>%1+%2+%3+%4%</translation>
    </message>
    <message>
        <source>%1+%2+%3%</source>
        <extracomment>damage of a ranged weapon: its dice, flat and percent bonus</extracomment>
        <translation>%1+%2+%3%</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>liczebność grupy %1 musi leżeć między 1 a 26.</source>
        <translation>the group size %1 must be between 1 and 26.</translation>
    </message>
    <message>
        <source>%1 potworów to więcej niż mieści okno (najwyżej %2).</source>
        <translation>%1 monsters are more than the window can hold (%2 at most).</translation>
    </message>
    <message>
        <source>katalog ma %1 potworów, a gra potrzebuje co najmniej %2 (po jednym na każdy licznik pokonanych potworów).</source>
        <translation>the catalogue has %1 monsters, but the game needs at least %2 (one for each count of slain monsters).</translation>
    </message>
    <message>
        <source>%1 pozycji broni to więcej niż mieści okno (najwyżej %2 na listę).</source>
        <translation>%1 weapon entries are more than the window can hold (%2 per list at most).</translation>
    </message>
    <message>
        <source>numer potwora %1 musi leżeć między 0 a 44.</source>
        <translation>the monster number %1 must be between 0 and 44.</translation>
    </message>
    <message>
        <source>z zakresu %1–%2 (plik %3, wiersze 2 i 3)</source>
        <translation>from the range %1–%2 (file %3, lines 2 and 3)</translation>
    </message>
    <message>
        <source>Plik %1, wiersz 2: wylosowano potwora nr %2 %3, a numery potworów zaczynają się od 1.</source>
        <translation>File %1, line 2: monster no. %2 %3 was drawn, but monster numbers start at 1.</translation>
    </message>
    <message>
        <source>Plik %1, wiersz 1: katalog ma %2 potworów, a wylosowano potwora nr %3 %4.</source>
        <translation>File %1, line 1: the catalogue has %2 monsters, but monster no. %3 %4 was drawn.</translation>
    </message>
    <message>
        <source>Plik %1, wiersz 3: wylosowano potwora nr %2 %3, a plik bohatera liczy zabite potwory tylko do nr %4.</source>
        <translation>File %1, line 3: monster no. %2 %3 was drawn, but the hero file counts slain monsters only up to no. %4.</translation>
    </message>
    <message>
        <source>Nie można zablokować folderu gry %1: %2. Usuń %3 z tego folderu i uruchom grę ponownie.</source>
        <translation>Cannot lock the game folder %1: %2. Remove %3 from that folder and start the game again.</translation>
    </message>
    <message>
        <source>folder %1 nie został zablokowany przed drugą kopią gry: %2</source>
        <translation>the folder %1 was not locked against a second copy of the game: %2</translation>
    </message>
    <message>
        <source>plik %1 jest dowiązaniem</source>
        <translation>the file %1 is a link</translation>
    </message>
    <message>
        <source>%1 jest folderem</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: liczba graczy %2 musi leżeć między 1 a 4.</source>
        <translation>The file %1 was not saved: the number of players %2 must be between 1 and 4.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: graczy jest %2, a plików bohaterów tylko %3.</source>
        <translation>The file %1 was not saved: there are %2 players but only %3 hero files.</translation>
    </message>
    <message>
        <source>liczba graczy %1 musi leżeć między 1 a 4.</source>
        <translation>the number of players %1 must be between 1 and 4.</translation>
    </message>
    <message>
        <source>Brak obsługi strony kodowej 1250 (plik %1).</source>
        <translation>Code page 1250 is not supported (file %1).</translation>
    </message>
    <message>
        <source>Plik %1, wiersz %2: %3</source>
        <translation>File %1, line %2: %3</translation>
    </message>
    <message>
        <source>plik kończy się za wcześnie, brak dalszych wartości.</source>
        <translation>the file ends too early, values are missing.</translation>
    </message>
    <message>
        <source>zły koniec wiersza (znak CR bez LF); wiersze plików gry kończą się parą znaków CR LF.</source>
        <translation>a bad line end (CR without LF); the lines of game files end in the pair CR LF.</translation>
    </message>
    <message>
        <source>liczba %1 wykracza poza zakres od -32768 do 32767.</source>
        <translation>the number %1 is outside the range -32768 to 32767.</translation>
    </message>
    <message>
        <source>tekst zawiera znak końca wiersza</source>
        <translation>the text contains a line break</translation>
    </message>
    <message>
        <source>tekst %1 ma w sobie cudzysłów, a zarazem przecinek albo odstęp lub cudzysłów na początku, więc nie wróciłby z pliku bez zmian</source>
        <translation>the text %1 contains a quotation mark together with a comma, or a space or quotation mark at its start, so it would not come back from the file unchanged</translation>
    </message>
    <message>
        <source>tekst &quot;%1&quot; zawiera przecinek</source>
        <translation>the text &quot;%1&quot; contains a comma</translation>
    </message>
    <message>
        <source>tekst &quot;%1&quot; zaczyna się od odstępu</source>
        <translation>the text &quot;%1&quot; begins with a space</translation>
    </message>
    <message>
        <source>tekst %1 zaczyna się od cudzysłowu</source>
        <translation>the text %1 begins with a quotation mark</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1, wiersz %2: %3.</source>
        <translation>The file %1 was not saved, line %2: %3.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1, wiersz %2: tekst zawiera znaki, których nie da się zapisać w stronie kodowej 1250.</source>
        <translation>The file %1 was not saved, line %2: the text contains characters that code page 1250 cannot hold.</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>wyczerpany przydział miejsca na dysku</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>folder nie istnieje</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>plik nie istnieje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>to jest folder, a nie plik</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia dysku</source>
        <translation>a disk input/output error</translation>
    </message>
    <message>
        <source>błąd systemu: %1</source>
        <translation>system error: %1</translation>
    </message>
    <message>
        <source>Nazwa pliku &quot;%1&quot; musi wskazywać plik w folderze gry.</source>
        <translation>The file name &quot;%1&quot; must name a file in the game folder.</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>Cannot read the file %1: %2.</translation>
    </message>
    <message>
        <source>Plik %1, wiersz %2: nazwa pliku &quot;%3&quot; musi wskazywać plik w folderze gry.</source>
        <translation>File %1, line %2: the file name &quot;%3&quot; must name a file in the game folder.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation>Cannot open the file %1: %2.</translation>
    </message>
    <message>
        <source>plik ma ponad %1 MB, więcej niż może mieć plik gry</source>
        <translation>the file is over %1 MB, more than a game file can be</translation>
    </message>
    <message>
        <source>usuń to, co zajmuje miejsce pliku %1, i spróbuj ponownie</source>
        <translation>remove what stands in the place of the file %1 and try again</translation>
    </message>
    <message>
        <source>spróbuj ponownie, gdy zwolni się miejsce na dysku</source>
        <translation>try again when there is space on the disk</translation>
    </message>
    <message>
        <source>spróbuj ponownie, gdy folder gry będzie znów zapisywalny</source>
        <translation>try again when the game folder can be written again</translation>
    </message>
    <message>
        <source>spróbuj ponownie po nadaniu uprawnień do zapisu w folderze gry</source>
        <translation>try again after granting permission to write in the game folder</translation>
    </message>
    <message>
        <source>spróbuj ponownie, gdy przyczyna zostanie usunięta</source>
        <translation>try again once the cause is removed</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <extracomment>joins the last file name to the list of those before it: &quot;a, b i c&quot;</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>plik %1 jest już zapisany</source>
        <translation>the file %1 is saved already</translation>
    </message>
    <message>
        <source>pliki %1 są już zapisane</source>
        <translation>the files %1 are saved already</translation>
    </message>
    <message>
        <source>plik %1 pozostał bez zmian</source>
        <translation>the file %1 was left unchanged</translation>
    </message>
    <message>
        <source>pliki %1 pozostały bez zmian</source>
        <translation>the files %1 were left unchanged</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik pozostał bez zmian.</source>
        <translation>Cannot save the file %1: %2. The file was left unchanged.</translation>
    </message>
    <message>
        <source>%1, a %2</source>
        <extracomment>a batch&apos;s files: those already written, then those left as they were</extracomment>
        <translation>%1, but %2</translation>
    </message>
    <message>
        <source>Plik pozostał bez zmian</source>
        <translation>The file was left unchanged</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. %3; %4.</source>
        <translation>Cannot save the file %1: %2. %3; %4.</translation>
    </message>
    <message>
        <source>dziennik kroku gry jest niepełny</source>
        <translation>the journal of the game step is incomplete</translation>
    </message>
    <message>
        <source>dziennik kroku gry jest uszkodzony</source>
        <translation>the journal of the game step is damaged</translation>
    </message>
    <message>
        <source>to nie jest dziennik kroku gry</source>
        <translation>it is not a journal of a game step</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation>Cannot save the file %1: %2.</translation>
    </message>
    <message>
        <source>Nie usunięto pliku %1: %2.</source>
        <translation>The file %1 was not removed: %2.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: okna %2 nie da się wznowić.</source>
        <translation>The file %1 was not saved: the window %2 cannot be resumed.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: liczba bohaterów %2 musi leżeć między 1 a 4.</source>
        <translation>The file %1 was not saved: the number of heroes %2 must be between 1 and 4.</translation>
    </message>
    <message>
        <source>okna &quot;%1&quot; nie da się wznowić.</source>
        <translation>the window &quot;%1&quot; cannot be resumed.</translation>
    </message>
    <message>
        <source>liczba bohaterów %1 musi leżeć między 1 a 4.</source>
        <translation>the number of heroes %1 must be between 1 and 4.</translation>
    </message>
    <message>
        <source>plik %1 wymienia bohatera %2 dwa razy.</source>
        <translation>the file %1 names the hero %2 twice.</translation>
    </message>
    <message>
        <source>bohater %1 z pliku %2 nie zaczynał tej gry według pliku %3.</source>
        <translation>the hero %1 of the file %2 did not start this game according to the file %3.</translation>
    </message>
    <message>
        <source>kolej bohaterów w pliku %1 (%2) nie zgadza się z ich kolejnością w pliku %3 (%4).</source>
        <translation>the order of the heroes in the file %1 (%2) does not match their order in the file %3 (%4).</translation>
    </message>
    <message>
        <source>plik %1 nazywa bohatera %2, a kolej według pliku %3 jest na %4.</source>
        <translation>the file %1 names the hero %2, but by the file %3 it is the turn of %4.</translation>
    </message>
    <message>
        <source>%1, więc bohatera nie dałoby się potem zapisać.</source>
        <translation>%1, so the hero could not be saved afterwards.</translation>
    </message>
    <message>
        <source>Plik %1, wiersz %2: poziom %3 statystyki %4 leży poza zakresem od 1 do %5.</source>
        <translation>File %1, line %2: the level %3 of stat %4 is outside the range 1 to %5.</translation>
    </message>
    <message>
        <source>zapisany stan kontrolki %1 jest uszkodzony</source>
        <translation>the saved state of the control %1 is damaged</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony: to nie jest zapisany stan okna.</source>
        <translation>The file %1 is damaged: it is not a saved window state.</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony: brak wartości %2 albo ma zły kształt.</source>
        <translation>The file %1 is damaged: the value %2 is missing or malformed.</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony: %2.</source>
        <translation>The file %1 is damaged: %2.</translation>
    </message>
    <message>
        <source>Nie można wczytać obrazka %1.</source>
        <translation>Cannot load the picture %1.</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>Zakończ grę</source>
        <translation>End the game</translation>
    </message>
    <message>
        <source>Król Zagłady pokonany! Zwycięzca: %1, tura&#xa0;%2</source>
        <translation>The Doom King is defeated! Winner: %1, turn&#xa0;%2</translation>
    </message>
    <message>
        <source>Wszyscy bohaterowie polegli.</source>
        <translation>All the heroes have fallen.</translation>
    </message>
    <message>
        <source>%1: pliku bohatera nie da się odczytać</source>
        <translation>%1: the hero file cannot be read</translation>
    </message>
    <message>
        <source>%1 (%2): tura %3, pokonane potwory: %4, %5</source>
        <translation>%1 (%2): turn %3, monsters slain: %4, %5</translation>
    </message>
    <message>
        <source>żyje</source>
        <translation>alive</translation>
    </message>
    <message>
        <source>nie żyje</source>
        <translation>dead</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Game over</translation>
    </message>
</context>
<context>
    <name>HeroSheet</name>
    <message>
        <source>Wytrzymałość</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>Moc</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Regeneracja</source>
        <translation>Regeneration</translation>
    </message>
    <message>
        <source>Modyfikator Obrażeń</source>
        <translation>Damage Modifier</translation>
    </message>
    <message>
        <source>Wcielenia</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>Modyfikator O.</source>
        <translation>Damage Mod.</translation>
    </message>
    <message>
        <source>Posiadane bronie :</source>
        <translation>Weapons owned :</translation>
    </message>
    <message>
        <source>Pokonane Stwory:</source>
        <translation>Creatures slain:</translation>
    </message>
    <message>
        <source>%1 (+%2%)</source>
        <extracomment>an owned weapon and its bonus in percent</extracomment>
        <translation>%1 (+%2%)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a beaten monster and how many of it</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation>Hero</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>za 1 PM odzyskujesz k6 wytrzymałości</source>
        <translation>for 1 MP you regain d6 endurance</translation>
    </message>
    <message>
        <source>za 2 PM zadaje 3k6 jednemu wrogowi</source>
        <translation>for 2 MP deals 3d6 to one enemy</translation>
    </message>
    <message>
        <source>za 2+** PM zadaje 3k6 + ** wszystkim</source>
        <translation>for 2+** MP deals 3d6 + ** to all</translation>
    </message>
    <message>
        <source>za 4 PM zadaje 2k30 jednemu wrogowi</source>
        <translation>for 4 MP deals 2d30 to one enemy</translation>
    </message>
    <message>
        <source>za 3 PM powstrzymuje  leczenie na k3 tury</source>
        <translation>for 3 MP stops  healing for d3 turns</translation>
    </message>
    <message>
        <source>za 1-12 PM przyzywa potwora na wybrane przec Ciebie, nie zajęte miejsce</source>
        <translation>for 1-12 MP summons a monster to a free square of your choice</translation>
    </message>
    <message>
        <source>za 2 PM  zwiększa pancerz o k8 na 2k6 r </source>
        <translation>for 2 MP  raises armour by d8 for 2d6 r </translation>
    </message>
    <message>
        <source>za 4 PM najbliższy atak nic Ci nie robi</source>
        <translation>for 4 MP the next attack does you no harm</translation>
    </message>
    <message>
        <source>za 3 PM przenosisz się do 3 pól dalej</source>
        <translation>for 3 MP you move up to 3 squares away</translation>
    </message>
    <message>
        <source>za 3 PM zwiększa inicjatywę o +k6</source>
        <translation>for 3 MP raises initiative by +d6</translation>
    </message>
    <message>
        <source>Cena 1. Zwiększa obrażenia zadawane przez granat o 8</source>
        <translation>Price 1. Raises the damage of a grenade by 8</translation>
    </message>
    <message>
        <source>Cena 7. Zwiększa obrażenia zadawane przez granat o 8</source>
        <translation>Price 7. Raises the damage of a grenade by 8</translation>
    </message>
    <message>
        <source>Cena 1. Jeśli wygrasz inicjatywę z graczem masz 50% szans na to, że zaskoczysz go - nie będziesz musiał podchodzić do niego, aby go zaatakować bronią do walki wręcz</source>
        <translation>Price 1. If you win the initiative against a player, you have a 50% chance to surprise him - you will not have to walk up to him to attack him with a melee weapon</translation>
    </message>
    <message>
        <source>Cena 1. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o 1k3</source>
        <translation>Price 1. Every hit with a firearm lowers the enemy&apos;s armour by 1d3</translation>
    </message>
    <message>
        <source>Cena 9. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o k3</source>
        <translation>Price 9. Every hit with a firearm lowers the enemy&apos;s armour by d3</translation>
    </message>
    <message>
        <source>Cena 2. Sam wybierasz sobie nagrod( w zakresie +1 do +4 od numeru potwora)</source>
        <translation>Price 2. You choose your own reward (from +1 to +4 of the monster&apos;s number)</translation>
    </message>
    <message>
        <source>Czary</source>
        <translation>Spells</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Czar do rzucenia tylko na planszy</source>
        <translation>A spell cast on the board only</translation>
    </message>
    <message>
        <source>Czar do rzucenia tylko podczas walki</source>
        <translation>A spell cast in a fight only</translation>
    </message>
    <message>
        <source>Czar do rzucenia zawsze</source>
        <translation>A spell cast at any time</translation>
    </message>
    <message>
        <source>Wyposażenie dodatkowe</source>
        <translation>Extra equipment</translation>
    </message>
    <message>
        <source>Wytrzymałość</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>Moc</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Regeneracja</source>
        <translation>Regeneration</translation>
    </message>
    <message>
        <source>Modyfikator Obrażeń</source>
        <translation>Damage Modifier</translation>
    </message>
    <message>
        <source>Wcielenia</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>Wytrzymałość określa jak duże obrażenia zniesiesz, zanim zginiesz</source>
        <translation>Endurance is how much damage you can take before you die</translation>
    </message>
    <message>
        <source>Pancerz określa wielkość obrażeń, które absorbuje Twoja skóra i ubiór</source>
        <translation>Armour is how much damage your skin and clothing absorb</translation>
    </message>
    <message>
        <source>Moc jest potrzebna do rzucania czarów. W czasie gry używa się Punktów Magii, aby rzucać zaklęcia. Są one równe Mocy i regenerują się do jej poziomu ( co turę odnawia się ilość równa regeneracji)</source>
        <translation>Power is needed to cast spells. During the game you spend Magic Points to cast them. They equal your Power and regenerate up to it ( every turn you regain as many as your regeneration)</translation>
    </message>
    <message>
        <source>Szybkość określa inicjatywę w walce</source>
        <translation>Speed is your initiative in a fight</translation>
    </message>
    <message>
        <source>Regeneracja określa ilość wytrzymałości i punktów magii, które regenerują się co turę</source>
        <translation>Regeneration is how much endurance and how many magic points you regain every turn</translation>
    </message>
    <message>
        <source>Modyfikator Obrażeń(MO) określa siłę postaci - wpływa bezpośrednio na obrażenia zadawane w walce wręcz.</source>
        <translation>The Damage Modifier (DM) is the hero&apos;s strength - it adds directly to the damage dealt in melee.</translation>
    </message>
    <message>
        <source>Ilość wcieleń - jeśli zginiesz więcej razy niż wynosi ich ilość - przegrywasz grę! Koszt : 2</source>
        <translation>The number of lives - if you die more times than you have lives, you lose the game! Cost : 2</translation>
    </message>
    <message>
        <source>Rozwijanie statystyk:</source>
        <translation>Raising stats:</translation>
    </message>
    <message>
        <source>Cena 1. Zadaje k30 wszystkim przeciwnikom ( jesli rzucisz 1 - zadaje tobie). Jednorazowego uzytku</source>
        <translation>Price 1. Deals d30 to all enemies ( if you roll 1 - it hits you). Single use</translation>
    </message>
    <message>
        <source>Cena 1. 10 sztuk wyśmienitej amunicji (+k6 do każdego strzału)</source>
        <translation>Price 1. 10 rounds of superb ammunition (+d6 to every shot)</translation>
    </message>
    <message>
        <source>Można rzucać czary i atakować tą bronią. </source>
        <translation>You can cast spells and attack with this weapon. </translation>
    </message>
    <message>
        <source>Przenoszenie ognia. </source>
        <translation>Carries over. </translation>
    </message>
    <message>
        <source>Zadaje wszystkim przeciwnikom. </source>
        <translation>Hits all enemies. </translation>
    </message>
    <message>
        <source>10 % szans na utratę 1 wytrzymałości na stałe</source>
        <translation>10 % chance of losing 1 endurance for good</translation>
    </message>
    <message>
        <source>Bronie</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>Broń do walki wręcz</source>
        <translation>Melee weapon</translation>
    </message>
    <message>
        <source>Broń strzelecka</source>
        <translation>Ranged weapon</translation>
    </message>
    <message>
        <source>Obrażenia</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>bron1</source>
        <extracomment>the name shown before a weapon is picked</extracomment>
        <translation>weapon1</translation>
    </message>
    <message>
        <source>opis można rzucać czary</source>
        <translation>notes: spells may be cast</translation>
    </message>
    <message>
        <source>Kup</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Sprzedaj</source>
        <translation>Sell</translation>
    </message>
    <message>
        <source>+k4</source>
        <extracomment>dice levels of the damage modifier (&quot;k&quot; is the die)</extracomment>
        <translation>+d4</translation>
    </message>
    <message>
        <source>+k6</source>
        <translation>+d6</translation>
    </message>
    <message>
        <source>+k6+2</source>
        <translation>+d6+2</translation>
    </message>
    <message>
        <source>+2k6</source>
        <translation>+2d6</translation>
    </message>
    <message>
        <source>+2k6+3</source>
        <translation>+2d6+3</translation>
    </message>
</context>
<context>
    <name>Prefight</name>
    <message>
        <source>Przygotuj się przed walką !</source>
        <translation>Get ready for the fight!</translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Średnie Obrażenia</source>
        <translation>Average Damage</translation>
    </message>
    <message>
        <source>Wytrzymałość</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>Moc</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Regeneracja</source>
        <translation>Regeneration</translation>
    </message>
    <message>
        <source>Twoja Inicjatywa</source>
        <translation>Your Initiative</translation>
    </message>
    <message>
        <source>Możliwe do rzucenia czary:</source>
        <translation>Spells you can cast:</translation>
    </message>
    <message>
        <source>Rzuć</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>Użyj</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Podłożyłem zatrutą rybę(%1) </source>
        <translation>I laid a poisoned fish(%1) </translation>
    </message>
    <message>
        <source>Spożyłem Rabarbar de&apos;Cur</source>
        <translation>I ate Rhubarb de&apos;Cur</translation>
    </message>
    <message>
        <source>Spożyłem Tabakę(%1) </source>
        <translation>I took Snuff(%1) </translation>
    </message>
    <message>
        <source>Spożyłem Krzepiący Baton</source>
        <translation>I ate a Hearty Bar</translation>
    </message>
    <message>
        <source>Wykorzystałem Lampę Tor Bemliego</source>
        <translation>I used Tor Bemli&apos;s Lamp</translation>
    </message>
    <message>
        <source>Stałem się nieśmiertelny (rund:%1)</source>
        <translation>I became immortal (rounds:%1)</translation>
    </message>
    <message>
        <source>Rzuciłem %1(%2) </source>
        <extracomment>the log of a cast: the spell, then the roll in brackets</extracomment>
        <translation>I cast %1(%2) </translation>
    </message>
    <message>
        <source>Przygotowanie przed walką!</source>
        <translation>Before the fight!</translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Czary</source>
        <translation>Spells</translation>
    </message>
    <message>
        <source>Przedmioty</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Zapiski</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>w sklepie</source>
        <translation>in the shop</translation>
    </message>
    <message>
        <source>przed walką</source>
        <translation>before a fight</translation>
    </message>
    <message>
        <source>w walce</source>
        <translation>in a fight</translation>
    </message>
    <message>
        <source>Bohaterowie w grze: %1.
Teraz gra: %2, %3.</source>
        <translation>Heroes in the game: %1.
Now playing: %2, %3.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a hero in play and his class</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Przerwana gra</source>
        <translation>Interrupted game</translation>
    </message>
    <message>
        <source>Kontynuuj grę</source>
        <translation>Continue game</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>New game</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Bohaterowie graczy</source>
        <translation>The players&apos; heroes</translation>
    </message>
    <message>
        <source>Kliknij na nazwie pliku, aby stworzyć bohatera </source>
        <translation>Click a file name to create a hero </translation>
    </message>
    <message>
        <source>Czy gra?</source>
        <translation>Playing?</translation>
    </message>
    <message>
        <source>Stwórz</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Ile punktów startowych</source>
        <translation>Starting points</translation>
    </message>
    <message>
        <source>Zacznij</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Liczba punktów startowych musi leżeć między -32768 a 32767.</source>
        <translation>The number of starting points must be between -32768 and 32767.</translation>
    </message>
    <message>
        <source>Nie można zacząć gry: bohater gracza %1 (plik %2) nie został zapisany. Kliknij „Stwórz” przy tym graczu i zapisz bohatera.</source>
        <translation>Cannot start the game: the hero of player %1 (file %2) has not been saved. Click “Create” beside that player and save the hero.</translation>
    </message>
    <message>
        <source>MainGame</source>
        <extracomment>the roster window&apos;s title</extracomment>
        <translation>MainGame</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Jaskinia małych</source>
        <translation>Cave of the Small</translation>
    </message>
    <message>
        <source>Jama średnich</source>
        <translation>Den of the Middling</translation>
    </message>
    <message>
        <source>Pieczara niekiepych</source>
        <translation>Grotto of the Not Bad</translation>
    </message>
    <message>
        <source>Galeria mocniejszych</source>
        <translation>Gallery of the Stronger</translation>
    </message>
    <message>
        <source>Huta Zła</source>
        <translation>Forge of Evil</translation>
    </message>
    <message>
        <source>Niszczyciele</source>
        <translation>Destroyers</translation>
    </message>
    <message>
        <source>Twardziele</source>
        <translation>Tough Guys</translation>
    </message>
    <message>
        <source>Mocarze</source>
        <translation>Mighty Ones</translation>
    </message>
    <message>
        <source>Nadmocarze</source>
        <translation>Mightier Ones</translation>
    </message>
    <message>
        <source>PonadNadMocarze</source>
        <translation>MightiestOfAll</translation>
    </message>
    <message>
        <source>Pandoria</source>
        <translation>Pandoria</translation>
    </message>
    <message>
        <source>Tron Królów</source>
        <translation>Throne of Kings</translation>
    </message>
    <message>
        <source>Sklep</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Pozostało punktów :</source>
        <translation>Points left :</translation>
    </message>
    <message>
        <source>Tura numer:</source>
        <translation>Turn no.:</translation>
    </message>
    <message>
        <source>Towar raz kupiony nie podlega zwrotowi !!!</source>
        <translation>Goods once bought cannot be returned !!!</translation>
    </message>
    <message>
        <source>Tak, Koniec</source>
        <translation>Yes, done</translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>Sklep </source>
        <translation>Shop </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Pelmorian już działa w folderze %1.
W jednym folderze może działać tylko jedna kopia gry.</source>
        <translation>Pelmorian is already running in the folder %1.
Only one copy of the game can run in a folder.</translation>
    </message>
    <message>
        <source>Brak danych gry w folderze %1: %2. Zainstaluj program ponownie.</source>
        <translation>The game data is missing in the folder %1: %2. Install the program again.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu gry %1: %2.</source>
        <translation>Cannot create the game folder %1: %2.</translation>
    </message>
    <message>
        <source>Nie można zapisywać w folderze gry %1: %2.</source>
        <translation>Cannot write in the game folder %1: %2.</translation>
    </message>
    <message>
        <source>%1 nie jest folderem</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>Nie można grać w folderze %1: to nie jest folder, a plik.</source>
        <translation>Cannot play in the folder %1: it is a file, not a folder.</translation>
    </message>
    <message>
        <source>plik %1: %2</source>
        <translation>file %1: %2</translation>
    </message>
    <message>
        <source>folder %1: %2</source>
        <translation>folder %1: %2</translation>
    </message>
    <message>
        <source>nie można odczytać pliku %1</source>
        <translation>cannot read the file %1</translation>
    </message>
    <message>
        <source>plik %1 jest za duży</source>
        <translation>the file %1 is too large</translation>
    </message>
    <message>
        <source>brak pliku %1</source>
        <translation>the file %1 is missing</translation>
    </message>
    <message>
        <source>plik %1 wymienia nazwę &quot;%2&quot;</source>
        <translation>the file %1 lists the name &quot;%2&quot;</translation>
    </message>
    <message>
        <source>plik %1 jest pusty</source>
        <translation>the file %1 is empty</translation>
    </message>
    <message>
        <source>Nie można wejść do folderu gry %1: %2.</source>
        <translation>Cannot enter the game folder %1: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Wróć do gry</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>Pelmorian XP version</source>
        <extracomment>the title window&apos;s title</extracomment>
        <translation>Pelmorian XP version</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Leczenie</source>
        <translation>Healing</translation>
    </message>
    <message>
        <source>Damage!</source>
        <translation>Damage!</translation>
    </message>
    <message>
        <source>Damage !</source>
        <translation>Damage !</translation>
    </message>
    <message>
        <source>BullShots</source>
        <translation>BullShots</translation>
    </message>
    <message>
        <source>BOOM!</source>
        <translation>BOOM!</translation>
    </message>
    <message>
        <source>BOOM !</source>
        <translation>BOOM !</translation>
    </message>
    <message>
        <source>AntyLeczenie</source>
        <translation>AntiHealing</translation>
    </message>
    <message>
        <source>Przyzwanie potwora</source>
        <translation>Summon Monster</translation>
    </message>
    <message>
        <source>Klasa III A</source>
        <translation>Class III A</translation>
    </message>
    <message>
        <source>Kaczy Fart</source>
        <translation>Duck&apos;s Luck</translation>
    </message>
    <message>
        <source>Teleportacja</source>
        <translation>Teleport</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Czar Leczniczy</source>
        <translation>Healing Spell</translation>
    </message>
    <message>
        <source>Moździerz</source>
        <translation>Mortar</translation>
    </message>
    <message>
        <source>Pas Knura</source>
        <translation>Boar&apos;s Belt</translation>
    </message>
    <message>
        <source>Zasysacz</source>
        <translation>Drainer</translation>
    </message>
    <message>
        <source>Szperacz</source>
        <translation>Snooper</translation>
    </message>
    <message>
        <source>Zatruta Ryba</source>
        <translation>Poisoned Fish</translation>
    </message>
    <message>
        <source>Rabarbar de&apos;Cur</source>
        <translation>Rhubarb de&apos;Cur</translation>
    </message>
    <message>
        <source>Tabaka</source>
        <translation>Snuff</translation>
    </message>
    <message>
        <source>Krzepiący Baton</source>
        <translation>Hearty Bar</translation>
    </message>
    <message>
        <source>Lampa Tor Bemliego</source>
        <translation>Tor Bemli&apos;s Lamp</translation>
    </message>
    <message>
        <source>Nieśmiertelność</source>
        <translation>Immortality</translation>
    </message>
    <message>
        <source>Granat</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Ammo</source>
        <translation>Ammo</translation>
    </message>
    <message>
        <source>Wojownik</source>
        <translation>Warrior</translation>
    </message>
    <message>
        <source>Strzelec</source>
        <translation>Marksman</translation>
    </message>
    <message>
        <source>Czarownik</source>
        <translation>Sorcerer</translation>
    </message>
    <message>
        <source>Wiedźmin</source>
        <translation>Witcher</translation>
    </message>
    <message>
        <source>Awanturnik</source>
        <translation>Brawler</translation>
    </message>
    <message>
        <source>Satrapa</source>
        <translation>Satrap</translation>
    </message>
    <message>
        <source>Berserker</source>
        <translation>Berserker</translation>
    </message>
    <message>
        <source>Ryzykant</source>
        <translation>Gambler</translation>
    </message>
    <message>
        <source>Zabobonny mnich zakonny</source>
        <translation>Superstitious monk</translation>
    </message>
    <message>
        <source>Złota rączka</source>
        <translation>Handyman</translation>
    </message>
    <message>
        <source>Działo</source>
        <translation>Cannon</translation>
    </message>
    <message>
        <source>UltiGun</source>
        <translation>UltiGun</translation>
    </message>
</context>
</TS>
