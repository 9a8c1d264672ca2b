<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="nl">
<context>
    <name>app::ContactInfo</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KOLMAR.</source>
        <translation>Uwaga, pytanie, ... do KOLMAR.</translation>
    </message>
</context>
<context>
    <name>app::FarewellScreen</name>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.</extracomment>
        <translation>Podobało ci się ?
Super !
Dzięki za grę i ...
do zobaczenia !</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Dziękujemy,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>kolego</translation>
    </message>
</context>
<context>
    <name>app::GrownUpCheck</name>
    <message>
        <source>voor de juf of de meester </source>
        <translation>dla nauczyciela </translation>
    </message>
    <message>
        <source>Deze vraag is voor een grote mens.</source>
        <translation>To pytanie jest dla dorosłego.</translation>
    </message>
    <message>
        <source>Dat klopt niet. Probeer deze som.</source>
        <translation>To nie tak. Spróbuj tego działania.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Hoeveel is %1 x %2 ?</source>
        <translation>Ile to %1 x %2 ?</translation>
    </message>
</context>
<context>
    <name>app::InfoScreen</name>
    <message>
        <source>   KOLMAR - Uw partner in educatieve software</source>
        <translation>   KOLMAR - Twój partner w programach edukacyjnych</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST

Deze software is gratis. De volledige tekst van de overeenkomst ontbreekt in deze versie.</source>
        <translation>UMOWA UŻYTKOWANIA

Ten program jest darmowy. W tej wersji brakuje pełnego tekstu umowy.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Strona : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>UMOWA UŻYTKOWANIA</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Przeczytałem umowę i się &amp;zgadzam</translation>
    </message>
</context>
<context>
    <name>app::Quit</name>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Chcesz zobaczyć 10 najlepszych wyników ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;TELKIRAN&apos;.</source>
        <translation>KONIEC &apos;TELKIRAN&apos;.</translation>
    </message>
</context>
<context>
    <name>app::SplashScreen</name>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>MASZ NA IMIĘ ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name prompt; a CR LF pair breaks a line.</extracomment>
        <translation>Wpisz swoje imię. (najwyżej 15 znaków, proszę)<byte value="xd"/>
<byte value="xd"/>
Użyj na tym ekranie przycisku &apos;POMOC&apos;,<byte value="xd"/>
aby dowiedzieć się więcej o tym programie.</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source> DEZE SOFTWARE IS &quot;FREEWARE&quot; (GRATIS).</source>
        <translation> TEN PROGRAM TO &quot;FREEWARE&quot; (DARMOWY).</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KOLMAR&quot; VOOR MEER UITLEG.</source>
        <translation>NA NASTĘPNYM EKRANIE KLIKNIJ W MENU &quot;INFO KOLMAR&quot;, ABY DOWIEDZIEĆ SIĘ WIĘCEJ.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Podziękowania : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>game::GameScreen</name>
    <message>
        <source>klaveren</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>tegen de tijd </source>
        <translation>na czas </translation>
    </message>
    <message>
        <source>10 seconden</source>
        <translation>10 sekund</translation>
    </message>
    <message>
        <source>de stem </source>
        <translation>głos </translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>czytaj mi</translation>
    </message>
    <message>
        <source>welk getal ? </source>
        <translation>jakie liczby ? </translation>
    </message>
    <message>
        <source>tussen 1 en 10</source>
        <translation>od 1 do 10</translation>
    </message>
    <message>
        <source>tussen 10 en 20</source>
        <translation>od 10 do 20</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>de taal </source>
        <translation>język </translation>
    </message>
    <message>
        <source>een dier in de wei</source>
        <translation>zwierzę na łące</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>twoje punkty :</translation>
    </message>
    <message>
        <source>Over KOLMAR</source>
        <translation>O KOLMAR</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUZYKA : wł. / wył.</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUZYKA W TLE : wybierz</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>POMOC : Wyjaśnienia</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>USTAWIENIA</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>zadanie :</translation>
    </message>
    <message>
        <source>Je hebt nu al : </source>
        <translation>Masz już : </translation>
    </message>
    <message>
        <source>Klik op de kaarten en maak het getal</source>
        <translation>Klikaj karty i ułóż liczbę</translation>
    </message>
    <message>
        <source>Je hebt nog</source>
        <translation>Zostało ci</translation>
    </message>
    <message>
        <source>je hebt nu al: %1</source>
        <translation>masz już: %1</translation>
    </message>
    <message>
        <source>oefening: %1</source>
        <translation>zadanie: %1</translation>
    </message>
    <message>
        <source>je punten: %1</source>
        <translation>twoje punkty: %1</translation>
    </message>
    <message>
        <source>het getal: %1</source>
        <translation>liczba: %1</translation>
    </message>
    <message>
        <source>je hebt nog %1 %2</source>
        <extracomment>What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.</extracomment>
        <translation>zostało ci %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card as a screen reader says it: %1 its suit, %2 its value in words</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>omgedraaid</source>
        <translation>odwrócona</translation>
    </message>
    <message>
        <source>nog niet gekozen</source>
        <translation>jeszcze nie wybrana</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>SZKODA !</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>BRAWO !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>UPS !</translation>
    </message>
    <message>
        <source>een lachend gezicht: goed zo</source>
        <translation>uśmiechnięta buzia: brawo</translation>
    </message>
    <message>
        <source>een droevig gezicht: helaas</source>
        <translation>smutna buzia: szkoda</translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>sekunda</numerusform>
            <numerusform>sekundy</numerusform>
            <numerusform>sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het getal %1 JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <translation>Liczbę %1 ułożyłeś DOBRZE.<byte value="xd"/>
<byte value="xd"/>
Spróbuj teraz ułożyć następną liczbę.</translation>
    </message>
    <message>
        <source>Je hebt het getal %1 NIET JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Je hebt nu %2 gemaakt, maar we zochten %1.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <extracomment>%1 the number to make, %2 the total made.</extracomment>
        <translation>Liczby %1 NIE ułożyłeś dobrze.<byte value="xd"/>
<byte value="xd"/>
Masz teraz %2, a szukaliśmy %1.<byte value="xd"/>
<byte value="xd"/>
Spróbuj teraz ułożyć następną liczbę.</translation>
    </message>
    <message>
        <source>Je tijd is verstreken.</source>
        <translation>Twój czas minął.</translation>
    </message>
</context>
<context>
    <name>help::HelpScreen</name>
    <message>
        <source>   UITLEG  BIJ  TELKIRAN</source>
        <translation>   POMOC  DO  TELKIRAN</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden.
Het programma stopt.</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;.
Program kończy działanie.</translation>
    </message>
</context>
<context>
    <name>host::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>host::NamePrompt</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>host::Pictures</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden (%2).
Het programma stopt.</source>
        <translation>Nie można odczytać pliku &quot;%1&quot; (%2).
Program kończy działanie.</translation>
    </message>
    <message>
        <source>het bestand is niet compleet</source>
        <translation>plik jest niekompletny</translation>
    </message>
    <message>
        <source>geen afbeelding</source>
        <translation>to nie obraz</translation>
    </message>
    <message>
        <source>het bestand ontbreekt</source>
        <translation>brak pliku</translation>
    </message>
</context>
<context>
    <name>music::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>zatańczymy ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irlandzka melodia 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>mała symfonia</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irlandzka melodia 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>muzyka na pianino</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>taniec deszczu</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irlandzka melodia 3</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Wybierz muzykę :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
</context>
<context>
    <name>scores::TopTenScreen</name>
    <message>
        <source>  VELKO  -  DE  TOP  10</source>
        <translation>  VELKO  -  TOP  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Gracze :</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the heading of the scores: the first letter of the word in the legend</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the heading of the levels: the first letter of the word in the legend</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>P = Punkty</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>Z = Zakres</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>voice::EspeakSpeaker</name>
    <message>
        <source>Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.</source>
        <translation>Czytanie na głos nie działa: brak biblioteki mowy espeak-ng (libespeak-ng1).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.</source>
        <translation>Czytanie na głos nie działa: brak głosów espeak-ng (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).</source>
        <translation>Czytanie na głos nie działa: brak polskiego głosu (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen geluidsapparaat.</source>
        <translation>Czytanie na głos nie działa: brak urządzenia dźwiękowego.</translation>
    </message>
</context>
<context>
    <name>voice::Spoken</name>
    <message>
        <source>Maak %1.</source>
        <extracomment>Said at every deal: the number the child is to make, in words.</extracomment>
        <translation>Ułóż %1.</translation>
    </message>
</context>
</TS>
