<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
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
</TS>
