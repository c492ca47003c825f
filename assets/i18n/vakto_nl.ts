<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="12"/>
        <source>About Vakto</source>
        <translation>Over Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="24"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Analoge klok, timer, wekker, intervalaankondiging, prikklok.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="48"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Versie %1 · GNU GPL 3 of later</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="53"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto is vrije software: u mag het verder verspreiden en/of aanpassen onder de voorwaarden van de GNU General Public License, versie 3 of een latere versie.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="56"/>
        <source>Done</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
