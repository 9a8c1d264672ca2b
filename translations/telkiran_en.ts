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
