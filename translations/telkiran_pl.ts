<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message>
        <source>%1 met twee getallen</source>
        <extracomment>A sum the game deals: the target, made with two of the cards (hidden numbers).</extracomment>
        <translation>%1 z dwóch liczb</translation>
    </message>
    <message>
        <source>%1 met drie getallen</source>
        <extracomment>A sum the game deals: the target, made with three of the cards (hidden numbers).</extracomment>
        <translation>%1 z trzech liczb</translation>
    </message>
    <message>
        <source>%1 met vier getallen</source>
        <extracomment>A sum the game deals: the target, made with four of the cards (hidden numbers).</extracomment>
        <translation>%1 z czterech liczb</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <extracomment>Where a child stands in the practice at its own level, for its parents.</extracomment>
        <translation>jeszcze nie grało</translation>
    </message>
    <message>
        <source>zeker tot 20: alles</source>
        <extracomment>Every target from 2 to 20 is solved with certainty.</extracomment>
        <translation>wszystko opanowane do 20</translation>
    </message>
    <message>
        <source>zeker tot %1</source>
        <extracomment>Every target from 2 up to %1 is solved with certainty.</extracomment>
        <translation>opanowane do %1</translation>
    </message>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>opanowane do %1, ćwiczy %2</numerusform>
            <numerusform>opanowane do %1, ćwiczy %2</numerusform>
            <numerusform>opanowane do %1, ćwiczy %2</numerusform>
        </translation>
    </message>
    <message>
        <source>nog niets zeker</source>
        <extracomment>Not even the target 2 is solved with certainty yet.</extracomment>
        <translation>nic jeszcze nie opanowane</translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>jeszcze nic, ćwiczy %1</numerusform>
            <numerusform>jeszcze nic, ćwiczy %1</numerusform>
            <numerusform>jeszcze nic, ćwiczy %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Telkiran, an arithmetic card game for young children.</source>
        <translation>Telkiran, karciana gra rachunkowa dla małych dzieci.</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; view of the results (&quot;Resultaten&quot;).</source>
        <translation>Otwiera widok wyników dla dorosłych („Wyniki”).</translation>
    </message>
    <message>
        <source>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</source>
        <extracomment>The value FILE of --export-csv is named in the text too.</extracomment>
        <translation>Zapisuje każde ćwiczenie do PLIKU jako CSV i kończy działanie: ćwiczenia klasy z serwera klasy, jeśli jest ustawiony (results/database), w przeciwnym razie te zapisane na tym komputerze.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>--export-csv needs a file name, for example: %1 --export-csv resultaten.csv</source>
        <translation>--export-csv wymaga nazwy pliku, na przykład: %1 --export-csv wyniki.csv</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1: %2
Opcje pokaże &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;.</source>
        <translation>nieznana opcja &apos;%1%2&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>nieoczekiwany argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>telkiran: the results could not be exported: %1</source>
        <translation>telkiran: nie udało się wyeksportować wyników: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>Zapisano %1 ćwiczenie do %2</numerusform>
            <numerusform>Zapisano %1 ćwiczenia do %2</numerusform>
            <numerusform>Zapisano %1 ćwiczeń do %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the classroom server (%1): %2</source>
        <translation>serwer klasy (%1): %2</translation>
    </message>
</context>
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
    <name>app::Program</name>
    <message>
        <source>Voorlezen kan niet: dit spel heeft geen stem.</source>
        <translation>Czytanie na głos nie działa: ta gra nie ma głosu.</translation>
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
        <source>een dier in de wei</source>
        <translation>zwierzę na łące</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>twoje punkty :</translation>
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
    <name>game::IconBar</name>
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
    <name>game::SettingsPanel</name>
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
        <source>op jouw niveau</source>
        <translation>twój poziom</translation>
    </message>
    <message>
        <source>Het spel kiest de sommen</source>
        <translation>Gra wybiera zadania</translation>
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
    <name>results::Store</name>
    <message>
        <source>De resultaten konden niet gelezen worden: een ander programma houdt %1 bezet.</source>
        <translation>Nie udało się odczytać wyników: inny program blokuje %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is beschadigd.</source>
        <translation>Nie udało się odczytać wyników: %1 jest uszkodzony.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Nie udało się odczytać wyników: %1 utworzyła nowsza wersja Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Nie udało się odczytać wyników: %1 nie jest plikiem wyników Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is een map en geen bestand.</source>
        <translation>Nie udało się odczytać wyników: %1 to folder, a nie plik.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.</source>
        <translation>Nie udało się odczytać wyników: nie udało się odczytać %1.</translation>
    </message>
    <message>
        <source>De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. Is de schijf in orde?</source>
        <translation>Nie można zapisać wyników: nowy plik %1 również ulega uszkodzeniu. Czy dysk jest sprawny?</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.</source>
        <translation>Nie udało się zapisać wyników: inny program blokuje %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.</source>
        <translation>Nie udało się zapisać wyników: nie wolno zapisywać do %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Nie udało się zapisać wyników: %1 utworzyła nowsza wersja Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Nie udało się zapisać wyników: %1 nie jest plikiem wyników Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is een map en geen bestand.</source>
        <translation>Nie udało się zapisać wyników: %1 to folder, a nie plik.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.</source>
        <translation>Nie udało się zapisać wyników: nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 kon niet geopend worden.</source>
        <translation>Nie udało się zapisać wyników: nie udało się otworzyć %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.</source>
        <translation>Nie udało się zapisać wyników: %1 jest uszkodzony i nie udało się go odłożyć.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de schijf is vol.</source>
        <translation>Nie udało się zapisać wyników: dysk jest pełny.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.</source>
        <translation>Nie udało się zapisać wyników: zapis do %1 nie powiódł się.</translation>
    </message>
    <message>
        <source>Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten worden in een nieuw bestand bewaard.</source>
        <translation>Uszkodzony plik wyników odłożono jako %1. Nowe wyniki są zapisywane w nowym pliku.</translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Ćwiczenia dziennie</translation>
    </message>
    <message>
        <source>Nog geen oefeningen</source>
        <translation>Jeszcze brak ćwiczeń</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>%Ln dzień od %1 do %2, zwykle %3 ćwiczeń dziennie, %4 rozwiązanych</numerusform>
            <numerusform>%Ln dni od %1 do %2, zwykle %3 ćwiczeń dziennie, %4 rozwiązanych</numerusform>
            <numerusform>%Ln dni od %1 do %2, zwykle %3 ćwiczeń dziennie, %4 rozwiązanych</numerusform>
        </translation>
    </message>
    <message>
        <source>oefeningen per dag</source>
        <extracomment>The chart&apos;s legend: the bars.</extracomment>
        <translation>ćwiczeń dziennie</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>rozwiązane</translation>
    </message>
    <message>
        <source>d/M</source>
        <extracomment>A day under the chart&apos;s bars (QDate&apos;s format): d the day, M the month.</extracomment>
        <translation>d.M</translation>
    </message>
    <message numerus="yes">
        <source>%1
%2 oefeningen, %3 opgelost</source>
        <extracomment>A day of the chart: the day, then %2 exercises, %3 of them solved.</extracomment>
        <translation>
            <numerusform>%1
%2 ćwiczenie, %3 rozwiązane</numerusform>
            <numerusform>%1
%2 ćwiczenia, %3 rozwiązane</numerusform>
            <numerusform>%1
%2 ćwiczeń, %3 rozwiązanych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::Format</name>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent: 73%.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds, short: 4,2 s.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>Minutes and seconds, short: 2 min 5 s.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>ddd d MMMM yyyy</source>
        <extracomment>How a day is written (QDate&apos;s format): ddd the day&apos;s short name, d the day, MMMM the month, yyyy the year.</extracomment>
        <translation>ddd, d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day and its time: %1 the day as written above, %2 the time.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>H:mm</translation>
    </message>
</context>
<context>
    <name>resultsview::GrowthPanel</name>
    <message>
        <source>Groei</source>
        <translation>Postępy</translation>
    </message>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>Teraz na zielono: %1</numerusform>
            <numerusform>Teraz na zielono: %1</numerusform>
            <numerusform>Teraz na zielono: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>De eerste dag ook al zeker tot %1</source>
        <extracomment>Nothing new turned green: every target up to %1 was sure on the child&apos;s first day already.</extracomment>
        <translation>Od pierwszego dnia opanowane do %1</translation>
    </message>
    <message>
        <source>Nog geen getal groen geworden</source>
        <translation>Jeszcze żadna liczba nie jest zielona</translation>
    </message>
    <message>
        <source>Het spel begint met kleine sommen.</source>
        <translation>Gra zaczyna od małych działań.</translation>
    </message>
    <message>
        <source>Het spel oefent nu: %1</source>
        <extracomment>%1: the sum the game deals the child next, such as &quot;11 met drie getallen&quot;.</extracomment>
        <translation>Gra ćwiczy teraz: %1</translation>
    </message>
    <message>
        <source>Te zien op de computer waar het kind speelt.</source>
        <translation>Widać na komputerze, na którym dziecko gra.</translation>
    </message>
    <message>
        <source>Kies een kind: dan staat hier hoe het groeit.</source>
        <translation>Wybierz dziecko, a tu zobaczysz jego postępy.</translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message>
        <source>Exporteren (CSV)…</source>
        <translation>Eksportuj (CSV)…</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>%1 ćwiczenie zapisane</numerusform>
            <numerusform>%1 ćwiczenia zapisane</numerusform>
            <numerusform>%1 ćwiczeń zapisanych</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Dziecko:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>naam typen of kiezen</source>
        <translation>wpisz lub wybierz imię</translation>
    </message>
    <message>
        <source>Alle oefeningen van alle kinderen in één bestand, voor een rekenblad</source>
        <translation>Wszystkie ćwiczenia wszystkich dzieci w jednym pliku, do arkusza kalkulacyjnego</translation>
    </message>
    <message>
        <source>Resultaten wissen…</source>
        <translation>Usuń wyniki…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Het exporteren stoppen; er blijft geen half bestand achter</source>
        <translation>Zatrzymaj eksport; nie zostanie żaden niepełny plik</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Wszystkie dzieci</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen</source>
        <translation>Usuń wszystkie wyniki: %1</translation>
    </message>
    <message>
        <source>Kies eerst een kind</source>
        <translation>Najpierw wybierz dziecko</translation>
    </message>
    <message>
        <source>Bezig met lezen…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Bezig met exporteren…</source>
        <translation>Eksportowanie…</translation>
    </message>
</context>
<context>
    <name>resultsview::QtViewDialogs</name>
    <message>
        <source>&amp;Ja, wissen</source>
        <translation>&amp;Tak, usuń</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv);;Alle bestanden (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <translation>Typ:</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsSource</name>
    <message>
        <source>exporteren kan hier niet</source>
        <translation>eksport nie jest tu możliwy</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message>
        <source>Telkiran – Resultaten</source>
        <translation>Telkiran – Wyniki</translation>
    </message>
    <message>
        <source>Per dag</source>
        <translation>Dzień po dniu</translation>
    </message>
    <message>
        <source>Welke getallen zijn moeilijk?</source>
        <translation>Które liczby są trudne?</translation>
    </message>
    <message>
        <source>De resultaten van %1 konden niet gewist worden.</source>
        <translation>Nie udało się usunąć wyników: %1.</translation>
    </message>
    <message>
        <source>Resultaten wissen</source>
        <translation>Usuń wyniki</translation>
    </message>
    <message>
        <source>%1 heeft hier nog geen oefeningen gedaan.</source>
        <translation>Brak jeszcze ćwiczeń dziecka %1.</translation>
    </message>
    <message>
        <source>Hier zijn nog geen oefeningen bewaard.</source>
        <translation>Nie zapisano tu jeszcze żadnych ćwiczeń.</translation>
    </message>
    <message>
        <source>%1 heeft gespeeld op %2.</source>
        <translation>Dziecko %1 grało dnia %2.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld op %1.</source>
        <translation>Razem 1 dziecko, grano dnia %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>Razem %Ln dziecko, grano dnia %1.</numerusform>
            <numerusform>Razem %Ln dzieci, grano dnia %1.</numerusform>
            <numerusform>Razem %Ln dzieci, grano dnia %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heeft gespeeld van %2 tot %3.</source>
        <translation>Dziecko %1 grało od %2 do %3.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld van %1 tot %2.</source>
        <translation>Razem 1 dziecko, grano od %1 do %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>Razem %Ln dziecko, grano od %1 do %2.</numerusform>
            <numerusform>Razem %Ln dzieci, grano od %1 do %2.</numerusform>
            <numerusform>Razem %Ln dzieci, grano od %1 do %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten exporteren</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>%1 ćwiczenie jest teraz w pliku
%2</numerusform>
            <numerusform>%1 ćwiczenia (także przerwane) są teraz w pliku
%2</numerusform>
            <numerusform>%1 ćwiczeń (także przerwanych) jest teraz w pliku
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporteren is niet gelukt.
%1</source>
        <translation>Eksport się nie udał.
%1</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen?

Dit kan niet ongedaan gemaakt worden. Wilt u ze bewaren, kies dan eerst &apos;Exporteren (CSV)&apos;.</source>
        <translation>Usunąć wszystkie wyniki: %1?

Tego nie można cofnąć. Aby je zachować, najpierw wybierz „Eksportuj (CSV)”.</translation>
    </message>
</context>
<context>
    <name>resultsview::ServerSource</name>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de klas niet lezen (die van de juf of de meester wel).</source>
        <translation>Nie udało się odczytać wyników klasy: ten login nie może czytać wyników klasy (login nauczyciela może).</translation>
    </message>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: %1</source>
        <translation>Nie udało się odczytać wyników klasy: %1</translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message>
        <source>PRIMA</source>
        <translation>BRAWO</translation>
    </message>
    <message>
        <source>OEPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>SORRY</source>
        <translation>SZKODA</translation>
    </message>
    <message>
        <source>gestopt</source>
        <extracomment>An exercise left unfinished (the game left or set anew).</extracomment>
        <translation>przerwane</translation>
    </message>
    <message>
        <source>Laatste keer</source>
        <translation>Ostatnio</translation>
    </message>
    <message>
        <source>Oefeningen van de laatste keer</source>
        <translation>Ćwiczenia z ostatniego razu</translation>
    </message>
    <message>
        <source>Getal</source>
        <extracomment>The columns of the last session&apos;s list: the number asked, the cards picked, how it ended, the time.</extracomment>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Gekozen</source>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Jeszcze nie grano.</translation>
    </message>
    <message>
        <source>1 oefening</source>
        <extracomment>The exercises of the last session; &quot;%1&quot; is their number.</extracomment>
        <translation>1 ćwiczenie</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 ćwiczenie</numerusform>
            <numerusform>%1 ćwiczenia</numerusform>
            <numerusform>%1 ćwiczeń</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>The last session: when, and how many exercises.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>The last session of all children: whose, when, and how many exercises.</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>resultsview::SummaryPanel</name>
    <message>
        <source>tot 10</source>
        <translation>do 10</translation>
    </message>
    <message>
        <source>10 tot 20</source>
        <translation>od 10 do 20</translation>
    </message>
    <message>
        <source>zonder klok</source>
        <translation>bez zegara</translation>
    </message>
    <message>
        <source>tegen de tijd</source>
        <translation>z zegarem</translation>
    </message>
    <message>
        <source>speeldagen</source>
        <translation>dni gry</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>ćwiczenia</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>rozwiązane</translation>
    </message>
    <message>
        <source>tijd per som</source>
        <translation>czas zadania</translation>
    </message>
    <message>
        <source>Hoeveel en hoe goed</source>
        <translation>Ile i jak dobrze</translation>
    </message>
    <message>
        <source>De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.</source>
        <translation>Mediana: połowa rozwiązanych zadań poszła szybciej, połowa wolniej.</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen; daarnaast %1 gestopt (het spel verlaten of opnieuw ingesteld)</source>
        <translation>Ukończone ćwiczenia; poza tym przerwane: %1 (wyjście z gry lub nowe ustawienia)</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen</source>
        <translation>Ukończone ćwiczenia</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row and a column of the table, for a screen reader: &quot;tot 10, oefeningen&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>twój poziom</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetGrid</name>
    <message>
        <source>Welke getallen zijn moeilijk</source>
        <translation>Które liczby są trudne</translation>
    </message>
    <message>
        <source>bijna altijd goed</source>
        <extracomment>The legend under the numbers: how often one was solved (green, yellow, red).</extracomment>
        <translation>prawie zawsze dobrze</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>czasem źle</translation>
    </message>
    <message>
        <source>vaak fout</source>
        <translation>często źle</translation>
    </message>
    <message>
        <source>lang = traag</source>
        <extracomment>The legend under the numbers: a long bar means slow.</extracomment>
        <translation>długi = wolno</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message>
        <source>%1: niet geoefend</source>
        <translation>%1: nie ćwiczono</translation>
    </message>
    <message>
        <source>%1 is nog niet gevraagd</source>
        <translation>%1 jeszcze nie padło</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1: %2 raz, %3 rozwiązane, czas %4</numerusform>
            <numerusform>%1: %2 razy, %3 rozwiązane, czas %4</numerusform>
            <numerusform>%1: %2 razy, %3 rozwiązane, czas %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>Liczba %1
pytano: %2
rozwiązano: %3 (%4)
zwykle gotowe w %5 (mediana)</numerusform>
            <numerusform>Liczba %1
pytano: %2
rozwiązano: %3 (%4)
zwykle gotowe w %5 (mediana)</numerusform>
            <numerusform>Liczba %1
pytano: %2
rozwiązano: %3 (%4)
zwykle gotowe w %5 (mediana)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::ViewControls</name>
    <message>
        <source>%1: %2</source>
        <extracomment>For a screen reader: a figure&apos;s caption, then the figure (&quot;oefeningen: 40&quot;).</extracomment>
        <translation>%1: %2</translation>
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
