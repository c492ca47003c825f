<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FrmAbout</name>
    <message>
        <location filename="../../about/frmabout.cpp" line="12"/>
        <source>About Vakto</source>
        <translation>Acerca de Vakto</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="24"/>
        <source>Analog clock, timer, alarm, time intervals announcer, punch clock.</source>
        <translation>Reloj analógico, temporizador, alarma, avisos periódicos, reloj de fichar.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="48"/>
        <source>Version %1 · GNU GPL 3 or later</source>
        <translation>Versión %1 · GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="53"/>
        <source>Vakto is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version.</source>
        <translation>Vakto es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior.</translation>
    </message>
    <message>
        <location filename="../../about/frmabout.cpp" line="56"/>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
