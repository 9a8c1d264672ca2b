<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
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
        <source>een dier in de wei</source>
        <translation>an animal in the meadow</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>your points :</translation>
    </message>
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
