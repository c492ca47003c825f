<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="12"/>
        <source>About Vakto</source>
        <translation>À propos de Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="24"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Horloge analogique, minuteur, alarme, annonce des intervalles, pointeuse.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="48"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Version %1 · GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="53"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License, version 3 ou toute version ultérieure.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="56"/>
        <source>Done</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
