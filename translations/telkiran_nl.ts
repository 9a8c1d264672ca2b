<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>zeker tot %1, bezig met %2</numerusform>
            <numerusform>zeker tot %1, bezig met %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>nog niets zeker, bezig met %1</numerusform>
            <numerusform>nog niets zeker, bezig met %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>%1 exercise written to %2</numerusform>
            <numerusform>%1 exercises written to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>seconde over</numerusform>
            <numerusform>seconden over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>%n dag van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</numerusform>
            <numerusform>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
%2 oefeningen, %3 opgelost</source>
        <extracomment>A day of the chart: the day, then %2 exercises, %3 of them solved.</extracomment>
        <translation>
            <numerusform>%1
%2 oefening, %3 opgelost</numerusform>
            <numerusform>%1
%2 oefeningen, %3 opgelost</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::GrowthPanel</name>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>Groen geworden: %1</numerusform>
            <numerusform>Groen geworden: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>%1 oefening geschreven</numerusform>
            <numerusform>%1 oefeningen geschreven</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>%n kind samen, gespeeld op %1.</numerusform>
            <numerusform>%n kinderen samen, gespeeld op %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>%n kind samen, gespeeld van %1 tot %2.</numerusform>
            <numerusform>%n kinderen samen, gespeeld van %1 tot %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>%1 oefening staat nu in
%2</numerusform>
            <numerusform>%1 oefeningen (ook de gestopte) staan nu in
%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 oefening</numerusform>
            <numerusform>%1 oefeningen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1: %2 keer, %3 opgelost, tijd %4</numerusform>
            <numerusform>%1: %2 keer, %3 opgelost, tijd %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</numerusform>
            <numerusform>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</numerusform>
        </translation>
    </message>
</context>
</TS>
