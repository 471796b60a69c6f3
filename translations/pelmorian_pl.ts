<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pl">
<context>
    <name>Creation</name>
    <message>
        <source>Wojownik zaczyna posiadając 45% bonus do broni o zasięgu bezpośrednim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strzelec zaczyna posiadając 55% bonus do broni strzeleckich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarownik regeneruje ilosć many (1-3) zależną od jego współczynnika regeneracji w każdej rundzie walki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiedźmin zadaje w walce wręcz dodatkowe (1-10) zależne od jego szybkości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awanturnik zdobywa o 45% więcej punktów za pokonane stwory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satrapa rozpoczyna grę posiadając dodatkowe 4 punkty rozwoju</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berserker nie może rzucać czarów podczas walki. Brońmi do walki wręcz atakuje dwukrotnie podczas walki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzyskujesz 3 razy więcej punktów rozwoju za zabite potory, jednak wszystkie niewydane przepadają po wyjściu ze sklepu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mnich odzyskuje maxa zycia i many po zakończeniu walki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Złota rączka uzyskuje bonus +5 do obrażeń zadawanych każdym typem broni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tworzenie bohatera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozostało punktów :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasa bohatera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceny przy tworzeniu bohatera są zazwyczaj niższe od sklepowych. Cechy kosztują w sklepie 2 punkty, moździerz 7, zasysacz 9. Ceny broni i czarów nie zmieniają się. Po wybraniu klasy bohatera nie będziesz już mógł jej zmienić do końca gry. Wcielenia możesz kupić tylko teraz. W sklepie nie zawsze znajduje się to, czego potrzebujesz - często trzeba na to poczekać...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisywanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: %1 punktów rozwoju to więcej, niż mieści plik bohatera (najwyżej 32767). Wydaj część punktów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię nie może zawierać przecinka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię nie może zaczynać się od spacji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię nie może zaczynać się od cudzysłowu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano bohatera: imię zawiera znaki, których nie da się zapisać w pliku bohatera. Użyj liter polskiego alfabetu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Nóż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okuty kij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magustaffi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rózgacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miecz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kordelas Chaosu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysik Ślusarski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oczożłop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Łuk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pistolet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strzelba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karabin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Działo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiBleed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Rifle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaper Cannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UltiGun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szczur Piwniczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nietoperz Jaskiniowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goblin Złodziejaszek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żuk Gnojarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ropucha Bagienna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wilk Szary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kobold Kopacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troll Leśny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rój Os</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pająk Krzyżak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ork Zwiadowca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niedźwiedź Jaskiniowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szkielet Wojownik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogr Pasterz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szarańcza Pustynna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gnoll Łowca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minotaur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upiór Bagienny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaszczuroczłek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golem Gliniany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chmara Chochlików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghul Cmentarny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wywerna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bazyliszek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mroczny Elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyklop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szczurołak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kościany Łucznik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troll Górski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantykora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wilkołak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żelazny Golem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rój Żądlaków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ognisty Diablik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydra Bagienna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarny Rycerz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieumarły Legionista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielony Smok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legion Cieni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strażnik Otchłani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwony Smok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licz Nekromanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gwardzista Zagłady</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Król Zagłady</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>%1k%2+ %3</source>
        <extracomment>dice: how many, the sides of each, what is added</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1k%2</source>
        <extracomment>dice: how many, the sides of each</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fight</name>
    <message>
        <source>Straciłeś 1 od Maxa Wytrzymałości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zabity - przenoszenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zabity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czysto!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wygrałeś - tura %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Śmierć!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAMAGE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otrzymałeś :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadałeś :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odległość :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALEKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzuć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użyj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atakuj !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następna Tura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twoje statystyki:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wytrzymałość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkty Magii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAMAGE :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statystyki Potwora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLISKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 wszystkim!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WALKA !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1+%2+%3+%4%</source>
        <extracomment>damage of a melee weapon: the hero&apos;s modifier, the weapon&apos;s dice, flat and percent bonus</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1+%2+%3%</source>
        <extracomment>damage of a ranged weapon: its dice, flat and percent bonus</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>liczebność grupy %1 musi leżeć między 1 a 26.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 potworów to więcej niż mieści okno (najwyżej %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>katalog ma %1 potworów, a gra potrzebuje co najmniej %2 (po jednym na każdy licznik pokonanych potworów).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pozycji broni to więcej niż mieści okno (najwyżej %2 na listę).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numer potwora %1 musi leżeć między 0 a 44.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z zakresu %1–%2 (plik %3, wiersze 2 i 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1, wiersz 2: wylosowano potwora nr %2 %3, a numery potworów zaczynają się od 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1, wiersz 1: katalog ma %2 potworów, a wylosowano potwora nr %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1, wiersz 3: wylosowano potwora nr %2 %3, a plik bohatera liczy zabite potwory tylko do nr %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zablokować folderu gry %1: %2. Usuń %3 z tego folderu i uruchom grę ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder %1 nie został zablokowany przed drugą kopią gry: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 jest dowiązaniem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 jest folderem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: liczba graczy %2 musi leżeć między 1 a 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: graczy jest %2, a plików bohaterów tylko %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liczba graczy %1 musi leżeć między 1 a 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obsługi strony kodowej 1250 (plik %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1, wiersz %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik kończy się za wcześnie, brak dalszych wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zły koniec wiersza (znak CR bez LF); wiersze plików gry kończą się parą znaków CR LF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liczba %1 wykracza poza zakres od -32768 do 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tekst zawiera znak końca wiersza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tekst %1 ma w sobie cudzysłów, a zarazem przecinek albo odstęp lub cudzysłów na początku, więc nie wróciłby z pliku bez zmian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tekst &quot;%1&quot; zawiera przecinek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tekst &quot;%1&quot; zaczyna się od odstępu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tekst %1 zaczyna się od cudzysłowu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1, wiersz %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1, wiersz %2: tekst zawiera znaki, których nie da się zapisać w stronie kodowej 1250.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyczerpany przydział miejsca na dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder nie istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik nie istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to jest folder, a nie plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd systemu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa pliku &quot;%1&quot; musi wskazywać plik w folderze gry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1, wiersz %2: nazwa pliku &quot;%3&quot; musi wskazywać plik w folderze gry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik ma ponad %1 MB, więcej niż może mieć plik gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usuń to, co zajmuje miejsce pliku %1, i spróbuj ponownie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spróbuj ponownie, gdy zwolni się miejsce na dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spróbuj ponownie, gdy folder gry będzie znów zapisywalny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spróbuj ponownie po nadaniu uprawnień do zapisu w folderze gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spróbuj ponownie, gdy przyczyna zostanie usunięta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <extracomment>joins the last file name to the list of those before it: &quot;a, b i c&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 jest już zapisany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pliki %1 są już zapisane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 pozostał bez zmian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pliki %1 pozostały bez zmian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik pozostał bez zmian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a %2</source>
        <extracomment>a batch&apos;s files: those already written, then those left as they were</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik pozostał bez zmian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dziennik kroku gry jest niepełny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dziennik kroku gry jest uszkodzony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest dziennik kroku gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie usunięto pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: okna %2 nie da się wznowić.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: liczba bohaterów %2 musi leżeć między 1 a 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okna &quot;%1&quot; nie da się wznowić.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liczba bohaterów %1 musi leżeć między 1 a 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 wymienia bohatera %2 dwa razy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bohater %1 z pliku %2 nie zaczynał tej gry według pliku %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kolej bohaterów w pliku %1 (%2) nie zgadza się z ich kolejnością w pliku %3 (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 nazywa bohatera %2, a kolej według pliku %3 jest na %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, więc bohatera nie dałoby się potem zapisać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1, wiersz %2: poziom %3 statystyki %4 leży poza zakresem od 1 do %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapisany stan kontrolki %1 jest uszkodzony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony: to nie jest zapisany stan okna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony: brak wartości %2 albo ma zły kształt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można wczytać obrazka %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>Zakończ grę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Król Zagłady pokonany! Zwycięzca: %1, tura&#xa0;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszyscy bohaterowie polegli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: pliku bohatera nie da się odczytać</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): tura %3, pokonane potwory: %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>żyje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie żyje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeroSheet</name>
    <message>
        <source>Wytrzymałość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regeneracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modyfikator Obrażeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wcielenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modyfikator O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posiadane bronie :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokonane Stwory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (+%2%)</source>
        <extracomment>an owned weapon and its bonus in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a beaten monster and how many of it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>za 1 PM odzyskujesz k6 wytrzymałości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 2 PM zadaje 3k6 jednemu wrogowi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 2+** PM zadaje 3k6 + ** wszystkim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 4 PM zadaje 2k30 jednemu wrogowi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 3 PM powstrzymuje  leczenie na k3 tury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 1-12 PM przyzywa potwora na wybrane przec Ciebie, nie zajęte miejsce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 2 PM  zwiększa pancerz o k8 na 2k6 r </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 4 PM najbliższy atak nic Ci nie robi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 3 PM przenosisz się do 3 pól dalej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za 3 PM zwiększa inicjatywę o +k6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 1. Zwiększa obrażenia zadawane przez granat o 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 7. Zwiększa obrażenia zadawane przez granat o 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 1. Jeśli wygrasz inicjatywę z graczem masz 50% szans na to, że zaskoczysz go - nie będziesz musiał podchodzić do niego, aby go zaatakować bronią do walki wręcz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 1. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o 1k3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 9. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o k3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 2. Sam wybierasz sobie nagrod( w zakresie +1 do +4 od numeru potwora)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czar do rzucenia tylko na planszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czar do rzucenia tylko podczas walki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czar do rzucenia zawsze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyposażenie dodatkowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wytrzymałość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regeneracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modyfikator Obrażeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wcielenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wytrzymałość określa jak duże obrażenia zniesiesz, zanim zginiesz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pancerz określa wielkość obrażeń, które absorbuje Twoja skóra i ubiór</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moc jest potrzebna do rzucania czarów. W czasie gry używa się Punktów Magii, aby rzucać zaklęcia. Są one równe Mocy i regenerują się do jej poziomu ( co turę odnawia się ilość równa regeneracji)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkość określa inicjatywę w walce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regeneracja określa ilość wytrzymałości i punktów magii, które regenerują się co turę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modyfikator Obrażeń(MO) określa siłę postaci - wpływa bezpośrednio na obrażenia zadawane w walce wręcz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość wcieleń - jeśli zginiesz więcej razy niż wynosi ich ilość - przegrywasz grę! Koszt : 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozwijanie statystyk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 1. Zadaje k30 wszystkim przeciwnikom ( jesli rzucisz 1 - zadaje tobie). Jednorazowego uzytku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena 1. 10 sztuk wyśmienitej amunicji (+k6 do każdego strzału)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Można rzucać czary i atakować tą bronią. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przenoszenie ognia. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadaje wszystkim przeciwnikom. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 % szans na utratę 1 wytrzymałości na stałe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broń do walki wręcz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broń strzelecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrażenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opis można rzucać czary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprzedaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bron1</source>
        <extracomment>the name shown before a weapon is picked</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+k4</source>
        <extracomment>dice levels of the damage modifier (&quot;k&quot; is the die)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+k6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+k6+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2k6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2k6+3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prefight</name>
    <message>
        <source>Przygotuj się przed walką !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnie Obrażenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wytrzymałość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pancerz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regeneracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twoja Inicjatywa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Możliwe do rzucenia czary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzuć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użyj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podłożyłem zatrutą rybę(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spożyłem Rabarbar de&apos;Cur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spożyłem Tabakę(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spożyłem Krzepiący Baton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykorzystałem Lampę Tor Bemliego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stałem się nieśmiertelny (rund:%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rzuciłem %1(%2) </source>
        <extracomment>the log of a cast: the spell, then the roll in brackets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przygotowanie przed walką!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przedmioty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapiski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>w sklepie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przed walką</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w walce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohaterowie w grze: %1.
Teraz gra: %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a hero in play and his class</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwana gra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontynuuj grę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Bohaterowie graczy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknij na nazwie pliku, aby stworzyć bohatera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy gra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ile punktów startowych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zacznij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba punktów startowych musi leżeć między -32768 a 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zacząć gry: bohater gracza %1 (plik %2) nie został zapisany. Kliknij „Stwórz” przy tym graczu i zapisz bohatera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainGame</source>
        <extracomment>the roster window&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Jaskinia małych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jama średnich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieczara niekiepych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galeria mocniejszych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huta Zła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niszczyciele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twardziele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mocarze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadmocarze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PonadNadMocarze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pandoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tron Królów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sklep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozostało punktów :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tura numer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Towar raz kupiony nie podlega zwrotowi !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tak, Koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sklep </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohater</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Pelmorian już działa w folderze %1.
W jednym folderze może działać tylko jedna kopia gry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak danych gry w folderze %1: %2. Zainstaluj program ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu gry %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisywać w folderze gry %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nie jest folderem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można grać w folderze %1: to nie jest folder, a plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można odczytać pliku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 jest za duży</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak pliku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 wymienia nazwę &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik %1 jest pusty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można wejść do folderu gry %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Wróć do gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmorian XP version</source>
        <extracomment>the title window&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Leczenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BullShots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOOM!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOOM !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AntyLeczenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyzwanie potwora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasa III A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaczy Fart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teleportacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czar Leczniczy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moździerz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas Knura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasysacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szperacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatruta Ryba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabarbar de&apos;Cur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krzepiący Baton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lampa Tor Bemliego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieśmiertelność</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wojownik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strzelec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarownik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiedźmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awanturnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satrapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berserker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ryzykant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zabobonny mnich zakonny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Złota rączka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Działo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UltiGun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
