<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message>
        <source>%1 met twee getallen</source>
        <extracomment>A sum the game deals: the target, made with two of the cards (hidden numbers).</extracomment>
        <translation>%1 with two numbers</translation>
    </message>
    <message>
        <source>%1 met drie getallen</source>
        <extracomment>A sum the game deals: the target, made with three of the cards (hidden numbers).</extracomment>
        <translation>%1 with three numbers</translation>
    </message>
    <message>
        <source>%1 met vier getallen</source>
        <extracomment>A sum the game deals: the target, made with four of the cards (hidden numbers).</extracomment>
        <translation>%1 with four numbers</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <extracomment>Where a child stands in the practice at its own level, for its parents.</extracomment>
        <translation>not played yet</translation>
    </message>
    <message>
        <source>zeker tot 20: alles</source>
        <extracomment>Every target from 2 to 20 is solved with certainty.</extracomment>
        <translation>sure up to 20: everything</translation>
    </message>
    <message>
        <source>zeker tot %1</source>
        <extracomment>Every target from 2 up to %1 is solved with certainty.</extracomment>
        <translation>sure up to %1</translation>
    </message>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>sure up to %1, learning %2</numerusform>
            <numerusform>sure up to %1, learning %2</numerusform>
        </translation>
    </message>
    <message>
        <source>nog niets zeker</source>
        <extracomment>Not even the target 2 is solved with certainty yet.</extracomment>
        <translation>nothing sure yet</translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>none sure yet, learning %1</numerusform>
            <numerusform>none sure yet, learning %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Telkiran, an arithmetic card game for young children.</source>
        <translation>Telkiran, an arithmetic card game for young children.</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; view of the results (&quot;Resultaten&quot;).</source>
        <translation>Opens the grown-ups&apos; view of the results (&quot;Results&quot;).</translation>
    </message>
    <message>
        <source>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</source>
        <extracomment>The value FILE of --export-csv is named in the text too.</extracomment>
        <translation>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>--export-csv needs a file name, for example: %1 --export-csv resultaten.csv</source>
        <translation>--export-csv needs a file name, for example: %1 --export-csv results.csv</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; for the options.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;.</source>
        <translation>unknown option &apos;%1%2&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>telkiran: the results could not be exported: %1</source>
        <translation>telkiran: the results could not be exported: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>%1 exercise written to %2</numerusform>
            <numerusform>%1 exercises written to %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the classroom server (%1): %2</source>
        <translation>the classroom server (%1): %2</translation>
    </message>
</context>
<context>
    <name>app::ContactInfo</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KOLMAR.</source>
        <translation>A thought, a question, ... for KOLMAR.</translation>
    </message>
</context>
<context>
    <name>app::FarewellScreen</name>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.</extracomment>
        <translation>Did you like it ?
Great !
Thanks for playing and ...
see you next time !</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Thank you,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>friend</translation>
    </message>
</context>
<context>
    <name>app::GrownUpCheck</name>
    <message>
        <source>voor de juf of de meester </source>
        <translation>for the teacher </translation>
    </message>
    <message>
        <source>Deze vraag is voor een grote mens.</source>
        <translation>This question is for a grown-up.</translation>
    </message>
    <message>
        <source>Dat klopt niet. Probeer deze som.</source>
        <translation>That is not right. Try this sum.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Hoeveel is %1 x %2 ?</source>
        <translation>What is %1 x %2 ?</translation>
    </message>
</context>
<context>
    <name>app::InfoScreen</name>
    <message>
        <source>   KOLMAR - Uw partner in educatieve software</source>
        <translation>   KOLMAR - Your partner in educational software</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST

Deze software is gratis. De volledige tekst van de overeenkomst ontbreekt in deze versie.</source>
        <translation>USAGE AGREEMENT

This software is free. The full text of the agreement is missing from this version.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>USAGE AGREEMENT</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>I have read the agreement and &amp;agree</translation>
    </message>
</context>
<context>
    <name>app::Program</name>
    <message>
        <source>Voorlezen kan niet: dit spel heeft geen stem.</source>
        <translation>Reading aloud is not possible: this game has no voice.</translation>
    </message>
</context>
<context>
    <name>app::Quit</name>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Do you want to see the 10 highest scores ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;TELKIRAN&apos;.</source>
        <translation>END OF &apos;TELKIRAN&apos;.</translation>
    </message>
</context>
<context>
    <name>app::SplashScreen</name>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>YOUR NAME IS ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name prompt; a CR LF pair breaks a line.</extracomment>
        <translation>Please type your name. (15 letters at most, please)<byte value="xd"/>
<byte value="xd"/>
Use the button &apos;HELP&apos; on this screen<byte value="xd"/>
for a little more about this program.</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> DEZE SOFTWARE IS &quot;FREEWARE&quot; (GRATIS).</source>
        <translation> THIS SOFTWARE IS &quot;FREEWARE&quot; (FREE).</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KOLMAR&quot; VOOR MEER UITLEG.</source>
        <translation>ON THE NEXT SCREEN, CLICK THE BUTTON &quot;INFO KOLMAR&quot; IN THE MENU FOR MORE.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>With thanks to : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>game::GameScreen</name>
    <message>
        <source>klaveren</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>een dier in de wei</source>
        <translation>an animal in the meadow</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>your points :</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>sum :</translation>
    </message>
    <message>
        <source>Je hebt nu al : </source>
        <translation>You have now : </translation>
    </message>
    <message>
        <source>Klik op de kaarten en maak het getal</source>
        <translation>Click the cards and make the number</translation>
    </message>
    <message>
        <source>Je hebt nog</source>
        <translation>You have</translation>
    </message>
    <message>
        <source>je hebt nu al: %1</source>
        <translation>you have now: %1</translation>
    </message>
    <message>
        <source>oefening: %1</source>
        <translation>sum: %1</translation>
    </message>
    <message>
        <source>je punten: %1</source>
        <translation>your points: %1</translation>
    </message>
    <message>
        <source>het getal: %1</source>
        <translation>the number: %1</translation>
    </message>
    <message>
        <source>je hebt nog %1 %2</source>
        <extracomment>What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.</extracomment>
        <translation>you have %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card as a screen reader says it: %1 its suit, %2 its value in words</comment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>omgedraaid</source>
        <translation>turned over</translation>
    </message>
    <message>
        <source>nog niet gekozen</source>
        <translation>not picked yet</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>SORRY !</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>GREAT !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>OOPS !</translation>
    </message>
    <message>
        <source>een lachend gezicht: goed zo</source>
        <translation>a smiling face: well done</translation>
    </message>
    <message>
        <source>een droevig gezicht: helaas</source>
        <translation>a sad face: too bad</translation>
    </message>
</context>
<context>
    <name>game::IconBar</name>
    <message>
        <source>Over KOLMAR</source>
        <translation>About KOLMAR</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIC : on / off</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>BACKGROUND MUSIC : make your choice</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HELP : How to play</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUIT</translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>second left</numerusform>
            <numerusform>seconds left</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het getal %1 JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <translation>You found the number %1 RIGHT.<byte value="xd"/>
<byte value="xd"/>
Now try to make the next number.</translation>
    </message>
    <message>
        <source>Je hebt het getal %1 NIET JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Je hebt nu %2 gemaakt, maar we zochten %1.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <extracomment>%1 the number to make, %2 the total made.</extracomment>
        <translation>You did NOT find the number %1.<byte value="xd"/>
<byte value="xd"/>
You made %2, but we were looking for %1.<byte value="xd"/>
<byte value="xd"/>
Now try to make the next number.</translation>
    </message>
    <message>
        <source>Je tijd is verstreken.</source>
        <translation>Your time is up.</translation>
    </message>
</context>
<context>
    <name>game::SettingsPanel</name>
    <message>
        <source>tegen de tijd </source>
        <translation>against the clock </translation>
    </message>
    <message>
        <source>10 seconden</source>
        <translation>10 seconds</translation>
    </message>
    <message>
        <source>de stem </source>
        <translation>the voice </translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>read aloud</translation>
    </message>
    <message>
        <source>welk getal ? </source>
        <translation>which numbers ? </translation>
    </message>
    <message>
        <source>tussen 1 en 10</source>
        <translation>from 1 to 10</translation>
    </message>
    <message>
        <source>tussen 10 en 20</source>
        <translation>from 10 to 20</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>de taal </source>
        <translation>language </translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>at your level</translation>
    </message>
    <message>
        <source>Het spel kiest de sommen</source>
        <translation>The game picks the sums</translation>
    </message>
</context>
<context>
    <name>help::HelpScreen</name>
    <message>
        <source>   UITLEG  BIJ  TELKIRAN</source>
        <translation>   ABOUT  TELKIRAN</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden.
Het programma stopt.</source>
        <translation>The file &quot;%1&quot; cannot be read.
The program stops.</translation>
    </message>
</context>
<context>
    <name>host::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>host::Pictures</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>too little memory</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden (%2).
Het programma stopt.</source>
        <translation>The file &quot;%1&quot; cannot be read (%2).
The program stops.</translation>
    </message>
    <message>
        <source>het bestand is niet compleet</source>
        <translation>the file is not complete</translation>
    </message>
    <message>
        <source>geen afbeelding</source>
        <translation>not a picture</translation>
    </message>
    <message>
        <source>het bestand ontbreekt</source>
        <translation>the file is missing</translation>
    </message>
</context>
<context>
    <name>music::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>time to dance ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irish tune 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>little symphony</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irish tune 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano music</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>rain dance</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irish tune 3</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Choose the music :</translation>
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
        <translation>The results could not be read: another program is holding %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is beschadigd.</source>
        <translation>The results could not be read: %1 is damaged.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>The results could not be read: %1 was made by a newer version of Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>The results could not be read: %1 is not a Telkiran results file.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is een map en geen bestand.</source>
        <translation>The results could not be read: %1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.</source>
        <translation>The results could not be read: %1 could not be read.</translation>
    </message>
    <message>
        <source>De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. Is de schijf in orde?</source>
        <translation>The results cannot be saved: the new file %1 gets damaged too. Is the disk all right?</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.</source>
        <translation>The results could not be saved: another program is holding %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.</source>
        <translation>The results could not be saved: %1 may not be written.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>The results could not be saved: %1 was made by a newer version of Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>The results could not be saved: %1 is not a Telkiran results file.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is een map en geen bestand.</source>
        <translation>The results could not be saved: %1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.</source>
        <translation>The results could not be saved: the folder %1 could not be made.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 kon niet geopend worden.</source>
        <translation>The results could not be saved: %1 could not be opened.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.</source>
        <translation>The results could not be saved: %1 is damaged and could not be set aside.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de schijf is vol.</source>
        <translation>The results could not be saved: the disk is full.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.</source>
        <translation>The results could not be saved: writing to %1 failed.</translation>
    </message>
    <message>
        <source>Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten worden in een nieuw bestand bewaard.</source>
        <translation>A damaged results file was set aside as %1. New results are saved in a new file.</translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Exercises per day</translation>
    </message>
    <message>
        <source>Nog geen oefeningen</source>
        <translation>No exercises yet</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>%Ln day from %1 to %2, usually %3 exercises a day, %4 solved</numerusform>
            <numerusform>%Ln days from %1 to %2, usually %3 exercises a day, %4 solved</numerusform>
        </translation>
    </message>
    <message>
        <source>oefeningen per dag</source>
        <extracomment>The chart&apos;s legend: the bars.</extracomment>
        <translation>exercises per day</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>d/M</source>
        <extracomment>A day under the chart&apos;s bars (QDate&apos;s format): d the day, M the month.</extracomment>
        <translation>d/M</translation>
    </message>
    <message numerus="yes">
        <source>%1
%2 oefeningen, %3 opgelost</source>
        <extracomment>A day of the chart: the day, then %2 exercises, %3 of them solved.</extracomment>
        <translation>
            <numerusform>%1
%2 exercise, %3 solved</numerusform>
            <numerusform>%1
%2 exercises, %3 solved</numerusform>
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
        <translation>ddd d MMMM yyyy</translation>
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
        <translation>Growth</translation>
    </message>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>Turned green: %1</numerusform>
            <numerusform>Turned green: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>De eerste dag ook al zeker tot %1</source>
        <extracomment>Nothing new turned green: every target up to %1 was sure on the child&apos;s first day already.</extracomment>
        <translation>Sure up to %1 from the first day</translation>
    </message>
    <message>
        <source>Nog geen getal groen geworden</source>
        <translation>No number has turned green yet</translation>
    </message>
    <message>
        <source>Het spel begint met kleine sommen.</source>
        <translation>The game starts with small sums.</translation>
    </message>
    <message>
        <source>Het spel oefent nu: %1</source>
        <extracomment>%1: the sum the game deals the child next, such as &quot;11 met drie getallen&quot;.</extracomment>
        <translation>Practising now: %1</translation>
    </message>
    <message>
        <source>Te zien op de computer waar het kind speelt.</source>
        <translation>Shown on the computer where the child plays.</translation>
    </message>
    <message>
        <source>Kies een kind: dan staat hier hoe het groeit.</source>
        <translation>Choose a child to see their growth here.</translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message>
        <source>Exporteren (CSV)…</source>
        <translation>Export (CSV)…</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>%1 exercise written</numerusform>
            <numerusform>%1 exercises written</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Child:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>naam typen of kiezen</source>
        <translation>type or pick a name</translation>
    </message>
    <message>
        <source>Alle oefeningen van alle kinderen in één bestand, voor een rekenblad</source>
        <translation>All exercises of all children in one file, for a spreadsheet</translation>
    </message>
    <message>
        <source>Resultaten wissen…</source>
        <translation>Delete results…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Het exporteren stoppen; er blijft geen half bestand achter</source>
        <translation>Stop the export; no half-written file is left behind</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>All children</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen</source>
        <translation>Delete all results of %1</translation>
    </message>
    <message>
        <source>Kies eerst een kind</source>
        <translation>Pick a child first</translation>
    </message>
    <message>
        <source>Bezig met lezen…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>Bezig met exporteren…</source>
        <translation>Exporting…</translation>
    </message>
</context>
<context>
    <name>resultsview::QtViewDialogs</name>
    <message>
        <source>&amp;Ja, wissen</source>
        <translation>&amp;Yes, delete</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv);;Alle bestanden (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <translation>Type:</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsSource</name>
    <message>
        <source>exporteren kan hier niet</source>
        <translation>exporting is not possible here</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message>
        <source>Telkiran – Resultaten</source>
        <translation>Telkiran – Results</translation>
    </message>
    <message>
        <source>Per dag</source>
        <translation>Day by day</translation>
    </message>
    <message>
        <source>Welke getallen zijn moeilijk?</source>
        <translation>Which numbers are hard?</translation>
    </message>
    <message>
        <source>De resultaten van %1 konden niet gewist worden.</source>
        <translation>The results of %1 could not be deleted.</translation>
    </message>
    <message>
        <source>Resultaten wissen</source>
        <translation>Delete results</translation>
    </message>
    <message>
        <source>%1 heeft hier nog geen oefeningen gedaan.</source>
        <translation>%1 has not done any exercises here yet.</translation>
    </message>
    <message>
        <source>Hier zijn nog geen oefeningen bewaard.</source>
        <translation>No exercises have been saved here yet.</translation>
    </message>
    <message>
        <source>%1 heeft gespeeld op %2.</source>
        <translation>%1 played on %2.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld op %1.</source>
        <translation>1 child in all, played on %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>%Ln child in all, played on %1.</numerusform>
            <numerusform>%Ln children in all, played on %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heeft gespeeld van %2 tot %3.</source>
        <translation>%1 played from %2 to %3.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld van %1 tot %2.</source>
        <translation>1 child in all, played from %1 to %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>%Ln child in all, played from %1 to %2.</numerusform>
            <numerusform>%Ln children in all, played from %1 to %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten exporteren</source>
        <translation>Export results</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>%1 exercise is now in
%2</numerusform>
            <numerusform>%1 exercises (stopped ones too) are now in
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporteren is niet gelukt.
%1</source>
        <translation>The export did not work.
%1</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen?

Dit kan niet ongedaan gemaakt worden. Wilt u ze bewaren, kies dan eerst &apos;Exporteren (CSV)&apos;.</source>
        <translation>Delete all results of %1?

This cannot be undone. To keep them, choose &apos;Export (CSV)&apos; first.</translation>
    </message>
</context>
<context>
    <name>resultsview::ServerSource</name>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de klas niet lezen (die van de juf of de meester wel).</source>
        <translation>The class&apos;s results could not be read: this login may not read the class&apos;s results (the teacher&apos;s login may).</translation>
    </message>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: %1</source>
        <translation>The class&apos;s results could not be read: %1</translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message>
        <source>PRIMA</source>
        <translation>GREAT</translation>
    </message>
    <message>
        <source>OEPS</source>
        <translation>OOPS</translation>
    </message>
    <message>
        <source>SORRY</source>
        <translation>SORRY</translation>
    </message>
    <message>
        <source>gestopt</source>
        <extracomment>An exercise left unfinished (the game left or set anew).</extracomment>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Laatste keer</source>
        <translation>Last time</translation>
    </message>
    <message>
        <source>Oefeningen van de laatste keer</source>
        <translation>Exercises of the last time</translation>
    </message>
    <message>
        <source>Getal</source>
        <extracomment>The columns of the last session&apos;s list: the number asked, the cards picked, how it ended, the time.</extracomment>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Gekozen</source>
        <translation>Picked</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Not played yet.</translation>
    </message>
    <message>
        <source>1 oefening</source>
        <extracomment>The exercises of the last session; &quot;%1&quot; is their number.</extracomment>
        <translation>1 exercise</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 exercise</numerusform>
            <numerusform>%1 exercises</numerusform>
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
        <translation>up to 10</translation>
    </message>
    <message>
        <source>10 tot 20</source>
        <translation>10 to 20</translation>
    </message>
    <message>
        <source>zonder klok</source>
        <translation>no clock</translation>
    </message>
    <message>
        <source>tegen de tijd</source>
        <translation>with clock</translation>
    </message>
    <message>
        <source>speeldagen</source>
        <translation>days played</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>exercises</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>tijd per som</source>
        <translation>time per sum</translation>
    </message>
    <message>
        <source>Hoeveel en hoe goed</source>
        <translation>How much and how well</translation>
    </message>
    <message>
        <source>De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.</source>
        <translation>The median: half of the solved sums went faster, half slower.</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen; daarnaast %1 gestopt (het spel verlaten of opnieuw ingesteld)</source>
        <translation>Finished exercises; besides them %1 stopped (the game left or set anew)</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen</source>
        <translation>Finished exercises</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row and a column of the table, for a screen reader: &quot;tot 10, oefeningen&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>at your level</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetGrid</name>
    <message>
        <source>Welke getallen zijn moeilijk</source>
        <translation>Which numbers are hard</translation>
    </message>
    <message>
        <source>bijna altijd goed</source>
        <extracomment>The legend under the numbers: how often one was solved (green, yellow, red).</extracomment>
        <translation>almost always right</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>sometimes wrong</translation>
    </message>
    <message>
        <source>vaak fout</source>
        <translation>often wrong</translation>
    </message>
    <message>
        <source>lang = traag</source>
        <extracomment>The legend under the numbers: a long bar means slow.</extracomment>
        <translation>long = slow</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message>
        <source>%1: niet geoefend</source>
        <translation>%1: not practised</translation>
    </message>
    <message>
        <source>%1 is nog niet gevraagd</source>
        <translation>%1 has not been asked yet</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1: %2 time, %3 solved, time %4</numerusform>
            <numerusform>%1: %2 times, %3 solved, time %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>Number %1
asked %2 time
solved %3 times (%4)
usually done in %5 (median)</numerusform>
            <numerusform>Number %1
asked %2 times
solved %3 times (%4)
usually done in %5 (median)</numerusform>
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
        <translation>  VELKO  -  THE  TOP  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Players :</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the heading of the scores: the first letter of the word in the legend</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the heading of the levels: the first letter of the word in the legend</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>L = Level</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>voice::EspeakSpeaker</name>
    <message>
        <source>Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.</source>
        <translation>Reading aloud is not possible: the speech library of espeak-ng (libespeak-ng1) is missing.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.</source>
        <translation>Reading aloud is not possible: the voices of espeak-ng (espeak-ng-data) are missing.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).</source>
        <translation>Reading aloud is not possible: there is no English voice (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen geluidsapparaat.</source>
        <translation>Reading aloud is not possible: there is no sound device.</translation>
    </message>
</context>
<context>
    <name>voice::Spoken</name>
    <message>
        <source>Maak %1.</source>
        <extracomment>Said at every deal: the number the child is to make, in words.</extracomment>
        <translation>Make %1.</translation>
    </message>
</context>
</TS>
