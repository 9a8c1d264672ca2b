<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message>
        <source>%1 met twee getallen</source>
        <extracomment>A sum the game deals: the target, made with two of the cards (hidden numbers).</extracomment>
        <translation>%1 avec deux nombres</translation>
    </message>
    <message>
        <source>%1 met drie getallen</source>
        <extracomment>A sum the game deals: the target, made with three of the cards (hidden numbers).</extracomment>
        <translation>%1 avec trois nombres</translation>
    </message>
    <message>
        <source>%1 met vier getallen</source>
        <extracomment>A sum the game deals: the target, made with four of the cards (hidden numbers).</extracomment>
        <translation>%1 avec quatre nombres</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <extracomment>Where a child stands in the practice at its own level, for its parents.</extracomment>
        <translation>pas encore joué</translation>
    </message>
    <message>
        <source>zeker tot 20: alles</source>
        <extracomment>Every target from 2 to 20 is solved with certainty.</extracomment>
        <translation>tout est acquis jusqu’à 20</translation>
    </message>
    <message>
        <source>zeker tot %1</source>
        <extracomment>Every target from 2 up to %1 is solved with certainty.</extracomment>
        <translation>acquis jusqu’à %1</translation>
    </message>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>acquis jusqu’à %1, apprend %2</numerusform>
            <numerusform>acquis jusqu’à %1, apprend %2</numerusform>
        </translation>
    </message>
    <message>
        <source>nog niets zeker</source>
        <extracomment>Not even the target 2 is solved with certainty yet.</extracomment>
        <translation>rien d’acquis encore</translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>rien d’acquis, apprend %1</numerusform>
            <numerusform>rien d’acquis, apprend %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Telkiran, an arithmetic card game for young children.</source>
        <translation>Telkiran, un jeu de cartes de calcul pour les jeunes enfants.</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; view of the results (&quot;Resultaten&quot;).</source>
        <translation>Ouvre la vue des résultats pour les adultes (« Résultats »).</translation>
    </message>
    <message>
        <source>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</source>
        <extracomment>The value FILE of --export-csv is named in the text too.</extracomment>
        <translation>Écrit chaque exercice dans FICHIER au format CSV, puis se termine : les exercices de la classe depuis le serveur de classe s&apos;il y en a un (results/database), sinon ceux gardés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>--export-csv needs a file name, for example: %1 --export-csv resultaten.csv</source>
        <translation>--export-csv demande un nom de fichier, par exemple : %1 --export-csv resultats.csv</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1 : %2
Essayez « %1 --help » pour voir les options.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;.</source>
        <translation>option inconnue « %1%2 ».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>telkiran: the results could not be exported: %1</source>
        <translation>telkiran : les résultats n&apos;ont pas pu être exportés : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>%1 exercice écrit dans %2</numerusform>
            <numerusform>%1 exercices écrits dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the classroom server (%1): %2</source>
        <translation>le serveur de classe (%1) : %2</translation>
    </message>
</context>
<context>
    <name>app::ContactInfo</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KOLMAR.</source>
        <translation>Une remarque, une question, ... pour KOLMAR.</translation>
    </message>
</context>
<context>
    <name>app::FarewellScreen</name>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.</extracomment>
        <translation>Ça t&apos;a plu ?
Super !
Merci d&apos;avoir joué et ...
à la prochaine fois !</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Merci,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>mon ami</translation>
    </message>
</context>
<context>
    <name>app::GrownUpCheck</name>
    <message>
        <source>voor de juf of de meester </source>
        <translation>pour la maîtresse ou le maître </translation>
    </message>
    <message>
        <source>Deze vraag is voor een grote mens.</source>
        <translation>Cette question est pour un adulte.</translation>
    </message>
    <message>
        <source>Dat klopt niet. Probeer deze som.</source>
        <translation>Ce n&apos;est pas juste. Essayez ce calcul.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Hoeveel is %1 x %2 ?</source>
        <translation>Combien font %1 x %2 ?</translation>
    </message>
</context>
<context>
    <name>app::InfoScreen</name>
    <message>
        <source>   KOLMAR - Uw partner in educatieve software</source>
        <translation>   KOLMAR - Votre partenaire en logiciels éducatifs</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST

Deze software is gratis. De volledige tekst van de overeenkomst ontbreekt in deze versie.</source>
        <translation>CONTRAT D&apos;UTILISATION

Ce logiciel est gratuit. Le texte complet du contrat manque dans cette version.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>CONTRAT D&apos;UTILISATION</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>J&apos;ai lu le contrat et je suis d&apos;&amp;accord</translation>
    </message>
</context>
<context>
    <name>app::Program</name>
    <message>
        <source>Voorlezen kan niet: dit spel heeft geen stem.</source>
        <translation>Lecture à voix haute impossible : ce jeu n&apos;a pas de voix.</translation>
    </message>
</context>
<context>
    <name>app::Quit</name>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Tu veux voir les 10 meilleurs scores ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;TELKIRAN&apos;.</source>
        <translation>FIN DE &apos;TELKIRAN&apos;.</translation>
    </message>
</context>
<context>
    <name>app::SplashScreen</name>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>TU T&apos;APPELLES ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name prompt; a CR LF pair breaks a line.</extracomment>
        <translation>Écris ton prénom. (15 lettres au plus, s&apos;il te plaît)<byte value="xd"/>
<byte value="xd"/>
Utilise sur cet écran le bouton &apos;AIDE&apos;<byte value="xd"/>
pour en savoir un peu plus sur ce programme.</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> DEZE SOFTWARE IS &quot;FREEWARE&quot; (GRATIS).</source>
        <translation> LOGICIEL GRATUIT (&quot;FREEWARE&quot;).</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KOLMAR&quot; VOOR MEER UITLEG.</source>
        <translation>SUR L&apos;ÉCRAN SUIVANT, CLIQUE SUR &quot;INFO KOLMAR&quot; DANS LE MENU POUR EN SAVOIR PLUS.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Merci à : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>game::GameScreen</name>
    <message>
        <source>klaveren</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>een dier in de wei</source>
        <translation>un animal dans le pré</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>tes points :</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>calcul :</translation>
    </message>
    <message>
        <source>Je hebt nu al : </source>
        <translation>Tu as déjà : </translation>
    </message>
    <message>
        <source>Klik op de kaarten en maak het getal</source>
        <translation>Clique sur les cartes et fais le nombre</translation>
    </message>
    <message>
        <source>Je hebt nog</source>
        <translation>Il te reste</translation>
    </message>
    <message>
        <source>je hebt nu al: %1</source>
        <translation>tu as déjà : %1</translation>
    </message>
    <message>
        <source>oefening: %1</source>
        <translation>calcul : %1</translation>
    </message>
    <message>
        <source>je punten: %1</source>
        <translation>tes points : %1</translation>
    </message>
    <message>
        <source>het getal: %1</source>
        <translation>le nombre : %1</translation>
    </message>
    <message>
        <source>je hebt nog %1 %2</source>
        <extracomment>What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.</extracomment>
        <translation>il te reste %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card as a screen reader says it: %1 its suit, %2 its value in words</comment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>omgedraaid</source>
        <translation>retournée</translation>
    </message>
    <message>
        <source>nog niet gekozen</source>
        <translation>pas encore choisie</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>DOMMAGE !</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>BRAVO !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>OUPS !</translation>
    </message>
    <message>
        <source>een lachend gezicht: goed zo</source>
        <translation>un visage souriant : bravo</translation>
    </message>
    <message>
        <source>een droevig gezicht: helaas</source>
        <translation>un visage triste : dommage</translation>
    </message>
</context>
<context>
    <name>game::IconBar</name>
    <message>
        <source>Over KOLMAR</source>
        <translation>À propos de KOLMAR</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIQUE : oui / non</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUSIQUE DE FOND : fais ton choix</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>AIDE : Explications</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUITTER</translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het getal %1 JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <translation>Tu as trouvé le nombre %1 JUSTE.<byte value="xd"/>
<byte value="xd"/>
Essaie maintenant de faire le nombre suivant.</translation>
    </message>
    <message>
        <source>Je hebt het getal %1 NIET JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Je hebt nu %2 gemaakt, maar we zochten %1.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <extracomment>%1 the number to make, %2 the total made.</extracomment>
        <translation>Tu n&apos;as PAS trouvé le nombre %1.<byte value="xd"/>
<byte value="xd"/>
Tu as fait %2, mais on cherchait %1.<byte value="xd"/>
<byte value="xd"/>
Essaie maintenant de faire le nombre suivant.</translation>
    </message>
    <message>
        <source>Je tijd is verstreken.</source>
        <translation>Ton temps est écoulé.</translation>
    </message>
</context>
<context>
    <name>game::SettingsPanel</name>
    <message>
        <source>tegen de tijd </source>
        <translation>contre la montre </translation>
    </message>
    <message>
        <source>10 seconden</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>de stem </source>
        <translation>la voix </translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>lire tout haut</translation>
    </message>
    <message>
        <source>welk getal ? </source>
        <translation>quels nombres ? </translation>
    </message>
    <message>
        <source>tussen 1 en 10</source>
        <translation>entre 1 et 10</translation>
    </message>
    <message>
        <source>tussen 10 en 20</source>
        <translation>entre 10 et 20</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>de taal </source>
        <translation>langue </translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>à ton niveau</translation>
    </message>
    <message>
        <source>Het spel kiest de sommen</source>
        <translation>Le jeu choisit les calculs</translation>
    </message>
</context>
<context>
    <name>help::HelpScreen</name>
    <message>
        <source>   UITLEG  BIJ  TELKIRAN</source>
        <translation>   AIDE  DE  TELKIRAN</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden.
Het programma stopt.</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu.
Le programme s&apos;arrête.</translation>
    </message>
</context>
<context>
    <name>host::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Non</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>host::Pictures</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>pas assez de mémoire</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden (%2).
Het programma stopt.</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu (%2).
Le programme s&apos;arrête.</translation>
    </message>
    <message>
        <source>het bestand is niet compleet</source>
        <translation>le fichier est incomplet</translation>
    </message>
    <message>
        <source>geen afbeelding</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>het bestand ontbreekt</source>
        <translation>le fichier manque</translation>
    </message>
</context>
<context>
    <name>music::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>on danse ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Air irlandais 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>petite symphonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Air irlandais 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>danse de la pluie</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Air irlandais 3</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Ta musique :</translation>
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
        <translation>Les résultats n&apos;ont pas pu être lus : un autre programme occupe %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is beschadigd.</source>
        <translation>Les résultats n&apos;ont pas pu être lus : %1 est endommagé.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Les résultats n&apos;ont pas pu être lus : %1 a été créé par une version plus récente de Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Les résultats n&apos;ont pas pu être lus : %1 n&apos;est pas un fichier de résultats de Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is een map en geen bestand.</source>
        <translation>Les résultats n&apos;ont pas pu être lus : %1 est un dossier et non un fichier.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.</source>
        <translation>Les résultats n&apos;ont pas pu être lus : %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. Is de schijf in orde?</source>
        <translation>Les résultats ne peuvent pas être enregistrés : le nouveau fichier %1 est endommagé lui aussi. Le disque est-il en bon état ?</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : un autre programme occupe %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : %1 a été créé par une version plus récente de Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : %1 n&apos;est pas un fichier de résultats de Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is een map en geen bestand.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : %1 est un dossier et non un fichier.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 kon niet geopend worden.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : %1 est endommagé et n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de schijf is vol.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : le disque est plein.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés : l&apos;écriture dans %1 a échoué.</translation>
    </message>
    <message>
        <source>Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten worden in een nieuw bestand bewaard.</source>
        <translation>Un fichier de résultats endommagé a été mis de côté sous le nom %1. Les nouveaux résultats sont enregistrés dans un nouveau fichier.</translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Exercices par jour</translation>
    </message>
    <message>
        <source>Nog geen oefeningen</source>
        <translation>Pas encore d&apos;exercices</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>%Ln jour du %1 au %2, en général %3 exercices par jour, %4 réussis</numerusform>
            <numerusform>%Ln jours du %1 au %2, en général %3 exercices par jour, %4 réussis</numerusform>
        </translation>
    </message>
    <message>
        <source>oefeningen per dag</source>
        <extracomment>The chart&apos;s legend: the bars.</extracomment>
        <translation>exercices par jour</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>réussis</translation>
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
%2 exercice, %3 réussi</numerusform>
            <numerusform>%1
%2 exercices, %3 réussis</numerusform>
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
        <translation>Progrès</translation>
    </message>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>Passé au vert : %1</numerusform>
            <numerusform>Passés au vert : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>De eerste dag ook al zeker tot %1</source>
        <extracomment>Nothing new turned green: every target up to %1 was sure on the child&apos;s first day already.</extracomment>
        <translation>Acquis jusqu’à %1 dès le premier jour</translation>
    </message>
    <message>
        <source>Nog geen getal groen geworden</source>
        <translation>Aucun nombre encore passé au vert</translation>
    </message>
    <message>
        <source>Het spel begint met kleine sommen.</source>
        <translation>Le jeu commence par de petits calculs.</translation>
    </message>
    <message>
        <source>Het spel oefent nu: %1</source>
        <extracomment>%1: the sum the game deals the child next, such as &quot;11 met drie getallen&quot;.</extracomment>
        <translation>À travailler maintenant : %1</translation>
    </message>
    <message>
        <source>Te zien op de computer waar het kind speelt.</source>
        <translation>Visible sur l’ordinateur où l’enfant joue.</translation>
    </message>
    <message>
        <source>Kies een kind: dan staat hier hoe het groeit.</source>
        <translation>Choisissez un enfant pour voir ici ses progrès.</translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message>
        <source>Exporteren (CSV)…</source>
        <translation>Exporter (CSV)…</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>%1 exercice écrit</numerusform>
            <numerusform>%1 exercices écrits</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Enfant :</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>naam typen of kiezen</source>
        <translation>taper ou choisir un nom</translation>
    </message>
    <message>
        <source>Alle oefeningen van alle kinderen in één bestand, voor een rekenblad</source>
        <translation>Tous les exercices de tous les enfants dans un fichier, pour un tableur</translation>
    </message>
    <message>
        <source>Resultaten wissen…</source>
        <translation>Effacer les résultats…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Het exporteren stoppen; er blijft geen half bestand achter</source>
        <translation>Arrêter l&apos;exportation ; aucun fichier à moitié écrit ne reste</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Tous les enfants</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen</source>
        <translation>Effacer tous les résultats de %1</translation>
    </message>
    <message>
        <source>Kies eerst een kind</source>
        <translation>Choisissez d&apos;abord un enfant</translation>
    </message>
    <message>
        <source>Bezig met lezen…</source>
        <translation>Lecture en cours…</translation>
    </message>
    <message>
        <source>Bezig met exporteren…</source>
        <translation>Exportation…</translation>
    </message>
</context>
<context>
    <name>resultsview::QtViewDialogs</name>
    <message>
        <source>&amp;Ja, wissen</source>
        <translation>&amp;Oui, effacer</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv);;Alle bestanden (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Soort:</source>
        <translation>Type :</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsSource</name>
    <message>
        <source>exporteren kan hier niet</source>
        <translation>l&apos;exportation n&apos;est pas possible ici</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message>
        <source>Telkiran – Resultaten</source>
        <translation>Telkiran – Résultats</translation>
    </message>
    <message>
        <source>Per dag</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Welke getallen zijn moeilijk?</source>
        <translation>Quels nombres sont difficiles ?</translation>
    </message>
    <message>
        <source>De resultaten van %1 konden niet gewist worden.</source>
        <translation>Les résultats de %1 n&apos;ont pas pu être effacés.</translation>
    </message>
    <message>
        <source>Resultaten wissen</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message>
        <source>%1 heeft hier nog geen oefeningen gedaan.</source>
        <translation>%1 n&apos;a encore fait aucun exercice ici.</translation>
    </message>
    <message>
        <source>Hier zijn nog geen oefeningen bewaard.</source>
        <translation>Aucun exercice n&apos;est encore enregistré ici.</translation>
    </message>
    <message>
        <source>%1 heeft gespeeld op %2.</source>
        <translation>%1 a joué le %2.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld op %1.</source>
        <translation>1 enfant au total, joué le %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>%Ln enfant au total, joué le %1.</numerusform>
            <numerusform>%Ln enfants au total, joué le %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heeft gespeeld van %2 tot %3.</source>
        <translation>%1 a joué du %2 au %3.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld van %1 tot %2.</source>
        <translation>1 enfant au total, joué du %1 au %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>%Ln enfant au total, joué du %1 au %2.</numerusform>
            <numerusform>%Ln enfants au total, joué du %1 au %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten exporteren</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>%1 exercice se trouve maintenant dans
%2</numerusform>
            <numerusform>%1 exercices (y compris ceux arrêtés) se trouvent maintenant dans
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporteren is niet gelukt.
%1</source>
        <translation>L&apos;exportation a échoué.
%1</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen?

Dit kan niet ongedaan gemaakt worden. Wilt u ze bewaren, kies dan eerst &apos;Exporteren (CSV)&apos;.</source>
        <translation>Effacer tous les résultats de %1 ?

Cela ne peut pas être annulé. Pour les garder, choisissez d&apos;abord « Exporter (CSV) ».</translation>
    </message>
</context>
<context>
    <name>resultsview::ServerSource</name>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de klas niet lezen (die van de juf of de meester wel).</source>
        <translation>Les résultats de la classe n&apos;ont pas pu être lus : cet identifiant ne peut pas lire les résultats de la classe (celui de l&apos;enseignant, oui).</translation>
    </message>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: %1</source>
        <translation>Les résultats de la classe n&apos;ont pas pu être lus : %1</translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message>
        <source>PRIMA</source>
        <translation>BRAVO</translation>
    </message>
    <message>
        <source>OEPS</source>
        <translation>OUPS</translation>
    </message>
    <message>
        <source>SORRY</source>
        <translation>DOMMAGE</translation>
    </message>
    <message>
        <source>gestopt</source>
        <extracomment>An exercise left unfinished (the game left or set anew).</extracomment>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>Laatste keer</source>
        <translation>La dernière fois</translation>
    </message>
    <message>
        <source>Oefeningen van de laatste keer</source>
        <translation>Exercices de la dernière fois</translation>
    </message>
    <message>
        <source>Getal</source>
        <extracomment>The columns of the last session&apos;s list: the number asked, the cards picked, how it ended, the time.</extracomment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Gekozen</source>
        <translation>Choisi</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Pas encore joué.</translation>
    </message>
    <message>
        <source>1 oefening</source>
        <extracomment>The exercises of the last session; &quot;%1&quot; is their number.</extracomment>
        <translation>1 exercice</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 exercice</numerusform>
            <numerusform>%1 exercices</numerusform>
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
        <translation>jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>10 tot 20</source>
        <translation>de 10 à 20</translation>
    </message>
    <message>
        <source>zonder klok</source>
        <translation>sans chrono</translation>
    </message>
    <message>
        <source>tegen de tijd</source>
        <translation>avec chrono</translation>
    </message>
    <message>
        <source>speeldagen</source>
        <translation>jours joués</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>exercices</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>réussis</translation>
    </message>
    <message>
        <source>tijd per som</source>
        <translation>temps/calcul</translation>
    </message>
    <message>
        <source>Hoeveel en hoe goed</source>
        <translation>Combien et comment</translation>
    </message>
    <message>
        <source>De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.</source>
        <translation>La médiane : la moitié des calculs réussis a été plus rapide, l&apos;autre moitié plus lente.</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen; daarnaast %1 gestopt (het spel verlaten of opnieuw ingesteld)</source>
        <translation>Exercices terminés ; en plus, %1 arrêtés (jeu quitté ou réglé à nouveau)</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen</source>
        <translation>Exercices terminés</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row and a column of the table, for a screen reader: &quot;tot 10, oefeningen&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>à ton niveau</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetGrid</name>
    <message>
        <source>Welke getallen zijn moeilijk</source>
        <translation>Quels nombres sont difficiles</translation>
    </message>
    <message>
        <source>bijna altijd goed</source>
        <extracomment>The legend under the numbers: how often one was solved (green, yellow, red).</extracomment>
        <translation>presque toujours juste</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>parfois faux</translation>
    </message>
    <message>
        <source>vaak fout</source>
        <translation>souvent faux</translation>
    </message>
    <message>
        <source>lang = traag</source>
        <extracomment>The legend under the numbers: a long bar means slow.</extracomment>
        <translation>long = lent</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message>
        <source>%1: niet geoefend</source>
        <translation>%1 : pas exercé</translation>
    </message>
    <message>
        <source>%1 is nog niet gevraagd</source>
        <translation>%1 n&apos;a pas encore été demandé</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1 : %2 fois, %3 réussi, temps %4</numerusform>
            <numerusform>%1 : %2 fois, %3 réussis, temps %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>Nombre %1
demandé %2 fois
réussi %3 fois (%4)
fini en général en %5 (médiane)</numerusform>
            <numerusform>Nombre %1
demandé %2 fois
réussi %3 fois (%4)
fini en général en %5 (médiane)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::ViewControls</name>
    <message>
        <source>%1: %2</source>
        <extracomment>For a screen reader: a figure&apos;s caption, then the figure (&quot;oefeningen: 40&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>scores::TopTenScreen</name>
    <message>
        <source>  VELKO  -  DE  TOP  10</source>
        <translation>  VELKO  -  LE  TOP  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Joueurs :</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the heading of the scores: the first letter of the word in the legend</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the heading of the levels: the first letter of the word in the legend</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>N = Niveau</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>voice::EspeakSpeaker</name>
    <message>
        <source>Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.</source>
        <translation>Lecture à voix haute impossible : la bibliothèque vocale d&apos;espeak-ng (libespeak-ng1) manque.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.</source>
        <translation>Lecture à voix haute impossible : les voix d&apos;espeak-ng (espeak-ng-data) manquent.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).</source>
        <translation>Lecture à voix haute impossible : il n&apos;y a pas de voix française (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen geluidsapparaat.</source>
        <translation>Lecture à voix haute impossible : il n&apos;y a pas de carte son.</translation>
    </message>
</context>
<context>
    <name>voice::Spoken</name>
    <message>
        <source>Maak %1.</source>
        <extracomment>Said at every deal: the number the child is to make, in words.</extracomment>
        <translation>Fais %1.</translation>
    </message>
</context>
</TS>
