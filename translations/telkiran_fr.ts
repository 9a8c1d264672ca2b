<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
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
        <source>een dier in de wei</source>
        <translation>un animal dans le pré</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>tes points :</translation>
    </message>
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
