<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>app::ContactInfo</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KOLMAR.</source>
        <translation>Eine Anmerkung, eine Frage, ... an KOLMAR.</translation>
    </message>
</context>
<context>
    <name>app::FarewellScreen</name>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.</extracomment>
        <translation>Hat es dir gefallen ?
Schön !
Danke fürs Spielen und ...
bis zum nächsten Mal !</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Danke,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>Freund</translation>
    </message>
</context>
<context>
    <name>app::GrownUpCheck</name>
    <message>
        <source>voor de juf of de meester </source>
        <translation>für die Lehrerin oder den Lehrer </translation>
    </message>
    <message>
        <source>Deze vraag is voor een grote mens.</source>
        <translation>Diese Frage ist für einen Erwachsenen.</translation>
    </message>
    <message>
        <source>Dat klopt niet. Probeer deze som.</source>
        <translation>Das stimmt nicht. Versuche diese Aufgabe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Hoeveel is %1 x %2 ?</source>
        <translation>Wie viel ist %1 x %2 ?</translation>
    </message>
</context>
<context>
    <name>app::InfoScreen</name>
    <message>
        <source>   KOLMAR - Uw partner in educatieve software</source>
        <translation>   KOLMAR - Ihr Partner für Lernsoftware</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST

Deze software is gratis. De volledige tekst van de overeenkomst ontbreekt in deze versie.</source>
        <translation>NUTZUNGSVEREINBARUNG

Diese Software ist kostenlos. Der vollständige Text der Vereinbarung fehlt in dieser Version.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-Mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Webseite : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>NUTZUNGSVEREINBARUNG</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Ich habe die Vereinbarung gelesen und bin &amp;einverstanden</translation>
    </message>
</context>
<context>
    <name>app::Quit</name>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Willst du die 10 besten Ergebnisse sehen ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;TELKIRAN&apos;.</source>
        <translation>ENDE VON &apos;TELKIRAN&apos;.</translation>
    </message>
</context>
<context>
    <name>app::SplashScreen</name>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>DEIN NAME IST ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name prompt; a CR LF pair breaks a line.</extracomment>
        <translation>Schreib bitte deinen Namen. (höchstens 15 Zeichen)<byte value="xd"/>
<byte value="xd"/>
Benutze auf diesem Bild den Knopf &apos;HILFE&apos;<byte value="xd"/>
für etwas mehr über dieses Programm.</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> DEZE SOFTWARE IS &quot;FREEWARE&quot; (GRATIS).</source>
        <translation> DIESE SOFTWARE IST &quot;FREEWARE&quot; (GRATIS).</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KOLMAR&quot; VOOR MEER UITLEG.</source>
        <translation>KLICKE IM NÄCHSTEN BILD IM MENÜ AUF &quot;INFO KOLMAR&quot; FÜR MEHR.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Mit Dank an : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>game::GameScreen</name>
    <message>
        <source>klaveren</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>tegen de tijd </source>
        <translation>gegen die Zeit </translation>
    </message>
    <message>
        <source>10 seconden</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>de stem </source>
        <translation>die Stimme </translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>vorlesen</translation>
    </message>
    <message>
        <source>welk getal ? </source>
        <translation>welche Zahlen ? </translation>
    </message>
    <message>
        <source>tussen 1 en 10</source>
        <translation>von 1 bis 10</translation>
    </message>
    <message>
        <source>tussen 10 en 20</source>
        <translation>von 10 bis 20</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>de taal </source>
        <translation>Sprache </translation>
    </message>
    <message>
        <source>een dier in de wei</source>
        <translation>ein Tier auf der Wiese</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>deine Punkte :</translation>
    </message>
    <message>
        <source>Over KOLMAR</source>
        <translation>Über KOLMAR</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIK : an / aus</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>HINTERGRUNDMUSIK : wähle aus</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HILFE : Erklärung</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>Aufgabe :</translation>
    </message>
    <message>
        <source>Je hebt nu al : </source>
        <translation>Du hast jetzt : </translation>
    </message>
    <message>
        <source>Klik op de kaarten en maak het getal</source>
        <translation>Klicke Karten an und mach die Zahl</translation>
    </message>
    <message>
        <source>Je hebt nog</source>
        <translation>Noch</translation>
    </message>
    <message>
        <source>je hebt nu al: %1</source>
        <translation>du hast jetzt: %1</translation>
    </message>
    <message>
        <source>oefening: %1</source>
        <translation>Aufgabe: %1</translation>
    </message>
    <message>
        <source>je punten: %1</source>
        <translation>deine Punkte: %1</translation>
    </message>
    <message>
        <source>het getal: %1</source>
        <translation>die Zahl: %1</translation>
    </message>
    <message>
        <source>je hebt nog %1 %2</source>
        <extracomment>What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.</extracomment>
        <translation>du hast noch %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card as a screen reader says it: %1 its suit, %2 its value in words</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>omgedraaid</source>
        <translation>umgedreht</translation>
    </message>
    <message>
        <source>nog niet gekozen</source>
        <translation>noch nicht gewählt</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>SCHADE !</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>TOLL !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>HOPPLA !</translation>
    </message>
    <message>
        <source>een lachend gezicht: goed zo</source>
        <translation>ein lachendes Gesicht: gut gemacht</translation>
    </message>
    <message>
        <source>een droevig gezicht: helaas</source>
        <translation>ein trauriges Gesicht: schade</translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het getal %1 JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <translation>Du hast die Zahl %1 RICHTIG gefunden.<byte value="xd"/>
<byte value="xd"/>
Versuch jetzt, die nächste Zahl zu machen.</translation>
    </message>
    <message>
        <source>Je hebt het getal %1 NIET JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Je hebt nu %2 gemaakt, maar we zochten %1.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <extracomment>%1 the number to make, %2 the total made.</extracomment>
        <translation>Du hast die Zahl %1 NICHT RICHTIG gefunden.<byte value="xd"/>
<byte value="xd"/>
Du hast jetzt %2, aber wir suchten %1.<byte value="xd"/>
<byte value="xd"/>
Versuch jetzt, die nächste Zahl zu machen.</translation>
    </message>
    <message>
        <source>Je tijd is verstreken.</source>
        <translation>Deine Zeit ist um.</translation>
    </message>
</context>
<context>
    <name>help::HelpScreen</name>
    <message>
        <source>   UITLEG  BIJ  TELKIRAN</source>
        <translation>   HILFE  ZU  TELKIRAN</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden.
Het programma stopt.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden.
Das Programm endet.</translation>
    </message>
</context>
<context>
    <name>host::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Nein</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>host::Pictures</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>zu wenig Speicher</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden (%2).
Het programma stopt.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden (%2).
Das Programm endet.</translation>
    </message>
    <message>
        <source>het bestand is niet compleet</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>geen afbeelding</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>het bestand ontbreekt</source>
        <translation>die Datei fehlt</translation>
    </message>
</context>
<context>
    <name>music::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>mal tanzen ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irisches Lied 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>kleine Sinfonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irisches Lied 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>Klaviermusik</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>Regentanz</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irisches Lied 3</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Wähle die Musik :</translation>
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
        <translation>  VELKO  -  DIE  TOP  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Spieler :</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the heading of the scores: the first letter of the word in the legend</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the heading of the levels: the first letter of the word in the legend</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>P = Punkte</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>S = Stufe</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>voice::EspeakSpeaker</name>
    <message>
        <source>Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.</source>
        <translation>Vorlesen geht nicht: die Sprachbibliothek von espeak-ng (libespeak-ng1) fehlt.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.</source>
        <translation>Vorlesen geht nicht: die Stimmen von espeak-ng (espeak-ng-data) fehlen.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).</source>
        <translation>Vorlesen geht nicht: es gibt keine deutsche Stimme (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen geluidsapparaat.</source>
        <translation>Vorlesen geht nicht: es gibt kein Tonausgabegerät.</translation>
    </message>
</context>
<context>
    <name>voice::Spoken</name>
    <message>
        <source>Maak %1.</source>
        <extracomment>Said at every deal: the number the child is to make, in words.</extracomment>
        <translation>Mach %1.</translation>
    </message>
</context>
</TS>
