<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message>
        <source>%1 met twee getallen</source>
        <extracomment>A sum the game deals: the target, made with two of the cards (hidden numbers).</extracomment>
        <translation>%1 mit zwei Zahlen</translation>
    </message>
    <message>
        <source>%1 met drie getallen</source>
        <extracomment>A sum the game deals: the target, made with three of the cards (hidden numbers).</extracomment>
        <translation>%1 mit drei Zahlen</translation>
    </message>
    <message>
        <source>%1 met vier getallen</source>
        <extracomment>A sum the game deals: the target, made with four of the cards (hidden numbers).</extracomment>
        <translation>%1 mit vier Zahlen</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <extracomment>Where a child stands in the practice at its own level, for its parents.</extracomment>
        <translation>noch nicht gespielt</translation>
    </message>
    <message>
        <source>zeker tot 20: alles</source>
        <extracomment>Every target from 2 to 20 is solved with certainty.</extracomment>
        <translation>sicher bis 20: alles</translation>
    </message>
    <message>
        <source>zeker tot %1</source>
        <extracomment>Every target from 2 up to %1 is solved with certainty.</extracomment>
        <translation>sicher bis %1</translation>
    </message>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>sicher bis %1, übt %2</numerusform>
            <numerusform>sicher bis %1, übt %2</numerusform>
        </translation>
    </message>
    <message>
        <source>nog niets zeker</source>
        <extracomment>Not even the target 2 is solved with certainty yet.</extracomment>
        <translation>noch nichts sicher</translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>noch nichts sicher, übt %1</numerusform>
            <numerusform>noch nichts sicher, übt %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Telkiran, an arithmetic card game for young children.</source>
        <translation>Telkiran, ein Kartenspiel zum Rechnen für kleine Kinder.</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; view of the results (&quot;Resultaten&quot;).</source>
        <translation>Öffnet die Ansicht der Ergebnisse für Erwachsene („Ergebnisse“).</translation>
    </message>
    <message>
        <source>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</source>
        <extracomment>The value FILE of --export-csv is named in the text too.</extracomment>
        <translation>Schreibt jede Aufgabe als CSV in DATEI und endet dann: die Aufgaben der Klasse vom Klassenserver, wenn einer eingerichtet ist (results/database), sonst die auf diesem Computer gespeicherten.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>--export-csv needs a file name, for example: %1 --export-csv resultaten.csv</source>
        <translation>--export-csv braucht einen Dateinamen, zum Beispiel: %1 --export-csv ergebnisse.csv</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1: %2
Mit &apos;%1 --help&apos; sehen Sie die Optionen.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;.</source>
        <translation>unbekannte Option &apos;%1%2&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>telkiran: the results could not be exported: %1</source>
        <translation>telkiran: Die Ergebnisse konnten nicht exportiert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>%1 Aufgabe in %2 geschrieben</numerusform>
            <numerusform>%1 Aufgaben in %2 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>the classroom server (%1): %2</source>
        <translation>der Klassenserver (%1): %2</translation>
    </message>
</context>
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
    <name>app::Program</name>
    <message>
        <source>Voorlezen kan niet: dit spel heeft geen stem.</source>
        <translation>Vorlesen geht nicht: Dieses Spiel hat keine Stimme.</translation>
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
        <source>een dier in de wei</source>
        <translation>ein Tier auf der Wiese</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>deine Punkte :</translation>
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
    <name>game::IconBar</name>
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
    <name>game::SettingsPanel</name>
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
        <source>op jouw niveau</source>
        <translation>dein Niveau</translation>
    </message>
    <message>
        <source>Het spel kiest de sommen</source>
        <translation>Das Spiel wählt die Aufgaben</translation>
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
    <name>results::Store</name>
    <message>
        <source>De resultaten konden niet gelezen worden: een ander programma houdt %1 bezet.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden: ein anderes Programm belegt %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is beschadigd.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden: %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden: %1 stammt von einer neueren Version von Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden: %1 ist keine Ergebnisdatei von Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is een map en geen bestand.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden: %1 ist ein Ordner und keine Datei.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden: %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. Is de schijf in orde?</source>
        <translation>Die Ergebnisse können nicht gespeichert werden: Auch die neue Datei %1 wird beschädigt. Ist der Datenträger in Ordnung?</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: ein anderes Programm belegt %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: %1 darf nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: %1 stammt von einer neueren Version von Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: %1 ist keine Ergebnisdatei von Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is een map en geen bestand.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: %1 ist ein Ordner und keine Datei.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 kon niet geopend worden.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: %1 ist beschädigt und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de schijf is vol.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden: das Schreiben in %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten worden in een nieuw bestand bewaard.</source>
        <translation>Eine beschädigte Ergebnisdatei wurde als %1 beiseitegelegt. Neue Ergebnisse werden in einer neuen Datei gespeichert.</translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Aufgaben pro Tag</translation>
    </message>
    <message>
        <source>Nog geen oefeningen</source>
        <translation>Noch keine Aufgaben</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>%Ln Tag vom %1 bis %2, meist %3 Aufgaben pro Tag, %4 gelöst</numerusform>
            <numerusform>%Ln Tage vom %1 bis %2, meist %3 Aufgaben pro Tag, %4 gelöst</numerusform>
        </translation>
    </message>
    <message>
        <source>oefeningen per dag</source>
        <extracomment>The chart&apos;s legend: the bars.</extracomment>
        <translation>Aufgaben pro Tag</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>d/M</source>
        <extracomment>A day under the chart&apos;s bars (QDate&apos;s format): d the day, M the month.</extracomment>
        <translation>d.M.</translation>
    </message>
    <message numerus="yes">
        <source>%1
%2 oefeningen, %3 opgelost</source>
        <extracomment>A day of the chart: the day, then %2 exercises, %3 of them solved.</extracomment>
        <translation>
            <numerusform>%1
%2 Aufgabe, %3 gelöst</numerusform>
            <numerusform>%1
%2 Aufgaben, %3 gelöst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::Format</name>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent: 73%.</extracomment>
        <translation>%1&#xa0;%</translation>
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
        <translation>ddd, d. MMMM yyyy</translation>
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
        <translation>Fortschritt</translation>
    </message>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>Grün geworden: %1</numerusform>
            <numerusform>Grün geworden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>De eerste dag ook al zeker tot %1</source>
        <extracomment>Nothing new turned green: every target up to %1 was sure on the child&apos;s first day already.</extracomment>
        <translation>Schon am ersten Tag sicher bis %1</translation>
    </message>
    <message>
        <source>Nog geen getal groen geworden</source>
        <translation>Noch keine Zahl grün geworden</translation>
    </message>
    <message>
        <source>Het spel begint met kleine sommen.</source>
        <translation>Das Spiel beginnt mit kleinen Aufgaben.</translation>
    </message>
    <message>
        <source>Het spel oefent nu: %1</source>
        <extracomment>%1: the sum the game deals the child next, such as &quot;11 met drie getallen&quot;.</extracomment>
        <translation>Das Spiel übt jetzt: %1</translation>
    </message>
    <message>
        <source>Te zien op de computer waar het kind speelt.</source>
        <translation>Zu sehen am Computer, an dem das Kind spielt.</translation>
    </message>
    <message>
        <source>Kies een kind: dan staat hier hoe het groeit.</source>
        <translation>Wählen Sie ein Kind: hier steht sein Fortschritt.</translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message>
        <source>Exporteren (CSV)…</source>
        <translation>Exportieren (CSV)…</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>%1 Aufgabe geschrieben</numerusform>
            <numerusform>%1 Aufgaben geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>naam typen of kiezen</source>
        <translation>Namen tippen oder wählen</translation>
    </message>
    <message>
        <source>Alle oefeningen van alle kinderen in één bestand, voor een rekenblad</source>
        <translation>Alle Aufgaben aller Kinder in einer Datei, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Resultaten wissen…</source>
        <translation>Ergebnisse löschen…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Het exporteren stoppen; er blijft geen half bestand achter</source>
        <translation>Den Export abbrechen; es bleibt keine halbe Datei zurück</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Alle Kinder</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen</source>
        <translation>Alle Ergebnisse von %1 löschen</translation>
    </message>
    <message>
        <source>Kies eerst een kind</source>
        <translation>Erst ein Kind wählen</translation>
    </message>
    <message>
        <source>Bezig met lezen…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>Bezig met exporteren…</source>
        <translation>Wird exportiert…</translation>
    </message>
</context>
<context>
    <name>resultsview::QtViewDialogs</name>
    <message>
        <source>&amp;Ja, wissen</source>
        <translation>&amp;Ja, löschen</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv);;Alle bestanden (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Ordner:</translation>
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
        <translation>Exportieren ist hier nicht möglich</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message>
        <source>Telkiran – Resultaten</source>
        <translation>Telkiran – Ergebnisse</translation>
    </message>
    <message>
        <source>Per dag</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Welke getallen zijn moeilijk?</source>
        <translation>Welche Zahlen sind schwer?</translation>
    </message>
    <message>
        <source>De resultaten van %1 konden niet gewist worden.</source>
        <translation>Die Ergebnisse von %1 konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Resultaten wissen</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message>
        <source>%1 heeft hier nog geen oefeningen gedaan.</source>
        <translation>%1 hat hier noch keine Aufgaben gemacht.</translation>
    </message>
    <message>
        <source>Hier zijn nog geen oefeningen bewaard.</source>
        <translation>Hier sind noch keine Aufgaben gespeichert.</translation>
    </message>
    <message>
        <source>%1 heeft gespeeld op %2.</source>
        <translation>%1 hat am %2 gespielt.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld op %1.</source>
        <translation>1 Kind insgesamt, gespielt am %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>%Ln Kind insgesamt, gespielt am %1.</numerusform>
            <numerusform>%Ln Kinder insgesamt, gespielt am %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heeft gespeeld van %2 tot %3.</source>
        <translation>%1 hat vom %2 bis %3 gespielt.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld van %1 tot %2.</source>
        <translation>1 Kind insgesamt, gespielt vom %1 bis %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>%Ln Kind insgesamt, gespielt vom %1 bis %2.</numerusform>
            <numerusform>%Ln Kinder insgesamt, gespielt vom %1 bis %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten exporteren</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>%1 Aufgabe steht jetzt in
%2</numerusform>
            <numerusform>%1 Aufgaben (auch abgebrochene) stehen jetzt in
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporteren is niet gelukt.
%1</source>
        <translation>Der Export hat nicht geklappt.
%1</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen?

Dit kan niet ongedaan gemaakt worden. Wilt u ze bewaren, kies dan eerst &apos;Exporteren (CSV)&apos;.</source>
        <translation>Alle Ergebnisse von %1 löschen?

Das kann nicht rückgängig gemacht werden. Wenn Sie sie behalten möchten, wählen Sie zuerst „Exportieren (CSV)“.</translation>
    </message>
</context>
<context>
    <name>resultsview::ServerSource</name>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de klas niet lezen (die van de juf of de meester wel).</source>
        <translation>Die Ergebnisse der Klasse konnten nicht gelesen werden: Diese Anmeldung darf die Ergebnisse der Klasse nicht lesen (die der Lehrkraft schon).</translation>
    </message>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: %1</source>
        <translation>Die Ergebnisse der Klasse konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message>
        <source>PRIMA</source>
        <translation>TOLL</translation>
    </message>
    <message>
        <source>OEPS</source>
        <translation>HOPPLA</translation>
    </message>
    <message>
        <source>SORRY</source>
        <translation>SCHADE</translation>
    </message>
    <message>
        <source>gestopt</source>
        <extracomment>An exercise left unfinished (the game left or set anew).</extracomment>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>Laatste keer</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Oefeningen van de laatste keer</source>
        <translation>Aufgaben vom letzten Mal</translation>
    </message>
    <message>
        <source>Getal</source>
        <extracomment>The columns of the last session&apos;s list: the number asked, the cards picked, how it ended, the time.</extracomment>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Gekozen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Noch nicht gespielt.</translation>
    </message>
    <message>
        <source>1 oefening</source>
        <extracomment>The exercises of the last session; &quot;%1&quot; is their number.</extracomment>
        <translation>1 Aufgabe</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 Aufgabe</numerusform>
            <numerusform>%1 Aufgaben</numerusform>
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
        <translation>bis 10</translation>
    </message>
    <message>
        <source>10 tot 20</source>
        <translation>10 bis 20</translation>
    </message>
    <message>
        <source>zonder klok</source>
        <translation>ohne Uhr</translation>
    </message>
    <message>
        <source>tegen de tijd</source>
        <translation>mit Uhr</translation>
    </message>
    <message>
        <source>speeldagen</source>
        <translation>Spieltage</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>tijd per som</source>
        <translation>Rechenzeit</translation>
    </message>
    <message>
        <source>Hoeveel en hoe goed</source>
        <translation>Wie viel und wie gut</translation>
    </message>
    <message>
        <source>De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.</source>
        <translation>Der Median: Die Hälfte der gelösten Aufgaben ging schneller, die Hälfte langsamer.</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen; daarnaast %1 gestopt (het spel verlaten of opnieuw ingesteld)</source>
        <translation>Beendete Aufgaben; dazu %1 abgebrochen (Spiel verlassen oder neu eingestellt)</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen</source>
        <translation>Beendete Aufgaben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row and a column of the table, for a screen reader: &quot;tot 10, oefeningen&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>dein Niveau</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetGrid</name>
    <message>
        <source>Welke getallen zijn moeilijk</source>
        <translation>Welche Zahlen sind schwer</translation>
    </message>
    <message>
        <source>bijna altijd goed</source>
        <extracomment>The legend under the numbers: how often one was solved (green, yellow, red).</extracomment>
        <translation>fast immer richtig</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>manchmal falsch</translation>
    </message>
    <message>
        <source>vaak fout</source>
        <translation>oft falsch</translation>
    </message>
    <message>
        <source>lang = traag</source>
        <extracomment>The legend under the numbers: a long bar means slow.</extracomment>
        <translation>lang = langsam</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message>
        <source>%1: niet geoefend</source>
        <translation>%1: nicht geübt</translation>
    </message>
    <message>
        <source>%1 is nog niet gevraagd</source>
        <translation>%1 wurde noch nicht gefragt</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1: %2 Mal, %3 gelöst, Zeit %4</numerusform>
            <numerusform>%1: %2 Mal, %3 gelöst, Zeit %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>Zahl %1
%2-mal gefragt
%3-mal gelöst (%4)
meist fertig in %5 (Median)</numerusform>
            <numerusform>Zahl %1
%2-mal gefragt
%3-mal gelöst (%4)
meist fertig in %5 (Median)</numerusform>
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
